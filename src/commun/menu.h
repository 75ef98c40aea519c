// menu.h: the menu box and the validated menu choice, the same for both interfaces.
#pragma once

#include <string_view>

#include "commun/lecture.h"

// The rule above and below the greeting, and the long rule above and below the options.
#define MENU_REGLE_COURTE "+-------------+ \n"
#define MENU_REGLE_LONGUE "+-----------------------------------------------------------------+\n"

// MENU_CADRE: a menu's whole box around its option lines (literals), joined as the program is
// compiled so that each menu is printed in one call
#define MENU_CADRE(options)                                                                        \
    "\n" MENU_REGLE_COURTE "|| Bonjour ! ||\n" MENU_REGLE_COURTE "\n" MENU_REGLE_LONGUE            \
    "|| Que voulez-vous faire ? \t \t \t \t \t || \n" options MENU_REGLE_LONGUE

// afficheMenu: prints a menu's box, made by MENU_CADRE, in one call
void afficheMenu(std::string_view cadre);
// lireChoixMenu: draws a menu with dessine and reads a choice from 0 to max, drawing it again
// with the retry prompt after each refusal; returns LECTURE_VALEUR or LECTURE_FIN
Lecture lireChoixMenu(void (*dessine)(), int max, int& choix);
