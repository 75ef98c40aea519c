#!/usr/bin/env bash
# gros_fichiers.sh BOUTIQUE VERIFIER: data files and answers of 100 MB, made here in a temporary
# directory. boutique must give what the same content gives at any size; boutique-verifier its
# findings: records past the capacity counted to the end, a number and a word of 100 MB. Each
# run must stay within 64 MB of address space (the programs hold fixed-size tables and stream a
# file in fixed storage, so a file's size must not show in their memory), end in bounded time
# with the expected status, and leave the files unchanged.
set -u
boutique=$(realpath "$1")
verifier=$(realpath "$2")
travail=$(mktemp -d)
# The folder of a failing run is kept, for its files to be looked at; the others go.
trap '[ "${echecs:-0}" -eq 0 ] && rm -rf "$travail"' EXIT
cent_mo=$((100 * 1024 * 1024))

. "$(dirname "$0")/textes.sh"
. "$(dirname "$0")/../difference.sh"
liste_articles=$'\t Liste des articles \n\n'
liste_clients=$'\t Liste des clients\n'
fin_clients=$'\t Fin de la liste ! \n'

# caracteres N CHARACTER: CHARACTER written N times; prints it
caracteres() {
    head -c "$1" /dev/zero | tr '\0' "$2"
}

# repeter N TEXT: TEXT written N times; prints it
repeter() {
    local i
    for ((i = 0; i < $1; ++i)); do printf '%s' "$2"; done
}

echecs=0
cas=0
# essai NAME EXE STATUS STDOUT STDERR: runs EXE in $travail/NAME, whose donnee/ and input entree
# are ready
essai() {
    local ici="$travail/$1"
    cas=$((cas + 1))
    printf '%s' "$4" >"$ici/attendu.out"
    printf '%s' "$5" >"$ici/attendu.err"
    (cd "$ici/donnee" && sha256sum -- * >../empreintes)
    local statut=0
    (cd "$ici" && ulimit -v 65536 && LC_ALL=C timeout 60 "$2" <entree >obtenu.out 2>obtenu.err) || statut=$?
    local faux=""
    [ "$statut" -eq "$3" ] || faux+="exit status $statut, expected $3; "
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

# preparer NAME STDIN: a working directory with the given input and a donnee/ of two empty files,
# which the case then fills
preparer() {
    mkdir -p "$travail/$1/donnee"
    printf '%s' "$2" >"$travail/$1/entree"
    : >"$travail/$1/donnee/articles.txt"
    : >"$travail/$1/donnee/client.txt"
}

# ---- boutique
# 100 MB of whole records: the first 100 load and the table is full.
preparer catalogue-de-100-mo $'1\n1\n'
yes '3 2.5 10 3.99' | head -c "$cent_mo" >"$travail/catalogue-de-100-mo/donnee/articles.txt"
cent=$(repeter 100 $'\t 3  2.50  10.00  3.99\n\n'; printf .)
essai catalogue-de-100-mo "$boutique" 0 "$debut_resp$liste_articles${cent%.}" 'Tableau plein'

# A weight of 100 million digits is one number, infinite; the record after it loads as well.
preparer poids-de-100-mo $'1\n1\n'
{ printf '5 1'; caracteres "$cent_mo" 0; printf ' 2 3\n6 1 1 1\n'; } >"$travail/poids-de-100-mo/donnee/articles.txt"
essai poids-de-100-mo "$boutique" 0 "$debut_resp$liste_articles"$'\t 5  inf  2.00  3.00\n\n\t 6  1.00  1.00  1.00\n\n' ''

# 100 million zeros after the point, then an exponent that brings the digit back to 1 exactly.
preparer fraction-de-100-mo $'1\n1\n'
{ printf '5 0.'; caracteres "$cent_mo" 0; printf '1e%d 2 3\n' $((cent_mo + 1)); } >"$travail/fraction-de-100-mo/donnee/articles.txt"
essai fraction-de-100-mo "$boutique" 0 "$debut_resp$liste_articles"$'\t 5  1.00  2.00  3.00\n\n' ''

# A client number of 100 million digits is read whole (the largest int); the file then ends
# in the middle of that record, which is not stored.
preparer numero-de-100-mo $'1\n4\n'
{ printf '7 1 0\n'; caracteres "$cent_mo" 9; printf ' 2.5\n'; } >"$travail/numero-de-100-mo/donnee/client.txt"
essai numero-de-100-mo "$boutique" 0 "$debut_resp$liste_clients"$'\t 7 1.00 0\n\n'"$fin_clients" ''

# 100 MB of white space only: no record, no message.
preparer blancs-de-100-mo $'1\n4\n'
yes $' \t\r' | head -c "$cent_mo" >"$travail/blancs-de-100-mo/donnee/client.txt"
essai blancs-de-100-mo "$boutique" 0 "$debut_resp$liste_clients$fin_clients" ''

# An answer line of 100 MB at the menu is discarded whole; the next line is the answer.
preparer ligne-de-100-mo ''
{ printf '1\nx'; yes 'abc' | tr -d '\n' | head -c "$cent_mo"; printf '\n7\n'; } >"$travail/ligne-de-100-mo/entree"
essai ligne-de-100-mo "$boutique" 0 "$debut_resp$menu_resp$redemande""Ouai tkt ^^'" ''

# A vehicle limit of 100 million digits typed at the login, then the client's number and 9.
preparer limite-de-100-mo ''
printf '1 0 0\n' >"$travail/limite-de-100-mo/donnee/client.txt"
{ printf '2\n1'; caracteres "$cent_mo" 0; printf '\n50\n1\n9\n'; } >"$travail/limite-de-100-mo/entree"
essai limite-de-100-mo "$boutique" 0 "$choix$client""$taille$charge$numero$menu_client$choisir"$'Au revoir !\n' ''

# ---- boutique-verifier
# preparer_verifier NAME: a working directory for the checker, whose register holds one client
# (an empty one is a finding of its own), and whose catalogue the case then fills
preparer_verifier() {
    preparer "$1" ''
    printf '1 0 0\n' >"$travail/$1/donnee/client.txt"
}
clients_verifies=$'donnee/client.txt : 1 client, fichier lu en entier.\n'

# 100 MB of records of reference 3, 14 bytes each: the 2nd to the 100th repeat the first, and
# every whole record after the 100th is counted as ignored (the piece of one at the end is not).
preparer_verifier verifier-catalogue-de-100-mo
yes '3 2.5 10 3.99' | head -c "$cent_mo" >"$travail/verifier-catalogue-de-100-mo/donnee/articles.txt"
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
essai verifier-catalogue-de-100-mo "$verifier" 1 "$attendu$clients_verifies" ''

# A weight of 100 million digits is one number, infinite, quoted by its first 40 characters.
preparer_verifier verifier-poids-de-100-mo
{ printf '5 1'; caracteres "$cent_mo" 0; printf ' 2 3\n6 1 1 1\n'; } >"$travail/verifier-poids-de-100-mo/donnee/articles.txt"
attendu="donnee/articles.txt:1:3: valeur infinie pour le poids : « 1$(caracteres 39 0)… »."$'\n'
# The line quoted is cut after 72 columns.
attendu+="     1 | 5 1$(caracteres 69 0)…"$'\n'"       |   ^"$'\n'
attendu+=$'donnee/articles.txt : 2 articles, fichier lu en entier.\n'
essai verifier-poids-de-100-mo "$verifier" 1 "$attendu$clients_verifies" ''

# A reference of 100 million digits is taken as the upper bound.
preparer_verifier verifier-reference-de-100-mo
{ caracteres "$cent_mo" 9; printf ' 1 1 1\n'; } >"$travail/verifier-reference-de-100-mo/donnee/articles.txt"
attendu="donnee/articles.txt:1:1: « $(caracteres 40 9)… » trop grand : au-delà de 2 147 483 647, la référence vaut 2147483647."$'\n'
attendu+="     1 | $(caracteres 72 9)…"$'\n'"       | ^"$'\n'
attendu+=$'donnee/articles.txt : 1 article, fichier lu en entier.\n'
essai verifier-reference-de-100-mo "$verifier" 1 "$attendu$clients_verifies" ''

# A word of 100 MB where a record starts.
preparer_verifier verifier-mot-de-100-mo
{ printf '1 1 1 1\n'; caracteres "$cent_mo" x; } >"$travail/verifier-mot-de-100-mo/donnee/articles.txt"
attendu="donnee/articles.txt:2:1: « $(caracteres 40 x)… » n'est pas un nombre : la lecture s'arrête là."$'\n'
attendu+="     2 | $(caracteres 72 x)…"$'\n'"       | ^"$'\n'
attendu+=$'donnee/articles.txt : 1 article, lecture arrêtée ligne 2 : la suite du fichier est ignorée.\n'
essai verifier-mot-de-100-mo "$verifier" 1 "$attendu$clients_verifies" ''

echo "gros fichiers: $((cas - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
