// responsable.h: the manager interface: its menu and the one operation chosen.
#pragma once

#include "commun/lecture.h"

// global_resp: loads both files, reads one menu choice and performs that one operation, without
// saving anything
void global_resp();
// menu_resp: prints the menu and reads answers until one from 0 to 7 comes, stored in choix;
// returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture menu_resp(int& choix);
// affiche_resp: prints the manager's menu box
void affiche_resp();
