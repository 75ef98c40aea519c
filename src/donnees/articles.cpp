// articles.cpp: loading and lookup of the article catalogue (saving is in sauvegarde.cpp).
#include <cstdio>

#include "commun/commun.h"
#include "donnees/articles.h"

// lireArticle: reads one record "%d %f %f %f" from flux; returns whether all four were read
static bool lireArticle(std::FILE* flux, int& ref, float& poids, float& volume, float& prix)
{
    return scanEntier(flux, ref) == LECTURE_VALEUR && scanReel(flux, poids) == LECTURE_VALEUR
           && scanReel(flux, volume) == LECTURE_VALEUR && scanReel(flux, prix) == LECTURE_VALEUR;
}

int chargementArticles(int ref[], float poids[], float volume[], float prix[], int capacite)
{
    std::FILE* flux = ouvrirFichierLu(FICHIER_ARTICLES);
    if (flux == nullptr) {
        return -1;
    }
    int nb = 0;
    int r = 0;
    float p = 0.0f;
    float v = 0.0f;
    float x = 0.0f;
    while (lireArticle(flux, r, p, v, x)) {
        if (nb >= capacite) {
            ecrireErreur("Tableau plein");
            break;
        }
        ref[nb] = r;
        poids[nb] = p;
        volume[nb] = v;
        prix[nb] = x;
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
