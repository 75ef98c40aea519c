// commun_fuzz.h: what the fuzz targets share: a working directory of their own, whole files
// written and read back, and the check that stops the run on a broken rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// entrerDossierFuzz: makes a fresh directory with an empty donnee/ below $TMPDIR, enters it and
// has it removed at exit, standard output going to /dev/null
void entrerDossierFuzz();

// ecrireFichier: replaces the file chemin with the taille bytes of octets
void ecrireFichier(const char* chemin, const std::uint8_t* octets, std::size_t taille);

// lireFichier: the whole content of chemin; returns it, empty when it cannot be read
std::string lireFichier(const char* chemin);

// entreesDonnee: the names in donnee/, sorted and joined by '/'; returns them
std::string entreesDonnee();

// exiger: stops the run with a crash report when condition is false
void exiger(bool condition, const char* regle);
