// listes_test.cpp: the manager's listings of the catalogue and of the register, and the two
// searches.
#include <climits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "commun/lecture.h"
#include "outils.h"
#include "responsable/listes.h"

namespace
{

// A catalogue of three articles, reference 7 twice.
struct Catalogue {
    // Reference 7 sits at both ends with different values in the other arrays, so a search that
    // took the last match would print 9.00 instead of 1.50. INT_MAX checks the widest reference
    // and the upper bound of the typed answer.
    int ref[3] = {7, INT_MAX, 7};
    float poids[3] = {1.5f, 0.25f, 9.0f};
    float volume[3] = {2.0f, 10.0f, 9.0f};
    // 3.456 has a third decimal so that the two-decimal output shows rounding: 3.46, where
    // truncation would give 3.45.
    float prix[3] = {3.456f, 19.9f, 9.0f};
};

// A register of four clients, number 12 twice.
struct Registre {
    // The negative number is listed like any other, yet the search refuses it as an answer. The
    // second 12 has another kitty and state, which tells it from the first.
    int numero[4] = {12, -3, 40, 12};
    float cagnotte[4] = {4.5f, 0.0f, 1.0f, 8.0f};
    // The listing prints this value as it stands, 2 included, rather than reducing it to 0 or 1.
    int suspendu[4] = {1, 2, 0, 0};
};

TEST(AffichArticles, ToutesLesEntreesSousLeCompteEtRienDAutre)
{
    const Catalogue c;
    const char* const titre = "\t Liste des articles \n\n";
    // A count of -1 gives the same output as an empty catalogue: the title alone, with no entry
    // read.
    for (const int nb : {-1, 0}) {
        const Sortie sortie =
            executer("", [&] { affichArticles(c.ref, c.poids, c.volume, c.prix, nb); });
        EXPECT_EQ(sortie.out, titre) << "count " << nb;
    }
    // Counting two of the three entries makes the comparison fail if the loop goes one too far,
    // since the 9.00 row would then appear.
    const Sortie sortie =
        executer("", [&] { affichArticles(c.ref, c.poids, c.volume, c.prix, 2); });
    EXPECT_EQ(sortie.out, std::string(titre) + "\t 7  1.50  2.00  3.46\n\n"
                              + "\t 2147483647  0.25  10.00  19.90\n\n");
    EXPECT_EQ(sortie.err, "");
}

TEST(AffichClients, ToutesLesEntreesSousLeCompteEtRienDAutre)
{
    const Registre r;
    const std::string titre = "\t Liste des clients\n";
    // Unlike the articles' listing, this one has a closing line, expected even when no client is
    // counted.
    const std::string fin = "\t Fin de la liste ! \n";
    for (const int nb : {-1, 0}) {
        const Sortie sortie =
            executer("", [&] { affichClients(r.numero, r.cagnotte, r.suspendu, nb); });
        EXPECT_EQ(sortie.out, titre + fin) << "count " << nb;
    }
    const Sortie sortie = executer("", [&] { affichClients(r.numero, r.cagnotte, r.suspendu, 2); });
    EXPECT_EQ(sortie.out, titre + "\t 12 4.50 1\n\n\t -3 0.00 2\n\n" + fin);
}

// chercherArticle: runs the article search on the three articles of Catalogue, nb counted;
// returns its outcome
Lecture chercherArticle(int nb)
{
    const Catalogue c;
    return affichUnArticle(c.ref, c.poids, c.volume, c.prix, nb);
}

// chercherClient: runs the client search on the three clients of Registre, nb counted;
// returns its outcome
Lecture chercherClient(int nb)
{
    const Registre r;
    return affichUnClient(r.numero, r.cagnotte, r.suspendu, nb);
}

// One search run from typed input to expected outcome. Both searches fit the same function
// pointer, so a single test body serves articles and clients.
struct CasRecherche {
    const char* nom;
    Lecture (*recherche)(int);
    int nb;
    const char* entree;
    // LECTURE_FIN is for input that ends before a valid answer; a valid key that matches nothing
    // still gives LECTURE_VALEUR.
    Lecture lecture;
    std::string sortie;
};

// GoogleTest finds this overload by the argument's namespace; without it a failure would show the
// bytes of the struct.
void PrintTo(const CasRecherche& cas, std::ostream* os)
{
    *os << cas.nom;
}

// The question is expected once, and the matching retry line once per refused answer: "0", "-5"
// and "abc 7" give three. The 7 after abc is not taken as an answer, although that reference is in
// the catalogue.
const std::string qArt = "\tQuelle est la référence de l'article à rechercher ?\n";
const std::string rArt = "\tEntrez une référence valide\n";
const std::string qCli = "\tVeuillez entrer le numéro du client à rechercher\n";
const std::string rCli = "\t Veuillez entrez un numéro valide !\n";
const std::string ligneMax = "\t 2147483647  0.25  10.00  19.90\n\n";

class Recherche : public testing::TestWithParam<CasRecherche>
{
};

TEST_P(Recherche, MontreLaPremiereEntreeDeLaCle)
{
    const CasRecherche& cas = GetParam();
    // Starts at a value other than the expected one, so the check fails if the search's result is
    // never assigned.
    Lecture lecture = cas.lecture == LECTURE_FIN ? LECTURE_VALEUR : LECTURE_FIN;
    const Sortie sortie = executer(cas.entree, [&] { lecture = cas.recherche(cas.nb); });
    EXPECT_EQ(lecture, cas.lecture);
    EXPECT_EQ(sortie.out, cas.sortie);
    EXPECT_EQ(sortie.err, "");
}

// Counts are chosen against positions: INT_MAX is at index 1, so a count of 1 hides it, and client
// 40 at index 2 is hidden by a count of 2. Both must be reported as not found although the arrays
// hold them.
INSTANTIATE_TEST_SUITE_P(
    Cas, Recherche,
    testing::Values(
        CasRecherche{"article_premier_des_doublons", chercherArticle, 3, "7\n", LECTURE_VALEUR,
                     qArt + "\t 7  1.50  2.00  3.46\n\n"},
        CasRecherche{"article_relances", chercherArticle, 2, "0\n-5\nabc 7\n 2147483647\n",
                     LECTURE_VALEUR, qArt + rArt + rArt + rArt + ligneMax},
        // Beyond the int range the answer is taken as the nearest bound.
        CasRecherche{"article_borne", chercherArticle, 2, "99999999999\n", LECTURE_VALEUR,
                     qArt + ligneMax},
        CasRecherche{"article_introuvable", chercherArticle, 3, "8\n", LECTURE_VALEUR,
                     qArt + "\t Article introuvable\n"},
        CasRecherche{"article_au_dela_du_compte", chercherArticle, 1, "2147483647\n",
                     LECTURE_VALEUR, qArt + "\t Article introuvable\n"},
        CasRecherche{"article_non_charge", chercherArticle, -1, "7\n", LECTURE_VALEUR,
                     qArt + "\t Article introuvable\n"},
        CasRecherche{"article_vide", chercherArticle, 0, "7\n", LECTURE_VALEUR,
                     qArt + "\t Article introuvable\n"},
        CasRecherche{"article_fin", chercherArticle, 3, "", LECTURE_FIN, qArt},
        CasRecherche{"article_fin_apres_mot", chercherArticle, 3, "abc", LECTURE_FIN, qArt + rArt},
        CasRecherche{"article_fin_apres_zero", chercherArticle, 3, "0\n", LECTURE_FIN, qArt + rArt},
        CasRecherche{"client_premier_des_doublons", chercherClient, 4, "12\n", LECTURE_VALEUR,
                     qCli + "\t 12 4.50 1\n\n"},
        // A negative number is refused even though a client carries it.
        CasRecherche{"client_relances", chercherClient, 2, "-3\n0\nx\n12\n", LECTURE_VALEUR,
                     qCli + rCli + rCli + rCli + "\t 12 4.50 1\n\n"},
        CasRecherche{"client_au_dela_du_compte", chercherClient, 2, "40\n", LECTURE_VALEUR,
                     qCli + "Client introuvable\n"},
        CasRecherche{"client_non_charge", chercherClient, -1, "12\n", LECTURE_VALEUR,
                     qCli + "Client introuvable\n"},
        CasRecherche{"client_vide", chercherClient, 0, "12\n", LECTURE_VALEUR,
                     qCli + "Client introuvable\n"},
        CasRecherche{"client_fin", chercherClient, 3, "", LECTURE_FIN, qCli},
        CasRecherche{"client_fin_apres_mot", chercherClient, 3, "x 5", LECTURE_FIN, qCli + rCli}),
    nomDuCas<CasRecherche>);

} // namespace
