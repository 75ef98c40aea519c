// client_test.cpp: the client interface as a whole: login, then the end of input wherever it
// comes.
#include <string>

#include <gtest/gtest.h>

#include "client/client.h"
#include "outils.h"

namespace
{

const std::string TAILLE = "Veuillez saisir la taille disponible du véhicule (en litres) : ";
const std::string CHARGE = "Veuillez saisir la charge maximale autorisée (en kg) : ";
const std::string NUMERO = "Veuillez saisir votre numéro de client : ";
const std::string CONNEXION = TAILLE + CHARGE + NUMERO;
const std::string NON_TROUVE = "Client non trouvé. Impossible d'utiliser l'application.\n";
const std::string SUSPENDU = "Le client est suspendu et ne peut pas utiliser l'application.\n";
// The box opens with a blank line, which the fragment leaves to the line before it.
const std::string CADRE = "\n" + fragment("menu-client");
const std::string MENU = CADRE + "Vous choisissez: ";
const std::string RELANCE = CADRE + "Veuillez entrer un choix valide : ";
const std::string AU_REVOIR = "Au revoir !\n";
const std::string QUESTION_REF = "Entrez la référence de l'article : ";
const std::string QUESTIONS_AJOUT = QUESTION_REF + "Entrez la quantité : ";
const std::string QUESTION_SUPPR = "Entrez la référence de l'article à supprimer : ";
const std::string ARTICLE_NON_TROUVE =
    "Article non trouvé. Veuillez entrer une référence valide.\n";

// session: runs the client interface in a fresh folder holding the given files (nullptr: the
// file is absent); returns what it printed
Sortie session(const char* articles, const char* clients, const std::string& entree)
{
    DossierTemporaire dossier;
    if (articles != nullptr) {
        ecrireFichier("donnee/articles.txt", articles);
    }
    if (clients != nullptr) {
        ecrireFichier("donnee/client.txt", clients);
    }
    return executer(entree, [] { global_client(); });
}

struct CasConnexion {
    const char* nom;
    const char* registre; // nullptr: no register file
    const char* entree;
    std::string suite; // what follows the three login prompts
};

class Connexion : public testing::TestWithParam<CasConnexion>
{
};

TEST_P(Connexion, LePremierNumeroDecide)
{
    const CasConnexion& cas = GetParam();
    const Sortie sortie = session("12 2.5 10 4.99\n", cas.registre, cas.entree);
    EXPECT_EQ(sortie.out, CONNEXION + cas.suite);
    EXPECT_EQ(sortie.err, cas.registre == nullptr ? "fopen: No such file or directory\n" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Connexion,
    testing::Values(
        CasConnexion{"drapeau0", "1 0 0\n", "100 50 1\n9\n", MENU + AU_REVOIR},
        CasConnexion{"drapeau1", "1 0 1\n", "100 50 1\n9\n", SUSPENDU},
        CasConnexion{"drapeau2", "1 0 2\n", "100 50 1\n9\n", MENU + AU_REVOIR},
        CasConnexion{"drapeauMoins1", "1 0 -1\n", "100 50 1\n9\n", MENU + AU_REVOIR},
        CasConnexion{"inconnu", "1 0 0\n3 0 0\n", "100 50 2\n9\n", NON_TROUVE},
        // Only the first entry with the number is ever reached.
        CasConnexion{"doublePremierSuspendu", "8 0 1\n8 0 0\n", "100 50 8\n9\n", SUSPENDU},
        CasConnexion{"doublePremierAdmis", "8 0 0\n8 0 1\n", "100 50 8\n9\n", MENU + AU_REVOIR},
        // An unreadable number matches no entry, 0 and the extreme values included.
        CasConnexion{"illisibleFaceAZero", "0 0 0\n", "100 50 abc\n", NON_TROUVE},
        CasConnexion{"illisibleFaceAuxBornes", "-2147483648 0 0\n2147483647 0 0\n", "100 50 -x\n",
                     NON_TROUVE},
        CasConnexion{"registreVide", "", "100 50 1\n9\n", NON_TROUVE},
        CasConnexion{"registreAbsent", nullptr, "100 50 1\n9\n", NON_TROUVE},
        // Zero and negative limits are taken as typed.
        CasConnexion{"limitesNegatives", "1 0 0\n", "-5 -0.5 1\n9\n", MENU + AU_REVOIR}),
    nomDuCas<CasConnexion>);

struct CasFin {
    const char* nom;
    const char* entree;
    std::string sortie;
};

class FinDeSaisie : public testing::TestWithParam<CasFin>
{
};

// Wherever the input ends, the interface returns at once and prints nothing more.
TEST_P(FinDeSaisie, RienApresLaDerniereQuestion)
{
    const CasFin& cas = GetParam();
    const Sortie sortie = session("12 2.5 10 4.99\n", "1 0 0\n", cas.entree);
    EXPECT_EQ(sortie.out, cas.sortie);
    EXPECT_EQ(sortie.err, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FinDeSaisie,
    testing::Values(
        CasFin{"avantLaTaille", "", TAILLE}, CasFin{"avantLaCharge", "100 ", TAILLE + CHARGE},
        CasFin{"avantLeNumero", "100 50", CONNEXION},
        CasFin{"apresUneTailleIllisible", "abc", CONNEXION + NON_TROUVE},
        CasFin{"auMenu", "100 50 1\n", CONNEXION + MENU},
        CasFin{"surUnChoixRefuse", "100 50 1\n12", CONNEXION + MENU + RELANCE},
        CasFin{"apresLaRelance", "100 50 1\nabc\n", CONNEXION + MENU + RELANCE},
        CasFin{"avantLaReference", "100 50 1\n2\n", CONNEXION + MENU + QUESTION_REF},
        CasFin{"avantLaQuantite", "100 50 1\n2 12\n", CONNEXION + MENU + QUESTIONS_AJOUT},
        // Both answers fail on the word, which the menu then refuses and discards
        // with the input, before its retry prompt.
        CasFin{"motSansFinDeLigne", "100 50 1\n2 mot",
               CONNEXION + MENU + QUESTIONS_AJOUT + ARTICLE_NON_TROUVE + MENU + RELANCE},
        CasFin{"avantLaSuppression", "100 50 1\n3", CONNEXION + MENU + QUESTION_SUPPR},
        CasFin{"apresUnChoixSansOperation", "100 50 1\n4",
               CONNEXION + MENU + "Veuillez entrer un choix valide !\n" + MENU}),
    nomDuCas<CasFin>);

} // namespace
