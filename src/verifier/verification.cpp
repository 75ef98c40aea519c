// verification.cpp: the data-file checker. Each file is read with the loaders' own number
// readers, field by field as each record type's table of integer fields says, so the checker
// counts the records that the program gets; between the fields it skips the same white space
// itself, to know the line and column where each number starts. When most lines of the file
// hold one record each, the records are also held against the lines: a line of too few or too
// many numbers, or an integer written with a fraction, shifts every later record, and what
// follows from that shift is told as its consequence.
//
// Its sections: the records' formats; reading the fields; the findings on values; shifts;
// where reading stops; reading a file; the files and the shop.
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
#include "verifier/affichage.h"
#include "verifier/chemins.h"
#include "verifier/citation.h"
#include "verifier/constats.h"
#include "verifier/corrigeable.h"
#include "verifier/disposition.h"
#include "verifier/echec.h"
#include "verifier/mots.h"
#include "verifier/temporaires.h"
#include "verifier/utf16.h"
#include "verifier/verifier.h"

namespace
{

// ---- The records' formats

// One field as read: an integer field sets entier (and sature when it lay beyond 32 bits), a
// decimal one reel.
struct Valeur {
    int entier;
    bool sature;
    float reel;
};

// One field of a record, as the findings name it.
struct Champ {
    const char* nom;    // as a sentence names it: "le poids"
    const char* court;  // in a list of values: "poids"; the first: "article"
    const char* entier; // an integer field with "un": "une référence"; nullptr for a decimal one
    const char* ce;     // with "ce": "ce poids"
    const char* accord; // what a past participle takes after it: "" or "e"
};

// What sets the two files apart for the checker.
struct FormatFichier {
    int nbChamps;
    const Champ* champs;
    const bool* entiers;   // the record type's table: which fields are integers
    const char* suivant;   // the next record's first field: "la référence de l'article suivant"
    int champDrapeau;      // the suspension flag's field, or -1
    const char* singulier; // "article"
    const char* pluriel;   // "articles"
    const char* defini;    // "l'article"
    const char* vide;      // what the program works with when the file cannot be read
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

// The fields of each record, in file order; an integer field is one the record type's table
// says, and only such a field has words for "an integer".
constexpr Champ CHAMPS_ARTICLES[CHAMPS_ARTICLE] = {
    {"la référence", "article", "une référence", "cette référence", "e"},
    {"le poids", "poids", nullptr, "ce poids", ""},
    {"le volume", "volume", nullptr, "ce volume", ""},
    {"le prix", "prix", nullptr, "ce prix", ""},
};
constexpr Champ CHAMPS_CLIENTS[CHAMPS_CLIENT] = {
    {"le numéro de client", "client", "un numéro de client", "ce numéro", ""},
    {"la cagnotte", "cagnotte", nullptr, "cette cagnotte", "e"},
    {"le drapeau de suspension", "drapeau", "un drapeau de suspension", "ce drapeau", ""},
};

// sontLesEntiers: whether the fields with words for "an integer" are the integer fields of table
template <std::size_t N>
constexpr bool sontLesEntiers(const Champ (&champs)[N], const bool (&table)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if ((champs[i].entier != nullptr) != table[i]) {
            return false;
        }
    }
    return true;
}
static_assert(sontLesEntiers(CHAMPS_ARTICLES, ENTIERS_ARTICLE));
static_assert(sontLesEntiers(CHAMPS_CLIENTS, ENTIERS_CLIENT));
// Room for the values of a record quoted in a note, and for the list that names them.
constexpr int TAILLE_ENREGISTREMENT = CHAMPS_MAX * (TAILLE_EXTRAIT + 2);
constexpr int TAILLE_VALEURS = CHAMPS_MAX * (TAILLE_EXTRAIT + 32);

// ---- Reading the fields

// lireChamp: reads field champ of a record of format f with the loader's reader: an integer
// with scanEntierSature, the reader that scanEntier is, to learn whether it saturated
Lecture lireChamp(std::FILE* flux, const FormatFichier& f, int champ, Valeur& valeur)
{
    return scanNombre(flux, f.entiers[champ], valeur.entier, valeur.sature, valeur.reel);
}

// sauterBlancs: skips the white space that the readers skip, moving pos past it; returns whether
// something other than white space follows
bool sauterBlancs(std::FILE* flux, Position& pos)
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
void lireOctets(Controle& c, long debut, int octets[], int n)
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
const char* nomDuCompte(const FormatFichier& f, long nb)
{
    return nb <= 1 ? f.singulier : f.pluriel;
}

// ---- The findings on values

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
        if (valeur.entier > 0) {
            constat(c, genre, debut, "« %s » trop grand : au-delà de 2 147 483 647, %s vaut %d.",
                    texte, f.champs[champ].nom, valeur.entier);
        } else {
            constat(c, genre, debut, "« %s » trop petit : en deçà de −2 147 483 648, %s vaut %d.",
                    texte, f.champs[champ].nom, valeur.entier);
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
void examinerChamp(Controle& c, Genre genre, const FormatFichier& f, int champ,
                   const Enregistrement& e)
{
    if (f.entiers[champ]) {
        examinerEntier(c, genre, f, champ, e.debuts[champ], e.fins[champ], e.valeurs[champ]);
    } else {
        examinerReel(c, genre, f, champ, e.debuts[champ], e.fins[champ], e.valeurs[champ].reel);
    }
}

// examiner: the findings on the record that the program stores at index nb, in the order of the
// file (a key beyond 32 bits before the duplicate that it may make)
void examiner(Controle& c, Genre genre, const FormatFichier& f, const Enregistrement& e, Cles& cles,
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

// ---- Shifts

// ajouter: appends texte to the text being built in tampon at n, as far as it fits
template <std::size_t TAILLE>
void ajouter(char (&tampon)[TAILLE], std::size_t& n, const char* texte)
{
    const int ecrits = std::snprintf(tampon + n, TAILLE - n, "%s", texte);
    n = ecrits < 0 || n + static_cast<std::size_t>(ecrits) >= TAILLE
            ? TAILLE - 1
            : n + static_cast<std::size_t>(ecrits);
}

// montrerDecale: the note on the first record that the shift moves, as the program reads it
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

// The shift of the records against the lines, in a file of one record a line, or in one whose
// every line holds one count of numbers other than a record's.
struct Decalage {
    bool motif;         // the file holds one record a line: lines are held against records
    int colonnes;       // otherwise the count of numbers that most lines hold, when it shifts
                        // every record, or 0
    long ligneColonnes; // the first line that holds it
    bool partout;       // every line holds a count that the program reads as written: a record
                        // over several lines, or several records a line
    bool actif;         // the records being read are shifted; c.decalage is the line of the cause
    bool montre;        // the first shifted record has been shown
    long nombres;       // numbers read so far, all records together
    long derniereLigne; // the line of the last number read, 0 before the first
    long ecrit;         // the last line of a group that the program reads as written, 0 none
    bool ceLui;         // the shift moves the record being read as well, which starts its line
};

// lireMot: reads into mot the bytes of the file from debut to fin, or when fin is -1 up to the
// next white space, at most taille of them; returns how many
int lireMot(Controle& c, long debut, long fin, unsigned char* mot, int taille)
{
    int n = 0;
    ailleurs(c, debut, [&] {
        for (long i = debut; (fin < 0 || i < fin) && n < taille; ++i) {
            const int lu = std::getc(c.flux);
            if (lu == EOF || (fin < 0 && estBlancDeLecture(lu))) {
                break;
            }
            mot[n++] = static_cast<unsigned char>(lu);
        }
    });
    return n;
}

// signalerMilliers: the finding on a line of too many words, ligne, when a run of them is one
// number written with thousands separators that lands in a decimal field; returns whether it
// made one, and sets dedans to whether that run lies within the line's first record
bool signalerMilliers(Controle& c, const FormatFichier& f, const LigneEcrite& ligne, bool& dedans)
{
    const int n = f.nbChamps;
    const int trop = ligne.mots - n;
    if (trop < 1 || ligne.mots > MOTS_GARDES) {
        return false;
    }
    for (int i = 0; i + trop < ligne.mots && i < n; ++i) {
        if (f.entiers[i]) {
            continue;
        }
        unsigned char mot[TAILLE_SANS_MILLIERS];
        const int longueur =
            lireMot(c, ligne.debuts[i].octet, ligne.fins[i + trop], mot, TAILLE_SANS_MILLIERS);
        char nombre[TAILLE_SANS_MILLIERS];
        if (sansMilliers(mot, longueur, nombre)) {
            char texte[TAILLE_EXTRAIT];
            extraire(c, ligne.debuts[i].octet, ligne.fins[i + trop], true, texte);
            constat(c, CONSTAT, ligne.debuts[i], "« %s » : séparateur de milliers ? écrivez %s.",
                    texte, nombre);
            dedans = i + trop < n;
            return true;
        }
    }
    return false;
}

// champManquant: the field that a line of one word too few lacks, when the values tell it (a
// client's integer then decimal: the flag), or -1; an article's three decimals look alike
int champManquant(const FormatFichier& f, const LigneEcrite& ligne)
{
    if (f.champDrapeau < 0 || ligne.mots != f.nbChamps - 1) {
        return -1;
    }
    int trouve = -1;
    for (int sans = 0; sans < f.nbChamps; ++sans) {
        bool accorde = true;
        for (int mot = 0, champ = 0; mot < ligne.mots; ++mot, ++champ) {
            champ += champ == sans ? 1 : 0;
            // Any plain number is a decimal; an integer field takes a plain integer alone.
            accorde = accorde && (!f.entiers[champ] || (ligne.entiers >> mot & 1U) != 0);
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

// signalerLigne: the finding on a line of too few or too many numbers, ligne, read from ici;
// sets dedans to whether the line's first record is read otherwise than written
void signalerLigne(Controle& c, const FormatFichier& f, const LigneEcrite& ligne, bool& dedans)
{
    const int n = f.nbChamps;
    const char* nombres = ligne.mots <= 1 ? "nombre" : "nombres";
    const int manquant = champManquant(f, ligne);
    dedans = false;
    if (signalerMilliers(c, f, ligne, dedans)) {
        return;
    }
    if (ligne.mots < n && ligne.derniere) {
        constat(c, CONSTAT, ligne.finDernier, "%d %s, un %s en a %d : fichier coupé ?", ligne.mots,
                nombres, f.singulier, n);
    } else if (manquant >= 0) {
        constat(c, CONSTAT, ligne.finDernier, "%d %s, un %s en a %d : %s manque ?", ligne.mots,
                nombres, f.singulier, n, f.champs[manquant].nom);
    } else if (ligne.mots == n - 1) {
        constat(c, CONSTAT, ligne.finDernier, "%d %s, un %s en a %d : un nombre manque ?",
                ligne.mots, nombres, f.singulier, n);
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
    const LigneEcrite ligne = lireLigneEcrite(c, ici, f.nbChamps);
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
    } else if (m == n - 1) {
        constat(c, CONSTAT, ligne.finDernier,
                "chaque ligne a %d %s, un %s en a %d : une colonne manque ?", m, nombres,
                f.singulier, n);
    } else {
        constat(c, CONSTAT, ligne.finDernier,
                "chaque ligne a %d %s, un %s en a %d : %d colonnes manquent ?", m, nombres,
                f.singulier, n, n - m);
    }
    d.actif = true;
    d.montre = false;
    c.decalage = ici.ligne;
}

// nouvelleLigne: at ici, the first number of a line, ends a shift that the line's start ends and
// holds the line against a record; nombres: the numbers read before it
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
    if (!d.motif) {
        // No layout to hold the lines against: only a number written with thousands
        // separators, which the program reads as several, is told.
        const LigneEcrite ligne = lireLigneEcrite(c, ici, f.nbChamps);
        bool dedans = false;
        if (!c.panne && ligne.mots > f.nbChamps) {
            signalerMilliers(c, f, ligne, dedans);
        }
        return;
    }
    const bool aligne = d.nombres % f.nbChamps == 0;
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
    if (ici.ligne <= d.ecrit) {
        return;
    }
    const LigneEcrite ligne = lireLigneEcrite(c, ici, f.nbChamps);
    if (ligne.mots == f.nbChamps || c.panne) {
        return;
    }
    bool dedans = false;
    if (!ligne.propre) {
        // A word that is no plain number (1 299,00): the findings on the values say the rest.
        if (!d.actif && ligne.mots > f.nbChamps && signalerMilliers(c, f, ligne, dedans)) {
            d.actif = true;
            d.montre = false;
            d.ceLui = dedans;
            c.decalage = ici.ligne;
        }
        return;
    }
    if (!d.actif && aligne) {
        const GroupeEcrit groupe = lireGroupe(c, ici, f.nbChamps);
        if (groupe.commeEcrit && !c.panne) {
            noterEcrit(c, f, ici, groupe);
            d.ecrit = groupe.derniereLigne;
            return;
        }
    }
    signalerLigne(c, f, ligne, dedans);
    if (!d.actif) {
        d.actif = true;
        d.montre = false;
        d.ceLui = dedans;
        c.decalage = ici.ligne;
    }
}

// noterCollage: notes in e the number prec, whose read stopped inside its word, where the rest
// of the word was read as field champ, from debut to fin; the shift it makes starts there
void noterCollage(Controle& c, Decalage& d, Enregistrement& e, const Precedent& prec, int champ,
                  const Position& debut, long fin)
{
    Genre genre = d.actif ? SUITE : CONSTAT;
    if (d.motif && !d.actif) {
        // The rest of the word takes the next field: every later record is shifted.
        d.actif = true;
        d.montre = false;
        c.decalage = prec.debut.ligne;
    }
    e.collages[e.nbCollages++] = Collage{prec, champ, debut, fin, genre};
}

// signalerCollages: the findings on the numbers of e glued to the number after them, those of
// genre genre
void signalerCollages(Controle& c, const FormatFichier& f, const Enregistrement& e, Genre genre)
{
    for (int i = 0; i < e.nbCollages; ++i) {
        const Collage& k = e.collages[i];
        if (k.genre != genre) {
            continue;
        }
        char lu[TAILLE_EXTRAIT];
        char reste[TAILLE_EXTRAIT];
        extraire(c, k.entier.debut.octet, k.entier.fin, false, lu);
        extraire(c, k.debut.octet, k.fin, false, reste);
        const char* devient = k.champ == 0 ? f.suivant : f.champs[k.champ].nom;
        if (f.entiers[k.entier.champ]) {
            constat(c, genre, k.entier.debut,
                    "%s est un nombre entier : seul « %s » est lu, et « %s » devient %s.",
                    f.champs[k.entier.champ].entier, lu, reste, devient);
        } else {
            // A decimal word that the reader ends early, such as 9.6.0 or 10-6.
            char mot[TAILLE_EXTRAIT];
            extraire(c, k.entier.debut.octet, -1, false, mot);
            const Champ& champ = f.champs[k.entier.champ];
            constat(c, genre, k.entier.debut, "%s « %s » est lu%s %s, puis « %s » devient %s.",
                    champ.nom, mot, champ.accord, lu, reste, devient);
        }
    }
}

// ---- Where reading stops

// finDuNombre: the offset where the number prec, as its value shows, ends: the reader takes an
// exponent's letter (and sign) with no digit after it, as scanf does, though the value has none
long finDuNombre(Controle& c, const Precedent& prec)
{
    unsigned char lu[TAILLE_SANS_MILLIERS];
    const int n = lireMot(c, prec.debut.octet, prec.fin, lu, TAILLE_SANS_MILLIERS);
    if (n != prec.fin - prec.debut.octet) {
        return prec.fin;
    }
    int fin = n;
    fin -= fin >= 2 && (lu[fin - 1] == '+' || lu[fin - 1] == '-') ? 1 : 0;
    const bool lettre = fin >= 2 && (lu[fin - 1] == 'e' || lu[fin - 1] == 'E');
    return lettre ? prec.debut.octet + fin - 1 : prec.fin;
}

// Room for where a reading that stops inside a word stops, as a sentence names it.
constexpr int TAILLE_ARRET = TAILLE_EXTRAIT + 8;

// nommerArret: how a sentence names the text at offset octet where reading stops inside a word:
// a space that shows as none by its name, anything else quoted; returns arret
const char* nommerArret(Controle& c, long octet, char (&arret)[TAILLE_ARRET])
{
    int o[3];
    lireOctets(c, octet, o, 3);
    if (o[0] == 0xC2 && o[1] == 0xA0) {
        return "l'espace insécable (U+00A0)";
    }
    if (o[0] == 0xE2 && o[1] == 0x80 && o[2] == 0xAF) {
        return "l'espace fine insécable (U+202F)";
    }
    char texte[TAILLE_EXTRAIT];
    extraire(c, octet, -1, false, texte);
    std::snprintf(arret, sizeof arret, "« %s »", texte);
    return arret;
}

// What reading stopped at, inside a word after a decimal number.
enum Arret { ARRET_TEXTE, ARRET_VIRGULE, ARRET_VIRGULE_AMBIGUE, ARRET_VIRGULE_SEULE };

// signalerCoupe: the finding on the decimal number prec, whose word goes on after what the reader
// read, where reading stopped at arret; garde: the record of prec is whole and kept with that
// value. A word that is a number with thousands separators says so, and a comma that may be one
// says that only a person can tell.
void signalerCoupe(Controle& c, const FormatFichier& f, const Precedent& prec, Arret quoi,
                   bool garde)
{
    const long fin = finDuNombre(c, prec);
    char texte[TAILLE_EXTRAIT];
    char lu[TAILLE_EXTRAIT];
    char place[TAILLE_ARRET];
    extraire(c, prec.debut.octet, -1, false, texte);
    extraire(c, prec.debut.octet, fin, false, lu);
    const char* arret = quoi == ARRET_TEXTE ? nommerArret(c, fin, place) : "la virgule";
    unsigned char mot[TAILLE_SANS_MILLIERS];
    const int n = lireMot(c, prec.debut.octet, -1, mot, TAILLE_SANS_MILLIERS);
    char nombre[TAILLE_SANS_MILLIERS];
    char milliers[TAILLE_SANS_MILLIERS + 48] = "";
    if (quoi == ARRET_VIRGULE_AMBIGUE) {
        std::snprintf(milliers, sizeof milliers,
                      "virgule décimale ou séparateur de milliers ? à corriger à la main ; ");
    } else if (quoi == ARRET_VIRGULE_SEULE) {
        std::snprintf(milliers, sizeof milliers,
                      "virgule sans chiffre après elle : à corriger à la main ; ");
    } else if (sansMilliers(mot, n, nombre)) {
        std::snprintf(milliers, sizeof milliers, "séparateur de milliers ? écrivez %s ; ", nombre);
    }
    const Champ& champ = f.champs[prec.champ];
    if (garde) {
        constat(
            c, CONSTAT, prec.debut,
            "« %s » : %s%s est lu%s « %s », %s est gardé avec %s, puis la lecture s'arrête à %s.",
            texte, milliers, champ.nom, champ.accord, lu, f.defini, champ.ce, arret);
    } else {
        constat(c, CONSTAT, prec.debut,
                "« %s » : %sseul « %s » est lu, la lecture s'arrête à %s et %s est perdu.", texte,
                milliers, lu, arret, f.defini);
    }
}

// signalerVirgule: the finding on a comma or semicolon right after the number prec, which the
// reader read up to it; garde: the record of prec is whole and kept; returns the position it
// names
Position signalerVirgule(Controle& c, const FormatFichier& f, const Precedent& prec, int separateur,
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
    unsigned char mot[TAILLE_SANS_MILLIERS];
    const int n = lireMot(c, prec.debut.octet, -1, mot, TAILLE_SANS_MILLIERS);
    char nombre[TAILLE_SANS_MILLIERS];
    const int virgule = static_cast<int>(prec.fin - prec.debut.octet);
    if (separateur == ',' && !f.entiers[prec.champ] && sansMilliers(mot, n, nombre)) {
        signalerCoupe(c, f, prec, ARRET_VIRGULE, garde);
    } else if (separateur == ',' && !f.entiers[prec.champ] && virgules == 1 && virgule < n
               && estVirguleAmbigue(mot, n, virgule)) {
        signalerCoupe(c, f, prec, ARRET_VIRGULE_AMBIGUE, garde);
    } else if (separateur == ';' || virgules >= 2) {
        constat(
            c, CONSTAT, prec.debut,
            "nombres séparés par « %c » dans « %s » : seuls les blancs les séparent, la lecture s'arrête au premier « %c ».",
            separateur, texte, separateur);
    } else if (f.entiers[prec.champ]) {
        constat(
            c, CONSTAT, prec.debut,
            "%s est un nombre entier : seul « %s » est lu, puis la lecture s'arrête à la virgule.",
            f.champs[prec.champ].entier, lu);
    } else if (garde) {
        constat(
            c, CONSTAT, prec.debut,
            "virgule au lieu du point décimal dans « %s » : %s est gardé avec %s « %s », puis la lecture s'arrête à la virgule.",
            texte, f.defini, f.champs[prec.champ].nom, lu);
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
bool estLettreO(const int o[], bool colle)
{
    if (o[0] != 'O' && o[0] != 'o') {
        return false;
    }
    const bool seul = o[1] == EOF || estBlancDeLecture(o[1]);
    return colle || seul || estChiffre(o[1]) || o[1] == '.' || o[1] == ',';
}

// Bytes looked at from the start of a file to tell UTF-16.
constexpr int OCTETS_UTF16 = 16;

// estUtf16: whether the file starts with a UTF-16 byte order mark, or with characters of one
// byte each followed or led by a NUL
bool estUtf16(Controle& c)
{
    int o[OCTETS_UTF16];
    lireOctets(c, 0, o, OCTETS_UTF16);
    if ((o[0] == 0xFF && o[1] == 0xFE) || (o[0] == 0xFE && o[1] == 0xFF)) {
        return true;
    }
    int paires = 0;
    bool petit = true;
    bool grand = true;
    for (int i = 0; i + 1 < OCTETS_UTF16 && o[i + 1] != EOF; i += 2) {
        petit = petit && o[i] != 0 && o[i + 1] == 0;
        grand = grand && o[i] == 0 && o[i + 1] != 0;
        ++paires;
    }
    return paires >= 2 && (petit || grand);
}

// melangeLettresEtChiffres: whether the word at ici holds both an ASCII letter and a digit
bool melangeLettresEtChiffres(Controle& c, const Position& ici)
{
    bool lettre = false;
    bool chiffre = false;
    ailleurs(c, ici.octet, [&] {
        for (int lu = std::getc(c.flux); lu != EOF && !estBlancDeLecture(lu);
             lu = std::getc(c.flux)) {
            lettre = lettre || (lu >= 'A' && lu <= 'Z') || (lu >= 'a' && lu <= 'z');
            chiffre = chiffre || estChiffre(lu);
        }
    });
    return lettre && chiffre;
}

// Room for a line of the file read whole, as a repair reads it.
struct LigneLue {
    unsigned char octets[LIGNE_MAX];
    int n;
    bool longue; // it has more than LIGNE_MAX bytes, which are not all there
};

// lireLigneDe: the line of the file that starts at offset debut, as a repair reads it
LigneLue lireLigneDe(Controle& c, long debut)
{
    LigneLue ligne{};
    ailleurs(c, debut, [&] {
        for (int lu = std::getc(c.flux); lu != EOF && lu != '\n' && lu != '\r';
             lu = std::getc(c.flux)) {
            if (ligne.n == LIGNE_MAX) {
                ligne.longue = true;
                break;
            }
            ligne.octets[ligne.n++] = static_cast<unsigned char>(lu);
        }
    });
    return ligne;
}

// estLigneEnTete: whether the line that ici is on is a header, by the rule the repairs follow
bool estLigneEnTete(Controle& c, const Position& ici)
{
    const LigneLue ligne = lireLigneDe(c, ici.debutLigne);
    return !ligne.longue && estEnTete(ligne.octets, ligne.n);
}

// What the start of a file is, read as UTF-16 (utf16.h).
enum SorteUtf16 {
    TEXTE_8_BITS,  // no UTF-16 mark
    MARQUE_SEULE,  // a mark in front of text that is no data file's in UTF-16
    UTF16_ABIME,   // UTF-16 text of a data file, not valid
    UTF16_CORRIGE, // valid UTF-16 text of a data file, which --corriger rewrites
};

// signalerArret: the finding on the text at ici, where field champ could not be read and reading
// stops; enTete: nothing was read before it; utf16: what the file's start is as UTF-16;
// returns the position it names
Position signalerArret(Controle& c, const FormatFichier& f, const Position& ici,
                       const Precedent& prec, int champ, bool enTete, SorteUtf16 utf16)
{
    int o[3];
    lireOctets(c, ici.octet, o, 3);
    const bool colle = prec.existe && prec.fin == ici.octet;
    char texte[TAILLE_EXTRAIT];
    Position cite = ici;
    if ((enTete || o[0] == 0) && estUtf16(c)) {
        cite = Position{1, 1, 0, 0, false};
        if (utf16 == UTF16_CORRIGE) {
            constat(c, CONSTAT, cite, "fichier enregistré en UTF-16 : corrigeable par --corriger.");
        } else if (utf16 == MARQUE_SEULE) {
            int marque[2];
            lireOctets(c, 0, marque, 2);
            constat(c, CONSTAT, cite,
                    "octets %02X %02X en tête du fichier : le programme s'arrête là.", marque[0],
                    marque[1]);
        } else {
            constat(c, CONSTAT, cite, "fichier enregistré en UTF-16 : enregistrez-le en UTF-8.");
        }
    } else if (estMarqueUtf8(o[0], o[1], o[2])) {
        constat(
            c, CONSTAT, ici,
            "marque d'ordre des octets (BOM) laissée par un éditeur : la lecture s'arrête là ; enregistrez le fichier en UTF-8 sans BOM.");
    } else if (colle && (o[0] == ',' || o[0] == ';') && estChiffre(o[1])) {
        cite = signalerVirgule(c, f, prec, o[0], champ == 0);
    } else if (estLettreO(o, colle)) {
        cite = colle ? prec.debut : ici;
        extraire(c, cite.octet, -1, false, texte);
        constat(c, CONSTAT, cite,
                "lettre O au lieu du chiffre 0 dans « %s » ? La lecture s'arrête à la lettre.",
                texte);
    } else if (colle && f.entiers[prec.champ]) {
        char lu[TAILLE_EXTRAIT];
        extraire(c, prec.debut.octet, prec.fin, false, lu);
        extraire(c, ici.octet, -1, false, texte);
        cite = prec.debut;
        constat(c, CONSTAT, cite,
                "%s est un nombre entier : seul « %s » est lu, puis la lecture s'arrête à « %s ».",
                f.champs[prec.champ].entier, lu, texte);
    } else if (colle) {
        // A decimal number that the reader ended inside its word: €, EUR, %, a letter, a space
        // that is no white space for it.
        cite = prec.debut;
        signalerCoupe(c, f, prec, o[0] == ',' ? ARRET_VIRGULE_SEULE : ARRET_TEXTE, champ == 0);
    } else if (enTete && estLigneEnTete(c, ici)) {
        extraire(c, ici.octet, -1, true, texte);
        constat(
            c, CONSTAT, ici,
            "ligne d'en-tête « %s » ? Le format n'a pas de ligne d'en-tête : supprimez-la. La lecture s'arrête là.",
            texte);
    } else if (f.entiers[champ] && melangeLettresEtChiffres(c, ici)) {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, CONSTAT, ici,
                "« %s » : %s est un nombre seul, sans lettre ; la lecture s'arrête là.", texte,
                f.champs[champ].entier);
    } else {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, CONSTAT, ici, "« %s » n'est pas un nombre : la lecture s'arrête là.", texte);
    }
    return cite;
}

// ---- Reading a file

// Everything the reading of one file carries from record to record.
struct EtatLecture {
    Position pos;
    Precedent prec;
    long premiereLigne; // the line of the first number read, 0 before it
    Cles cles;
    EnTrop enTrop;
    Decalage decalage;
    int nb;
    bool autreCodage; // a byte is no UTF-8, the first at codage
    Position codage;
    SorteUtf16 utf16;   // what the file's start is as UTF-16
    long lignesUtf16;   // its lines, each of which --corriger changes when it rewrites it
    bool enTetesGardes; // the file is nothing but blanks, marks and headers, which --corriger keeps
};

// lireEnregistrement: reads the fields of one record into e as the loader does, holding each
// line against the records on the way; returns the number of fields read, texte false when the
// file ended before the next
int lireEnregistrement(Controle& c, const FormatFichier& f, EtatLecture& l, Enregistrement& e,
                       bool& texte)
{
    Decalage& d = l.decalage;
    // The records past the capacity are only counted: their lines are not judged.
    const bool juger = l.nb < TAILLE_TABLEAU;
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
        if (c.panne || lireChamp(c.flux, f, champ, e.valeurs[champ]) != LECTURE_VALEUR) {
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
        const bool colle = l.prec.existe && l.prec.fin == e.debuts[champ].octet;
        if (colle && l.nb < TAILLE_TABLEAU) {
            noterCollage(c, d, e, l.prec, champ, e.debuts[champ], e.fins[champ]);
        }
        l.prec = Precedent{true, e.debuts[champ], e.fins[champ], champ};
        l.premiereLigne = l.premiereLigne == 0 ? e.debuts[champ].ligne : l.premiereLigne;
        ++d.nombres;
        d.derniereLigne = l.pos.ligne;
    }
    return champ;
}

// garderEnregistrement: the findings on a whole record that the program stores, told as
// consequences when the shift moves it
void garderEnregistrement(Controle& c, const FormatFichier& f, EtatLecture& l,
                          const Enregistrement& e)
{
    Decalage& d = l.decalage;
    const bool decale = e.nbCollages > 0 || !e.premiers[0] || d.ceLui
                        || e.debuts[f.nbChamps - 1].ligne != e.debuts[0].ligne;
    d.ceLui = false;
    // The cause first, then what the program reads, then the consequences.
    signalerCollages(c, f, e, CONSTAT);
    if (d.actif && decale && !d.montre) {
        montrerDecale(c, f, e);
        d.montre = true;
    }
    signalerCollages(c, f, e, SUITE);
    // Where every line is wrong the same way, a record that happens to start a line follows
    // from the shift as well: the records before it took its key.
    examiner(c, d.actif && (decale || d.colonnes > 0) ? SUITE : CONSTAT, f, e, l.cles, l.nb);
}

// noterSiCorrigeable: under the finding that quotes ici's line, where reading stops, a note when
// --corriger would mend that line
void noterSiCorrigeable(Controle& c, const FormatFichier& f, const EtatLecture& l,
                        const Position& ici)
{
    const LigneLue ligne = lireLigneDe(c, ici.debutLigne);
    // Reading stops at the first text that is no number, a header or a mark among them: when no
    // number came before this line, the lines before it are blank.
    AvantLigne avant{l.premiereLigne == 0 || l.premiereLigne == ici.ligne, !l.enTetesGardes};
    unsigned char corrigee[LIGNE_MAX];
    const Changement change = deciderLigne(ligne.octets, ligne.n, ligne.longue,
                                           Champs{f.nbChamps, f.entiers}, avant, corrigee);
    const bool corrigeable = !c.panne && (change.marques > 0 || change.decision != GARDEE);
    if (corrigeable) {
        noterLigne(c, ici.ligne, "corrigeable par --corriger.");
    }
}

// premiereLecture: reads the whole file once before its records, counting its lines by the
// numbers they hold and the lines that --corriger would change, and finding the first byte that
// is no UTF-8; then puts the stream back at its start
void premiereLecture(Controle& c, CompteLignes& compte, Apercu& apercu, EtatLecture& l)
{
    SuiteUtf8 utf8{};
    Position pos{1, 1, 0, 0, false};
    Position caractere = pos;
    LignesUtf16 utf16{};
    for (int lu = std::getc(c.flux);; lu = std::getc(c.flux)) {
        compterOctet(compte, lu);
        apercuOctet(apercu, lu);
        compterUtf16(utf16, lu);
        if (utf8.reste == 0) {
            caractere = pos;
        }
        if (!suiteUtf8Octet(utf8, lu) && !l.autreCodage) {
            l.autreCodage = true;
            l.codage = caractere;
        }
        if (lu == EOF) {
            break;
        }
        avancer(pos, lu);
    }
    l.utf16 = estUtf16Valide(utf16)               ? UTF16_CORRIGE
              : estTexteDeDonnees(utf16)          ? UTF16_ABIME
              : utf16.decodeur.ordre != PAS_UTF16 ? MARQUE_SEULE
                                                  : TEXTE_8_BITS;
    l.lignesUtf16 = utf16.lignes;
    if (std::ferror(c.flux)) {
        panne(c);
        return;
    }
    std::clearerr(c.flux);
    placer(c, 0);
}

// lireFichier: reads the open file record by record as the loader does, writing the findings;
// returns the number of records that the program stores and where reading ends
int lireFichier(Controle& c, const FormatFichier& f, Fin& fin, long& corrigeables)
{
    EtatLecture l{};
    l.pos = Position{1, 1, 0, 0, false};
    CompteLignes lignes{};
    Apercu apercu = nouvelApercu(Champs{f.nbChamps, f.entiers});
    premiereLecture(c, lignes, apercu, l);
    l.enTetesGardes = apercu.avant.debut;
    const int commun = c.panne ? 0 : nombresCommuns(lignes);
    l.decalage.motif = commun == f.nbChamps;
    // More than half the lines wrong the same way, two of them at least: one finding at the
    // first, the rest follows from it; or, read as written, one note.
    long comptees = 0;
    for (const long n : lignes.lignes) {
        comptees += n;
    }
    if (commun != 0 && commun != f.nbChamps && lignes.lignes[commun] >= 2
        && 2 * lignes.lignes[commun] > comptees) {
        l.decalage.colonnes = commun;
        l.decalage.ligneColonnes = lignes.premieres[commun];
        l.decalage.partout = seLisentCommeEcrites(commun, f.nbChamps);
    }
    corrigeables = l.utf16 == UTF16_CORRIGE ? l.lignesUtf16 : apercu.changees;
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
                garderEnregistrement(c, f, l, e);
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
            const Position cite = signalerArret(c, f, e.debuts[champ], l.prec, champ,
                                                l.nb == 0 && champ == 0 && !l.prec.existe, l.utf16);
            fin.ligne = cite.ligne;
            noterSiCorrigeable(c, f, l, cite);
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
    // A shift of one line, or one that moved no number, has no range to tell.
    if (d.actif && l.prec.existe && d.derniereLigne > c.decalage) {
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
    // The program reads bytes, so another encoding changes no count: a note, once a file.
    if (l.autreCodage && !estUtf16(c)) {
        constat(
            c, NOTE, l.codage,
            "octets qui ne sont pas de l'UTF-8 : le fichier semble enregistré en Latin-1 ou Windows-1252 ; enregistrez-le en UTF-8.");
    }
    return l.nb;
}

// ---- The files and the shop

// ouvrirDonnees: opens chemin for reading without waiting on a pipe, and keeps it only if it is
// a regular file or a folder (a folder is reported when it is read), sets ordinaire to whether
// it is one of those; returns the stream, or nullptr with errno set or ordinaire false
std::FILE* ouvrirDonnees(const char* chemin, bool& ordinaire)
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
Bilan illisible(const FormatFichier& f, const char* chemin, std::FILE* sortie, int enregistrements,
                int constats)
{
    std::fprintf(sortie, "%s : illisible : le programme travaillera avec %s.\n", chemin, f.vide);
    return Bilan{enregistrements, constats, true};
}

// noterCorrigeables: the note, after a file's findings, on how many of its lines --corriger
// would change, when there are any
void noterCorrigeables(const char* chemin, std::FILE* sortie, long lignes)
{
    if (lignes > 0) {
        char compte[TAILLE_COMPTE];
        std::fprintf(sortie, "%s: note : %s %s par --corriger.\n", chemin, grouper(lignes, compte),
                     lignes == 1 ? "ligne corrigeable" : "lignes corrigeables");
    }
}

// verifier: checks the file chemin of format f, findings and summary to sortie; returns the
// outcome
Bilan verifier(const FormatFichier& f, const char* chemin, std::FILE* sortie)
{
    bool ordinaire = true;
    std::FILE* flux = ouvrirDonnees(chemin, ordinaire);
    if (flux == nullptr) {
        const int cause = errno;
        std::fflush(sortie);
        if (!ordinaire) {
            signalerEchec("« %s » n'est pas un fichier ordinaire", chemin);
            return Bilan{0, 0, true};
        }
        signalerEchec("impossible d'ouvrir « %s » : %s", chemin, std::strerror(cause));
        return illisible(f, chemin, sortie, 0, 0);
    }
    Controle c{flux, chemin, sortie, 0, false, 0, 0};
    // Placed once by hand, the stream knows its offset: ftell, called after every number, then
    // needs no system call.
    placer(c, 0);
    Fin fin{};
    long corrigeables = 0;
    const int nb = lireFichier(c, f, fin, corrigeables);
    std::fclose(flux);
    if (c.panne) {
        std::fflush(sortie);
        signalerEchec("impossible de lire « %s » : %s", chemin, std::strerror(c.cause));
        return illisible(f, chemin, sortie, nb, c.constats);
    }
    noterCorrigeables(chemin, sortie, corrigeables);
    if (fin.entier) {
        std::fprintf(sortie, "%s : %d %s, fichier lu en entier.\n", chemin, nb, nomDuCompte(f, nb));
    } else {
        std::fprintf(sortie,
                     "%s : %d %s, lecture arrêtée ligne %ld : la suite du fichier est ignorée.\n",
                     chemin, nb, nomDuCompte(f, nb), fin.ligne);
    }
    return Bilan{nb, c.constats, false};
}

// sansDonnees: whether the folder that should hold the data files is missing (or is no folder),
// the reason to run the checker from elsewhere rather than a fault of each file
bool sansDonnees(const char* donnees)
{
    struct stat etat {
    };
    if (stat(donnees, &etat) != 0) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    return !S_ISDIR(etat.st_mode);
}

} // namespace

Bilan verifierArticles(const char* chemin, std::FILE* sortie)
{
    const FormatFichier format{CHAMPS_ARTICLE,
                               CHAMPS_ARTICLES,
                               ENTIERS_ARTICLE,
                               "la référence de l'article suivant",
                               -1,
                               "article",
                               "articles",
                               "l'article",
                               "un catalogue vide"};
    return verifier(format, chemin, sortie);
}

Bilan verifierClients(const char* chemin, std::FILE* sortie)
{
    const FormatFichier format{CHAMPS_CLIENT,
                               CHAMPS_CLIENTS,
                               ENTIERS_CLIENT,
                               "le numéro du client suivant",
                               2,
                               "client",
                               "clients",
                               "le client",
                               "un registre vide"};
    return verifier(format, chemin, sortie);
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
        return signalerEchec("impossible d'ouvrir le dossier « %s » : %s", dossier,
                             std::strerror(cause));
    }
    if (sansDonnees(donnees)) {
        if (dossier == nullptr) {
            return signalerEchec(
                "pas de dossier donnee ici : lancez la vérification depuis le dossier de la boutique, celui qui contient donnee, ou donnez ce dossier en argument.");
        }
        return signalerEchec(
            "pas de dossier donnee dans « %s » : donnez le dossier de la boutique, celui qui contient donnee.",
            dossier);
    }
    // Each file's findings after the temporary files that a repair of it left.
    noterTemporaires(articles, stdout);
    const Bilan a = verifierArticles(articles, stdout);
    noterTemporaires(clients, stdout);
    const Bilan c = verifierClients(clients, stdout);
    // Findings that could not be written would make a clean report of a faulty file.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return signalerEchec("impossible d'écrire les constats : %s", std::strerror(errno));
    }
    if (a.illisible || c.illisible) {
        return 2;
    }
    return a.constats + c.constats > 0 ? 1 : 0;
}
