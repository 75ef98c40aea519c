// fma_test.cpp: the numbers module's fused multiply-adds against libm's std::fma and std::fmaf,
// bit for bit (the sign of zero and the not-a-number's payload included): special values, the
// cart's own shapes, constructed cases within an ulp of a midpoint, and random bit patterns.
// These are fast samples; bench/fma_aleatoire.cpp compares 10^9 inputs of each.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "commun/commun.h"

namespace
{

// motif: the bit pattern of x; returns it
std::uint64_t motif(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

// motif: the bit pattern of x; returns it
std::uint32_t motif(float x)
{
    return std::bit_cast<std::uint32_t>(x);
}

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr float INF_F = std::numeric_limits<float>::infinity();

// Not-a-numbers of both signs, quiet and signaling, with payloads, so that the one returned shows.
const double NAN_POSITIF = std::bit_cast<double>(std::uint64_t{0x7FF8000000000001});
const double NAN_NEGATIF = std::bit_cast<double>(std::uint64_t{0xFFF8000000000002});
const double NAN_SIGNALANT = std::bit_cast<double>(std::uint64_t{0x7FF0000000000003});
const float NAN_POSITIF_F = std::bit_cast<float>(std::uint32_t{0x7FC00001});
const float NAN_NEGATIF_F = std::bit_cast<float>(std::uint32_t{0xFFC00002});
const float NAN_SIGNALANT_F = std::bit_cast<float>(std::uint32_t{0x7F800003});

// Magnitudes where fmaLogiciel's domain ends.
const double BORNE_BASSE = std::ldexp(1.0, -450);
const double BORNE_HAUTE = std::ldexp(1.0, 450);

// libm's own functions, called through pointers that the compiler cannot see through: a direct
// call may be folded, or have a and b swapped (fma's product commutes), which changes the
// not-a-number returned when both are one.
double (*volatile const FMA_LIBM)(double, double, double) = std::fma;
float (*volatile const FMAF_LIBM)(float, float, float) = std::fmaf;

// referenceFma: std::fma(a, b, c) computed by libm at run time; returns it
double referenceFma(double a, double b, double c)
{
    return FMA_LIBM(a, b, c);
}

// referenceFmaf: std::fmaf(a, b, c) computed by libm at run time; returns it
float referenceFmaf(float a, float b, float c)
{
    return FMAF_LIBM(a, b, c);
}

// Checks fmaLogiciel(a, b, c) against std::fma, bit for bit.
#define EXPECT_FMA(a, b, c)                                                                        \
    EXPECT_EQ(motif(fmaLogiciel((a), (b), (c))), motif(referenceFma((a), (b), (c))))               \
        << std::hexfloat << "fma(" << (a) << ", " << (b) << ", " << (c) << ")"

// Checks fmafLogiciel(a, b, c) against std::fmaf, bit for bit.
#define EXPECT_FMAF(a, b, c)                                                                       \
    EXPECT_EQ(motif(fmafLogiciel((a), (b), (c))), motif(referenceFmaf((a), (b), (c))))             \
        << std::hexfloat << "fmaf(" << (a) << ", " << (b) << ", " << (c) << ")"

// ---- Special values: every combination of a few values of each kind for a, b and c.

struct Valeurs {
    const char* nom;
    double doubles[4];
    float floats[4];
};

// PrintTo: shows a row in a failure report; returns nothing
void PrintTo(const Valeurs& valeurs, std::ostream* os)
{
    *os << valeurs.nom;
}

class Speciales : public testing::TestWithParam<Valeurs>
{
};

// The values that every row is combined with: ones, tenths, and signed zeros.
const double COMMUNS[] = {0.0, -0.0, 1.0, -1.0, 0.1, -2.5, 3.0e-20, 7.0e15};
const float COMMUNS_F[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, -2.5f, 3.0e-20f, 7.0e15f};

TEST_P(Speciales, CommeLibmDansChaqueRole)
{
    const Valeurs& valeurs = GetParam();
    for (const double x : valeurs.doubles) {
        for (const double y : COMMUNS) {
            for (const double z : valeurs.doubles) {
                EXPECT_FMA(x, y, z);
                EXPECT_FMA(y, x, z);
                EXPECT_FMA(x, z, y);
                EXPECT_FMA(y, y, x);
                EXPECT_FMA(x, y, y);
            }
        }
    }
    for (const float x : valeurs.floats) {
        for (const float y : COMMUNS_F) {
            for (const float z : valeurs.floats) {
                EXPECT_FMAF(x, y, z);
                EXPECT_FMAF(y, x, z);
                EXPECT_FMAF(x, z, y);
                EXPECT_FMAF(y, y, x);
                EXPECT_FMAF(x, y, y);
            }
        }
    }
}

// nomDesValeurs: names a row of Speciales after its values; returns the name
std::string nomDesValeurs(const testing::TestParamInfo<Valeurs>& essai)
{
    return essai.param.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Fma, Speciales,
    testing::Values(Valeurs{"zeros", {0.0, -0.0, 0.0, -0.0}, {0.0f, -0.0f, 0.0f, -0.0f}},
                    Valeurs{"infinis", {INF, -INF, 1.0, -0.0}, {INF_F, -INF_F, 1.0f, -0.0f}},
                    Valeurs{"pas_un_nombre",
                            {NAN_POSITIF, NAN_NEGATIF, NAN_SIGNALANT, INF},
                            {NAN_POSITIF_F, NAN_NEGATIF_F, NAN_SIGNALANT_F, INF_F}},
                    Valeurs{"sous_normaux_des_floats",
                            {static_cast<double>(FLT_TRUE_MIN), -static_cast<double>(FLT_TRUE_MIN),
                             static_cast<double>(FLT_MIN) / 3, -static_cast<double>(FLT_MIN)},
                            {FLT_TRUE_MIN, -FLT_TRUE_MIN, FLT_MIN / 3, -FLT_MIN}},
                    Valeurs{"flt_max",
                            {static_cast<double>(FLT_MAX), -static_cast<double>(FLT_MAX), 0.0, 1.0},
                            {FLT_MAX, -FLT_MAX, 0.0f, 1.0f}},
                    Valeurs{
                        "bornes_du_domaine",
                        {BORNE_BASSE, -BORNE_HAUTE, BORNE_HAUTE, std::nextafter(BORNE_HAUTE, 0.0)},
                        {FLT_EPSILON, -FLT_MAX / 2, 1.0f / 3, 16777215.0f}}),
    nomDesValeurs);

TEST(FmaLogiciel, LeZeroNegatifDUnProduitNulGardeSonSigne)
{
    EXPECT_EQ(motif(fmaLogiciel(0.1, -0.0, -0.0)), motif(-0.0));
    EXPECT_EQ(motif(fmaLogiciel(0.1, -0.0, 0.0)), motif(0.0));
    EXPECT_EQ(motif(fmafLogiciel(2.0f, -0.0f, -0.0f)), motif(-0.0f));
    // A product that rounds to a float zero keeps its sign when c is zero: a plain a*b + c loses
    // it.
    EXPECT_EQ(motif(fmafLogiciel(-1e-30f, 1e-30f, 0.0f)), motif(-0.0f));
    EXPECT_EQ(motif(fmafLogiciel(1e-30f, 1e-30f, -0.0f)), motif(0.0f));
    // An exact cancellation is +0.
    EXPECT_EQ(motif(fmaLogiciel(0.5, 4.0, -2.0)), motif(0.0));
    EXPECT_EQ(motif(fmafLogiciel(0.5f, 4.0f, -2.0f)), motif(0.0f));
}

TEST(FmaLogiciel, UnProduitQuiDeborderaitPlusUnInfini)
{
    // a*b overflows a float but not the exact sum with -infinity.
    EXPECT_EQ(fmafLogiciel(FLT_MAX, FLT_MAX, -INF_F), -INF_F);
    EXPECT_FMAF(FLT_MAX, 2.0f, -FLT_MAX);
    EXPECT_FMAF(FLT_MAX, 1.0f + FLT_EPSILON, 0.0f);
}

// ---- The cart's own shapes.

TEST(FmaLogiciel, CagnotteEtTotauxDuPanier)
{
    std::mt19937_64 alea(1122);
    for (int i = 0; i < 200000; ++i) {
        // A price of up to 7 digits and 2 decimals times a quantity, a kitty built the same way.
        const float prix = static_cast<float>(alea() % 1000000000) / 100.0f;
        const float q = static_cast<float>(static_cast<int>(alea() % 2000) - 1000);
        const float cagnotte = static_cast<float>(alea() % 100000000) / 100.0f;
        const double ligne = static_cast<double>(prix * q);
        EXPECT_FMA(0.1, ligne, static_cast<double>(cagnotte));
        EXPECT_FMAF(prix, q, cagnotte);
        if (HasFailure()) {
            return;
        }
    }
}

// ---- Exact midpoints, and values within far less than an ulp of one: where a sum rounded to
// nearest before the last rounding would go the wrong way.

TEST(FmafLogiciel, MilieuxExactsEtVoisins)
{
    // p odd below 2^24 plus an even c from 2^24 to 2^25 is an odd integer: a midpoint between
    // two floats, there 2 apart. A fraction 2^-10 in b moves it just above or below.
    std::mt19937 alea(2212);
    for (int i = 0; i < 100000; ++i) {
        const float a = static_cast<float>(2 * (alea() % 2048) + 1);
        const float entier = static_cast<float>(2 * (alea() % 2048) + 1);
        const float c = 16777216.0f + static_cast<float>(2 * (alea() % 8388608));
        for (const float b : {entier, entier + 0x1p-10f, entier - 0x1p-10f}) {
            EXPECT_FMAF(a, b, c);
            EXPECT_FMAF(-a, b, -c);
        }
        if (HasFailure()) {
            return;
        }
    }
}

TEST(FmafLogiciel, JusteSousUnMilieuAuDelaDuDouble)
{
    // (1 + 2^-23)(1 - 2^-23) = 1 - 2^-46: c + 1 - 2^-46, with c even from 2^24 on, is below the
    // midpoint c + 1 by less than the double's ulp there, so the sum rounded to a double is that
    // midpoint: rounding to odd must keep the side.
    const float a = 1.0f + FLT_EPSILON;
    const float b = 1.0f - FLT_EPSILON;
    for (std::uint32_t k = 0; k < 4096; ++k) {
        const float c = 16777216.0f + 2.0f * static_cast<float>(k);
        EXPECT_FMAF(a, b, c);
        EXPECT_FMAF(-a, b, -c);
        EXPECT_FMAF(a, -b, c * 1024.0f);
    }
}

TEST(FmaLogiciel, MilieuxExactsEtVoisins)
{
    // (1 + 2^-30)(1 -+ 2^-30) = 1 -+ ...: c + 1 - 2^-60 with c even from 2^53 is just below the
    // midpoint c + 1; -(1 + 2^-30)(1 - 2^-30) + c + 2 is just above c + 1. Exact ties: odd
    // products of integers plus even c.
    const double a = 1.0 + 0x1p-30;
    const double b = 1.0 - 0x1p-30;
    std::mt19937_64 alea(2612);
    for (int i = 0; i < 100000; ++i) {
        const double c = 0x1p53 + 2.0 * static_cast<double>(alea() % (std::uint64_t{1} << 52));
        EXPECT_FMA(a, b, c);
        EXPECT_FMA(-a, b, c + 2.0);
        EXPECT_FMA(a, -b, -c);
        const double x = static_cast<double>(2 * (alea() % (std::uint64_t{1} << 25)) + 1);
        const double y = static_cast<double>(2 * (alea() % (std::uint64_t{1} << 25)) + 1);
        // x*y is odd below 2^52 and c + x*y an odd integer from 2^53: a tie, then near ones.
        EXPECT_FMA(x, y, c);
        EXPECT_FMA(x, y + 0x1p-27, c);
        EXPECT_FMA(x, y - 0x1p-27, c);
        EXPECT_FMA(x * 0x1p-60, y, c * 0x1p-60);
        if (HasFailure()) {
            return;
        }
    }
}

// ---- Random bit patterns.

// doubleDuDomaine: a random double of fmaLogiciel's domain: every exponent from -450 to 450 and
// any significand and sign, or now and then a special value; returns it
double doubleDuDomaine(std::mt19937_64& alea)
{
    static constexpr double SPECIALES[] = {0.0, -0.0, INF, -INF, 1.0, 0.1};
    const std::uint64_t tirage = alea();
    if (tirage % 32 == 0) {
        return SPECIALES[(tirage >> 8) % 6];
    }
    const std::uint64_t exposant = 1023 - 450 + (tirage >> 8) % 901;
    return std::bit_cast<double>((alea() & 0x800FFFFFFFFFFFFFULL) | (exposant << 52));
}

TEST(FmaLogiciel, MotifsAuHasardDesFloatsElargis)
{
    std::mt19937_64 alea(31);
    for (int i = 0; i < 2000000; ++i) {
        const std::uint64_t t = alea();
        const double a = static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(t)));
        const double b =
            static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(t >> 32)));
        const double c =
            static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(alea())));
        ASSERT_EQ(motif(fmaLogiciel(a, b, c)), motif(referenceFma(a, b, c)))
            << std::hexfloat << a << " " << b << " " << c;
        ASSERT_EQ(motif(fmaLogiciel(0.1, b, c)), motif(referenceFma(0.1, b, c)))
            << std::hexfloat << b << " " << c;
    }
}

TEST(FmaLogiciel, MotifsAuHasardDuDomaine)
{
    std::mt19937_64 alea(32);
    for (int i = 0; i < 2000000; ++i) {
        const double a = doubleDuDomaine(alea);
        const double b = doubleDuDomaine(alea);
        // c near a*b now and then, so that they cancel.
        const double c = alea() % 4 == 0 && std::isfinite(a * b) ? -(a * b) * (1.0 + 0x1p-40)
                                                                 : doubleDuDomaine(alea);
        ASSERT_EQ(motif(fmaLogiciel(a, b, c)), motif(referenceFma(a, b, c)))
            << std::hexfloat << a << " " << b << " " << c;
    }
}

TEST(FmafLogiciel, MotifsAuHasard)
{
    std::mt19937_64 alea(33);
    for (int i = 0; i < 3000000; ++i) {
        const std::uint64_t t = alea();
        const float a = std::bit_cast<float>(static_cast<std::uint32_t>(t));
        const float b = std::bit_cast<float>(static_cast<std::uint32_t>(t >> 32));
        // c random, or near -a*b so that they cancel.
        const float c = alea() % 4 == 0 ? -(a * b) * (1.0f + 0x1p-12f)
                                        : std::bit_cast<float>(static_cast<std::uint32_t>(alea()));
        ASSERT_EQ(motif(fmafLogiciel(a, b, c)), motif(referenceFmaf(a, b, c)))
            << std::hexfloat << a << " " << b << " " << c;
    }
}

} // namespace
