// lecteur.cpp: a data file's numbers read as the loaders read them, each with its place.
#include "verifier/lecteur.h"

#include "commun/nombres.h"

bool sauterBlancs(std::FILE* flux, Position& pos)
{
    int c = caractereSuivant(flux);
    while (c != EOF && estBlancDeLecture(c)) {
        avancer(pos, c);
        c = caractereSuivant(flux);
    }
    if (c == EOF) {
        return false;
    }
    std::ungetc(c, flux);
    return true;
}

Lecture lireChamp(std::FILE* flux, const FormatFichier& f, int champ, Valeur& valeur)
{
    return scanNombre(flux, f.entiers[champ], valeur.nombreEntier, valeur.sature, valeur.reel);
}

bool lireNombreIci(Controle& c, const FormatFichier& f, int champ, Position& pos, Nombre& n)
{
    n.debut = pos;
    if (lireChamp(c.flux, f, champ, n.valeur) != LECTURE_VALEUR) {
        return false;
    }
    n.fin = std::ftell(c.flux);
    if (n.fin < 0) {
        panne(c);
        return false;
    }
    // What a number read holds is ASCII on one line: one column a byte.
    pos.colonne += n.fin - pos.octet;
    pos.octet = n.fin;
    pos.apresCR = false;
    return true;
}
