// affichage_test.cpp: how one character of a data file is shown on the terminal: a whole,
// printable UTF-8 character as it is, anything else a byte at a time as \xNN.
#include <string>

#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/affichage.h"

namespace
{

// One row gives the bytes offered and the three results expected of them: bytes taken, text shown,
// columns filled.
struct CasCaractere {
    const char* nom;
    // A std::string, not a const char*, so that a row can hold a zero byte: "nul" is built with
    // its length, 2. Bytes past the character, as the 1 of "a1", check that it stops in time.
    std::string octets; // the bytes from the character on
    // A sequence cut short takes the bytes that fit, 2 for E2 82 before a "1"; a lead byte whose
    // next byte cannot follow it, as E0 before 80, is taken alone.
    int pris;           // bytes of it that the character takes
    const char* texte;  // as shown
    // Each escaped byte fills four columns, so three make 12; a character shown as it is counts
    // for one, whatever its bytes, the tab included.
    int colonnes;
};

class Caractere : public testing::TestWithParam<CasCaractere>
{
};

TEST_P(Caractere, SeMontreSansRienEnvoyerAuTerminal)
{
    const CasCaractere& cas = GetParam();
    // The size goes with the pointer, so a zero byte is data and a cut sequence ends where the
    // string does.
    const CaractereMontre montre =
        montrerCaractere(reinterpret_cast<const unsigned char*>(cas.octets.data()),
                         static_cast<int>(cas.octets.size()));
    EXPECT_EQ(montre.octets, cas.pris);
    // Building the text from longueur checks that length along with the bytes.
    EXPECT_EQ(std::string(montre.texte, static_cast<std::size_t>(montre.longueur)), cas.texte);
    EXPECT_EQ(montre.colonnes, cas.colonnes);
}

// Literals are split before a "1" because a hexadecimal escape would take that digit as its own.
INSTANTIATE_TEST_SUITE_P(
    Octets, Caractere,
    testing::Values(
        CasCaractere{"ascii", "a1", 1, "a", 1}, CasCaractere{"tabulation", "\t", 1, "\t", 1},
        CasCaractere{"nul", std::string("\0x", 2), 1, "\\x00", 4},
        CasCaractere{"retour_chariot", "\r", 1, "\\x0D", 4},
        CasCaractere{"echappement", "\x1b[2J", 1, "\\x1B", 4},
        CasCaractere{"del", "\x7f", 1, "\\x7F", 4},
        CasCaractere{"deux_octets", "\xc3\xa9t\xc3\xa9", 2, "\xc3\xa9", 1},
        CasCaractere{"insecable", "\xc2\xa0", 2, "\xc2\xa0", 1},
        CasCaractere{"controle_c1", "\xc2\x85", 2, "\\xC2\\x85", 8},
        CasCaractere{"trois_octets", "\xe2\x82\xac", 3, "\xe2\x82\xac", 1},
        CasCaractere{"marque_d_ordre",
                     "\xef\xbb\xbf"
                     "1",
                     3, "\\xEF\\xBB\\xBF", 12},
        CasCaractere{"espace_sans_chasse", "\xe2\x80\x8b", 3, "\\xE2\\x80\\x8B", 12},
        CasCaractere{"marque_droite_a_gauche", "\xe2\x80\x8f", 3, "\\xE2\\x80\\x8F", 12},
        CasCaractere{"joint_de_mots", "\xe2\x81\xa0", 3, "\\xE2\\x81\\xA0", 12},
        CasCaractere{"tiret_visible", "\xe2\x80\x93", 3, "\xe2\x80\x93", 1},
        CasCaractere{"quatre_octets", "\xf0\x9f\x98\x80", 4, "\xf0\x9f\x98\x80", 1},
        CasCaractere{"quatre_octets_dernier_plan", "\xf4\x8f\xbf\xbd", 4, "\xf4\x8f\xbf\xbd", 1},
        CasCaractere{"au_dela_de_u10ffff", "\xf4\x90\x80\x80", 1, "\\xF4", 4},
        CasCaractere{"quatre_octets_coupe", "\xf0\x9f\x98", 3, "\\xF0\\x9F\\x98", 12},
        CasCaractere{"trois_octets_coupe",
                     "\xe2\x82"
                     "1",
                     2, "\\xE2\\x82", 8},
        CasCaractere{"suite_seule", "\x80", 1, "\\x80", 4},
        CasCaractere{"forme_longue", "\xc0\x80", 1, "\\xC0", 4},
        CasCaractere{"forme_longue_de_trois", "\xe0\x80\x80", 1, "\\xE0", 4},
        CasCaractere{"demi_code_utf16", "\xed\xa0\x80", 1, "\\xED", 4},
        CasCaractere{"octet_latin_1", "\xe9t", 1, "\\xE9", 4},
        CasCaractere{"hors_utf8", "\xff", 1, "\\xFF", 4}),
    nomDuCas<CasCaractere>);

} // namespace
