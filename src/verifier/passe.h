// passe.h: one pass of the repairs over a data file: its lines read in fixed storage (from
// UTF-16 when it is that), each given the decision of corrigeable.h, and, as the pass asks,
// counted, printed as changes, or written mended; the passes of --corriger and of the check's
// preview are all of this kind.
#pragma once

#include <cstdio>

#include "verifier/corrigeable.h"
#include "verifier/utf16.h"

// Bytes read from a file at a time.
constexpr int TAILLE_LECTURE = 16384;

// A file read a buffer at a time.
struct LecteurOctets {
    int fd;
    unsigned char tampon[TAILLE_LECTURE];
    int nb;      // bytes in tampon
    int pos;     // the next byte to give
    long donnes; // bytes given before those of tampon
    bool panne;
    int cause;           // errno of the failed read
    DecodeurUtf16 utf16; // a file read as UTF-16 and given in UTF-8, or PAS_UTF16
    unsigned char brut[TAILLE_LECTURE / OCTETS_UTF8_MAX]; // its bytes read, before decoding
};

// How a line ends.
enum FinDeLigne { FIN_AUCUNE, FIN_LF, FIN_CRLF, FIN_CR };

// What a line too long to be mended holds that the repair mends on a shorter line, seen as its
// bytes go by: a comma between two digits, a letter O or o beside a digit or a point.
struct FautesLongues {
    int avant[2]; // the two bytes before, the last first (-1: none)
    bool virgule;
    bool lettreO;
};

// One line of a file.
struct Ligne {
    unsigned char octets[LIGNE_MAX];
    int nb;      // its bytes, up to LIGNE_MAX
    bool longue; // it has more than LIGNE_MAX bytes, which are not kept
    FinDeLigne fin;
    long numero;          // from 1
    long debut;           // the offset of its first byte, in the text read
    FautesLongues fautes; // when it is long
};

// One pass over a file: what it prints and writes, and what it counts.
struct Passe {
    const char* chemin; // the file read
    const char* nom;    // its name in messages
    Champs champs;
    std::FILE* affichage; // where the changes are printed, or nullptr
    std::FILE* copie;     // where the mended file is written, or nullptr
    bool finsEnLF;        // CR LF and lone CR become LF: the file gets another fix
    long corrections;     // the changes the file gets, line ends apart
    long longues;         // lines too long to be mended that a shorter line's fixes would mend
    long crlf;            // CR LF line ends that become LF
    long cr;              // lone CR line ends that become LF
    const char* echec;    // the write that failed, or nullptr
    int cause;            // the errno it set
    bool ouvert;          // the file could be opened
    OrdreUtf16 ordre;     // the file is read as UTF-16 of this order and written in UTF-8
    bool invalide;        // read so, it turned out to be no valid UTF-16
    long enTetes;         // header lines removed, marks apart
    bool enTetesGardes;   // the file holds nothing but its start: its headers are kept
    bool debutGarde;      // UTF-16 text follows the start, which is kept whole
    long lignes;          // the lines whose content changes
    int fd;               // the file, open, that the passes read from its start; -1: chemin opened
    bool refaire;         // the pass found that the start is kept: its counts are to be made again
};

// nouvellePasse: a pass over the file at chemin of fields champs that counts alone
Passe nouvellePasse(const char* chemin, const Champs& champs);

// remplirTampon: reads more of the file into l once its bytes are all given; returns whether a
// byte is there to give
bool remplirTampon(LecteurOctets& l);

// lireLigneLue: reads the next line of l into ligne, at most LIGNE_MAX of its bytes; a longer line
// is marked longue and, when p copies, written there as it stands, then its end as p writes the
// ends; returns false when no line is left
bool lireLigneLue(LecteurOctets& l, Passe& p, Ligne& ligne);

// ouvrirLu: opens chemin for reading without waiting on a pipe, keeping it only when it is a
// regular file; returns the descriptor, or -1 (errno set, EINVAL for another kind of file)
int ouvrirLu(const char* chemin);

// ouvrirA: the descriptor that a read of the file at chemin uses from its offset debut: fd, the
// file open already, when it is not -1 (the check's own), else chemin opened; returns it, or -1
// (errno set)
int ouvrirA(const char* chemin, int fd, long debut);

// fermerA: closes lu, opened by ouvrirA for the file open as fd, unless it is fd itself
void fermerA(int lu, int fd);

// lireOrdre: sets ordre to the UTF-16 order that the file at chemin (or open as ouvertA, as
// ouvrirA says) is read in from its offset debut on: the byte order mark's there, when the text so
// decoded is a data file's and valid UTF-16 (utf16.h), PAS_UTF16 otherwise; ouvert tells whether it
// could be opened; returns false when it could not be opened or read (errno set)
bool lireOrdre(const char* chemin, int ouvertA, long debut, OrdreUtf16& ordre, bool& ouvert);

// parcourir: reads the file of p line by line, counting its fixes afresh, printing them and writing
// the mended file as p asks; returns false when it could not be read (errno set)
bool parcourir(Passe& p);

// compter: counts the fixes of the file of p, in a second pass when the first one finds that
// the start is kept; returns false when it could not be read (errno set)
bool compter(Passe& p);

// A file's lines met one at a time, each with the decision that a pass of p gives it.
struct Parcours {
    LecteurOctets l;
    Ligne ligne;
    AvantLigne avant;
    Changement change;
    unsigned char corrigee[LIGNE_MAX]; // the rest of ligne after its marks, when CORRIGEE
};

// ouvrirParcours: starts k before the first line of the file of p; returns false when the file
// could not be opened (errno set)
bool ouvrirParcours(Parcours& k, Passe& p);
// ligneSuivante: reads the next line into k and decides it; returns false once none is left, or
// the file could not be read (k.l.panne)
bool ligneSuivante(Parcours& k, Passe& p);
// allerALaLigne: reads k on to the line numero, unless it is there or past it already; returns
// false when the file ends before it, or could not be read (k.l.panne)
bool allerALaLigne(Parcours& k, Passe& p, long numero);
// estChangee: whether the pass changes the content of the line of k
bool estChangee(const Parcours& k);
// fermerParcours: ends k, opened for p
void fermerParcours(Parcours& k, const Passe& p);
// afficherUtf16: prints to p.affichage that the file is saved again in UTF-8, when p reads it as
// UTF-16
void afficherUtf16(const Passe& p);
// afficherFins: prints to p.affichage the line ends that p counted that become LF
void afficherFins(const Passe& p);
