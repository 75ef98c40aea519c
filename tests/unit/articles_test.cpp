// articles_test.cpp: loading the catalogue file and looking up a reference.
#include <climits>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "outils.h"

namespace
{

// Loads donnee/articles.txt into a table whose unused entries are marked -7.
struct Chargement {
    TableArticles table{};
    Sortie sortie;
};

// The loader runs inside executer with empty input, so its output and error text come back beside
// the table. It reads donnee/articles.txt from the current folder: a test needs its
// DossierTemporaire alive and the file written before calling this.
Chargement chargerArticles(int capacite = TAILLE_TABLEAU)
{
    Chargement c;
    // Marks the whole table, not just the first capacite entries, so a write past a small capacity
    // shows too. Only ref is marked; the other columns start at zero.
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        c.table.ref[i] = -7;
    }
    c.sortie = executer("", [&] {
        c.table.nb =
            chargementArticles(c.table.ref, c.table.poids, c.table.volume, c.table.prix, capacite);
    });
    return c;
}

// enregistrements: n article records "i i.5 2 3" one a line
std::string enregistrements(int n)
{
    std::string texte;
    for (int i = 1; i <= n; ++i) {
        // i = 3 gives "3 3.5 2 3"; n = 0 leaves the text empty. Halves are exact in binary, which
        // lets the weights be compared with plain equality.
        texte += std::to_string(i) + " " + std::to_string(i) + ".5 2 3\n";
    }
    return texte;
}

// The loader stores the first records up to the capacity given, and says when it stops short.
struct CasRemplissage {
    const char* nom;
    int enregistrements; // records "i i.5 2 3" in the file
    int capacite;
    int nb; // articles stored
    // Exact text expected on standard error, without a line end; empty when every record fits.
    const char* erreur;
};

class Remplissage : public testing::TestWithParam<CasRemplissage>
{
};

TEST_P(Remplissage, LesPremiersEnregistrementsJusquALaCapacite)
{
    const CasRemplissage& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", enregistrements(cas.enregistrements));
    const Chargement c = chargerArticles(cas.capacite);
    EXPECT_EQ(c.table.nb, cas.nb);
    for (int i = 0; i < cas.nb; ++i) {
        EXPECT_EQ(c.table.ref[i], i + 1);
        EXPECT_EQ(c.table.poids[i], static_cast<float>(i + 1) + 0.5f);
    }
    // A full table has no entry at index nb, so reading the marker there would run past the array.
    if (cas.nb < TAILLE_TABLEAU) {
        EXPECT_EQ(c.table.ref[cas.nb], -7) << "nothing stored past the count";
    }
    EXPECT_EQ(c.sortie.out, "");
    EXPECT_EQ(c.sortie.err, cas.erreur);
}

// The 100 and 101 rows sit on each side of the limit: filling the table exactly is silent, and
// only a further record brings the message. The last row stops at 2 although the table has room
// for 100.
INSTANTIATE_TEST_SUITE_P(
    ChargementArticles, Remplissage,
    testing::Values(CasRemplissage{"fichierVide", 0, TAILLE_TABLEAU, 0, ""},
                    CasRemplissage{"centSansMessage", 100, TAILLE_TABLEAU, 100, ""},
                    CasRemplissage{"centUnRemplissentLeTableau", 101, TAILLE_TABLEAU, 100,
                                   "Tableau plein"},
                    CasRemplissage{"laCapaciteDonneeBorne", 3, 2, 2, "Tableau plein"}),
    nomDuCas<CasRemplissage>);

TEST(ChargementArticles, UneVirguleArreteLaLecture)
{
    DossierTemporaire dossier;
    // The weight "1,5" reads as 1, then the volume meets the comma and fails. Record 2 is dropped
    // whole and the valid record 3 is never reached.
    ecrireFichier("donnee/articles.txt", "1 2 3 4\n2 1,5 3 4\n3 1 1 1\n");
    Chargement c = chargerArticles();
    EXPECT_EQ(c.table.nb, 1);
    EXPECT_EQ(c.table.ref[1], -7);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");

    // In the price, the comma ends the number: the record loads with 9, then reading stops.
    ecrireFichier("donnee/articles.txt", "1 2 3 4\n2 1 3 9,99\n3 1 1 1\n");
    c = chargerArticles();
    EXPECT_EQ(c.table.nb, 2);
    EXPECT_EQ(c.table.prix[1], 9.0f);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");
}

TEST(ChargementArticles, LesNombresFormentUnFlux)
{
    DossierTemporaire dossier;
    // The same two articles in five layouts: line ends, blanks and tabs all just separate numbers.
    // The lone 13 closing the last one starts a record that never completes, so the count stays 2.
    const char* dispositions[] = {
        "7 1.5 2 3.456\n12 2.5 10 4.99\n",         "7 1.5 2 3.456 12 2.5 10 4.99",
        "7\n1.5\n2\n3.456\n12\n2.5\n\n10\n4.99\n", "7 1.5 2 3.456\r\n12 2.5 10 4.99\r\n",
        "\t7  1.5\t2 3.456\n12 2.5 10 4.99 13",
    };
    for (const char* texte : dispositions) {
        ecrireFichier("donnee/articles.txt", texte);
        const Chargement c = chargerArticles();
        EXPECT_EQ(c.table.nb, 2) << texte;
        EXPECT_EQ(c.table.ref[0], 7);
        EXPECT_EQ(c.table.poids[0], 1.5f);
        EXPECT_EQ(c.table.volume[0], 2.0f);
        EXPECT_EQ(c.table.prix[0], 3.456f);
        EXPECT_EQ(c.table.ref[1], 12);
        EXPECT_EQ(c.table.prix[1], 4.99f);
        EXPECT_EQ(c.sortie.out + c.sortie.err, "");
    }
}

TEST(ChargementArticles, UneReferenceTropGrandeEstBornee)
{
    DossierTemporaire dossier;
    // 4294967308 is 2^32 + 12: cut to 32 bits it would become 12, a believable reference, where
    // the loader must give INT_MAX.
    ecrireFichier("donnee/articles.txt", "4294967308 1 1 1\n-99999999999 2 2 2\n");
    const Chargement c = chargerArticles();
    ASSERT_EQ(c.table.nb, 2);
    EXPECT_EQ(c.table.ref[0], INT_MAX);
    EXPECT_EQ(c.table.ref[1], INT_MIN);
}

TEST(ChargementArticles, FichierAbsentOuIllisible)
{
    DossierTemporaire dossier;
    Chargement c = chargerArticles();
    // -1 sets a failed opening apart from an empty file, which gives 0.
    EXPECT_EQ(c.table.nb, -1);
    EXPECT_EQ(c.table.ref[0], -7);
    EXPECT_EQ(c.sortie.out, "");
    EXPECT_EQ(c.sortie.err, "fopen: No such file or directory\n");

    std::filesystem::create_directory("donnee/articles.txt");
    c = chargerArticles();
    EXPECT_EQ(c.table.nb, -1);
    EXPECT_EQ(c.sortie.err, "fopen: Is a directory\n");
}

TEST(RechercheRefArticle, PremiereEntreeOuMoinsUn)
{
    // 12 stands at indexes 1 and 3, so the search must return the first.
    const int ref[] = {5, 12, 8, 12};
    // 99 is neither an index of ref nor -1, so a call that left position untouched would be
    // noticed.
    int position = 99;
    rechercheRefArticle(ref, 12, position, 4);
    EXPECT_EQ(position, 1);
    rechercheRefArticle(ref, 5, position, 4);
    EXPECT_EQ(position, 0);
    rechercheRefArticle(ref, 7, position, 4);
    EXPECT_EQ(position, -1);
    // The count bounds the search.
    rechercheRefArticle(ref, 8, position, 2);
    EXPECT_EQ(position, -1);
    // -1 is also the count a failed load returns. 5 is at index 0, so a search that looked at one
    // entry before testing the count would find it.
    for (int nb : {0, -1}) {
        // Without this reset, position would still hold -1 from the call before and the check
        // would prove nothing.
        position = 99;
        rechercheRefArticle(ref, 5, position, nb);
        EXPECT_EQ(position, -1);
    }
}

} // namespace
