// fichiers_test.cpp: the byte order mark told apart from other bytes.
#include <gtest/gtest.h>

#include "donnees/fichiers.h"

namespace
{

TEST(EstMarqueUtf8, SesTroisOctetsNiPlusNiMoins)
{
    const unsigned char marque[] = {0xEF, 0xBB, 0xBF, '1'};
    EXPECT_TRUE(estMarqueUtf8(marque, 3));
    EXPECT_FALSE(estMarqueUtf8(marque, 2));
    EXPECT_FALSE(estMarqueUtf8(marque, 4));
    EXPECT_FALSE(estMarqueUtf8(marque, 0));
    for (int i = 0; i < 3; ++i) {
        unsigned char autre[] = {0xEF, 0xBB, 0xBF};
        autre[i] ^= 1;
        EXPECT_FALSE(estMarqueUtf8(autre, 3)) << "byte " << i;
    }
}

} // namespace
