// responsable.cpp: the manager interface: one menu choice, one operation, nothing saved.
#include <cstdio>

#include "commun/lecture.h"
#include "commun/menu.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "responsable/edition.h"
#include "responsable/listes.h"
#include "responsable/responsable.h"

void affiche_resp()
{
    afficheMenu(MENU_CADRE("||\t1 : Afficher les articles \t \t \t \t || \n"
                           "||\t2 : Afficher un article \t \t \t \t || \n"
                           "||\t3 : Afficher un client \t \t \t \t \t || \n"
                           "||\t4 : Afficher les clients \t \t \t \t || \n"
                           "||\t5 : Supprimer un article \t \t \t \t || \n"
                           "||\t6 : Modifier un article \t \t \t \t || \n"
                           "||\t7 : Réinitialiser le panier. \t \t \t \t || \n"));
}

Lecture menu_resp(int& choix)
{
    return lireChoixMenu(affiche_resp, 7, choix);
}

void global_resp()
{
    TableArticles articles{};
    TableClients clients{};
    articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume, articles.prix,
                                     TAILLE_TABLEAU);
    clients.nb =
        charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
    int choix = 0;
    if (menu_resp(choix) == LECTURE_FIN) {
        return;
    }
    // The one operation is the last thing the run does, so an input that ends during it only
    // ends it sooner: its outcome is dropped on purpose.
    switch (choix) {
    case 1:
        affichArticles(articles.ref, articles.poids, articles.volume, articles.prix, articles.nb);
        break;
    case 2:
        (void)affichUnArticle(articles.ref, articles.poids, articles.volume, articles.prix,
                              articles.nb);
        break;
    case 3:
        (void)affichUnClient(clients.numero, clients.cagnotte, clients.suspendu, clients.nb);
        break;
    case 4:
        affichClients(clients.numero, clients.cagnotte, clients.suspendu, clients.nb);
        break;
    case 5:
        (void)supprimerArticle(articles.ref, articles.poids, articles.volume, articles.prix,
                               articles.nb);
        break;
    case 6:
        (void)modifierArticle(articles.ref, articles.poids, articles.volume, articles.prix,
                              articles.nb);
        break;
    case 7:
        std::fputs("Ouai tkt ^^'", stdout);
        break;
    default:
        std::fputs("Veuillez entrer un choix valide ! \n", stdout);
        break;
    }
}
