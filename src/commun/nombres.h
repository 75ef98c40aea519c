// nombres.h: the numbers read, by every answer and every data file: the "%d" and "%f" grammars,
// with a look-ahead for numbers read in a row, and the exact fast conversion of usual decimal
// numbers.
#pragma once

#include <cstdint>
#include <cstdio>

#include "commun/lecture.h"

// scanEntier: reads one "%d" integer from flux, beyond the int range taken as the nearest bound
Lecture scanEntier(std::FILE* flux, int& valeur);
// scanEntierSature: scanEntier, also telling in sature whether the number lay beyond the int
// range, its value then being the nearest bound (the data-file checker reports it)
Lecture scanEntierSature(std::FILE* flux, int& valeur, bool& sature);
// scanReel: reads one "%f" number from flux
Lecture scanReel(std::FILE* flux, float& valeur);
// scanNombre: reads one number of the kind that entier tells from flux: with scanEntierSature
// into valeurEntiere and sature when entier, with scanReel into reel otherwise, the others left
// as they were (the data-file checker reads each field of a record so, by the record's table of
// integer fields)
Lecture scanNombre(std::FILE* flux, bool entier, int& valeurEntiere, bool& sature, float& reel);

// A reader's look-ahead: no character read ahead of the stream.
constexpr int AUCUN_SUIVANT = -2;
// scanEntierSuivi: scanEntier for numbers read in a row: it starts with suivant when that holds
// a character (or EOF) and, after a number, leaves the character that ended it in suivant rather
// than giving it back to flux; after a refusal flux is left as scanEntier leaves it and suivant
// holds AUCUN_SUIVANT
Lecture scanEntierSuivi(std::FILE* flux, int& suivant, int& valeur);
// scanReelSuivi: scanReel for numbers read in a row, with the look-ahead of scanEntierSuivi
Lecture scanReelSuivi(std::FILE* flux, int& suivant, float& valeur);
// rendreSuivant: gives the look-ahead character back to flux, so that it is read next
void rendreSuivant(std::FILE* flux, int& suivant);
// estBlancDeLecture: whether the number readers skip c as white space before a number (the
// data-file checker follows them to place each number on its line)
bool estBlancDeLecture(int c);

// valeurChiffre: the value of c, a byte or EOF (any int from INT_MIN + '0' on), when it is a
// decimal digit, 10 or more otherwise: one test tells a digit and gives its value. The difference
// is taken in int, with which the compiler makes the readers' loops shorter than in unsigned.
inline unsigned valeurChiffre(int c)
{
    return static_cast<unsigned>(c - '0');
}

// estChiffre: whether c, a byte or EOF (any int from INT_MIN + '0' on), is a decimal digit: the
// one test of a digit that the readers, the checker and the repairs share
inline bool estChiffre(int c)
{
    return valeurChiffre(c) < 10;
}

// minuscule: c in lower case when it is an ASCII capital, as it is otherwise: the one fold of
// ASCII letters that the readers, the checker and the repairs share
inline int minuscule(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// estLettre: whether c, a byte or EOF, is an ASCII letter
inline bool estLettre(int c)
{
    return minuscule(c) >= 'a' && minuscule(c) <= 'z';
}

// reelExact: the float nearest to significande times ten to the power exposant, when one double
// operation gives it exactly: significande below 2^53, exposant from -22 to 22, and a double
// result that does not lie exactly halfway between two floats; negatif flips the sign; returns
// whether it set valeur (otherwise strtof must decide)
bool reelExact(std::uint64_t significande, long long exposant, bool negatif, float& valeur);

// caractereSuivant: the next byte of flux, or EOF. The program has one thread, so the lock that
// getc checks on every call is skipped: that check costs as much as the readers' own work
inline int caractereSuivant(std::FILE* flux)
{
    return getc_unlocked(flux);
}
