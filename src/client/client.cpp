// client.cpp: the client interface: login, then the client menu until the client leaves.
#include <cstdio>

#include "client/client.h"
#include "client/panier.h"
#include "commun/console.h"
#include "commun/lecture.h"
#include "commun/menu.h"
#include "donnees/articles.h"
#include "donnees/clients.h"

// lireLimite: asks question and reads one of the vehicle's limits, an unreadable answer
// counting as 0; returns LECTURE_FIN when the input ended, LECTURE_VALEUR otherwise
static Lecture lireLimite(const char* question, float& limite)
{
    const Lecture lecture = demanderReel(question, limite);
    if (lecture == LECTURE_REFUS) {
        // The text stays in the input, where the next login prompt meets it.
        limite = 0.0f;
        return LECTURE_VALEUR;
    }
    return lecture;
}

// clientAdmis: decides the login from the first register entry with the number typed, printing
// the refusal; returns whether the client may use the interface
static bool clientAdmis(const int numero[], const int suspendu[], int nbClients, Lecture lecture,
                        int numeroClient)
{
    // An unreadable number names no client, whatever numbers the register holds.
    const int position =
        lecture == LECTURE_VALEUR ? rechercheClient(numero, numeroClient, nbClients) : -1;
    if (position < 0) {
        std::fputs("Client non trouvé. Impossible d'utiliser l'application.\n", stdout);
        return false;
    }
    if (suspendu[position] == 1) {
        std::fputs("Le client est suspendu et ne peut pas utiliser l'application.\n", stdout);
        return false;
    }
    return true;
}

void affiche_client()
{
    afficheMenu(MENU_CADRE("||\t1 : Afficher le récapitulatif du panier. \t \t || \n"
                           "||\t2 : Ajouter un article du panier. \t \t \t || \n"
                           "||\t3 : Supprimer un article du panier. \t \t \t || \n"
                           "||\t4 : Modifier la quantité d'un article du panier. \t || \n"
                           "||\t5 : Réinitialiser le panier. \t \t \t \t || \n"
                           "||\t9 : Quitter. \t \t \t \t \t \t || \n"));
}

Lecture menu_client(int& choix)
{
    return lireChoixMenu(affiche_client, 9, choix);
}

void global_client()
{
    TableArticles articles{};
    TableClients clients{};
    Panier panier{};
    Vehicule vehicule{};
    panier.nb = 0;
    articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume, articles.prix,
                                     TAILLE_TABLEAU);
    clients.nb =
        charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);

    if (lireLimite("Veuillez saisir la taille disponible du véhicule (en litres) : ",
                   vehicule.tailleDisponible)
            == LECTURE_FIN
        || lireLimite("Veuillez saisir la charge maximale autorisée (en kg) : ",
                      vehicule.chargeMaximale)
               == LECTURE_FIN) {
        return;
    }
    int numeroClient = 0;
    const Lecture lectureNumero =
        demanderEntier("Veuillez saisir votre numéro de client : ", numeroClient);
    if (lectureNumero == LECTURE_FIN
        || !clientAdmis(clients.numero, clients.suspendu, clients.nb, lectureNumero,
                        numeroClient)) {
        return;
    }

    for (;;) {
        int choix = 0;
        if (menu_client(choix) == LECTURE_FIN) {
            return;
        }
        Lecture lecture = LECTURE_VALEUR;
        switch (choix) {
        case 1:
            affiche_recap_panier(panier.refs, panier.nb, articles.ref, articles.poids,
                                 articles.volume, articles.prix, panier.quantites, articles.nb);
            break;
        case 2:
            lecture = ajouter_article_au_panier(
                numeroClient, articles.ref, articles.poids, articles.volume, articles.prix,
                clients.numero, clients.cagnotte, clients.suspendu, articles.nb, clients.nb,
                vehicule.tailleDisponible, vehicule.chargeMaximale, panier.refs, panier.quantites,
                panier.nb);
            break;
        case 3:
            lecture = supprimer_article_du_panier(panier.refs, panier.quantites, panier.nb);
            break;
        case 9:
            std::fputs("Au revoir !\n", stdout);
            return;
        default:
            // 4 and 5 are offered by the menu but have no operation.
            std::fputs("Veuillez entrer un choix valide !\n", stdout);
            break;
        }
        if (lecture == LECTURE_FIN) {
            return;
        }
    }
}
