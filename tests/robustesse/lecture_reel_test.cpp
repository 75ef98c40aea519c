// lecture_reel_test.cpp: the decimal reader follows the standard "%f" grammar exactly (where it
// stops, what it consumes, the float it yields), numbers of any length included.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "commun/commun.h"

namespace
{

// Lu: what one reader did with a text.
struct Lu {
    bool converti;
    float valeur;
    long position;
    bool fin;
};

// lireAvec: reads one number from texte with the program's reader or the standard one;
// returns what happened
Lu lireAvec(const std::string& texte, bool standard)
{
    std::string copie = texte;
    std::FILE* flux = fmemopen(copie.data(), copie.size(), "r");
    Lu lu{false, -7.0f, 0, false};
    if (standard) {
        lu.converti = std::fscanf(flux, "%f", &lu.valeur) == 1;
    } else {
        lu.converti = scanReel(flux, lu.valeur) == LECTURE_VALEUR;
    }
    lu.position = std::ftell(flux);
    lu.fin = std::feof(flux) != 0;
    std::fclose(flux);
    return lu;
}

class LectureReel : public testing::TestWithParam<std::string>
{
};

TEST_P(LectureReel, LitCommeLeLecteurStandard)
{
    const Lu attendu = lireAvec(GetParam(), true);
    const Lu lu = lireAvec(GetParam(), false);
    EXPECT_EQ(lu.converti, attendu.converti);
    EXPECT_EQ(lu.position, attendu.position) << "stops at the same character";
    EXPECT_EQ(lu.fin, attendu.fin);
    if (std::isnan(attendu.valeur)) {
        EXPECT_TRUE(std::isnan(lu.valeur));
        EXPECT_EQ(std::signbit(lu.valeur), std::signbit(attendu.valeur));
    } else {
        EXPECT_EQ(std::memcmp(&lu.valeur, &attendu.valeur, sizeof(float)), 0)
            << lu.valeur << " instead of " << attendu.valeur;
    }
}

// Forms that stop early or oddly: a lone sign or point, a cut exponent, a bare "0x", words.
INSTANTIATE_TEST_SUITE_P(FormesLimites, LectureReel,
                         testing::Values("", "   ", "-", "+", ".", "-.", ".x", ".e1", "1e", "1ex",
                                         "1e+", "1e+x", "1e5e3", "1.2.3", "5-3", "1,5", "+.5",
                                         " \n\t\v\f\r 42", "2.5kg", "0x", "0xg", "0xp3", "0x.",
                                         "-0x.", "0x.p1", "0x1p", "0x1px", "0x1P+", "0x1e5",
                                         "0X1P-2", "0x1.8", "00x1", "-0", "nan", "-nan", "NaN",
                                         "nanx", "nan(12)", "nan()", "na", "nax", "inf", "-INF",
                                         "infinity", "infinityx", "infin", "infinit", "inx", "i",
                                         "abc"));

// Numbers at the edges of the float range, and halfway cases that only every digit settles.
INSTANTIATE_TEST_SUITE_P(
    Arrondis, LectureReel,
    testing::Values("1e5000", "1e-5000", "0e999999999999999999999", "1e-99999999999999999999",
                    "3.4028235e38", "3.40282356779733661637539395458142568448e38",
                    "1.401298464324817070923729583289916131280e-45",
                    "7.006492321624085354618647916449580656401e-46",
                    "7.00649232162408535461864791644958065640e-46", "0x1p-149", "0x1p-150",
                    "0x1.000001p-150", "0x1.fffffep127", "0x1.ffffffp127", "16777217",
                    "16777217." + std::string(300, '0'), "16777217." + std::string(300, '0') + "1",
                    "16777217" + std::string(300, '0') + "e-300",
                    "0." + std::string(300, '0') + "1e300",
                    std::string(400, '0') + "." + std::string(400, '0') + "1e401",
                    "0x1000001" + std::string(300, '0') + "p-1200",
                    "0x1000001" + std::string(300, '0') + "1p-1200", std::string(400, '9'),
                    "-" + std::string(400, '9') + "e-400", "0." + std::string(400, '9')));

TEST(LectureReelLongue, UnNombreDUnMillionDeChiffresSeLitEntier)
{
    // The whole number is one read: the digits after it are not a second number.
    const std::string texte = "1." + std::string(1000000, '5') + " 7";
    std::string copie = texte;
    std::FILE* flux = fmemopen(copie.data(), copie.size(), "r");
    float valeur = 0.0f;
    ASSERT_EQ(scanReel(flux, valeur), LECTURE_VALEUR);
    EXPECT_EQ(valeur, std::strtof(texte.c_str(), nullptr));
    ASSERT_EQ(scanReel(flux, valeur), LECTURE_VALEUR);
    EXPECT_EQ(valeur, 7.0f);
    EXPECT_EQ(scanReel(flux, valeur), LECTURE_FIN);
    std::fclose(flux);
}

} // namespace
