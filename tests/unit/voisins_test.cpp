// voisins_test.cpp: the names beside a missing data file or folder that a slip may have given
// it, and its backups, each name of a folder held against the rule.
#include <cstring>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/voisins.h"

namespace
{

struct CasVoisin {
    const char* nom;
    const char* entree; // a name in the folder
    bool dossier;       // the missing name is the data folder's, donnee; else articles.txt
    int sorte;          // 0 not named, 1 a slip, 2 a backup
};

class Voisin : public testing::TestWithParam<CasVoisin>
{
};

TEST_P(Voisin, NommeOuNon)
{
    const CasVoisin& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier(std::string("donnee/") + cas.entree, "1 1 1 1\n");
    const Voisins v =
        trouverVoisins("donnee", cas.dossier ? "donnee" : "articles.txt", cas.dossier);
    ASSERT_EQ(v.nb, cas.sorte == 0 ? 0 : 1);
    if (v.nb == 1) {
        EXPECT_STREQ(v.noms[0], cas.entree);
        EXPECT_EQ(v.copies[0], cas.sorte == 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Noms, Voisin,
    testing::Values(CasVoisin{"casse", "Articles.txt", false, 1},
                    CasVoisin{"extension_en_capitales", "articles.TXT", false, 1},
                    CasVoisin{"extension_de_plus", "articles.txt.txt", false, 1},
                    CasVoisin{"autre_extension", "articles.csv", false, 1},
                    CasVoisin{"blanc_final", "articles.txt ", false, 1},
                    CasVoisin{"tabulation_finale", "articles.txt\t", false, 1},
                    CasVoisin{"copie", "articles.txt.orig", false, 2},
                    CasVoisin{"copie_numerotee", "articles.txt.orig.12", false, 2},
                    CasVoisin{"copie_mal_numerotee", "articles.txt.orig.x", false, 1},
                    CasVoisin{"sans_extension", "articles", false, 0},
                    CasVoisin{"autre_nom", "article.txt", false, 0},
                    CasVoisin{"prefixe", "vieux-articles.txt", false, 0},
                    CasVoisin{"temporaire", ".articles.txt.correction-AbC123", false, 0},
                    CasVoisin{"deux_extensions_a_la_place", "articles.old.txt", false, 0},
                    CasVoisin{"dossier_en_capitale", "Donnee", true, 1},
                    CasVoisin{"dossier_avec_s", "donnees", true, 1},
                    CasVoisin{"dossier_avec_s_en_capitales", "DONNEES", true, 1},
                    CasVoisin{"dossier_avec_extension", "donnee.txt", true, 0},
                    CasVoisin{"dossier_avec_deux_s", "donneess", true, 0}),
    nomDuCas<CasVoisin>);

// The names come in the order of their bytes, however the folder lists them.
TEST(Voisins, DansLOrdreDeLeursOctets)
{
    DossierTemporaire dossier;
    for (const char* nom :
         {"articles.txt.txt", "Articles.txt", "articles.csv", "articles.txt.orig"}) {
        ecrireFichier(std::string("donnee/") + nom, "");
    }
    const Voisins v = trouverVoisins("donnee", "articles.txt", false);
    ASSERT_EQ(v.nb, 4);
    EXPECT_STREQ(v.noms[0], "Articles.txt");
    EXPECT_STREQ(v.noms[1], "articles.csv");
    EXPECT_STREQ(v.noms[2], "articles.txt.orig");
    EXPECT_STREQ(v.noms[3], "articles.txt.txt");
}

} // namespace
