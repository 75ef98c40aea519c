// texte.cpp: the numbers of the printed texts, "%d" and "%.2f" written without printf for speed
// (bench/README.md has the measures), and the texts handed to their stream.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "commun/texte.h"

// The exact paths below rely on IEEE double precision, computed without extended precision.
static_assert(std::numeric_limits<double>::is_iec559);
static_assert(FLT_EVAL_METHOD == 0);

namespace
{

// 10^1 to 10^19: a number below 10^k has at most k digits.
constexpr std::uint64_t PUISSANCES_DIX[] = {10ULL,
                                            100ULL,
                                            1000ULL,
                                            10000ULL,
                                            100000ULL,
                                            1000000ULL,
                                            10000000ULL,
                                            100000000ULL,
                                            1000000000ULL,
                                            10000000000ULL,
                                            100000000000ULL,
                                            1000000000000ULL,
                                            10000000000000ULL,
                                            100000000000000ULL,
                                            1000000000000000ULL,
                                            10000000000000000ULL,
                                            100000000000000000ULL,
                                            1000000000000000000ULL,
                                            10000000000000000000ULL};

} // namespace

std::size_t ecrireChiffresLong(char* texte, std::uint64_t n)
{
    std::size_t nb = 5;
    while (nb < 20 && n >= PUISSANCES_DIX[nb - 1]) {
        ++nb;
    }
    char* fin = texte + nb;
    while (n >= 100) {
        fin -= 2;
        ecrireDeux(fin, static_cast<std::uint32_t>(n % 100));
        n /= 100;
    }
    if (n >= 10) {
        ecrireDeux(fin - 2, static_cast<std::uint32_t>(n));
    } else {
        fin[-1] = static_cast<char>('0' + n);
    }
    return nb;
}

namespace
{

// The cents of a float below 2^56 fit in a signed 64-bit integer.
constexpr double MONTANT_EXACT = 0x1p56;
static_assert(TAILLE_MONTANT >= sizeof "-340282346638528859811704183484516925440.00" - 1);

} // namespace

// ecrireMontantExact: writes x, a float widened to double whose magnitude is below
// MONTANT_EXACT, as "%.2f" does at texte; returns the count of characters
static std::size_t ecrireMontantExact(char* texte, double x)
{
    const double centimes = std::fabs(x) * 100.0;
    // Adding and taking off 2^52 rounds to the nearest integer, ties to even, as "%.2f" rounds
    // the exact value; from 2^52 on, every double is an integer.
    constexpr double entier = 0x1p52;
    const double arrondi = centimes < entier ? (centimes + entier) - entier : centimes;
    const auto n = static_cast<std::uint64_t>(static_cast<long long>(arrondi));
    // The sign is the sign bit, as "%.2f" writes it: "-0.00" for -0 and small negatives.
    std::size_t nb = std::signbit(x) ? 1 : 0;
    texte[0] = '-';
    nb += ecrireChiffres(texte + nb, n / 100);
    texte[nb] = '.';
    ecrireDeux(texte + nb + 1, static_cast<std::uint32_t>(n % 100));
    return nb + 3;
}

// montantStandard: writes x with the standard "%.2f" at texte (TAILLE_MONTANT bytes); returns
// the count of characters. Apart, so that the usual path holds no array for the stack's guard.
[[gnu::noinline]] static std::size_t montantStandard(char* texte, double x)
{
    char standard[TAILLE_MONTANT + 1];
    const int n = std::snprintf(standard, sizeof standard, "%.2f", x);
    const std::size_t nb = n < 0 ? 0
                           : static_cast<std::size_t>(n) < TAILLE_MONTANT
                               ? static_cast<std::size_t>(n)
                               : TAILLE_MONTANT;
    std::memcpy(texte, standard, nb);
    return nb;
}

std::size_t montantLong(char* texte, float x)
{
    const double d = static_cast<double>(x);
    // Not-a-number, the infinities and the largest floats go to the standard formatter.
    return std::fabs(d) < MONTANT_EXACT ? ecrireMontantExact(texte, d) : montantStandard(texte, d);
}

void ecrireTexte(Texte& texte)
{
    if (texte.nb > 0) {
        std::fwrite(texte.octets, 1, texte.nb, texte.flux);
    }
    texte.nb = 0;
}
