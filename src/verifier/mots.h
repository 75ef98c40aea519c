// mots.h: the plain numbers of a data file, the one grammar by which the layout is judged and a
// repair is made: an optional sign, digits with at most one point and at least one digit, then
// maybe an exponent (e or E, an optional sign, digits); an integer is a sign and digits alone.
// The other forms that the readers take (nan, inf, hexadecimal) are no plain number.
#pragma once

// The grammar's state at the start of a word.
constexpr int ETAT_MOT = 0;

// etatNombre: the state of the grammar after the byte octet, from etat; -1 once the word can be
// no plain number
int etatNombre(int etat, int octet);
// estDecimalFinal: whether a word ending in state etat is a plain decimal number
bool estDecimalFinal(int etat);
// estEntierFinal: whether a word ending in state etat is a plain integer
bool estEntierFinal(int etat);

// estNombreSimple: whether the n bytes at mot are a plain integer (entier) or decimal number
bool estNombreSimple(const unsigned char* mot, int n, bool entier);
