// valeurs.h: the findings on the values of a record that the program stores: numbers beyond 32
// bits, below 0, infinite or undefined, a flag other than 0 or 1, a key seen before.
#pragma once

#include "verifier/constats.h"
#include "verifier/enregistrements.h"

// examiner: the findings on the record e that the program stores at index nb, in the order of
// the file (a key beyond 32 bits before the duplicate that it may make), of genre genre; notes
// its key and line in cles
void examiner(Controle& c, Genre genre, const FormatFichier& f, const Enregistrement& e, Cles& cles,
              int nb);
