// articles.cpp: loading and lookup of the article catalogue (saving is in sauvegarde.cpp).
#include <cstdio>

#include "commun/console.h"
#include "commun/nombres.h"
#include "donnees/articles.h"
#include "donnees/fichiers.h"
#include "donnees/recherche.h"

Lecture lireChampArticleSuivi(std::FILE* flux, int champ, int& suivant,
                              EnregistrementArticle& article)
{
    // Unrolled, a reader a field, for speed; each reader is the one the table gives its field.
    switch (champ) {
    case 0:
        static_assert(ENTIERS_ARTICLE[0]);
        return scanEntierSuivi(flux, suivant, article.ref);
    case 1:
        static_assert(!ENTIERS_ARTICLE[1]);
        return scanReelSuivi(flux, suivant, article.poids);
    case 2:
        static_assert(!ENTIERS_ARTICLE[2]);
        return scanReelSuivi(flux, suivant, article.volume);
    default:
        static_assert(!ENTIERS_ARTICLE[3] && CHAMPS_ARTICLE == 4);
        return scanReelSuivi(flux, suivant, article.prix);
    }
}

bool lireArticle(std::FILE* flux, int& suivant, EnregistrementArticle& article)
{
    for (int champ = 0; champ < CHAMPS_ARTICLE; ++champ) {
        if (lireChampArticleSuivi(flux, champ, suivant, article) != LECTURE_VALEUR) {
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
    // The character that ended each number starts the next read, rather than going back to
    // the stream: the file is only ever read forward.
    int suivant = AUCUN_SUIVANT;
    EnregistrementArticle article{};
    while (lireArticle(flux, suivant, article)) {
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
    position = premierePosition(ref, reference, nb);
}
