// decalages.h: the lines held against the records as they are read: where a line of too few or
// too many numbers, or a number that the reader ends inside its word, starts to shift every later
// record, what the program then reads, and where the records line up again.
#pragma once

#include "verifier/constats.h"
#include "verifier/enregistrements.h"

// The shift of the records against the lines, in a file of one record a line, or in one whose
// every line holds one count of numbers other than a record's.
struct Decalage {
    bool motif;         // the file holds one record a line: lines are held against records
    int colonnes;       // otherwise the count of numbers that most lines hold, when it shifts
                        // every record, or 0
    long ligneColonnes; // the first line that holds it
    bool partout;       // every line holds a count that the program reads as written: a record
                        // over several lines, or several records a line
    bool actif;         // the records being read are shifted; c.decalage is the line of the cause
    bool montre;        // the first shifted record has been shown
    long nombres;       // numbers read so far, all records together
    long derniereLigne; // the line of the last number read, 0 before the first
    long ecrit;         // the last line of a group that the program reads as written, 0 none
    bool ceLui;         // the shift moves the record being read as well, which starts its line
    bool ligneEntiere;  // the line being read holds a record's count of numbers, read on its own
    Position enCours;   // the first number of the record being read
    long coupe;         // the line of the last word that the readers ended early, 0 none
    bool melange;       // a line that mixes records has been told
    Position modele;    // the last line of one record of plain numbers, line 0 before the first:
                        // its fields show how the column's values are written
};

// montrerDecale: the note on the first record that the shift moves, as the program reads it
void montrerDecale(Controle& c, const FormatFichier& f, const Enregistrement& e);
// nouvelleLigne: at ici, the first number of a line, ends a shift that the line's start ends and
// holds the line against a record
void nouvelleLigne(Controle& c, const FormatFichier& f, Decalage& d, const Position& ici);
// noterCollage: notes in e the number prec, whose read stopped inside its word, where the rest
// of the word was read as field champ, from debut to fin; the shift it makes starts there
void noterCollage(Controle& c, Decalage& d, Enregistrement& e, const Precedent& prec, int champ,
                  const Position& debut, long fin);
// signalerCollages: the findings on the numbers of e glued to the number after them, those of
// genre genre
void signalerCollages(Controle& c, const FormatFichier& f, const Enregistrement& e, Genre genre);
