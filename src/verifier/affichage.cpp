// affichage.cpp: how the bytes of a data file are shown on the terminal. Written here: the test
// of a whole, printable UTF-8 character is the exact rule of what may reach the terminal raw.
#include <cstdio>
#include <cstring>

#include "donnees/fichiers.h"
#include "verifier/affichage.h"

namespace
{

// suiteUtf8: the number of continuation bytes that the UTF-8 lead byte octet announces, -1 when
// it leads no character; sets the bounds of the byte after it
int suiteUtf8(int octet, int& min, int& max)
{
    min = 0x80;
    max = 0xBF;
    if (octet < 0x80) {
        return 0;
    }
    if (octet >= 0xC2 && octet <= 0xDF) {
        return 1;
    }
    if (octet >= 0xE0 && octet <= 0xEF) {
        // No overlong form, no surrogate.
        min = octet == 0xE0 ? 0xA0 : 0x80;
        max = octet == 0xED ? 0x9F : 0xBF;
        return 2;
    }
    if (octet >= 0xF0 && octet <= 0xF4) {
        min = octet == 0xF0 ? 0x90 : 0x80;
        max = octet == 0xF4 ? 0x8F : 0xBF;
        return 3;
    }
    return -1;
}

// estControle: whether the whole character of lus bytes at lu shows nothing or moves the cursor:
// a C0 control but the tab, DEL, a C1 control (U+0080 to U+009F), the byte order mark, or a
// format character that has no width (U+200B to U+200F, U+202A to U+202E, U+2060 to U+2064)
bool estControle(const unsigned char* lu, int lus)
{
    if (lus == 1) {
        return (lu[0] < 0x20 && lu[0] != '\t') || lu[0] == 0x7F;
    }
    if (lus == 2) {
        return lu[0] == 0xC2 && lu[1] <= 0x9F;
    }
    const bool sansLargeur = lus == 3 && lu[0] == 0xE2
                             && ((lu[1] == 0x80 && lu[2] >= 0x8B && lu[2] <= 0x8F)
                                 || (lu[1] == 0x80 && lu[2] >= 0xAA && lu[2] <= 0xAE)
                                 || (lu[1] == 0x81 && lu[2] >= 0xA0 && lu[2] <= 0xA4));
    return sansLargeur || (lus == 3 && estMarqueUtf8(lu[0], lu[1], lu[2]));
}

} // namespace

CaractereMontre montrerCaractere(const unsigned char* octets, int n)
{
    CaractereMontre montre{};
    int min = 0;
    int max = 0;
    const int suite = suiteUtf8(octets[0], min, max);
    int lus = 1;
    while (suite > 0 && lus <= suite && lus < n && octets[lus] >= min && octets[lus] <= max) {
        ++lus;
        min = 0x80;
        max = 0xBF;
    }
    montre.octets = lus;
    if (suite < 0 || lus <= suite || estControle(octets, lus)) {
        for (int i = 0; i < lus; ++i) {
            std::snprintf(montre.texte + montre.longueur, LARGEUR_ECHAPPEMENT + 1, "\\x%02X",
                          static_cast<unsigned>(octets[i]));
            montre.longueur += LARGEUR_ECHAPPEMENT;
        }
        montre.colonnes = lus * LARGEUR_ECHAPPEMENT;
        return montre;
    }
    std::memcpy(montre.texte, octets, static_cast<std::size_t>(lus));
    montre.longueur = lus;
    montre.colonnes = 1;
    return montre;
}

int montrerTexte(const unsigned char* octets, int n, int caracteresMax, char* texte, int taille)
{
    int t = 0;
    int caracteres = 0;
    for (int i = 0; i < n; ++caracteres) {
        if (caracteres == caracteresMax) {
            std::memcpy(texte + t, POINTS_DE_SUSPENSION, sizeof POINTS_DE_SUSPENSION - 1);
            t += static_cast<int>(sizeof POINTS_DE_SUSPENSION - 1);
            break;
        }
        const CaractereMontre montre = montrerCaractere(octets + i, n - i);
        if (t + montre.longueur + static_cast<int>(sizeof POINTS_DE_SUSPENSION) > taille) {
            // Not reached when taille is as the header asks; the ellipsis always fits.
            break;
        }
        std::memcpy(texte + t, montre.texte, static_cast<std::size_t>(montre.longueur));
        t += montre.longueur;
        i += montre.octets;
    }
    texte[t] = '\0';
    return t;
}

bool suiteUtf8Octet(SuiteUtf8& suite, int octet)
{
    if (suite.reste > 0) {
        if (octet >= suite.min && octet <= suite.max) {
            --suite.reste;
            suite.min = 0x80;
            suite.max = 0xBF;
            return true;
        }
        suite.reste = 0;
        return false;
    }
    if (octet == EOF) {
        return true;
    }
    const int attendus = suiteUtf8(octet, suite.min, suite.max);
    suite.reste = attendus > 0 ? attendus : 0;
    return attendus >= 0;
}
