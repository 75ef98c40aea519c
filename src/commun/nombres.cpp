// nombres.cpp: the "%d" and "%f" grammars that every read goes through, and the exact fast
// conversion of usual decimal numbers. Written here rather than left to scanf, whose "%f" keeps
// a whole number on the heap (see Mantisse below); the usual shapes go through short loops that
// gather the digits in an integer with one test a character, which bench/README.md measures.
#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "commun/nombres.h"

// The exact paths below rely on IEEE single and double precision, computed without extended
// precision.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
static_assert(FLT_EVAL_METHOD == 0);

namespace
{

// The white space that the readers skip before a number, by c + 1 (EOF is -1): one test for
// any character rather than one for each of the six.
constexpr std::array<bool, 257> BLANCS = [] {
    std::array<bool, 257> blancs{};
    for (const char c : {' ', '\t', '\n', '\v', '\f', '\r'}) {
        blancs[static_cast<std::size_t>(c) + 1] = true;
    }
    return blancs;
}();

} // namespace

// estBlanc: whether c, a byte or EOF (what getc gives), is white space for formatted reading
static bool estBlanc(int c)
{
    // The index is an int from 0 (EOF) to 256 before it becomes a size.
    const int indice = c + 1;
    return BLANCS[static_cast<std::size_t>(indice)];
}

bool estBlancDeLecture(int c)
{
    // Any int may come here; the table holds the bytes and EOF.
    return c >= EOF && c <= UCHAR_MAX && estBlanc(c);
}

// premierNonBlanc: the first character that is not white space, from suivant on (the next of
// flux when suivant holds none)
static int premierNonBlanc(std::FILE* flux, int suivant)
{
    int c = suivant == AUCUN_SUIVANT ? caractereSuivant(flux) : suivant;
    while (estBlanc(c)) {
        c = caractereSuivant(flux);
    }
    return c;
}

void rendreSuivant(std::FILE* flux, int& suivant)
{
    if (suivant >= 0) {
        std::ungetc(suivant, flux);
    }
    suivant = AUCUN_SUIVANT;
}

// echec: the outcome of a read that converted nothing; returns LECTURE_FIN once the stream
// has ended or failed, since no later read could get a number from it either
static Lecture echec(std::FILE* flux)
{
    return std::feof(flux) || std::ferror(flux) ? LECTURE_FIN : LECTURE_REFUS;
}

// entierSuivi: scanEntierSuivi, also telling in sature whether the number lay beyond the int
// range
[[gnu::always_inline]] static inline Lecture entierSuivi(std::FILE* flux, int& suivant, int& valeur,
                                                         bool& sature)
{
    sature = false;
    int c = premierNonBlanc(flux, suivant);
    suivant = AUCUN_SUIVANT;
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        // As with "%d", the sign is consumed even when no digit follows it.
        c = caractereSuivant(flux);
    }
    unsigned chiffre = valeurChiffre(c);
    if (chiffre >= 10) {
        if (c != EOF) {
            std::ungetc(c, flux);
        }
        return echec(flux);
    }
    // The magnitude stops growing just past INT_MAX + 1, so any length of digits saturates: the
    // digits after that are only passed over.
    constexpr long long limite = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    do {
        magnitude = magnitude * 10 + chiffre;
        c = caractereSuivant(flux);
        chiffre = valeurChiffre(c);
    } while (chiffre < 10 && magnitude <= limite);
    while (chiffre < 10) {
        c = caractereSuivant(flux);
        chiffre = valeurChiffre(c);
    }
    suivant = c;
    if (negatif) {
        sature = magnitude > limite;
        valeur = magnitude >= limite ? INT_MIN : static_cast<int>(-magnitude);
    } else {
        sature = magnitude > INT_MAX;
        valeur = magnitude >= INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    }
    return LECTURE_VALEUR;
}

Lecture scanEntierSuivi(std::FILE* flux, int& suivant, int& valeur)
{
    bool sature = false;
    return entierSuivi(flux, suivant, valeur, sature);
}

Lecture scanEntierSature(std::FILE* flux, int& valeur, bool& sature)
{
    int suivant = AUCUN_SUIVANT;
    const Lecture lecture = entierSuivi(flux, suivant, valeur, sature);
    rendreSuivant(flux, suivant);
    return lecture;
}

Lecture scanEntier(std::FILE* flux, int& valeur)
{
    bool sature = false;
    return scanEntierSature(flux, valeur, sature);
}

Lecture scanNombre(std::FILE* flux, bool entier, int& valeurEntiere, bool& sature, float& reel)
{
    return entier ? scanEntierSature(flux, valeurEntiere, sature) : scanReel(flux, reel);
}

namespace
{

// Powers of ten that a double holds exactly: 10^22 is the last (5^22 < 2^53).
constexpr double PUISSANCES_EXACTES[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long PUISSANCE_MAX = 22;

} // namespace

bool reelExact(std::uint64_t significande, long long exposant, bool negatif, float& valeur)
{
    if (significande >= (std::uint64_t{1} << 53) || exposant < -PUISSANCE_MAX
        || exposant > PUISSANCE_MAX) {
        return false;
    }
    // Both operands are exact, so the one operation rounds the true value once, correctly.
    const double s = static_cast<double>(significande);
    const double d =
        exposant >= 0 ? s * PUISSANCES_EXACTES[exposant] : s / PUISSANCES_EXACTES[-exposant];
    // Rounding d to float gives the float nearest to the true value unless d is itself a
    // midpoint between two floats, when the true value may lie on either side of it. Here d lies
    // within the normal floats (10^-22 to 9e37) or is 0, so a midpoint is a double whose 29 bits
    // below float precision are exactly one half.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(d);
    constexpr std::uint64_t sousFloat = (std::uint64_t{1} << 29) - 1;
    if ((bits & sousFloat) == std::uint64_t{1} << 28) {
        return false;
    }
    const float f = static_cast<float>(d);
    valeur = negatif ? -f : f;
    return true;
}

namespace
{

// The standard "%f" keeps every character of a number on the heap, so a number as long as a file
// costs as much memory. This reader follows the same grammar with fixed storage: it keeps the
// first CHIFFRES_GARDES significant digits and only notes whether any later one is not zero,
// which rounds to the same float (a float's rounding points need far fewer digits).
constexpr int CHIFFRES_GARDES = 200;
// Exponents are counted up to this bound, far past where every float is 0 or infinite.
constexpr long long EXPOSANT_BORNE = 1000000000000LL;

// The digits of a number being read: value 0.chiffres times base^position.
struct Mantisse {
    char chiffres[CHIFFRES_GARDES];
    int nb;
    bool collant; // a digit after the kept ones was not zero
    long long position;
};

} // namespace

// estHexa: whether c is a hexadecimal digit
static bool estHexa(int c)
{
    return estChiffre(c) || (minuscule(c) >= 'a' && minuscule(c) <= 'f');
}

// borner: x kept within plus or minus EXPOSANT_BORNE
static long long borner(long long x)
{
    return x > EXPOSANT_BORNE ? EXPOSANT_BORNE : x < -EXPOSANT_BORNE ? -EXPOSANT_BORNE : x;
}

// ajouterChiffre: takes one mantissa digit, before or after the point
static void ajouterChiffre(Mantisse& m, int c, bool apresPoint)
{
    if (m.nb == 0 && c == '0') {
        // Leading zeros only move the point.
        if (apresPoint) {
            m.position = borner(m.position - 1);
        }
        return;
    }
    if (m.nb < CHIFFRES_GARDES) {
        m.chiffres[m.nb++] = static_cast<char>(c);
    } else if (c != '0') {
        m.collant = true;
    }
    if (!apresPoint) {
        m.position = borner(m.position + 1);
    }
}

// suiteDuMot: reads the letters of suite, case ignored; returns whether they all came (the
// first letter that differs is consumed, as the standard reader does)
static bool suiteDuMot(std::FILE* flux, const char* suite)
{
    for (const char* lettre = suite; *lettre != '\0'; ++lettre) {
        const int c = caractereSuivant(flux);
        if (c == EOF || minuscule(c) != *lettre) {
            return false;
        }
    }
    return true;
}

// valeurExacte: the float of the decimal digits read and the exponent when the fast path
// gives it: trailing zeros dropped, at most 16 digits left and reelExact agreeing; returns
// whether it set valeur
static bool valeurExacte(const Mantisse& m, bool negatif, long long exposant, float& valeur)
{
    if (m.collant) {
        return false;
    }
    // The first kept digit is not zero, so at least one digit stays.
    int nb = m.nb;
    while (m.chiffres[nb - 1] == '0') {
        --nb;
    }
    if (nb > 16) {
        return false;
    }
    std::uint64_t significande = 0;
    for (int i = 0; i < nb; ++i) {
        significande = significande * 10 + static_cast<std::uint64_t>(m.chiffres[i] - '0');
    }
    // The digits are 0.d1...dnb times ten to the position.
    return reelExact(significande, m.position - nb + exposant, negatif, valeur);
}

// valeurMantisse: the float nearest to the digits read and the exponent
static float valeurMantisse(const Mantisse& m, bool negatif, bool hexa, long long exposant)
{
    if (m.nb == 0) {
        return negatif ? -0.0f : 0.0f;
    }
    float exact = 0.0f;
    if (!hexa && valeurExacte(m, negatif, exposant, exact)) {
        return exact;
    }
    // The digits kept, a 1 for the later ones that were not all zero, and the exponent, for
    // strtof: the slow path, taken by few numbers.
    char texte[CHIFFRES_GARDES + 48];
    std::snprintf(texte, sizeof texte, "%s%s%.*s%s%c%lld", negatif ? "-" : "", hexa ? "0x0." : "0.",
                  m.nb, m.chiffres, m.collant ? "1" : "", hexa ? 'p' : 'e',
                  (hexa ? 4 * m.position : m.position) + exposant);
    return std::strtof(texte, nullptr);
}

namespace
{

// The state in which the general reader takes a number over (its digits apart): its sign, its
// base, and whether a digit, the point and (after "0x") a hexadecimal digit or the point came.
struct Debut {
    bool negatif;
    bool hexa;
    bool chiffre;
    bool point;
    bool lettreHexaOuPoint;
};

} // namespace

// lireGeneral: reads the rest of a number from c on, every shape of the grammar, its digits so
// far in m; keeps its last character in suivant
static Lecture lireGeneral(std::FILE* flux, int c, Mantisse& m, Debut debut, int& suivant,
                           float& valeur)
{
    bool exposant = false;
    bool signeExposantPermis = false;
    bool exposantNegatif = false;
    long long valeurExposant = 0;
    for (;;) {
        if (estChiffre(c) || (debut.hexa && !exposant && estHexa(c))) {
            if (exposant) {
                valeurExposant = borner(valeurExposant * 10 + (c - '0'));
            } else {
                ajouterChiffre(m, minuscule(c), debut.point);
                debut.chiffre = true;
                debut.lettreHexaOuPoint = true;
            }
            signeExposantPermis = false;
        } else if (signeExposantPermis && (c == '-' || c == '+')) {
            exposantNegatif = c == '-';
            signeExposantPermis = false;
        } else if (debut.chiffre && !exposant && minuscule(c) == (debut.hexa ? 'p' : 'e')) {
            // After the exponent's mark no point may come.
            exposant = true;
            debut.point = true;
            signeExposantPermis = true;
        } else if (!debut.point && c == '.') {
            debut.point = true;
            debut.lettreHexaOuPoint = true;
        } else {
            break;
        }
        c = caractereSuivant(flux);
        if (c == EOF) {
            break;
        }
    }
    // With no digit, or a bare "0x", nothing was read; "0x." reads as 0 like the standard reader.
    if (debut.hexa ? !debut.lettreHexaOuPoint : !debut.chiffre) {
        if (c != EOF) {
            std::ungetc(c, flux);
        }
        return echec(flux);
    }
    suivant = c;
    valeur = valeurMantisse(m, debut.negatif, debut.hexa,
                            exposantNegatif ? -valeurExposant : valeurExposant);
    return LECTURE_VALEUR;
}

namespace
{

// At most this many significant digits are gathered in a 64-bit integer: 10^19 - 1 < 2^64.
constexpr int CHIFFRES_RAPIDES = 19;

// Digits gathered by the fast loops: the integer of the nb significant digits read, and their
// place: value significande times ten to the power of (position - nb).
struct Rapide {
    std::uint64_t significande;
    int nb;
    long long position;
};

} // namespace

// versMantisse: the digits gathered in r, as the general reader keeps them
static void versMantisse(const Rapide& r, Mantisse& m)
{
    std::uint64_t reste = r.significande;
    for (int i = r.nb - 1; i >= 0; --i) {
        m.chiffres[i] = static_cast<char>('0' + reste % 10);
        reste /= 10;
    }
    m.nb = r.nb;
    m.collant = false;
    m.position = r.position;
}

// The two ways out of the fast loops hold the general reader's digits in a function of their
// own, so that the fast loops keep no array (and no stack guard).

// poursuivre: the general reader from c on, after the digits gathered in r
[[gnu::noinline]] static Lecture poursuivre(std::FILE* flux, int c, Rapide r, Debut debut,
                                            int& suivant, float& valeur)
{
    Mantisse m;
    versMantisse(r, m);
    return lireGeneral(flux, c, m, debut, suivant, valeur);
}

// lireHexa: the general reader for a hexadecimal number, after its "0x"
[[gnu::noinline]] static Lecture lireHexa(std::FILE* flux, bool negatif, int& suivant,
                                          float& valeur)
{
    // The kept digits need no clearing: only the first m.nb are ever read.
    Mantisse m;
    m.nb = 0;
    m.collant = false;
    m.position = 0;
    return lireGeneral(flux, caractereSuivant(flux), m, Debut{negatif, true, false, false, false},
                       suivant, valeur);
}

// valeurLente: the float nearest to the digits gathered in r, when the fast path cannot tell
[[gnu::noinline]] static float valeurLente(Rapide r, bool negatif)
{
    Mantisse m;
    versMantisse(r, m);
    return valeurMantisse(m, negatif, false, 0);
}

// rassembler: gathers the digits from c on into significande, nb of them, until CHIFFRES_RAPIDES
// are gathered; returns the first character not taken
[[gnu::always_inline]] static inline int rassembler(std::FILE* flux, int c,
                                                    std::uint64_t& significande, int& nb)
{
    for (unsigned v = valeurChiffre(c); v < 10 && nb != CHIFFRES_RAPIDES; v = valeurChiffre(c)) {
        significande = significande * 10 + v;
        ++nb;
        c = caractereSuivant(flux);
    }
    return c;
}

// lireDecimal: reads a decimal number from c on (after its sign and any leading "0", chiffre
// telling whether one came). The usual shape, digits, a point and digits with at most
// CHIFFRES_RAPIDES significant ones, is read by short loops that gather the digits in an integer
// (a test per character and no call); at any other character the general reader takes over
// where they stopped, in the same state.
[[gnu::always_inline]] static inline Lecture lireDecimal(std::FILE* flux, int c, bool negatif,
                                                         bool chiffre, int& suivant, float& valeur)
{
    while (c == '0') {
        chiffre = true;
        c = caractereSuivant(flux);
    }
    // Kept apart from a Rapide until the loops end, so that they stay in registers.
    std::uint64_t significande = 0;
    int nb = 0;
    c = rassembler(flux, c, significande, nb);
    // Before the point, the place is the count of significant digits.
    long long position = nb;
    bool point = false;
    if (c == '.') {
        point = true;
        c = caractereSuivant(flux);
        if (nb == 0) {
            // Zeros after the point and before the first significant digit move the point.
            long long zeros = 0;
            while (c == '0') {
                ++zeros;
                c = caractereSuivant(flux);
            }
            chiffre = chiffre || zeros > 0;
            position = borner(-zeros);
        }
        c = rassembler(flux, c, significande, nb);
    }
    chiffre = chiffre || nb > 0;
    if (estChiffre(c) || (chiffre && (c == 'e' || c == 'E'))) {
        // More digits than gathered, or an exponent.
        return poursuivre(flux, c, Rapide{significande, nb, position},
                          Debut{negatif, false, chiffre, point, false}, suivant, valeur);
    }
    if (!chiffre) {
        if (c != EOF) {
            std::ungetc(c, flux);
        }
        return echec(flux);
    }
    suivant = c;
    if (nb == 0) {
        valeur = negatif ? -0.0f : 0.0f;
    } else if (!reelExact(significande, position - nb, negatif, valeur)) {
        valeur = valeurLente(Rapide{significande, nb, position}, negatif);
    }
    return LECTURE_VALEUR;
}

Lecture scanReelSuivi(std::FILE* flux, int& suivant, float& valeur)
{
    int c = premierNonBlanc(flux, suivant);
    suivant = AUCUN_SUIVANT;
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        c = caractereSuivant(flux);
    }
    bool chiffre = false;
    if (c == '0') {
        c = caractereSuivant(flux);
        if (minuscule(c) == 'x') {
            return lireHexa(flux, negatif, suivant, valeur);
        }
        chiffre = true;
    } else if (!estChiffre(c) && c != '.') {
        if (minuscule(c) == 'n') {
            if (!suiteDuMot(flux, "an")) {
                return echec(flux);
            }
            valeur = std::strtof(negatif ? "-nan" : "nan", nullptr);
            return LECTURE_VALEUR;
        }
        if (minuscule(c) == 'i') {
            if (!suiteDuMot(flux, "nf")) {
                return echec(flux);
            }
            c = caractereSuivant(flux);
            if (minuscule(c) == 'i') {
                if (!suiteDuMot(flux, "nity")) {
                    return echec(flux);
                }
            } else {
                suivant = c;
            }
            valeur = std::strtof(negatif ? "-inf" : "inf", nullptr);
            return LECTURE_VALEUR;
        }
        // Nothing that can start a number, the end included: the decimal reader refuses it.
    }
    return lireDecimal(flux, c, negatif, chiffre, suivant, valeur);
}

Lecture scanReel(std::FILE* flux, float& valeur)
{
    int suivant = AUCUN_SUIVANT;
    const Lecture lecture = scanReelSuivi(flux, suivant, valeur);
    rendreSuivant(flux, suivant);
    return lecture;
}
