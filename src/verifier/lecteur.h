// lecteur.h: a data file's numbers read as the loaders read them: each field's number with the
// loader's own reader, the white space before it skipped as the readers skip it, so that each
// number comes with its place. Every pass of the check over a file reads its numbers here.
#pragma once

#include <cstdio>

#include "commun/lecture.h"
#include "verifier/enregistrements.h"

// A number as the program takes it, with its place.
struct Nombre {
    Position debut; // its first byte
    long fin;       // the offset just after it
    Valeur valeur;
};

// sauterBlancs: skips the white space that the readers skip, moving pos past it; returns whether
// something other than white space follows
bool sauterBlancs(std::FILE* flux, Position& pos);

// lireChamp: reads field champ of a record of format f with the loader's reader: an integer
// with scanEntierSature, the reader that scanEntier is, to learn whether it saturated
Lecture lireChamp(std::FILE* flux, const FormatFichier& f, int champ, Valeur& valeur);

// lireNombreIci: reads the number of field champ at pos, where sauterBlancs left the stream, into
// n; moves pos past it; returns whether the reader took one (a failed ftell is noted in c)
bool lireNombreIci(Controle& c, const FormatFichier& f, int champ, Position& pos, Nombre& n);
