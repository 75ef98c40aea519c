// mots_test.cpp: the words of the data files: the plain-number grammar that the repairs follow
// (the words a shop writes, and the forms the readers take that are no plain number), a number
// written with thousands separators, and a header line.
#include <string>

#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/mots.h"

namespace
{

// One row of the word grammar. A word flagged as a plain integer is flagged as a decimal too, so
// the integer grammar is expected to be a subset of the decimal one.
struct CasMot {
    // GoogleTest needs names that are unique within the suite and made of letters, digits and
    // underscores, so signs are spelt out in words.
    const char* nom;
    const char* mot;
    bool entier;  // a plain integer
    bool decimal; // a plain decimal number
};

// The fixture holds no state; it exists to hand each row to the test body through GetParam.
class Mots : public testing::TestWithParam<CasMot>
{
};

TEST_P(Mots, SuitLaGrammaire)
{
    const CasMot& cas = GetParam();
    const std::string mot = cas.mot;
    // The bytes belong to mot, which must outlive both calls.
    const auto* octets = reinterpret_cast<const unsigned char*>(mot.data());
    const int n = static_cast<int>(mot.size());
    // The third argument picks the grammar: true accepts integers alone, false accepts decimals as
    // well. "1." therefore fails here and passes the next check.
    EXPECT_EQ(estNombreSimple(octets, n, true), cas.entier);
    EXPECT_EQ(estNombreSimple(octets, n, false), cas.decimal);
}

// One digit on either side of the point is enough, so "1." and ".5" pass where "." fails. An
// exponent makes a word decimal even when its value is whole, as in "1e10", and it needs a digit
// of its own: "1e+" is refused. "nan" is refused here although scanReel reads it as a value.
INSTANTIATE_TEST_SUITE_P(
    Grammaire, Mots,
    testing::Values(
        CasMot{"zero", "0", true, true}, CasMot{"negatif", "-12", true, true},
        CasMot{"signe_plus", "+7", true, true}, CasMot{"point_final", "1.", false, true},
        CasMot{"point_initial", ".5", false, true}, CasMot{"signe_et_point", "-.5", false, true},
        CasMot{"fraction", "2.50", false, true}, CasMot{"exposant", "1e10", false, true},
        CasMot{"exposant_negatif", "1E-3", false, true},
        CasMot{"fraction_et_exposant", ".5e+2", false, true}, CasMot{"vide", "", false, false},
        CasMot{"point_seul", ".", false, false}, CasMot{"signe_seul", "+", false, false},
        CasMot{"signe_et_point_seuls", "-.", false, false},
        CasMot{"exposant_sans_chiffre", "1e", false, false},
        CasMot{"exposant_signe_seul", "1e+", false, false},
        CasMot{"lettre_d_abord", "e5", false, false}, CasMot{"deux_points", "1.5.3", false, false},
        CasMot{"virgule", "1,5", false, false}, CasMot{"hexadecimal", "0x1p3", false, false},
        CasMot{"nan", "nan", false, false}, CasMot{"infini", "inf", false, false},
        CasMot{"lettre_o", "1O", false, false}, CasMot{"deux_signes", "--1", false, false},
        CasMot{"signe_au_milieu", "1-2", false, false}),
    nomDuCas<CasMot>);

struct CasMilliers {
    const char* nom;
    const char* mot;
    const char* nombre; // as the readers want it, nullptr when the word is no such number
};

class Milliers : public testing::TestWithParam<CasMilliers>
{
};

TEST_P(Milliers, EcritSansSeparateur)
{
    const CasMilliers& cas = GetParam();
    const std::string mot = cas.mot;
    // Starts as an empty terminated string; its size bounds the number that can be written.
    char nombre[TAILLE_SANS_MILLIERS] = "";
    const bool oui = sansMilliers(reinterpret_cast<const unsigned char*>(mot.data()),
                                  static_cast<int>(mot.size()), nombre);
    EXPECT_EQ(oui, cas.nombre != nullptr);
    // EXPECT_EQ does not stop the test, so a word accepted by mistake still gets here with a null
    // expectation; both conditions are needed before comparing text.
    if (oui && cas.nombre != nullptr) {
        EXPECT_STREQ(nombre, cas.nombre);
    }
}

// The separator settles what a later mark means: in "1 234.567" the space groups, so the point is
// decimal and stays, giving "1234.567". In "1.234.5" the point would have to do both jobs, and the
// word is refused. "1299" is refused as well: success means that separators were removed, not
// merely that the word is a number.
INSTANTIATE_TEST_SUITE_P(
    Separateurs, Milliers,
    testing::Values(
        CasMilliers{"espace", "1 299", "1299"},
        CasMilliers{"espace_et_virgule", "1 299,00", "1299.00"},
        CasMilliers{"espace_et_point", "1 299.00", "1299.00"},
        CasMilliers{"insecable", "1\u00a0299,00", "1299.00"},
        CasMilliers{"fine_insecable", "12\u202f345", "12345"},
        CasMilliers{"deux_groupes", "1 234 567", "1234567"},
        CasMilliers{"points_et_virgule", "1.234.567,5", "1234567.5"},
        CasMilliers{"virgule_et_point", "1,299.00", "1299.00"},
        CasMilliers{"deux_virgules", "1,234,567", "1234567"},
        // A point or a comma once, with no decimal part after it, is as likely a decimal mark.
        CasMilliers{"virgule_seule", "1,299", nullptr}, CasMilliers{"point_seul", "1.299", nullptr},
        CasMilliers{"quatre_chiffres_avant", "1299 000", nullptr},
        CasMilliers{"groupe_de_deux", "1 29", nullptr},
        CasMilliers{"groupe_de_quatre", "1 2990", nullptr},
        CasMilliers{"espace_et_trois_decimales", "1 234.567", "1234.567"},
        CasMilliers{"deux_marques_decimales", "1 234.567.890", nullptr},
        CasMilliers{"meme_marque_decimale", "1.234.5", nullptr},
        CasMilliers{"sans_separateur", "1299", nullptr}, CasMilliers{"vide", "", nullptr},
        CasMilliers{"trop_long",
                    "1 000 000 000 000 000 000 000 000 000 000 000 000 000 000 000 000", nullptr}),
    nomDuCas<CasMilliers>);

struct CasEnTete {
    const char* nom;
    // A std::string rather than a C string, so that a row can hold a NUL byte: the four bytes of
    // "ref\0" would otherwise be cut to three.
    std::string ligne;
    bool enTete;
};

class EnTete : public testing::TestWithParam<CasEnTete>
{
};

TEST_P(EnTete, SeReconnait)
{
    const CasEnTete& cas = GetParam();
    const std::string& ligne = cas.ligne;
    // The length is passed explicitly, so a NUL inside the line reaches the function instead of
    // ending the text.
    EXPECT_EQ(estEnTete(reinterpret_cast<const unsigned char*>(ligne.data()),
                        static_cast<int>(ligne.size())),
              cas.enTete);
}

// A digit anywhere rules a header out, as in "prix 2024". A lone "o" is refused while "Objet
// poids" passes, so the letter counts against the line only when it stands as a whole word.
// Leading blanks are skipped, but a line of blanks alone is no header.
INSTANTIATE_TEST_SUITE_P(
    Lignes, EnTete,
    testing::Values(
        CasEnTete{"noms_des_champs", "ref poids volume prix", true},
        CasEnTete{"blancs_avant", " \tref poids", true}, CasEnTete{"diese", "# catalogue", true},
        CasEnTete{"accent", "\u00e9tiquette", true}, CasEnTete{"majuscules", "REF POIDS", true},
        CasEnTete{"un_chiffre", "prix 2024", false}, CasEnTete{"nombres", "1 2 3 4", false},
        CasEnTete{"lettre_o_seule", "O 1 2 3", false},
        CasEnTete{"lettre_o_minuscule_seule", "o", false},
        CasEnTete{"mot_en_o", "Objet poids", true},
        CasEnTete{"octet_nul", std::string("ref\0", 4), false},
        CasEnTete{"ponctuation", "-- poids", false}, CasEnTete{"vide", "", false},
        CasEnTete{"blancs_seuls", " \t ", false}),
    nomDuCas<CasEnTete>);

} // namespace
