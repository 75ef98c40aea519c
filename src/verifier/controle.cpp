// controle.cpp: the failures of a file being checked, its stream's moves, and the count of lines
// and columns byte by byte.
#include <cerrno>

#include "commun/nombres.h"
#include "verifier/controle.h"

void panne(Controle& c)
{
    if (!c.panne) {
        c.panne = true;
        c.cause = errno != 0 ? errno : EIO;
    }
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
    if (octet == '\n' && apresCR) {
        // The line feed of a CR LF: the carriage return has ended the line already.
        pos.debutLigne = pos.octet;
    } else if (octet == '\n' || octet == '\r') {
        ++pos.ligne;
        pos.colonne = 1;
        pos.debutLigne = pos.octet;
    } else if ((octet & 0xC0) != 0x80) {
        // A UTF-8 continuation byte belongs to the character before it.
        ++pos.colonne;
    }
}

void lireOctets(Controle& c, long debut, int octets[], int n)
{
    for (int i = 0; i < n; ++i) {
        octets[i] = EOF;
    }
    ailleurs(c, debut, [&] {
        for (int i = 0; i < n; ++i) {
            octets[i] = std::getc(c.flux);
        }
    });
}

int lireMot(Controle& c, long debut, long fin, unsigned char* mot, int taille)
{
    int n = 0;
    ailleurs(c, debut, [&] {
        for (long i = debut; (fin < 0 || i < fin) && n < taille; ++i) {
            const int lu = std::getc(c.flux);
            if (lu == EOF || (fin < 0 && estBlancDeLecture(lu))) {
                break;
            }
            mot[n++] = static_cast<unsigned char>(lu);
        }
    });
    return n;
}
