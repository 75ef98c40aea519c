# textes.sh: the program's own texts, for the robustness scripts to build their expected
# output from; sourced, it only sets variables (the choice and the boxes from the fragments).
# shellcheck disable=SC2034
# The interface choice and the two menu boxes are the fragments of the end-to-end cases.
fragments="$(dirname "${BASH_SOURCE[0]}")/../fragments"
# lireFragment VAR NAME: sets VAR to the bytes of the fragment NAME, its last line end included
lireFragment() {
    local texte
    texte=$(cat "$fragments/$2" && printf .) || { echo "textes.sh: no fragment $2" >&2; exit 1; }
    printf -v "$1" '%s' "${texte%.}"
}
lireFragment choix_lignes choix-interface
lireFragment boite_resp menu-responsable
lireFragment boite_client menu-client
choix="$choix_lignes"$'Vous choisissez l\'interface n°: '
invalide=$'Veuillez entrer un choix valide ! \n'
resp=$'Vous avez choisit l\'interface responsable.\n'
client=$'Vous avez choisit l\'interface client.\n'
# A box opens with a blank line, which ends the line before it.
menu_resp=$'\n'"$boite_resp"
menu_client=$'\n'"$boite_client"
choisir='Vous choisissez: '
redemande='Veuillez entrer un choix valide : '
choix_sans_operation=$'Veuillez entrer un choix valide !\n'
q_article=$'\tQuelle est la référence de l\'article à rechercher ?\n'
r_article=$'\tEntrez une référence valide\n'
q_client=$'\tVeuillez entrer le numéro du client à rechercher\n'
r_client=$'\t Veuillez entrez un numéro valide !\n'
q_supprimer=$'\t Quel est la référence de l\'article voulez-vous supprimez\n'
r_supprimer=$'\t Veuillez entrer une référence valide.'
q_modifier=$'\t Quel est la référence de l\'article voulez-vous modifier ?\n'
r_modifier=$'\tVeuillez entrer une référence correcte !\n'
q_poids=$'\t Quel est le nouveau poids à entrer ?\n'
r_poids=$'\t Veuillez entrer un poids correct !'
q_volume=$'\t Quel est le nouveau volume à entrer ?\n'
r_volume=$'\t Veuillez entrer un volume correct !'
q_prix=$'\t Quel est le nouveau prix à entrer ?\n'
r_prix=$'\t Veuillez entrer un prix correct !'
taille='Veuillez saisir la taille disponible du véhicule (en litres) : '
charge='Veuillez saisir la charge maximale autorisée (en kg) : '
numero='Veuillez saisir votre numéro de client : '
q_ajout='Entrez la référence de l'"'"'article : '
q_quantite='Entrez la quantité : '
q_retrait='Entrez la référence de l'"'"'article à supprimer : '
pas_dans_panier=$'Article non trouvé dans le panier. Veuillez entrer une référence valide.\n'

debut_resp="$choix$resp$menu_resp$choisir"
