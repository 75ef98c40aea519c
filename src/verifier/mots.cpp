// mots.cpp: the plain-number grammar of the data files, a state machine fed a byte at a time, so
// that the layout reads it from the stream and a repair from a line alike.
#include "verifier/mots.h"
#include "commun/lecture.h"

namespace
{

// The states after the start: a sign, digits (a whole integer so far), a point with no digit
// before it, the fraction, the exponent's letter, the exponent's sign, the exponent's digits.
enum EtatNombre {
    SIGNE = 1,
    CHIFFRES,
    POINT_SEUL,
    FRACTION,
    LETTRE_EXPOSANT,
    SIGNE_EXPOSANT,
    EXPOSANT
};

} // namespace

int etatNombre(int etat, int octet)
{
    const bool chiffre = estChiffre(octet);
    const bool signe = octet == '+' || octet == '-';
    const bool exposant = octet == 'e' || octet == 'E';
    switch (etat) {
    case ETAT_MOT:
        return signe ? SIGNE : chiffre ? CHIFFRES : octet == '.' ? POINT_SEUL : -1;
    case SIGNE:
        return chiffre ? CHIFFRES : octet == '.' ? POINT_SEUL : -1;
    case CHIFFRES:
        return chiffre ? CHIFFRES : octet == '.' ? FRACTION : exposant ? LETTRE_EXPOSANT : -1;
    case POINT_SEUL:
        return chiffre ? FRACTION : -1;
    case FRACTION:
        return chiffre ? FRACTION : exposant ? LETTRE_EXPOSANT : -1;
    case LETTRE_EXPOSANT:
        return signe ? SIGNE_EXPOSANT : chiffre ? EXPOSANT : -1;
    case SIGNE_EXPOSANT:
    case EXPOSANT:
        return chiffre ? EXPOSANT : -1;
    default:
        return -1;
    }
}

bool estDecimalFinal(int etat)
{
    return etat == CHIFFRES || etat == FRACTION || etat == EXPOSANT;
}

bool estEntierFinal(int etat)
{
    return etat == CHIFFRES;
}

bool estNombreSimple(const unsigned char* mot, int n, bool entier)
{
    int etat = ETAT_MOT;
    for (int i = 0; i < n && etat >= 0; ++i) {
        etat = etatNombre(etat, mot[i]);
    }
    return entier ? estEntierFinal(etat) : estDecimalFinal(etat);
}
