// citation.h: texts of the file shown in findings: a value quoted in a sentence, and the line
// quoted under a finding with its caret.
#pragma once

#include "verifier/controle.h"

// Characters shown of a text quoted in a finding.
constexpr int EXTRAIT_CARACTERES = 40;
// Room for them: at most three bytes of a character, each shown as \xNN, per character, then an
// ellipsis and the final null.
constexpr int TAILLE_EXTRAIT = EXTRAIT_CARACTERES * 12 + 4;

// extraire: copies into texte the text of the file from offset debut to offset fin, or when fin
// is -1 up to the next white space (ligne: up to the line's end), at most EXTRAIT_CARACTERES
// characters and then an ellipsis; the stream is put back where it was
void extraire(Controle& c, long debut, long fin, bool ligne, char (&texte)[TAILLE_EXTRAIT]);

// citerLigne: prints the line of ici with its number, then a caret under ici's column: tabs
// expanded to spaces, a byte that is no printable character as \xNN, a long line cut in columns
// around the column's character; the stream is put back where it was
void citerLigne(Controle& c, const Position& ici);
