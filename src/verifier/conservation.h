// conservation.h: the repairs' second line, whatever their fixes: the records that the program
// gets from a file and from its mended version, read in step with the loaders' number readers,
// so that no repair leaves fewer records or changes one on a line it did not name.
#pragma once

#include <cstdio>

#include "verifier/corrigeable.h"

// One file's records, read one after the other as the loader reads them, but never stored.
struct SuiteEnregistrements {
    std::FILE* flux;
    int suivant;   // the readers' look-ahead
    long ligne;    // the line of the next byte, from 1
    long nb;       // records read
    long premiere; // the line of the last record's first number
    long derniere; // the line of its last number
    int entiers[CHAMPS_MAX];
    float reels[CHAMPS_MAX];
};

// suiteDe: the records of the stream flux, open at its start
SuiteEnregistrements suiteDe(std::FILE* flux);

// lireSuivant: reads the next record of s, of fields champs, into s; returns false once the
// loader would stop (the stream ended, failed, or a field could not be read)
bool lireSuivant(SuiteEnregistrements& s, const Champs& champs);

// memeEnregistrement: whether the last records read of a and b hold the same values, bit for bit
bool memeEnregistrement(const SuiteEnregistrements& a, const SuiteEnregistrements& b,
                        const Champs& champs);

// perdrait: whether the records that the program gets from resultat lose any it gets from
// original (both streams at their start, of fields champs): fewer of them, or one changed none
// of whose lines in original nommee(line) calls a line the repair names (asked in increasing
// order); reads original to the end of its records. A failed read is left in the streams'
// error flags.
template <typename Nommee>
bool perdrait(std::FILE* original, std::FILE* resultat, const Champs& champs, Nommee nommee)
{
    // A record over several lines is changed by a fix on any of them.
    const auto surUneLigneNommee = [&](const SuiteEnregistrements& s) {
        for (long ligne = s.premiere; ligne <= s.derniere; ++ligne) {
            if (nommee(ligne)) {
                return true;
            }
        }
        return false;
    };
    SuiteEnregistrements avant = suiteDe(original);
    SuiteEnregistrements apres = suiteDe(resultat);
    while (lireSuivant(avant, champs)) {
        if (!lireSuivant(apres, champs)
            || (!memeEnregistrement(avant, apres, champs) && !surUneLigneNommee(avant))) {
            return true;
        }
    }
    return false;
}
