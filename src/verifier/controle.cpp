// controle.cpp: the failures of a file being checked, its stream's moves, and the count of lines
// and columns byte by byte.
#include <cerrno>

#include "commun/nombres.h"
#include "donnees/fichiers.h"
#include "verifier/controle.h"

void panne(Controle& c)
{
    if (!c.panne) {
        c.panne = true;
        c.cause = errno != 0 ? errno : EIO;
    }
}

void finirLecture(Controle& c)
{
    if (std::ferror(c.flux)) {
        panne(c);
    }
    std::clearerr(c.flux);
}

bool placer(Controle& c, long octet)
{
    if (std::fseek(c.flux, octet, SEEK_SET) != 0) {
        panne(c);
        return false;
    }
    return true;
}

void avancer(Position& pos, int octet)
{
    ++pos.octet;
    const bool apresCR = pos.apresCR;
    pos.apresCR = octet == '\r';
    if (termineUneLigne(octet, apresCR)) {
        ++pos.ligne;
        pos.colonne = 1;
        pos.debutLigne = pos.octet;
    } else if (estFinDeLigne(octet)) {
        // The line feed of a CR LF: the carriage return has ended the line already.
        pos.debutLigne = pos.octet;
    } else if ((octet & 0xC0) != 0x80) {
        // A UTF-8 continuation byte belongs to the character before it.
        ++pos.colonne;
    }
}

Lus lireA(Controle& c, long debut, long fin, Borne borne, unsigned char* octets, int taille)
{
    Lus lus{0, false};
    ailleurs(c, debut, [&] {
        for (long octet = debut; fin < 0 || octet < fin; ++octet) {
            const int lu = std::getc(c.flux);
            const bool arret = lu == EOF || (borne == JUSQU_AU_BLANC && estBlancDeLecture(lu))
                               || (borne == JUSQU_A_LA_LIGNE && estFinDeLigne(lu));
            if (arret || lus.n == taille) {
                lus.plein = !arret;
                break;
            }
            octets[lus.n++] = static_cast<unsigned char>(lu);
        }
        finirLecture(c);
    });
    return lus;
}

void lireOctets(Controle& c, long debut, int octets[], int n)
{
    unsigned char lus[OCTETS_MAX];
    const int k =
        lireA(c, debut, debut + n, JUSQU_A_LA_FIN, lus, n < OCTETS_MAX ? n : OCTETS_MAX).n;
    for (int i = 0; i < n; ++i) {
        octets[i] = i < k ? lus[i] : EOF;
    }
}

int lireMot(Controle& c, long debut, long fin, unsigned char* mot, int taille)
{
    return lireA(c, debut, fin, fin < 0 ? JUSQU_AU_BLANC : JUSQU_A_LA_FIN, mot, taille).n;
}
