// corrigeable.cpp: the decision of --corriger for one line. Only the fixes whose result is
// certain are made, each judged on its own line:
//   - the byte order mark that starts the file is removed;
//   - the file's first line that is not blank, when it is a header (mots.h: it starts with a
//     letter, a '#' or a character beyond ASCII, and holds no digit), is removed;
//   - a decimal comma, or a letter O (or o) typed for a zero, in a decimal field of a line that
//     then holds exactly one record, is made a point or a zero.
// The words follow the readers of commun/lecture.cpp, which the loaders and the checker use: a
// word is a longest run of the bytes of a line that the readers do not skip as white space; a
// line holds exactly one record when it holds as many words as a record has fields, each a
// plain number of its field's kind (mots.h); a decimal field is mended when its word holds a
// digit and, each comma made a point and each letter O or o a zero, is a plain decimal.
#include <cstring>

#include "commun/lecture.h"
#include "donnees/fichiers.h"
#include "verifier/corrigeable.h"
#include "verifier/mots.h"

namespace
{

// corrigerMot: writes to mot the n bytes of a decimal field's word with each comma made a point
// and each letter O or o a zero; returns whether that changed it into a plain decimal from a
// word that holds a digit
bool corrigerMot(unsigned char* mot, int n)
{
    bool chiffre = false;
    bool change = false;
    for (int i = 0; i < n; ++i) {
        chiffre = chiffre || estChiffre(mot[i]);
        if (mot[i] == ',') {
            mot[i] = '.';
            change = true;
        } else if (mot[i] == 'O' || mot[i] == 'o') {
            mot[i] = '0';
            change = true;
        }
    }
    return chiffre && change && estNombreSimple(mot, n, false);
}

// estBlanche: whether the n bytes at octets are nothing but white space
bool estBlanche(const unsigned char* octets, int n)
{
    for (int i = 0; i < n; ++i) {
        if (!estBlancDeLecture(octets[i])) {
            return false;
        }
    }
    return true;
}

// corrigerEnregistrement: whether the n bytes at octets hold exactly one record of champs once
// a decimal field's word is mended, with at least one mended; writes them to corrigee
bool corrigerEnregistrement(const unsigned char* octets, int n, const Champs& champs,
                            unsigned char (&corrigee)[LIGNE_MAX])
{
    std::memcpy(corrigee, octets, static_cast<std::size_t>(n));
    int champ = 0;
    bool change = false;
    for (int i = 0; i < n;) {
        if (estBlancDeLecture(octets[i])) {
            ++i;
            continue;
        }
        int fin = i;
        while (fin < n && !estBlancDeLecture(octets[fin])) {
            ++fin;
        }
        if (champ == champs.nb) {
            return false;
        }
        const bool entier = champs.entiers[champ];
        if (!estNombreSimple(octets + i, fin - i, entier)) {
            if (entier || !corrigerMot(corrigee + i, fin - i)) {
                return false;
            }
            change = true;
        }
        ++champ;
        i = fin;
    }
    return champ == champs.nb && change;
}

} // namespace

Decision deciderLigne(const unsigned char* octets, int n, bool longue, const Champs& champs,
                      AvantLigne& avant, unsigned char (&corrigee)[LIGNE_MAX])
{
    const bool debut = avant.debut;
    avant.debut = debut && !longue && estBlanche(octets, n);
    if (longue) {
        return GARDEE;
    }
    if (debut && estEnTete(octets, n)) {
        return EN_TETE;
    }
    return corrigerEnregistrement(octets, n, champs, corrigee) ? CORRIGEE : GARDEE;
}

Apercu nouvelApercu(const Champs& champs)
{
    Apercu a{};
    a.champs = champs;
    a.avant = AvantLigne{true};
    return a;
}

void apercuOctet(Apercu& a, int octet)
{
    if (octet != EOF && octet != '\n' && octet != '\r') {
        if (a.nb < LIGNE_MAX) {
            a.ligne[a.nb++] = static_cast<unsigned char>(octet);
        } else {
            a.longue = true;
        }
        // The mark is the file's first three bytes; the first line starts after it.
        if (a.lignes == 0 && !a.marque && a.nb == 3 && !a.longue
            && estMarqueUtf8(a.ligne[0], a.ligne[1], a.ligne[2])) {
            a.marque = true;
            a.nb = 0;
        }
        return;
    }
    // A CR LF leaves an empty line between its two bytes, which changes nothing: it is blank.
    if (octet != EOF || a.nb > 0 || a.longue || a.marque) {
        unsigned char corrigee[LIGNE_MAX];
        const Decision decision =
            deciderLigne(a.ligne, a.nb, a.longue, a.champs, a.avant, corrigee);
        a.changees += decision != GARDEE || (a.lignes == 0 && a.marque) ? 1 : 0;
        ++a.lignes;
    }
    a.nb = 0;
    a.longue = false;
}
