// client.h: the client interface: login and the client menu.
#pragma once

#include "commun/lecture.h"

// The client's vehicle, as typed at login; no range test, never changed during the run.
struct Vehicule {
    float tailleDisponible; // litres
    float chargeMaximale;   // kg
};

// global_client: runs the client interface, from loading to the goodbye or the refusal
void global_client();

// menu_client: draws the client menu and reads a choice from 0 to 9 into choix, asking again
// after each refusal; returns LECTURE_VALEUR, or LECTURE_FIN when the input ended
Lecture menu_client(int& choix);

// affiche_client: prints the client menu box
void affiche_client();
