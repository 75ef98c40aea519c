// disposition.h: the layout of a data file held against its records. The loaders read any
// layout, but a shop writes one record a line: when most lines of a file do, a line that holds
// fewer or more numbers is where the records start to shift.
#pragma once

#include "verifier/controle.h"

// Words of a line whose places are kept.
constexpr int MOTS_GARDES = 8;

// A line of the file as written: its words, which white space separates.
struct LigneEcrite {
    bool propre;                  // every word is a plain decimal number
    int mots;                     // how many words it holds
    Position finDernier;          // just after its last word
    Position enTrop;              // the start of its word after the first nbChamps, when it has one
    Position debuts[MOTS_GARDES]; // the start of each of its first words
    long fins[MOTS_GARDES];       // and the offset just after it
    unsigned entiers; // bit i: its word i (from 0, below MOTS_GARDES) is a plain integer
    bool derniere;    // no word follows it in the file
};

// The lines from one that a reading of whole records meets exactly as written, though they do
// not hold one record each: a record over two lines, two records on one line.
struct GroupeEcrit {
    bool commeEcrit;    // each record there starts a line or lies within one, and they end
                        // with the group's last line
    long derniereLigne; // the group's last line
    long nombres;       // the numbers it holds
};

// Counts of words per line told apart; lines of more words are counted together.
constexpr int MOTS_COMPTES = 64;

// The words of the line going by, as its bytes go by.
struct MotsDeLigne {
    int mots;     // how many so far
    bool autre;   // one of them is no plain decimal number
    bool dansMot; // the last byte was in a word
    int etat;     // the plain-number grammar's state in that word
};

// The lines of a file counted by how many words they hold, among those whose words are all plain
// decimal numbers, as the file's bytes go by.
struct CompteLignes {
    long lignes[MOTS_COMPTES + 1];
    MotsDeLigne enCours;              // the words of the line going by
    long ligne;                       // the line going by, from 0
    bool apresCR;                     // the byte before was a carriage return
    long premieres[MOTS_COMPTES + 1]; // the first line (from 1) of each count, 0 before it
};

// compterOctet: feeds the count, from CompteLignes{}, the next byte of the file, or EOF at its end
void compterOctet(CompteLignes& compte, int octet);
// nombresCommuns: the count of numbers that more of the lines counted hold than hold any other
// count, 0 when no count is commoner than all others
int nombresCommuns(const CompteLignes& compte);

// lireGroupe: the group read as written from the line that starts at ici, of the numbers there
// then the lines after it (blank lines are skipped), for records of nbChamps fields; the stream
// is put back where it was
GroupeEcrit lireGroupe(Controle& c, const Position& ici, int nbChamps);
// seLisentCommeEcrites: whether a run of lines of nombres numbers each is read as written, one
// group after another, by records of nbChamps fields
bool seLisentCommeEcrites(int nombres, int nbChamps);

// lireLigneEcrite: the words of the line from ici, which is its first word, to its end; the stream
// is put back where it was
LigneEcrite lireLigneEcrite(Controle& c, const Position& ici, int nbChamps);
