// boutique.h: the start of the program, where the user picks an interface.
#pragma once

// choixInterface: prints the two interfaces, reads the answer and confirms or refuses it;
// returns 0 when it could not be read
int choixInterface();
