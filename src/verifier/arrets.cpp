// arrets.cpp: where reading stops, told by what the text there is: a comma or semicolon after a
// number, a letter O for a zero, a header, a byte order mark, a file saved in UTF-16, a word that
// the reader ended early and the character it stopped at.
#include <cstdio>
#include <cstring>

#include "commun/nombres.h"
#include "donnees/fichiers.h"
#include "verifier/arrets.h"
#include "verifier/citation.h"
#include "verifier/constats.h"
#include "verifier/mots.h"
#include "verifier/utf16.h"

namespace
{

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

// nomDuCaractere: the name by which a sentence names the character that starts with the bytes
// o, one that shows as another or as nothing: a space the readers do not skip, the byte order
// mark, a NUL; nullptr for any other
const char* nomDuCaractere(const int o[3])
{
    if (o[0] == 0) {
        return "un octet nul";
    }
    if (o[0] == 0xC2 && o[1] == 0xA0) {
        return "l'espace insécable (U+00A0)";
    }
    if (o[0] == 0xE2 && o[1] == 0x80 && o[2] == 0xAF) {
        return "l'espace fine insécable (U+202F)";
    }
    if (o[0] == 0xE2 && o[1] == 0x80 && o[2] == 0x8B) {
        return "l'espace sans chasse (U+200B)";
    }
    return estMarqueUtf8(o[0], o[1], o[2]) ? "la marque d'ordre des octets (U+FEFF)" : nullptr;
}

// nommerArret: how a sentence names the text at offset octet where reading stops inside a word:
// a character that shows as another or as nothing by its name, anything else quoted; returns
// arret
const char* nommerArret(Controle& c, long octet, char (&arret)[TAILLE_ARRET])
{
    int o[3];
    lireOctets(c, octet, o, 3);
    const char* nom = nomDuCaractere(o);
    if (nom != nullptr) {
        return nom;
    }
    char texte[TAILLE_EXTRAIT];
    extraire(c, octet, -1, false, texte);
    std::snprintf(arret, sizeof arret, "« %s »", texte);
    return arret;
}

// What reading stopped at, inside a word after a decimal number.
enum Arret { ARRET_TEXTE, ARRET_VIRGULE, ARRET_VIRGULE_AMBIGUE, ARRET_VIRGULE_SEULE };

// signalerCoupe: the finding, of genre genre, on the decimal number prec, whose word goes on after
// what the reader read, where reading stopped at quoi; garde: the record of prec is whole and kept
// with that value. A word that is a number with thousands separators says so, and a comma that may
// be one says that only a person can tell.
void signalerCoupe(Controle& c, Genre genre, const FormatFichier& f, const Precedent& prec,
                   Arret quoi, bool garde)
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
            c, genre, prec.debut,
            "« %s » : %s%s est lu%s « %s », %s est gardé avec %s, puis la lecture s'arrête à %s.",
            texte, milliers, champ.nom, champ.accord, lu, f.defini, champ.ce, arret);
    } else {
        constat(c, genre, prec.debut,
                "« %s » : %sseul « %s » est lu, la lecture s'arrête à %s et %s est perdu.", texte,
                milliers, lu, arret, f.defini);
    }
}

// signalerVirgule: the finding, of genre genre, on a comma or semicolon separateur right after
// the number prec, which the reader read up to it; garde: the record of prec is whole and kept;
// returns the position it names
Position signalerVirgule(Controle& c, Genre genre, const FormatFichier& f, const Precedent& prec,
                         int separateur, bool garde)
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
        signalerCoupe(c, genre, f, prec, ARRET_VIRGULE, garde);
    } else if (separateur == ',' && !f.entiers[prec.champ] && virgules == 1 && virgule < n
               && estVirguleAmbigue(mot, n, virgule)) {
        signalerCoupe(c, genre, f, prec, ARRET_VIRGULE_AMBIGUE, garde);
    } else if (separateur == ';' || virgules >= 2) {
        constat(
            c, genre, prec.debut,
            "nombres séparés par « %c » dans « %s » : seuls les blancs les séparent, la lecture s'arrête au premier « %c ».",
            separateur, texte, separateur);
    } else if (f.entiers[prec.champ]) {
        constat(
            c, genre, prec.debut,
            "%s est un nombre entier : seul « %s » est lu, puis la lecture s'arrête à la virgule.",
            f.champs[prec.champ].indefini, lu);
    } else if (garde) {
        constat(
            c, genre, prec.debut,
            "virgule au lieu du point décimal dans « %s » : %s est gardé avec %s « %s », puis la lecture s'arrête à la virgule.",
            texte, f.defini, f.champs[prec.champ].nom, lu);
    } else {
        constat(
            c, genre, prec.debut,
            "virgule au lieu du point décimal dans « %s » : seul « %s » est lu, la lecture s'arrête à la virgule et %s est perdu.",
            texte, lu, f.defini);
    }
    return prec.debut;
}

// octetsNuls: how many NUL bytes follow one another from offset debut
long octetsNuls(Controle& c, long debut)
{
    long n = 0;
    ailleurs(c, debut, [&] {
        while (std::getc(c.flux) == 0) {
            ++n;
        }
        finirLecture(c);
    });
    return n;
}

// nomDuTiret: the name of the dash that starts the bytes o, written where a minus sign is due,
// when a digit or a point follows it: an en dash, a minus sign, a hyphen; nullptr for none
const char* nomDuTiret(const int o[5])
{
    if (o[0] != 0xE2 || !(estChiffre(o[3]) || o[3] == '.')) {
        return nullptr;
    }
    if (o[1] == 0x80 && o[2] == 0x93) {
        return "tiret (U+2013)";
    }
    if (o[1] == 0x88 && o[2] == 0x92) {
        return "signe moins typographique (U+2212)";
    }
    return o[1] == 0x80 && o[2] == 0x90 ? "trait d'union (U+2010)" : nullptr;
}

// Words that a flag written as a word may be, in any case.
constexpr const char* DRAPEAUX_EN_MOTS[] = {"oui", "non", "vrai", "faux",
                                            "yes", "no",  "true", "false"};

// estDrapeauEnMot: whether the word at ici is a flag written as a word, matched whole
bool estDrapeauEnMot(Controle& c, const Position& ici)
{
    unsigned char mot[8];
    const int n = lireMot(c, ici.octet, -1, mot, static_cast<int>(sizeof mot));
    for (const char* drapeau : DRAPEAUX_EN_MOTS) {
        bool pareil = static_cast<int>(std::strlen(drapeau)) == n;
        for (int i = 0; pareil && i < n; ++i) {
            pareil = minuscule(mot[i]) == drapeau[i];
        }
        if (pareil) {
            return true;
        }
    }
    return false;
}

// estZeroEnLettreO: whether the bytes o, where a number was due, are the letter O standing for a
// zero: an O alone, glued to the number before it, or followed by a digit, a point or a comma
bool estZeroEnLettreO(const int o[], bool colle)
{
    if (!estLettreO(o[0])) {
        return false;
    }
    const bool seul = o[1] == EOF || estBlancDeLecture(o[1]);
    return colle || seul || estChiffre(o[1]) || o[1] == '.' || o[1] == ',';
}

// Bytes looked at from the start of a file to tell UTF-16.
constexpr int OCTETS_UTF16 = 16;

// melangeLettresEtChiffres: whether the word at ici holds both an ASCII letter and a digit
bool melangeLettresEtChiffres(Controle& c, const Position& ici)
{
    bool lettre = false;
    bool chiffre = false;
    ailleurs(c, ici.octet, [&] {
        for (int lu = std::getc(c.flux); lu != EOF && !estBlancDeLecture(lu);
             lu = std::getc(c.flux)) {
            lettre = lettre || estLettre(lu);
            chiffre = chiffre || estChiffre(lu);
        }
    });
    return lettre && chiffre;
}

} // namespace

bool estUtf16(Controle& c)
{
    int o[OCTETS_UTF16];
    lireOctets(c, 0, o, OCTETS_UTF16);
    if (ordreUtf16(o[0], o[1]) != PAS_UTF16) {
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

LigneLue lireLigneDe(Controle& c, long debut)
{
    LigneLue ligne{};
    const Lus lus = lireA(c, debut, -1, JUSQU_A_LA_LIGNE, ligne.octets, LIGNE_MAX);
    ligne.n = lus.n;
    ligne.longue = lus.plein;
    return ligne;
}

bool estLigneEnTete(Controle& c, const Position& ici)
{
    const LigneLue ligne = lireLigneDe(c, ici.debutLigne);
    return !ligne.longue && estEnTete(ligne.octets, ligne.n);
}

Position signalerArret(Controle& c, Genre genre, const FormatFichier& f, const Position& ici,
                       const Precedent& prec, int champ, bool enTete, SorteUtf16 utf16)
{
    int o[5];
    lireOctets(c, ici.octet, o, 5);
    const bool colle = prec.existe && prec.fin == ici.octet;
    char texte[TAILLE_EXTRAIT];
    Position cite = ici;
    const char* nom = nomDuCaractere(o);
    const char* tiret = nomDuTiret(o);
    const long nuls = o[0] == 0 ? octetsNuls(c, ici.octet) : 0;
    if ((enTete || o[0] == 0) && estUtf16(c)) {
        cite = Position{1, 1, 0, 0, false};
        if (utf16 == UTF16_CORRIGE) {
            constat(c, genre, cite, "fichier enregistré en UTF-16 : corrigeable par --corriger.");
        } else if (utf16 == MARQUE_SEULE) {
            int marque[2];
            lireOctets(c, 0, marque, 2);
            constat(c, genre, cite,
                    "octets %02X %02X en tête du fichier : le programme s'arrête là.", marque[0],
                    marque[1]);
        } else {
            constat(c, genre, cite, "fichier enregistré en UTF-16 : enregistrez-le en UTF-8.");
        }
    } else if (nuls >= 2) {
        constat(c, genre, ici, "des octets nuls (%ld) : fichier abîmé ? La lecture s'arrête là.",
                nuls);
    } else if (estMarqueUtf8(o[0], o[1], o[2]) && ici.octet == 0) {
        constat(
            c, genre, ici,
            "marque d'ordre des octets (BOM) laissée par un éditeur : la lecture s'arrête là ; enregistrez le fichier en UTF-8 sans BOM.");
    } else if (estMarqueUtf8(o[0], o[1], o[2]) && ici.octet == ici.debutLigne) {
        constat(
            c, genre, ici,
            "marque d'ordre des octets au milieu du fichier : deux fichiers mis bout à bout ? La lecture s'arrête là.");
    } else if (!colle && tiret != nullptr) {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, genre, ici,
                "« %s » : %s au lieu du signe moins « - » : le programme n'y lit pas de nombre.",
                texte, tiret);
    } else if (!colle && champ == f.champDrapeau && estDrapeauEnMot(c, ici)) {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, genre, ici, "« %s » : %s s'écrit 0 ou 1.", texte, f.champs[champ].indefini);
    } else if (colle && (o[0] == ',' || o[0] == ';') && estChiffre(o[1])) {
        cite = signalerVirgule(c, genre, f, prec, o[0], champ == 0);
    } else if (estZeroEnLettreO(o, colle)) {
        cite = colle ? prec.debut : ici;
        extraire(c, cite.octet, -1, false, texte);
        constat(c, genre, cite,
                "lettre O au lieu du chiffre 0 dans « %s » ? La lecture s'arrête à la lettre.",
                texte);
    } else if (colle && f.entiers[prec.champ] && nom != nullptr) {
        // The character, not the integer, ends the field: named first, then what becomes of
        // the record.
        char lu[TAILLE_EXTRAIT];
        extraire(c, prec.debut.octet, prec.fin, false, lu);
        cite = prec.debut;
        if (champ == 0) {
            constat(c, genre, cite,
                    "%s après « %s » : la lecture s'arrête là ; %s est gardé avec %s %s.", nom, lu,
                    f.defini, f.champs[prec.champ].nom, lu);
        } else {
            constat(c, genre, cite, "%s après « %s » : la lecture s'arrête là et %s est perdu.",
                    nom, lu, f.defini);
        }
    } else if (!colle && nom != nullptr) {
        constat(c, genre, ici, "%s à la place d'un nombre : la lecture s'arrête là.", nom);
    } else if (colle && f.entiers[prec.champ]) {
        char lu[TAILLE_EXTRAIT];
        extraire(c, prec.debut.octet, prec.fin, false, lu);
        extraire(c, ici.octet, -1, false, texte);
        cite = prec.debut;
        constat(c, genre, cite,
                "%s est un nombre entier : seul « %s » est lu, puis la lecture s'arrête à « %s ».",
                f.champs[prec.champ].indefini, lu, texte);
    } else if (colle) {
        // A decimal number that the reader ended inside its word: €, EUR, %, a letter, a space
        // that is no white space for it.
        // A comma before a letter O stands before a zero typed as O (48,O): a decimal comma.
        const bool zero = estLettreO(o[1]);
        const Arret quoi = o[0] != ',' ? ARRET_TEXTE : zero ? ARRET_VIRGULE : ARRET_VIRGULE_SEULE;
        cite = prec.debut;
        signalerCoupe(c, genre, f, prec, quoi, champ == 0);
    } else if (enTete && estLigneEnTete(c, ici)) {
        extraire(c, ici.octet, -1, true, texte);
        constat(
            c, genre, ici,
            "ligne d'en-tête « %s » ? Le format n'a pas de ligne d'en-tête : supprimez-la. La lecture s'arrête là.",
            texte);
    } else if (f.entiers[champ] && melangeLettresEtChiffres(c, ici)) {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, genre, ici,
                "« %s » : %s est un nombre seul, sans lettre ; la lecture s'arrête là.", texte,
                f.champs[champ].indefini);
    } else {
        extraire(c, ici.octet, -1, false, texte);
        constat(c, genre, ici, "« %s » n'est pas un nombre : la lecture s'arrête là.", texte);
    }
    return cite;
}
