// commun.h: console input, the numbers read and printed, and the menu box, shared by both
// interfaces and the loaders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// Outcome of one read: a value, an answer that is not a number, or the end of the input.
// An outcome dropped by mistake would be an end of input that nobody acts on.
// (clang-format 14 would drop the blank after the enum's name.)
// clang-format off
enum [[nodiscard]] Lecture { LECTURE_VALEUR, LECTURE_REFUS, LECTURE_FIN };
// clang-format on

// ---- Numbers (nombres.cpp): the grammars of "%d" and "%f", and the printed texts.

// scanEntier: reads one "%d" integer from flux, beyond the int range taken as the nearest bound;
// returns the outcome
Lecture scanEntier(std::FILE* flux, int& valeur);
// scanReel: reads one "%f" number from flux; returns the outcome
Lecture scanReel(std::FILE* flux, float& valeur);
// estBlancDeLecture: whether the number readers skip c as white space before a number; returns
// the answer (the data-file checker follows them to place each number on its line)
bool estBlancDeLecture(int c);

// reelExact: the float nearest to significande times ten to the power exposant, when one double
// operation gives it exactly: significande below 2^53, exposant from -22 to 22, and a double
// result that does not lie exactly halfway between two floats; negatif flips the sign; returns
// whether it set valeur (otherwise strtof must decide)
bool reelExact(std::uint64_t significande, long long exposant, bool negatif, float& valeur);

// caractereSuivant: the next byte of flux, or EOF. The program has one thread, so the lock that
// getc checks on every call is skipped: that check costs as much as the readers' own work;
// returns it
inline int caractereSuivant(std::FILE* flux)
{
    return getc_unlocked(flux);
}

// Room for the longest text the program prints: "Contenu du panier : " then 100 references of
// up to 11 characters and a blank each, and the line end (1,221 bytes); a line of amounts takes
// far less, each amount of a float being at most 43 characters ("-" and 39 digits for FLT_MAX).
constexpr std::size_t TAILLE_TEXTE = 1280;

// A text being built whole before it goes to its stream in one call.
struct Texte {
    std::FILE* flux = stdout;
    std::size_t nb = 0;        // bytes built so far
    char octets[TAILLE_TEXTE]; // only the first nb are meaningful
};

// ajouterTexte: appends format to texte as printf would write it: "%d", "%.2f" (the amount as
// a double) and "%%" are written here, without printf. A text that does not fit after what
// texte holds sends that out first; any other conversion, or a text longer than the whole
// buffer, is written by the standard formatter; returns nothing
[[gnu::format(printf, 2, 3)]] void ajouterTexte(Texte& texte, const char* format, ...);
// ecrireTexte: hands the bytes of texte to its stream in one call and empties it; returns nothing
void ecrireTexte(Texte& texte);

// ecrireMontant: the characters that "%.2f" writes for x, at texte when they fit in place bytes
// (no final null): the value rounded to cents, ties to even, for every float widened to double,
// the standard formatter for any other value; returns their count, place or more when they did
// not fit
std::size_t ecrireMontant(char texte[], std::size_t place, double x);

// ---- Console (console.cpp): the answers, the flushes, the data files and standard error.

// The reads below take avant, the text printed last before them (a prompt, a question, a retry
// line): when the input ends there and standard output is a terminal, a text that left its line
// open gets a line end, so that the shell's prompt starts on a line of its own.

// lireEntier: reads an integer answer from standard input, stdout flushed first; returns the
// outcome
Lecture lireEntier(int& valeur, const char* avant);
// lireReel: reads a decimal answer from standard input, stdout flushed first; returns the outcome
Lecture lireReel(float& valeur, const char* avant);
// viderLigne: discards standard input up to and including the next newline, avant being null
// where the end of input is acted on at a later read; returns LECTURE_FIN when the input ended
// first, LECTURE_VALEUR otherwise
Lecture viderLigne(const char* avant);

// lireEntierPositif: prints question and reads until an integer above 0 comes, printing relance
// and discarding the line after each refusal; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireEntierPositif(int& valeur, const char* question, const char* relance);
// lireReelPositif: the same for a decimal number above 0; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireReelPositif(float& valeur, const char* question, const char* relance);

// ouvrirFichierLu: opens a data file for reading, reporting a failure with perror("fopen");
// returns the stream, or nullptr
std::FILE* ouvrirFichierLu(const char* chemin);
// fermerFichierLu: closes a data file read to its end or first bad record; returns nb, or -1
// after the same report when the stream could not be read (a directory, an I/O error)
int fermerFichierLu(std::FILE* flux, int nb);

// fermerEnGardantErrno: closes the descriptor fd, errno kept as it was, so that a failure met
// before the close is the one reported; returns nothing
void fermerEnGardantErrno(int fd);

// ecrireErreur: writes texte to standard error after flushing standard output
void ecrireErreur(const char* texte);
// signalerErreur: perror(appel) after flushing standard output, errno preserved
void signalerErreur(const char* appel);

// ---- Menus (menu.cpp).

// afficheMenu: prints the menu box around the given option lines
void afficheMenu(const char* const options[], int nbOptions);
// lireChoixMenu: draws a menu with dessine and reads a choice from 0 to max, drawing it again
// with the retry prompt after each refusal; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireChoixMenu(void (*dessine)(), int max, int& choix);
