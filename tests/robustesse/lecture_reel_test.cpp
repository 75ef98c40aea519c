// lecture_reel_test.cpp: the decimal reader follows the standard "%f" grammar exactly (where it
// stops, what it consumes, the float it yields), numbers of any length included.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "outils.h"

#include "commun/nombres.h"

namespace
{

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
