#!/usr/bin/env bash
# corriger_interruptions.sh VERIFIER PANNE BAIL: boutique-verifier --corriger when its run is cut
# short, when another program writes the file meanwhile or holds it, and when the system refuses
# a call or reads little at a time. Each event is made to happen at a named moment, never by a
# sleep: the failure library PANNE (tests/unit/panne/), preloaded, sends a signal, appends a line,
# puts a link or a named pipe at a name or makes a call fail at the n-th call of its choice (the
# backup is written with write(2), which it sees: stdio's writes are not seen), BAIL (the lease
# helper of tests/unit/panne/) holds a write lease on a file, and strace makes a system call fail
# with a chosen errno.
#   - SIGKILL at each write of the backup: the file as it was, no .orig, one temporary file that
#     the next run names and keeps; that next run mends the file.
#   - SIGKILL at the mended file's rename: the .orig whole with the original's time, taken as the
#     backup by the next run, which mends the file.
#   - SIGTERM at each write of the backup, SIGINT and SIGHUP at its first, SIGTERM at the rename:
#     held until the files are whole, then the process ends by it: the file mended, its .orig
#     whole, no temporary file.
#   - A line appended to the catalogue after the copy's last read, at the backup's sync, at the
#     mended file's sync, and at that sync when the .orig of an interrupted run is taken: the
#     repair is refused, the line kept, the backup made by the run removed, an earlier one kept.
#   - A .orig made by another program between the repair's look for one and the link(): kept,
#     the backup named .orig.1.
#   - The first read interrupted by a signal before any byte (EINTR), then every read returning
#     at most 7 bytes, beside the .orig of an interrupted run: the file mended, the run ended.
#   - A .orig under another program's write lease: never waited for nor taken, the backup named
#     .orig.1.
#   - A .orig replaced by a link to a file of the same bytes just after the repair's look at it:
#     never followed nor taken as the backup, which is named .orig.1.
#   - With standard input closed, a named pipe held open by its writer put at the catalogue's
#     name before each of the run's opens of it: never waited on, read nor replaced, the backup
#     whole or absent.
#   - link() refused (EPERM, EOPNOTSUPP) and a full disk (ENOSPC) at the backup's first write and
#     at the mended file's first write: status 2, the call and its errno named, nothing changed.
# strace and a preloaded library trace the process: LeakSanitizer, which cannot run under
# ptrace, is left out.
set -u
exe=$(realpath "$1")
panne=$(realpath "$2")
bail=$(realpath "$3")
. "$(dirname "$0")/../difference.sh"
. "$(dirname "$0")/sous_trace.sh"
. "$(dirname "$0")/catalogue_virgule.sh"

preparerTrace
# Records of 400 bytes: 39,614 bytes, three reads of 16,384 bytes and so three writes of the
# backup.
catalogue=$(catalogueVirgule '%400s' && printf .)
catalogue=${catalogue%.}
corrige=${catalogue/4,99/4.99}
ajoute=$catalogue$'99 1 1 1\n'
note=$': note : fichier temporaire laissé par une correction interrompue : il n\'est pas lu et peut être supprimé.'

# dossier NAME: makes the folder of row NAME, its catalogue to mend and a clean register; prints
# its path
dossier() {
    mkdir -p "$travail/$1/donnee"
    printf '%s' "$catalogue" >"$travail/$1/donnee/articles.txt"
    printf '1 0 0\n' >"$travail/$1/donnee/client.txt"
    printf '%s' "$travail/$1"
}

# lancer FOLDER [ENV...]: runs the repair in FOLDER with the environment ENV and the failure
# library preloaded, armed from the start, behind the command of the array devant if set (the
# lease helper); prints its exit status (the shell's own line about a process ended by a signal
# dropped). A run still going after 10 s is killed: the signals it holds would not end it.
devant=()
lancer() {
    local ici=$1 statut=0
    shift
    { (cd "$ici" && "${devant[@]}" timeout -k 1 10 env BOUTIQUE_PANNE_DES_LE_DEBUT=1 "$@" \
        LD_PRELOAD="$panne" "$exe" --corriger >obtenu.out 2>obtenu.err) || statut=$?; } 2>/dev/null
    printf '%s' "$statut"
}

# contenu FILE: the bytes of FILE, a dot after them so that a last line end counts
contenu() {
    cat "$1" 2>/dev/null && printf .
}

# temporaires FOLDER: the names in FOLDER/donnee that a repair's temporary file has
temporaires() {
    (cd "$1/donnee" && ls -A | grep -E '^\.articles\.txt\.correction-[A-Za-z0-9]{6}$')
}

# fautesDeLaSuivante FOLDER: what is wrong with a repair whose backup took the next name: a
# temporary file left, a .orig.1 that is not the original; prints it (nothing when all is well)
fautesDeLaSuivante() {
    [ -z "$(temporaires "$1")" ] || printf 'a temporary file is left; '
    [ "$(contenu "$1/donnee/articles.txt.orig.1")" = "$catalogue." ] \
        || printf 'the .orig.1 is not the original; '
}

# juger NAME FOLDER STATUS EXPECTED_STATUS CATALOGUE ORIG [FAULTS]: the verdict of a row: its
# status, the catalogue's bytes, the .orig's (empty: there is none), then the streams against
# attendu.out and attendu.err; counts a failure
juger() {
    local ici=$2 faux=${7:-}
    [ "$3" -eq "$4" ] || faux+="exit status $3, expected $4; "
    [ "$(contenu "$ici/donnee/articles.txt")" = "$5." ] || faux+="the catalogue is not as expected; "
    if [ -z "$6" ]; then
        [ ! -e "$ici/donnee/articles.txt.orig" ] || faux+="a .orig is there; "
    else
        [ "$(contenu "$ici/donnee/articles.txt.orig")" = "$6." ] || faux+="the .orig is not the original; "
    fi
    rapporter "$1" "$ici" "$faux" || echecs=$((echecs + 1))
}

# ---- How many writes the backup takes: those that the library sees.
ici=$(dossier compte)
lancer "$ici" BOUTIQUE_PANNE=write:0 BOUTIQUE_PANNE_COMPTE=compte >/dev/null
ecritures=$(cat "$ici/compte" 2>/dev/null || echo 0)
if [ "$ecritures" -ne 3 ]; then
    echo "FAIL compte: $ecritures writes of the backup seen, 3 expected (is the library preloaded?)"
    echecs=$((echecs + 1))
fi

# ---- SIGKILL at each write of the backup, then a run that nothing stops.
for ((n = 1; n <= ecritures; ++n)); do
    ici=$(dossier "sigkill-$n")
    statut=$(lancer "$ici" BOUTIQUE_PANNE=write:$n BOUTIQUE_PANNE_SIGNAL=9)
    : >"$ici/attendu.out"
    : >"$ici/attendu.err"
    faux=""
    laisses=$(temporaires "$ici")
    [ "$(wc -w <<<"$laisses")" -eq 1 ] || faux+="temporary files left: '$laisses'; "
    juger "sigkill-$n" "$ici" "$statut" 137 "$catalogue" "" "$faux"
    # The next run mends the file and names the temporary file, which stays.
    statut=$(lancer "$ici" BOUTIQUE_PANNE=aucune)
    printf '%sdonnee/%s%s\n%s' "$change" "$laisses" "$note" "$sain" >"$ici/attendu.out"
    faux=""
    [ "$(temporaires "$ici")" = "$laisses" ] || faux+="the temporary file is not kept as it was; "
    juger "sigkill-$n-puis-corriger" "$ici" "$statut" 0 "$corrige" "$catalogue" "$faux"
done

# ---- SIGKILL once the backup is made, at the rename of the mended file: the .orig is whole,
# with the original's modification time; the next run takes it as the backup and mends the file.
ici=$(dossier sigkill-au-renommage)
touch -m -d '2002-03-04 05:06:07.987654321 UTC' "$ici/donnee/articles.txt"
statut=$(lancer "$ici" BOUTIQUE_PANNE=rename:1 BOUTIQUE_PANNE_SIGNAL=9)
: >"$ici/attendu.out"
: >"$ici/attendu.err"
faux=""
laisses=$(temporaires "$ici")
[ "$(wc -w <<<"$laisses")" -eq 1 ] || faux+="temporary files left: '$laisses'; "
date=$(TZ=UTC stat -c %y "$ici/donnee/articles.txt.orig" 2>/dev/null)
[ "$date" = '2002-03-04 05:06:07.987654321 +0000' ] || faux+="the .orig's time is $date; "
juger sigkill-au-renommage "$ici" "$statut" 137 "$catalogue" "$catalogue" "$faux"
statut=$(lancer "$ici" BOUTIQUE_PANNE=aucune)
printf '%sdonnee/%s%s\n%s' "$change" "$laisses" "$note" "$sain" >"$ici/attendu.out"
juger sigkill-au-renommage-puis-corriger "$ici" "$statut" 0 "$corrige" "$catalogue"

# ---- A signal that would end the process, held until the files are whole.
# tenir NAME CALL SIGNAL: SIGNAL sent at CALL (such as write:2); the process ends by it once the
# file is mended, its .orig whole and no temporary file left, before it prints the changes
tenir() {
    local ici statut faux=""
    ici=$(dossier "$1")
    statut=$(lancer "$ici" BOUTIQUE_PANNE="$2" BOUTIQUE_PANNE_SIGNAL="$3")
    : >"$ici/attendu.out"
    : >"$ici/attendu.err"
    [ -z "$(temporaires "$ici")" ] || faux+="a temporary file is left; "
    juger "$1" "$ici" "$statut" $((128 + $3)) "$corrige" "$catalogue" "$faux"
}
for ((n = 1; n <= ecritures; ++n)); do
    tenir "sigterm-ecriture-$n" "write:$n" 15
done
tenir sigint-ecriture-1 write:1 2
tenir sighup-ecriture-1 write:1 1
tenir sigterm-renommage rename:1 15

# ---- Another program appends a line after the copy's last read, before the last look.
refus=$'boutique-verifier : « donnee/articles.txt » n\'est pas corrigé : il a été modifié pendant la correction ; il est laissé tel quel, relancez la correction.\n'
# ajouter NAME CALL ORIG: the line appended at CALL; with ORIG set, the folder holds the .orig of
# an interrupted run, identical to the catalogue, which stays
ajouter() {
    local ici statut orig=""
    ici=$(dossier "$1")
    if [ -n "$3" ]; then
        printf '%s' "$catalogue" >"$ici/donnee/articles.txt.orig"
        orig=$catalogue
    fi
    statut=$(lancer "$ici" BOUTIQUE_PANNE="$2" BOUTIQUE_PANNE_AJOUT=donnee/articles.txt)
    # The changes were printed by the pass that wrote the mended file, before the last look.
    printf '%s' "$change$laisse" >"$ici/attendu.out"
    printf '%s' "$refus" >"$ici/attendu.err"
    juger "$1" "$ici" "$statut" 2 "$ajoute" "$orig" \
        "$([ -z "$(temporaires "$ici")" ] || echo "a temporary file is left; ")"
}
ajouter ajout-a-la-synchronisation-de-la-copie fsync:1 ""
ajouter ajout-a-la-synchronisation-du-fichier-corrige fsync:2 ""
ajouter ajout-avec-copie-reprise fsync:1 oui

# ---- Another program makes the .orig after the repair found none, before the backup is given
# that name: link() does not replace it, that file is left as it was made, and the backup takes
# the next name.
ici=$(dossier orig-faite-entre-temps)
statut=$(lancer "$ici" BOUTIQUE_PANNE=fsync:1 BOUTIQUE_PANNE_AJOUT=donnee/articles.txt.orig)
printf '%sdonnee/articles.txt: original gardé dans « donnee/articles.txt.orig.1 » : les copies d\x27avant restent telles quelles.\n%s' \
    "$change" "$sain" >"$ici/attendu.out"
: >"$ici/attendu.err"
juger orig-faite-entre-temps "$ici" "$statut" 0 "$corrige" $'99 1 1 1\n' \
    "$(fautesDeLaSuivante "$ici")"

# ---- Reads interrupted by a signal before any byte, which are made again (errno still holds
# EINTR when a later read finds the end of the file), and reads that return at most 7 bytes, as
# a network file system may, which the copy and its comparison with a .orig put end to end.
ici=$(dossier lecture-interrompue-par-un-signal)
statut=$(lancer "$ici" BOUTIQUE_PANNE=read:1 BOUTIQUE_PANNE_ERRNO=4)
printf '%s' "$change$sain" >"$ici/attendu.out"
: >"$ici/attendu.err"
juger lecture-interrompue-par-un-signal "$ici" "$statut" 0 "$corrige" "$catalogue"
ici=$(dossier lectures-courtes-et-copie-reprise)
printf '%s' "$catalogue" >"$ici/donnee/articles.txt.orig"
statut=$(lancer "$ici" BOUTIQUE_PANNE=read:1 BOUTIQUE_PANNE_ERRNO=4 BOUTIQUE_PANNE_LECTURE_MAX=7)
printf '%s' "$change$sain" >"$ici/attendu.out"
: >"$ici/attendu.err"
juger lectures-courtes-et-copie-reprise "$ici" "$statut" 0 "$corrige" "$catalogue"

# ---- A .orig that cannot be taken as the backup, whatever makes it so: left as it is, and the
# backup made under the next name.
suivante=$'donnee/articles.txt: original gardé dans « donnee/articles.txt.orig.1 » : les copies d\'avant restent telles quelles.\n'

# Another program holds a write lease on the .orig of an interrupted run: opening it would wait
# for the lease (45 s by default); it is not waited for, nor taken.
ici=$(dossier copie-sous-bail-jamais-attendue)
printf '%s' "$catalogue" >"$ici/donnee/articles.txt.orig"
devant=("$bail" donnee/articles.txt.orig)
statut=$(lancer "$ici" BOUTIQUE_PANNE=aucune)
devant=()
printf '%s' "$change$suivante$sain" >"$ici/attendu.out"
: >"$ici/attendu.err"
juger copie-sous-bail-jamais-attendue "$ici" "$statut" 0 "$corrige" "$catalogue" \
    "$(fautesDeLaSuivante "$ici")"

# Another program replaces a .orig by a link to a file of the catalogue's bytes just after the
# repair's look at it: the link is not followed, the file it names not taken as the backup.
ici=$(dossier lien-a-la-place-de-la-copie-examinee)
printf 'une autre copie\n' >"$ici/donnee/articles.txt.orig"
printf '%s' "$catalogue" >"$ici/donnee/autre.txt"
statut=$(lancer "$ici" BOUTIQUE_PANNE=lstat:1 BOUTIQUE_PANNE_CHEMIN=/articles.txt.orig \
    BOUTIQUE_PANNE_LIEN=autre.txt)
printf '%s' "$change$suivante$sain" >"$ici/attendu.out"
: >"$ici/attendu.err"
faux=$(fautesDeLaSuivante "$ici")
[ "$(readlink "$ici/donnee/articles.txt.orig")" = autre.txt ] || faux+="the link is gone; "
[ "$(contenu "$ici/donnee/autre.txt")" = "$catalogue." ] || faux+="autre.txt changed; "
juger lien-a-la-place-de-la-copie-examinee "$ici" "$statut" 0 "$corrige" "$catalogue" "$faux"

# ---- With standard input closed, so that the file opened takes descriptor 0, a named pipe held
# open by its writer is put at the catalogue's name (the file renamed articles.txt.vrai) just
# before the n-th of the run's opens of it, for each of those that a run makes: no open waits on
# the pipe, none of them takes it for the file (a read of it would fail, finding no byte yet),
# and the pipe stays. Before the backup, nothing is changed; after it, the mended file is what
# was renamed. The check that ends the run meets the pipe; a repair that met it says that its
# open failed.
ici=$(dossier compte-des-ouvertures)
statut=$(lancer "$ici" BOUTIQUE_PANNE=open:0 BOUTIQUE_PANNE_CHEMIN=/articles.txt \
    BOUTIQUE_PANNE_COMPTE=compte)
ouvertures=$(cat "$ici/compte" 2>/dev/null || echo 0)
if [ "$ouvertures" -lt 3 ]; then
    echo "FAIL compte-des-ouvertures: $ouvertures opens of the catalogue seen, 3 at least expected; the run's streams and status:"
    cat "$ici/obtenu.out" "$ici/obtenu.err"
    echo "status $statut"
    echecs=$((echecs + 1))
fi
tube=$'boutique-verifier : « donnee/articles.txt » n\'est pas un fichier ordinaire\n'
for ((n = 1; n <= ouvertures; ++n)); do
    ici=$(dossier "tube-a-l-ouverture-$n")
    statut=$(lancer "$ici" BOUTIQUE_PANNE=open:$n BOUTIQUE_PANNE_CHEMIN=/articles.txt \
        BOUTIQUE_PANNE_TUBE=1 <&-)
    faux=""
    [ -p "$ici/donnee/articles.txt" ] || faux+="the pipe is gone; "
    [ "$statut" -eq 2 ] || faux+="exit status $statut, expected 2; "
    vrai=$(contenu "$ici/donnee/articles.txt.vrai")
    if [ -e "$ici/donnee/articles.txt.orig" ]; then
        [ "$(contenu "$ici/donnee/articles.txt.orig")" = "$catalogue." ] \
            || faux+="the .orig is not the original; "
        [ "$vrai" = "$corrige." ] || faux+="the file renamed is not the mended one; "
    else
        [ "$vrai" = "$catalogue." ] || faux+="the file renamed changed; "
    fi
    [ -z "$(temporaires "$ici")" ] || faux+="a temporary file is left; "
    # Any report of the repair is a refusal naming the open; the run's last line is the check's.
    grep -v -x "boutique-verifier : impossible de corriger « donnee/articles.txt » (open : .*) : il reste tel qu'il était, sans copie .orig." \
        "$ici/obtenu.err" | tr '\n' '|' >"$ici/autres.err"
    [ "$(cat "$ici/autres.err")" = "${tube%$'\n'}|" ] || faux+="stderr: $(cat "$ici/autres.err"); "
    if [ -n "$faux" ]; then
        echo "FAIL tube-a-l-ouverture-$n: $faux(its folder is kept: $ici)"
        echecs=$((echecs + 1))
    else
        echo "ok   tube-a-l-ouverture-$n"
    fi
done

# ---- System calls refused, through strace: nothing changed, the call and its errno named.
# refuser NAME CALLS ERRNO WHEN REPORT [SHOWN]: CALLS (strace's list) fail with ERRNO at their call
# WHEN; REPORT is the call and reason expected in the message, SHOWN the changes printed before
# it by the pass that was writing the mended file
refuser() {
    local ici statut=0
    ici=$(dossier "$1")
    (cd "$ici" && timeout 10 strace -o /dev/null -e trace="$2" -e inject="$2":error="$3":when="$4" \
        "$exe" --corriger >obtenu.out 2>obtenu.err) || statut=$?
    printf '%s' "${6:-}$laisse" >"$ici/attendu.out"
    printf 'boutique-verifier : impossible de corriger « donnee/articles.txt » (%s) : il reste tel qu\x27il était, sans copie .orig.\n' \
        "$5" >"$ici/attendu.err"
    juger "$1" "$ici" "$statut" 2 "$catalogue" "" \
        "$([ -z "$(temporaires "$ici")" ] || echo "a temporary file is left; ")"
}
refuser link-eperm link,linkat EPERM 1 'link : Operation not permitted'
refuser link-eopnotsupp link,linkat EOPNOTSUPP 1 'link : Operation not supported'
refuser disque-plein-copie write ENOSPC 1 'write : No space left on device'
# The first write after the backup's is stdio's first, in the middle of the mended file, which is
# longer than stdio's buffer.
refuser disque-plein-fichier-corrige write ENOSPC $((ecritures + 1)) \
    'fwrite : No space left on device' "$change"

if [ "$echecs" -gt 0 ]; then
    echo "verifier --corriger, interrupted or refused: $echecs failed"
    exit 1
fi
echo "verifier --corriger, interrupted or refused: all passed"
