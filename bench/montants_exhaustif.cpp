// montants_exhaustif.cpp: compares the program's "%.2f" with the C library's over every one of
// the 2^32 bit patterns of a float, widened to double as the program prints them. Prints the
// count of mismatches (0 expected) and the first few. Run on purpose only: a few minutes on
// eight cores, much longer on two.
//   bench_montants_exhaustif [THREADS]   (default: the cores of the machine, at most 8)
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "commun/texte.h"
#include "lots.h"

namespace
{

constexpr std::uint64_t NB_MOTIFS = std::uint64_t{1} << 32;
constexpr int ECARTS_MONTRES = 10;

struct Bilan {
    std::atomic<std::uint64_t> ecarts{0};
    std::atomic<std::uint64_t> faits{0};
    std::mutex sortie;
};

// comparerTranche: compares the patterns debut to fin - 1
void comparerTranche(std::uint64_t debut, std::uint64_t fin, Bilan& bilan)
{
    char notre[64];
    char standard[64];
    for (std::uint64_t motif = debut; motif < fin; ++motif) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(motif));
        const double x = static_cast<double>(f);
        const std::size_t n = ecrireMontant(notre, f);
        const int m = std::snprintf(standard, sizeof standard, "%.2f", x);
        if (n >= sizeof notre || m < 0 || n != static_cast<std::size_t>(m)
            || std::memcmp(notre, standard, n) != 0) {
            const std::uint64_t rang = bilan.ecarts.fetch_add(1);
            if (rang < ECARTS_MONTRES) {
                const std::lock_guard<std::mutex> verrou(bilan.sortie);
                std::printf("mismatch 0x%08llx: \"%.*s\" instead of \"%s\"\n",
                            static_cast<unsigned long long>(motif),
                            static_cast<int>(std::min(n, sizeof notre)), notre, standard);
            }
        }
    }
    bilan.faits.fetch_add(fin - debut);
}

} // namespace

int main(int argc, char** argv)
{
    unsigned fils = filsParDefaut();
    if (argc > 1) {
        fils = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
        if (fils == 0 || fils > 256) {
            std::fprintf(stderr, "usage: %s [THREADS from 1 to 256]\n", argv[0]);
            return 2;
        }
    }
    Bilan bilan;
    // Small slices taken in turn, so that the slow patterns (tiny and huge values) are shared.
    constexpr std::uint64_t TRANCHE = std::uint64_t{1} << 20;
    repartir(fils, NB_MOTIFS, TRANCHE,
             [&](std::uint64_t debut, std::uint64_t fin) { comparerTranche(debut, fin, bilan); });
    std::printf("%llu float patterns compared with snprintf(\"%%.2f\") on %u threads: %llu "
                "mismatches\n",
                static_cast<unsigned long long>(bilan.faits.load()), fils,
                static_cast<unsigned long long>(bilan.ecarts.load()));
    return bilan.ecarts.load() == 0 && bilan.faits.load() == NB_MOTIFS ? 0 : 1;
}
