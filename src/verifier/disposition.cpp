// disposition.cpp: the layout of a data file held against its records, word by word. A word is
// a plain decimal number when it is an optional sign, digits with an optional fraction, and an
// optional exponent: what a shop writes. A line with any other word (a hexadecimal or infinite
// value, a comma, text) is not judged: the findings on its values say what is wrong there.
#include <cstdio>

#include "commun/nombres.h"
#include "verifier/disposition.h"

// Counts of words per line told apart; lines of more words are counted together.
constexpr int MOTS_COMPTES = 64;

// etatNombre: the state of the plain-number grammar after the byte octet, from etat (0 at the
// start of a word); -1 once the word can be no plain number
static int etatNombre(int etat, int octet)
{
    const bool chiffre = octet >= '0' && octet <= '9';
    const bool signe = octet == '+' || octet == '-';
    const bool exposant = octet == 'e' || octet == 'E';
    switch (etat) {
    case 0: // start
        return signe ? 1 : chiffre ? 2 : octet == '.' ? 3 : -1;
    case 1: // after a sign
        return chiffre ? 2 : octet == '.' ? 3 : -1;
    case 2: // digits
        return chiffre ? 2 : octet == '.' ? 4 : exposant ? 5 : -1;
    case 3: // a point with no digit before it
        return chiffre ? 4 : -1;
    case 4: // the fraction
        return chiffre ? 4 : exposant ? 5 : -1;
    case 5: // after the exponent's letter
        return signe ? 6 : chiffre ? 7 : -1;
    case 6: // after the exponent's sign
    case 7: // the exponent's digits
        return chiffre ? 7 : -1;
    default:
        return -1;
    }
}

// estNombreSimple: whether a word ending in state etat is a plain decimal number
static bool estNombreSimple(int etat)
{
    return etat == 2 || etat == 4 || etat == 7;
}

// estFinDeLigne: whether octet ends a line (a CR LF leaves an empty line, which holds no word)
static bool estFinDeLigne(int octet)
{
    return octet == EOF || octet == '\n' || octet == '\r';
}

bool unParLigne(Controle& c, int nbChamps)
{
    long lignes[MOTS_COMPTES + 1] = {};
    int mots = 0;
    bool propre = true;
    bool dansMot = false;
    int etat = 0;
    for (int lu = std::getc(c.flux);; lu = std::getc(c.flux)) {
        const bool blanc = estFinDeLigne(lu) || estBlancDeLecture(lu);
        if (blanc && dansMot) {
            propre = propre && estNombreSimple(etat);
            dansMot = false;
        }
        if (estFinDeLigne(lu)) {
            if (mots > 0 && propre) {
                ++lignes[mots < MOTS_COMPTES ? mots : MOTS_COMPTES];
            }
            mots = 0;
            propre = true;
            if (lu == EOF) {
                break;
            }
        } else if (!blanc) {
            if (!dansMot) {
                dansMot = true;
                etat = 0;
                ++mots;
            }
            etat = etatNombre(etat, lu);
        }
    }
    if (std::ferror(c.flux)) {
        panne(c);
        return false;
    }
    std::clearerr(c.flux);
    if (!placer(c, 0)) {
        return false;
    }
    for (int n = 1; n <= MOTS_COMPTES; ++n) {
        if (n != nbChamps && lignes[n] >= lignes[nbChamps]) {
            return false;
        }
    }
    return lignes[nbChamps] > 0;
}

LigneEcrite lireLigne(Controle& c, const Position& ici, int nbChamps)
{
    LigneEcrite ligne{true, 0, ici, ici};
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        bool dansMot = false;
        int etat = 0;
        for (int lu = std::getc(c.flux); !estFinDeLigne(lu); lu = std::getc(c.flux)) {
            if (estBlancDeLecture(lu)) {
                if (dansMot) {
                    ligne.propre = ligne.propre && estNombreSimple(etat);
                    ligne.finDernier = pos;
                    dansMot = false;
                }
            } else {
                if (!dansMot) {
                    dansMot = true;
                    etat = 0;
                    ++ligne.mots;
                    ligne.enTrop = ligne.mots == nbChamps + 1 ? pos : ligne.enTrop;
                }
                etat = etatNombre(etat, lu);
            }
            avancer(pos, lu);
        }
        if (dansMot) {
            ligne.propre = ligne.propre && estNombreSimple(etat);
            ligne.finDernier = pos;
        }
        if (std::ferror(c.flux)) {
            panne(c);
        }
        // The line's end or the end of the file, met here, is the main reading's to meet again.
        std::clearerr(c.flux);
    });
    return ligne;
}
