// disposition.h: the layout of a data file held against its records. The loaders read any
// layout, but a shop writes one record a line: when most lines of a file do, a line that holds
// fewer or more numbers is where the records start to shift. A line's numbers are those that
// the loader takes from it, read by lecteur.h, never its words.
#pragma once

#include "verifier/lecteur.h"

// Words of a line whose places are kept.
constexpr int NOMBRES_GARDES = 8;

// The numbers of one line as the loader takes them from a record's field on.
struct LigneDeNombres {
    bool colle;   // a number of it follows the one before with no white space: a word that the
                  // readers end early, its rest read as the next field
    bool arret;   // the readers refuse text on it, where reading would stop
    long nombres; // how many numbers start on it, whatever its length
    long mots;    // how many words: the numbers that start one, then those where and after the
                  // readers stop (known of a line read by lireLigneAuChamp)
    Position finDernier;             // just after its last number
    Position enTrop;                 // the start of its number after the first nbChamps
    Position debuts[NOMBRES_GARDES]; // the start of each of its first words
    bool derniere;                   // nothing but white space follows it in the file
    bool finDeLigne;                 // a line end follows its last number
};

// estPropre: whether each number of the line is a word of its own and the readers take it whole
inline bool estPropre(const LigneDeNombres& l)
{
    return !l.colle && !l.arret;
}

// The lines from one that a reading of whole records meets exactly as written, though they do
// not hold one record each: a record over two lines, two records on one line.
struct GroupeEcrit {
    bool commeEcrit;    // each record there starts a line or lies within one, and they end
                        // with the group's last line
    long derniereLigne; // the group's last line
    long nombres;       // the numbers it holds
    long ligneMelee;    // the line that ends the record begun on the first and holds whole
                        // records after it, 0 when none
};

// Counts of numbers a line told apart; lines of more are tallied together in one more bin,
// which never wins and is never named.
constexpr int NOMBRES_COMPTES = 64;

// The lines of a file tallied by the numbers each holds, read on its own.
struct CompteLignes {
    long lignes[NOMBRES_COMPTES + 2];    // by count; the last bin: lines of more
    long premieres[NOMBRES_COMPTES + 2]; // the first line (from 1) of each count, 0 before it
};

// compterLignes: the lines of the file, each read on its own as the loader reads a record from
// its start, tallied by how many numbers it holds. Only the layout as written is tallied: a line
// whose text the readers refuse, or whose word they read as two numbers, is not. The stream is
// put back at the file's start.
CompteLignes compterLignes(Controle& c, const FormatFichier& f);
// nombresCommuns: the count of numbers that more of the lines tallied hold than hold any other
// count, 0 when no count is commoner than all others
int nombresCommuns(const CompteLignes& compte);

// lireLigneSeule: the numbers of the line from ici, its first number, read on its own as the
// loader reads a record from its start; the stream is put back where it was
LigneDeNombres lireLigneSeule(Controle& c, const FormatFichier& f, const Position& ici);
// lireLigneAuChamp: the same, read as the loader reads it from field champ of a record
LigneDeNombres lireLigneAuChamp(Controle& c, const FormatFichier& f, int champ,
                                const Position& ici);
// lireGroupe: the group read as written from the line that starts at ici, read as the loader
// reads records from there, for records of f (blank lines are skipped); the stream is put back
// where it was
GroupeEcrit lireGroupe(Controle& c, const FormatFichier& f, const Position& ici);
// seLisentCommeEcrites: whether a run of lines of nombres numbers each is read as written, one
// group after another, by records of nbChamps fields: each line holds whole records, or the
// lines of a group the parts of one record and nothing else
bool seLisentCommeEcrites(int nombres, int nbChamps);
