#!/usr/bin/env bash
# corriger_pannes.sh VERIFIER: boutique-verifier --corriger when one step of a repair fails, its
# two streams in one pipe, as a terminal or a log shows them: each report says which call failed
# and why, and comes after the changes printed before it. strace makes the call fail: the open
# of the file that is copied to its backup, the repair's second open of it, the read of its
# backup, the check of the backup's name (a link put there
# after that check is never written through), the open of the folder synced after the rename; a
# backup already there (the next name taken) and a file-size limit (ulimit -f) need no strace;
# a copy cut short without a word (a read made to return 0) is caught by the repair's second
# line. Each row compares that
# one stream whole, the exit status and the files left. strace traces the process:
# LeakSanitizer, which cannot run under ptrace, is left out.
set -u
exe=$(realpath "$1")
. "$(dirname "$0")/../difference.sh"
. "$(dirname "$0")/sous_trace.sh"

preparerTrace

# dossier NAME CATALOGUE REGISTER: makes the shop of row NAME, its donnee/ holding the two files;
# prints its path
dossier() {
    mkdir -p "$travail/$1/donnee"
    printf '%s' "$2" >"$travail/$1/donnee/articles.txt"
    printf '%s' "$3" >"$travail/$1/donnee/client.txt"
    printf '%s' "$travail/$1"
}

# corriger FOLDER BLOCKS [STRACE_OPTION...]: runs the checker with --corriger in FOLDER under a
# file-size limit of BLOCKS (or unlimited), and under strace with the options given, if any;
# both of its streams go into one pipe, kept as obtenu.out (strace's own notices apart, in
# strace.err); sets statut
corriger() {
    local ici=$1 blocs=$2
    shift 2
    local devant=()
    [ $# -eq 0 ] || devant=(strace -o /dev/null "$@")
    : >"$ici/attendu.err"
    : >"$ici/obtenu.err"
    statut=0
    (cd "$ici" && timeout 10 "${devant[@]}" bash -c 'ulimit -f "$1" && exec "$0" --corriger 2>&1' \
        "$exe" "$blocs" 2>strace.err | cat >obtenu.out
        exit "${PIPESTATUS[0]}") || statut=$?
}

# juger NAME FOLDER EXPECTED_STATUS ENTRIES [FAULTS]: the verdict of a row, whose donnee/ must hold
# ENTRIES; counts a failure
juger() {
    local faux=${5:-}
    [ "$statut" -eq "$3" ] || faux+="exit status $statut, expected $3; "
    local entrees
    entrees=$(ls -A "$2/donnee" | tr '\n' ' ')
    [ "$entrees" = "$4" ] || faux+="donnee/ holds $entrees; "
    rapporter "$1" "$2" "$faux" || echecs=$((echecs + 1))
}

# echoue FILE CALL: the report of a repair of donnee/FILE that failed at CALL, with its line end
echoue() {
    printf 'boutique-verifier : impossible de corriger « donnee/%s » (%s) : il reste tel qu\x27il était, sans copie .orig.\n' "$1" "$2"
}

catalogue=$'1 2.5 10 3,99\n'
change=$'donnee/articles.txt:1: « 1 2.5 10 3,99 » → « 1 2.5 10 3.99 »\n'
lu=$'donnee/articles.txt : 1 article, fichier lu en entier.\n'
registre_lu=$'donnee/client.txt : 1 client, fichier lu en entier.\n'
# The check of the catalogue left as it was.
laisse=$'donnee/articles.txt:1:10: virgule au lieu du point décimal dans « 3,99 » : l\'article est gardé avec le prix « 3 », puis la lecture s\'arrête à la virgule.\n'
laisse+=$'     1 | 1 2.5 10 3,99\n'
laisse+=$'       |          ^\n'
laisse+=$'donnee/articles.txt:1: note : corrigeable par --corriger.\n'
laisse+=$'donnee/articles.txt: note : 1 ligne corrigeable par --corriger, que --apercu montre.\n'
laisse+=$'donnee/articles.txt : 1 article, lecture arrêtée ligne 1 : la suite du fichier est ignorée.\n'
# A register whose first line has a comma, and the check of it left as it was.
registre=$'1 2,5 0\n'
registre_laisse=$'donnee/client.txt:1:3: virgule au lieu du point décimal dans « 2,5 » : seul « 2 » est lu, la lecture s\'arrête à la virgule et le client est perdu.\n'
registre_laisse+=$'     1 | 1 2,5 0\n'
registre_laisse+=$'       |   ^\n'
registre_laisse+=$'donnee/client.txt:1: note : corrigeable par --corriger.\n'
registre_laisse+=$'donnee/client.txt: note : 1 ligne corrigeable par --corriger, que --apercu montre.\n'
registre_laisse+=$'donnee/client.txt : 0 client, lecture arrêtée ligne 1 : la suite du fichier est ignorée.\n'

# ---- The open of the catalogue for its copy to the backup fails: the last open of it before the
# backup's temporary file is made, found in the trace of a run of a copy of the row.
ici=$(dossier source-de-la-copie-refusee "$catalogue" $'1 0 0\n')
cp -r "$ici" "$travail/repere"
(cd "$travail/repere" && timeout 10 strace -o trace -e trace=openat "$exe" --corriger \
    >/dev/null 2>&1)
rang=$(awk '/\.correction-/ { if (n) print n; exit }
    /^openat\(.*"donnee\/articles\.txt"/ { ++ouvertures; if (/O_RDONLY/) n = ouvertures }' \
    "$travail/repere/trace")
if [ -z "$rang" ]; then
    echo "FAIL source-de-la-copie-refusee: no open of the catalogue before its backup is made"
    echecs=$((echecs + 1))
else
    printf '%s' "$(echoue articles.txt 'open : Permission denied')"$'\n'"$laisse$registre_lu" \
        >"$ici/attendu.out"
    corriger "$ici" unlimited -P donnee/articles.txt -e trace=openat \
        -e inject=openat:error=EACCES:when="$rang"
    faux=""
    [ "$(cat "$ici/donnee/articles.txt")"$'\n' = "$catalogue" ] || faux+="articles.txt changed; "
    juger source-de-la-copie-refusee "$ici" 2 "articles.txt client.txt " "$faux"
fi

# ---- A link to another file is put at the backup's name once its check has found none (the
# check is made to find none): it is neither followed nor replaced, and the backup takes the next
# name.
ici=$(dossier lien-a-la-place-de-la-copie "$catalogue" $'1 0 0\n')
printf 'à garder\n' >"$ici/donnee/autre.txt"
ln -s autre.txt "$ici/donnee/articles.txt.orig"
{
    printf '%s' "$change"
    printf "donnee/articles.txt: original gardé dans « donnee/articles.txt.orig.1 » : les copies d'avant restent telles quelles.\n"
    printf '%s' "$lu$registre_lu"
} >"$ici/attendu.out"
corriger "$ici" unlimited -P donnee/articles.txt.orig -e trace=%lstat,%fstat \
    -e inject=%lstat,%fstat:error=ENOENT:when=1
faux=""
[ "$(readlink "$ici/donnee/articles.txt.orig")" = autre.txt ] || faux+="the link is gone; "
[ "$(cat "$ici/donnee/autre.txt")" = 'à garder' ] || faux+="autre.txt changed; "
[ "$(cat "$ici/donnee/articles.txt.orig.1")"$'\n' = "$catalogue" ] || faux+="no backup .orig.1; "
juger lien-a-la-place-de-la-copie "$ici" 0 \
    "articles.txt articles.txt.orig articles.txt.orig.1 autre.txt client.txt " "$faux"

# ---- The folder cannot be opened to be synced after the rename: the file is mended all the
# same, its change shown before the report.
ici=$(dossier dossier-non-synchronise "$catalogue" $'1 0 0\n')
{
    printf '%s' "$change"
    printf "boutique-verifier : « donnee/articles.txt » est corrigé, mais son dossier n'a pu être synchronisé (open : Permission denied).\n"
    printf '%s' "$lu$registre_lu"
} >"$ici/attendu.out"
corriger "$ici" unlimited -P donnee -e trace=openat -e inject=openat:error=EACCES
faux=""
[ "$(cat "$ici/donnee/articles.txt")" = '1 2.5 10 3.99' ] || faux+="articles.txt not mended; "
juger dossier-non-synchronise "$ici" 2 "articles.txt articles.txt.orig client.txt " "$faux"

# ---- The repair's own opens and reads, after the first open: the second open of the catalogue
# (its count of the fixes) and the first read of its backup by the pass that writes the mended
# file fail; each is named with its errno, status 2, whatever the check after finds, and the
# backup made by the run is removed.
ici=$(dossier deuxieme-ouverture "$catalogue" $'1 0 0\n')
printf '%s' "$(echoue articles.txt 'open : Input/output error')"$'\n'"$laisse$registre_lu" \
    >"$ici/attendu.out"
corriger "$ici" unlimited -P donnee/articles.txt -e trace=openat \
    -e inject=openat:error=EIO:when=2
juger deuxieme-ouverture "$ici" 2 "articles.txt client.txt "
ici=$(dossier lecture-de-la-copie "$catalogue" $'1 0 0\n')
printf '%s' "$(echoue articles.txt 'read : Input/output error')"$'\n'"$laisse$registre_lu" \
    >"$ici/attendu.out"
corriger "$ici" unlimited -P "$ici/donnee/articles.txt.orig" -e trace=read \
    -e inject=read:error=EIO:when=1
juger lecture-de-la-copie "$ici" 2 "articles.txt client.txt "

# ---- The repair's second line on a fault of its own: the copy of the catalogue to its backup
# meets the end of the file after its first bytes, as a faulty file system could say (strace
# makes that read return 0), so that the mended file, written from the backup, lacks records:
# read again beside the original, it is refused, nothing is written, the backup is removed.
catalogue2=$'1 2.5 10 3.99\n2 1 1 1,5\n'
ici=$(dossier copie-coupee-sans-le-dire "$catalogue2" $'1 0 0\n')
cp -r "$ici" "$travail/repere-copie"
(cd "$travail/repere-copie" && timeout 10 strace -o trace -P donnee/articles.txt \
    -P "$travail/repere-copie/donnee/articles.txt" -e trace=openat,read "$exe" --corriger \
    >/dev/null 2>&1)
# The copy's first read is the first after the open for appending, which looks at the file.
rang=$(awk '/^read\(/ { ++lectures; if (apres) { print lectures; exit } } /O_APPEND/ { apres = 1 }' \
    "$travail/repere-copie/trace")
if [ -z "$rang" ]; then
    echo "FAIL copie-coupee-sans-le-dire: no read of the catalogue after its open for appending"
    echecs=$((echecs + 1))
else
    {
        printf "boutique-verifier : « donnee/articles.txt » n'est pas corrigé : la correction perdrait des enregistrements ; rien n'est changé.\n"
        printf "donnee/articles.txt:2:7: virgule au lieu du point décimal dans « 1,5 » : l'article est gardé avec le prix « 1 », puis la lecture s'arrête à la virgule.\n"
        printf '     2 | 2 1 1 1,5\n       |       ^\n'
        printf 'donnee/articles.txt:2: note : corrigeable par --corriger.\n'
        printf 'donnee/articles.txt: note : 1 ligne corrigeable par --corriger, que --apercu montre.\n'
        printf 'donnee/articles.txt : 2 articles, lecture arrêtée ligne 2 : la suite du fichier est ignorée.\n'
        printf '%s' "$registre_lu"
    } >"$ici/attendu.out"
    corriger "$ici" unlimited -P "$ici/donnee/articles.txt" -e trace=read \
        -e inject=read:retval=0:when="$rang"
    faux=""
    [ "$(cat "$ici/donnee/articles.txt")"$'\n' = "$catalogue2" ] || faux+="articles.txt changed; "
    juger copie-coupee-sans-le-dire "$ici" 2 "articles.txt client.txt " "$faux"
fi

# ---- Both files are mended; the register's backup being there already, with other bytes, its
# own takes the next name, and the one there is kept.
ici=$(dossier copie-existante "$catalogue" "$registre")
printf 'une copie faite avant\n' >"$ici/donnee/client.txt.orig"
{
    printf '%s' "$change"
    printf 'donnee/client.txt:1: « 1 2,5 0 » → « 1 2.5 0 »\n'
    printf "donnee/client.txt: original gardé dans « donnee/client.txt.orig.1 » : les copies d'avant restent telles quelles.\n"
    printf '%s' "$lu$registre_lu"
} >"$ici/attendu.out"
corriger "$ici" unlimited
faux=""
[ "$(cat "$ici/donnee/client.txt.orig")" = 'une copie faite avant' ] || faux+="client.txt.orig changed; "
[ "$(cat "$ici/donnee/client.txt.orig.1")"$'\n' = "$registre" ] || faux+="no backup .orig.1; "
juger copie-existante "$ici" 0 \
    "articles.txt articles.txt.orig client.txt client.txt.orig client.txt.orig.1 " "$faux"

# ---- Under a limit of two blocks the catalogue is mended; the register, 3 kB, cannot be copied.
registre_long=$registre
for ((i = 2; i <= 400; ++i)); do
    registre_long+="$i 0 0"$'\n'
done
ici=$(dossier limite-de-taille "$catalogue" "$registre_long")
printf '%s' "$change$(echoue client.txt 'write : File too large')"$'\n'"$lu$registre_laisse" \
    >"$ici/attendu.out"
corriger "$ici" 2
faux=""
[ "$(cat "$ici/donnee/client.txt")"$'\n' = "$registre_long" ] || faux+="client.txt changed; "
juger limite-de-taille "$ici" 2 "articles.txt articles.txt.orig client.txt " "$faux"

if [ "$echecs" -gt 0 ]; then
    echo "verifier --corriger, failures: $echecs failed"
    exit 1
fi
echo "verifier --corriger, failures: all passed"
