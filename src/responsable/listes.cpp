// listes.cpp: the listings of the catalogue and of the register, and the two searches.
#include <cstdio>

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "responsable/responsable.h"

// afficheArticle: prints the line of article i; returns nothing
static void afficheArticle(const int ref[], const float poids[], const float volume[],
                           const float prix[], int i)
{
    std::printf("\t %d  %.2f  %.2f  %.2f\n\n", ref[i], static_cast<double>(poids[i]),
                static_cast<double>(volume[i]), static_cast<double>(prix[i]));
}

// afficheClient: prints the line of client i; returns nothing
static void afficheClient(const int numero[], const float cagnotte[], const int suspendu[], int i)
{
    std::printf("\t %d %.2f %d\n\n", numero[i], static_cast<double>(cagnotte[i]), suspendu[i]);
}

void affichArticles(const int ref[], const float poids[], const float volume[], const float prix[],
                    int nb)
{
    std::fputs("\t Liste des articles \n\n", stdout);
    for (int i = 0; i < nb; ++i) {
        afficheArticle(ref, poids, volume, prix, i);
    }
}

Lecture affichUnArticle(const int ref[], const float poids[], const float volume[],
                        const float prix[], int nb)
{
    int reference = 0;
    if (lireEntierPositif(reference, "\tQuelle est la référence de l'article à rechercher ?\n",
                          "\tEntrez une référence valide\n")
        == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    int position = -1;
    rechercheRefArticle(ref, reference, position, nb);
    if (position < 0) {
        std::fputs("\t Article introuvable\n", stdout);
    } else {
        afficheArticle(ref, poids, volume, prix, position);
    }
    return LECTURE_VALEUR;
}

Lecture affichUnClient(const int numero[], const float cagnotte[], const int suspendu[], int nb)
{
    int cherche = 0;
    if (lireEntierPositif(cherche, "\tVeuillez entrer le numéro du client à rechercher\n",
                          "\t Veuillez entrez un numéro valide !\n")
        == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    const int position = rechercheClient(numero, cherche, nb);
    if (position < 0) {
        std::fputs("Client introuvable\n", stdout);
    } else {
        afficheClient(numero, cagnotte, suspendu, position);
    }
    return LECTURE_VALEUR;
}

void affichClients(const int numero[], const float cagnotte[], const int suspendu[], int nb)
{
    std::fputs("\t Liste des clients\n", stdout);
    for (int i = 0; i < nb; ++i) {
        afficheClient(numero, cagnotte, suspendu, i);
    }
    std::fputs("\t Fin de la liste ! \n", stdout);
}
