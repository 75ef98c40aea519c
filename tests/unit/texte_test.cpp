// texte_test.cpp: the amounts written without printf and the texts built whole from formats
// taken apart as the program is compiled, against the C library. These are fast samples; bench/
// holds the check over every float.
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
std::string notre(float x)
{
    char texte[TAILLE_MONTANT];
    const std::size_t n = ecrireMontant(texte, x);
    EXPECT_LE(n, sizeof texte);
    return std::string(texte, n <= sizeof texte ? n : 0);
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
            ASSERT_EQ(notre(x), standard(static_cast<double>(x))) << huitiemes << "/8";
            ++vus;
        }
    }
    EXPECT_EQ(vus, 1 << 16);
    EXPECT_EQ(notre(0.125f), "0.12");
    EXPECT_EQ(notre(0.375f), "0.38");
    EXPECT_EQ(notre(-2.625f), "-2.62");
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
        33554432.0f, // 2^25: written apart from here
        std::nextafter(33554432.0f, 0.0f),
        -std::nextafter(33554432.0f, 0.0f),
        42949672.0f, // 2^32 cents
        999.995f,
        9999.995f,
        99999.99f,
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
        EXPECT_EQ(notre(x), standard(static_cast<double>(x))) << x;
    }
    EXPECT_EQ(notre(-0.0f), "-0.00");
    EXPECT_EQ(notre(-0.001f), "-0.00");
    EXPECT_EQ(notre(FLT_MAX), "340282346638528859811704183484516925440.00");
}

TEST(EcrireMontant, MotifsAuHasard)
{
    std::mt19937 alea(20261222);
    for (int i = 0; i < 1000000; ++i) {
        const float x = flottant(static_cast<std::uint32_t>(alea()));
        ASSERT_EQ(notre(x), standard(static_cast<double>(x)))
            << std::hex << std::bit_cast<std::uint32_t>(x);
    }
}

TEST(EcrireMontant, LesPlusLongsTiennentEtRienNEstEcritAuDela)
{
    // The longest amounts of either path take TAILLE_MONTANT bytes at most, and the bytes after
    // the count are left alone.
    for (const float x : {-FLT_MAX, FLT_MAX, -std::numeric_limits<float>::quiet_NaN(),
                          -std::nextafter(72057594037927936.0f, 0.0f), -0.0f, 5.0f}) {
        char texte[TAILLE_MONTANT + 8];
        std::memset(texte, '#', sizeof texte);
        const std::size_t n = ecrireMontant(texte, x);
        EXPECT_EQ(std::string(texte, n), standard(static_cast<double>(x)));
        EXPECT_EQ(std::string(texte + n, sizeof texte - n), std::string(sizeof texte - n, '#'));
    }
    EXPECT_EQ(notre(-FLT_MAX).size(), TAILLE_MONTANT);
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
    ajouterTexte<"%d|%d|%d|%d|%d">(c.texte, 0, -1, 42, INT_MAX, INT_MIN);
    ajouterTexte<"%d|%d|%d|%d|%d|%d|%d|%d|%d|%d|">(c.texte, 9, 99, 100, 999, 1000, 9999, 10000,
                                                   -100, -9999, -10000);
    ajouterTexte<" %.2f %.2f%% %.2f\n">(c.texte, 1.36f, -0.0f, 2.675f);
    ajouterTexte<"%%%d%%%% plus de seize caractères de suite %.2f%.2f">(c.texte, 7, -1.005f,
                                                                        FLT_MAX);
    ajouterTexte<"">(c.texte);
    EXPECT_EQ(c.ecrit(), "") << "nothing reaches the stream before ecrireTexte";
    char attendu[256];
    std::snprintf(attendu, sizeof attendu,
                  "%d|%d|%d|%d|%d%d|%d|%d|%d|%d|%d|%d|%d|%d|%d| %.2f %.2f%% %.2f\n%%%d%%%% plus de "
                  "seize caractères de suite %.2f%.2f",
                  0, -1, 42, INT_MAX, INT_MIN, 9, 99, 100, 999, 1000, 9999, 10000, -100, -9999,
                  -10000, static_cast<double>(1.36f), static_cast<double>(-0.0f),
                  static_cast<double>(2.675f), 7, static_cast<double>(-1.005f),
                  static_cast<double>(FLT_MAX));
    EXPECT_EQ(c.texte.nb, std::strlen(attendu));
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
    EXPECT_EQ(c.texte.nb, 0U);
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
        const float x = static_cast<float>(i) + 0.5f;
        ajouterTexte<"%.2f 0123456789012345678901234567890123456789"
                     "0123456789012345678901234567890123456789 %d\n">(c.texte, x, i);
        attendu +=
            standard(static_cast<double>(x)) + " " + dizaines + " " + std::to_string(i) + "\n";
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

TEST(AjouterTexte, UnPanierPleinDesPlusLonguesReferencesTientEnUneLigne)
{
    Capture c;
    std::string attendu = "Contenu du panier : ";
    ajouterTexte<"Contenu du panier : ">(c.texte);
    for (int i = 0; i < 100; ++i) {
        ajouterTexte<"%d ">(c.texte, INT_MIN);
        attendu += std::to_string(INT_MIN) + " ";
    }
    ajouterTexte<"\n">(c.texte);
    attendu += "\n";
    EXPECT_EQ(c.ecrit(), "") << "the whole line waits for one call";
    EXPECT_EQ(c.texte.nb, attendu.size());
    ecrireTexte(c.texte);
    EXPECT_EQ(c.ecrit(), attendu);
}

} // namespace
