# textes.sh: the program's own texts, for the robustness scripts to build their expected
# output from; sourced, it only sets variables.
# shellcheck disable=SC2034
choix=$'Choix de l\'interface: \n1. Interface \'responsable\': Pour les responsables \n2. Interface \'Client\'     : Pour les clients\nVous choisissez l\'interface n°: '
invalide=$'Veuillez entrer un choix valide ! \n'
resp=$'Vous avez choisit l\'interface responsable.\n'
client=$'Vous avez choisit l\'interface client.\n'
boite=$'\n+-------------+ \n|| Bonjour ! ||\n+-------------+ \n\n+-----------------------------------------------------------------+\n|| Que voulez-vous faire ? \t \t \t \t \t || \n'
regle=$'+-----------------------------------------------------------------+\n'
menu_resp="$boite"$'||\t1 : Afficher les articles \t \t \t \t || \n||\t2 : Afficher un article \t \t \t \t || \n||\t3 : Afficher un client \t \t \t \t \t || \n||\t4 : Afficher les clients \t \t \t \t || \n||\t5 : Supprimer un article \t \t \t \t || \n||\t6 : Modifier un article \t \t \t \t || \n||\t7 : Réinitialiser le panier. \t \t \t \t || \n'"$regle"
menu_client="$boite"$'||\t1 : Afficher le récapitulatif du panier. \t \t || \n||\t2 : Ajouter un article du panier. \t \t \t || \n||\t3 : Supprimer un article du panier. \t \t \t || \n||\t4 : Modifier la quantité d\'un article du panier. \t || \n||\t5 : Réinitialiser le panier. \t \t \t \t || \n||\t9 : Quitter. \t \t \t \t \t \t || \n'"$regle"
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
