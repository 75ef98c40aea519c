#!/usr/bin/env bash
# apercu.sh VERIFIER: boutique-verifier --apercu shows the changes that --corriger then makes.
# For each folder, drawn at a fixed seed (records with decimal commas and letters O, headers,
# byte order marks at the start of lines, CR LF and lone CR ends, lines far apart and close),
# the preview must be, byte for byte, what diff -u gives of each file before and after the
# repair, the file before taken with LF ends (the preview says a change of line ends once, as
# --corriger says it) and its marks quoted as the check quotes them; its status 1 when the
# repair changes something, 0 when it does not, and the preview changes no file.
set -u
exe=$(realpath "$1")
. "$(dirname "$0")/../difference.sh"
travail=$(mktemp -d)
trap '[ "${echecs:-0}" -eq 0 ] && rm -rf "$travail"' EXIT

# tirer SEED FIELDS: a data file drawn at SEED, of records of FIELDS numbers; prints it
tirer() {
    awk -v graine="$1" -v champs="$2" 'BEGIN {
        srand(graine)
        n = int(rand() * 40)
        if (rand() < 0.3) printf "\357\273\277"
        if (rand() < 0.3) printf "ref poids volume prix\n"
        fin = rand() < 0.3 ? "\r\n" : "\n"
        for (i = 1; i <= n; ++i) {
            ligne = i
            for (c = 2; c <= champs; ++c) {
                x = rand()
                ligne = ligne " " (x < 0.08 ? "2,5" : x < 0.12 ? "1O" : x < 0.14 ? "48,O" : "1.5")
            }
            if (rand() < 0.05) ligne = "\357\273\277" ligne
            printf "%s%s", ligne, (rand() < 0.05 ? "\r" : fin)
        }
    }'
}

# attendu FILE BEFORE AFTER REPAIR_OUTPUT: the preview of FILE expected from its bytes BEFORE and
# AFTER the repair, whose output REPAIR_OUTPUT says the change of line ends; prints it
attendu() {
    local avant="$travail/avant.txt"
    # CR LF then a lone CR become LF; a byte order mark is quoted \xEF\xBB\xBF.
    sed -z 's/\r\n/\n/g; s/\r/\n/g; s/\xef\xbb\xbf/\\xEF\\xBB\\xBF/g' "$2" >"$avant"
    if ! cmp -s "$2" "$3"; then
        printf -- '--- %s\n+++ %s (corrigé)\n' "$1" "$1"
        grep -F "$1: fins de ligne" "$4"
        diff -u "$avant" "$3" | tail -n +3
    fi
}

echecs=0
cas=0
for ((graine = 1; graine <= 60; ++graine)); do
    ici="$travail/$graine"
    mkdir -p "$ici/donnee"
    tirer "$graine" 4 >"$ici/donnee/articles.txt"
    tirer "$((graine + 1000))" 3 >"$ici/donnee/client.txt"
    cp "$ici/donnee/articles.txt" "$ici/articles.avant"
    cp "$ici/donnee/client.txt" "$ici/client.avant"
    statut=0
    (cd "$ici" && "$exe" --apercu >apercu.out 2>apercu.err) || statut=$?
    faux=""
    cmp -s "$ici/donnee/articles.txt" "$ici/articles.avant" || faux+="the preview changed articles.txt; "
    (cd "$ici" && "$exe" --corriger >corriger.out 2>&1)
    {
        attendu donnee/articles.txt "$ici/articles.avant" "$ici/donnee/articles.txt" "$ici/corriger.out"
        attendu donnee/client.txt "$ici/client.avant" "$ici/donnee/client.txt" "$ici/corriger.out"
    } >"$ici/attendu.out"
    [ -s "$ici/attendu.out" ] && attendu_statut=1 || attendu_statut=0
    [ "$statut" -eq "$attendu_statut" ] || faux+="status $statut, expected $attendu_statut; "
    [ -s "$ici/apercu.err" ] && faux+="stderr: $(cat "$ici/apercu.err"); "
    cmp -s "$ici/attendu.out" "$ici/apercu.out" || faux+="the preview differs; "
    cas=$((cas + 1))
    if [ -n "$faux" ]; then
        echecs=$((echecs + 1))
        echo "FAIL $graine: $faux(its folder is kept: $ici)"
        difference apercu "$ici/attendu.out" "$ici/apercu.out" 3000
    fi
done
echo "apercu: $((cas - echecs)) of $cas folders shown as --corriger mends them"
[ "$echecs" -eq 0 ]
