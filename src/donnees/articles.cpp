// articles.cpp: loading and lookup of the article catalogue (saving is in sauvegarde.cpp).
#include <cstdio>

#include "commun/console.h"
#include "commun/lecture.h"
#include "donnees/articles.h"
#include "donnees/fichiers.h"

Lecture lireChampArticle(std::FILE* flux, int champ, EnregistrementArticle& article)
{
    switch (champ) {
    case 0:
        return scanEntier(flux, article.ref);
    case 1:
        return scanReel(flux, article.poids);
    case 2:
        return scanReel(flux, article.volume);
    default:
        return scanReel(flux, article.prix);
    }
}

bool lireArticle(std::FILE* flux, EnregistrementArticle& article)
{
    for (int champ = 0; champ < CHAMPS_ARTICLE; ++champ) {
        if (lireChampArticle(flux, champ, article) != LECTURE_VALEUR) {
            return false;
        }
    }
    return true;
}

int chargementArticles(int ref[], float poids[], float volume[], float prix[], int capacite)
{
    std::FILE* flux = ouvrirFichierLu(FICHIER_ARTICLES);
    if (flux == nullptr) {
        return -1;
    }
    int nb = 0;
    EnregistrementArticle article{};
    while (lireArticle(flux, article)) {
        if (nb >= capacite) {
            ecrireErreur("Tableau plein");
            break;
        }
        ref[nb] = article.ref;
        poids[nb] = article.poids;
        volume[nb] = article.volume;
        prix[nb] = article.prix;
        ++nb;
    }
    return fermerFichierLu(flux, nb);
}

void rechercheRefArticle(const int ref[], int reference, int& position, int nb)
{
    for (int i = 0; i < nb; ++i) {
        if (ref[i] == reference) {
            position = i;
            return;
        }
    }
    position = -1;
}
