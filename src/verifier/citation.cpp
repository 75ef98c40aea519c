// citation.cpp: texts of the file shown in findings. A character is shown as it is when it is
// printable UTF-8, each of its bytes as \xNN otherwise, so that a finding never sends the
// terminal a control character or a broken one.
#include <cstdio>

#include "commun/nombres.h"
#include "verifier/citation.h"

// Up to the character "\" and "x" with two digits: the longest escape, and the final null.
constexpr int TAILLE_ECHAPPEMENT = 5;
// Columns of a quoted line: a long line is cut so that this many show, the caret's column among
// them, with this many bytes at most before the caret.
constexpr int LARGEUR_CITEE = 72;
constexpr long AVANT_CURSEUR = 40;
// Room for them: a character of up to 12 bytes shown past the last column, two ellipses, the
// final null.
constexpr int TAILLE_CITATION = LARGEUR_CITEE * 4 + 32;
// Columns between tab stops in a quoted line.
constexpr int TABULATION = 8;
// Columns of the line's number before a quoted line, at the least.
constexpr int LARGEUR_NUMERO = 6;

// suiteUtf8: the number of continuation bytes that the UTF-8 lead byte octet announces, -1 when
// it leads no character; sets the bounds of the byte after it
static int suiteUtf8(int octet, int& min, int& max)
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

// copierCaractere: appends to texte at n the character that starts with byte octet, counts its
// bytes in octets and the columns it shows in largeur; returns the byte that follows it
static int copierCaractere(std::FILE* flux, int octet, char* texte, int& n, long& octets,
                           int& largeur)
{
    int min = 0;
    int max = 0;
    const int suite = suiteUtf8(octet, min, max);
    int lu[4] = {octet, 0, 0, 0};
    int lus = 1;
    int c = std::getc(flux);
    while (suite > 0 && lus <= suite && c >= min && c <= max) {
        lu[lus++] = c;
        min = 0x80;
        max = 0xBF;
        c = std::getc(flux);
    }
    octets += lus;
    // A byte order mark shows nothing: it is shown as its bytes.
    const bool marque = lus == 3 && lu[0] == 0xEF && lu[1] == 0xBB && lu[2] == 0xBF;
    const bool controle = (octet < 0x20 && octet != '\t') || octet == 0x7F || marque;
    if (suite < 0 || lus <= suite || controle) {
        for (int i = 0; i < lus; ++i) {
            char echappement[TAILLE_ECHAPPEMENT];
            std::snprintf(echappement, sizeof echappement, "\\x%02X", static_cast<unsigned>(lu[i]));
            for (const char* e = echappement; *e != '\0'; ++e) {
                texte[n++] = *e;
            }
            largeur += TAILLE_ECHAPPEMENT - 1;
        }
        return c;
    }
    for (int i = 0; i < lus; ++i) {
        texte[n++] = static_cast<char>(lu[i]);
    }
    ++largeur;
    return c;
}

// ajouterPoints: appends an ellipsis to texte at n
static void ajouterPoints(char* texte, int& n)
{
    for (const char* e = "…"; *e != '\0'; ++e) {
        texte[n++] = *e;
    }
}

void extraire(Controle& c, long debut, long fin, bool ligne, char (&texte)[TAILLE_EXTRAIT])
{
    texte[0] = '\0';
    ailleurs(c, debut, [&] {
        int n = 0;
        int caracteres = 0;
        int largeur = 0;
        long octet = debut;
        int lu = std::getc(c.flux);
        while (lu != EOF && lu != '\n' && lu != '\r' && (ligne || !estBlancDeLecture(lu))
               && (fin < 0 || octet < fin)) {
            if (caracteres == EXTRAIT_CARACTERES) {
                ajouterPoints(texte, n);
                break;
            }
            lu = copierCaractere(c.flux, lu, texte, n, octet, largeur);
            ++caracteres;
        }
        texte[n] = '\0';
    });
}

// Line quoted under a finding, and the column of its caret.
struct Citation {
    char texte[TAILLE_CITATION];
    int curseur;
};

// lireCitation: reads from offset debut the line of ici, as far as LARGEUR_CITEE columns, into
// citation; coupe: debut is not the line's start, so the line is shown cut before
static void lireCitation(Controle& c, long debut, bool coupe, const Position& ici,
                         Citation& citation)
{
    int n = 0;
    int largeur = 0;
    long octet = debut;
    int lu = std::getc(c.flux);
    if (coupe) {
        // Started within a character: its remaining bytes are not shown.
        while (lu >= 0x80 && lu <= 0xBF && octet < ici.octet) {
            lu = std::getc(c.flux);
            ++octet;
        }
        ajouterPoints(citation.texte, n);
        ++largeur;
    }
    citation.curseur = -1;
    while (lu != EOF && lu != '\n' && lu != '\r') {
        if (octet >= ici.octet && citation.curseur < 0) {
            citation.curseur = largeur;
        }
        if (largeur >= LARGEUR_CITEE) {
            ajouterPoints(citation.texte, n);
            break;
        }
        if (lu == '\t') {
            do {
                citation.texte[n++] = ' ';
                ++largeur;
            } while (largeur % TABULATION != 0);
            lu = std::getc(c.flux);
            ++octet;
            continue;
        }
        lu = copierCaractere(c.flux, lu, citation.texte, n, octet, largeur);
    }
    if (citation.curseur < 0) {
        citation.curseur = largeur;
    }
    citation.texte[n] = '\0';
}

void citerLigne(Controle& c, const Position& ici)
{
    const bool coupe = ici.octet - ici.debutLigne > AVANT_CURSEUR;
    const long debut = coupe ? ici.octet - AVANT_CURSEUR : ici.debutLigne;
    Citation citation{};
    if (!ailleurs(c, debut, [&] { lireCitation(c, debut, coupe, ici, citation); })) {
        return;
    }
    // The line's number right-aligned in six columns, more when it has more digits.
    char numero[24];
    const int chiffres = std::snprintf(numero, sizeof numero, "%ld", ici.ligne);
    const int largeur = chiffres > LARGEUR_NUMERO ? chiffres : LARGEUR_NUMERO;
    std::fprintf(c.sortie, "%*s | %s\n", largeur, numero, citation.texte);
    std::fprintf(c.sortie, "%*s | %*s^\n", largeur, "", citation.curseur, "");
}
