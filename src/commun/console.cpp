// console.cpp: every read of the program goes through here, answers and data files alike.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "commun/commun.h"

// estBlanc: whether c is white space for formatted reading; returns the answer
static bool estBlanc(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// estChiffre: whether c is a decimal digit; returns the answer
static bool estChiffre(int c)
{
    return c >= '0' && c <= '9';
}

// echec: the outcome of a read that converted nothing; returns LECTURE_FIN once the stream
// has ended or failed, since no later read could get a number from it either
static Lecture echec(std::FILE* flux)
{
    return std::feof(flux) || std::ferror(flux) ? LECTURE_FIN : LECTURE_REFUS;
}

Lecture scanEntier(std::FILE* flux, int& valeur)
{
    int c = std::getc(flux);
    while (estBlanc(c)) {
        c = std::getc(flux);
    }
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        // As with "%d", the sign is consumed even when no digit follows it.
        c = std::getc(flux);
    }
    if (!estChiffre(c)) {
        if (c != EOF) {
            std::ungetc(c, flux);
        }
        return echec(flux);
    }
    // The magnitude stops growing just past INT_MAX + 1, so any length of digits saturates.
    constexpr long long limite = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    while (estChiffre(c)) {
        if (magnitude <= limite) {
            magnitude = magnitude * 10 + (c - '0');
        }
        c = std::getc(flux);
    }
    if (c != EOF) {
        std::ungetc(c, flux);
    }
    if (negatif) {
        valeur = magnitude >= limite ? INT_MIN : static_cast<int>(-magnitude);
    } else {
        valeur = magnitude >= INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    }
    return LECTURE_VALEUR;
}

// The standard "%f" keeps every character of a number on the heap, so a number as long as a file
// costs as much memory. This reader follows the same grammar with fixed storage: it keeps the
// first CHIFFRES_GARDES significant digits and only notes whether any later one is not zero,
// which rounds to the same float (a float's rounding points need far fewer digits).
static constexpr int CHIFFRES_GARDES = 200;
// Exponents are counted up to this bound, far past where every float is 0 or infinite.
static constexpr long long EXPOSANT_BORNE = 1000000000000LL;

// The digits of a number being read: value 0.chiffres times base^position.
struct Mantisse {
    char chiffres[CHIFFRES_GARDES];
    int nb;
    bool collant; // a digit after the kept ones was not zero
    long long position;
};

// minuscule: c in lower case when it is an ASCII capital; returns it
static int minuscule(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// estHexa: whether c is a hexadecimal digit; returns the answer
static bool estHexa(int c)
{
    return estChiffre(c) || (minuscule(c) >= 'a' && minuscule(c) <= 'f');
}

// borner: x kept within plus or minus EXPOSANT_BORNE; returns it
static long long borner(long long x)
{
    return x > EXPOSANT_BORNE ? EXPOSANT_BORNE : x < -EXPOSANT_BORNE ? -EXPOSANT_BORNE : x;
}

// ajouterChiffre: takes one mantissa digit, before or after the point; returns nothing
static void ajouterChiffre(Mantisse& m, int c, bool apresPoint)
{
    if (m.nb == 0 && c == '0') {
        // Leading zeros only move the point.
        if (apresPoint) {
            m.position = borner(m.position - 1);
        }
        return;
    }
    if (m.nb < CHIFFRES_GARDES) {
        m.chiffres[m.nb++] = static_cast<char>(c);
    } else if (c != '0') {
        m.collant = true;
    }
    if (!apresPoint) {
        m.position = borner(m.position + 1);
    }
}

// suiteDuMot: reads the letters of suite, case ignored; returns whether they all came (the
// first letter that differs is consumed, as the standard reader does)
static bool suiteDuMot(std::FILE* flux, const char* suite)
{
    for (const char* lettre = suite; *lettre != '\0'; ++lettre) {
        const int c = std::getc(flux);
        if (c == EOF || minuscule(c) != *lettre) {
            return false;
        }
    }
    return true;
}

// ecrireExposant: writes x in decimal, sign and final null included, at texte (room for 21
// characters); returns nothing
static void ecrireExposant(char* texte, long long x)
{
    // By hand: every number read passes here, and the formatted printer would cost about as much
    // as the conversion of the number itself.
    char chiffres[20];
    int nb = 0;
    unsigned long long reste =
        x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
    do {
        chiffres[nb++] = static_cast<char>('0' + reste % 10);
        reste /= 10;
    } while (reste != 0);
    if (x < 0) {
        *texte++ = '-';
    }
    while (nb > 0) {
        *texte++ = chiffres[--nb];
    }
    *texte = '\0';
}

// valeurMantisse: the float nearest to the digits read and the exponent; returns it
static float valeurMantisse(const Mantisse& m, bool negatif, bool hexa, long long exposant)
{
    if (m.nb == 0) {
        return negatif ? -0.0f : 0.0f;
    }
    char texte[CHIFFRES_GARDES + 48];
    int n = 0;
    for (const char* debut = negatif ? "-" : ""; *debut != '\0'; ++debut) {
        texte[n++] = *debut;
    }
    for (const char* prefixe = hexa ? "0x0." : "0."; *prefixe != '\0'; ++prefixe) {
        texte[n++] = *prefixe;
    }
    for (int i = 0; i < m.nb; ++i) {
        texte[n++] = m.chiffres[i];
    }
    if (m.collant) {
        texte[n++] = '1';
    }
    texte[n++] = hexa ? 'p' : 'e';
    ecrireExposant(texte + n, (hexa ? 4 * m.position : m.position) + exposant);
    return std::strtof(texte, nullptr);
}

Lecture scanReel(std::FILE* flux, float& valeur)
{
    int c = std::getc(flux);
    while (estBlanc(c)) {
        c = std::getc(flux);
    }
    if (c == EOF) {
        return echec(flux);
    }
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        c = std::getc(flux);
        if (c == EOF) {
            return echec(flux);
        }
    }
    if (minuscule(c) == 'n') {
        if (!suiteDuMot(flux, "an")) {
            return echec(flux);
        }
        valeur = std::strtof(negatif ? "-nan" : "nan", nullptr);
        return LECTURE_VALEUR;
    }
    if (minuscule(c) == 'i') {
        if (!suiteDuMot(flux, "nf")) {
            return echec(flux);
        }
        c = std::getc(flux);
        if (minuscule(c) == 'i') {
            if (!suiteDuMot(flux, "nity")) {
                return echec(flux);
            }
        } else if (c != EOF) {
            std::ungetc(c, flux);
        }
        valeur = std::strtof(negatif ? "-inf" : "inf", nullptr);
        return LECTURE_VALEUR;
    }

    Mantisse m{};
    bool hexa = false;
    bool chiffre = false;
    bool lettreHexaOuPoint = false; // after "0x", a digit or the point
    if (c == '0') {
        c = std::getc(flux);
        if (minuscule(c) == 'x') {
            hexa = true;
            c = std::getc(flux);
        } else {
            chiffre = true;
        }
    }
    bool point = false;
    bool exposant = false;
    bool signeExposantPermis = false;
    bool exposantNegatif = false;
    long long valeurExposant = 0;
    for (;;) {
        if (estChiffre(c) || (hexa && !exposant && estHexa(c))) {
            if (exposant) {
                valeurExposant = borner(valeurExposant * 10 + (c - '0'));
            } else {
                ajouterChiffre(m, minuscule(c), point);
                chiffre = true;
                lettreHexaOuPoint = true;
            }
            signeExposantPermis = false;
        } else if (signeExposantPermis && (c == '-' || c == '+')) {
            exposantNegatif = c == '-';
            signeExposantPermis = false;
        } else if (chiffre && !exposant && minuscule(c) == (hexa ? 'p' : 'e')) {
            // After the exponent's mark no point may come.
            exposant = true;
            point = true;
            signeExposantPermis = true;
        } else if (!point && c == '.') {
            point = true;
            lettreHexaOuPoint = true;
        } else {
            if (c != EOF) {
                std::ungetc(c, flux);
            }
            break;
        }
        c = std::getc(flux);
        if (c == EOF) {
            break;
        }
    }
    // With no digit, or a bare "0x", nothing was read; "0x." reads as 0 like the standard reader.
    if (hexa ? !lettreHexaOuPoint : !chiffre) {
        return echec(flux);
    }
    valeur = valeurMantisse(m, negatif, hexa, exposantNegatif ? -valeurExposant : valeurExposant);
    return LECTURE_VALEUR;
}

// finDeLigne: at the end of the input, when standard output is a terminal and avant, the text
// printed last, left its line open, ends that line, so that the shell's prompt that follows the
// program starts a line of its own (nothing changes when the output goes to a file or a pipe);
// returns lecture
static Lecture finDeLigne(Lecture lecture, const char* avant)
{
    if (lecture == LECTURE_FIN && avant != nullptr) {
        const std::size_t longueur = std::strlen(avant);
        if ((longueur == 0 || avant[longueur - 1] != '\n') && isatty(STDOUT_FILENO) == 1) {
            std::fputs("\n", stdout);
            std::fflush(stdout);
        }
    }
    return lecture;
}

Lecture lireEntier(int& valeur, const char* avant)
{
    std::fflush(stdout);
    return finDeLigne(scanEntier(stdin, valeur), avant);
}

Lecture lireReel(float& valeur, const char* avant)
{
    std::fflush(stdout);
    return finDeLigne(scanReel(stdin, valeur), avant);
}

Lecture viderLigne(const char* avant)
{
    std::fflush(stdout);
    int c = std::getc(stdin);
    while (c != '\n' && c != EOF) {
        c = std::getc(stdin);
    }
    return finDeLigne(c == EOF ? LECTURE_FIN : LECTURE_VALEUR, avant);
}

// lirePositif: prints question and reads with lire until a value above 0 comes, printing
// relance and discarding the line after each refusal (a not-a-number does not compare at or
// below 0, so it passes); returns LECTURE_VALEUR or LECTURE_FIN
template <typename T>
static Lecture lirePositif(Lecture (*lire)(T&, const char*), T& valeur, const char* question,
                           const char* relance)
{
    std::fputs(question, stdout);
    for (const char* avant = question;; avant = relance) {
        const Lecture lecture = lire(valeur, avant);
        if (lecture == LECTURE_FIN || (lecture == LECTURE_VALEUR && !(valeur <= T{}))) {
            return lecture;
        }
        std::fputs(relance, stdout);
        if (viderLigne(relance) == LECTURE_FIN) {
            return LECTURE_FIN;
        }
    }
}

Lecture lireEntierPositif(int& valeur, const char* question, const char* relance)
{
    return lirePositif(lireEntier, valeur, question, relance);
}

Lecture lireReelPositif(float& valeur, const char* question, const char* relance)
{
    return lirePositif(lireReel, valeur, question, relance);
}

void ecrireErreur(const char* texte)
{
    std::fflush(stdout);
    std::fputs(texte, stderr);
}

void signalerErreur(const char* appel)
{
    const int cause = errno;
    std::fflush(stdout);
    errno = cause;
    std::perror(appel);
}

std::FILE* ouvrirFichierLu(const char* chemin)
{
    std::FILE* flux = std::fopen(chemin, "r");
    if (flux == nullptr) {
        signalerErreur("fopen");
    }
    return flux;
}

int fermerFichierLu(std::FILE* flux, int nb)
{
    const bool illisible = std::ferror(flux) != 0;
    const int cause = errno;
    std::fclose(flux);
    if (illisible) {
        errno = cause;
        signalerErreur("fopen");
        return -1;
    }
    return nb;
}

bool estBlancDeLecture(int c)
{
    return estBlanc(c);
}
