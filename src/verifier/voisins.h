// voisins.h: the names beside a data file or folder that is missing, which a shop may have given
// it by a slip: another case, an extension more or another, a trailing blank; and its backups.
#pragma once

#include <climits>

// Names told at the most, and room for one.
constexpr int VOISINS_MAX = 8;
constexpr int TAILLE_NOM_VOISIN = NAME_MAX + 1;

// The names found beside a missing one, in the order of their bytes.
struct Voisins {
    char noms[VOISINS_MAX][TAILLE_NOM_VOISIN];
    bool copies[VOISINS_MAX]; // the name is a backup (name.orig, name.orig.N), not a slip
    int nb;
};

// trouverVoisins: the entries of the folder dossier (nullptr: the working directory) whose name
// differs from nom only by ASCII case, by an extension added or put in place of nom's own, by
// blanks after it, or, when dossierSeul, by an s after it; and the backups of nom. A folder
// that cannot be read has none.
Voisins trouverVoisins(const char* dossier, const char* nom, bool dossierSeul);
