// mots.cpp: the plain-number grammar of the data files, a state machine fed a byte at a time.
#include "verifier/mots.h"
#include "commun/nombres.h"

namespace
{

// The grammar's state at the start of a word.
constexpr int ETAT_MOT = 0;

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

// separateur: the length of the thousands separator at the start of the n bytes at t (a space,
// U+00A0, U+202F, a point or a comma), 0 when there is none
int separateur(const unsigned char* t, int n)
{
    if (n >= 1 && (t[0] == ' ' || t[0] == '.' || t[0] == ',')) {
        return 1;
    }
    if (n >= 2 && t[0] == 0xC2 && t[1] == 0xA0) {
        return 2;
    }
    return n >= 3 && t[0] == 0xE2 && t[1] == 0x80 && t[2] == 0xAF ? 3 : 0;
}

// chiffresDe: the number of digits that start the n bytes at t
int chiffresDe(const unsigned char* t, int n)
{
    int i = 0;
    while (i < n && estChiffre(t[i])) {
        ++i;
    }
    return i;
}

// etatNombre: the state of the grammar after the byte octet, from etat; -1 once the word can be
// no plain number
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

// estDecimalFinal: whether a word ending in state etat is a plain decimal number
bool estDecimalFinal(int etat)
{
    return etat == CHIFFRES || etat == FRACTION || etat == EXPOSANT;
}

// estEntierFinal: whether a word ending in state etat is a plain integer
bool estEntierFinal(int etat)
{
    return etat == CHIFFRES;
}

// commenceEnTete: whether a line that starts with the byte premier may be a header: a letter, a
// '#' or a character beyond ASCII
bool commenceEnTete(int premier)
{
    return estLettre(premier) || premier >= 0xC2 || premier == '#';
}

} // namespace

bool estNombreSimple(const unsigned char* mot, int n, bool entier)
{
    int etat = ETAT_MOT;
    for (int i = 0; i < n && etat >= 0; ++i) {
        etat = etatNombre(etat, mot[i]);
    }
    return entier ? estEntierFinal(etat) : estDecimalFinal(etat);
}

bool estVirguleAmbigue(const unsigned char* mot, int n, int i)
{
    return i > 0 && estChiffre(mot[i - 1]) && i + 4 == n && chiffresDe(mot + i + 1, n - i - 1) == 3;
}

bool estVirguleDecimale(const unsigned char* mot, int n, int i)
{
    return i > 0 && i + 1 < n && estChiffre(mot[i - 1]) && estChiffre(mot[i + 1])
           && !estVirguleAmbigue(mot, n, i);
}

bool estEnTete(const unsigned char* octets, int n)
{
    int i = 0;
    while (i < n && estBlancDeLecture(octets[i])) {
        ++i;
    }
    if (i == n || !commenceEnTete(octets[i])) {
        return false;
    }
    // A letter O alone stands for a zero, as the check tells it.
    if (estLettreO(octets[i]) && (i + 1 == n || estBlancDeLecture(octets[i + 1]))) {
        return false;
    }
    // A NUL is no text a shop writes: the line is UTF-16, or no text at all.
    for (; i < n; ++i) {
        if (estChiffre(octets[i]) || octets[i] == 0) {
            return false;
        }
    }
    return true;
}

bool sansMilliers(const unsigned char* mot, int n, char (&texte)[TAILLE_SANS_MILLIERS])
{
    int t = 0;
    int i = chiffresDe(mot, n);
    if (i < 1 || i > 3 || n >= TAILLE_SANS_MILLIERS) {
        return false;
    }
    for (int k = 0; k < i; ++k) {
        texte[t++] = static_cast<char>(mot[k]);
    }
    const int longueur = separateur(mot + i, n - i);
    if (longueur == 0) {
        return false;
    }
    const unsigned char marque = mot[i];
    int groupes = 0;
    while (i < n && separateur(mot + i, n - i) == longueur && mot[i] == marque
           && chiffresDe(mot + i + longueur, n - i - longueur) == 3) {
        for (int k = 0; k < 3; ++k) {
            texte[t++] = static_cast<char>(mot[i + longueur + k]);
        }
        i += longueur + 3;
        ++groupes;
    }
    if (groupes == 0) {
        return false;
    }
    const bool decimale = i < n && (mot[i] == '.' || mot[i] == ',') && mot[i] != marque;
    if (decimale) {
        const int fraction = chiffresDe(mot + i + 1, n - i - 1);
        texte[t++] = '.';
        for (int k = 0; k < fraction; ++k) {
            texte[t++] = static_cast<char>(mot[i + 1 + k]);
        }
        i += 1 + fraction;
    }
    texte[t] = '\0';
    // A point or a comma once, with no decimal mark after it, is as likely a decimal mark.
    const bool marqueDecimale = marque == '.' || marque == ',';
    return i == n && (!marqueDecimale || decimale || groupes >= 2);
}
