// constats.h: the one place that prints a finding: its place, its sentence, and the line of the
// file quoted under it with a caret under the column.
#pragma once

#include "verifier/controle.h"

// What a line printed about the file is.
enum Genre {
    CONSTAT, // a fault of the file, counted
    NOTE,    // what the program makes of a fault, or where its effect ends
    SUITE,   // a consequence of the shift that c.decalage names, not a fault of its own
};

// constat: prints at ici the sentence made from phrase, as printf would, after the place
// "file:line:column: " (and "note : " for a note or a consequence), then the line quoted
[[gnu::format(printf, 4, 5)]] void constat(Controle& c, Genre genre, const Position& ici,
                                           const char* phrase, ...);
// noterLigne: prints the note "file:line: note : " then texte, about the whole of line ligne,
// which the finding above it has quoted
void noterLigne(Controle& c, long ligne, const char* texte);

// Room for a count grouped by thousands: 19 digits, 6 no-break spaces of two bytes, a sign, the
// final null.
constexpr int TAILLE_COMPTE = 40;
// grouper: writes n into texte with its digits grouped by three, a no-break space between;
// returns texte
const char* grouper(long n, char (&texte)[TAILLE_COMPTE]);
