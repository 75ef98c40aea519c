// utf16.cpp: UTF-16 read a byte at a time and given back in UTF-8. Written here: a few lines
// against iconv, whose state and buffers the checker's fixed storage would have to manage.
#include <cstdio>

#include "commun/nombres.h"
#include "verifier/utf16.h"

namespace
{

// utf8: writes the UTF-8 bytes of the code point point into sortie; returns how many
int utf8(unsigned point, unsigned char (&sortie)[OCTETS_UTF8_MAX])
{
    if (point < 0x80) {
        sortie[0] = static_cast<unsigned char>(point);
        return 1;
    }
    if (point < 0x800) {
        sortie[0] = static_cast<unsigned char>(0xC0 | point >> 6);
        sortie[1] = static_cast<unsigned char>(0x80 | (point & 0x3F));
        return 2;
    }
    if (point < 0x10000) {
        sortie[0] = static_cast<unsigned char>(0xE0 | point >> 12);
        sortie[1] = static_cast<unsigned char>(0x80 | (point >> 6 & 0x3F));
        sortie[2] = static_cast<unsigned char>(0x80 | (point & 0x3F));
        return 3;
    }
    sortie[0] = static_cast<unsigned char>(0xF0 | point >> 18);
    sortie[1] = static_cast<unsigned char>(0x80 | (point >> 12 & 0x3F));
    sortie[2] = static_cast<unsigned char>(0x80 | (point >> 6 & 0x3F));
    sortie[3] = static_cast<unsigned char>(0x80 | (point & 0x3F));
    return 4;
}

} // namespace

OrdreUtf16 ordreUtf16(int premier, int deuxieme)
{
    if (premier == 0xFF && deuxieme == 0xFE) {
        return UTF16_PETIT;
    }
    return premier == 0xFE && deuxieme == 0xFF ? UTF16_GRAND : PAS_UTF16;
}

int decoderUtf16(DecodeurUtf16& d, int octet, unsigned char (&sortie)[OCTETS_UTF8_MAX])
{
    if (octet == EOF) {
        d.invalide = d.invalide || d.premier >= 0 || d.haut != 0;
        return 0;
    }
    if (d.premier < 0) {
        d.premier = octet;
        return 0;
    }
    const unsigned a = static_cast<unsigned>(d.premier);
    const unsigned b = static_cast<unsigned>(octet);
    const unsigned unite = d.ordre == UTF16_GRAND ? a << 8 | b : b << 8 | a;
    d.premier = -1;
    if (unite >= 0xD800 && unite <= 0xDBFF) {
        d.invalide = d.invalide || d.haut != 0;
        d.haut = unite;
        return 0;
    }
    if (unite >= 0xDC00 && unite <= 0xDFFF) {
        if (d.haut == 0) {
            d.invalide = true;
            return 0;
        }
        const unsigned point = 0x10000 + ((d.haut - 0xD800) << 10) + (unite - 0xDC00);
        d.haut = 0;
        return utf8(point, sortie);
    }
    d.invalide = d.invalide || d.haut != 0;
    d.haut = 0;
    return utf8(unite, sortie);
}

void compterUtf16(LignesUtf16& l, int octet)
{
    const long rang = l.octets++;
    if (rang == 0) {
        l.premier = octet;
        l.decodeur.premier = -1;
        return;
    }
    unsigned char decode[OCTETS_UTF8_MAX];
    if (rang == 1) {
        l.decodeur.ordre = ordreUtf16(l.premier, octet);
        decoderUtf16(l.decodeur, l.premier, decode);
    }
    if (l.decodeur.ordre == PAS_UTF16) {
        return;
    }
    const int n = decoderUtf16(l.decodeur, octet, decode);
    // The mark's own character, the first, is no character of the text.
    const bool texte = rang > 1;
    for (int i = 0; i < n; ++i) {
        const bool premierOctet = (decode[i] & 0xC0) != 0x80;
        l.caracteres += texte && premierOctet ? 1 : 0;
        l.ascii += texte && decode[i] < 0x80 ? 1 : 0;
        l.chiffres += texte && estChiffre(decode[i]) ? 1 : 0;
    }
}

bool estTexteDeDonnees(const LignesUtf16& l)
{
    return l.decodeur.ordre != PAS_UTF16 && 10 * l.ascii >= 9 * l.caracteres && l.chiffres > 0;
}

bool estUtf16Valide(const LignesUtf16& l)
{
    return estTexteDeDonnees(l) && !l.decodeur.invalide;
}
