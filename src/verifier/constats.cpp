// constats.cpp: the one place that prints a finding, and the counts written in findings.
#include <cstdarg>
#include <cstdio>

#include "verifier/citation.h"
#include "verifier/constats.h"

void constat(Controle& c, Genre genre, const Position& ici, const char* phrase, ...)
{
    std::fprintf(c.sortie, "%s:%ld:%ld: ", c.nom, ici.ligne, ici.colonne);
    if (genre == NOTE) {
        std::fputs("note : ", c.sortie);
    } else if (genre == SUITE) {
        std::fprintf(c.sortie, "note : suite du décalage de la ligne %ld : ", c.decalage);
    }
    std::va_list arguments;
    va_start(arguments, phrase);
    std::vfprintf(c.sortie, phrase, arguments);
    va_end(arguments);
    std::fputc('\n', c.sortie);
    // citerLigne puts the stream back after reading the line, so a finding can be printed in the
    // middle of a read; when it cannot move there, the sentence stands without its quote and still
    // counts.
    citerLigne(c, ici);
    if (genre == CONSTAT) {
        ++c.constats;
    }
}

void noterLigne(Controle& c, long ligne, const char* texte)
{
    std::fprintf(c.sortie, "%s:%ld: note : %s\n", c.nom, ligne, texte);
}

const char* grouper(long n, char (&texte)[TAILLE_COMPTE])
{
    // The digits from the last, a no-break space (U+00A0) before each group of three.
    char envers[TAILLE_COMPTE];
    int nb = 0;
    // Negated as unsigned, since the magnitude of the smallest long does not fit a long.
    unsigned long reste =
        n < 0 ? 0UL - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    int chiffres = 0;
    // Runs at least once, so that 0 gives one digit.
    do {
        if (chiffres > 0 && chiffres % 3 == 0) {
            // Last byte first: the backward copy below turns A0 C2 into C2 A0, the UTF-8 order.
            envers[nb++] = '\xA0';
            envers[nb++] = '\xC2';
        }
        envers[nb++] = static_cast<char>('0' + reste % 10);
        reste /= 10;
        ++chiffres;
    } while (reste > 0);
    int i = 0;
    if (n < 0) {
        texte[i++] = '-';
    }
    // For -1234, envers holds 4 3 2 A0 C2 1, appended after the sign as 1 C2 A0 2 3 4.
    while (nb > 0) {
        texte[i++] = envers[--nb];
    }
    texte[i] = '\0';
    return texte;
}
