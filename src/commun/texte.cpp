// texte.cpp: the formatter that builds each printed text whole, its literal text copied a word
// at a time and its "%d" and "%.2f" written without printf for speed (bench/README.md has the
// measures); any other conversion goes to vfprintf.
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "commun/texte.h"

// The exact paths below rely on IEEE double precision, computed without extended precision.
static_assert(std::numeric_limits<double>::is_iec559);
static_assert(FLT_EVAL_METHOD == 0);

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

// ecrireDeux: writes the two digits of r (below 100) at texte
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

// montantExact: whether x, without its sign, is written here rather than by the standard
// formatter.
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
    ecrireDeux(texte + nb + 1, n % 100);
    return nb + 3;
}

std::size_t ecrireMontant(char texte[], std::size_t place, double x)
{
    if (!montantExact(std::fabs(x))) {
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
// Literal text is copied a word at a time: the last word may write this many bytes past it.
static constexpr std::size_t MOT = 8;

// The word of 8 bytes that repeats byte b.
static constexpr std::uint64_t repete(unsigned char b)
{
    return 0x0101010101010101ULL * b;
}

// pourcentDans: the bytes of mot that are '%', as their high bits; the lowest one is exact
// (a higher one may be a false alarm after it)
static std::uint64_t pourcentDans(std::uint64_t mot)
{
    const std::uint64_t x = mot ^ repete('%');
    return (x - repete(1)) & ~x & repete(0x80);
}

// copierLitteral: copies the literal text from c up to the next '%' or to finFormat to o, a
// word at a time, each word read within the format (debut to finFormat) and written whole (MOT
// bytes of room past the text); returns the count of characters copied
static std::size_t copierLitteral(char* o, const char* c, const char* debut, const char* finFormat)
{
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    std::size_t n = 0;
    std::uint64_t mot = 0;
    while (static_cast<std::size_t>(finFormat - c) - n >= MOT) {
        std::memcpy(&mot, c + n, MOT);
        std::memcpy(o + n, &mot, MOT);
        const std::uint64_t trouve = pourcentDans(mot);
        if (trouve != 0) {
            return n + static_cast<std::size_t>(std::countr_zero(trouve)) / 8;
        }
        n += MOT;
    }
    const std::size_t reste = static_cast<std::size_t>(finFormat - c) - n;
    if (reste == 0) {
        return n;
    }
    if (static_cast<std::size_t>(finFormat - debut) >= MOT) {
        // The format's last word, its first bytes (already copied) shifted out.
        std::memcpy(&mot, finFormat - MOT, MOT);
        mot >>= 8 * (MOT - reste);
    } else {
        // A format shorter than a word.
        std::memcpy(&mot, c + n, reste);
    }
    std::memcpy(o + n, &mot, MOT);
    const std::uint64_t trouve = pourcentDans(mot) & (~std::uint64_t{0} >> (8 * (MOT - reste)));
    return n + (trouve != 0 ? static_cast<std::size_t>(std::countr_zero(trouve)) / 8 : reste);
}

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
               >= PAR_CARACTERE * static_cast<std::size_t>(finFormat - c) + MOT;
    };
    if (!assez()) {
        return false;
    }
    for (;;) {
        // The literal text up to the next conversion, or to the end, copied a word at a time.
        const std::size_t litteral = copierLitteral(o, c, format, finFormat);
        o += litteral;
        c += litteral;
        if (c == finFormat) {
            break;
        }
        if (c[1] == 'd') {
            o += ecrireEntier(o, va_arg(arguments, int));
            c += 2;
        } else if (c[1] == '.' && c[2] == '2' && c[3] == 'f') {
            const double x = va_arg(arguments, double);
            c += 4;
            if (montantExact(std::fabs(x))) {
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

// ajouterListe: ajouterTexte with its arguments as a list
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
        // Another conversion, or a text longer than the buffer: the standard formatter writes it
        // to the stream, after what the buffer held.
        std::vfprintf(texte.flux, format, copie);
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

void ajouterEntiers(Texte& texte, FormatEntier format, const int valeurs[], int nb)
{
    // Each piece is copied whole with its fixed size, so the room counts them whole.
    constexpr std::size_t parValeur = 2 * TAILLE_MORCEAU + TAILLE_ENTIER;
    static_assert(parValeur <= TAILLE_TEXTE);
    for (int i = 0; i < nb; ++i) {
        if (TAILLE_TEXTE - texte.nb < parValeur) {
            ecrireTexte(texte);
        }
        char* o = texte.octets + texte.nb;
        std::memcpy(o, format.avant, TAILLE_MORCEAU);
        o += format.nbAvant;
        o += ecrireEntier(o, valeurs[i]);
        std::memcpy(o, format.apres, TAILLE_MORCEAU);
        o += format.nbApres;
        texte.nb = static_cast<std::size_t>(o - texte.octets);
    }
}

void ecrireTexte(Texte& texte)
{
    if (texte.nb > 0) {
        std::fwrite(texte.octets, 1, texte.nb, texte.flux);
    }
    texte.nb = 0;
}
