#!/usr/bin/env bash
# verifier_limites.sh VERIFIER PANNE: the data-file checker at the system's limits. A shop folder
# given as a path of about 4,050 characters is checked, and mended with --corriger (its files'
# paths stay below the system's 4,096). A failure of the system is reported with status 2, never
# taken for a clean file or a finding of its own: a write of the findings that fails before the
# last one succeeds (strace makes stdio's first write fail, which no preloaded library can
# reach), a read that fails in the middle of a record (strace, on each read of the catalogue in
# turn), every read refused (EPERM, named as such), every read failing under --corriger (reported
# at once, never retried without end), and each call of ftell, then of fseek, made to fail in
# turn by the library PANNE (tests/unit/panne/), preloaded, after which no line is quoted from
# where the failed call left the stream. strace and a preloaded library trace the process:
# LeakSanitizer, which cannot run under ptrace, is left out.
set -u
exe=$(realpath "$1")
panne=$(realpath "$2")
. "$(dirname "$0")/../difference.sh"
. "$(dirname "$0")/sous_trace.sh"

preparerTrace

# dossier NAME: makes the folder of row NAME with its donnee/; prints its path
dossier() {
    mkdir -p "$travail/$1/donnee"
    printf '%s' "$travail/$1"
}

# juger NAME FOLDER STATUS EXPECTED_STATUS [FAULTS]: the verdict of a row whose folder holds the
# expected and actual streams; counts a failure
juger() {
    local faux=${5:-}
    [ "$3" -eq "$4" ] || faux+="exit status $3, expected $4; "
    rapporter "$1" "$2" "$faux" || echecs=$((echecs + 1))
}

# ---- A long folder path: 20 components of 199 characters and one of 59, 4,059 characters.
ici=$(dossier chemin-long)
long=""
for _ in $(seq 20); do
    long+=$(printf 'a%.0s' $(seq 199))/
done
long+=$(printf 'b%.0s' $(seq 59))
# Made from inside the row's folder: with the folder's own path in front, it would be too long.
(cd "$ici" && mkdir -p "$long/donnee" && printf '1 2.5 10 3.99\n' >"$long/donnee/articles.txt" \
    && printf '1 0 0\n' >"$long/donnee/client.txt")
printf '%s/donnee/articles.txt : 1 article, fichier lu en entier.\n' "$long" >"$ici/attendu.out"
printf '%s/donnee/client.txt : 1 client, fichier lu en entier.\n' "$long" >>"$ici/attendu.out"
: >"$ici/attendu.err"
statut=0
(cd "$ici" && timeout 10 "$exe" "$long" >obtenu.out 2>obtenu.err) || statut=$?
juger chemin-long "$ici" "$statut" 0

# ---- With --corriger, a folder 3 characters shorter, 4,056: the catalogue's path, 4,076, leaves
# room for the names beside it, its copy .orig and the repair's temporary files
# .articles.txt.correction-XXXXXX (19 more: 4,095, the system's most). The comma of the price is
# mended, the original kept as .orig.
ici=$(dossier chemin-long-corriger)
long=${long%bbb}
(cd "$ici" && mkdir -p "$long/donnee" && printf '1 2.5 10 3,99\n' >"$long/donnee/articles.txt" \
    && printf '1 0 0\n' >"$long/donnee/client.txt")
printf '%s/donnee/articles.txt:1: « 1 2.5 10 3,99 » → « 1 2.5 10 3.99 »\n' "$long" \
    >"$ici/attendu.out"
printf '%s/donnee/articles.txt : 1 article, fichier lu en entier.\n' "$long" >>"$ici/attendu.out"
printf '%s/donnee/client.txt : 1 client, fichier lu en entier.\n' "$long" >>"$ici/attendu.out"
: >"$ici/attendu.err"
statut=0
(cd "$ici" && timeout 10 "$exe" --corriger "$long" >obtenu.out 2>obtenu.err) || statut=$?
faux=""
(cd "$ici" && cd "$long/donnee" && [ "$(cat articles.txt)" = '1 2.5 10 3.99' ] \
    && [ "$(cat articles.txt.orig)" = '1 2.5 10 3,99' ]) || faux+="articles.txt not mended; "
juger chemin-long-corriger "$ici" "$statut" 0 "$faux"

# ---- The first write of the findings fails, the final flush succeeds. 100 clients of the same
# number make more findings than stdio's buffer holds, so the first write comes before the end;
# what it held is lost, so standard output is not compared.
ici=$(dossier ecriture-perdue)
printf '1 1 1 1\n' >"$ici/donnee/articles.txt"
for _ in $(seq 100); do printf '7 0 0\n'; done >"$ici/donnee/client.txt"
printf "boutique-verifier : impossible d'écrire les constats : Input/output error\n" >"$ici/attendu.err"
statut=0
(cd "$ici" && timeout 10 strace -o /dev/null -e trace=write -e inject=write:error=EIO:when=1 \
    "$exe" >obtenu.out 2>obtenu.err) || statut=$?
cp "$ici/obtenu.out" "$ici/attendu.out"
juger ecriture-perdue "$ici" "$statut" 2

# chaqueLecture NAME STATUS: runs the checker in the folder of row NAME, whose catalogue is
# already written, once with each read of the catalogue failing in turn (strace counts them
# first): a failure is reported, status 2 and the catalogue unreadable, without an incomplete
# record that the file does not hold; or, for a read that stdio makes within a seek and makes
# again when it fails, the run is that of a run without failure, of status STATUS.
chaqueLecture() {
    local nom=$1 ici=$travail/$1 lectures rates=0 signales=0 n statut faux
    printf '1 0 0\n' >"$ici/donnee/client.txt"
    printf "boutique-verifier : impossible de lire « donnee/articles.txt » : Input/output error\n" \
        >"$ici/attendu.err"
    (cd "$ici" && timeout 10 strace -o "$ici/lectures" -P "$ici/donnee/articles.txt" -e trace=read \
        "$exe" >sain.out 2>sain.err)
    lectures=$(grep -c '^read(' "$ici/lectures")
    [ "$lectures" -ge 2 ] || { echo "FAIL $nom: $lectures reads seen"; echecs=$((echecs + 1)); }
    for n in $(seq "$lectures"); do
        statut=0
        (cd "$ici" && timeout 10 strace -o /dev/null -P "$ici/donnee/articles.txt" -e trace=read \
            -e inject=read:error=EIO:when=$n "$exe" >obtenu.out 2>obtenu.err) || statut=$?
        if [ "$statut" -eq "$2" ] && cmp -s "$ici/sain.out" "$ici/obtenu.out" \
            && cmp -s "$ici/sain.err" "$ici/obtenu.err"; then
            continue
        fi
        signales=$((signales + 1))
        faux=""
        [ "$statut" -eq 2 ] || faux+="exit status $statut, expected 2; "
        grep -q incomplet "$ici/obtenu.out" && faux+="an incomplete record is reported; "
        [ "$(tail -n 2 "$ici/obtenu.out")"$'\n' = "$fin" ] || faux+="the summaries differ; "
        # The findings before the failure are the run's own.
        cp "$ici/obtenu.out" "$ici/attendu.out"
        rapporter "$nom:$n" "$ici" "$faux" >"$ici/verdict" || { cat "$ici/verdict"; rates=$((rates + 1)); }
    done
    if [ "$rates" -gt 0 ]; then
        echecs=$((echecs + 1))
    elif [ "$signales" -eq 0 ]; then
        echo "FAIL $nom: no failing read was reported (is strace injecting?)"
        echecs=$((echecs + 1))
    else
        echo "ok   $nom: $signales of its $lectures reads failing are reported, the others retried"
    fi
}
fin=$'donnee/articles.txt : illisible : le programme travaillera avec un catalogue vide.\n'
fin+=$'donnee/client.txt : 1 client, fichier lu en entier.\n'

# ---- A read error in the middle of a record: stdio reads the catalogue 4,096 bytes at a time,
# and the 64th record starts 5 bytes before the end of the first read.
ici=$(dossier lecture-au-milieu)
for i in $(seq 63); do printf '%-63s\n' "$i 1 1 1"; done >"$ici/donnee/articles.txt"
printf '%59s64 1 1 1\n' '' >>"$ici/donnee/articles.txt"
chaqueLecture lecture-au-milieu 0

# ---- A read error in a file with a finding, which the preview of --corriger reads first and the
# quotes read again: no failure goes unsaid, none leaves a quote or the preview's note out.
ici=$(dossier lecture-d-un-fichier-a-constat)
for i in $(seq 63); do printf '%-63s\n' "$i 1 1 1"; done >"$ici/donnee/articles.txt"
printf '64 1,5 1 1\n' >>"$ici/donnee/articles.txt"
chaqueLecture lecture-d-un-fichier-a-constat 1

# ---- Every read of the catalogue refused with EPERM: the reason is the system's own, not EIO.
ici=$(dossier lecture-refusee)
printf '1 1 1 1\n' >"$ici/donnee/articles.txt"
printf '1 0 0\n' >"$ici/donnee/client.txt"
printf 'donnee/articles.txt : illisible : le programme travaillera avec un catalogue vide.\n' \
    >"$ici/attendu.out"
printf 'donnee/client.txt : 1 client, fichier lu en entier.\n' >>"$ici/attendu.out"
printf "boutique-verifier : impossible de lire « donnee/articles.txt » : Operation not permitted\n" \
    >"$ici/attendu.err"
statut=0
(cd "$ici" && timeout 10 strace -o /dev/null -P "$ici/donnee/articles.txt" -e trace=read \
    -e inject=read:error=EPERM "$exe" >obtenu.out 2>obtenu.err) || statut=$?
juger lecture-refusee "$ici" "$statut" 2

# ---- --corriger when every read of the catalogue fails: the repair says so and stops, then the
# check says it too; the timeout stands for a repair that would read again without end.
ici=$(dossier corriger-sans-lecture)
printf '1 2.5 10 3,99\n' >"$ici/donnee/articles.txt"
printf '1 0 0\n' >"$ici/donnee/client.txt"
printf 'donnee/articles.txt : illisible : le programme travaillera avec un catalogue vide.\n' \
    >"$ici/attendu.out"
printf 'donnee/client.txt : 1 client, fichier lu en entier.\n' >>"$ici/attendu.out"
{
    printf "boutique-verifier : impossible de corriger « donnee/articles.txt » (read : Input/output error) : il reste tel qu'il était, sans copie .orig.\n"
    printf "boutique-verifier : impossible de lire « donnee/articles.txt » : Input/output error\n"
} >"$ici/attendu.err"
statut=0
(cd "$ici" && timeout 10 strace -o /dev/null -P "$ici/donnee/articles.txt" -e trace=read \
    -e inject=read:error=EIO "$exe" --corriger >obtenu.out 2>obtenu.err) || statut=$?
faux=""
[ "$(ls -A "$ici/donnee" | tr '\n' ' ')" = "articles.txt client.txt " ] \
    || faux+="donnee/ holds $(ls -A "$ici/donnee" | tr '\n' ' '); "
[ "$(cat "$ici/donnee/articles.txt")" = '1 2.5 10 3,99' ] || faux+="articles.txt changed; "
juger corriger-sans-lecture "$ici" "$statut" 2 "$faux"

# ---- Each call of ftell, then of fseek, fails in turn, the library having counted first how
# many a run makes. Every failure must be reported (status 2 and the reason, naming the file
# being read, after the findings written before it); the catalogue holds an integer beyond 32
# bits, whose check places the stream again, and a duplicate, whose finding quotes the text. The
# register is empty: the last calls, as many as an empty file takes, are made on it. A line quoted
# is one that the run without failure quotes: a move that failed leaves the stream elsewhere, and
# what would be read from there is no line of the file.

# compter: the number of calls of $appel that a run makes in the folder $ici
compter() {
    rm -f "$ici/compte"
    (cd "$ici" && BOUTIQUE_PANNE=$appel:0 BOUTIQUE_PANNE_DES_LE_DEBUT=1 \
        BOUTIQUE_PANNE_COMPTE=compte timeout 10 env LD_PRELOAD="$panne" "$exe" >/dev/null 2>&1)
    cat "$ici/compte" 2>/dev/null || echo 0
}

for appel in ftell fseek; do
    ici=$(dossier "$appel")
    : >"$ici/donnee/articles.txt"
    : >"$ici/donnee/client.txt"
    vide=$(($(compter) / 2))
    printf '2147483648 1 1 1\n2147483647 1 1 1\n' >"$ici/donnee/articles.txt"
    (cd "$ici" && timeout 10 "$exe" >sain.out 2>/dev/null)
    appels=$(compter)
    if [ "$appels" -lt 5 ]; then
        echo "FAIL $appel: $appels calls counted (is the library preloaded?)"
        echecs=$((echecs + 1))
    fi
    rates=0
    for n in $(seq "$appels"); do
        fichier=articles
        [ "$n" -le $((appels - vide)) ] || fichier=client
        printf "boutique-verifier : impossible de lire « donnee/%s.txt » : Input/output error\n" \
            "$fichier" >"$ici/attendu.err"
        statut=0
        (cd "$ici" && BOUTIQUE_PANNE=$appel:$n BOUTIQUE_PANNE_DES_LE_DEBUT=1 \
            timeout 10 env LD_PRELOAD="$panne" "$exe" >obtenu.out 2>obtenu.err) || statut=$?
        # What was written before the failure is the run's own; the status, the reason and the
        # lines quoted count.
        cp "$ici/obtenu.out" "$ici/attendu.out"
        faux=""
        [ "$statut" -eq 2 ] || faux+="exit status $statut; "
        citees=$(grep -E '^ *[0-9]+ [|] ' "$ici/obtenu.out" | grep -vxF -f "$ici/sain.out")
        [ -z "$citees" ] || faux+="a line quoted that the run without failure does not quote: $citees; "
        if ! rapporter "$appel:$n" "$ici" "$faux" >"$ici/verdict"; then
            cat "$ici/verdict"
            rates=$((rates + 1))
        fi
    done
    if [ "$rates" -gt 0 ]; then
        echecs=$((echecs + 1))
    elif [ "$appels" -ge 5 ]; then
        echo "ok   $appel: each of its $appels calls failing is reported"
    fi
done

if [ "$echecs" -gt 0 ]; then
    echo "verifier, limits: $echecs failed"
    exit 1
fi
echo "verifier, limits: all passed"
