// texte.h: the printed texts, each built whole before it goes to its stream in one call, from a
// format taken apart as the program is compiled, and the numbers as "%d" and "%.2f" write them.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

// Room for the longest text the program prints: "Contenu du panier : " then 100 references of
// up to 11 characters and a blank each, and the line end (1,221 bytes); a line of amounts takes
// far less.
constexpr std::size_t TAILLE_TEXTE = 1280;

// A text being built whole before it goes to its stream in one call.
struct Texte {
    std::FILE* flux = stdout;
    std::size_t nb = 0;        // bytes built so far
    char octets[TAILLE_TEXTE]; // only the first nb are meaningful
};

// ecrireTexte: hands the bytes of texte to its stream in one call and empties it
void ecrireTexte(Texte& texte);

// The longest "%d": "-2147483648".
constexpr std::size_t TAILLE_ENTIER = 11;
// The longest "%.2f" of a float: "-", the 39 digits of FLT_MAX, the point and 2 decimals.
constexpr std::size_t TAILLE_MONTANT = 43;

// The numbers are written here, inline in each text's own code: a summary of a full cart
// writes some 800 of them, most of one or two digits, and a call each cost a third of the work.

// "00" to "99": the digits of a number are written two at a time.
inline constexpr char DEUX_CHIFFRES[] = "00010203040506070809"
                                        "10111213141516171819"
                                        "20212223242526272829"
                                        "30313233343536373839"
                                        "40414243444546474849"
                                        "50515253545556575859"
                                        "60616263646566676869"
                                        "70717273747576777879"
                                        "80818283848586878889"
                                        "90919293949596979899";

// ecrireDeux: writes the two digits of r (below 100) at texte
inline void ecrireDeux(char* texte, std::uint32_t r)
{
    std::memcpy(texte, DEUX_CHIFFRES + 2 * static_cast<std::size_t>(r), 2);
}

// ecrireChiffresLong: writes n, 10,000 or more, in decimal at texte; returns the count of
// characters (at most 20)
std::size_t ecrireChiffresLong(char* texte, std::uint64_t n);

// ecrireChiffres: writes n in decimal at texte; returns the count of characters (at most 20)
inline std::size_t ecrireChiffres(char* texte, std::uint64_t n)
{
    if (n < 10) {
        texte[0] = static_cast<char>('0' + n);
        return 1;
    }
    if (n < 100) {
        ecrireDeux(texte, static_cast<std::uint32_t>(n));
        return 2;
    }
    if (n < 10000) {
        // References and client numbers: three or four digits.
        const auto m = static_cast<std::uint32_t>(n);
        const std::size_t nb = m < 1000 ? 3 : 4;
        if (nb == 3) {
            texte[0] = static_cast<char>('0' + m / 100);
        } else {
            ecrireDeux(texte, m / 100);
        }
        ecrireDeux(texte + nb - 2, m % 100);
        return nb;
    }
    return ecrireChiffresLong(texte, n);
}

// ecrireEntier: writes x as "%d" does at texte (TAILLE_ENTIER bytes of room); returns the count
inline std::size_t ecrireEntier(char* texte, int x)
{
    const std::size_t signe = x < 0 ? 1U : 0U;
    texte[0] = '-';
    const std::uint32_t grandeur =
        x < 0 ? 0U - static_cast<std::uint32_t>(x) : static_cast<std::uint32_t>(x);
    return signe + ecrireChiffres(texte + signe, grandeur);
}

// montantLong: ecrireMontant for the values that it does not write itself: 2^25 and more in
// magnitude, the infinities and not-a-number
std::size_t montantLong(char* texte, float x);

// ecrireMontant: writes x as "%.2f" writes it widened to double, at texte (TAILLE_MONTANT bytes
// of room, no final null); returns the count. A float widened to double has at most 24
// significant bits, and 100 = 25 * 4 adds at most 5, so its value in cents is exact in double;
// rounding that to an integer, ties to even, gives the cents that "%.2f" prints. Below 2^25 the
// cents fit in 32 bits.
inline std::size_t ecrireMontant(char* texte, float x)
{
    const double d = static_cast<double>(x);
    const double grandeur = std::fabs(d);
    if (!(grandeur < 0x1p25)) {
        return montantLong(texte, x);
    }
    // Adding and taking off 2^52 rounds to the nearest integer, ties to even, as "%.2f" rounds
    // the exact value.
    constexpr double entier = 0x1p52;
    const auto centimes =
        static_cast<std::uint32_t>(static_cast<long long>((grandeur * 100.0 + entier) - entier));
    // The sign is the sign bit, as "%.2f" writes it: "-0.00" for -0 and small negatives.
    std::size_t nb = std::signbit(d) ? 1U : 0U;
    texte[0] = '-';
    nb += ecrireChiffres(texte + nb, centimes / 100);
    texte[nb] = '.';
    ecrireDeux(texte + nb + 1, centimes % 100);
    return nb + 3;
}

// formatRefuse: never defined; a format that calls it as it is taken apart fails to compile
void formatRefuse();

// A format given as a template argument, so that the compiler takes it apart: literal text,
// "%d" for an int, "%.2f" for a float (written as printf writes it widened to double) and "%%".
template <std::size_t N> struct Format {
    char texte[N];

    // Format: keeps the characters of a string literal
    consteval Format(const char (&format)[N]) : texte{}
    {
        for (std::size_t i = 0; i < N; ++i) {
            texte[i] = format[i];
        }
    }
};

// What a conversion of a format writes.
enum class Conversion : unsigned char { ENTIER, MONTANT };

// A run of literal text of a format: nb characters from debut in the format's literal text.
struct Morceau {
    std::size_t debut;
    std::size_t nb;
};

// A format taken apart: conversion i comes after run i of literal text, the last run after
// them all; "%%" is a '%' of the literal text.
template <std::size_t N> struct Decoupage {
    char litteral[N]; // the literal text of all runs, one after the other
    std::size_t nbLitteral;
    Morceau morceaux[N];
    Conversion conversions[N];
    std::size_t nbConversions;
    std::size_t taille; // the most that the whole text may take
};

// decouper: takes format apart (any conversion but "%d", "%.2f" and "%%" fails to compile)
template <std::size_t N> consteval Decoupage<N> decouper(const Format<N>& format)
{
    Decoupage<N> d{};
    std::size_t debut = 0;
    for (std::size_t i = 0; i + 1 < N; ++i) {
        const char c = format.texte[i];
        if (c != '%' || format.texte[i + 1] == '%') {
            d.litteral[d.nbLitteral++] = c;
            i += c == '%' ? 1 : 0;
            continue;
        }
        d.morceaux[d.nbConversions] = Morceau{debut, d.nbLitteral - debut};
        debut = d.nbLitteral;
        if (format.texte[i + 1] == 'd') {
            d.conversions[d.nbConversions++] = Conversion::ENTIER;
            d.taille += TAILLE_ENTIER;
            i += 1;
        } else if (i + 3 < N && format.texte[i + 1] == '.' && format.texte[i + 2] == '2'
                   && format.texte[i + 3] == 'f') {
            d.conversions[d.nbConversions++] = Conversion::MONTANT;
            d.taille += TAILLE_MONTANT;
            i += 3;
        } else {
            formatRefuse();
        }
    }
    d.morceaux[d.nbConversions] = Morceau{debut, d.nbLitteral - debut};
    d.taille += d.nbLitteral;
    return d;
}

// ecrireValeur: writes the value of one conversion at o, moving o past it
inline void ecrireValeur(char*& o, int x)
{
    o += ecrireEntier(o, x);
}
inline void ecrireValeur(char*& o, float x)
{
    o += ecrireMontant(o, x);
}

// estValeurDe: whether Valeur is what conversion takes: an int for "%d", a float for "%.2f"
template <typename Valeur> constexpr bool estValeurDe(Conversion conversion)
{
    return conversion == Conversion::ENTIER ? std::is_same_v<Valeur, int>
                                            : std::is_same_v<Valeur, float>;
}

// ecrireMorceaux: writes at o, moving o past them, each run of literal text of F but the last,
// copied whole (its length known as the program is compiled), and the value that follows it
template <Format F, std::size_t... I, typename... Valeurs>
[[gnu::always_inline]] inline void ecrireMorceaux(char*& o, std::index_sequence<I...>,
                                                  Valeurs... valeurs)
{
    static constexpr Decoupage d = decouper(F);
    static_assert((... && estValeurDe<Valeurs>(d.conversions[I])),
                  "an int for each %d, a float for each %.2f");
    (..., (std::memcpy(o, d.litteral + d.morceaux[I].debut, d.morceaux[I].nb),
           o += d.morceaux[I].nb, ecrireValeur(o, valeurs)));
}

// ajouterTexte: appends format to texte as printf would write it, with an int for each "%d" and
// a float for each "%.2f" (any other argument fails to compile). A text that does not fit after
// what texte holds sends that out first. Inline in its caller, where the values already are.
template <Format F, typename... Valeurs>
[[gnu::always_inline]] inline void ajouterTexte(Texte& texte, Valeurs... valeurs)
{
    static constexpr Decoupage d = decouper(F);
    static_assert(d.nbConversions == sizeof...(Valeurs), "one value for each conversion");
    static_assert(d.taille <= TAILLE_TEXTE, "the text fits in an empty buffer");
    if (TAILLE_TEXTE - texte.nb < d.taille) {
        ecrireTexte(texte);
    }
    char* o = texte.octets + texte.nb;
    if constexpr (sizeof...(Valeurs) > 0) {
        ecrireMorceaux<F>(o, std::index_sequence_for<Valeurs...>{}, valeurs...);
    }
    constexpr Morceau fin = d.morceaux[d.nbConversions];
    std::memcpy(o, d.litteral + fin.debut, fin.nb);
    o += fin.nb;
    texte.nb = static_cast<std::size_t>(o - texte.octets);
}
