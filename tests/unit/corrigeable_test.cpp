// corrigeable_test.cpp: the decision of --corriger for one line, row by row: the marks removed at
// the line's start (at the file's start and in mid-file, whatever the line's length, kept when
// the start is), the headers removed only where the file's start allows, the decimal commas and
// letters O mended only in a line of exactly one record, and what the line leaves for the next.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "outils.h"
#include "verifier/corrigeable.h"

namespace
{

struct CasDecision {
    const char* nom;
    std::string ligne;
    bool longue;      // the line has more bytes than those given
    AvantLigne avant; // what the lines before leave
    int marques;
    Decision decision;
    const char* corrigee; // the rest of the line when CORRIGEE
    bool debutApres;      // what the line leaves: still the file's start
};

class DeciderLigne : public testing::TestWithParam<CasDecision>
{
};

TEST_P(DeciderLigne, DonneLaDecisionDeLaCorrection)
{
    const CasDecision& cas = GetParam();
    AvantLigne avant = cas.avant;
    unsigned char corrigee[LIGNE_MAX];
    const auto* octets = reinterpret_cast<const unsigned char*>(cas.ligne.data());
    const Changement change =
        deciderLigne(octets, static_cast<int>(cas.ligne.size()), cas.longue,
                     Champs{CHAMPS_ARTICLE, ENTIERS_ARTICLE}, avant, corrigee);
    EXPECT_EQ(change.marques, cas.marques);
    EXPECT_EQ(change.decision, cas.decision);
    if (cas.decision == CORRIGEE) {
        const std::size_t n =
            cas.ligne.size() - static_cast<std::size_t>(OCTETS_MARQUE * cas.marques);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(corrigee), n), cas.corrigee);
    }
    EXPECT_EQ(avant.debut, cas.debutApres);
}

const std::string BOM = "\xEF\xBB\xBF";
constexpr AvantLigne DEBUT{true, true, true};
constexpr AvantLigne SEULS{true, false, true};  // a file of headers alone
constexpr AvantLigne GARDE{true, false, false}; // a start followed by UTF-16 text
constexpr AvantLigne MILIEU{false, true, true};

INSTANTIATE_TEST_SUITE_P(
    Lignes, DeciderLigne,
    testing::Values(
        CasDecision{"enregistrement", "1 2.5 10 4.99", false, DEBUT, 0, GARDEE, "", false},
        CasDecision{"blanche", " \t", false, DEBUT, 0, GARDEE, "", true},
        CasDecision{"virgule", "1 2,5 10 4.99", false, MILIEU, 0, CORRIGEE, "1 2.5 10 4.99", false},
        CasDecision{"lettres_o", "1 1O,5 O.5 48,O", false, MILIEU, 0, CORRIGEE, "1 10.5 0.5 48.0",
                    false},
        CasDecision{"milliers", "1 2 10 1,299", false, MILIEU, 0, GARDEE, "", false},
        CasDecision{"virgule_dans_l_entier", "1,5 2 10 4", false, MILIEU, 0, GARDEE, "", false},
        CasDecision{"un_nombre_de_trop", "1 2,5 10 4 5", false, MILIEU, 0, GARDEE, "", false},
        CasDecision{"en_tete", "ref poids volume prix", false, DEBUT, 0, EN_TETE, "", true},
        CasDecision{"marque_et_en_tete", BOM + BOM + "ref", false, DEBUT, 2, EN_TETE, "", true},
        CasDecision{"en_tete_seul", "ref poids", false, SEULS, 0, GARDEE, "", true},
        CasDecision{"marque_avant_en_tete_seul", BOM + "ref", false, SEULS, 1, GARDEE, "", true},
        CasDecision{"debut_garde", BOM + "ref", false, GARDE, 0, GARDEE, "", true},
        CasDecision{"en_tete_au_milieu", "ref poids", false, MILIEU, 0, GARDEE, "", false},
        CasDecision{"marque_au_milieu", BOM + "1 2,5 10 4", false, MILIEU, 1, CORRIGEE,
                    "1 2.5 10 4", false},
        CasDecision{"marque_devant_longue", BOM + "1 2,5 10 4", true, DEBUT, 1, GARDEE, "", false},
        CasDecision{"longue_sans_marque", "1 2,5 10 4", true, MILIEU, 0, GARDEE, "", false},
        CasDecision{"marque_coupee", "\xEF\xBB", false, MILIEU, 0, GARDEE, "", false}),
    nomDuCas<CasDecision>);

} // namespace
