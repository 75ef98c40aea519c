// articles.cpp: loading, saving and lookup of the article catalogue.
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "commun/commun.h"
#include "donnees/articles.h"

static constexpr const char* FICHIER_ARTICLES = "donnee/articles.txt";
// Written whole first, then renamed over the catalogue, so that a failed save loses nothing.
static constexpr const char* FICHIER_TEMPORAIRE = "donnee/articles.txt.tmp";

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

// ecrireArticles: writes the nb first articles to flux, one a line; returns the name of the
// call that failed, or nullptr
static const char* ecrireArticles(std::FILE* flux, const int ref[], const float poids[],
                                  const float volume[], const float prix[], int nb)
{
    for (int i = 0; i < nb; ++i) {
        if (std::fprintf(flux, "%d %f %f %f\n", ref[i], static_cast<double>(poids[i]),
                         static_cast<double>(volume[i]), static_cast<double>(prix[i]))
            < 0) {
            return "fprintf";
        }
    }
    if (std::fflush(flux) != 0) {
        return "fflush";
    }
    if (fsync(fileno(flux)) != 0) {
        return "fsync";
    }
    return nullptr;
}

void sauvegardArticles(const int ref[], const float poids[], const float volume[],
                       const float prix[], int nb)
{
    std::FILE* flux = std::fopen(FICHIER_TEMPORAIRE, "w");
    if (flux == nullptr) {
        signalerErreur("fopen");
        return;
    }
    const char* echec = ecrireArticles(flux, ref, poids, volume, prix, nb);
    int cause = errno;
    if (std::fclose(flux) != 0 && echec == nullptr) {
        echec = "fclose";
        cause = errno;
    }
    if (echec == nullptr && std::rename(FICHIER_TEMPORAIRE, FICHIER_ARTICLES) != 0) {
        echec = "rename";
        cause = errno;
    }
    if (echec != nullptr) {
        std::remove(FICHIER_TEMPORAIRE);
        errno = cause;
        signalerErreur(echec);
    }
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
