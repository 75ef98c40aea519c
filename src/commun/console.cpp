// console.cpp: answers read after a flush, the data files, and standard error.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "commun/commun.h"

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
    int c = caractereSuivant(stdin);
    while (c != '\n' && c != EOF) {
        c = caractereSuivant(stdin);
    }
    return c == EOF ? LECTURE_FIN : LECTURE_VALEUR;
}

// lirePositif: reads with lire until a value above 0 comes, printing relance and discarding the
// line after each refusal (a not-a-number does not compare at or below 0, so it passes);
// returns LECTURE_VALEUR or LECTURE_FIN
template <typename T>
static Lecture lirePositif(Lecture (*lire)(T&), T& valeur, const char* relance)
{
    for (;;) {
        const Lecture lecture = lire(valeur);
        if (lecture == LECTURE_FIN || (lecture == LECTURE_VALEUR && !(valeur <= T{}))) {
            return lecture;
        }
        std::fputs(relance, stdout);
        if (viderLigne() == LECTURE_FIN) {
            return LECTURE_FIN;
        }
    }
}

Lecture lireEntierPositif(int& valeur, const char* relance)
{
    return lirePositif(lireEntier, valeur, relance);
}

Lecture lireReelPositif(float& valeur, const char* relance)
{
    return lirePositif(lireReel, valeur, relance);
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
