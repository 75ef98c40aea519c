#!/usr/bin/env bash
# fin_de_saisie.sh BINARY: the input ends at each prompt of the program in turn. Each time the
# program must end with status 0 at the read that meets the end, print nothing after the text
# that comes before that read (the invalid-answer message alone at the interface choice, where
# no answer is no valid answer; a menu's box and retry prompt when the end came inside a refused
# line) and leave the data files as they were. One row per case: the name, what is typed, the expected standard output
# and standard error, all written from the program's own texts.
set -u
exe=$(realpath "$1")
travail=$(mktemp -d)
# The folder is kept when a row fails, for its files to be looked at.
trap '[ "${echecs:-0}" -eq 0 ] && rm -rf "$travail"' EXIT

catalogue=$'1 2.5 10 3.99\n7 1.5 2 3.456\n12 2.5 10 4.99\n'
registre=$'1 0 0\n2 12.5 1\n3 4.2 0\n'
mkdir -p "$travail/modele/donnee"
printf '%s' "$catalogue" >"$travail/modele/donnee/articles.txt"
printf '%s' "$registre" >"$travail/modele/donnee/client.txt"

# The texts the program prints, and the display of a difference.
. "$(dirname "$0")/textes.sh"
. "$(dirname "$0")/../difference.sh"

# The start of each interface, up to its first menu prompt (client 1 of the register logs in).
debut_client="$choix$client$taille$charge$numero$menu_client$choisir"
login=$'2\n100\n50\n1\n'

echecs=0
lignes=0

# ligne NAME STDIN STDOUT STDERR: runs one row; counts a failure with what differed
ligne() {
    local nom=$1 entree=$2 sortie=$3 erreur=$4
    lignes=$((lignes + 1))
    local ici="$travail/$nom"
    mkdir -p "$ici"
    cp -r "$travail/modele/donnee" "$ici/"
    printf '%s' "$entree" >"$ici/entree"
    printf '%s' "$sortie" >"$ici/attendu.out"
    printf '%s' "$erreur" >"$ici/attendu.err"
    local statut=0
    (cd "$ici" && LC_ALL=C timeout 10 "$exe" <entree >obtenu.out 2>obtenu.err) || statut=$?
    local faux=""
    [ "$statut" -eq 0 ] || faux+="exit status $statut; "
    [ "$(ls -A "$ici/donnee")" = "$(printf 'articles.txt\nclient.txt')" ] || faux+="donnee/ entries changed; "
    [ "$(cat "$ici/donnee/articles.txt"; echo .)" = "$catalogue." ] || faux+="articles.txt changed; "
    [ "$(cat "$ici/donnee/client.txt"; echo .)" = "$registre." ] || faux+="client.txt changed; "
    rapporter "$nom" "$ici" "$faux" 4000 || echecs=$((echecs + 1))
}

# Interface choice: no answer is an invalid answer.
ligne choix-rien                   ''            "$choix" "$invalide"
ligne choix-lignes-vides           $'\n \n\t\n'  "$choix" "$invalide"
ligne choix-signe-seul             '-'           "$choix" "$invalide"
# "1" with no line end is the answer 1; the next read, the menu's, ends the program.
ligne choix-1-sans-fin-de-ligne    '1'           "$debut_resp" ''
ligne choix-2-sans-fin-de-ligne    '2'           "$choix$client$taille" ''

# Manager menu.
ligne resp-menu                    $'1\n'        "$debut_resp" ''
ligne resp-menu-apres-refus        $'1\n8\n'     "$debut_resp$menu_resp$redemande" ''
ligne resp-menu-signe-seul         $'1\n-'       "$debut_resp" ''
ligne resp-menu-ligne-jetee        $'1\nabc'     "$debut_resp$menu_resp$redemande" ''
ligne resp-menu-refus-sans-fin     $'1\n9'       "$debut_resp$menu_resp$redemande" ''
# Searches.
ligne resp-article                 $'1\n2\n'     "$debut_resp$q_article" ''
ligne resp-article-apres-refus     $'1\n2\n0\n'  "$debut_resp$q_article$r_article" ''
ligne resp-article-ligne-jetee     $'1\n2\nx y'  "$debut_resp$q_article$r_article" ''
ligne resp-article-signe-seul      $'1\n2\n-'    "$debut_resp$q_article" ''
ligne resp-article-7-sans-fin      $'1\n2\n7'    "$debut_resp$q_article"$'\t 7  1.50  2.00  3.46\n\n' ''
ligne resp-client                  $'1\n3\n'     "$debut_resp$q_client" ''
ligne resp-client-apres-refus      $'1\n3\n-5\n' "$debut_resp$q_client$r_client" ''
ligne resp-client-ligne-jetee      $'1\n3\n-5'   "$debut_resp$q_client$r_client" ''
# Deletion and modification dialogs, at each question and right after a refused answer.
ligne resp-suppression             $'1\n5\n'     "$debut_resp$q_supprimer" ''
ligne resp-suppression-apres-refus $'1\n5\n0\n'  "$debut_resp$q_supprimer$r_supprimer" ''
ligne resp-suppression-ligne-jetee $'1\n5\nabc'  "$debut_resp$q_supprimer$r_supprimer" ''
ligne resp-modif-ref               $'1\n6\n'     "$debut_resp$q_modifier" ''
ligne resp-modif-ref-apres-refus   $'1\n6\nx\n'  "$debut_resp$q_modifier$r_modifier" ''
ligne resp-modif-poids             $'1\n6\n7\n'  "$debut_resp$q_modifier$q_poids" ''
ligne resp-modif-poids-apres-refus $'1\n6\n7\n0\n' "$debut_resp$q_modifier$q_poids$r_poids" ''
ligne resp-modif-poids-signe-seul  $'1\n6\n7\n-' "$debut_resp$q_modifier$q_poids" ''
ligne resp-modif-volume            $'1\n6\n7\n2\n' "$debut_resp$q_modifier$q_poids$q_volume" ''
ligne resp-modif-volume-apres-refus $'1\n6\n7\n2\n-1\n' "$debut_resp$q_modifier$q_poids$q_volume$r_volume" ''
ligne resp-modif-prix              $'1\n6\n7 2 3\n' "$debut_resp$q_modifier$q_poids$q_volume$q_prix" ''
ligne resp-modif-prix-apres-refus  $'1\n6\n7 2 3 abc\n' "$debut_resp$q_modifier$q_poids$q_volume$q_prix$r_prix" ''
ligne resp-modif-prix-ligne-jetee  $'1\n6\n7 2 3 0 et le reste' "$debut_resp$q_modifier$q_poids$q_volume$q_prix$r_prix" ''

# Client login: each of the three questions.
ligne client-taille                $'2\n'        "$choix$client$taille" ''
ligne client-taille-signe-seul     $'2\n-'       "$choix$client$taille" ''
ligne client-charge                $'2\n100\n'   "$choix$client$taille$charge" ''
ligne client-charge-point-seul     $'2\n100 .'   "$choix$client$taille$charge" ''
ligne client-numero                $'2\n100\n50\n' "$choix$client$taille$charge$numero" ''
ligne client-numero-signe-seul     $'2\n100\n50\n+' "$choix$client$taille$charge$numero" ''
ligne client-numero-1-sans-fin     $'2\n100\n50\n1' "$debut_client" ''
# Client menu.
ligne client-menu                  "$login"      "$debut_client" ''
ligne client-menu-apres-refus      "$login"$'12\n' "$debut_client$menu_client$redemande" ''
ligne client-menu-ligne-jetee      "$login"$'12 abc' "$debut_client$menu_client$redemande" ''
ligne client-menu-apres-choix-4    "$login"$'4\n' "$debut_client$choix_sans_operation$menu_client$choisir" ''
# Adding to the cart: the reference, then the quantity.
ligne client-ajout-ref             "$login"$'2\n' "$debut_client$q_ajout" ''
ligne client-ajout-ref-signe-seul  "$login"$'2\n-' "$debut_client$q_ajout" ''
ligne client-ajout-quantite        "$login"$'2\n12\n' "$debut_client$q_ajout$q_quantite" ''
ligne client-ajout-quantite-signe  "$login"$'2 12 -' "$debut_client$q_ajout$q_quantite" ''
ligne client-ajout-3-sans-fin      "$login"$'2\n12\n3' "$debut_client$q_ajout$q_quantite"$'Contenu du panier : 12 \nRéférence : 12\nQuantité : 3\nRécap :\nRéf   Qté   Poids   Vol     PrixU   PoidsTot   VolTot   PrixTot   Cagnotte\n12   3     2.50        10.00      4.99     7.50           30.00      14.97      1.50\nPrix total à payer: 14.97 euros\nCagnotte totale : 1.50 euros\nVolume utilise : 30.00 litres\nVolume restant : 70.00 litres\nCharge Actuelle: 7.50 kg\nCharge restante: 42.50 kg\n'"$menu_client$choisir" ''
# Removal from the cart.
ligne client-retrait               "$login"$'3\n' "$debut_client$q_retrait" ''
ligne client-retrait-signe-seul    "$login"$'3\n-' "$debut_client$q_retrait" ''
ligne client-retrait-12-sans-fin   "$login"$'3\n12' "$debut_client$q_retrait$pas_dans_panier$menu_client$choisir" ''

echo "fin de saisie: $((lignes - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
