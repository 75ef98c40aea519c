// disposition.cpp: the layout of a data file held against its records, word by word, each word
// held against the plain-number grammar of mots.h: what a shop writes. A line with any other
// word (a hexadecimal or infinite value, a comma, text) is not judged: the findings on its
// values say what is wrong there.
#include <cstdio>

#include "commun/lecture.h"
#include "verifier/disposition.h"
#include "verifier/mots.h"

namespace
{

// estFinDeLigne: whether octet ends a line (a CR LF leaves an empty line, which holds no word)
bool estFinDeLigne(int octet)
{
    return octet == EOF || octet == '\n' || octet == '\r';
}

} // namespace

void compterOctet(CompteLignes& compte, int octet)
{
    const bool blanc = estFinDeLigne(octet) || estBlancDeLecture(octet);
    if (blanc && compte.dansMot) {
        compte.autre = compte.autre || !estDecimalFinal(compte.etat);
        compte.dansMot = false;
    }
    if (estFinDeLigne(octet)) {
        if (compte.mots > 0 && !compte.autre) {
            ++compte.lignes[compte.mots < MOTS_COMPTES ? compte.mots : MOTS_COMPTES];
        }
        compte.mots = 0;
        compte.autre = false;
    } else if (!blanc) {
        if (!compte.dansMot) {
            compte.dansMot = true;
            compte.etat = ETAT_MOT;
            ++compte.mots;
        }
        compte.etat = etatNombre(compte.etat, octet);
    }
}

bool unParLigne(const CompteLignes& compte, int nbChamps)
{
    for (int n = 1; n <= MOTS_COMPTES; ++n) {
        if (n != nbChamps && compte.lignes[n] >= compte.lignes[nbChamps]) {
            return false;
        }
    }
    return compte.lignes[nbChamps] > 0;
}

LigneEcrite lireLigneEcrite(Controle& c, const Position& ici, int nbChamps)
{
    LigneEcrite ligne{true, 0, ici, ici};
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        bool dansMot = false;
        int etat = ETAT_MOT;
        for (int lu = std::getc(c.flux); !estFinDeLigne(lu); lu = std::getc(c.flux)) {
            if (estBlancDeLecture(lu)) {
                if (dansMot) {
                    ligne.propre = ligne.propre && estDecimalFinal(etat);
                    ligne.finDernier = pos;
                    dansMot = false;
                }
            } else {
                if (!dansMot) {
                    dansMot = true;
                    etat = ETAT_MOT;
                    ++ligne.mots;
                    ligne.enTrop = ligne.mots == nbChamps + 1 ? pos : ligne.enTrop;
                }
                etat = etatNombre(etat, lu);
            }
            avancer(pos, lu);
        }
        if (dansMot) {
            ligne.propre = ligne.propre && estDecimalFinal(etat);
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
