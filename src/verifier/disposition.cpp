// disposition.cpp: the layout of a data file held against its records, each line's numbers read
// by the loaders' readers from a record's start: what a shop writes. A line whose text the
// readers refuse, or whose word they read as two numbers, is not judged: the findings on its
// values say what is wrong there.
#include <cstdio>

#include "commun/nombres.h"
#include "verifier/disposition.h"

namespace
{

// continuerGroupe: takes into a group a line of k numbers, from reste numbers into a record;
// returns whether the line holds whole records, or parts of one record and nothing else (reste
// then the numbers of the record the line leaves open, 0 when it ends with a record); melee:
// the line ends a record begun before it and whole records after it, the lines making up
// for each other
bool continuerGroupe(long& reste, long k, int nbChamps, bool& melee)
{
    melee = false;
    if (reste == 0) {
        if (k < nbChamps) {
            reste = k;
            return true;
        }
        return k % nbChamps == 0;
    }
    const long manque = nbChamps - reste;
    if (k < manque) {
        reste += k;
        return true;
    }
    melee = k > manque && (k - manque) % nbChamps == 0;
    reste = 0;
    return k == manque;
}

// noterMot: counts in l a word that starts at debut
void noterMot(LigneDeNombres& l, const Position& debut)
{
    if (l.mots < NOMBRES_GARDES) {
        l.debuts[l.mots] = debut;
    }
    ++l.mots;
}

// lireLigne: reads into l the numbers of the line of pos, from its first number (where
// sauterBlancs left the stream) and from field champ on, as the loader does; leaves pos and the
// stream at the first number of a later line, unread, or where the readers stopped; returns the
// field of the next number
int lireLigne(Controle& c, const FormatFichier& f, int champ, Position& pos, LigneDeNombres& l)
{
    l = LigneDeNombres{false, false, 0, 0, pos, pos, {}, false, false};
    const long ligne = pos.ligne;
    long fin = -1;
    for (;;) {
        Nombre n{};
        const bool lu = lireNombreIci(c, f, champ, pos, n);
        // A word starts wherever white space came before: a number, or the text that stops it.
        const bool colle = n.debut.octet == fin;
        l.colle = l.colle || (lu && colle);
        if (!colle) {
            noterMot(l, n.debut);
        }
        if (!lu) {
            l.arret = true;
            break;
        }
        l.enTrop = l.nombres == f.nbChamps ? n.debut : l.enTrop;
        ++l.nombres;
        l.finDernier = pos;
        fin = n.fin;
        champ = (champ + 1) % f.nbChamps;
        if (!sauterBlancs(c.flux, pos)) {
            l.derniere = true;
            l.finDeLigne = pos.ligne != ligne;
            break;
        }
        if (pos.ligne != ligne) {
            break;
        }
    }
    return champ;
}

// passerLaLigne: moves pos and the stream past the rest of pos's line, its end included
void passerLaLigne(std::FILE* flux, Position& pos)
{
    const long ligne = pos.ligne;
    for (int lu = caractereSuivant(flux); lu != EOF; lu = caractereSuivant(flux)) {
        avancer(pos, lu);
        if (pos.ligne != ligne) {
            break;
        }
    }
}

// compterMotsApres: counts in l the words of the line after the text at pos where the readers
// stopped, as white space parts them: what a thousands separator there would join
void compterMotsApres(Controle& c, Position pos, LigneDeNombres& l)
{
    const long ligne = pos.ligne;
    if (!placer(c, pos.octet)) {
        return;
    }
    bool dansMot = true;
    for (int lu = std::getc(c.flux); lu != EOF; lu = std::getc(c.flux)) {
        if (!estBlancDeLecture(lu) && !dansMot) {
            noterMot(l, pos);
        }
        dansMot = !estBlancDeLecture(lu);
        avancer(pos, lu);
        if (pos.ligne != ligne) {
            break;
        }
    }
}

} // namespace

CompteLignes compterLignes(Controle& c, const FormatFichier& f)
{
    CompteLignes compte{};
    // Only lines are counted here, which the white space between numbers tells (a number holds
    // no line end): no byte offset is asked of the stream, which would cost a fifth of the
    // check. pos.octet counts the white space passed, so that a number read with none before it
    // is seen glued to the one before.
    Position pos{1, 1, 0, 0, false};
    long ligne = 0;
    long nombres = 0;
    bool colle = false;
    int champ = 0;
    for (;;) {
        const long blancs = pos.octet;
        const bool suite = sauterBlancs(c.flux, pos);
        if (!suite || pos.ligne != ligne) {
            if (nombres > 0 && !colle) {
                const long k = nombres <= NOMBRES_COMPTES ? nombres : NOMBRES_COMPTES + 1;
                ++compte.lignes[k];
                compte.premieres[k] = compte.premieres[k] == 0 ? ligne : compte.premieres[k];
            }
            ligne = pos.ligne;
            nombres = 0;
            colle = false;
            champ = 0;
        }
        if (!suite) {
            break;
        }
        colle = colle || (nombres > 0 && pos.octet == blancs);
        Valeur valeur{};
        if (lireChamp(c.flux, f, champ, valeur) != LECTURE_VALEUR) {
            // Not tallied; the rest of the line is passed over (a reader that took the line's
            // end in a word it refused, such as "in", takes the next line with it).
            nombres = 0;
            passerLaLigne(c.flux, pos);
            continue;
        }
        ++nombres;
        champ = (champ + 1) % f.nbChamps;
    }
    finirLecture(c);
    placer(c, 0);
    return compte;
}

int nombresCommuns(const CompteLignes& compte)
{
    int commun = 0;
    long plus = 0;
    bool seul = false;
    for (int n = 1; n <= NOMBRES_COMPTES; ++n) {
        if (compte.lignes[n] > plus) {
            commun = n;
            plus = compte.lignes[n];
            seul = true;
        } else if (compte.lignes[n] == plus && plus > 0) {
            seul = false;
        }
    }
    // Lines of more numbers, tallied together, are no count of their own: they only keep any
    // count from being the commonest when they outnumber it.
    return seul && compte.lignes[NOMBRES_COMPTES + 1] < plus ? commun : 0;
}

bool seLisentCommeEcrites(int nombres, int nbChamps)
{
    long reste = 0;
    bool melee = false;
    for (int i = 0; i < nbChamps; ++i) {
        if (!continuerGroupe(reste, nombres, nbChamps, melee)) {
            return false;
        }
        if (reste == 0) {
            return true;
        }
    }
    return false;
}

GroupeEcrit lireGroupe(Controle& c, const FormatFichier& f, const Position& ici)
{
    GroupeEcrit groupe{false, ici.ligne, 0, 0};
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        long reste = 0;
        int champ = 0;
        for (;;) {
            LigneDeNombres l{};
            const long ligne = pos.ligne;
            champ = lireLigne(c, f, champ, pos, l);
            groupe.nombres += l.nombres;
            bool melee = false;
            if (!estPropre(l) || !continuerGroupe(reste, l.nombres, f.nbChamps, melee)) {
                groupe.ligneMelee = melee && estPropre(l) ? ligne : 0;
                break;
            }
            groupe.derniereLigne = ligne;
            if (reste == 0) {
                groupe.commeEcrit = true;
                break;
            }
            if (l.derniere) {
                break;
            }
        }
        finirLecture(c);
    });
    return groupe;
}

LigneDeNombres lireLigneSeule(Controle& c, const FormatFichier& f, const Position& ici)
{
    return lireLigneAuChamp(c, f, 0, ici);
}

LigneDeNombres lireLigneAuChamp(Controle& c, const FormatFichier& f, int champ, const Position& ici)
{
    LigneDeNombres ligne{};
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        lireLigne(c, f, champ, pos, ligne);
        if (ligne.arret) {
            compterMotsApres(c, pos, ligne);
        }
        finirLecture(c);
    });
    return ligne;
}
