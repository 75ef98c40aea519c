#!/usr/bin/env bash
# corriger_ecriture.sh VERIFIER: boutique-verifier --corriger when the mended file cannot be
# written: a folder that may not be written (as root, the checker runs as user 65534 through
# setpriv, since root writes anywhere) and a file-size limit smaller than the file (ulimit -f).
# Each leaves the catalogue byte for byte and mode for mode as it was, with no .orig and no
# temporary file beside it, says why on standard error and ends with status 2; the check that
# follows still reports the fault. A control row has the same user mend the same file.
set -u
exe=$(realpath "$1")
. "$(dirname "$0")/../difference.sh"
. "$(dirname "$0")/sans_privilege.sh"
. "$(dirname "$0")/catalogue_virgule.sh"

preparerSansPrivilege "$exe" boutique-verifier
echecs=0
trap '[ "$echecs" -eq 0 ] && rm -rf "$travail"' EXIT

# The catalogue to mend, about 3 kB: more than the size limit of the row that has one.
catalogue=$(catalogueVirgule '%30s' && printf .)
catalogue=${catalogue%.}
corrige=${catalogue/4,99/4.99}
registre=$'donnee/client.txt : 1 client, fichier lu en entier.\n'
echoue() {
    printf 'boutique-verifier : impossible de corriger « donnee/articles.txt » (%s) : il reste tel qu\x27il était, sans copie .orig.\n' "$1"
}

# ligne NAME FOLDER_MODE BLOCKS STATUS ENTRIES CATALOGUE STDOUT STDERR: mends a folder of mode
# FOLDER_MODE whose catalogue has mode 0666, under a file-size limit of BLOCKS (or unlimited);
# checks the status, the entries of donnee/, the catalogue's bytes and mode, and the streams
ligne() {
    local nom=$1 ici="$travail/$1"
    mkdir -p "$ici/donnee"
    printf '%s' "$catalogue" >"$ici/donnee/articles.txt"
    printf '1 0 0\n' >"$ici/donnee/client.txt"
    chmod 0666 "$ici/donnee/articles.txt"
    chmod 0644 "$ici/donnee/client.txt"
    chmod 0777 "$ici"
    chmod "$2" "$ici/donnee"
    printf '%s' "$7" >"$ici/attendu.out"
    printf '%s' "$8" >"$ici/attendu.err"
    local statut=0
    (cd "$ici" && ulimit -f "$3" && LC_ALL=C timeout 10 "${utilisateur[@]}" \
        "$travail/boutique-verifier" --corriger >obtenu.out 2>obtenu.err) || statut=$?
    chmod 0755 "$ici/donnee"
    local faux=""
    [ "$statut" -eq "$4" ] || faux+="exit status $statut, expected $4; "
    [ "$(ls -A "$ici/donnee" | tr '\n' ' ')" = "$5" ] || faux+="donnee/ holds $(ls -A "$ici/donnee" | tr '\n' ' '); "
    [ "$(cat "$ici/donnee/articles.txt" && printf .)" = "$6." ] || faux+="the catalogue is not as expected; "
    [ "$(stat -c %a "$ici/donnee/articles.txt")" = 666 ] || faux+="the catalogue's mode changed; "
    rapporter "$nom" "$ici" "$faux" || echecs=$((echecs + 1))
}

ligne controle 0777 unlimited 0 "articles.txt articles.txt.orig client.txt " "$corrige" \
    $'donnee/articles.txt:1: « 1 2.5 10 4,99 » → « 1 2.5 10 4.99 »\ndonnee/articles.txt : 100 articles, fichier lu en entier.\n'"$registre" ''
ligne dossier-en-lecture-seule 0555 unlimited 2 "articles.txt client.txt " "$catalogue" \
    "$laisse" "$(echoue 'mkstemp : Permission denied')"$'\n'
# Two blocks (1 kB at most) hold the findings but not a copy of the catalogue.
ligne limite-de-taille 0777 2 2 "articles.txt client.txt " "$catalogue" \
    "$laisse" "$(echoue 'write : File too large')"$'\n'

if [ "$echecs" -gt 0 ]; then
    echo "verifier --corriger, writing: $echecs failed"
    exit 1
fi
echo "verifier --corriger, writing: all passed"
