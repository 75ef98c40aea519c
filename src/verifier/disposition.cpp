// disposition.cpp: the layout of a data file held against its records, word by word, each word
// held against the plain-number grammar of mots.h: what a shop writes. A line with any other
// word (a hexadecimal or infinite value, a comma, text) is not judged: the findings on its
// values say what is wrong there.
#include <cstdio>

#include "commun/nombres.h"
#include "verifier/disposition.h"
#include "verifier/mots.h"

namespace
{

// estFinDeLigne: whether octet ends a line (a CR LF leaves an empty line, which holds no word)
bool estFinDeLigne(int octet)
{
    return octet == EOF || octet == '\n' || octet == '\r';
}

// continuerGroupe: takes into a group a line of k numbers, from reste numbers into a record;
// returns whether each record stays within a line or starts one (reste then the numbers of the
// record the line leaves open, 0 when it ends with a record)
bool continuerGroupe(int& reste, int k, int nbChamps)
{
    if (reste == 0) {
        if (k < nbChamps) {
            reste = k;
            return true;
        }
        // Whole records on one line; a record that starts within it must end there.
        return k % nbChamps == 0;
    }
    const int manque = nbChamps - reste;
    if (k < manque) {
        reste += k;
        return true;
    }
    reste = 0;
    return (k - manque) % nbChamps == 0;
}

// motsOctet: feeds the words of the line going by the byte octet, or EOF; returns whether it
// ends the line, m then holding all its words
bool motsOctet(MotsDeLigne& m, int octet)
{
    const bool fin = estFinDeLigne(octet);
    if (fin || estBlancDeLecture(octet)) {
        if (m.dansMot) {
            m.autre = m.autre || !estDecimalFinal(m.etat);
            m.dansMot = false;
        }
        return fin;
    }
    if (!m.dansMot) {
        m.dansMot = true;
        m.etat = ETAT_MOT;
        ++m.mots;
    }
    m.etat = etatNombre(m.etat, octet);
    return false;
}

} // namespace

void compterOctet(CompteLignes& compte, int octet)
{
    if (!motsOctet(compte.enCours, octet)) {
        compte.apresCR = false;
        return;
    }
    // The line feed of a CR LF ends no line of its own.
    const bool lf = octet == '\n' && compte.apresCR;
    if (!lf) {
        ++compte.ligne;
    }
    const MotsDeLigne& m = compte.enCours;
    if (m.mots > 0 && !m.autre) {
        const int n = m.mots < MOTS_COMPTES ? m.mots : MOTS_COMPTES;
        ++compte.lignes[n];
        compte.premieres[n] = compte.premieres[n] == 0 ? compte.ligne : compte.premieres[n];
    }
    compte.enCours = MotsDeLigne{};
    compte.apresCR = octet == '\r';
}

int nombresCommuns(const CompteLignes& compte)
{
    int commun = 0;
    long plus = 0;
    bool seul = false;
    for (int n = 1; n <= MOTS_COMPTES; ++n) {
        if (compte.lignes[n] > plus) {
            commun = n;
            plus = compte.lignes[n];
            seul = true;
        } else if (compte.lignes[n] == plus && plus > 0) {
            seul = false;
        }
    }
    return seul ? commun : 0;
}

bool seLisentCommeEcrites(int nombres, int nbChamps)
{
    int reste = 0;
    for (int i = 0; i < nbChamps; ++i) {
        if (!continuerGroupe(reste, nombres, nbChamps)) {
            return false;
        }
        if (reste == 0) {
            return true;
        }
    }
    return false;
}

GroupeEcrit lireGroupe(Controle& c, const Position& ici, int nbChamps)
{
    GroupeEcrit groupe{false, ici.ligne, 0};
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        int reste = 0;
        MotsDeLigne ligne{};
        for (int lu = std::getc(c.flux);; lu = std::getc(c.flux)) {
            // Blank lines are skipped.
            if (motsOctet(ligne, lu) && ligne.mots > 0) {
                groupe.nombres += ligne.mots;
                if (ligne.autre || !continuerGroupe(reste, ligne.mots, nbChamps)) {
                    break;
                }
                groupe.derniereLigne = pos.ligne;
                if (reste == 0) {
                    groupe.commeEcrit = true;
                    break;
                }
                ligne = MotsDeLigne{};
            }
            if (lu == EOF) {
                break;
            }
            avancer(pos, lu);
        }
        if (std::ferror(c.flux)) {
            panne(c);
        }
        std::clearerr(c.flux);
    });
    return groupe;
}

LigneEcrite lireLigneEcrite(Controle& c, const Position& ici, int nbChamps)
{
    LigneEcrite ligne{};
    ligne.propre = true;
    ligne.finDernier = ici;
    ligne.enTrop = ici;
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        bool dansMot = false;
        int etat = ETAT_MOT;
        int lu = std::getc(c.flux);
        for (;; lu = std::getc(c.flux)) {
            const bool fin = estFinDeLigne(lu);
            if ((fin || estBlancDeLecture(lu)) && dansMot) {
                ligne.propre = ligne.propre && estDecimalFinal(etat);
                const int mot = ligne.mots - 1;
                if (mot < MOTS_GARDES) {
                    ligne.entiers |= estEntierFinal(etat) ? 1U << mot : 0U;
                    ligne.fins[mot] = pos.octet;
                }
                ligne.finDernier = pos;
                dansMot = false;
            }
            if (fin) {
                break;
            }
            if (!estBlancDeLecture(lu)) {
                if (!dansMot) {
                    dansMot = true;
                    etat = ETAT_MOT;
                    ++ligne.mots;
                    ligne.enTrop = ligne.mots == nbChamps + 1 ? pos : ligne.enTrop;
                    if (ligne.mots <= MOTS_GARDES) {
                        ligne.debuts[ligne.mots - 1] = pos;
                    }
                }
                etat = etatNombre(etat, lu);
            }
            avancer(pos, lu);
        }
        // Whether any word follows in the file, after this line's end.
        while (lu != EOF && (estFinDeLigne(lu) || estBlancDeLecture(lu))) {
            lu = std::getc(c.flux);
        }
        ligne.derniere = lu == EOF;
        if (std::ferror(c.flux)) {
            panne(c);
        }
        // The line's end or the end of the file, met here, is the main reading's to meet again.
        std::clearerr(c.flux);
    });
    return ligne;
}
