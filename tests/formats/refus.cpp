// refus.cpp: formats and values that ajouterTexte must refuse as the program is compiled, one a
// case, each compiled alone by refus.cmake with its case's macro defined; ACCEPTE, which
// compiles, is the control that shows a case fails for its own reason only.
#include "commun/texte.h"

// essai: appends the case's text to texte
void essai(Texte& texte)
{
#if defined(ACCEPTE)
    ajouterTexte<"%d %.2f 100%%\n">(texte, 1, 2.5f);
#elif defined(CHAINE)
    ajouterTexte<"%s\n">(texte, 1);
#elif defined(LARGEUR)
    ajouterTexte<"%5d\n">(texte, 1);
#elif defined(DOUBLE)
    ajouterTexte<"%.2f\n">(texte, 2.5);
#elif defined(VALEUR_MANQUANTE)
    ajouterTexte<"%d %.2f\n">(texte, 1);
#else
#error "no case"
#endif
}
