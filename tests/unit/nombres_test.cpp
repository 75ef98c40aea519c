// nombres_test.cpp: the "%d" and "%f" grammars, the decimal reader held against the standard
// "%f" (where it stops, what it consumes, the float it yields, numbers of any length included),
// and the exact fast path of the decimal reader against strtof. These are fast samples; bench/
// holds the check over 10^8 random numbers.
#include <bit>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "outils.h"

#include "commun/nombres.h"

namespace
{

struct CasEntier {
    const char* nom; // what the row shows, as its test name
    const char* entree;
    Lecture lecture;
    int valeur;  // meaningful for LECTURE_VALEUR only
    int suivant; // the character left in the stream, EOF when none
};

class ScanEntier : public testing::TestWithParam<CasEntier>
{
};

TEST_P(ScanEntier, SuitLaGrammaireDeD)
{
    const CasEntier& cas = GetParam();
    std::string texte = cas.entree;
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    ASSERT_NE(flux, nullptr);
    int valeur = -12345;
    EXPECT_EQ(scanEntier(flux, valeur), cas.lecture);
    if (cas.lecture == LECTURE_VALEUR) {
        EXPECT_EQ(valeur, cas.valeur);
    } else {
        EXPECT_EQ(valeur, -12345) << "a failed read leaves the value alone";
    }
    EXPECT_EQ(std::getc(flux), cas.suivant);
    std::fclose(flux);
}

const std::string quatreCentsChiffres(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Cas, ScanEntier,
    testing::Values(
        CasEntier{"nombre_puis_fin_de_ligne", "42\n", LECTURE_VALEUR, 42, '\n'},
        CasEntier{"blancs_et_lignes_vides_avant", " \n\n\t -17x", LECTURE_VALEUR, -17, 'x'},
        CasEntier{"signe_plus", "+5", LECTURE_VALEUR, 5, EOF},
        CasEntier{"zeros_en_tete", "007 ", LECTURE_VALEUR, 7, ' '},
        CasEntier{"virgule_arrete", "1,5", LECTURE_VALEUR, 1, ','},
        CasEntier{"point_arrete", "3.7", LECTURE_VALEUR, 3, '.'},
        CasEntier{"plus_grand_int", "2147483647", LECTURE_VALEUR, INT_MAX, EOF},
        CasEntier{"au_dessus_borne_haute", "2147483648", LECTURE_VALEUR, INT_MAX, EOF},
        CasEntier{"au_dessus_de_2_puissance_32", "4294967308 ", LECTURE_VALEUR, INT_MAX, ' '},
        CasEntier{"plus_petit_int_plus_1", "-2147483647", LECTURE_VALEUR, -2147483647, EOF},
        CasEntier{"plus_petit_int", "-2147483648", LECTURE_VALEUR, INT_MIN, EOF},
        CasEntier{"sous_borne_basse", "-2147483649", LECTURE_VALEUR, INT_MIN, EOF},
        CasEntier{"tres_negatif", "-99999999999999999999999", LECTURE_VALEUR, INT_MIN, EOF},
        CasEntier{"signe_puis_lettre", "-x", LECTURE_REFUS, 0, 'x'},
        CasEntier{"signe_puis_blanc", "+ 3", LECTURE_REFUS, 0, ' '},
        CasEntier{"deux_signes", "--5", LECTURE_REFUS, 0, '-'},
        CasEntier{"lettres", "abc", LECTURE_REFUS, 0, 'a'},
        CasEntier{"vide", "", LECTURE_FIN, 0, EOF},
        CasEntier{"blancs_seuls", " \n \n", LECTURE_FIN, 0, EOF},
        CasEntier{"signe_seul", "-", LECTURE_FIN, 0, EOF}),
    nomDuCas<CasEntier>);

TEST(ScanEntier, QuatreCentsChiffresDonnentLaBorne)
{
    std::string texte = quatreCentsChiffres + "\n";
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    int valeur = 0;
    EXPECT_EQ(scanEntier(flux, valeur), LECTURE_VALEUR);
    EXPECT_EQ(valeur, INT_MAX);
    EXPECT_EQ(std::getc(flux), '\n');
    std::fclose(flux);
}

TEST(EstChiffre, LesDixChiffresEtRienDAutre)
{
    for (int c = EOF; c <= UCHAR_MAX; ++c) {
        EXPECT_EQ(estChiffre(c), c >= '0' && c <= '9') << c;
    }
    for (const int c : {INT_MIN + '0', INT_MAX, '0' - 256, '9' + 256}) {
        EXPECT_FALSE(estChiffre(c)) << c;
    }
    EXPECT_EQ(valeurChiffre('7'), 7U);
}

TEST(ScanNombre, LitChaqueChampParLeLecteurDeSonGenre)
{
    std::string texte = "7.5 99999999999 -2e1x";
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    int entier = -1;
    bool sature = true;
    float reel = -1.0f;
    EXPECT_EQ(scanNombre(flux, true, entier, sature, reel), LECTURE_VALEUR);
    EXPECT_EQ(entier, 7);
    EXPECT_FALSE(sature);
    EXPECT_EQ(reel, -1.0f) << "an integer leaves the decimal alone";
    EXPECT_EQ(scanNombre(flux, false, entier, sature, reel), LECTURE_VALEUR);
    EXPECT_EQ(reel, 0.5f);
    EXPECT_EQ(entier, 7) << "a decimal leaves the integer alone";
    EXPECT_EQ(scanNombre(flux, true, entier, sature, reel), LECTURE_VALEUR);
    EXPECT_EQ(entier, INT_MAX);
    EXPECT_TRUE(sature);
    EXPECT_EQ(scanNombre(flux, false, entier, sature, reel), LECTURE_VALEUR);
    EXPECT_EQ(reel, -20.0f);
    EXPECT_EQ(std::getc(flux), 'x') << "nothing read ahead";
    EXPECT_EQ(scanNombre(flux, true, entier, sature, reel), LECTURE_FIN);
    std::fclose(flux);
}

// lireReelDe: scans one "%f" number from texte; returns the outcome, the value and what follows
Lecture lireReelDe(std::string texte, float& valeur, int& suivant)
{
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    const Lecture lecture = scanReel(flux, valeur);
    suivant = std::getc(flux);
    std::fclose(flux);
    return lecture;
}

TEST(ScanReel, LitCommeF)
{
    float valeur = -1.0f;
    int suivant = 0;
    EXPECT_EQ(lireReelDe("  1.5\n", valeur, suivant), LECTURE_VALEUR);
    EXPECT_EQ(valeur, 1.5f);
    EXPECT_EQ(suivant, '\n');
    EXPECT_EQ(lireReelDe("1,5", valeur, suivant), LECTURE_VALEUR);
    EXPECT_EQ(valeur, 1.0f);
    EXPECT_EQ(suivant, ',');
    EXPECT_EQ(lireReelDe("-2e1 ", valeur, suivant), LECTURE_VALEUR);
    EXPECT_EQ(valeur, -20.0f);
    EXPECT_EQ(lireReelDe("nan ", valeur, suivant), LECTURE_VALEUR);
    EXPECT_TRUE(std::isnan(valeur));
    valeur = 3.0f;
    EXPECT_EQ(lireReelDe("abc", valeur, suivant), LECTURE_REFUS);
    EXPECT_EQ(valeur, 3.0f);
    EXPECT_EQ(suivant, 'a');
    EXPECT_EQ(lireReelDe("", valeur, suivant), LECTURE_FIN);
    EXPECT_EQ(lireReelDe(" \n", valeur, suivant), LECTURE_FIN);
    EXPECT_EQ(lireReelDe("-", valeur, suivant), LECTURE_FIN);
    EXPECT_EQ(valeur, 3.0f);
}

// lireEnSuite: reads texte as a stream of numbers, integers and decimals in turn, with the
// readers that keep a look-ahead (suivi) or with the standard "%ld" and "%f"; returns one line
// a read: whether it converted, the value (an integer bounded to int), where the stream stands,
// the look-ahead counted as not yet read, and whether it met the end
std::string lireEnSuite(std::string texte, bool suivi)
{
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    std::string lu;
    int suivant = AUCUN_SUIVANT;
    for (int tour = 0; tour < 40 && std::feof(flux) == 0; ++tour) {
        long entier = 0;
        float reel = 0.0f;
        bool converti = false;
        if (tour % 2 == 0 && suivi) {
            int valeur = 0;
            converti = scanEntierSuivi(flux, suivant, valeur) == LECTURE_VALEUR;
            entier = valeur;
        } else if (tour % 2 == 0) {
            converti = std::fscanf(flux, "%ld", &entier) == 1;
            entier = entier < INT_MIN ? INT_MIN : entier > INT_MAX ? INT_MAX : entier;
        } else if (suivi) {
            converti = scanReelSuivi(flux, suivant, reel) == LECTURE_VALEUR;
        } else {
            converti = std::fscanf(flux, "%f", &reel) == 1;
        }
        const long place = std::ftell(flux) - (suivant >= 0 ? 1 : 0);
        lu += std::to_string(converti) + " " + std::to_string(entier) + " "
              + std::to_string(std::bit_cast<std::uint32_t>(reel)) + " @" + std::to_string(place)
              + (std::feof(flux) != 0 ? " fin" : "") + "\n";
        if (!converti) {
            EXPECT_EQ(suivant, AUCUN_SUIVANT) << "a refusal holds nothing read ahead";
            // A refused number is passed over one character at a time, as a reader would.
            lu += std::to_string(std::getc(flux)) + "\n";
        }
    }
    rendreSuivant(flux, suivant);
    lu += "reste @" + std::to_string(std::ftell(flux));
    std::fclose(flux);
    return lu;
}

TEST(LectureSuivie, LitCommeLesLecteursStandard)
{
    for (const char* texte : {"101 0.500000 1.000000 1.360000\n102 0.75 1.5 1.73\n", "1 2 3 4",
                              "7\n", "-5 -0.25\n\n\t+3 +1e3x", "12abc 3", "1,5 2,5 3", "4 - 5",
                              "4 -", "8 .5 9 5. 10 0x1p3 11 inf 12 infinity 13 nan 14 infini",
                              "0 0000.000100 00 000 1 1e 2 1e+ 3 1.5.5",
                              "2147483648 9 -99999999999999999999 1e40", "  "}) {
        EXPECT_EQ(lireEnSuite(texte, true), lireEnSuite(texte, false)) << texte;
    }
}

// strtofDe: strtof of significande "e" exposant
float strtofDe(std::uint64_t significande, long long exposant, bool negatif)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%s%llue%lld", negatif ? "-" : "",
                  static_cast<unsigned long long>(significande), exposant);
    return std::strtof(texte, nullptr);
}

struct CasExact {
    const char* nom;
    std::uint64_t significande;
    long long exposant;
    bool pris; // whether the fast path gives the value
};

// PrintTo: shows a case in a failure report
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
    nomDuCas<CasExact>);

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
    for (const char* texte :
         {"0.500000", "1.360000", "-2.100000", "+7", "0", "-0", "0.000", "000123.4500",
          "3.4028234663852886e38", "16777217", "16777217.000", "1.6777217e7", "0.1",
          "9007199254740991", "9007199254740993", "12345678901234567", "1234567890123456.7", "1e22",
          "1e23", "1e-22", "1e-23", "10000000000000000000000", "0.0000000000000000000001",
          "33554434", "8.5e+1x", "123.456e-2", ".5", "5.",
          // Around the 19 significant digits that the fast loops gather.
          "1234567890123456789", "12345678901234567890", "9999999999999999999",
          "18446744073709551615", "99999999999999999999", "0.98765432109876543210",
          "1234567890123456789.5", "123456789.0123456789", "123456789.01234567891",
          "0.00012345678901234567890123", "000000000000000000001234567890123456789",
          "1234567890123456789e-5", "12345678901234567890e-5", "1.000000000000000000000",
          "16777217.000000000000001", "16777217.0000000000000000000001e0"}) {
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

// ---- The decimal reader against the standard "%f", one text at a time.

// Lu: what one reader did with a text.
struct Lu {
    bool converti;
    float valeur;
    long position;
    bool fin;
};

// lireAvec: reads one number from texte with the program's reader or the standard one;
// returns what happened
Lu lireAvec(const std::string& texte, bool standard)
{
    std::string copie = texte;
    std::FILE* flux = fmemopen(copie.data(), copie.size(), "r");
    Lu lu{false, -7.0f, 0, false};
    if (standard) {
        lu.converti = std::fscanf(flux, "%f", &lu.valeur) == 1;
    } else {
        lu.converti = scanReel(flux, lu.valeur) == LECTURE_VALEUR;
    }
    lu.position = std::ftell(flux);
    lu.fin = std::feof(flux) != 0;
    std::fclose(flux);
    return lu;
}

// Cas: one text to read, and its test name.
struct Cas {
    std::string nom;
    std::string texte;
};

class LectureReel : public testing::TestWithParam<Cas>
{
};

TEST_P(LectureReel, LitCommeLeLecteurStandard)
{
    const Lu attendu = lireAvec(GetParam().texte, true);
    const Lu lu = lireAvec(GetParam().texte, false);
    EXPECT_EQ(lu.converti, attendu.converti);
    EXPECT_EQ(lu.position, attendu.position) << "stops at the same character";
    EXPECT_EQ(lu.fin, attendu.fin);
    if (std::isnan(attendu.valeur)) {
        EXPECT_TRUE(std::isnan(lu.valeur));
        EXPECT_EQ(std::signbit(lu.valeur), std::signbit(attendu.valeur));
    } else {
        EXPECT_EQ(std::memcmp(&lu.valeur, &attendu.valeur, sizeof(float)), 0)
            << lu.valeur << " instead of " << attendu.valeur;
    }
}

// forme: a short text named by its own characters, each sign or blank spelt as a word
// ("1e+x" is 1e_plus_x, "" is vide); returns the row
Cas forme(const char* texte)
{
    static constexpr struct {
        char c;
        const char* mot;
    } mots[] = {{' ', "blanc"},        {'\n', "nl"},     {'\t', "tab"},     {'\v', "vt"},
                {'\f', "ff"},          {'\r', "cr"},     {'-', "moins"},    {'+', "plus"},
                {'.', "point"},        {',', "virgule"}, {'(', "ouvrante"}, {')', "fermante"},
                {'`', "accent_grave"}, {'@', "arobase"}};
    std::string nom;
    for (const char* c = texte; *c != '\0'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
            nom += *c;
            continue;
        }
        std::string mot = "inconnu";
        for (const auto& m : mots) {
            if (m.c == *c) {
                mot = m.mot;
            }
        }
        nom += (nom.empty() || nom.back() == '_' ? "" : "_") + mot + "_";
    }
    while (!nom.empty() && nom.back() == '_') {
        nom.pop_back();
    }
    return Cas{nom.empty() ? "vide" : nom, texte};
}

// Forms that stop early or oddly: a lone sign or point, a cut exponent, a bare "0x", words,
// the edges of the hexadecimal letters and what follows "inf".
INSTANTIATE_TEST_SUITE_P(
    FormesLimites, LectureReel,
    testing::Values(forme(""), forme("   "), forme("-"), forme("+"), forme("."), forme("-."),
                    forme(".x"), forme(".e1"), forme("1e"), forme("1ex"), forme("1e+"),
                    forme("1e+x"), forme("1e5e3"), forme("1.2.3"), forme("5-3"), forme("1,5"),
                    forme("+.5"), forme(" \n\t\v\f\r 42"), forme("2.5kg"), forme("0x"),
                    forme("0xg"), forme("0xp3"), forme("0x."), forme("-0x."), forme("0x.p1"),
                    forme("0x1p"), forme("0x1px"), forme("0x1P+"), forme("0x1e5"), forme("0X1P-2"),
                    forme("0x1.8"), forme("00x1"), forme("0xa"), forme("0xA"), forme("0xf"),
                    forme("0xF"), forme("0x1`"), forme("0x1@"), forme("0x1G"), forme("-0"),
                    forme("nan"), forme("-nan"), forme("NaN"), forme("nanx"), forme("nan(12)"),
                    forme("nan()"), forme("na"), forme("nax"), forme("inf"), forme("-INF"),
                    forme("inf2"), forme("infinity"), forme("infinityx"), forme("infin"),
                    forme("infinit"), forme("inx"), forme("i"), forme("abc")),
    nomDuCas<Cas>);

const std::string zeros300(300, '0');

// Numbers at the edges of the float range, and halfway cases that only every digit settles.
INSTANTIATE_TEST_SUITE_P(
    Arrondis, LectureReel,
    testing::Values(
        Cas{"exposant_5000_infini", "1e5000"}, Cas{"exposant_moins_5000_zero", "1e-5000"},
        Cas{"zero_a_exposant_de_21_chiffres", "0e999999999999999999999"},
        Cas{"exposant_negatif_de_20_chiffres", "1e-99999999999999999999"},
        Cas{"plus_grand_float_court", "3.4028235e38"},
        Cas{"plus_grand_float_et_demi_ulp", "3.40282356779733661637539395458142568448e38"},
        Cas{"plus_petit_denormal", "1.401298464324817070923729583289916131280e-45"},
        Cas{"sous_la_moitie_du_plus_petit_denormal_40_chiffres",
            "7.006492321624085354618647916449580656401e-46"},
        Cas{"sous_la_moitie_du_plus_petit_denormal_39_chiffres",
            "7.00649232162408535461864791644958065640e-46"},
        Cas{"hexa_plus_petit_denormal", "0x1p-149"}, Cas{"hexa_moitie_du_denormal", "0x1p-150"},
        Cas{"hexa_un_peu_plus_que_la_moitie", "0x1.000001p-150"},
        Cas{"hexa_plus_grand_float", "0x1.fffffep127"},
        Cas{"hexa_au_dela_du_plus_grand_float", "0x1.ffffffp127"},
        Cas{"entier_a_mi_chemin_2_puissance_24", "16777217"},
        Cas{"mi_chemin_et_300_zeros", "16777217." + zeros300},
        Cas{"mi_chemin_et_300_zeros_puis_1", "16777217." + zeros300 + "1"},
        Cas{"mi_chemin_300_zeros_et_exposant_moins_300", "16777217" + zeros300 + "e-300"},
        // Thirteen digits and 187 zeros fill the digits kept; only the 201st, past them, takes
        // 131072.0078125 off the midpoint: 131072.015625.
        Cas{"mi_chemin_decide_par_le_201e_chiffre", "131072.0078125" + std::string(187, '0') + "1"},
        Cas{"un_apres_300_zeros_et_exposant_300", "0." + zeros300 + "1e300"},
        Cas{"400_zeros_de_chaque_cote",
            std::string(400, '0') + "." + std::string(400, '0') + "1e401"},
        Cas{"hexa_mi_chemin_et_300_zeros", "0x1000001" + zeros300 + "p-1200"},
        Cas{"hexa_mi_chemin_300_zeros_puis_1", "0x1000001" + zeros300 + "1p-1200"},
        Cas{"400_neuf", std::string(400, '9')},
        Cas{"moins_400_neuf_exposant_moins_400", "-" + std::string(400, '9') + "e-400"},
        Cas{"fraction_de_400_neuf", "0." + std::string(400, '9')}),
    nomDuCas<Cas>);

TEST(LectureReelLongue, UnNombreDUnMillionDeChiffresSeLitEntier)
{
    // The whole number is one read: the digits after it are not a second number.
    const std::string texte = "1." + std::string(1000000, '5') + " 7";
    std::string copie = texte;
    std::FILE* flux = fmemopen(copie.data(), copie.size(), "r");
    float valeur = 0.0f;
    ASSERT_EQ(scanReel(flux, valeur), LECTURE_VALEUR);
    EXPECT_EQ(valeur, std::strtof(texte.c_str(), nullptr));
    ASSERT_EQ(scanReel(flux, valeur), LECTURE_VALEUR);
    EXPECT_EQ(valeur, 7.0f);
    EXPECT_EQ(scanReel(flux, valeur), LECTURE_FIN);
    std::fclose(flux);
}

} // namespace
