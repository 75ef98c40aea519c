#!/usr/bin/env bash
# gros_fichiers.sh BINARY: data files and answers of 100 MB, made here in a temporary directory.
# Each run must give what the same content gives at any size, within 64 MB of address space (the
# program holds fixed-size tables, so a file's size must not show in its memory) and in bounded
# time, with status 0 and the files unchanged.
set -u
exe=$(realpath "$1")
travail=$(mktemp -d)
# The folder of a failing run is kept, for its files to be looked at; the others go.
trap '[ "${echecs:-0}" -eq 0 ] && rm -rf "$travail"' EXIT
cent_mo=$((100 * 1024 * 1024))

. "$(dirname "$0")/textes.sh"
. "$(dirname "$0")/../difference.sh"
liste_articles=$'\t Liste des articles \n\n'
liste_clients=$'\t Liste des clients\n'
fin_clients=$'\t Fin de la liste ! \n'

# zeros N: N zero digits; prints them
zeros() {
    head -c "$1" /dev/zero | tr '\0' '0'
}

echecs=0
cas=0
# essai NAME STDIN STDOUT STDERR: runs the program in $travail/NAME, whose donnee/ is ready
essai() {
    local ici="$travail/$1"
    cas=$((cas + 1))
    printf '%s' "$2" >"$ici/attendu.out"
    printf '%s' "$3" >"$ici/attendu.err"
    (cd "$ici/donnee" && sha256sum -- * >../empreintes)
    local statut=0
    (cd "$ici" && ulimit -v 65536 && LC_ALL=C timeout 60 "$exe" <entree >obtenu.out 2>obtenu.err) || statut=$?
    local faux=""
    [ "$statut" -eq 0 ] || faux+="exit status $statut; "
    cmp -s "$ici/attendu.out" "$ici/obtenu.out" || faux+="stdout differs; "
    cmp -s "$ici/attendu.err" "$ici/obtenu.err" || faux+="stderr differs; "
    (cd "$ici/donnee" && sha256sum --quiet -c ../empreintes) || faux+="donnee/ changed; "
    if [ -n "$faux" ]; then
        echecs=$((echecs + 1))
        echo "FAIL $1: $faux(its folder is kept: $ici)"
        difference stdout "$ici/attendu.out" "$ici/obtenu.out" 3000
        difference stderr "$ici/attendu.err" "$ici/obtenu.err" 1000
    else
        echo "ok   $1"
        # One 100 MB file at a time on the disk.
        rm -rf "$ici"
    fi
}

# preparer NAME STDIN: a working directory with an empty donnee/ and the given input
preparer() {
    mkdir -p "$travail/$1/donnee"
    printf '%s' "$2" >"$travail/$1/entree"
}

# repeter N TEXT: TEXT written N times; prints it
repeter() {
    local i
    for ((i = 0; i < $1; ++i)); do printf '%s' "$2"; done
}

# 100 MB of whole records: the first 100 load and the table is full.
preparer catalogue-de-100-mo $'1\n1\n'
yes '3 2.5 10 3.99' | head -c "$cent_mo" >"$travail/catalogue-de-100-mo/donnee/articles.txt"
: >"$travail/catalogue-de-100-mo/donnee/client.txt"
cent=$(repeter 100 $'\t 3  2.50  10.00  3.99\n\n'; printf .)
essai catalogue-de-100-mo "$debut_resp$liste_articles${cent%.}" 'Tableau plein'

# A weight of 100 million digits is one number, infinite; the record after it loads as well.
preparer poids-de-100-mo $'1\n1\n'
{ printf '5 1'; zeros "$cent_mo"; printf ' 2 3\n6 1 1 1\n'; } >"$travail/poids-de-100-mo/donnee/articles.txt"
: >"$travail/poids-de-100-mo/donnee/client.txt"
essai poids-de-100-mo "$debut_resp$liste_articles"$'\t 5  inf  2.00  3.00\n\n\t 6  1.00  1.00  1.00\n\n' ''

# 100 million zeros after the point, then an exponent that brings the digit back to 1 exactly.
preparer fraction-de-100-mo $'1\n1\n'
{ printf '5 0.'; zeros "$cent_mo"; printf '1e%d 2 3\n' $((cent_mo + 1)); } >"$travail/fraction-de-100-mo/donnee/articles.txt"
: >"$travail/fraction-de-100-mo/donnee/client.txt"
essai fraction-de-100-mo "$debut_resp$liste_articles"$'\t 5  1.00  2.00  3.00\n\n' ''

# A client number of 100 million digits is read whole (the largest int); the file then ends
# in the middle of that record, which is not stored.
preparer numero-de-100-mo $'1\n4\n'
: >"$travail/numero-de-100-mo/donnee/articles.txt"
{ printf '7 1 0\n'; head -c "$cent_mo" /dev/zero | tr '\0' '9'; printf ' 2.5\n'; } >"$travail/numero-de-100-mo/donnee/client.txt"
essai numero-de-100-mo "$debut_resp$liste_clients"$'\t 7 1.00 0\n\n'"$fin_clients" ''

# 100 MB of white space only: no record, no message.
preparer blancs-de-100-mo $'1\n4\n'
: >"$travail/blancs-de-100-mo/donnee/articles.txt"
yes $' \t\r' | head -c "$cent_mo" >"$travail/blancs-de-100-mo/donnee/client.txt"
essai blancs-de-100-mo "$debut_resp$liste_clients$fin_clients" ''

# An answer line of 100 MB at the menu is discarded whole; the next line is the answer.
preparer ligne-de-100-mo ''
: >"$travail/ligne-de-100-mo/donnee/articles.txt"
: >"$travail/ligne-de-100-mo/donnee/client.txt"
{ printf '1\nx'; yes 'abc' | tr -d '\n' | head -c "$cent_mo"; printf '\n7\n'; } >"$travail/ligne-de-100-mo/entree"
essai ligne-de-100-mo "$debut_resp$menu_resp$redemande""Ouai tkt ^^'" ''

# A vehicle limit of 100 million digits typed at the login, then the client's number and 9.
preparer limite-de-100-mo ''
: >"$travail/limite-de-100-mo/donnee/articles.txt"
printf '1 0 0\n' >"$travail/limite-de-100-mo/donnee/client.txt"
{ printf '2\n1'; zeros "$cent_mo"; printf '\n50\n1\n9\n'; } >"$travail/limite-de-100-mo/entree"
essai limite-de-100-mo "$choix$client""$taille$charge$numero$menu_client$choisir"$'Au revoir !\n' ''

echo "gros fichiers: $((cas - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
