// recherche_test.cpp: the lookup by key that every table shares, against a plain walk from the
// first entry, for every place of the key around the rounds of eight entries it tests at once.
#include <gtest/gtest.h>

#include "donnees/recherche.h"

namespace
{

// attendue: the index of the first of the nb first entries of cles equal to cle, or -1, found
// one entry at a time; returns it
int attendue(const int cles[], int cle, int nb)
{
    for (int i = 0; i < nb; ++i) {
        if (cles[i] == cle) {
            return i;
        }
    }
    return -1;
}

TEST(PremierePosition, LaPremiereEntreeQuiPorteLaCleOuMoinsUn)
{
    // The key at every index, alone or twice, with every count from -1 to the whole table.
    constexpr int taille = 40;
    for (int place = 0; place < taille; ++place) {
        for (int autre = place; autre < taille; autre += 7) {
            int cles[taille];
            for (int i = 0; i < taille; ++i) {
                cles[i] = 1000 + i;
            }
            cles[place] = 12;
            cles[autre] = 12;
            for (int nb = -1; nb <= taille; ++nb) {
                ASSERT_EQ(premierePosition(cles, 12, nb), attendue(cles, 12, nb))
                    << "key at " << place << " and " << autre << ", count " << nb;
            }
        }
    }
}

TEST(PremierePosition, LesEntreesAuDelaDuCompteNeComptentPas)
{
    const int cles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    EXPECT_EQ(premierePosition(cles, 9, 8), -1);
    EXPECT_EQ(premierePosition(cles, 9, 9), 8);
    EXPECT_EQ(premierePosition(cles, 17, 16), -1);
    EXPECT_EQ(premierePosition(cles, 17, 17), 16);
    EXPECT_EQ(premierePosition(cles, 1, 0), -1);
    EXPECT_EQ(premierePosition(cles, 1, -1), -1);
}

} // namespace
