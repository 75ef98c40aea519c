// verification.cpp: the data-file checker. Each file is read with the loaders' own field steps,
// so the checker counts the records that the program gets; between the fields it skips the same
// white space itself, to know the line and column where each number starts. When most lines of
// the file hold one record each, the records are also held against the lines: a line of too few
// or too many numbers, or an integer written with a fraction, shifts every later record, and
// what follows from that shift is told as its consequence.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/nombres.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "donnees/fichiers.h"
#include "verifier/chemins.h"
#include "verifier/citation.h"
#include "verifier/constats.h"
#include "verifier/correction.h"
#include "verifier/disposition.h"
#include "verifier/verifier.h"

// One field as read: an integer field sets entier (and sature when it lay beyond 32 bits), a
// decimal one reel.
struct Valeur {
    int entier;
    bool sature;
    float reel;
};

// What sets the two files apart for the checker.
struct Format {
    int nbChamps;
    const char* const* noms;    // each field, as a sentence names it: "le poids"
    const char* const* courts;  // each field in a list of values: "poids"; the first: "article"
    const char* const* entiers; // each integer field with "un": "une référence"; nullptr others
    const char* suivant;   // the next record's first field: "la référence de l'article suivant"
    int champDrapeau;      // the suspension flag's field, or -1
    const char* singulier; // "article"
    const char* pluriel;   // "articles"
    const char* defini;    // "l'article"
    const char* vide;      // what the program works with when the file cannot be read
    Lecture (*lireChamp)(std::FILE*, int, Valeur&);
};

// The number read last, which a stop or the next number may follow with no white space between.
struct Precedent {
    bool existe;
    Position debut;
    long fin;
    int champ;
};

constexpr int CHAMPS_MAX = 4;
// The folder that holds the data files, below the shop's folder.
constexpr const char* DOSSIER_DONNEES = "donnee";
// Room for the values of a record quoted in a note, and for the list that names them.
constexpr int TAILLE_ENREGISTREMENT = CHAMPS_MAX * (TAILLE_EXTRAIT + 2);
constexpr int TAILLE_VALEURS = CHAMPS_MAX * (TAILLE_EXTRAIT + 32);

// champArticle: reads field champ of a catalogue record with the reader of its kind, as the
// catalogue's table of integer fields gives it, learning whether an integer saturated
static Lecture champArticle(std::FILE* flux, int champ, Valeur& valeur)
{
    return scanNombre(flux, ENTIERS_ARTICLE[champ], valeur.entier, valeur.sature, valeur.reel);
}

// champClient: reads field champ of a register record with the reader of its kind, as the
// register's table of integer fields gives it, learning whether an integer saturated
static Lecture champClient(std::FILE* flux, int champ, Valeur& valeur)
{
    return scanNombre(flux, ENTIERS_CLIENT[champ], valeur.entier, valeur.sature, valeur.reel);
}

// sauterBlancs: skips the white space that the readers skip, moving pos past it; returns whether
// something other than white space follows
static bool sauterBlancs(std::FILE* flux, Position& pos)
{
    int c = std::getc(flux);
    while (c != EOF && estBlancDeLecture(c)) {
        avancer(pos, c);
        c = std::getc(flux);
    }
    if (c == EOF) {
        return false;
    }
    std::ungetc(c, flux);
    return true;
}

// lireOctets: reads the n bytes at offset debut into octets (EOF past the end of the file)
static void lireOctets(Controle& c, long debut, int octets[], int n)
{
    for (int i = 0; i < n; ++i) {
        octets[i] = EOF;
    }
    ailleurs(c, debut, [&] {
        for (int i = 0; i < n; ++i) {
            octets[i] = std::getc(c.flux);
        }
    });
}

// nomDuCompte: the record's name for a count of nb, singular for 0 and 1 as French has it
static const char* nomDuCompte(const Format& f, long nb)
{
    return nb <= 1 ? f.singulier : f.pluriel;
}

// signalerNegatif: the finding on field champ, a number below 0 from debut to fin
static void signalerNegatif(Controle& c, Genre genre, const Format& f, int champ,
                            const Position& debut, long fin)
{
    char texte[TAILLE_EXTRAIT];
    extraire(c, debut.octet, fin, false, texte);
    constat(c, genre, debut, "valeur négative pour %s : « %s ».", f.noms[champ], texte);
}

// examinerEntier: the findings on an integer field that the program stores
static void examinerEntier(Controle& c, Genre genre, const Format& f, int champ,
                           const Position& debut, long fin, const Valeur& valeur)
{
    if (valeur.sature) {
        char texte[TAILLE_EXTRAIT];
        extraire(c, debut.octet, fin, false, texte);
        if (valeur.entier > 0) {
            constat(c, genre, debut, "« %s » trop grand : au-delà de 2 147 483 647, %s vaut %d.",
                    texte, f.noms[champ], valeur.entier);
        } else {
            constat(c, genre, debut, "« %s » trop petit : en deçà de −2 147 483 648, %s vaut %d.",
                    texte, f.noms[champ], valeur.entier);
        }
    }
    if (champ == f.champDrapeau) {
        if (valeur.entier != 0 && valeur.entier != 1) {
            constat(
                c, genre, debut,
                "drapeau de suspension %d au lieu de 0 ou 1 : ce client n'est pas suspendu, seul 1 suspend.",
                valeur.entier);
        }
    } else if (valeur.entier < 0 && !valeur.sature) {
        signalerNegatif(c, genre, f, champ, debut, fin);
    }
}

// examinerReel: the findings on a decimal field that the program stores
static void examinerReel(Controle& c, Genre genre, const Format& f, int champ,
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
        constat(c, genre, debut, "valeur indéfinie (NaN) pour %s : « %s ».", f.noms[champ], texte);
    } else {
        constat(c, genre, debut, "valeur infinie pour %s : « %s ».", f.noms[champ], texte);
    }
}

// Keys of the records stored so far and the lines where they start.
struct Cles {
    int cle[TAILLE_TABLEAU];
    long ligne[TAILLE_TABLEAU];
};

// An integer whose read stopped inside its word, the rest of the word read as field champ.
struct Collage {
    Precedent entier;
    int champ;
    Position debut;
    long fin;
    Genre genre; // CONSTAT when it is the cause of a shift or no shift is followed
};

// A record as read: where each field starts and ends, its values.
struct Enregistrement {
    Position debuts[CHAMPS_MAX];
    long fins[CHAMPS_MAX];
    Valeur valeurs[CHAMPS_MAX];
    bool premiers[CHAMPS_MAX];    // the field is the first number of its line
    Collage collages[CHAMPS_MAX]; // integers glued to the number after them, within the record
    int nbCollages;               // or from the one before it
};

// examinerChamp: the findings on field champ of a record that the program stores
static void examinerChamp(Controle& c, Genre genre, const Format& f, int champ,
                          const Enregistrement& e)
{
    if (f.entiers[champ] != nullptr) {
        examinerEntier(c, genre, f, champ, e.debuts[champ], e.fins[champ], e.valeurs[champ]);
    } else {
        examinerReel(c, genre, f, champ, e.debuts[champ], e.fins[champ], e.valeurs[champ].reel);
    }
}

// examiner: the findings on the record that the program stores at index nb, in the order of the
// file (a key beyond 32 bits before the duplicate that it may make)
static void examiner(Controle& c, Genre genre, const Format& f, const Enregistrement& e, Cles& cles,
                     int nb)
{
    examinerChamp(c, genre, f, 0, e);
    const int cle = e.valeurs[0].entier;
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

// ajouter: appends texte to the text being built in tampon at n, as far as it fits
template <std::size_t TAILLE>
static void ajouter(char (&tampon)[TAILLE], std::size_t& n, const char* texte)
{
    const int ecrits = std::snprintf(tampon + n, TAILLE - n, "%s", texte);
    n = ecrits < 0 || n + static_cast<std::size_t>(ecrits) >= TAILLE
            ? TAILLE - 1
            : n + static_cast<std::size_t>(ecrits);
}

// montrerDecale: the note on the first record that the shift moves, as the program reads it
static void montrerDecale(Controle& c, const Format& f, const Enregistrement& e)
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
        ajouter(valeurs, nValeurs, f.courts[champ]);
        ajouter(valeurs, nValeurs, " ");
        ajouter(valeurs, nValeurs, texte);
    }
    constat(c, NOTE, e.debuts[0], "le programme lit donc « %s » : %s.", lu, valeurs);
}

// Records after the capacity, which the program never reads.
struct EnTrop {
    int nb;
    Position premier;
    long derniereLigne;
};

// Where and why reading ends.
struct Fin {
    bool entier; // at the end of the file, after a whole record
    long ligne;  // otherwise the line of the finding that says why
};

// The shift of the records against the lines, in a file of one record a line.
struct Decalage {
    bool motif;         // the file holds one record a line: lines are held against records
    bool actif;         // the records being read are shifted; c.decalage is the line of the cause
    bool montre;        // the first shifted record has been shown
    long nombres;       // numbers read so far, all records together
    long derniereLigne; // the line of the last number read, 0 before the first
};

// signalerLigne: the finding on a line of too few or too many numbers, ligne, read from ici
static void signalerLigne(Controle& c, const Format& f, const LigneEcrite& ligne)
{
    const int n = f.nbChamps;
    const char* nombres = ligne.mots <= 1 ? "nombre" : "nombres";
    if (ligne.mots == n - 1) {
        constat(c, CONSTAT, ligne.finDernier, "%d %s, un %s en a %d : %s manque ?", ligne.mots,
                nombres, f.singulier, n, f.noms[n - 1]);
    } else if (ligne.mots < n) {
        constat(c, CONSTAT, ligne.finDernier, "%d %s, un %s en a %d : il en manque %d ?",
                ligne.mots, nombres, f.singulier, n, n - ligne.mots);
    } else if (ligne.mots == n + 1) {
        constat(c, CONSTAT, ligne.enTrop, "%d %s, un %s en a %d : un de trop ?", ligne.mots,
                nombres, f.singulier, n);
    } else {
        constat(c, CONSTAT, ligne.enTrop, "%d %s, un %s en a %d : %d de trop ?", ligne.mots,
                nombres, f.singulier, n, ligne.mots - n);
    }
}

// nouvelleLigne: at ici, the first number of a line, ends a shift that the line's start ends and
// holds the line against a record; nombres: the numbers read before it
static void nouvelleLigne(Controle& c, const Format& f, Decalage& d, const Position& ici)
{
    const bool aligne = d.nombres % f.nbChamps == 0;
    if (d.actif && aligne) {
        constat(
            c, NOTE, ici,
            "ici les enregistrements reprennent un par ligne : le décalage de la ligne %ld court jusqu'à la ligne %ld.",
            c.decalage, d.derniereLigne);
        d.actif = false;
        c.decalage = 0;
    }
    const LigneEcrite ligne = lireLigne(c, ici, f.nbChamps);
    if (!ligne.propre || ligne.mots == f.nbChamps || c.panne) {
        return;
    }
    signalerLigne(c, f, ligne);
    if (!d.actif) {
        d.actif = true;
        d.montre = false;
        c.decalage = ici.ligne;
    }
}

// noterCollage: notes in e the integer prec, whose read stopped inside its word, where the rest
// of the word was read as field champ, from debut to fin; the shift it makes starts there
static void noterCollage(Controle& c, Decalage& d, Enregistrement& e, const Precedent& prec,
                         int champ, const Position& debut, long fin)
{
    Genre genre = d.actif ? SUITE : CONSTAT;
    if (d.motif && !d.actif) {
        // The number after the integer takes the next field: every later record is shifted.
        d.actif = true;
        d.montre = false;
        c.decalage = prec.debut.ligne;
    }
    e.collages[e.nbCollages++] = Collage{prec, champ, debut, fin, genre};
}

// signalerCollages: the findings on the integers of e glued to the number after them, those of
// genre genre
static void signalerCollages(Controle& c, const Format& f, const Enregistrement& e, Genre genre)
{
    for (int i = 0; i < e.nbCollages; ++i) {
        const Collage& k = e.collages[i];
        if (k.genre != genre) {
            continue;
        }
        char entier[TAILLE_EXTRAIT];
        char reste[TAILLE_EXTRAIT];
        extraire(c, k.entier.debut.octet, k.entier.fin, false, entier);
        extraire(c, k.debut.octet, k.fin, false, reste);
        constat(c, genre, k.entier.debut,
                "%s est un nombre entier : seul « %s » est lu, et « %s » devient %s.",
                f.entiers[k.entier.champ], entier, reste,
                k.champ == 0 ? f.suivant : f.noms[k.champ]);
    }
}

// estChiffreOctet: whether octet is a decimal digit
static bool estChiffreOctet(int octet)
{
    return octet >= '0' && octet <= '9';
}

// signalerVirgule: the finding on a comma or semicolon right after the number prec, which the
// reader read up to it; garde: the record of prec is whole and kept; returns the position it
// names
static Position signalerVirgule(Controle& c, const Format& f, const Precedent& prec, int separateur,
                                bool garde)
{
    char texte[TAILLE_EXTRAIT];
    extraire(c, prec.debut.octet, -1, false, texte);
    int virgules = 0;
    for (const char* t = texte; *t != '\0'; ++t) {
        virgules += *t == ',' ? 1 : 0;
    }
    char lu[TAILLE_EXTRAIT];
    extraire(c, prec.debut.octet, prec.fin, false, lu);
    if (separateur == ';' || virgules >= 2) {
        constat(
            c, CONSTAT, prec.debut,
            "nombres séparés par « %c » dans « %s » : seuls les blancs les séparent, la lecture s'arrête au premier « %c ».",
            separateur, texte, separateur);
    } else if (f.entiers[prec.champ] != nullptr) {
        constat(
            c, CONSTAT, prec.debut,
            "%s est un nombre entier : seul « %s » est lu, puis la lecture s'arrête à la virgule.",
            f.entiers[prec.champ], lu);
    } else if (garde) {
        constat(
            c, CONSTAT, prec.debut,
            "virgule au lieu du point décimal dans « %s » : %s est gardé avec %s « %s », puis la lecture s'arrête à la virgule.",
            texte, f.defini, f.noms[prec.champ], lu);
    } else {
        constat(
            c, CONSTAT, prec.debut,
            "virgule au lieu du point décimal dans « %s » : seul « %s » est lu, la lecture s'arrête à la virgule et %s est perdu.",
            texte, lu, f.defini);
    }
    return prec.debut;
}

// estLettreO: whether the bytes o, where a number was due, are the letter O standing for a zero:
// an O alone, glued to the number before it, or followed by a digit, a point or a comma
static bool estLettreO(const int o[], bool colle)
{
    if (o[0] != 'O' && o[0] != 'o') {
        return false;
    }
    const bool seul = o[1] == EOF || estBlancDeLecture(o[1]);
    return colle || seul || estChiffreOctet(o[1]) || o[1] == '.' || o[1] == ',';
}

// signalerArret: the finding on the text at ici, where field champ could not be read and reading
// stops; enTete: nothing was read before it; returns the position it names
static Position signalerArret(Controle& c, const Format& f, const Position& ici,
                              const Precedent& prec, int champ, bool enTete)
{
    int o[3];
    lireOctets(c, ici.octet, o, 3);
    const bool colle = prec.existe && prec.fin == ici.octet;
    char texte[TAILLE_EXTRAIT];
    Position cite = ici;
    if (o[0] == 0xEF && o[1] == 0xBB && o[2] == 0xBF) {
        constat(
            c, CONSTAT, ici,
            "marque d'ordre des octets (BOM) laissée par un éditeur : la lecture s'arrête là ; enregistrez le fichier en UTF-8 sans BOM.");
    } else if (colle && (o[0] == ',' || o[0] == ';') && estChiffreOctet(o[1])) {
        cite = signalerVirgule(c, f, prec, o[0], champ == 0);
    } else if (estLettreO(o, colle)) {
        cite = colle ? prec.debut : ici;
        extraire(c, cite.octet, -1, false, texte);
        constat(c, CONSTAT, cite,
                "lettre O au lieu du chiffre 0 dans « %s » ? La lecture s'arrête à la lettre.",
                texte);
    } else if (colle && f.entiers[prec.champ] != nullptr) {
        char lu[TAILLE_EXTRAIT];
        extraire(c, prec.debut.octet, prec.fin, false, lu);
        extraire(c, ici.octet, -1, false, texte);
        cite = prec.debut;
        constat(c, CONSTAT, cite,
                "%s est un nombre entier : seul « %s » est lu, puis la lecture s'arrête à « %s ».",
                f.entiers[prec.champ], lu, texte);
    } else if (enTete
               && ((o[0] >= 'A' && o[0] <= 'Z') || (o[0] >= 'a' && o[0] <= 'z') || o[0] >= 0xC2
                   || o[0] == '#')) {
        extraire(c, ici.octet, -1, true, texte);
        constat(
            c, CONSTAT, ici,
            "ligne d'en-tête « %s » ? Le format n'a pas de ligne d'en-tête : supprimez-la. La lecture s'arrête là.",
            texte);
    } else {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, CONSTAT, ici, "« %s » n'est pas un nombre : la lecture s'arrête là.", texte);
    }
    return cite;
}

// Everything the reading of one file carries from record to record.
struct Lecteur {
    Position pos;
    Precedent prec;
    Cles cles;
    EnTrop enTrop;
    Decalage decalage;
    int nb;
};

// lireEnregistrement: reads the fields of one record into e as the loader does, holding each
// line against the records on the way; returns the number of fields read, texte false when the
// file ended before the next
static int lireEnregistrement(Controle& c, const Format& f, Lecteur& l, Enregistrement& e,
                              bool& texte)
{
    Decalage& d = l.decalage;
    // The records past the capacity are only counted: their lines are not judged.
    const bool juger = d.motif && l.nb < TAILLE_TABLEAU;
    texte = true;
    int champ = 0;
    for (; champ < f.nbChamps; ++champ) {
        if (!sauterBlancs(c.flux, l.pos)) {
            texte = false;
            break;
        }
        e.debuts[champ] = l.pos;
        e.premiers[champ] = l.pos.ligne != d.derniereLigne;
        if (e.premiers[champ] && juger) {
            nouvelleLigne(c, f, d, l.pos);
        }
        if (c.panne || f.lireChamp(c.flux, champ, e.valeurs[champ]) != LECTURE_VALEUR) {
            break;
        }
        // What a number read holds is ASCII on one line: one column a byte.
        e.fins[champ] = std::ftell(c.flux);
        if (e.fins[champ] < 0) {
            panne(c);
            break;
        }
        l.pos.colonne += e.fins[champ] - l.pos.octet;
        l.pos.octet = e.fins[champ];
        l.pos.apresCR = false;
        const bool colle = l.prec.existe && l.prec.fin == e.debuts[champ].octet
                           && f.entiers[l.prec.champ] != nullptr;
        if (colle && l.nb < TAILLE_TABLEAU) {
            noterCollage(c, d, e, l.prec, champ, e.debuts[champ], e.fins[champ]);
        }
        l.prec = Precedent{true, e.debuts[champ], e.fins[champ], champ};
        ++d.nombres;
        d.derniereLigne = l.pos.ligne;
    }
    return champ;
}

// garder: the findings on a whole record that the program stores, told as consequences when the
// shift moves it
static void garder(Controle& c, const Format& f, Lecteur& l, const Enregistrement& e)
{
    Decalage& d = l.decalage;
    const bool decale =
        e.nbCollages > 0 || !e.premiers[0] || e.debuts[f.nbChamps - 1].ligne != e.debuts[0].ligne;
    // The cause first, then what the program reads, then the consequences.
    signalerCollages(c, f, e, CONSTAT);
    if (d.actif && decale && !d.montre) {
        montrerDecale(c, f, e);
        d.montre = true;
    }
    signalerCollages(c, f, e, SUITE);
    examiner(c, d.actif && decale ? SUITE : CONSTAT, f, e, l.cles, l.nb);
}

// noterSiCorrigeable: under the finding at line ligne, a note when --corriger would mend that line
static void noterSiCorrigeable(Controle& c, const Format& f, long ligne)
{
    bool entiers[CHAMPS_MAX];
    for (int champ = 0; champ < f.nbChamps; ++champ) {
        entiers[champ] = f.entiers[champ] != nullptr;
    }
    if (estCorrigeable(c.nom, f.nbChamps, entiers, ligne)) {
        noterLigne(c, ligne, "corrigeable par --corriger.");
    }
}

// lireFichier: reads the open file record by record as the loader does, writing the findings;
// returns the number of records that the program stores and where reading ends
static int lireFichier(Controle& c, const Format& f, Fin& fin)
{
    Lecteur l{};
    l.pos = Position{1, 1, 0, 0, false};
    l.decalage.motif = unParLigne(c, f.nbChamps);
    Decalage& d = l.decalage;
    fin = Fin{true, 0};
    while (!c.panne) {
        Enregistrement e{};
        bool texte = true;
        const int champ = lireEnregistrement(c, f, l, e, texte);
        if (std::ferror(c.flux)) {
            panne(c);
        }
        if (c.panne) {
            break;
        }
        if (champ == f.nbChamps) {
            if (l.nb < TAILLE_TABLEAU) {
                garder(c, f, l, e);
                ++l.nb;
            } else {
                // As the loader, which stops at the capacity: counted, never examined.
                l.enTrop.premier = l.enTrop.nb == 0 ? e.debuts[0] : l.enTrop.premier;
                l.enTrop.derniereLigne = e.debuts[0].ligne;
                ++l.enTrop.nb;
            }
            continue;
        }
        if (l.enTrop.nb > 0 || (!texte && champ == 0)) {
            break;
        }
        fin.entier = false;
        signalerCollages(c, f, e, CONSTAT);
        signalerCollages(c, f, e, SUITE);
        if (!texte) {
            constat(c, d.actif ? SUITE : CONSTAT, e.debuts[0],
                    "%s incomplet à la fin du fichier : %d %s sur %d, il est ignoré.", f.singulier,
                    champ, champ <= 1 ? "nombre" : "nombres", f.nbChamps);
            fin.ligne = e.debuts[0].ligne;
        } else {
            fin.ligne = signalerArret(c, f, e.debuts[champ], l.prec, champ,
                                      l.nb == 0 && champ == 0 && !l.prec.existe)
                            .ligne;
            noterSiCorrigeable(c, f, fin.ligne);
            if (champ > 0 && e.debuts[0].ligne < e.debuts[champ].ligne) {
                constat(c, NOTE, e.debuts[0],
                        "%s commencé ici est perdu : la lecture s'arrête ligne %ld.", f.defini,
                        e.debuts[champ].ligne);
            }
        }
        break;
    }
    if (c.panne) {
        return l.nb;
    }
    if (d.actif) {
        constat(c, NOTE, l.prec.debut,
                "le décalage de la ligne %ld court jusqu'à la fin de la lecture, ligne %ld.",
                c.decalage, d.derniereLigne);
    }
    if (l.enTrop.nb > 0) {
        char compte[TAILLE_COMPTE];
        constat(
            c, CONSTAT, l.enTrop.premier,
            "au-delà de %d %s, le programme ignore celui-ci et tout ce qui suit : %s %s de plus, jusqu'à la ligne %ld.",
            TAILLE_TABLEAU, f.pluriel, grouper(l.enTrop.nb, compte), nomDuCompte(f, l.enTrop.nb),
            l.enTrop.derniereLigne);
        fin = Fin{false, l.enTrop.premier.ligne};
    }
    return l.nb;
}

// ouvrirDonnees: opens chemin for reading without waiting on a pipe, and keeps it only if it is
// a regular file or a folder (a folder is reported when it is read), sets ordinaire to whether
// it is one of those; returns the stream, or nullptr with errno set or ordinaire false
static std::FILE* ouvrirDonnees(const char* chemin, bool& ordinaire)
{
    ordinaire = true;
    struct stat etat {
    };
    const int fd = ouvrirSansAttendre(chemin, etat);
    if (fd < 0) {
        return nullptr;
    }
    // A pipe or a device would make the check wait, or read without end.
    ordinaire = S_ISREG(etat.st_mode) || S_ISDIR(etat.st_mode);
    std::FILE* flux = ordinaire && fcntl(fd, F_SETFL, 0) == 0 ? fdopen(fd, "r") : nullptr;
    if (flux == nullptr) {
        fermerEnGardantErrno(fd);
    }
    return flux;
}

// illisible: the summary of a file that the program cannot read either, after the reason on
// standard error
static Bilan illisible(const Format& f, const char* chemin, std::FILE* sortie, int enregistrements,
                       int constats)
{
    std::fprintf(sortie, "%s : illisible : le programme travaillera avec %s.\n", chemin, f.vide);
    return Bilan{enregistrements, constats, true};
}

// verifier: checks the file chemin of format f, findings and summary to sortie; returns the
// outcome
static Bilan verifier(const Format& f, const char* chemin, std::FILE* sortie)
{
    bool ordinaire = true;
    std::FILE* flux = ouvrirDonnees(chemin, ordinaire);
    if (flux == nullptr) {
        const int cause = errno;
        std::fflush(sortie);
        if (!ordinaire) {
            std::fprintf(stderr, "boutique-verifier : « %s » n'est pas un fichier ordinaire\n",
                         chemin);
            return Bilan{0, 0, true};
        }
        std::fprintf(stderr, "boutique-verifier : impossible d'ouvrir « %s » : %s\n", chemin,
                     std::strerror(cause));
        return illisible(f, chemin, sortie, 0, 0);
    }
    Controle c{flux, chemin, sortie, 0, false, 0, 0};
    // Placed once by hand, the stream knows its offset: ftell, called after every number, then
    // needs no system call.
    placer(c, 0);
    Fin fin{};
    const int nb = lireFichier(c, f, fin);
    std::fclose(flux);
    if (c.panne) {
        std::fflush(sortie);
        std::fprintf(stderr, "boutique-verifier : impossible de lire « %s » : %s\n", chemin,
                     std::strerror(c.cause));
        return illisible(f, chemin, sortie, nb, c.constats);
    }
    if (fin.entier) {
        std::fprintf(sortie, "%s : %d %s, fichier lu en entier.\n", chemin, nb, nomDuCompte(f, nb));
    } else {
        std::fprintf(sortie,
                     "%s : %d %s, lecture arrêtée ligne %ld : la suite du fichier est ignorée.\n",
                     chemin, nb, nomDuCompte(f, nb), fin.ligne);
    }
    return Bilan{nb, c.constats, false};
}

Bilan verifierArticles(const char* chemin, std::FILE* sortie)
{
    const char* const noms[CHAMPS_ARTICLE] = {"la référence", "le poids", "le volume", "le prix"};
    const char* const courts[CHAMPS_ARTICLE] = {"article", "poids", "volume", "prix"};
    const char* const entiers[CHAMPS_ARTICLE] = {"une référence", nullptr, nullptr, nullptr};
    const Format format{CHAMPS_ARTICLE,
                        noms,
                        courts,
                        entiers,
                        "la référence de l'article suivant",
                        -1,
                        "article",
                        "articles",
                        "l'article",
                        "un catalogue vide",
                        champArticle};
    return verifier(format, chemin, sortie);
}

Bilan verifierClients(const char* chemin, std::FILE* sortie)
{
    const char* const noms[CHAMPS_CLIENT] = {"le numéro de client", "la cagnotte",
                                             "le drapeau de suspension"};
    const char* const courts[CHAMPS_CLIENT] = {"client", "cagnotte", "drapeau"};
    const char* const entiers[CHAMPS_CLIENT] = {"un numéro de client", nullptr,
                                                "un drapeau de suspension"};
    const Format format{CHAMPS_CLIENT,
                        noms,
                        courts,
                        entiers,
                        "le numéro du client suivant",
                        2,
                        "client",
                        "clients",
                        "le client",
                        "un registre vide",
                        champClient};
    return verifier(format, chemin, sortie);
}

// sansDonnees: whether the folder that should hold the data files is missing (or is no folder),
// the reason to run the checker from elsewhere rather than a fault of each file
static bool sansDonnees(const char* donnees)
{
    struct stat etat {
    };
    if (stat(donnees, &etat) != 0) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    return !S_ISDIR(etat.st_mode);
}

int verifierBoutique(const char* dossier)
{
    char articles[CHEMIN_MAX];
    char clients[CHEMIN_MAX];
    char donnees[CHEMIN_MAX];
    int cause = 0;
    if (dossier != nullptr) {
        struct stat etat {
        };
        if (stat(dossier, &etat) != 0) {
            cause = errno;
        } else if (!S_ISDIR(etat.st_mode)) {
            cause = ENOTDIR;
        }
    }
    // Without a folder the paths are the files' own names, which always fit.
    if (cause == 0
        && (!cheminSous(articles, dossier, FICHIER_ARTICLES)
            || !cheminSous(clients, dossier, FICHIER_CLIENTS)
            || !cheminSous(donnees, dossier, DOSSIER_DONNEES))) {
        cause = ENAMETOOLONG;
    }
    if (cause != 0) {
        std::fprintf(stderr, "boutique-verifier : impossible d'ouvrir le dossier « %s » : %s\n",
                     dossier, std::strerror(cause));
        return 2;
    }
    if (sansDonnees(donnees)) {
        if (dossier == nullptr) {
            std::fputs(
                "boutique-verifier : pas de dossier donnee ici : lancez la vérification depuis le dossier de la boutique, celui qui contient donnee, ou donnez ce dossier en argument.\n",
                stderr);
        } else {
            std::fprintf(
                stderr,
                "boutique-verifier : pas de dossier donnee dans « %s » : donnez le dossier de la boutique, celui qui contient donnee.\n",
                dossier);
        }
        return 2;
    }
    const Bilan a = verifierArticles(articles, stdout);
    const Bilan c = verifierClients(clients, stdout);
    // Findings that could not be written would make a clean report of a faulty file.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "boutique-verifier : impossible d'écrire les constats : %s\n",
                     std::strerror(errno));
        return 2;
    }
    if (a.illisible || c.illisible) {
        return 2;
    }
    return a.constats + c.constats > 0 ? 1 : 0;
}
