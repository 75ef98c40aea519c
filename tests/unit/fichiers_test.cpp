// fichiers_test.cpp: the byte order mark told apart from other bytes, and from the end of a file.
#include <cstdio>

#include <gtest/gtest.h>

#include "donnees/fichiers.h"

namespace
{

TEST(EstMarqueUtf8, SesTroisOctetsEtNulAutre)
{
    EXPECT_TRUE(estMarqueUtf8(0xEF, 0xBB, 0xBF));
    const int marque[] = {0xEF, 0xBB, 0xBF};
    for (int i = 0; i < 3; ++i) {
        int autre[] = {marque[0], marque[1], marque[2]};
        autre[i] ^= 1;
        EXPECT_FALSE(estMarqueUtf8(autre[0], autre[1], autre[2])) << "byte " << i;
        // A file that ends within the mark.
        autre[i] = EOF;
        EXPECT_FALSE(estMarqueUtf8(autre[0], autre[1], autre[2])) << "end at byte " << i;
    }
    // The same bytes as signed chars, as a char buffer would give them, are no mark.
    EXPECT_FALSE(estMarqueUtf8(-17, -69, -65));
}

} // namespace
