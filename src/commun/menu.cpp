// menu.cpp: the menu box and the validated menu choice, the same for both interfaces.
#include "commun/menu.h"

#include <cstdio>

#include "commun/console.h"

void afficheMenu(std::string_view cadre)
{
    std::fwrite(cadre.data(), 1, cadre.size(), stdout);
}

Lecture lireChoixMenu(void (*dessine)(), int max, int& choix)
{
    dessine();
    Lecture lecture = demanderEntier("Vous choisissez: ", choix);
    for (;;) {
        if (lecture == LECTURE_FIN || (lecture == LECTURE_VALEUR && choix >= 0 && choix <= max)) {
            return lecture;
        }
        // The box and the retry prompt come even when the discarded line ran into the end of
        // the input: the next read meets that end and acts on it.
        (void)viderLigne(nullptr);
        dessine();
        lecture = demanderEntier("Veuillez entrer un choix valide : ", choix);
    }
}
