// disposition_test.cpp: the rules of the layout: which count of numbers a line is the commonest,
// and which counts a reading of whole records meets as written.
#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/disposition.h"

namespace
{

struct CasEcrites {
    const char* nom;
    int nombres; // a line's numbers
    int champs;  // a record's
    bool commeEcrites;
};

class LignesEcrites : public testing::TestWithParam<CasEcrites>
{
};

TEST_P(LignesEcrites, SeLisentCommeEcritesOuNon)
{
    const CasEcrites& cas = GetParam();
    EXPECT_EQ(seLisentCommeEcrites(cas.nombres, cas.champs), cas.commeEcrites);
}

INSTANTIATE_TEST_SUITE_P(Comptes, LignesEcrites,
                         testing::Values(CasEcrites{"un_client_sur_trois_lignes", 1, 3, true},
                                         CasEcrites{"deux_sur_trois", 2, 3, false},
                                         CasEcrites{"un_client_par_ligne", 3, 3, true},
                                         CasEcrites{"quatre_sur_trois", 4, 3, false},
                                         CasEcrites{"deux_clients_par_ligne", 6, 3, true},
                                         CasEcrites{"vingt_deux_clients_par_ligne", 66, 3, true},
                                         CasEcrites{"un_article_sur_quatre_lignes", 1, 4, true},
                                         CasEcrites{"un_article_sur_deux_lignes", 2, 4, true},
                                         CasEcrites{"trois_sur_quatre", 3, 4, false},
                                         CasEcrites{"cinq_sur_quatre", 5, 4, false},
                                         CasEcrites{"six_sur_quatre", 6, 4, false},
                                         CasEcrites{"deux_articles_par_ligne", 8, 4, true}),
                         nomDuCas<CasEcrites>);

// Tallies of lines by their count, and the count that wins.
struct CasCommun {
    const char* nom;
    long lignes[4]; // lines of 3, 4 and 5 numbers, and of more than NOMBRES_COMPTES
    int commun;
};

class Commun : public testing::TestWithParam<CasCommun>
{
};

TEST_P(Commun, GagneSeulementSansEgal)
{
    const CasCommun& cas = GetParam();
    CompteLignes compte{};
    compte.lignes[3] = cas.lignes[0];
    compte.lignes[4] = cas.lignes[1];
    compte.lignes[5] = cas.lignes[2];
    compte.lignes[NOMBRES_COMPTES + 1] = cas.lignes[3];
    EXPECT_EQ(nombresCommuns(compte), cas.commun);
}

INSTANTIATE_TEST_SUITE_P(Tallies, Commun,
                         testing::Values(CasCommun{"aucune_ligne", {0, 0, 0, 0}, 0},
                                         CasCommun{"une_ligne", {0, 1, 0, 0}, 4},
                                         CasCommun{"le_plus_de_lignes", {1, 3, 2, 0}, 4},
                                         CasCommun{"egalite", {0, 2, 2, 0}, 0},
                                         CasCommun{"egalite_sous_un_autre", {3, 2, 2, 0}, 3},
                                         // Lines past the bound never win, and are never named:
                                         // they only keep a count they outnumber from winning.
                                         CasCommun{"longues_en_nombre", {0, 3, 0, 5}, 0},
                                         CasCommun{"longues_a_egalite", {0, 3, 0, 3}, 0},
                                         CasCommun{"longues_moins_nombreuses", {0, 3, 0, 2}, 4}),
                         nomDuCas<CasCommun>);

} // namespace
