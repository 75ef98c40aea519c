// console.cpp: every read of the program goes through here, answers and data files alike.
#include <cerrno>
#include <climits>
#include <cstdio>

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

Lecture scanReel(std::FILE* flux, float& valeur)
{
    float lu = 0.0f;
    const int convertis = std::fscanf(flux, "%f", &lu);
    if (convertis != 1) {
        return echec(flux);
    }
    valeur = lu;
    return LECTURE_VALEUR;
}

Lecture lireEntier(int& valeur)
{
    std::fflush(stdout);
    return scanEntier(stdin, valeur);
}

Lecture lireReel(float& valeur)
{
    std::fflush(stdout);
    return scanReel(stdin, valeur);
}

Lecture viderLigne()
{
    std::fflush(stdout);
    int c = std::getc(stdin);
    while (c != '\n' && c != EOF) {
        c = std::getc(stdin);
    }
    return c == EOF ? LECTURE_FIN : LECTURE_VALEUR;
}

Lecture lireEntierPositif(int& valeur, const char* relance)
{
    for (;;) {
        const Lecture lecture = lireEntier(valeur);
        if (lecture == LECTURE_FIN || (lecture == LECTURE_VALEUR && valeur > 0)) {
            return lecture;
        }
        std::fputs(relance, stdout);
        if (viderLigne() == LECTURE_FIN) {
            return LECTURE_FIN;
        }
    }
}

Lecture lireReelPositif(float& valeur, const char* relance)
{
    for (;;) {
        const Lecture lecture = lireReel(valeur);
        // A not-a-number compares false with 0, so it is not refused here.
        if (lecture == LECTURE_FIN || (lecture == LECTURE_VALEUR && !(valeur <= 0.0f))) {
            return lecture;
        }
        std::fputs(relance, stdout);
        if (viderLigne() == LECTURE_FIN) {
            return LECTURE_FIN;
        }
    }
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
