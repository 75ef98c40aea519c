// boutique.cpp: the interface choice.
#include <cstdio>

#include "boutique.h"
#include "commun/console.h"
#include "commun/lecture.h"

int choixInterface()
{
    int choix = 0;
    // An answer that is not a number, or no answer at all, is an invalid answer.
    if (demanderEntier("Choix de l'interface: \n"
                       "1. Interface 'responsable': Pour les responsables \n"
                       "2. Interface 'Client'     : Pour les clients\n"
                       "Vous choisissez l'interface n°: ",
                       choix)
        != LECTURE_VALEUR) {
        choix = 0;
    }
    if (choix == 1) {
        std::fputs("Vous avez choisit l'interface responsable.\n", stdout);
    } else if (choix == 2) {
        std::fputs("Vous avez choisit l'interface client.\n", stdout);
    } else {
        ecrireErreur("Veuillez entrer un choix valide ! \n");
    }
    return choix;
}
