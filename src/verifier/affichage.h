// affichage.h: how the bytes of a data file are shown on the terminal, in the findings' quotes
// and in the repairs' changes alike: a printable UTF-8 character as it is, each byte of
// anything else as \xNN, so that nothing the checker prints sends the terminal a control
// character or a broken one.
#pragma once

// Columns, and bytes of text, of one byte shown as \xNN.
constexpr int LARGEUR_ECHAPPEMENT = 4;
// Bytes of the file that one character takes at most, and room for the text that shows them.
constexpr int OCTETS_CARACTERE = 4;
constexpr int TAILLE_CARACTERE_MONTRE = OCTETS_CARACTERE * LARGEUR_ECHAPPEMENT;

// What stands for the characters left out of a text shown cut.
constexpr char POINTS_DE_SUSPENSION[] = "…";

// One character of the file as it is shown.
struct CaractereMontre {
    int octets;   // bytes of the file it takes
    int longueur; // bytes of texte
    int colonnes; // columns it shows: 1, or 4 a byte shown as \xNN (a tab counts 1)
    char texte[TAILLE_CARACTERE_MONTRE];
};

// montrerCaractere: the character that starts the n bytes at octets (n at least 1), as shown: a
// whole UTF-8 character (no overlong form, no surrogate) that is printable, or a tab, as it is;
// otherwise each byte of it as \xNN: a control character (C0, DEL, C1), the byte order mark, a
// format character of no width (a zero-width space, a direction mark), a byte that leads no
// character, or a lead byte with the continuation bytes that follow it
CaractereMontre montrerCaractere(const unsigned char* octets, int n);

// montrerTexte: writes into texte (room for taille bytes) the n bytes at octets as shown, at
// most caracteresMax characters and then an ellipsis; returns the bytes written, the final null
// apart. taille must hold caracteresMax characters of TAILLE_CARACTERE_MONTRE bytes, the ellipsis
// and the null.
int montrerTexte(const unsigned char* octets, int n, int caracteresMax, char* texte, int taille);

// The check that a file's bytes are UTF-8, as they go by.
struct SuiteUtf8 {
    int reste; // continuation bytes still due
    int min;   // the bounds of the next one
    int max;
};

// suiteUtf8Octet: feeds the check the next byte; returns false when the bytes so far are no
// UTF-8: a byte that leads no character, a continuation byte due and not there
bool suiteUtf8Octet(SuiteUtf8& suite, int octet);
