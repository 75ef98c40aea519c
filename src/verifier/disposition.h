// disposition.h: the layout of a data file held against its records. The loaders read any
// layout, but a shop writes one record a line: when most lines of a file do, a line that holds
// fewer or more numbers is where the records start to shift.
#pragma once

#include "verifier/controle.h"

// A line of the file as written: its words, which white space separates.
struct LigneEcrite {
    bool propre;         // every word is a plain decimal number
    int mots;            // how many words it holds
    Position finDernier; // just after its last word
    Position enTrop;     // the start of its word after the first nbChamps, when it has one
};

// unParLigne: whether, among the lines whose words are all plain decimal numbers, more hold
// exactly nbChamps of them than hold any other count; reads the whole file, then puts the stream
// back at its start
bool unParLigne(Controle& c, int nbChamps);

// lireLigne: the words of the line from ici, which is its first word, to its end; the stream is
// put back where it was
LigneEcrite lireLigne(Controle& c, const Position& ici, int nbChamps);
