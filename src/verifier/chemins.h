// chemins.h: the paths of the data files below the shop folder given on the command line, as
// the check and the repairs both name them.
#pragma once

#include <climits>

// A path below that folder: the system's limit and the file's name.
constexpr int CHEMIN_MAX = PATH_MAX + 32;

// cheminSous: writes into chemin the path of fichier below dossier (nullptr: fichier as it is);
// returns whether it fits
bool cheminSous(char (&chemin)[CHEMIN_MAX], const char* dossier, const char* fichier);
