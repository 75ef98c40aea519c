// mots_test.cpp: the plain-number grammar of the data files, which the layout of the check and
// the repairs both follow: the words a shop writes, and the forms the readers take that are no
// plain number.
#include <string>

#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/mots.h"

namespace
{

struct CasMot {
    const char* nom;
    const char* mot;
    bool entier;  // a plain integer
    bool decimal; // a plain decimal number
};

class Mots : public testing::TestWithParam<CasMot>
{
};

TEST_P(Mots, SuitLaGrammaire)
{
    const CasMot& cas = GetParam();
    const std::string mot = cas.mot;
    const auto* octets = reinterpret_cast<const unsigned char*>(mot.data());
    const int n = static_cast<int>(mot.size());
    EXPECT_EQ(estNombreSimple(octets, n, true), cas.entier);
    EXPECT_EQ(estNombreSimple(octets, n, false), cas.decimal);
}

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

} // namespace
