// panier_test.cpp: the cart operations called directly on tables, with the single-precision
// figures they print and store.
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "client/panier.h"
#include "commun/lecture.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "outils.h"

namespace
{

const std::string QUESTION_REF = "Entrez la référence de l'article : ";
const std::string QUESTIONS_AJOUT = QUESTION_REF + "Entrez la quantité : ";
const std::string QUESTION_SUPPR = "Entrez la référence de l'article à supprimer : ";
const std::string ARTICLE_NON_TROUVE =
    "Article non trouvé. Veuillez entrer une référence valide.\n";
const std::string DEJA = "Cet article est déjà dans le panier.\n";
const std::string TROP_LOURD = "Désolé, dépassement de la charge autorisée.\n";
const std::string TROP_GRAND = "Désolé, dépassement du volume autorisé.\n";
const std::string QUANTITE_INVALIDE = "Quantité invalide. Veuillez entrer une quantité valide.\n";
const std::string PAS_DANS_LE_PANIER =
    "Article non trouvé dans le panier. Veuillez entrer une référence valide.\n";
const std::string SUPPRIME = "Article supprimé du panier avec succès.\n";
const std::string ENTETE_RESUME =
    "Réf   Qté   Poids   Vol     PrixU   PoidsTot   VolTot   PrixTot\n";

// The tables of one client interface, filled by hand: a catalogue, a register in which client
// 9 appears twice, and a cart that already holds reference 7.
struct Boutique {
    TableArticles articles{};
    TableClients clients{};
    Panier panier{};

    Boutique()
    {
        const int refs[] = {12, 7, 20, 12, 30};
        const float poids[] = {2.5f, 1.5f, 0.1f, 9.0f, 0.01f};
        const float volumes[] = {10.0f, 2.0f, 0.05f, 9.0f, 0.15f};
        const float prix[] = {4.99f, 3.45f, 0.05f, 9.0f, 1.0f};
        for (int i = 0; i < 5; ++i) {
            articles.ref[i] = refs[i];
            articles.poids[i] = poids[i];
            articles.volume[i] = volumes[i];
            articles.prix[i] = prix[i];
        }
        articles.nb = 5;
        const int numeros[] = {4, 9, 9};
        const float cagnottes[] = {10.0f, 3.0f, 50.0f};
        for (int i = 0; i < 3; ++i) {
            clients.numero[i] = numeros[i];
            clients.cagnotte[i] = cagnottes[i];
            clients.suspendu[i] = 0;
        }
        clients.nb = 3;
        for (int i = 0; i < TAILLE_TABLEAU; ++i) {
            panier.refs[i] = -99;
            panier.quantites[i] = -99;
        }
        panier.refs[0] = 7;
        panier.quantites[0] = 0;
        panier.nb = 1;
    }

    // ajouter: runs one addition for client numeroClient with the answers entree; returns what
    // it printed, the outcome in lecture
    Sortie ajouter(const std::string& entree, float taille, float charge, Lecture& lecture,
                   int numeroClient = 9)
    {
        return executer(entree, [&] {
            lecture = ajouter_article_au_panier(
                numeroClient, articles.ref, articles.poids, articles.volume, articles.prix,
                clients.numero, clients.cagnotte, clients.suspendu, articles.nb, clients.nb, taille,
                charge, panier.refs, panier.quantites, panier.nb);
        });
    }
};

// memesBits: whether two floats are the same value bit for bit; returns the answer
bool memesBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct CasRefus {
    const char* nom;
    const char* entree;
    float taille;
    float charge;
    std::string message;
};

class AjoutRefuse : public testing::TestWithParam<CasRefus>
{
};

TEST_P(AjoutRefuse, RienNestAjouteNiCredite)
{
    const CasRefus& cas = GetParam();
    Boutique b;
    const Boutique avant;
    Lecture lecture = LECTURE_FIN;
    const Sortie sortie = b.ajouter(cas.entree, cas.taille, cas.charge, lecture);
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(sortie.out, QUESTIONS_AJOUT + cas.message);
    EXPECT_EQ(b.panier.nb, 1);
    EXPECT_EQ(std::memcmp(&b.panier, &avant.panier, sizeof b.panier), 0);
    EXPECT_EQ(std::memcmp(&b.clients, &avant.clients, sizeof b.clients), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, AjoutRefuse,
    testing::Values(CasRefus{"absente", "99 1", 100.0f, 50.0f, ARTICLE_NON_TROUVE},
                    CasRefus{"referenceIllisible", "abc", 100.0f, 50.0f, ARTICLE_NON_TROUVE},
                    // "- 3": the lone sign is no reference, yet the quantity 3 is read after it.
                    CasRefus{"signeSeulPuisQuantite", "- 3", 100.0f, 50.0f, ARTICLE_NON_TROUVE},
                    CasRefus{"absenteQuantiteIllisible", "99 x", 100.0f, 50.0f, ARTICLE_NON_TROUVE},
                    CasRefus{"dejaLa", "7 1", 100.0f, 50.0f, DEJA},
                    CasRefus{"dejaLaAvantLesLimites", "7 1000", 1.0f, 1.0f, DEJA},
                    CasRefus{"dejaLaQuantiteIllisible", "7 x", 100.0f, 50.0f, DEJA},
                    CasRefus{"quantiteIllisible", "12 x", 100.0f, 50.0f, QUANTITE_INVALIDE},
                    CasRefus{"quantiteSigneSeul", "12 -\n", 100.0f, 50.0f, QUANTITE_INVALIDE},
                    CasRefus{"tropLourd", "12 21", 1000.0f, 50.0f, TROP_LOURD},
                    CasRefus{"tropLourdEtTropGrand", "12 100", 100.0f, 50.0f, TROP_LOURD},
                    CasRefus{"tropGrand", "12 11", 100.0f, 1000.0f, TROP_GRAND},
                    CasRefus{"chargeNegativeQuantiteNulle", "12 0", 100.0f, -0.5f, TROP_LOURD},
                    CasRefus{"volumeNegatifQuantiteNulle", "12 0", -0.5f, 50.0f, TROP_GRAND},
                    // 0.15 x 3 as floats is 0.450000018, above the float of 0.45 (0.449999988);
                    // from the decimal texts in double it would be 0.44999999999999996 and pass.
                    CasRefus{"arrondiAuDessusDeLaLimite", "30 3", 0.45f, 50.0f, TROP_GRAND}),
    nomDuCas<CasRefus>);

TEST(Ajout, FinDeSaisieNeChangeRien)
{
    for (const char* entree : {"", "12", "12 "}) {
        Boutique b;
        const Boutique avant;
        Lecture lecture = LECTURE_VALEUR;
        const Sortie sortie = b.ajouter(entree, 100.0f, 50.0f, lecture);
        EXPECT_EQ(lecture, LECTURE_FIN) << entree;
        EXPECT_EQ(sortie.out, std::strlen(entree) == 0 ? QUESTION_REF : QUESTIONS_AJOUT);
        EXPECT_EQ(std::memcmp(&b.panier, &avant.panier, sizeof b.panier), 0);
        EXPECT_EQ(std::memcmp(&b.clients, &avant.clients, sizeof b.clients), 0);
    }
}

TEST(Ajout, LigneAjouteeEtPremierClientCredite)
{
    Boutique b;
    Lecture lecture = LECTURE_FIN;
    const Sortie sortie = b.ajouter("12 3\n", 100.0f, 50.0f, lecture);
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(b.panier.nb, 2);
    EXPECT_EQ(b.panier.refs[1], 12);
    EXPECT_EQ(b.panier.quantites[1], 3);
    EXPECT_EQ(b.panier.refs[0], 7);
    // The first entry of number 9 is credited, the later one with the same number is not.
    EXPECT_TRUE(memesBits(b.clients.cagnotte[1], 4.49699974f)) << b.clients.cagnotte[1];
    EXPECT_TRUE(memesBits(b.clients.cagnotte[2], 50.0f));
    EXPECT_TRUE(memesBits(b.clients.cagnotte[0], 10.0f));
    EXPECT_EQ(sortie.out,
              QUESTIONS_AJOUT
                  + "Contenu du panier : 7 12 \n"
                    "Référence : 12\nQuantité : 3\nRécap :\n"
                    "Réf   Qté   Poids   Vol     PrixU   PoidsTot   VolTot   PrixTot   Cagnotte\n"
                    "12   3     2.50        10.00      4.99     7.50           30.00      14.97"
                    "      4.50\n"
                    "Prix total à payer: 14.97 euros\nCagnotte totale : 4.50 euros\n"
                    "Volume utilise : 30.00 litres\nVolume restant : 70.00 litres\n"
                    "Charge Actuelle: 7.50 kg\nCharge restante: 42.50 kg\n");
}

struct CasCagnotte {
    const char* nom;
    float prix;  // unit price, quantity 1
    float avant; // the client's kitty before
    float apres; // the kitty stored after the credit
    const char* affiche;
};

class Cagnotte : public testing::TestWithParam<CasCagnotte>
{
};

// The credit is one fused multiply-add in double of the double nearest 0.1, rounded to float.
TEST_P(Cagnotte, UnDixiemeEnDoubleArrondiEnFloat)
{
    const CasCagnotte& cas = GetParam();
    Boutique b;
    b.articles.prix[2] = cas.prix;
    b.clients.cagnotte[1] = cas.avant;
    Lecture lecture = LECTURE_FIN;
    const Sortie sortie = b.ajouter("20 1", 100.0f, 50.0f, lecture);
    EXPECT_TRUE(memesBits(b.clients.cagnotte[1], cas.apres))
        << b.clients.cagnotte[1] << " instead of " << cas.apres;
    EXPECT_NE(sortie.out.find(std::string("Cagnotte totale : ") + cas.affiche + " euros\n"),
              std::string::npos)
        << sortie.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Cagnotte,
    testing::Values(
        // 0.1 x 0.05 is just above 0.005 in double and rounds to the float below it: 0.00.
        // A 0.1f factor gives 0.00500000035 and a kitty kept in double 0.0050000001: 0.01.
        CasCagnotte{"dixiemeDouble", 0.05f, 0.0f, 0.00499999989f, "0.00"},
        // fmaf(0.1f, 0.15f, 0.05f) would give 0.0650000051 and print 0.07.
        CasCagnotte{"pasDeFmafEnFloat", 0.15f, 0.05f, 0.0649999976f, "0.06"},
        // The sum in double is 0.0349999994 (0.03 printed); stored as a float it is
        // 0.0350000001 and prints 0.04.
        CasCagnotte{"arrondiEnFloat", 0.05f, 0.03f, 0.0350000001f, "0.04"},
        // 0.1 x -5 in double is just below -0.5: the fused sum with 0.5 leaves -2.8e-17 and
        // prints -0.00, where rounding the product first would leave 0 and print 0.00.
        CasCagnotte{"fusionEnDouble", -5.0f, 0.5f, -2.77555756e-17f, "-0.00"},
        CasCagnotte{"prixNegatif", -20.0f, 1.0f, -1.0f, "-1.00"}),
    nomDuCas<CasCagnotte>);

TEST(Ajout, ClientAbsentRienNestCredite)
{
    Boutique b;
    const Boutique avant;
    Lecture lecture = LECTURE_FIN;
    const Sortie sortie = b.ajouter("12 1", 100.0f, 50.0f, lecture, 77);
    EXPECT_EQ(b.panier.nb, 2);
    EXPECT_EQ(std::memcmp(&b.clients, &avant.clients, sizeof b.clients), 0);
    EXPECT_NE(sortie.out.find("4.99      0.00\n"), std::string::npos) << sortie.out;
    EXPECT_NE(sortie.out.find("Cagnotte totale : 0.00 euros\n"), std::string::npos);
}

TEST(Ajout, LimitesAtteintesEnSimplePrecision)
{
    // 0.1f x 7 rounds to the float of 0.7 exactly, as 0.05f x 7 does to that of 0.35: both
    // limits are met and pass; the products in double of the same floats are above them.
    Boutique b;
    b.articles.volume[2] = 0.05f;
    Lecture lecture = LECTURE_FIN;
    const Sortie sortie = b.ajouter("20 7", 0.35f, 0.7f, lecture);
    EXPECT_EQ(b.panier.nb, 2);
    EXPECT_NE(sortie.out.find("Volume restant : 0.00 litres\n"), std::string::npos) << sortie.out;
    EXPECT_NE(sortie.out.find("Charge restante: 0.00 kg\n"), std::string::npos);
}

// panierDe: a cart holding the given lines (reference, quantity) in order; returns it
Panier panierDe(std::initializer_list<std::pair<int, int>> lignes)
{
    Panier panier{};
    for (const auto& [reference, quantite] : lignes) {
        panier.refs[panier.nb] = reference;
        panier.quantites[panier.nb] = quantite;
        ++panier.nb;
    }
    return panier;
}

// A cart of three lines: 1 x 10, 2 x 20, 3 x 30.
struct Panier3 {
    Panier panier = panierDe({{1, 10}, {2, 20}, {3, 30}});
};

struct CasSuppression {
    const char* nom;
    const char* entree;
    std::string message;
    int nb;
    int refs[3];
    int quantites[3];
};

class Suppression : public testing::TestWithParam<CasSuppression>
{
};

TEST_P(Suppression, LesLignesSuivantesDescendent)
{
    const CasSuppression& cas = GetParam();
    Panier3 p;
    Lecture lecture = LECTURE_FIN;
    const Sortie sortie = executer(cas.entree, [&] {
        lecture = supprimer_article_du_panier(p.panier.refs, p.panier.quantites, p.panier.nb);
    });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(sortie.out, QUESTION_SUPPR + cas.message);
    ASSERT_EQ(p.panier.nb, cas.nb);
    for (int i = 0; i < cas.nb; ++i) {
        EXPECT_EQ(p.panier.refs[i], cas.refs[i]) << i;
        EXPECT_EQ(p.panier.quantites[i], cas.quantites[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Suppression,
    testing::Values(CasSuppression{"premiere", "1", SUPPRIME, 2, {2, 3}, {20, 30}},
                    CasSuppression{"milieu", "2", SUPPRIME, 2, {1, 3}, {10, 30}},
                    CasSuppression{"derniere", "3", SUPPRIME, 2, {1, 2}, {10, 20}},
                    CasSuppression{"absente", "4", PAS_DANS_LE_PANIER, 3, {1, 2, 3}, {10, 20, 30}},
                    CasSuppression{
                        "illisible", "x1", PAS_DANS_LE_PANIER, 3, {1, 2, 3}, {10, 20, 30}}),
    nomDuCas<CasSuppression>);

TEST(Suppression, SeuleLignePuisPanierVide)
{
    Panier p = panierDe({{0, 4}});
    // An unreadable answer never stands for reference 0.
    Lecture lecture = LECTURE_FIN;
    Sortie sortie =
        executer("abc", [&] { lecture = supprimer_article_du_panier(p.refs, p.quantites, p.nb); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(sortie.out, QUESTION_SUPPR + PAS_DANS_LE_PANIER);
    EXPECT_EQ(p.nb, 1);
    Lecture seconde = LECTURE_FIN;
    sortie = executer("0\n0\n", [&] {
        lecture = supprimer_article_du_panier(p.refs, p.quantites, p.nb);
        seconde = supprimer_article_du_panier(p.refs, p.quantites, p.nb);
    });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(seconde, LECTURE_VALEUR);
    EXPECT_EQ(sortie.out, QUESTION_SUPPR + SUPPRIME + QUESTION_SUPPR + PAS_DANS_LE_PANIER);
    EXPECT_EQ(p.nb, 0);
}

TEST(Suppression, FinDeSaisie)
{
    Panier3 p;
    Lecture lecture = LECTURE_VALEUR;
    const Sortie sortie = executer(" \n", [&] {
        lecture = supprimer_article_du_panier(p.panier.refs, p.panier.quantites, p.panier.nb);
    });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, QUESTION_SUPPR);
    EXPECT_EQ(p.panier.nb, 3);
}

// resume: prints the summary of cart p against the catalogue of b; returns what it printed
std::string resume(const Boutique& b, const Panier& p, int nbArticles)
{
    return executer("",
                    [&] {
                        affiche_recap_panier(p.refs, p.nb, b.articles.ref, b.articles.poids,
                                             b.articles.volume, b.articles.prix, p.quantites,
                                             nbArticles);
                    })
        .out;
}

TEST(Resume, ArticleAbsentArreteSansTotaux)
{
    Boutique b;
    const Panier p = panierDe({{12, 3}, {99, 1}, {7, 1}});
    EXPECT_EQ(resume(b, p, b.articles.nb),
              ENTETE_RESUME + "12\t 3\t 2.50\t 10.00\t 4.99\t 7.50\t 30.00\t 14.97\n"
                  + ARTICLE_NON_TROUVE);
    // Without a catalogue the first line already stops it.
    EXPECT_EQ(resume(b, p, -1), ENTETE_RESUME + ARTICLE_NON_TROUVE);
}

TEST(Resume, PremierArticleDeLaReferenceEtTotauxFusionnes)
{
    Boutique b;
    // Reference 12 stands twice in the catalogue; the first entry is used.
    b.articles.prix[0] = 9696.46f;
    b.articles.prix[1] = 1547.76f;
    const Panier p = panierDe({{7, 1}, {12, 20}});
    // 1547.76 + 9696.46 x 20 as one fused step: 195476.95. Rounding the product first gives
    // 195476.97, a sum in double 195476.96.
    EXPECT_EQ(resume(b, p, b.articles.nb),
              ENTETE_RESUME
                  + "7\t 1\t 1.50\t 2.00\t 1547.76\t 1.50\t 2.00\t 1547.76\n"
                    "12\t 20\t 2.50\t 10.00\t 9696.46\t 50.00\t 200.00\t 193929.20\n"
                    "Prix total à payer: 195476.95 euros\n"
                    "Volume utilise : 202.00 litres\nCharge Actuelle: 51.50 kg\n");
}

TEST(Resume, PanierVide)
{
    Boutique b;
    EXPECT_EQ(resume(b, panierDe({}), b.articles.nb),
              ENTETE_RESUME
                  + "Prix total à payer: 0.00 euros\nVolume utilise : 0.00 litres\n"
                    "Charge Actuelle: 0.00 kg\n");
}

} // namespace
