// temporaires.h: the repairs' temporary files, named .<name>.correction-XXXXXX beside the file
// they stand for (a link's final target), a pattern of their own: one that SIGKILL leaves is
// named by the next check and never removed on a guess (only as a second name of the backup,
// copie.cpp), and no other file is taken for one.
#pragma once

#include <cstdio>
#include <dirent.h>

#include "donnees/remplacement.h"

// nommerTemporaire: writes into modele the name of a repair's temporary file beside the file
// cible, for mkstemp: .<name>.correction-XXXXXX; returns false (errno ENAMETOOLONG) when it does
// not fit
bool nommerTemporaire(char (&modele)[TAILLE_TEMPORAIRE], const char* cible);

// ouvrirDossierDe: opens for listing the folder of the file at cible, a path of at most PATH_MAX
// bytes, and sets fichier to the file's name in it; returns the folder, or nullptr (errno set)
DIR* ouvrirDossierDe(const char* cible, const char*& fichier);

// estTemporaireDeCorrection: whether entree names a temporary file of a repair of the file named
// fichier: a dot, fichier, ".correction-", then six characters of those that mkstemp chooses
bool estTemporaireDeCorrection(const char* entree, const char* fichier);

// noterTemporaires: writes to sortie a note for each temporary file that an interrupted repair
// left beside the data file chemin (a link's final target), in the order of their names
void noterTemporaires(const char* chemin, std::FILE* sortie);
