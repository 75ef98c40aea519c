// sauvegarde.cpp: the catalogue written back to its file, all or nothing, through the safe
// replacement of remplacement.cpp. A temporary file left behind by a crash is never read: the
// loaders only open donnee/articles.txt.
#include <cstdio>

#include "commun/console.h"
#include "donnees/articles.h"
#include "donnees/remplacement.h"

namespace
{

// The articles to write.
struct Articles {
    const int* ref;
    const float* poids;
    const float* volume;
    const float* prix;
    int nb;
};

} // namespace

// ecrireArticles: writes the articles a to flux, one a line; returns the name of the call that
// failed, or nullptr
static const char* ecrireArticles(std::FILE* flux, const Articles& a)
{
    for (int i = 0; i < a.nb; ++i) {
        if (std::fprintf(flux, "%d %f %f %f\n", a.ref[i], static_cast<double>(a.poids[i]),
                         static_cast<double>(a.volume[i]), static_cast<double>(a.prix[i]))
            < 0) {
            return "fprintf";
        }
    }
    return nullptr;
}

void sauvegardArticles(const int ref[], const float poids[], const float volume[],
                       const float prix[], int nb)
{
    Cible cible{};
    if (!preparerRemplacement(FICHIER_ARTICLES, cible)) {
        signalerErreur("fopen");
        return;
    }
    const Articles articles{ref, poids, volume, prix, nb};
    const Remplacement r = remplacerFichier(cible, ecrireArticles, articles);
    if (r.echec != nullptr) {
        signalerErreur(r.echec);
    }
}
