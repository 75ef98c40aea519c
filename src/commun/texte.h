// texte.h: the printed texts, each built whole before it goes to its stream in one call, and
// the amounts as "%.2f" writes them.
#pragma once

#include <cstddef>
#include <cstdio>

// Room for the longest text the program prints: "Contenu du panier : " then 100 references of
// up to 11 characters and a blank each, and the line end (1,221 bytes); a line of amounts takes
// far less, each amount of a float being at most 43 characters ("-" and 39 digits for FLT_MAX).
constexpr std::size_t TAILLE_TEXTE = 1280;

// A text being built whole before it goes to its stream in one call.
struct Texte {
    std::FILE* flux = stdout;
    std::size_t nb = 0;        // bytes built so far
    char octets[TAILLE_TEXTE]; // only the first nb are meaningful
};

// ajouterTexte: appends format to texte as printf would write it: "%d", "%.2f" (the amount as
// a double) and "%%" are written here, without printf. A text that does not fit after what
// texte holds sends that out first; any other conversion, or a text longer than the whole
// buffer, goes to the stream by vfprintf after what texte holds
[[gnu::format(printf, 2, 3)]] void ajouterTexte(Texte& texte, const char* format, ...);
// ecrireTexte: hands the bytes of texte to its stream in one call and empties it
void ecrireTexte(Texte& texte);

// Room for the literal text on each side of the "%d" of a FormatEntier.
constexpr std::size_t TAILLE_MORCEAU = 16;

// formatEntierRefuse: never defined; a FormatEntier that calls it fails to compile
void formatEntierRefuse();

// A format written once for each of a row of integers: literal text around one "%d", at most
// TAILLE_MORCEAU characters on each side, split where the number goes as the program is
// compiled (any other shape does not compile).
struct FormatEntier {
    char avant[TAILLE_MORCEAU]; // only the first nbAvant are meaningful
    std::size_t nbAvant;
    char apres[TAILLE_MORCEAU]; // only the first nbApres are meaningful
    std::size_t nbApres;

    // FormatEntier: splits format at its "%d"
    consteval FormatEntier(const char* format) : avant{}, nbAvant(0), apres{}, nbApres(0)
    {
        bool vu = false;
        for (const char* c = format; *c != '\0'; ++c) {
            if (*c == '%') {
                if (vu || c[1] != 'd') {
                    formatEntierRefuse();
                }
                vu = true;
                ++c;
            } else if ((vu ? nbApres : nbAvant) >= TAILLE_MORCEAU) {
                formatEntierRefuse();
            } else if (vu) {
                apres[nbApres++] = *c;
            } else {
                avant[nbAvant++] = *c;
            }
        }
        if (!vu) {
            formatEntierRefuse();
        }
    }
};

// ajouterEntiers: appends format as printf would write it for each of the nb first valeurs, in
// order, without parsing it again for each; what does not fit after what texte holds sends that
// out first
void ajouterEntiers(Texte& texte, FormatEntier format, const int valeurs[], int nb);

// ecrireMontant: the characters that "%.2f" writes for x, at texte when they fit in place bytes
// (no final null): the value rounded to cents, ties to even, for every float widened to double,
// the standard formatter for any other value; returns their count, place or more when they did
// not fit
std::size_t ecrireMontant(char texte[], std::size_t place, double x);
