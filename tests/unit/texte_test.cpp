// texte_test.cpp: the amounts written without printf and the formatter that builds each text
// whole, against the C library. These are fast samples; bench/ holds the check over every float.
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "commun/texte.h"

namespace
{

// standard: what snprintf("%.2f") writes for x; returns it
std::string standard(double x)
{
    char texte[512];
    const int n = std::snprintf(texte, sizeof texte, "%.2f", x);
    return std::string(texte, static_cast<std::size_t>(n));
}

// notre: what ecrireMontant writes for x; returns it
std::string notre(double x)
{
    char texte[512];
    const std::size_t n = ecrireMontant(texte, sizeof texte, x);
    EXPECT_LT(n, sizeof texte);
    return std::string(texte, n < sizeof texte ? n : 0);
}

// flottant: the float of bit pattern motif; returns it
float flottant(std::uint32_t motif)
{
    return std::bit_cast<float>(motif);
}

TEST(EcrireMontant, ChaqueEgaliteExacteDUneGammeArrondiAuPair)
{
    // A float lies exactly halfway between two cents when it is an odd number of eighths;
    // every one of them below 2^13, and their negatives, in both directions of the tie.
    int vus = 0;
    for (int huitiemes = 1; huitiemes < (1 << 16); huitiemes += 2) {
        const float f = static_cast<float>(huitiemes) / 8.0f;
        for (const float x : {f, -f}) {
            ASSERT_EQ(notre(static_cast<double>(x)), standard(static_cast<double>(x)))
                << huitiemes << "/8";
            ++vus;
        }
    }
    EXPECT_EQ(vus, 1 << 16);
    EXPECT_EQ(notre(0.125), "0.12");
    EXPECT_EQ(notre(0.375), "0.38");
    EXPECT_EQ(notre(-2.625), "-2.62");
}

TEST(EcrireMontant, Bornes)
{
    const float bornes[] = {
        0.0f,
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        -std::numeric_limits<float>::denorm_min(),
        FLT_MIN,
        0.004999f,
        0.005f,
        -0.005f,
        0.995f,
        9.995f,
        99.995f,
        1.36f,
        2.72f,
        4503599627370496.0f / 100.0f, // 2^52 cents
        4503599627370496.0f,          // 2^52
        72057594037927936.0f,         // 2^56: the standard formatter from here
        std::nextafter(72057594037927936.0f, 0.0f),
        -std::nextafter(72057594037927936.0f, 0.0f),
        18446744073709551616.0f, // 2^64
        16777216.0f,
        16777217.0f,
        FLT_MAX,
        -FLT_MAX,
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        -std::numeric_limits<float>::quiet_NaN(),
    };
    for (const float x : bornes) {
        EXPECT_EQ(notre(static_cast<double>(x)), standard(static_cast<double>(x))) << x;
    }
    EXPECT_EQ(notre(-0.0), "-0.00");
    EXPECT_EQ(notre(-0.001f), "-0.00");
    EXPECT_EQ(notre(static_cast<double>(FLT_MAX)), "340282346638528859811704183484516925440.00");
}

TEST(EcrireMontant, UnDoubleQuiNEstPasUnFloatVaAuFormateurStandard)
{
    for (const double x : {0.1, 0.125000001, 2.675, 1e300, -1e300, DBL_MAX, DBL_MIN,
                           4503599627370497.5, 1.0 + DBL_EPSILON}) {
        EXPECT_EQ(notre(x), standard(x)) << x;
    }
}

TEST(EcrireMontant, MotifsAuHasard)
{
    std::mt19937 alea(20261222);
    for (int i = 0; i < 1000000; ++i) {
        const float x = flottant(static_cast<std::uint32_t>(alea()));
        ASSERT_EQ(notre(static_cast<double>(x)), standard(static_cast<double>(x)))
            << std::hex << std::bit_cast<std::uint32_t>(x);
    }
}

TEST(EcrireMontant, PlaceInsuffisante)
{
    char texte[8] = "xxxxxxx";
    // "12.50" needs 5 characters: with 5 bytes of room or fewer it does not fit.
    EXPECT_EQ(ecrireMontant(texte, 6, 12.5), 5U);
    EXPECT_EQ(std::string(texte, 5), "12.50");
    EXPECT_GE(ecrireMontant(texte, 5, 12.5), 5U);
    EXPECT_GE(ecrireMontant(texte, 0, 12.5), 0U + 5U);
    // The standard formatter keeps the same rule.
    EXPECT_GE(ecrireMontant(texte, 4, 0.1), 4U);
}

// Texte toward a temporary file, read back whole.
struct Capture {
    Capture() : flux(std::tmpfile())
    {
        texte.flux = flux;
    }
    ~Capture()
    {
        std::fclose(flux);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    // ecrit: what reached the stream so far; returns it
    std::string ecrit()
    {
        std::fflush(flux);
        std::string tout;
        std::rewind(flux);
        for (int c = std::getc(flux); c != EOF; c = std::getc(flux)) {
            tout += static_cast<char>(c);
        }
        return tout;
    }
    std::FILE* flux;
    Texte texte;
};

TEST(AjouterTexte, EcritCommePrintf)
{
    Capture c;
    ajouterTexte(c.texte, "%d|%d|%d|%d|%d", 0, -1, 42, INT_MAX, INT_MIN);
    ajouterTexte(c.texte, " %.2f %.2f%% %.2f\n", 1.36, static_cast<double>(-0.0f),
                 static_cast<double>(2.675f));
    EXPECT_EQ(c.ecrit(), "") << "nothing reaches the stream before ecrireTexte";
    char attendu[128];
    std::snprintf(attendu, sizeof attendu, "%d|%d|%d|%d|%d %.2f %.2f%% %.2f\n", 0, -1, 42, INT_MAX,
                  INT_MIN, 1.36, static_cast<double>(-0.0f), static_cast<double>(2.675f));
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
    EXPECT_EQ(c.texte.nb, 0U);
}

TEST(AjouterTexte, UneAutreConversionVaAuFormateurStandard)
{
    Capture c;
    ajouterTexte(c.texte, "a ");
    ajouterTexte(c.texte, "%s=%5.1f %d %x\n", "prix", 3.14159, -7, 255U);
    EXPECT_EQ(c.ecrit(), "a prix=  3.1 -7 ff\n") << "what was built goes out first";
    EXPECT_EQ(c.texte.nb, 0U);
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), "a prix=  3.1 -7 ff\n");
}

TEST(AjouterTexte, UnTexteQuiNeTientPlusFaitSortirCeQuiPrecede)
{
    Capture c;
    const std::string dizaines = "0123456789012345678901234567890123456789"
                                 "0123456789012345678901234567890123456789";
    std::string attendu;
    // Each line waits in the buffer until one no longer fits after them.
    std::size_t ecritAvant = 0;
    for (int i = 0; i < 40; ++i) {
        ajouterTexte(c.texte,
                     "%.2f 0123456789012345678901234567890123456789"
                     "0123456789012345678901234567890123456789 %d\n",
                     i + 0.5, i);
        attendu += standard(i + 0.5) + " " + dizaines + " " + std::to_string(i) + "\n";
        const std::string ecrit = c.ecrit();
        EXPECT_EQ(attendu.compare(0, ecrit.size(), ecrit), 0) << "bytes in order";
        EXPECT_EQ(ecrit.size() + c.texte.nb, attendu.size()) << "no line split";
        EXPECT_GE(ecrit.size(), ecritAvant);
        ecritAvant = ecrit.size();
    }
    EXPECT_GT(ecritAvant, 0U) << "the buffer was sent out on its way";
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
}

TEST(AjouterTexte, UnTexteDePlusQueLeTamponVaDroitAuFlux)
{
    Capture c;
    const std::string long1(3 * TAILLE_TEXTE, 'y');
    ajouterTexte(c.texte, "debut ");
    ajouterTexte(c.texte, "%s %.2f", long1.c_str(), 1.5);
    ajouterTexte(c.texte, " fin\n");
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), "debut " + long1 + " 1.50 fin\n");
}

TEST(AjouterTexte, UnPanierPleinDesPlusLonguesReferencesTientEnUneLigne)
{
    Capture c;
    std::string attendu = "Contenu du panier : ";
    ajouterTexte(c.texte, "Contenu du panier : ");
    for (int i = 0; i < 100; ++i) {
        ajouterTexte(c.texte, "%d ", INT_MIN);
        attendu += std::to_string(INT_MIN) + " ";
    }
    ajouterTexte(c.texte, "\n");
    attendu += "\n";
    EXPECT_EQ(c.ecrit(), "") << "the whole line waits for one call";
    EXPECT_EQ(c.texte.nb, attendu.size());
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
}

TEST(AjouterEntiers, EcritLeFormatPourChaqueValeurCommePrintf)
{
    // The literal text on both sides at its longest, numbers of every length and both signs.
    const int valeurs[] = {0, -1, 7, 42, -305, INT_MAX, INT_MIN, 1000000};
    Capture c;
    ajouterEntiers(c.texte, "<0123456789abcde%d>0123456789abcd", valeurs, 8);
    ajouterEntiers(c.texte, "%d ", valeurs, 8);
    ajouterEntiers(c.texte, "%d ", valeurs, 0);
    std::string attendu;
    for (const int v : valeurs) {
        attendu += "<0123456789abcde" + std::to_string(v) + ">0123456789abcd";
    }
    for (const int v : valeurs) {
        attendu += std::to_string(v) + " ";
    }
    EXPECT_EQ(c.ecrit(), "") << "nothing reaches the stream before ecrireTexte";
    EXPECT_EQ(c.texte.nb, attendu.size());
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
}

TEST(AjouterEntiers, UnPanierPleinDesPlusLonguesReferencesTientEnUneLigne)
{
    int refs[100];
    std::string attendu = "Contenu du panier : ";
    for (int& r : refs) {
        r = INT_MIN;
        attendu += std::to_string(INT_MIN) + " ";
    }
    attendu += "\n";
    Capture c;
    ajouterTexte(c.texte, "Contenu du panier : ");
    ajouterEntiers(c.texte, "%d ", refs, 100);
    ajouterTexte(c.texte, "\n");
    EXPECT_EQ(c.ecrit(), "") << "the whole line waits for one call";
    EXPECT_EQ(c.texte.nb, attendu.size());
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
}

TEST(AjouterEntiers, CeQuiNeTientPlusFaitSortirCeQuiPrecede)
{
    // More values than the buffer holds: it goes out on the way, the values in order after the
    // text that came before them.
    int valeurs[300];
    for (int i = 0; i < 300; ++i) {
        valeurs[i] = i * 7919 - 1000000;
    }
    Capture c;
    ajouterTexte(c.texte, "%.2f", 0.5);
    ajouterEntiers(c.texte, "[%d]", valeurs, 300);
    std::string attendu = "0.50";
    for (const int v : valeurs) {
        attendu += "[" + std::to_string(v) + "]";
    }
    const std::string ecrit = c.ecrit();
    EXPECT_GT(ecrit.size(), 0U) << "the buffer was sent out on its way";
    EXPECT_EQ(ecrit.size() + c.texte.nb, attendu.size());
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
}

} // namespace
