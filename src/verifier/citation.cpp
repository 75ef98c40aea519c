// citation.cpp: texts of the file shown in findings, each character as affichage shows it: a
// value quoted in a sentence, and the line quoted under a finding with its caret. A long line
// is cut in columns, as the terminal shows them, so that the caret always stands under the
// column's character.
#include <cstdio>
#include <cstring>

#include "commun/nombres.h"
#include "verifier/affichage.h"
#include "verifier/citation.h"

namespace
{

// Columns of a quoted line: a long line is cut so that this many show, the caret's column among
// them, with this many columns at most between the cut and the caret.
constexpr int LARGEUR_CITEE = 72;
constexpr int AVANT_CURSEUR = 40;
// Bytes of the file read around the caret: enough for those columns at one byte a column or
// four bytes a column, and for the character that crosses the last one.
constexpr long OCTETS_AVANT = static_cast<long>(AVANT_CURSEUR) * OCTETS_CARACTERE;
constexpr int TAILLE_FENETRE = (AVANT_CURSEUR + LARGEUR_CITEE + 2) * OCTETS_CARACTERE;
// Room for a quoted line: every column at most four bytes of text, a character shown past the
// last column, two ellipses, the final null.
constexpr int TAILLE_LIGNE_CITEE = LARGEUR_CITEE * 4 + TAILLE_CARACTERE_MONTRE + 16;
// Columns between tab stops in a quoted line.
constexpr int TABULATION = 8;
// Columns of the line's number before a quoted line, at the least.
constexpr int LARGEUR_NUMERO = 6;
// Bytes of a value read for its quote: its characters at their longest, then one more byte to
// tell that the value goes on.
constexpr int OCTETS_EXTRAIT = EXTRAIT_CARACTERES * OCTETS_CARACTERE + 1;

// Bytes of a line around the caret, as read from the file.
struct Fenetre {
    unsigned char octets[TAILLE_FENETRE];
    int nb;
    long debut;  // offset of its first byte
    bool coupee; // it starts after the line's start
    int curseur; // index of the caret's byte, nb when the caret is past them
};

// Line quoted under a finding, and the column of its caret.
struct Citation {
    char texte[TAILLE_LIGNE_CITEE];
    int n;
    int curseur;
};

// colonneSuivante: the column after a character of largeur columns shown from column colonne,
// a tab going on to the next stop
int colonneSuivante(int colonne, unsigned char octet, int largeur)
{
    return octet == '\t' ? (colonne / TABULATION + 1) * TABULATION : colonne + largeur;
}

// colonneDuCurseur: the caret's column when the window is shown from its byte debut, after an
// ellipsis when coupee
int colonneDuCurseur(const Fenetre& f, int debut, bool coupee)
{
    int colonne = coupee ? 1 : 0;
    for (int i = debut; i < f.curseur && i < f.nb;) {
        const CaractereMontre montre = montrerCaractere(f.octets + i, f.nb - i);
        colonne = colonneSuivante(colonne, f.octets[i], montre.colonnes);
        i += montre.octets;
    }
    return colonne;
}

// debutMontre: the byte of the window from which the line is shown, whole characters only, so
// that at most AVANT_CURSEUR columns stand between the cut and the caret; sets coupee to whether
// the line is shown cut before
int debutMontre(const Fenetre& f, bool& coupee)
{
    int debut = 0;
    if (f.coupee) {
        // Started within a character: its remaining bytes are not shown.
        while (debut < f.curseur && f.octets[debut] >= 0x80 && f.octets[debut] <= 0xBF) {
            ++debut;
        }
    }
    coupee = f.coupee || colonneDuCurseur(f, 0, false) > AVANT_CURSEUR;
    while (coupee && debut < f.curseur && colonneDuCurseur(f, debut, true) > AVANT_CURSEUR + 1) {
        debut += montrerCaractere(f.octets + debut, f.nb - debut).octets;
    }
    return debut;
}

// ajouterACitation: appends the n bytes at texte to the quoted line
void ajouterACitation(Citation& citation, const char* texte, int n)
{
    std::memcpy(citation.texte + citation.n, texte, static_cast<std::size_t>(n));
    citation.n += n;
}

// montrerLigne: the line of the window as quoted, as far as LARGEUR_CITEE columns, and the
// caret's column
void montrerLigne(const Fenetre& f, Citation& citation)
{
    bool coupee = false;
    int i = debutMontre(f, coupee);
    int colonne = 0;
    if (coupee) {
        ajouterACitation(citation, POINTS_DE_SUSPENSION, sizeof POINTS_DE_SUSPENSION - 1);
        colonne = 1;
    }
    citation.curseur = -1;
    while (i < f.nb) {
        if (i >= f.curseur && citation.curseur < 0) {
            citation.curseur = colonne;
        }
        if (colonne >= LARGEUR_CITEE) {
            ajouterACitation(citation, POINTS_DE_SUSPENSION, sizeof POINTS_DE_SUSPENSION - 1);
            break;
        }
        const CaractereMontre montre = montrerCaractere(f.octets + i, f.nb - i);
        const int suivante = colonneSuivante(colonne, f.octets[i], montre.colonnes);
        if (f.octets[i] == '\t') {
            for (; colonne < suivante; ++colonne) {
                ajouterACitation(citation, " ", 1);
            }
        } else {
            ajouterACitation(citation, montre.texte, montre.longueur);
            colonne = suivante;
        }
        i += montre.octets;
    }
    if (citation.curseur < 0) {
        citation.curseur = colonne;
    }
    citation.texte[citation.n] = '\0';
}

} // namespace

void extraire(Controle& c, long debut, long fin, bool ligne, char (&texte)[TAILLE_EXTRAIT])
{
    texte[0] = '\0';
    unsigned char octets[OCTETS_EXTRAIT];
    const int n =
        lireA(c, debut, fin, ligne ? JUSQU_A_LA_LIGNE : JUSQU_AU_BLANC, octets, OCTETS_EXTRAIT).n;
    montrerTexte(octets, n, EXTRAIT_CARACTERES, texte, TAILLE_EXTRAIT);
}

void citerLigne(Controle& c, const Position& ici)
{
    Fenetre f{};
    f.coupee = ici.octet - ici.debutLigne > OCTETS_AVANT;
    f.debut = f.coupee ? ici.octet - OCTETS_AVANT : ici.debutLigne;
    f.curseur = static_cast<int>(ici.octet - f.debut);
    f.nb = lireA(c, f.debut, -1, JUSQU_A_LA_LIGNE, f.octets, TAILLE_FENETRE).n;
    if (c.panne) {
        return;
    }
    Citation citation{};
    montrerLigne(f, citation);
    // The line's number right-aligned in six columns, more when it has more digits.
    char numero[24];
    const int chiffres = std::snprintf(numero, sizeof numero, "%ld", ici.ligne);
    const int largeur = chiffres > LARGEUR_NUMERO ? chiffres : LARGEUR_NUMERO;
    std::fprintf(c.sortie, "%*s | %s\n", largeur, numero, citation.texte);
    std::fprintf(c.sortie, "%*s | %*s^\n", largeur, "", citation.curseur, "");
}
