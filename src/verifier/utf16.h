// utf16.h: a file saved in UTF-16, read a byte at a time and given back in UTF-8, so that the
// repairs rewrite it in UTF-8 and the check counts the lines they would change. A file is taken
// for UTF-16 only when it starts with a UTF-16 byte order mark and its text, so decoded, is what
// a data file holds (estTexteDeDonnees); it is valid when its bytes pair up and no surrogate
// stands alone.
#pragma once

// Which order a UTF-16 file's byte order mark gives, from its first two bytes.
enum OrdreUtf16 { PAS_UTF16, UTF16_PETIT, UTF16_GRAND };

// ordreUtf16: the order that a file starting with the bytes premier and deuxieme is in
OrdreUtf16 ordreUtf16(int premier, int deuxieme);

// Bytes of UTF-8 that one UTF-16 unit gives at most.
constexpr int OCTETS_UTF8_MAX = 4;

// A UTF-16 file being read.
struct DecodeurUtf16 {
    OrdreUtf16 ordre;
    int premier;   // the first byte of a unit, -1 when none waits
    unsigned haut; // a high surrogate that waits for its low one, 0 when none
    bool invalide; // a surrogate stood alone, or a byte had no pair
};

// decoderUtf16: feeds d the next byte of the file, or EOF at its end; writes the UTF-8 bytes of
// the character it completes into sortie; returns how many
int decoderUtf16(DecodeurUtf16& d, int octet, unsigned char (&sortie)[OCTETS_UTF8_MAX]);

// The text of a file that may be UTF-16 with its mark, counted as its bytes go by.
struct LignesUtf16 {
    DecodeurUtf16 decodeur; // its order is known from the second byte on
    long octets;            // bytes fed so far
    int premier;            // the first byte
    long caracteres;        // characters decoded after the mark
    long ascii;             // those of them that are ASCII
    long chiffres;          // those of them that are digits
};

// compterUtf16: feeds the count, from LignesUtf16{}, the next byte of the file, or EOF at its
// end; after EOF, estTexteDeDonnees and estUtf16Valide judge the file
void compterUtf16(LignesUtf16& l, int octet);

// estTexteDeDonnees: whether the file that l counted to its end is UTF-16 with its mark and its
// text what a data file holds: at least 90% of its characters ASCII, and a digit among them. A
// mark in front of 8-bit text decodes to CJK characters, which no data file holds.
bool estTexteDeDonnees(const LignesUtf16& l);
// estUtf16Valide: whether that file is also valid UTF-16, which the repairs rewrite in UTF-8
bool estUtf16Valide(const LignesUtf16& l);
