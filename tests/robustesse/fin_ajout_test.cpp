// fin_ajout_test.cpp: the new-article dialog, which no menu reaches, ends at once when the input
// ends at any of its questions, stores nothing then, and takes "5" with no line end as 5.
#include <string>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "outils.h"
#include "responsable/edition.h"

namespace
{

// The tests compare the whole output with these texts, so a wording changed in the dialog must be
// changed here too. They are plain pointers, so an expected output of several parts starts with
// std::string(Q_REF) for + to join them.
const char* const Q_REF = "Entrez la ref du nouveaux produit\n";
const char* const Q_POIDS = "Entrez le poids du nouveaux produit\n";
const char* const Q_VOLUME = "Entrez le volume du nouveaux produit\n";
const char* const Q_PRIX = "Entrez le prix du nouveaux produit\n";
// Expected after a refused ref, weight or volume; a refused price has its own text below.
const char* const REFUS = "Entrez un nombre correct !\n";
const char* const REFUS_PRIX = "Entrez un prix correct !\n";

struct CasFin {
    const char* nom;
    const char* entree;
    std::string sortie; // everything printed, the last question included
};

class FinDansLAjout : public testing::TestWithParam<CasFin>
{
};

TEST_P(FinDansLAjout, SArreteSansRienRanger)
{
    const CasFin& cas = GetParam();
    TableArticles articles{};
    // One article already fills position 0, so a wrongly stored one would show at position 1 or in
    // the count.
    articles.nb = 1;
    articles.ref[0] = 4;
    articles.poids[0] = 1.0f;
    int resultat = 99;
    const Sortie sortie = executer(cas.entree, [&] {
        resultat = ajouterArticle(articles.ref, articles.poids, articles.volume, articles.prix,
                                  articles.nb, TAILLE_TABLEAU, 0, 0.0f, 0.0f, 0.0f);
    });
    EXPECT_EQ(sortie.out, cas.sortie);
    EXPECT_EQ(sortie.err, "");
    EXPECT_NE(resultat, 0) << "nothing stored when the input ends";
    EXPECT_NE(resultat, -2);
    EXPECT_EQ(articles.nb, 1);
    // The table starts zeroed, so a 0 here means that no ref was written.
    EXPECT_EQ(articles.ref[1], 0) << "the next position is left alone";
}

// Spaces part answers as line ends do: "5 1 x\n" gives ref 5 and weight 1, then x is refused as
// the volume. After a refusal the input ends and the question is not printed again. A lone sign or
// point cut off by the end, as in "-" or "5 .", brings no refusal, whereas "abc" and "-1\n" do.
INSTANTIATE_TEST_SUITE_P(
    ChaqueQuestion, FinDansLAjout,
    testing::Values(
        CasFin{"rien", "", Q_REF}, CasFin{"lignesVides", "\n\n", Q_REF},
        CasFin{"signeSeulALaRef", "-", Q_REF},
        CasFin{"refRefusee", "-1\n", std::string(Q_REF) + REFUS},
        CasFin{"refIllisible", "abc", std::string(Q_REF) + REFUS},
        CasFin{"poids", "5\n", std::string(Q_REF) + Q_POIDS},
        CasFin{"poidsRefuse", "5 -2\n", std::string(Q_REF) + Q_POIDS + REFUS},
        CasFin{"poidsPointSeul", "5 .", std::string(Q_REF) + Q_POIDS},
        CasFin{"volume", "5 1\n", std::string(Q_REF) + Q_POIDS + Q_VOLUME},
        CasFin{"volumeIllisible", "5 1 x\n", std::string(Q_REF) + Q_POIDS + Q_VOLUME + REFUS},
        CasFin{"prix", "5 1 2\n", std::string(Q_REF) + Q_POIDS + Q_VOLUME + Q_PRIX},
        CasFin{"prixRefuse", "5 1 2 -3",
               std::string(Q_REF) + Q_POIDS + Q_VOLUME + Q_PRIX + REFUS_PRIX},
        CasFin{"prixExposantCoupe", "5 1 2 -", std::string(Q_REF) + Q_POIDS + Q_VOLUME + Q_PRIX}),
    nomDuCas<CasFin>);

TEST(FinDansLAjout, UnNombreSansFinDeLigneEstLaReponse)
{
    // From an empty table the article must land in position 0 and raise the count to 1.
    TableArticles articles{};
    articles.nb = 0;
    int resultat = 99;
    const Sortie sortie = executer("5 1 2 3", [&] {
        resultat = ajouterArticle(articles.ref, articles.poids, articles.volume, articles.prix,
                                  articles.nb, TAILLE_TABLEAU, 0, 0.0f, 0.0f, 0.0f);
    });
    EXPECT_EQ(sortie.out, std::string(Q_REF) + Q_POIDS + Q_VOLUME + Q_PRIX);
    // A failure here ends the test before the stored values are looked at.
    ASSERT_EQ(resultat, 0);
    ASSERT_EQ(articles.nb, 1);
    EXPECT_EQ(articles.ref[0], 5);
    EXPECT_EQ(articles.poids[0], 1.0f);
    EXPECT_EQ(articles.volume[0], 2.0f);
    EXPECT_EQ(articles.prix[0], 3.0f);
}

TEST(FinDansLAjout, CatalogueIllisibleEtFinDeSaisie)
{
    // A catalogue whose file failed to open counts -1; an ended input leaves it so.
    TableArticles articles{};
    articles.nb = -1;
    // 7 and 1 answer the ref and the weight, so the input ends at the volume question.
    const Sortie sortie = executer("7 1", [&] {
        EXPECT_NE(ajouterArticle(articles.ref, articles.poids, articles.volume, articles.prix,
                                 articles.nb, TAILLE_TABLEAU, 0, 0.0f, 0.0f, 0.0f),
                  0);
    });
    EXPECT_EQ(sortie.out, std::string(Q_REF) + Q_POIDS + Q_VOLUME);
    EXPECT_EQ(articles.nb, -1);
}

} // namespace
