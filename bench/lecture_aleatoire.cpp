// lecture_aleatoire.cpp: reads random decimal numbers of the data files' shapes with the
// program's reader and compares each with strtof: the numbers that the catalogue's save writes
// ("%f" of any float), short hand-typed ones, long ones, 16 digits of midpoints between two
// floats, and integers that lie halfway between two floats. Each string is also given straight to
// the fast path, where it applies. Prints the counts and the mismatches (0 expected). Run on
// purpose only.
//   bench_lecture_aleatoire [NUMBERS [THREADS [SEED]]]   (default: 10^8, up to 8, 1)
#include <algorithm>
#include <atomic>
#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "commun/nombres.h"
#include "lots.h"

namespace
{

constexpr int ECARTS_MONTRES = 10;
constexpr std::size_t PAR_LOT = 4096;

struct Bilan {
    std::atomic<std::uint64_t> lus{0};
    std::atomic<std::uint64_t> rapides{0};
    std::atomic<std::uint64_t> ecarts{0};
    std::mutex sortie;
};

// chiffres: n random decimal digits; returns them
std::string chiffres(std::mt19937_64& alea, int n)
{
    std::string texte;
    for (int i = 0; i < n; ++i) {
        texte += static_cast<char>('0' + alea() % 10);
    }
    return texte;
}

// nombreAuHasard: one decimal number of one of the shapes, in turn by k; returns it
std::string nombreAuHasard(std::mt19937_64& alea, std::uint64_t k)
{
    char texte[128];
    switch (k % 5) {
    case 0: {
        // What the catalogue's save writes: "%f" of any float but NaN.
        float f = 0.0f;
        do {
            f = std::bit_cast<float>(static_cast<std::uint32_t>(alea()));
        } while (f != f);
        std::snprintf(texte, sizeof texte, "%f", static_cast<double>(f));
        return texte;
    }
    case 1: {
        // Typed by hand: up to 7 digits, a point and up to 4 decimals, now and then a sign.
        std::string n = chiffres(alea, 1 + static_cast<int>(alea() % 7));
        const int decimales = static_cast<int>(alea() % 5);
        if (decimales > 0) {
            n += '.';
            n += chiffres(alea, decimales);
        }
        const auto signe = alea() % 8;
        std::string avecSigne = signe == 0 ? "-" : signe == 1 ? "+" : "";
        avecSigne += n;
        return avecSigne;
    }
    case 2: {
        // Long: up to 20 digits on each side of the point, the fast path's limit within.
        std::string n = chiffres(alea, static_cast<int>(alea() % 21));
        n += '.';
        n += chiffres(alea, static_cast<int>(alea() % 21));
        return n == "." ? "0" : n;
    }
    case 3: {
        // 16 digits of a midpoint between two floats, from 2^e up, where 16 digits are close
        // enough for the nearest double to be that midpoint, though the number is not: the
        // case where the fast path must leave the rounding to strtof.
        static constexpr int puissances[] = {3, 6, 9, 13, 16, 19, 23, 26, 29, 33, 36, 39, 43, 46};
        const int e = puissances[alea() % (sizeof puissances / sizeof puissances[0])];
        const double pas = std::ldexp(1.0, e - 24);
        const double milieu =
            std::ldexp(1.0, e) + static_cast<double>(2 * (alea() % (1 << 20)) + 1) * pas;
        std::snprintf(texte, sizeof texte, "%.16g", milieu);
        return texte;
    }
    default: {
        // Integers from 2^24 to 2^27 and their halves: odd ones are midpoints between floats.
        const std::uint64_t n = (std::uint64_t{1} << 24) + alea() % (std::uint64_t{7} << 24);
        std::snprintf(texte, sizeof texte, alea() % 2 ? "%" PRIu64 : "%" PRIu64 ".5", n);
        return texte;
    }
    }
}

// cheminRapide: the significand and power of ten of a plain decimal string once leading and
// trailing zeros are dropped; returns whether it has that shape with at most 16 digits
bool cheminRapide(const std::string& texte, std::uint64_t& significande, long long& exposant,
                  bool& negatif)
{
    std::size_t i = 0;
    negatif = !texte.empty() && texte[0] == '-';
    if (!texte.empty() && (texte[0] == '-' || texte[0] == '+')) {
        i = 1;
    }
    std::string utiles;
    long long apresPoint = 0;
    bool point = false;
    for (; i < texte.size(); ++i) {
        if (texte[i] == '.') {
            point = true;
        } else {
            utiles += texte[i];
            apresPoint += point ? 1 : 0;
        }
    }
    exposant = -apresPoint;
    while (!utiles.empty() && utiles.back() == '0') {
        utiles.pop_back();
        ++exposant;
    }
    utiles.erase(0, std::min(utiles.find_first_not_of('0'), utiles.size()));
    if (utiles.size() > 16) {
        return false;
    }
    significande = 0;
    for (const char c : utiles) {
        significande = significande * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// signaler: prints one mismatch among the first few
void signaler(Bilan& bilan, const char* qui, const std::string& texte, float lu, float attendu)
{
    if (bilan.ecarts.fetch_add(1) < ECARTS_MONTRES) {
        const std::lock_guard<std::mutex> verrou(bilan.sortie);
        std::printf("mismatch (%s) on \"%s\": %a instead of %a\n", qui, texte.c_str(),
                    static_cast<double>(lu), static_cast<double>(attendu));
    }
}

// memeFloat: whether two floats have the same bits; returns the answer
bool memeFloat(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// verifierLot: reads one batch of numbers through a stream and checks each
void verifierLot(std::mt19937_64& alea, std::uint64_t premier, std::size_t nb, Bilan& bilan)
{
    std::vector<std::string> nombres(nb);
    std::string flot;
    for (std::size_t i = 0; i < nb; ++i) {
        nombres[i] = nombreAuHasard(alea, premier + i);
        flot += nombres[i];
        flot += i % 3 == 0 ? "\n" : " ";
    }
    std::FILE* flux = fmemopen(flot.data(), flot.size(), "r");
    if (flux == nullptr) {
        std::perror("fmemopen");
        std::exit(2);
    }
    std::uint64_t rapides = 0;
    for (const std::string& texte : nombres) {
        const float attendu = std::strtof(texte.c_str(), nullptr);
        float lu = 0.0f;
        if (scanReel(flux, lu) != LECTURE_VALEUR || !memeFloat(lu, attendu)) {
            signaler(bilan, "scanReel", texte, lu, attendu);
        }
        std::uint64_t significande = 0;
        long long exposant = 0;
        bool negatif = false;
        float rapide = 0.0f;
        if (cheminRapide(texte, significande, exposant, negatif)
            && reelExact(significande, exposant, negatif, rapide)) {
            ++rapides;
            if (!memeFloat(rapide, attendu)) {
                signaler(bilan, "reelExact", texte, rapide, attendu);
            }
        }
    }
    std::fclose(flux);
    bilan.rapides.fetch_add(rapides);
    bilan.lus.fetch_add(nb);
}

} // namespace

int main(int argc, char** argv)
{
    const std::uint64_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100000000ULL;
    unsigned fils = filsParDefaut();
    if (argc > 2) {
        fils = static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10));
    }
    const std::uint64_t graine = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (total == 0 || fils == 0 || fils > 256) {
        std::fprintf(stderr, "usage: %s [NUMBERS [THREADS from 1 to 256 [SEED]]]\n", argv[0]);
        return 2;
    }
    Bilan bilan;
    repartir(fils, total, PAR_LOT, [&](std::uint64_t premier, std::uint64_t fin) {
        // Each batch has its own draw, so that a seed gives the same numbers on any count of
        // threads.
        std::mt19937_64 alea(graine * 1000003 + premier);
        verifierLot(alea, premier, static_cast<std::size_t>(fin - premier), bilan);
    });
    std::printf("%" PRIu64 " decimal numbers read on %u threads (seed %" PRIu64 "), %" PRIu64
                " of them also converted by the fast path alone: %" PRIu64
                " mismatches with strtof\n",
                bilan.lus.load(), fils, graine, bilan.rapides.load(), bilan.ecarts.load());
    return bilan.ecarts.load() == 0 ? 0 : 1;
}
