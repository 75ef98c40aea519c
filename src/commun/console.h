// console.h: the answers read from standard input after a flush, and the messages on standard
// error after one.
#pragma once

#include <cstdio>

#include "commun/lecture.h"

// The reads below take avant, the text printed last before them (a prompt, a question, a retry
// line): when the input ends there and standard output is a terminal, a text that left its line
// open gets a line end, so that the shell's prompt starts on a line of its own.

// lireEntier: reads an integer answer from standard input, stdout flushed first
Lecture lireEntier(int& valeur, const char* avant);
// lireReel: reads a decimal answer from standard input, stdout flushed first
Lecture lireReel(float& valeur, const char* avant);
// viderLigne: discards standard input up to and including the next newline, avant being null
// where the end of input is acted on at a later read; returns LECTURE_FIN when the input ended
// first, LECTURE_VALEUR otherwise
Lecture viderLigne(const char* avant);

// demanderEntier: prints question, then reads an integer answer with lireEntier, without a test.
// Inline, so that the compiler sees each question's literal and writes it without measuring it.
inline Lecture demanderEntier(const char* question, int& valeur)
{
    std::fputs(question, stdout);
    return lireEntier(valeur, question);
}
// demanderReel: prints question, then reads a decimal answer with lireReel, without a test
inline Lecture demanderReel(const char* question, float& valeur)
{
    std::fputs(question, stdout);
    return lireReel(valeur, question);
}

// lireEntierPositif: prints question and reads until an integer above 0 comes, printing relance
// and discarding the line after each refusal; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireEntierPositif(int& valeur, const char* question, const char* relance);
// lireReelPositif: the same for a decimal number above 0; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireReelPositif(float& valeur, const char* question, const char* relance);
// lireEntierNonNegatif: prints question and reads until an integer of 0 or more comes, printing
// relance before each new read; a refused number leaves the rest of its line to be read, an
// answer that is not a number is thrown away with the rest of its line, so that it is never read
// again nor taken as a value; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireEntierNonNegatif(int& valeur, const char* question, const char* relance);
// lireReelNonNegatif: the same for a decimal number of 0 or more; returns LECTURE_VALEUR or
// LECTURE_FIN
Lecture lireReelNonNegatif(float& valeur, const char* question, const char* relance);

// ecrireErreur: writes texte to standard error after flushing standard output
void ecrireErreur(const char* texte);
// signalerErreur: perror(appel) after flushing standard output, errno preserved
void signalerErreur(const char* appel);
