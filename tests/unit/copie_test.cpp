// copie_test.cpp: the backup of a file to mend. A .orig already there is taken as the backup
// only when it is an interrupted run's: a regular file of one name, another file than the
// original, with its bytes; any other is refused and left as it is. The temporary files of a
// repair are known by their exact names, and the check names those left beside a file or its
// link's target, nothing else.
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/copie.h"
#include "verifier/correction.h"
#include "verifier/temporaires.h"
#include "verifier/verifier.h"

namespace fs = std::filesystem;

namespace
{

const char* const CATALOGUE = "7 1,5 2 3,45\n";
const char* const CORRIGE = "7 1.5 2 3.45\n";
const char* const DEJA_LA =
    "boutique-verifier : « donnee/articles.txt » n'est pas corrigé : la copie "
    "« donnee/articles.txt.orig » existe déjà et ne sera pas écrasée ; rien "
    "n'est changé.\n";

// What is at donnee/articles.txt.orig before the repair.
enum Existante {
    IDENTIQUE,           // a copy of the catalogue: an interrupted run's backup
    DIFFERENTE,          // other bytes
    PLUS_LONGUE,         // the catalogue's bytes and one more
    LIEN_SYMBOLIQUE,     // a link to a copy of the catalogue
    DEUX_NOMS,           // a copy of the catalogue with a second name
    DOSSIER,             // a folder
    LE_FICHIER_LUI_MEME, // a second name of the catalogue itself
};

struct CasExistante {
    const char* nom;
    Existante existante;
    const char* erreur; // nullptr: taken as the backup, the catalogue mended
};

class CopieExistante : public testing::TestWithParam<CasExistante>
{
};

// preparer: puts at donnee/articles.txt.orig what existante says
void preparer(Existante existante)
{
    const std::string orig = "donnee/articles.txt.orig";
    switch (existante) {
    case IDENTIQUE:
        ecrireFichier(orig, CATALOGUE);
        break;
    case DIFFERENTE:
        ecrireFichier(orig, "7 1,5 2 3,46\n");
        break;
    case PLUS_LONGUE:
        ecrireFichier(orig, std::string(CATALOGUE) + "\n");
        break;
    case LIEN_SYMBOLIQUE:
        ecrireFichier("donnee/copie", CATALOGUE);
        fs::create_symlink("copie", orig);
        break;
    case DEUX_NOMS:
        ecrireFichier(orig, CATALOGUE);
        fs::create_hard_link(orig, "donnee/copie");
        break;
    case DOSSIER:
        fs::create_directory(orig);
        break;
    case LE_FICHIER_LUI_MEME:
        fs::create_hard_link("donnee/articles.txt", orig);
        break;
    }
}

TEST_P(CopieExistante, NEstPriseQueSiCEstLaCopieDuFichier)
{
    const CasExistante& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", CATALOGUE);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    preparer(cas.existante);
    const Noms avant = entrees("donnee");
    const std::string orig = lireFichier("donnee/articles.txt.orig");
    const fs::file_status type = fs::symlink_status("donnee/articles.txt.orig");
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(entrees("donnee"), avant);
    EXPECT_EQ(fs::symlink_status("donnee/articles.txt.orig").type(), type.type());
    EXPECT_EQ(lireFichier("donnee/articles.txt.orig"), orig);
    if (cas.erreur == nullptr) {
        EXPECT_EQ(statut, 0);
        EXPECT_EQ(sortie.err, "");
        EXPECT_EQ(lireFichier("donnee/articles.txt"), CORRIGE);
    } else {
        EXPECT_EQ(statut, 2);
        EXPECT_EQ(sortie.err, cas.erreur);
        EXPECT_EQ(lireFichier("donnee/articles.txt"), CATALOGUE);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CopieExistante,
    testing::Values(
        CasExistante{"identique", IDENTIQUE, nullptr},
        CasExistante{"differente", DIFFERENTE, DEJA_LA},
        CasExistante{"plus_longue", PLUS_LONGUE, DEJA_LA},
        CasExistante{"lien_symbolique", LIEN_SYMBOLIQUE, DEJA_LA},
        CasExistante{"deux_noms", DEUX_NOMS, DEJA_LA}, CasExistante{"dossier", DOSSIER, DEJA_LA},
        CasExistante{"le_fichier_lui_meme", LE_FICHIER_LUI_MEME,
                     "boutique-verifier : « donnee/articles.txt » n'est pas corrigé : le fichier a "
                     "d'autres noms (liens physiques) : corrigez-le à la main ; rien n'est "
                     "changé.\n"}),
    nomDuCas<CasExistante>);

struct CasNom {
    const char* nom;
    const char* entree;
    bool temporaire;
};

class NomDeTemporaire : public testing::TestWithParam<CasNom>
{
};

TEST_P(NomDeTemporaire, EstExactementLeMotif)
{
    EXPECT_EQ(estTemporaireDeCorrection(GetParam().entree, "articles.txt"), GetParam().temporaire);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, NomDeTemporaire,
    testing::Values(CasNom{"motif", ".articles.txt.correction-AbC123", true},
                    CasNom{"chiffres", ".articles.txt.correction-000000", true},
                    CasNom{"minuscules", ".articles.txt.correction-zzzzzz", true},
                    CasNom{"cinq_caracteres", ".articles.txt.correction-AbC12", false},
                    CasNom{"sept_caracteres", ".articles.txt.correction-AbC1234", false},
                    CasNom{"tiret", ".articles.txt.correction-AbC-12", false},
                    CasNom{"souligne", ".articles.txt.correction-AbC12_", false},
                    CasNom{"hors_ascii", ".articles.txt.correction-AbC1\xC3\xA9", false},
                    CasNom{"sans_point_devant", "articles.txt.correction-AbC123", false},
                    CasNom{"deux_points_devant", "..articles.txt.correction-AbC123", false},
                    CasNom{"autre_fichier", ".client.txt.correction-AbC123", false},
                    CasNom{"nom_plus_long", ".articles.txt2.correction-AbC123", false},
                    CasNom{"sans_marque", ".articles.txt.AbC123", false},
                    CasNom{"sauvegarde_du_programme", "articles.txt.AbC123", false},
                    CasNom{"copie", ".articles.txt.orig", false},
                    CasNom{"suivi", ".articles.txt.correction-AbC123.orig", false}),
    nomDuCas<CasNom>);

// Through a link, the temporary files are looked for beside its final target; a folder or a
// link of that name is none.
TEST(TemporairesLaisses, SontCherchesACoteDeLaCibleDuLien)
{
    DossierTemporaire dossier;
    fs::create_directory("vrai");
    ecrireFichier("vrai/catalogue.txt", "1 2.5 10 4.99\n");
    fs::create_symlink("../vrai/catalogue.txt", "donnee/articles.txt");
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    ecrireFichier("vrai/.catalogue.txt.correction-Xy12Ab", "1 2.5");
    fs::create_directory("vrai/.catalogue.txt.correction-Dossie");
    fs::create_symlink("catalogue.txt", "vrai/.catalogue.txt.correction-LienAb");
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = verifierBoutique(nullptr); });
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(sortie.err, "");
    EXPECT_EQ(sortie.out,
              "donnee/../vrai/.catalogue.txt.correction-Xy12Ab: note : fichier temporaire laissé "
              "par une correction interrompue : il n'est pas lu et peut être supprimé.\n"
              "donnee/articles.txt : 1 article, fichier lu en entier.\n"
              "donnee/client.txt : 1 client, fichier lu en entier.\n");
}

} // namespace
