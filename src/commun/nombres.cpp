// nombres.cpp: the numbers of the program. The "%d" and "%f" grammars that every read goes
// through, the exact fast conversion of usual decimal numbers, and the formatter that builds
// each printed text whole, its "%d" and "%.2f" written without printf.
#include <bit>
#include <cfloat>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "commun/commun.h"

// The exact paths below rely on IEEE single and double precision, computed without extended
// precision.
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559);
static_assert(FLT_EVAL_METHOD == 0);

// ---- Reading.

// estBlanc: whether c is white space for formatted reading; returns the answer
static bool estBlanc(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool estBlancDeLecture(int c)
{
    return estBlanc(c);
}

// estChiffre: whether c is a decimal digit; returns the answer
static bool estChiffre(int c)
{
    return c >= '0' && c <= '9';
}

// echec: the outcome of a read that converted nothing; returns LECTURE_FIN once the stream
// has ended or failed, since no later read could get a number from it either
static Lecture echec(std::FILE* flux)
{
    return std::feof(flux) || std::ferror(flux) ? LECTURE_FIN : LECTURE_REFUS;
}

Lecture scanEntier(std::FILE* flux, int& valeur)
{
    int c = caractereSuivant(flux);
    while (estBlanc(c)) {
        c = caractereSuivant(flux);
    }
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        // As with "%d", the sign is consumed even when no digit follows it.
        c = caractereSuivant(flux);
    }
    if (!estChiffre(c)) {
        if (c != EOF) {
            std::ungetc(c, flux);
        }
        return echec(flux);
    }
    // The magnitude stops growing just past INT_MAX + 1, so any length of digits saturates.
    constexpr long long limite = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    while (estChiffre(c)) {
        if (magnitude <= limite) {
            magnitude = magnitude * 10 + (c - '0');
        }
        c = caractereSuivant(flux);
    }
    if (c != EOF) {
        std::ungetc(c, flux);
    }
    if (negatif) {
        valeur = magnitude >= limite ? INT_MIN : static_cast<int>(-magnitude);
    } else {
        valeur = magnitude >= INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    }
    return LECTURE_VALEUR;
}

// Powers of ten that a double holds exactly: 10^22 is the last (5^22 < 2^53).
static constexpr double PUISSANCES_EXACTES[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
static constexpr long long PUISSANCE_MAX = 22;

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

// The standard "%f" keeps every character of a number on the heap, so a number as long as a file
// costs as much memory. This reader follows the same grammar with fixed storage: it keeps the
// first CHIFFRES_GARDES significant digits and only notes whether any later one is not zero,
// which rounds to the same float (a float's rounding points need far fewer digits).
static constexpr int CHIFFRES_GARDES = 200;
// Exponents are counted up to this bound, far past where every float is 0 or infinite.
static constexpr long long EXPOSANT_BORNE = 1000000000000LL;

// The digits of a number being read: value 0.chiffres times base^position.
struct Mantisse {
    char chiffres[CHIFFRES_GARDES];
    int nb;
    bool collant; // a digit after the kept ones was not zero
    long long position;
};

// minuscule: c in lower case when it is an ASCII capital; returns it
static int minuscule(int c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// estHexa: whether c is a hexadecimal digit; returns the answer
static bool estHexa(int c)
{
    return estChiffre(c) || (minuscule(c) >= 'a' && minuscule(c) <= 'f');
}

// borner: x kept within plus or minus EXPOSANT_BORNE; returns it
static long long borner(long long x)
{
    return x > EXPOSANT_BORNE ? EXPOSANT_BORNE : x < -EXPOSANT_BORNE ? -EXPOSANT_BORNE : x;
}

// ajouterChiffre: takes one mantissa digit, before or after the point; returns nothing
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

// ecrireExposant: writes x in decimal, sign and final null included, at texte (room for 21
// characters); returns nothing
static void ecrireExposant(char* texte, long long x)
{
    // By hand: every number read passes here, and the formatted printer would cost about as much
    // as the conversion of the number itself.
    char chiffres[20];
    int nb = 0;
    unsigned long long reste =
        x < 0 ? 0ULL - static_cast<unsigned long long>(x) : static_cast<unsigned long long>(x);
    do {
        chiffres[nb++] = static_cast<char>('0' + reste % 10);
        reste /= 10;
    } while (reste != 0);
    if (x < 0) {
        *texte++ = '-';
    }
    while (nb > 0) {
        *texte++ = chiffres[--nb];
    }
    *texte = '\0';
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

// valeurMantisse: the float nearest to the digits read and the exponent; returns it
static float valeurMantisse(const Mantisse& m, bool negatif, bool hexa, long long exposant)
{
    if (m.nb == 0) {
        return negatif ? -0.0f : 0.0f;
    }
    float exact = 0.0f;
    if (!hexa && valeurExacte(m, negatif, exposant, exact)) {
        return exact;
    }
    char texte[CHIFFRES_GARDES + 48];
    int n = 0;
    for (const char* debut = negatif ? "-" : ""; *debut != '\0'; ++debut) {
        texte[n++] = *debut;
    }
    for (const char* prefixe = hexa ? "0x0." : "0."; *prefixe != '\0'; ++prefixe) {
        texte[n++] = *prefixe;
    }
    for (int i = 0; i < m.nb; ++i) {
        texte[n++] = m.chiffres[i];
    }
    if (m.collant) {
        texte[n++] = '1';
    }
    texte[n++] = hexa ? 'p' : 'e';
    ecrireExposant(texte + n, (hexa ? 4 * m.position : m.position) + exposant);
    return std::strtof(texte, nullptr);
}

Lecture scanReel(std::FILE* flux, float& valeur)
{
    int c = caractereSuivant(flux);
    while (estBlanc(c)) {
        c = caractereSuivant(flux);
    }
    if (c == EOF) {
        return echec(flux);
    }
    const bool negatif = c == '-';
    if (c == '-' || c == '+') {
        c = caractereSuivant(flux);
        if (c == EOF) {
            return echec(flux);
        }
    }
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
        } else if (c != EOF) {
            std::ungetc(c, flux);
        }
        valeur = std::strtof(negatif ? "-inf" : "inf", nullptr);
        return LECTURE_VALEUR;
    }

    // The kept digits need no clearing: only the first m.nb are ever read.
    Mantisse m;
    m.nb = 0;
    m.collant = false;
    m.position = 0;
    bool hexa = false;
    bool chiffre = false;
    bool lettreHexaOuPoint = false; // after "0x", a digit or the point
    if (c == '0') {
        c = caractereSuivant(flux);
        if (minuscule(c) == 'x') {
            hexa = true;
            c = caractereSuivant(flux);
        } else {
            chiffre = true;
        }
    }
    bool point = false;
    bool exposant = false;
    bool signeExposantPermis = false;
    bool exposantNegatif = false;
    long long valeurExposant = 0;
    if (!hexa) {
        // The usual shape, digits, a point and digits, goes through two short loops; the loop
        // below goes on from the first other character, in the state that they leave.
        while (estChiffre(c)) {
            ajouterChiffre(m, c, false);
            chiffre = true;
            c = caractereSuivant(flux);
        }
        if (c == '.') {
            point = true;
            c = caractereSuivant(flux);
            while (estChiffre(c)) {
                ajouterChiffre(m, c, true);
                chiffre = true;
                c = caractereSuivant(flux);
            }
        }
    }
    for (;;) {
        if (estChiffre(c) || (hexa && !exposant && estHexa(c))) {
            if (exposant) {
                valeurExposant = borner(valeurExposant * 10 + (c - '0'));
            } else {
                ajouterChiffre(m, minuscule(c), point);
                chiffre = true;
                lettreHexaOuPoint = true;
            }
            signeExposantPermis = false;
        } else if (signeExposantPermis && (c == '-' || c == '+')) {
            exposantNegatif = c == '-';
            signeExposantPermis = false;
        } else if (chiffre && !exposant && minuscule(c) == (hexa ? 'p' : 'e')) {
            // After the exponent's mark no point may come.
            exposant = true;
            point = true;
            signeExposantPermis = true;
        } else if (!point && c == '.') {
            point = true;
            lettreHexaOuPoint = true;
        } else {
            if (c != EOF) {
                std::ungetc(c, flux);
            }
            break;
        }
        c = caractereSuivant(flux);
        if (c == EOF) {
            break;
        }
    }
    // With no digit, or a bare "0x", nothing was read; "0x." reads as 0 like the standard reader.
    if (hexa ? !lettreHexaOuPoint : !chiffre) {
        return echec(flux);
    }
    valeur = valeurMantisse(m, negatif, hexa, exposantNegatif ? -valeurExposant : valeurExposant);
    return LECTURE_VALEUR;
}

// ---- Writing.

// "00" to "99": the digits of a number are written two at a time.
static constexpr char DEUX_CHIFFRES[] = "00010203040506070809"
                                        "10111213141516171819"
                                        "20212223242526272829"
                                        "30313233343536373839"
                                        "40414243444546474849"
                                        "50515253545556575859"
                                        "60616263646566676869"
                                        "70717273747576777879"
                                        "80818283848586878889"
                                        "90919293949596979899";

// 10^1 to 10^19: a number below 10^k has at most k digits.
static constexpr std::uint64_t PUISSANCES_DIX[] = {10ULL,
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

// ecrireDeux: writes the two digits of r (below 100) at texte; returns nothing
static void ecrireDeux(char* texte, std::uint64_t r)
{
    texte[0] = DEUX_CHIFFRES[2 * r];
    texte[1] = DEUX_CHIFFRES[2 * r + 1];
}

// ecrireChiffres: writes n in decimal at texte, from its last digit back; returns the count of
// characters (at most 20)
static std::size_t ecrireChiffres(char* texte, std::uint64_t n)
{
    // Most figures have one or two digits before the point.
    if (n < 10) {
        texte[0] = static_cast<char>('0' + n);
        return 1;
    }
    if (n < 100) {
        ecrireDeux(texte, n);
        return 2;
    }
    std::size_t nb = 3;
    while (nb < 20 && n >= PUISSANCES_DIX[nb - 1]) {
        ++nb;
    }
    char* fin = texte + nb;
    while (n >= 100) {
        fin -= 2;
        ecrireDeux(fin, n % 100);
        n /= 100;
    }
    if (n >= 10) {
        ecrireDeux(fin - 2, n);
    } else {
        fin[-1] = static_cast<char>('0' + n);
    }
    return nb;
}

// The longest "%d": "-2147483648".
static constexpr std::size_t TAILLE_ENTIER = 11;

// ecrireEntier: writes x as "%d" does at texte (TAILLE_ENTIER bytes); returns the count
static std::size_t ecrireEntier(char* texte, int x)
{
    if (x >= 0) {
        return ecrireChiffres(texte, static_cast<std::uint64_t>(x));
    }
    *texte = '-';
    return 1 + ecrireChiffres(texte + 1, 0 - static_cast<std::uint64_t>(static_cast<long long>(x)));
}

// montantStandard: writes x with the standard "%.2f", keeping the contract of ecrireMontant;
// returns the count of characters
static std::size_t montantStandard(char texte[], std::size_t place, double x)
{
    const int n = std::snprintf(place > 0 ? texte : nullptr, place, "%.2f", x);
    return n < 0 ? place : static_cast<std::size_t>(n);
}

// The longest amount written here: "-", 17 digits (below 2^63 cents), the point and 2 decimals.
static constexpr std::size_t TAILLE_MONTANT_EXACT = 21;

// sansSigne: x without its sign bit; returns it
static double sansSigne(double x)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) & ~(std::uint64_t{1} << 63));
}

// montantExact: whether x, without its sign, is written here rather than by the standard
// formatter; returns the answer.
// A float widened to double has at most 24 significant bits, and 100 = 25 * 4 adds at most 5,
// so its value in cents is exact in double; below 2^56 the cents fit in a signed 64-bit integer.
// Not-a-number, the infinities, larger values and values that no float holds go to the standard
// formatter.
static bool montantExact(double grandeur)
{
    return grandeur < 0x1p56 && static_cast<double>(static_cast<float>(grandeur)) == grandeur;
}

// ecrireMontantExact: writes x, for which montantExact holds, as "%.2f" does at texte
// (TAILLE_MONTANT_EXACT bytes); returns the count of characters
[[gnu::always_inline]] static inline std::size_t ecrireMontantExact(char* texte, double x)
{
    const double centimes = sansSigne(x) * 100.0;
    // Adding and taking off 2^52 rounds to the nearest integer, ties to even, as "%.2f" rounds
    // the exact value; from 2^52 on, every double is an integer.
    constexpr double entier = 0x1p52;
    const double arrondi = centimes < entier ? (centimes + entier) - entier : centimes;
    const auto n = static_cast<std::uint64_t>(static_cast<long long>(arrondi));
    // The sign is the sign bit, as "%.2f" writes it: "-0.00" for -0 and small negatives.
    std::size_t nb = std::bit_cast<std::uint64_t>(x) >> 63;
    texte[0] = '-';
    nb += ecrireChiffres(texte + nb, n / 100);
    texte[nb] = '.';
    ecrireDeux(texte + nb + 1, n % 100);
    return nb + 3;
}

std::size_t ecrireMontant(char texte[], std::size_t place, double x)
{
    if (!montantExact(sansSigne(x))) {
        return montantStandard(texte, place, x);
    }
    if (place > TAILLE_MONTANT_EXACT) {
        return ecrireMontantExact(texte, x);
    }
    // Too little room for the longest case: built aside, copied when it fits.
    char tampon[TAILLE_MONTANT_EXACT];
    const std::size_t nb = ecrireMontantExact(tampon, x);
    for (std::size_t i = 0; i < nb && nb < place; ++i) {
        texte[i] = tampon[i];
    }
    return nb;
}

// Every character of a format gives at most this many of the text: "%d" gives up to 11 for
// 2, "%.2f" up to TAILLE_MONTANT_EXACT for 4, any other character 1.
static constexpr std::size_t PAR_CARACTERE = 6;
static_assert(TAILLE_ENTIER <= 2 * PAR_CARACTERE && TAILLE_MONTANT_EXACT <= 4 * PAR_CARACTERE);
// formaterVite: appends format to texte, writing "%d", "%.2f" and "%%" itself; returns false,
// with texte.nb unchanged, at any other conversion or when the buffer lacks room
[[gnu::format(printf, 2, 0)]] static bool formaterVite(Texte& texte, const char* format,
                                                       std::va_list arguments)
{
    const char* c = format;
    const char* const finFormat = format + std::strlen(format);
    char* o = texte.octets + texte.nb;
    char* const fin = texte.octets + TAILLE_TEXTE;
    // With this room, nothing below runs past the buffer, so nothing below checks it.
    auto assez = [&] {
        return static_cast<std::size_t>(fin - o)
               >= PAR_CARACTERE * static_cast<std::size_t>(finFormat - c);
    };
    if (!assez()) {
        return false;
    }
    for (;;) {
        if (*c != '%') {
            if (c == finFormat) {
                break;
            }
            *o++ = *c++;
        } else if (c[1] == 'd') {
            o += ecrireEntier(o, va_arg(arguments, int));
            c += 2;
        } else if (c[1] == '.' && c[2] == '2' && c[3] == 'f') {
            const double x = va_arg(arguments, double);
            c += 4;
            if (montantExact(sansSigne(x))) {
                o += ecrireMontantExact(o, x);
            } else {
                // The standard formatter may write far more than the bound.
                const std::size_t place = static_cast<std::size_t>(fin - o);
                const std::size_t n = ecrireMontant(o, place, x);
                if (n >= place) {
                    return false;
                }
                o += n;
                if (!assez()) {
                    return false;
                }
            }
        } else if (c[1] == '%') {
            *o++ = '%';
            c += 2;
        } else {
            return false;
        }
    }
    texte.nb = static_cast<std::size_t>(o - texte.octets);
    return true;
}

// ajouterListe: ajouterTexte with its arguments as a list; returns nothing
[[gnu::format(printf, 2, 0)]] static void ajouterListe(Texte& texte, const char* format,
                                                       std::va_list arguments)
{
    std::va_list copie;
    va_copy(copie, arguments);
    bool fait = formaterVite(texte, format, arguments);
    if (!fait && texte.nb > 0) {
        // What the buffer holds goes out first, so that this text starts an empty one.
        ecrireTexte(texte);
        std::va_list encore;
        va_copy(encore, copie);
        fait = formaterVite(texte, format, encore);
        va_end(encore);
    }
    if (!fait) {
        // Another conversion, or a text longer than the buffer: the standard formatter writes
        // it, into the buffer when it fits, otherwise straight to the stream.
        std::va_list autre;
        va_copy(autre, copie);
        const int n = std::vsnprintf(texte.octets, TAILLE_TEXTE, format, copie);
        if (n >= 0 && static_cast<std::size_t>(n) < TAILLE_TEXTE) {
            texte.nb = static_cast<std::size_t>(n);
        } else {
            std::vfprintf(texte.flux, format, autre);
        }
        va_end(autre);
    }
    va_end(copie);
}

void ajouterTexte(Texte& texte, const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    ajouterListe(texte, format, arguments);
    va_end(arguments);
}

void ecrireTexte(Texte& texte)
{
    if (texte.nb > 0) {
        std::fwrite(texte.octets, 1, texte.nb, texte.flux);
    }
    texte.nb = 0;
}
