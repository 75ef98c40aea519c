// arrets.h: where reading stops: the finding on the text at which a field could not be read,
// told by what that text is (a comma, a letter O, a header, a byte order mark, UTF-16, a word
// the reader ended early), and the file's text read for it.
#pragma once

#include "verifier/corrigeable.h"
#include "verifier/enregistrements.h"

// Room for a line of the file read whole, as a repair reads it.
struct LigneLue {
    unsigned char octets[LIGNE_MAX];
    int n;
    bool longue; // it has more than LIGNE_MAX bytes, which are not all there
};
// estUtf16: whether the file starts with a UTF-16 byte order mark, or with characters of one
// byte each followed or led by a NUL
bool estUtf16(Controle& c);
// lireLigneDe: the line of the file that starts at offset debut, as a repair reads it
LigneLue lireLigneDe(Controle& c, long debut);
// estLigneEnTete: whether the line that ici is on is a header, by the rule the repairs follow
bool estLigneEnTete(Controle& c, const Position& ici);
// What the start of a file is, read as UTF-16 (utf16.h).
enum SorteUtf16 {
    TEXTE_8_BITS,  // no UTF-16 mark
    MARQUE_SEULE,  // a mark in front of text that is no data file's in UTF-16
    UTF16_ABIME,   // UTF-16 text of a data file, not valid
    UTF16_CORRIGE, // valid UTF-16 text of a data file, which --corriger rewrites
};
// signalerArret: the finding on the text at ici, of genre genre, where field champ could not be
// read and reading stops; enTete: nothing was read before it; utf16: what the file's start is as
// UTF-16; returns the position it names
Position signalerArret(Controle& c, Genre genre, const FormatFichier& f, const Position& ici,
                       const Precedent& prec, int champ, bool enTete, SorteUtf16 utf16);
