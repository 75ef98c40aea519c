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

// Counts of words per line told apart; lines of more words are counted together.
constexpr int MOTS_COMPTES = 64;

// The lines of a file counted by how many words they hold, among those whose words are all plain
// decimal numbers, as the file's bytes go by.
struct CompteLignes {
    long lignes[MOTS_COMPTES + 1];
    int mots;     // words of the line going by
    bool autre;   // one of them is no plain decimal number
    bool dansMot; // the last byte was in a word
    int etat;     // the plain-number grammar's state in that word
};

// compterOctet: feeds the count, from CompteLignes{}, the next byte of the file, or EOF at its end
void compterOctet(CompteLignes& compte, int octet);
// unParLigne: whether, among the lines counted, more hold exactly nbChamps numbers than hold any
// other count
bool unParLigne(const CompteLignes& compte, int nbChamps);

// lireLigneEcrite: the words of the line from ici, which is its first word, to its end; the stream
// is put back where it was
LigneEcrite lireLigneEcrite(Controle& c, const Position& ici, int nbChamps);
