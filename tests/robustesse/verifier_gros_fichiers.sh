#!/usr/bin/env bash
# verifier_gros_fichiers.sh VERIFIER: the data-file checker on files of 100 MB, made here in a
# temporary directory: records past the capacity counted to the end, a number and a word of
# 100 MB. Each run must give its findings within 64 MB of address space (the checker streams a
# file in fixed storage) and in bounded time, and leave the files unchanged.
set -u
exe=$(realpath "$1")
travail=$(mktemp -d)
trap '[ "${echecs:-0}" -eq 0 ] && rm -rf "$travail"' EXIT
cent_mo=$((100 * 1024 * 1024))
. "$(dirname "$0")/../difference.sh"

echecs=0
# essai NAME STATUS STDOUT: runs the checker in $travail/NAME, whose donnee/ is ready
essai() {
    local ici="$travail/$1"
    printf '%s' "$3" >"$ici/attendu.out"
    (cd "$ici/donnee" && sha256sum -- * >../empreintes)
    local statut=0
    (cd "$ici" && ulimit -v 65536 && LC_ALL=C timeout 60 "$exe" >obtenu.out 2>obtenu.err) || statut=$?
    local faux=""
    [ "$statut" -eq "$2" ] || faux+="exit status $statut, expected $2; "
    cmp -s "$ici/attendu.out" "$ici/obtenu.out" || faux+="stdout differs; "
    [ -s "$ici/obtenu.err" ] && faux+="stderr not empty; "
    (cd "$ici/donnee" && sha256sum --quiet -c ../empreintes) || faux+="donnee/ changed; "
    if [ -n "$faux" ]; then
        echecs=$((echecs + 1))
        echo "FAIL $1: $faux(its folder is kept: $ici)"
        difference stdout "$ici/attendu.out" "$ici/obtenu.out" 3000
        head -c 1000 "$ici/obtenu.err"
    else
        echo "ok   $1"
        rm -rf "$ici"
    fi
}

# preparer NAME: a working directory with donnee/ and an empty register
preparer() {
    mkdir -p "$travail/$1/donnee"
    : >"$travail/$1/donnee/client.txt"
}

# repeter N CHARACTER: CHARACTER written N times; prints it
repeter() {
    head -c "$1" /dev/zero | tr '\0' "$2"
}

clients=$'donnee/client.txt : 0 client, fichier lu en entier.\n'

# 100 MB of records of reference 3, 14 bytes each: the 2nd to the 100th repeat the first, and
# every whole record after the 100th is counted as ignored (the piece of one at the end is not).
preparer catalogue-de-100-mo
yes '3 2.5 10 3.99' | head -c "$cent_mo" >"$travail/catalogue-de-100-mo/donnee/articles.txt"
entiers=$((cent_mo / 14))
attendu=""
for ((l = 2; l <= 100; ++l)); do
    attendu+="donnee/articles.txt:$l:1: référence 3 déjà vue ligne 1 : le programme ne voit que la première."$'\n'
    attendu+="$(printf '%6d' "$l") | 3 2.5 10 3.99"$'\n'"       | ^"$'\n'
done
# The count grouped by thousands, a no-break space between the groups.
de_plus=$(printf '%d' $((entiers - 100)) | sed -e :a -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|\xc2\)/\1\xc2\xa0\2\3/;ta')
attendu+="donnee/articles.txt:101:1: au-delà de 100 articles, le programme ignore celui-ci et tout ce qui suit : $de_plus articles de plus, jusqu'à la ligne $entiers."$'\n'
attendu+="   101 | 3 2.5 10 3.99"$'\n'"       | ^"$'\n'
attendu+=$'donnee/articles.txt : 100 articles, lecture arrêtée ligne 101 : la suite du fichier est ignorée.\n'
essai catalogue-de-100-mo 1 "$attendu$clients"

# A weight of 100 million digits is one number, infinite, quoted by its first 40 characters.
preparer poids-de-100-mo
{ printf '5 1'; repeter "$cent_mo" 0; printf ' 2 3\n6 1 1 1\n'; } >"$travail/poids-de-100-mo/donnee/articles.txt"
attendu="donnee/articles.txt:1:3: valeur infinie pour le poids : « 1$(repeter 39 0)… »."$'\n'
# The line quoted is cut after 72 columns.
attendu+="     1 | 5 1$(repeter 69 0)…"$'\n'"       |   ^"$'\n'
attendu+=$'donnee/articles.txt : 2 articles, fichier lu en entier.\n'
essai poids-de-100-mo 1 "$attendu$clients"

# A reference of 100 million digits is taken as the upper bound.
preparer reference-de-100-mo
{ repeter "$cent_mo" 9; printf ' 1 1 1\n'; } >"$travail/reference-de-100-mo/donnee/articles.txt"
attendu="donnee/articles.txt:1:1: « $(repeter 40 9)… » trop grand : au-delà de 2 147 483 647, la référence vaut 2147483647."$'\n'
attendu+="     1 | $(repeter 72 9)…"$'\n'"       | ^"$'\n'
attendu+=$'donnee/articles.txt : 1 article, fichier lu en entier.\n'
essai reference-de-100-mo 1 "$attendu$clients"

# A word of 100 MB where a record starts.
preparer mot-de-100-mo
{ printf '1 1 1 1\n'; repeter "$cent_mo" x; } >"$travail/mot-de-100-mo/donnee/articles.txt"
attendu="donnee/articles.txt:2:1: « $(repeter 40 x)… » n'est pas un nombre : la lecture s'arrête là."$'\n'
attendu+="     2 | $(repeter 72 x)…"$'\n'"       | ^"$'\n'
attendu+=$'donnee/articles.txt : 1 article, lecture arrêtée ligne 2 : la suite du fichier est ignorée.\n'
essai mot-de-100-mo 1 "$attendu$clients"

if [ "$echecs" -gt 0 ]; then
    echo "verifier, files of 100 MB: $echecs failed"
    exit 1
fi
echo "verifier, files of 100 MB: all passed"
