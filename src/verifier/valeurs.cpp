// valeurs.cpp: the findings on the values of a record that the program stores, each at the
// field it names.
#include <cmath>

#include "verifier/citation.h"
#include "verifier/valeurs.h"

namespace
{

// signalerNegatif: the finding on field champ, a number below 0 from debut to fin
void signalerNegatif(Controle& c, Genre genre, const FormatFichier& f, int champ,
                     const Position& debut, long fin)
{
    char texte[TAILLE_EXTRAIT];
    extraire(c, debut.octet, fin, false, texte);
    constat(c, genre, debut, "valeur négative pour %s : « %s ».", f.champs[champ].nom, texte);
}

// examinerEntier: the findings on an integer field that the program stores
void examinerEntier(Controle& c, Genre genre, const FormatFichier& f, int champ,
                    const Position& debut, long fin, const Valeur& valeur)
{
    if (valeur.sature) {
        char texte[TAILLE_EXTRAIT];
        extraire(c, debut.octet, fin, false, texte);
        if (valeur.nombreEntier > 0) {
            constat(c, genre, debut, "« %s » trop grand : au-delà de 2 147 483 647, %s vaut %d.",
                    texte, f.champs[champ].nom, valeur.nombreEntier);
        } else {
            constat(c, genre, debut, "« %s » trop petit : en deçà de −2 147 483 648, %s vaut %d.",
                    texte, f.champs[champ].nom, valeur.nombreEntier);
        }
    }
    if (champ == f.champDrapeau) {
        if (valeur.nombreEntier != 0 && valeur.nombreEntier != 1) {
            constat(
                c, genre, debut,
                "drapeau de suspension %d au lieu de 0 ou 1 : ce client n'est pas suspendu, seul 1 suspend.",
                valeur.nombreEntier);
        }
    } else if (valeur.nombreEntier < 0 && !valeur.sature) {
        signalerNegatif(c, genre, f, champ, debut, fin);
    }
}

// examinerReel: the findings on a decimal field that the program stores
void examinerReel(Controle& c, Genre genre, const FormatFichier& f, int champ,
                  const Position& debut, long fin, float valeur)
{
    // An infinity below 0 is reported as infinite.
    if (!std::isnan(valeur) && !std::isinf(valeur)) {
        if (valeur < 0.0f) {
            signalerNegatif(c, genre, f, champ, debut, fin);
        }
        return;
    }
    char texte[TAILLE_EXTRAIT];
    extraire(c, debut.octet, fin, false, texte);
    if (std::isnan(valeur)) {
        constat(c, genre, debut, "valeur indéfinie (NaN) pour %s : « %s ».", f.champs[champ].nom,
                texte);
    } else {
        constat(c, genre, debut, "valeur infinie pour %s : « %s ».", f.champs[champ].nom, texte);
    }
}

// examinerChamp: the findings on field champ of a record that the program stores
void examinerChamp(Controle& c, Genre genre, const FormatFichier& f, int champ,
                   const Enregistrement& e)
{
    if (f.entiers[champ]) {
        examinerEntier(c, genre, f, champ, e.debuts[champ], e.fins[champ], e.valeurs[champ]);
    } else {
        examinerReel(c, genre, f, champ, e.debuts[champ], e.fins[champ], e.valeurs[champ].reel);
    }
}

} // namespace

void examiner(Controle& c, Genre genre, const FormatFichier& f, const Enregistrement& e, Cles& cles,
              int nb)
{
    examinerChamp(c, genre, f, 0, e);
    const int cle = e.valeurs[0].nombreEntier;
    for (int i = 0; i < nb; ++i) {
        if (cles.cle[i] != cle) {
            continue;
        }
        if (f.champDrapeau >= 0) {
            constat(c, genre, e.debuts[0],
                    "numéro de client %d déjà vu ligne %ld : le programme ne voit que le premier.",
                    cle, cles.ligne[i]);
        } else {
            constat(c, genre, e.debuts[0],
                    "référence %d déjà vue ligne %ld : le programme ne voit que la première.", cle,
                    cles.ligne[i]);
        }
        break;
    }
    cles.cle[nb] = cle;
    cles.ligne[nb] = e.debuts[0].ligne;
    for (int champ = 1; champ < f.nbChamps; ++champ) {
        examinerChamp(c, genre, f, champ, e);
    }
}
