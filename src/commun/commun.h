// commun.h: console input and the menu box, shared by both interfaces and the loaders.
#pragma once

#include <cstdio>

// Outcome of one read: a value, an answer that is not a number, or the end of the input.
// An outcome dropped by mistake would be an end of input that nobody acts on.
// (clang-format 14 would drop the blank after the enum's name.)
// clang-format off
enum [[nodiscard]] Lecture { LECTURE_VALEUR, LECTURE_REFUS, LECTURE_FIN };
// clang-format on

// scanEntier: reads one "%d" integer from flux, beyond the int range taken as the nearest bound;
// returns the outcome
Lecture scanEntier(std::FILE* flux, int& valeur);
// scanReel: reads one "%f" number from flux; returns the outcome
Lecture scanReel(std::FILE* flux, float& valeur);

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

// ecrireErreur: writes texte to standard error after flushing standard output
void ecrireErreur(const char* texte);
// signalerErreur: perror(appel) after flushing standard output, errno preserved
void signalerErreur(const char* appel);

// afficheMenu: prints the menu box around the given option lines
void afficheMenu(const char* const options[], int nbOptions);
// lireChoixMenu: draws a menu with dessine and reads a choice from 0 to max, drawing it again
// with the retry prompt after each refusal; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireChoixMenu(void (*dessine)(), int max, int& choix);

// estBlancDeLecture: whether the number readers skip c as white space before a number; returns
// the answer (the data-file checker follows them to place each number on its line)
bool estBlancDeLecture(int c);
