// menu.h: the menu box and the validated menu choice, the same for both interfaces.
#pragma once

#include "commun/lecture.h"

// afficheMenu: prints the menu box around the given option lines
void afficheMenu(const char* const options[], int nbOptions);
// lireChoixMenu: draws a menu with dessine and reads a choice from 0 to max, drawing it again
// with the retry prompt after each refusal; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireChoixMenu(void (*dessine)(), int max, int& choix);
