// controle.h: what the checker's files share about a data file being checked: the place of a
// byte in it, the file with where its findings go, and the one way of reading elsewhere in the
// file and coming back.
#pragma once

#include <cstdio>

// A place in a data file: line and column from 1 (columns count characters, a tab as one), the
// byte offset, and the offset where its line starts. A line ends at a line feed, a carriage
// return alone, or both together.
struct Position {
    long ligne;
    long colonne;
    long octet;
    long debutLigne;
    bool apresCR; // the byte before was a carriage return, which a line feed would complete
};

// A file being checked and where its findings go.
struct Controle {
    std::FILE* flux;
    const char* nom; // the file's name in findings
    std::FILE* sortie;
    int constats;
    bool panne; // a read or a seek failed, for the reason cause
    int cause;
    long decalage; // the line whose fault shifts the records being read now, 0 when none
};

// panne: notes that the file could not be read or placed, keeping the system's first reason
void panne(Controle& c);
// placer: moves the stream to byte offset octet; returns whether it could (a failure is noted)
bool placer(Controle& c, long octet);
// avancer: moves pos past the byte octet, which is white space or part of a character
void avancer(Position& pos, int octet);

// finirLecture: notes a read of the stream that failed, then clears the stream's flags: the end
// of a line or of the file met by a reading elsewhere is the main reading's to meet again
void finirLecture(Controle& c);

// ailleurs: runs lire with the stream placed at byte offset octet, then puts the stream back
// where it was; returns whether both moves succeeded (lire does not run when the first fails)
template <typename Lire> bool ailleurs(Controle& c, long octet, Lire&& lire)
{
    const long ici = std::ftell(c.flux);
    if (ici < 0) {
        panne(c);
        return false;
    }
    if (!placer(c, octet)) {
        return false;
    }
    lire();
    return placer(c, ici);
}

// Where a reading of the file's bytes at an offset stops, besides its room and the file's end.
enum Borne {
    JUSQU_A_LA_FIN,   // at its end offset alone
    JUSQU_AU_BLANC,   // before the white space that the readers skip, a line end among them
    JUSQU_A_LA_LIGNE, // before the line's end
};

// What a reading at an offset got.
struct Lus {
    int n;      // bytes read
    bool plein; // the room was full before the bound: more bytes of the text follow
};

// lireA: reads into octets the bytes of the file from offset debut up to offset fin (-1: no end
// offset), stopping before borne, at most taille of them; the stream is put back where it was.
// Every quote and every line that the check reads again is read here.
Lus lireA(Controle& c, long debut, long fin, Borne borne, unsigned char* octets, int taille);
// Bytes that lireOctets reads at the most.
constexpr int OCTETS_MAX = 16;
// lireOctets: reads the n bytes (at most OCTETS_MAX) at offset debut into octets (EOF past the
// end of the file)
void lireOctets(Controle& c, long debut, int octets[], int n);
// lireMot: reads into mot the bytes of the file from debut to fin, or when fin is -1 up to the
// next white space, at most taille of them; returns how many
int lireMot(Controle& c, long debut, long fin, unsigned char* mot, int taille);
