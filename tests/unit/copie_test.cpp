// copie_test.cpp: the backup of a file to mend. The newest backup already there (<name>.orig, or
// the highest of <name>.orig.1, <name>.orig.2 and so on before the first free name) is taken
// only when it is an interrupted run's: a regular file of one name, another file than the
// original, with its bytes; any other is left as it is, and the new backup takes the next name,
// up to <name>.orig.999. A backup of two names whose other name is a repair's temporary file (a
// run killed between the two) gets that name removed and is taken. The temporary files of a
// repair are known by their exact names, and the check names those left beside a file or its
// link's target, nothing else.
#include <algorithm>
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
const char* const SUIVANTE =
    "donnee/articles.txt: original gardé dans « donnee/articles.txt.orig.1 » : "
    "les copies d'avant restent telles quelles.\n";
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
    bool prise; // taken as the backup: no other is made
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
    Noms attendues = entrees("donnee");
    const std::string orig = lireFichier("donnee/articles.txt.orig");
    const fs::file_status type = fs::symlink_status("donnee/articles.txt.orig");
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(fs::symlink_status("donnee/articles.txt.orig").type(), type.type());
    EXPECT_EQ(lireFichier("donnee/articles.txt.orig"), orig);
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(sortie.err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), CORRIGE);
    if (cas.prise) {
        EXPECT_EQ(sortie.out.find("original gardé"), std::string::npos) << sortie.out;
    } else {
        EXPECT_NE(sortie.out.find(SUIVANTE), std::string::npos) << sortie.out;
        EXPECT_EQ(lireFichier("donnee/articles.txt.orig.1"), CATALOGUE);
        attendues.push_back("articles.txt.orig.1");
        std::sort(attendues.begin(), attendues.end());
    }
    EXPECT_EQ(entrees("donnee"), attendues);
}

INSTANTIATE_TEST_SUITE_P(Cas, CopieExistante,
                         testing::Values(CasExistante{"identique", IDENTIQUE, true},
                                         CasExistante{"differente", DIFFERENTE, false},
                                         CasExistante{"plus_longue", PLUS_LONGUE, false},
                                         CasExistante{"lien_symbolique", LIEN_SYMBOLIQUE, false},
                                         CasExistante{"deux_noms", DEUX_NOMS, false},
                                         CasExistante{"dossier", DOSSIER, false}),
                         nomDuCas<CasExistante>);

// A second name of the catalogue itself at the backup's name: the file has other names, and a
// rename would leave them with the old text.
TEST(CopieExistante, LeFichierLuiMemeEstRefuse)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", CATALOGUE);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    preparer(LE_FICHIER_LUI_MEME);
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(statut, 2);
    EXPECT_EQ(sortie.err,
              "boutique-verifier : « donnee/articles.txt » n'est pas corrigé : le fichier a "
              "d'autres noms (liens physiques) : corrigez-le à la main ; rien n'est changé.\n");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), CATALOGUE);
    EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "articles.txt.orig", "client.txt"}));
}

// The backups already there, by number, and what the repair does with them.
struct CasNumeros {
    const char* nom;
    int derniere;         // the .orig.1 to .orig.N made before, N of them (-1: not even .orig)
    bool identique;       // the newest of them is a copy of the catalogue
    const char* nouvelle; // the name of the backup made, nullptr when one is taken
};

class CopiesNumerotees : public testing::TestWithParam<CasNumeros>
{
};

TEST_P(CopiesNumerotees, LaNouvellePrendLeNomSuivant)
{
    const CasNumeros& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", CATALOGUE);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    for (int n = 0; n <= cas.derniere; ++n) {
        const std::string nom =
            "donnee/articles.txt.orig" + (n == 0 ? std::string() : "." + std::to_string(n));
        ecrireFichier(nom, n == cas.derniere && cas.identique ? CATALOGUE : "autre\n");
    }
    Noms attendues = entrees("donnee");
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(statut, 0) << sortie.err;
    EXPECT_EQ(lireFichier("donnee/articles.txt"), CORRIGE);
    if (cas.nouvelle != nullptr) {
        EXPECT_EQ(lireFichier(std::string("donnee/") + cas.nouvelle), CATALOGUE);
        attendues.push_back(cas.nouvelle);
        std::sort(attendues.begin(), attendues.end());
    }
    EXPECT_EQ(entrees("donnee"), attendues);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CopiesNumerotees,
    testing::Values(CasNumeros{"aucune", -1, false, "articles.txt.orig"},
                    CasNumeros{"orig_autre", 0, false, "articles.txt.orig.1"},
                    CasNumeros{"orig_1_identique", 1, true, nullptr},
                    CasNumeros{"orig_1_autre", 1, false, "articles.txt.orig.2"},
                    CasNumeros{"orig_998_autre", 998, false, "articles.txt.orig.999"}),
    nomDuCas<CasNumeros>);

// Past <name>.orig.999 the repair is refused, and nothing is changed.
TEST(CopiesNumerotees, TropDeCopiesEstRefuse)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", CATALOGUE);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    ecrireFichier("donnee/articles.txt.orig", "autre\n");
    for (int n = 1; n <= 999; ++n) {
        ecrireFichier("donnee/articles.txt.orig." + std::to_string(n), "autre\n");
    }
    const Noms avant = entrees("donnee");
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(statut, 2);
    EXPECT_EQ(sortie.err,
              "boutique-verifier : « donnee/articles.txt » n'est pas corrigé : trop de copies, de "
              "« donnee/articles.txt.orig » à « donnee/articles.txt.orig.999 » : supprimez celles "
              "qui ne servent plus ; rien n'est changé.\n");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), CATALOGUE);
    EXPECT_EQ(entrees("donnee"), avant);
}

// A run killed between the backup's link() and the removal of its temporary name leaves the
// backup with that second name: the next run removes it and takes the backup.
TEST(CopieExistante, LaPaireLaisseeParUnArretEstReprise)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", CATALOGUE);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    ecrireFichier("donnee/articles.txt.orig", CATALOGUE);
    fs::create_hard_link("donnee/articles.txt.orig", "donnee/.articles.txt.correction-Ab12Cd");
    // Another file of the pattern, not the backup, is left as it is.
    ecrireFichier("donnee/.articles.txt.correction-Zz99Yy", CATALOGUE);
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(statut, 0) << sortie.err;
    EXPECT_EQ(sortie.err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), CORRIGE);
    EXPECT_EQ(fs::hard_link_count("donnee/articles.txt.orig"), 1U);
    EXPECT_EQ(entrees("donnee"), (Noms{".articles.txt.correction-Zz99Yy", "articles.txt",
                                       "articles.txt.orig", "client.txt"}));
}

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
