// fma_aleatoire.cpp: compares the numbers module's fmaLogiciel and fmafLogiciel with libm's
// std::fma and std::fmaf, bit for bit (signed zeros and not-a-numbers' payloads included), on
// random inputs: the cart's shapes (0.1 times a line price plus a kitty; a unit value times a
// quantity plus a total), random bit patterns of floats (widened to double for fma), random
// doubles of fmaLogiciel's whole domain, sums that nearly cancel, and values at or next to a
// midpoint between two doubles or two floats. Prints the counts and the mismatches (0
// expected). Run on purpose only.
//   bench_fma_aleatoire [INPUTS [THREADS [SEED]]]   (default: 10^9 of each function, up to 8, 1)
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "commun/commun.h"
#include "lots.h"

namespace
{

constexpr int ECARTS_MONTRES = 10;

// libm's own functions, called through pointers that the compiler cannot see through: a direct
// call may have a and b swapped (fma's product commutes), which changes the not-a-number
// returned when both are one.
double (*volatile const FMA_LIBM)(double, double, double) = std::fma;
float (*volatile const FMAF_LIBM)(float, float, float) = std::fmaf;
constexpr std::uint64_t PAR_LOT = std::uint64_t{1} << 20;

struct Bilan {
    std::atomic<std::uint64_t> faits{0};
    std::atomic<std::uint64_t> ecarts{0};
    std::mutex sortie;
};

// Alea: SplitMix64, fast and seeded per batch, so that a seed gives the same inputs on any
// count of threads.
struct Alea {
    std::uint64_t etat;
};

// tirer: the next 64 random bits of alea; returns them
std::uint64_t tirer(Alea& alea)
{
    std::uint64_t z = (alea.etat += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// floatAuHasard: a float of random bit pattern, NaNs and infinities included; returns it
float floatAuHasard(Alea& alea)
{
    return std::bit_cast<float>(static_cast<std::uint32_t>(tirer(alea)));
}

// prixAuHasard: a price as typed, up to 7 digits and 2 decimals, now and then negative; returns it
float prixAuHasard(Alea& alea)
{
    const std::uint64_t t = tirer(alea);
    const float prix = static_cast<float>(t % 1000000000) / 100.0f;
    return (t >> 62) == 0 ? -prix : prix;
}

// quantiteAuHasard: a quantity from -1000 to 1000 as a float; returns it
float quantiteAuHasard(Alea& alea)
{
    return static_cast<float>(static_cast<int>(tirer(alea) % 2001) - 1000);
}

// doubleDuDomaine: a double of fmaLogiciel's domain, exponents from -450 to 450; returns it
double doubleDuDomaine(Alea& alea)
{
    const std::uint64_t exposant = 1023 - 450 + tirer(alea) % 901;
    return std::bit_cast<double>((tirer(alea) & 0x800FFFFFFFFFFFFFULL) | (exposant << 52));
}

// entreesFma: the arguments of the n-th fma, of the shape n picks in turn; returns nothing
void entreesFma(Alea& alea, std::uint64_t n, double& a, double& b, double& c)
{
    switch (n % 5) {
    case 0: // The kitty: a tenth of a line price plus the kitty.
        a = 0.1;
        b = static_cast<double>(prixAuHasard(alea) * quantiteAuHasard(alea));
        c = static_cast<double>(prixAuHasard(alea));
        break;
    case 1: // A tenth of any float plus any float.
        a = 0.1;
        b = static_cast<double>(floatAuHasard(alea));
        c = static_cast<double>(floatAuHasard(alea));
        break;
    case 2: // Any floats, widened.
        a = static_cast<double>(floatAuHasard(alea));
        b = static_cast<double>(floatAuHasard(alea));
        c = static_cast<double>(floatAuHasard(alea));
        break;
    case 3: { // (1 + r 2^-j)(1 - r' 2^-j) 2^e plus an even c from 2^(53+e): within a little
              // of the midpoint c + 2^e, often by less than the ulp of the product.
        const std::uint64_t t = tirer(alea);
        const int j = 27 + static_cast<int>(t % 14);
        const int e = static_cast<int>((t >> 4) % 200) - 100;
        const double r = static_cast<double>((t >> 12) % 64 + 1);
        const double rPrime = (t >> 18) % 2 == 0 ? r : static_cast<double>((t >> 19) % 64 + 1);
        a = std::ldexp(1.0 + std::ldexp(r, -j), e);
        b = (t >> 25) % 2 == 0 ? 1.0 - std::ldexp(rPrime, -j) : -1.0 - std::ldexp(rPrime, -j);
        c = std::ldexp(0x1p53 + 2.0 * static_cast<double>(tirer(alea) % (std::uint64_t{1} << 52)),
                       e);
        break;
    }
    default: // The whole domain, c now and then nearly cancelling a*b.
        a = doubleDuDomaine(alea);
        b = doubleDuDomaine(alea);
        c = (tirer(alea) & 1) != 0
                ? doubleDuDomaine(alea)
                : -(a * b) * (1.0 + std::ldexp(1.0, -static_cast<int>(tirer(alea) % 60)));
        break;
    }
}

// entreesFmaf: the arguments of the n-th fmaf, of the shape n picks in turn; returns nothing
void entreesFmaf(Alea& alea, std::uint64_t n, float& a, float& b, float& c)
{
    switch (n % 4) {
    case 0: // A cart total: a unit value times a quantity plus the total so far.
        a = prixAuHasard(alea);
        b = quantiteAuHasard(alea);
        c = prixAuHasard(alea) * 50.0f;
        break;
    case 1: // Any floats.
        a = floatAuHasard(alea);
        b = floatAuHasard(alea);
        c = floatAuHasard(alea);
        break;
    case 2: // c nearly cancelling a*b.
        a = floatAuHasard(alea);
        b = floatAuHasard(alea);
        c = -(a * b) * (1.0f + std::ldexp(1.0f, -static_cast<int>(tirer(alea) % 30)));
        break;
    default: { // An odd product plus an even c from 2^24: a midpoint, or within 2^-k of one.
        const std::uint64_t t = tirer(alea);
        a = static_cast<float>(2 * (t % 2048) + 1);
        b = static_cast<float>(2 * ((t >> 11) % 2048) + 1);
        const int k = static_cast<int>((t >> 22) % 24);
        b += (t >> 27) % 3 == 0   ? 0.0f
             : (t >> 27) % 3 == 1 ? std::ldexp(1.0f, -k)
                                  : -std::ldexp(1.0f, -k);
        c = std::ldexp(16777216.0f + static_cast<float>(2 * ((t >> 29) % 8388608)),
                       static_cast<int>((t >> 52) % 16));
        break;
    }
    }
}

// signaler: counts one mismatch and prints the first few; returns nothing
void signaler(Bilan& bilan, const char* quoi, double a, double b, double c, double notre,
              double libm)
{
    const std::uint64_t rang = bilan.ecarts.fetch_add(1);
    if (rang < ECARTS_MONTRES) {
        const std::lock_guard<std::mutex> verrou(bilan.sortie);
        std::printf("mismatch %s(%a, %a, %a): %a instead of %a\n", quoi, a, b, c, notre, libm);
    }
}

// comparerLot: compares the inputs of batch lot, nb of each function; returns nothing
void comparerLot(std::uint64_t graine, std::uint64_t lot, std::uint64_t nb, Bilan& bilan)
{
    Alea alea{graine * 0x2545F4914F6CDD1DULL + lot};
    for (std::uint64_t n = 0; n < nb; ++n) {
        double a = 0;
        double b = 0;
        double c = 0;
        entreesFma(alea, n, a, b, c);
        const double notre = fmaLogiciel(a, b, c);
        const double libm = FMA_LIBM(a, b, c);
        if (std::bit_cast<std::uint64_t>(notre) != std::bit_cast<std::uint64_t>(libm)) {
            signaler(bilan, "fma", a, b, c, notre, libm);
        }
        float x = 0;
        float y = 0;
        float z = 0;
        entreesFmaf(alea, n, x, y, z);
        const float notreF = fmafLogiciel(x, y, z);
        const float libmF = FMAF_LIBM(x, y, z);
        if (std::bit_cast<std::uint32_t>(notreF) != std::bit_cast<std::uint32_t>(libmF)) {
            signaler(bilan, "fmaf", static_cast<double>(x), static_cast<double>(y),
                     static_cast<double>(z), static_cast<double>(notreF),
                     static_cast<double>(libmF));
        }
    }
    bilan.faits.fetch_add(nb);
}

} // namespace

int main(int argc, char** argv)
{
    std::uint64_t total = 1000000000;
    unsigned fils = filsParDefaut();
    std::uint64_t graine = 1;
    if (argc > 1) {
        total = std::strtoull(argv[1], nullptr, 10);
    }
    if (argc > 2) {
        fils = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    }
    if (argc > 3) {
        graine = std::strtoull(argv[3], nullptr, 10);
    }
    if (total == 0 || fils == 0 || fils > 256 || argc > 4) {
        std::fprintf(stderr, "usage: %s [INPUTS [THREADS from 1 to 256 [SEED]]]\n", argv[0]);
        return 2;
    }
    Bilan bilan;
    repartir(fils, total, PAR_LOT, [&](std::uint64_t debut, std::uint64_t fin) {
        comparerLot(graine, debut / PAR_LOT, fin - debut, bilan);
    });
    std::printf("%llu inputs of fma and %llu of fmaf compared with libm on %u threads (seed "
                "%llu): %llu mismatches\n",
                static_cast<unsigned long long>(bilan.faits.load()),
                static_cast<unsigned long long>(bilan.faits.load()), fils,
                static_cast<unsigned long long>(graine),
                static_cast<unsigned long long>(bilan.ecarts.load()));
    return bilan.ecarts.load() == 0 && bilan.faits.load() == total ? 0 : 1;
}
