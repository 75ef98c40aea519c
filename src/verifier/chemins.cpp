// chemins.cpp: the paths of the data files below the shop folder.
#include <cstdio>
#include <cstring>

#include "verifier/chemins.h"

bool cheminSous(char (&chemin)[CHEMIN_MAX], const char* dossier, const char* fichier)
{
    if (dossier == nullptr) {
        return std::snprintf(chemin, sizeof chemin, "%s", fichier) < CHEMIN_MAX;
    }
    const std::size_t longueur = std::strlen(dossier);
    const char* separateur = longueur > 0 && dossier[longueur - 1] == '/' ? "" : "/";
    const int n = std::snprintf(chemin, sizeof chemin, "%s%s%s", dossier, separateur, fichier);
    return n >= 0 && n < CHEMIN_MAX;
}
