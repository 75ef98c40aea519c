// nombres_test.cpp: the amounts written without printf, the formatter that builds each text
// whole, and the exact fast path of the decimal reader, each against the C library. These are
// fast samples; bench/ holds the checks over every float and over 10^8 random numbers.
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "commun/lecture.h"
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

// strtofDe: strtof of significande "e" exposant; returns it
float strtofDe(std::uint64_t significande, long long exposant, bool negatif)
{
    const std::string texte =
        (negatif ? "-" : "") + std::to_string(significande) + "e" + std::to_string(exposant);
    return std::strtof(texte.c_str(), nullptr);
}

struct CasExact {
    const char* nom;
    std::uint64_t significande;
    long long exposant;
    bool pris; // whether the fast path gives the value
};

// PrintTo: shows a case in a failure report; returns nothing
void PrintTo(const CasExact& cas, std::ostream* os)
{
    *os << cas.significande << "e" << cas.exposant << (cas.pris ? " (taken)" : " (refused)");
}

class ReelExact : public testing::TestWithParam<CasExact>
{
};

TEST_P(ReelExact, DonneCeQueDonneStrtofOuRenvoie)
{
    const CasExact& cas = GetParam();
    for (const bool negatif : {false, true}) {
        float valeur = 12345.0f;
        ASSERT_EQ(reelExact(cas.significande, cas.exposant, negatif, valeur), cas.pris);
        if (cas.pris) {
            const float attendu = strtofDe(cas.significande, cas.exposant, negatif);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(valeur), std::bit_cast<std::uint32_t>(attendu));
        } else {
            EXPECT_EQ(valeur, 12345.0f) << "a refusal leaves the value alone";
        }
    }
}

// nomDuCasExact: names a row of ReelExact after what it shows; returns the name
std::string nomDuCasExact(const testing::TestParamInfo<CasExact>& essai)
{
    return essai.param.nom;
}

constexpr std::uint64_t DEUX_PUISSANCE_53 = std::uint64_t{1} << 53;

INSTANTIATE_TEST_SUITE_P(
    Cas, ReelExact,
    testing::Values(
        CasExact{"zero", 0, 0, true}, CasExact{"un", 1, 0, true},
        CasExact{"prix_a_deux_decimales", 136, -2, true},
        CasExact{"zeros_de_fin_gardes", 1360000, -6, true}, CasExact{"un_demi", 5, -1, true},
        CasExact{"significande_2p53_moins_1", DEUX_PUISSANCE_53 - 1, 0, true},
        CasExact{"significande_2p53", DEUX_PUISSANCE_53, 0, false},
        CasExact{"puissance_22", 1, 22, true}, CasExact{"puissance_23", 1, 23, false},
        CasExact{"puissance_moins_22", 1, -22, true}, CasExact{"puissance_moins_23", 1, -23, false},
        CasExact{"plus_grand_produit", DEUX_PUISSANCE_53 - 1, 22, true},
        CasExact{"plus_petit_quotient_de_16_chiffres", DEUX_PUISSANCE_53 - 1, -22, true},
        // Halfway between two floats: 2^24 + 1, 2^24 + 3, and 2^25 + 2 between 2^25 and
        // 2^25 + 4; their neighbours round without doubt.
        CasExact{"milieu_2p24_plus_1", 16777217, 0, false},
        CasExact{"milieu_2p24_plus_3", 16777219, 0, false},
        CasExact{"milieu_2p25_plus_2", 33554434, 0, false},
        CasExact{"voisin_2p25_plus_3", 33554435, 0, true},
        CasExact{"voisin_2p24_plus_un_demi", 167772165, -1, true},
        CasExact{"float_2p24_plus_2", 16777218, 0, true},
        // Not a midpoint, but its nearest double is one: strtof must decide.
        CasExact{"double_sur_un_milieu", 7052344131469727, -14, false}),
    nomDuCasExact);

TEST(ReelExact, AuHasardCommeStrtof)
{
    std::mt19937_64 alea(1222);
    int pris = 0;
    for (int i = 0; i < 200000; ++i) {
        // Significands on both sides of 2^53, exponents on both sides of 22.
        const std::uint64_t significande = alea() >> (10 + alea() % 54);
        const long long exposant = static_cast<long long>(alea() % 51) - 25;
        float valeur = 0.0f;
        if (reelExact(significande, exposant, false, valeur)) {
            ++pris;
            ASSERT_EQ(std::bit_cast<std::uint32_t>(valeur),
                      std::bit_cast<std::uint32_t>(strtofDe(significande, exposant, false)))
                << significande << "e" << exposant;
        }
    }
    EXPECT_GT(pris, 100000);
}

// scanReelDe: reads one number from texte with scanReel; returns the value, and in reste what
// follows it
float scanReelDe(std::string texte, std::string& reste)
{
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    float valeur = -1.0f;
    EXPECT_EQ(scanReel(flux, valeur), LECTURE_VALEUR) << texte;
    reste.clear();
    for (int c = std::getc(flux); c != EOF; c = std::getc(flux)) {
        reste += static_cast<char>(c);
    }
    std::fclose(flux);
    return valeur;
}

TEST(ScanReelRapide, LesFormesUsuellesEtLeursLimitesCommeStrtof)
{
    for (const char* texte : {"0.500000",
                              "1.360000",
                              "-2.100000",
                              "+7",
                              "0",
                              "-0",
                              "0.000",
                              "000123.4500",
                              "3.4028234663852886e38",
                              "16777217",
                              "16777217.000",
                              "1.6777217e7",
                              "0.1",
                              "9007199254740991",
                              "9007199254740993",
                              "12345678901234567",
                              "1234567890123456.7",
                              "1e22",
                              "1e23",
                              "1e-22",
                              "1e-23",
                              "10000000000000000000000",
                              "0.0000000000000000000001",
                              "33554434",
                              "8.5e+1x",
                              "123.456e-2",
                              ".5",
                              "5."}) {
        std::string reste;
        const float lu = scanReelDe(std::string(texte) + " suite", reste);
        char* fin = nullptr;
        const float attendu = std::strtof(texte, &fin);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(lu), std::bit_cast<std::uint32_t>(attendu)) << texte;
        EXPECT_EQ(reste, std::string(fin) + " suite") << texte;
    }
}

TEST(ScanReelRapide, SeizeChiffresPresDUnMilieuEntreDeuxFloats)
{
    // 16 digits of a midpoint between two floats often round to that midpoint in double though
    // they are not it: the reader must then round as strtof does, not to even.
    std::mt19937_64 alea(2212);
    int refuses = 0;
    for (const int e : {3, 6, 9, 13, 23, 33, 46}) {
        for (int i = 0; i < 2000; ++i) {
            const double pas = std::ldexp(1.0, e - 24);
            const double milieu =
                std::ldexp(1.0, e) + static_cast<double>(2 * (alea() % (1 << 20)) + 1) * pas;
            char texte[64];
            std::snprintf(texte, sizeof texte, "%.16g", milieu);
            std::string reste;
            const float lu = scanReelDe(texte, reste);
            const float attendu = std::strtof(texte, nullptr);
            ASSERT_EQ(std::bit_cast<std::uint32_t>(lu), std::bit_cast<std::uint32_t>(attendu))
                << texte;
            refuses += std::strtod(texte, nullptr) == milieu ? 1 : 0;
        }
    }
    EXPECT_GT(refuses, 1000) << "enough of them lie on a midpoint in double";
}

} // namespace
