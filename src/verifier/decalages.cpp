// decalages.cpp: the lines held against the records as they are read, each line's numbers as
// disposition.h reads them: the findings on a line that shifts the records (a count too short or
// too long, records that a line mixes, two glued lines, a totals row, a thousands separator),
// the notes on a layout that the program reads as written, and what a shift makes it read.
#include <cstdio>

#include "commun/nombres.h"
#include "verifier/citation.h"
#include "verifier/decalages.h"
#include "verifier/disposition.h"
#include "verifier/mots.h"

namespace
{

// Room for the values of a record quoted in a note, and for the list that names them.
constexpr int TAILLE_ENREGISTREMENT = CHAMPS_MAX * (TAILLE_EXTRAIT + 2);
constexpr int TAILLE_VALEURS = CHAMPS_MAX * (TAILLE_EXTRAIT + 32);

// ajouter: appends texte to the text being built in tampon at n, as far as it fits
template <std::size_t TAILLE>
void ajouter(char (&tampon)[TAILLE], std::size_t& n, const char* texte)
{
    const int ecrits = std::snprintf(tampon + n, TAILLE - n, "%s", texte);
    n = ecrits < 0 || n + static_cast<std::size_t>(ecrits) >= TAILLE
            ? TAILLE - 1
            : n + static_cast<std::size_t>(ecrits);
}

// commencerDecalage: starts at line ligne, its cause, the shift of the records being read, whose
// first shifted record is yet to be shown
void commencerDecalage(Controle& c, Decalage& d, long ligne)
{
    d.actif = true;
    d.montre = false;
    c.decalage = ligne;
}

// finDuMot: the offset where the word that starts at debut ends, at the next white space
long finDuMot(Controle& c, long debut)
{
    unsigned char mot[TAILLE_SANS_MILLIERS];
    return debut + lireMot(c, debut, -1, mot, TAILLE_SANS_MILLIERS);
}

// signalerMilliers: the finding on a line of too many words, ligne, when a run of them is
// one number written with thousands separators that lands in a decimal field; returns whether it
// made one, and sets dedans to whether that run lies within the line's first record
bool signalerMilliers(Controle& c, const FormatFichier& f, const LigneDeNombres& ligne,
                      bool& dedans)
{
    const int n = f.nbChamps;
    const long trop = ligne.mots - n;
    if (trop < 1 || ligne.mots > NOMBRES_GARDES) {
        return false;
    }
    const int k = static_cast<int>(trop);
    for (int i = 0; i + k < ligne.mots && i < n; ++i) {
        if (f.entiers[i]) {
            continue;
        }
        const long fin = finDuMot(c, ligne.debuts[i + k].octet);
        unsigned char mot[TAILLE_SANS_MILLIERS];
        const int longueur = lireMot(c, ligne.debuts[i].octet, fin, mot, TAILLE_SANS_MILLIERS);
        char nombre[TAILLE_SANS_MILLIERS];
        if (sansMilliers(mot, longueur, nombre)) {
            char texte[TAILLE_EXTRAIT];
            extraire(c, ligne.debuts[i].octet, fin, true, texte);
            constat(c, CONSTAT, ligne.debuts[i], "« %s » : séparateur de milliers ? écrivez %s.",
                    texte, nombre);
            dedans = i + k < n;
            return true;
        }
    }
    return false;
}

// estEcritEntier: whether number k of ligne, a word of its own, is written as a plain integer
bool estEcritEntier(Controle& c, const LigneDeNombres& ligne, int k)
{
    unsigned char mot[TAILLE_SANS_MILLIERS];
    const int n = lireMot(c, ligne.debuts[k].octet, -1, mot, TAILLE_SANS_MILLIERS);
    return n < TAILLE_SANS_MILLIERS && estNombreSimple(mot, n, true);
}

// champManquant: the field that a line of one number too few, each a word of its own, lacks,
// when the values tell it (a client's integer then decimal: the flag), or -1; an article's three
// decimals look alike
int champManquant(Controle& c, const FormatFichier& f, const LigneDeNombres& ligne)
{
    if (f.champDrapeau < 0 || ligne.mots != f.nbChamps - 1) {
        return -1;
    }
    int trouve = -1;
    for (int sans = 0; sans < f.nbChamps; ++sans) {
        bool accorde = true;
        for (int k = 0, champ = 0; k < ligne.mots; ++k, ++champ) {
            champ += champ == sans ? 1 : 0;
            // Any plain number is a decimal; an integer field takes a plain integer alone.
            accorde = accorde && (!f.entiers[champ] || estEcritEntier(c, ligne, k));
        }
        if (accorde) {
            if (trouve >= 0) {
                return -1;
            }
            trouve = sans;
        }
    }
    return trouve;
}

// chiffresApresLePoint: the digits after the point of the n bytes at mot, -1 when they have no
// point
int chiffresApresLePoint(const unsigned char* mot, int n)
{
    int i = 0;
    while (i < n && mot[i] != '.') {
        ++i;
    }
    if (i == n) {
        return -1;
    }
    int chiffres = 0;
    while (i + 1 + chiffres < n && estChiffre(mot[i + 1 + chiffres])) {
        ++chiffres;
    }
    return chiffres;
}

// chiffresDeFraction: the digits after the point of the word at debut, -1 when it has no point
int chiffresDeFraction(Controle& c, long debut)
{
    unsigned char mot[TAILLE_SANS_MILLIERS];
    return chiffresApresLePoint(mot, lireMot(c, debut, -1, mot, TAILLE_SANS_MILLIERS));
}

// estDecimalEcrit: whether word k of ligne is a plain decimal number written with a point
bool estDecimalEcrit(Controle& c, const LigneDeNombres& ligne, int k)
{
    unsigned char mot[TAILLE_SANS_MILLIERS];
    const int n = lireMot(c, ligne.debuts[k].octet, -1, mot, TAILLE_SANS_MILLIERS);
    return n < TAILLE_SANS_MILLIERS && estNombreSimple(mot, n, false)
           && chiffresApresLePoint(mot, n) >= 0;
}

// signalerTotaux: the finding on the file's last line, ended by a line end, when it holds fewer
// words than a record and each a decimal written with a point: a totals row; returns whether it
// made it
bool signalerTotaux(Controle& c, const FormatFichier& f, const LigneDeNombres& ligne)
{
    if (!ligne.derniere || !ligne.finDeLigne || ligne.arret || ligne.mots >= f.nbChamps) {
        return false;
    }
    for (int k = 0; k < ligne.mots; ++k) {
        if (!estDecimalEcrit(c, ligne, k)) {
            return false;
        }
    }
    constat(c, CONSTAT, ligne.finDernier, "%ld %s, un %s en a %d : ligne de totaux ?", ligne.mots,
            ligne.mots <= 1 ? "nombre" : "nombres", f.singulier, f.nbChamps);
    return true;
}

// signalerCollees: the finding on a line of twice a record's words less one, read from a record's
// start, when one decimal word of its first record has more digits after its point than the same
// field on the line d.modele: the line end before the next line's first number was lost; returns
// whether it made it
bool signalerCollees(Controle& c, const FormatFichier& f, const Decalage& d,
                     const LigneDeNombres& ligne)
{
    if (d.modele.ligne == 0 || ligne.arret || ligne.mots != 2L * f.nbChamps - 1) {
        return false;
    }
    const LigneDeNombres modele = lireLigneSeule(c, f, d.modele);
    for (int k = 0; k < f.nbChamps && k < modele.mots; ++k) {
        if (f.entiers[k]) {
            continue;
        }
        const int colonne = chiffresDeFraction(c, modele.debuts[k].octet);
        if (colonne >= 0 && chiffresDeFraction(c, ligne.debuts[k].octet) > colonne) {
            char texte[TAILLE_EXTRAIT];
            extraire(c, ligne.debuts[k].octet, -1, false, texte);
            constat(c, CONSTAT, ligne.debuts[k],
                    "deux lignes collées ? « %s » semble finir par le début de la ligne suivante.",
                    texte);
            return true;
        }
    }
    return false;
}

// Room for a record quoted as the program reads it.
struct EnregistrementCite {
    char texte[TAILLE_ENREGISTREMENT];
    Position debut; // its first number
    Position apres; // where the next number starts
};

// citerEnregistrement: the record of f that starts at debut, its numbers quoted as the program
// reads them (glued ones stay glued, the others a space apart); the stream is put back
EnregistrementCite citerEnregistrement(Controle& c, const FormatFichier& f, const Position& debut)
{
    EnregistrementCite e{};
    e.debut = debut;
    e.apres = debut;
    Position pos = debut;
    long fin = -1;
    std::size_t n = 0;
    ailleurs(c, debut.octet, [&] {
        for (int champ = 0; champ < f.nbChamps && sauterBlancs(c.flux, pos); ++champ) {
            Nombre lu{};
            if (!lireNombreIci(c, f, champ, pos, lu)) {
                break;
            }
            char texte[TAILLE_EXTRAIT];
            extraire(c, lu.debut.octet, lu.fin, false, texte);
            ajouter(e.texte, n, champ > 0 && lu.debut.octet != fin ? " " : "");
            ajouter(e.texte, n, texte);
            fin = lu.fin;
        }
        if (sauterBlancs(c.flux, pos)) {
            e.apres = pos;
        }
        finirLecture(c);
    });
    return e;
}

// signalerMelange: the finding on line ligne, which ends the record that begins at debut and
// holds the start or the whole of another: what the program reads of the two; the records are
// shifted from debut's line on
void signalerMelange(Controle& c, const FormatFichier& f, Decalage& d, const Position& debut,
                     long ligne)
{
    const EnregistrementCite premier = citerEnregistrement(c, f, debut);
    const EnregistrementCite second = citerEnregistrement(c, f, premier.apres);
    if (debut.ligne == ligne) {
        constat(
            c, CONSTAT, second.debut,
            "la ligne %ld tient %s entier et en commence un autre : le programme lit « %s », puis « %s ».",
            ligne, f.defini, premier.texte, second.texte);
    } else {
        constat(
            c, CONSTAT, second.debut,
            "la ligne %ld finit %s commencé ligne %ld et en commence un autre : le programme lit « %s », puis « %s ».",
            ligne, f.defini, debut.ligne, premier.texte, second.texte);
    }
    // Both records are shown: what follows is their consequence, once a file.
    d.melange = true;
    d.actif = true;
    d.montre = true;
    d.ceLui = true;
    d.ecrit = ligne;
    c.decalage = debut.ligne;
}

// melangeLesEnregistrements: whether the line at ici, read as the loader reads it on from the
// record being read, holds the end of one record and the start or the whole of another
bool melangeLesEnregistrements(Controle& c, const FormatFichier& f, const Decalage& d,
                               const Position& ici)
{
    const int n = f.nbChamps;
    const int dedans = static_cast<int>(d.nombres % n);
    const LigneDeNombres ligne = lireLigneAuChamp(c, f, dedans, ici);
    if (ligne.arret || ligne.colle) {
        return false;
    }
    const long k = ligne.nombres;
    return dedans > 0 ? k > n - dedans : k > n && k % n != 0;
}

// signalerLigne: the finding on a line of too few or too many numbers, ligne, each a word of its
// own, that starts a record when aligne; sets dedans to whether the line's first record is read
// otherwise than written
void signalerLigne(Controle& c, const FormatFichier& f, const LigneDeNombres& ligne, bool aligne,
                   bool& dedans)
{
    const int n = f.nbChamps;
    const long nb = ligne.mots;
    const char* nombres = nb <= 1 ? "nombre" : "nombres";
    const int manquant = champManquant(c, f, ligne);
    dedans = false;
    // A thousands separator joins two words of one record: of a line that starts one.
    if (aligne && signalerMilliers(c, f, ligne, dedans)) {
        return;
    }
    if (nb < n && ligne.derniere && !ligne.finDeLigne && aligne) {
        constat(c, CONSTAT, ligne.finDernier, "%ld %s, un %s en a %d : fichier coupé ?", nb,
                nombres, f.singulier, n);
    } else if (manquant >= 0) {
        constat(c, CONSTAT, ligne.finDernier, "%ld %s, un %s en a %d : %s manque ?", nb, nombres,
                f.singulier, n, f.champs[manquant].nom);
    } else if (nb == n - 1) {
        constat(c, CONSTAT, ligne.finDernier, "%ld %s, un %s en a %d : un nombre manque ?", nb,
                nombres, f.singulier, n);
    } else if (nb < n) {
        constat(c, CONSTAT, ligne.finDernier, "%ld %s, un %s en a %d : il en manque %ld ?", nb,
                nombres, f.singulier, n, n - nb);
    } else if (nb == n + 1) {
        constat(c, CONSTAT, ligne.enTrop, "%ld %s, un %s en a %d : un de trop ?", nb, nombres,
                f.singulier, n);
    } else {
        constat(c, CONSTAT, ligne.enTrop, "%ld %s, un %s en a %d : %ld de trop ?", nb, nombres,
                f.singulier, n, nb - n);
    }
}

// noterEcrit: the note at ici on the lines of groupe, which the program reads as written
void noterEcrit(Controle& c, const FormatFichier& f, const Position& ici, const GroupeEcrit& groupe)
{
    char lieu[64];
    if (groupe.derniereLigne == ici.ligne) {
        std::snprintf(lieu, sizeof lieu, "sur cette ligne");
    } else {
        std::snprintf(lieu, sizeof lieu, "sur les lignes %ld à %ld", ici.ligne,
                      groupe.derniereLigne);
    }
    const long nb = groupe.nombres / f.nbChamps;
    if (nb == 1) {
        constat(c, NOTE, ici,
                "%ld nombres %s, soit 1 %s : le programme le lit tel qu'il est écrit.",
                groupe.nombres, lieu, f.singulier);
    } else {
        constat(c, NOTE, ici,
                "%ld nombres %s, soit %ld %s : le programme les lit tels qu'ils sont écrits.",
                groupe.nombres, lieu, nb, f.pluriel);
    }
}

// noterPartout: the note at ici, the first line of a file whose every line holds d.colonnes
// numbers, a count that the program reads as written: a record over several lines, or several
// records a line
void noterPartout(Controle& c, const FormatFichier& f, const Decalage& d, const Position& ici)
{
    const int n = f.nbChamps;
    const int m = d.colonnes;
    if (m < n) {
        constat(
            c, NOTE, ici,
            "chaque ligne a %d %s, un %s en a %d : le programme lit chaque %s sur %d lignes, tel qu'il est écrit.",
            m, m <= 1 ? "nombre" : "nombres", f.singulier, n, f.singulier, n / m);
    } else {
        constat(
            c, NOTE, ici,
            "chaque ligne a %d nombres, un %s en a %d : le programme lit %d %s par ligne, tels qu'ils sont écrits.",
            m, f.singulier, n, m / n, f.pluriel);
    }
}

// signalerColonnes: the finding at ici, the first line of a file whose every line holds
// d.colonnes numbers, not a record's count; the shift it makes runs through the file
void signalerColonnes(Controle& c, const FormatFichier& f, Decalage& d, const Position& ici)
{
    const LigneDeNombres ligne = lireLigneSeule(c, f, ici);
    const int n = f.nbChamps;
    const int m = d.colonnes;
    const char* nombres = m <= 1 ? "nombre" : "nombres";
    if (m == n + 1) {
        constat(c, CONSTAT, ligne.enTrop,
                "chaque ligne a %d %s, un %s en a %d : une colonne de trop ?", m, nombres,
                f.singulier, n);
    } else if (m > n) {
        constat(c, CONSTAT, ligne.enTrop,
                "chaque ligne a %d %s, un %s en a %d : %d colonnes de trop ?", m, nombres,
                f.singulier, n, m - n);
    } else {
        // Fewer numbers a line than a record's, read otherwise than written: one fewer, for
        // records of three or four fields, every other such count dividing the record's.
        constat(c, CONSTAT, ligne.finDernier,
                "chaque ligne a %d %s, un %s en a %d : une colonne manque ?", m, nombres,
                f.singulier, n);
    }
    commencerDecalage(c, d, ici.ligne);
}

} // namespace

void montrerDecale(Controle& c, const FormatFichier& f, const Enregistrement& e)
{
    char lu[TAILLE_ENREGISTREMENT] = "";
    char valeurs[TAILLE_VALEURS] = "";
    std::size_t nLu = 0;
    std::size_t nValeurs = 0;
    for (int champ = 0; champ < f.nbChamps; ++champ) {
        char texte[TAILLE_EXTRAIT];
        extraire(c, e.debuts[champ].octet, e.fins[champ], false, texte);
        // Numbers glued in the file stay glued in the quote.
        if (champ > 0 && e.debuts[champ].octet != e.fins[champ - 1]) {
            ajouter(lu, nLu, " ");
        }
        ajouter(lu, nLu, texte);
        ajouter(valeurs, nValeurs, champ > 0 ? ", " : "");
        ajouter(valeurs, nValeurs, f.champs[champ].court);
        ajouter(valeurs, nValeurs, " ");
        ajouter(valeurs, nValeurs, texte);
    }
    constat(c, NOTE, e.debuts[0], "le programme lit donc « %s » : %s.", lu, valeurs);
}

void nouvelleLigne(Controle& c, const FormatFichier& f, Decalage& d, const Position& ici)
{
    if (d.colonnes > 0) {
        if (ici.ligne == d.ligneColonnes && !d.actif) {
            if (d.partout) {
                noterPartout(c, f, d, ici);
            } else {
                signalerColonnes(c, f, d, ici);
            }
        }
        return;
    }
    const bool aligne = d.nombres % f.nbChamps == 0;
    if (!d.motif) {
        // No layout to hold the lines against: only a line that mixes the end of one record and
        // another, the lines making up for each other (told once), and a number written with
        // thousands separators, which the program reads as several, are told.
        if (!d.melange && melangeLesEnregistrements(c, f, d, ici) && !c.panne) {
            signalerMelange(c, f, d, d.enCours, ici.ligne);
            return;
        }
        if (aligne) {
            const LigneDeNombres ligne = lireLigneSeule(c, f, ici);
            bool dedans = false;
            if (!c.panne && ligne.mots > f.nbChamps) {
                signalerMilliers(c, f, ligne, dedans);
            }
        }
        return;
    }
    if (d.actif && aligne) {
        if (d.derniereLigne > c.decalage) {
            constat(
                c, NOTE, ici,
                "ici les enregistrements reprennent un par ligne : le décalage de la ligne %ld court jusqu'à la ligne %ld.",
                c.decalage, d.derniereLigne);
        } else {
            constat(c, NOTE, ici, "ici les enregistrements reprennent un par ligne.");
        }
        d.actif = false;
        c.decalage = 0;
    }
    d.ligneEntiere = false;
    if (ici.ligne <= d.ecrit) {
        return;
    }
    const LigneDeNombres ligne = lireLigneSeule(c, f, ici);
    d.ligneEntiere = ligne.nombres == f.nbChamps;
    if (c.panne) {
        return;
    }
    if (d.ligneEntiere && ligne.mots == f.nbChamps) {
        d.modele = estPropre(ligne) ? ici : d.modele;
        return;
    }
    bool dedans = false;
    // A totals row, or two lines glued by a lost line end: said so, in place of a count, and what
    // follows is their consequence.
    if (!d.actif && aligne && (signalerTotaux(c, f, ligne) || signalerCollees(c, f, d, ligne))) {
        commencerDecalage(c, d, ici.ligne);
        return;
    }
    if (!estPropre(ligne)) {
        // Text the readers refuse, or a word they read as two numbers (1 299,00, 9.6.0): the
        // findings on the values say the rest.
        if (aligne && ligne.mots > f.nbChamps && signalerMilliers(c, f, ligne, dedans)
            && !d.actif) {
            commencerDecalage(c, d, ici.ligne);
            d.ceLui = dedans;
        }
        return;
    }
    if (!d.actif && aligne) {
        const GroupeEcrit groupe = lireGroupe(c, f, ici);
        if (groupe.commeEcrit && !c.panne) {
            noterEcrit(c, f, ici, groupe);
            d.ecrit = groupe.derniereLigne;
            return;
        }
        if (groupe.ligneMelee > 0 && !c.panne) {
            signalerMelange(c, f, d, ici, groupe.ligneMelee);
            return;
        }
    }
    signalerLigne(c, f, ligne, aligne, dedans);
    if (!d.actif) {
        commencerDecalage(c, d, ici.ligne);
        d.ceLui = dedans;
    }
}

void noterCollage(Controle& c, Decalage& d, Enregistrement& e, const Precedent& prec, int champ,
                  const Position& debut, long fin)
{
    Genre genre = d.actif ? SUITE : CONSTAT;
    d.coupe = prec.debut.ligne;
    if (d.motif && !d.actif && !d.ligneEntiere) {
        // The rest of the word takes the next field: every later record is shifted, unless the
        // line still holds one record, which the next line follows.
        commencerDecalage(c, d, prec.debut.ligne);
    }
    e.collages[e.nbCollages++] = Collage{prec, champ, debut, fin, genre};
}

void signalerCollages(Controle& c, const FormatFichier& f, const Enregistrement& e, Genre genre)
{
    for (int i = 0; i < e.nbCollages; ++i) {
        const Collage& k = e.collages[i];
        if (k.genre != genre) {
            continue;
        }
        char lu[TAILLE_EXTRAIT];
        char reste[TAILLE_EXTRAIT];
        extraire(c, k.coupe.debut.octet, k.coupe.fin, false, lu);
        extraire(c, k.debut.octet, k.fin, false, reste);
        const char* devient = k.champ == 0 ? f.suivant : f.champs[k.champ].nom;
        if (f.entiers[k.coupe.champ]) {
            constat(c, genre, k.coupe.debut,
                    "%s est un nombre entier : seul « %s » est lu, et « %s » devient %s.",
                    f.champs[k.coupe.champ].indefini, lu, reste, devient);
        } else {
            // A decimal word that the reader ends early, such as 9.6.0 or 10-6.
            char mot[TAILLE_EXTRAIT];
            extraire(c, k.coupe.debut.octet, -1, false, mot);
            const Champ& champ = f.champs[k.coupe.champ];
            constat(c, genre, k.coupe.debut, "%s « %s » est lu%s %s, puis « %s » devient %s.",
                    champ.nom, mot, champ.accord, lu, reste, devient);
        }
    }
}
