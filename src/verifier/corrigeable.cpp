// corrigeable.cpp: the decision of --corriger for one line. Only the fixes whose result is
// certain are made, each judged on its own line:
//   - the byte order marks that start the file or a line are removed, whatever the line's length
//     (a line longer than LIGNE_MAX is copied through after them);
//   - before the first record, every line that is a header (mots.h: it starts with a letter, a
//     '#' or a character beyond ASCII, and holds no digit) is removed when a line of data follows
//     the headers (a file of headers alone keeps them: removed, they would leave it empty), so
//     that one run reaches what a second run leaves as it is;
//   - a decimal comma between two digits, or a letter O (or o) typed for a zero, in a decimal
//     field of a line that then holds exactly one record, is made a point or a zero, the zeros
//     first (48,O and 1O,5 are 48.0 and 10.5). A comma followed by exactly three digits that end
//     the word (1,299) is left: it may as well separate thousands.
// The words follow the readers of commun/nombres.cpp, which the loaders and the checker use: a
// word is a longest run of the bytes of a line that the readers do not skip as white space; a
// line holds exactly one record when it holds as many words as a record has fields, each a
// plain number of its field's kind (mots.h); a decimal field is mended when its word holds a
// digit and, each letter O or o made a zero and each comma a point, is a plain decimal.
#include <cstddef>
#include <cstring>

#include "commun/nombres.h"
#include "donnees/fichiers.h"
#include "verifier/corrigeable.h"
#include "verifier/mots.h"

namespace
{

// corrigerMot: writes to mot the n bytes of a decimal field's word with each letter O or o made a
// zero, then each decimal comma (between two digits, those zeros among them: 48,O) a point;
// returns whether that changed it into a plain decimal from a word that holds a digit
bool corrigerMot(unsigned char* mot, int n)
{
    bool chiffre = false;
    bool change = false;
    for (int i = 0; i < n; ++i) {
        chiffre = chiffre || estChiffre(mot[i]);
        if (mot[i] == 'O' || mot[i] == 'o') {
            mot[i] = '0';
            change = true;
        }
    }
    for (int i = 0; i < n; ++i) {
        if (mot[i] == ',') {
            if (!estVirguleDecimale(mot, n, i)) {
                return false;
            }
            mot[i] = '.';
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

int marquesEnTete(const unsigned char* octets, int n)
{
    int marques = 0;
    while (n - OCTETS_MARQUE * marques >= OCTETS_MARQUE) {
        const unsigned char* marque = octets + static_cast<std::ptrdiff_t>(OCTETS_MARQUE) * marques;
        if (!estMarqueUtf8(marque[0], marque[1], marque[2])) {
            break;
        }
        ++marques;
    }
    return marques;
}

Changement deciderLigne(const unsigned char* octets, int n, bool longue, const Champs& champs,
                        AvantLigne& avant, unsigned char (&corrigee)[LIGNE_MAX])
{
    const int marques = avant.debut && !avant.marques ? 0 : marquesEnTete(octets, n);
    if (longue) {
        avant.debut = false;
        return Changement{marques, GARDEE};
    }
    const int debut = OCTETS_MARQUE * marques;
    const unsigned char* reste = octets + debut;
    const int nb = n - debut;
    if (avant.debut && estEnTete(reste, nb)) {
        // A header stays in a file that holds nothing else: removed, it would leave it empty.
        return Changement{marques, avant.enTetes ? EN_TETE : GARDEE};
    }
    avant.debut = avant.debut && estBlanche(reste, nb);
    return Changement{marques,
                      corrigerEnregistrement(reste, nb, champs, corrigee) ? CORRIGEE : GARDEE};
}
