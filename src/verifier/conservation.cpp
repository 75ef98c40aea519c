// conservation.cpp: a data file's records read one at a time, as the loaders read them, for the
// repairs' check of what they write. Each field is read by the reader that the loader uses for
// it (the record's table of integer fields, held against the loaders in donnees/), after the
// white space before it, which is skipped here to count the lines: a number holds no line end.
// Nothing is stored but the last record, whatever the file's size, and no capacity stops the
// count.
#include <bit>
#include <cstdint>

#include "commun/nombres.h"
#include "verifier/conservation.h"

namespace
{

// sauterBlancs: passes over the white space before the next number of s, counting its lines (a
// line ending at LF, CR LF or a lone CR), and leaves the byte after it in the look-ahead
void sauterBlancs(SuiteEnregistrements& s)
{
    int c = s.suivant == AUCUN_SUIVANT ? caractereSuivant(s.flux) : s.suivant;
    // A CR LF is never split by a number: its two bytes come in one run of white space.
    bool apresCR = false;
    while (c != EOF && estBlancDeLecture(c)) {
        s.ligne += c == '\r' || (c == '\n' && !apresCR) ? 1 : 0;
        apresCR = c == '\r';
        c = caractereSuivant(s.flux);
    }
    s.suivant = c;
}

} // namespace

SuiteEnregistrements suiteDe(std::FILE* flux)
{
    SuiteEnregistrements s{};
    s.flux = flux;
    s.suivant = AUCUN_SUIVANT;
    s.ligne = 1;
    return s;
}

bool lireSuivant(SuiteEnregistrements& s, const Champs& champs)
{
    for (int champ = 0; champ < champs.nb && champ < CHAMPS_MAX; ++champ) {
        sauterBlancs(s);
        if (champ == 0) {
            s.premiere = s.ligne;
        }
        const Lecture lue = champs.entiers[champ]
                                ? scanEntierSuivi(s.flux, s.suivant, s.entiers[champ])
                                : scanReelSuivi(s.flux, s.suivant, s.reels[champ]);
        if (lue != LECTURE_VALEUR) {
            return false;
        }
    }
    ++s.nb;
    return true;
}

bool memeEnregistrement(const SuiteEnregistrements& a, const SuiteEnregistrements& b,
                        const Champs& champs)
{
    for (int champ = 0; champ < champs.nb && champ < CHAMPS_MAX; ++champ) {
        const bool meme = champs.entiers[champ]
                              ? a.entiers[champ] == b.entiers[champ]
                              : std::bit_cast<std::uint32_t>(a.reels[champ])
                                    == std::bit_cast<std::uint32_t>(b.reels[champ]);
        if (!meme) {
            return false;
        }
    }
    return true;
}
