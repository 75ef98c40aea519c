// corrigeable.h: what boutique-verifier --corriger mends, decided line by line from the line's
// bytes and what the lines before it leave, so that the check's notes and the repairs follow
// one rule.
#pragma once

// Longest line that a repair may change; a longer one is copied as it stands.
constexpr int LIGNE_MAX = 4096;

// Fields a record has at most, in any data file.
constexpr int CHAMPS_MAX = 4;

// The fields of a file's records, in file order: how many, and which are integers.
struct Champs {
    int nb;
    const bool* entiers;
};

// What the lines before a line leave for its decision.
struct AvantLigne {
    bool debut; // no record yet: they are all blank, headers or byte order marks (or there are
                // none), so the line may be a header or start with marks
    bool enTetes = true; // a header met then is removed: a line of data follows the start
    bool marques = true; // so are the marks that start its lines: no UTF-16 text follows it
};

// What becomes of one line.
enum Decision { GARDEE, EN_TETE, CORRIGEE };

// One line's change: the byte order marks removed at its start, and what becomes of the rest.
struct Changement {
    int marques;
    Decision decision;
};

// estChangement: whether change alters the line, its end apart
inline bool estChangement(const Changement& change)
{
    return change.marques > 0 || change.decision != GARDEE;
}

// deciderLigne: what becomes of the line of n bytes at octets, its end apart (longue: it has
// more than LIGNE_MAX bytes, which are not all there: only its marks are removed), after the
// lines that left avant, which it moves past the line; writes the rest of the mended line, after
// its marks, to corrigee when it is CORRIGEE. Every fix it makes is one that a second decision on
// its result never makes.
Changement deciderLigne(const unsigned char* octets, int n, bool longue, const Champs& champs,
                        AvantLigne& avant, unsigned char (&corrigee)[LIGNE_MAX]);
// OCTETS_MARQUE: the bytes of a byte order mark, which a line's marks take each
constexpr int OCTETS_MARQUE = 3;
// marquesEnTete: how many UTF-8 byte order marks start the n bytes at octets, the start of a
// line, which a repair removes whatever the line's length
int marquesEnTete(const unsigned char* octets, int n);
