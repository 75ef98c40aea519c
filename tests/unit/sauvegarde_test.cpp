// sauvegarde_test.cpp: saving the catalogue: the format written and read back, and what the file
// keeps: its links, its mode and owner, its folder's other files, and the old catalogue whenever
// the new one cannot be written.
#include <cstdio>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "outils.h"

namespace fs = std::filesystem;

namespace
{

// The user that privileged runs become to meet the system's permission checks.
constexpr uid_t PERSONNE = 65534;

const char* const ANCIEN = "1 1 1 1\n";
// sauver: saves the one-article catalogue of NOUVEAU; returns what it printed
Sortie sauver()
{
    return executer("", sauverNouveau);
}

// sauverSansPrivilege: the same save in a child process that runs as an ordinary user (it drops
// root's privileges first, keeping groupe as its one other group, the folder being made
// reachable for it); returns its standard error
std::string sauverSansPrivilege(gid_t groupe = PERSONNE)
{
    if (geteuid() == 0) {
        // The folders above a test's own are root's alone in CI; relative paths need only this one.
        fs::permissions(".", fs::perms(0755));
    }
    int tube[2];
    if (pipe(tube) != 0) {
        return "pipe failed";
    }
    std::fflush(nullptr);
    const pid_t enfant = fork();
    if (enfant == 0) {
        close(tube[0]);
        dup2(tube[1], STDERR_FILENO);
        if (geteuid() == 0
            && (setgroups(1, &groupe) != 0 || setresgid(PERSONNE, PERSONNE, PERSONNE) != 0
                || setresuid(PERSONNE, PERSONNE, PERSONNE) != 0)) {
            std::fputs("could not drop privileges\n", stderr);
            _exit(1);
        }
        sauverNouveau();
        std::fflush(nullptr);
        _exit(0);
    }
    close(tube[1]);
    std::string erreur;
    char morceau[256];
    for (ssize_t n; (n = read(tube[0], morceau, sizeof morceau)) > 0;) {
        erreur.append(morceau, static_cast<std::size_t>(n));
    }
    close(tube[0]);
    int statut = -1;
    waitpid(enfant, &statut, 0);
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
        erreur += "child failed";
    }
    return erreur;
}

// mode: the permission bits of chemin, links not followed; returns them
mode_t mode(const std::string& chemin)
{
    struct stat etat {
    };
    lstat(chemin.c_str(), &etat);
    return etat.st_mode & 07777;
}

TEST(Sauvegarde, AllerRetourSansFichierTemporaireRestant)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    const Sortie sortie = sauver();
    EXPECT_EQ(sortie.out + sortie.err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "client.txt"}));
}

// Whatever stands in the way, the catalogue and its folder stay as they were.
TEST(Sauvegarde, CeQuiNePeutEtreEcritEstSignaleEtLaisse)
{
    DossierTemporaire dossier;
    fs::create_directory("donnee/articles.txt");
    EXPECT_EQ(sauver().err, "fopen: Is a directory\n");
    EXPECT_TRUE(fs::is_directory("donnee/articles.txt"));
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
    fs::remove("donnee/articles.txt");

    // A pipe is refused before anything opens it: the save neither waits for a reader nor
    // replaces it.
    ASSERT_EQ(mkfifo("donnee/articles.txt", 0644), 0);
    EXPECT_EQ(sauver().err, "fopen: Invalid argument\n");
    EXPECT_TRUE(fs::is_fifo("donnee/articles.txt"));
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
    fs::remove("donnee/articles.txt");

    fs::create_symlink("articles.txt", "donnee/articles.txt");
    EXPECT_EQ(sauver().err, "fopen: Too many levels of symbolic links\n");
    EXPECT_TRUE(fs::is_symlink("donnee/articles.txt"));
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
}

TEST(Sauvegarde, UnCatalogueEnLectureSeuleEstLaisse)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    fs::permissions("donnee", fs::perms(0777));
    fs::permissions("donnee/articles.txt", fs::perms(0444));
    EXPECT_EQ(sauverSansPrivilege(), "fopen: Permission denied\n");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), ANCIEN);
    EXPECT_EQ(mode("donnee/articles.txt"), 0444u);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});

    // The control: the same user replaces a catalogue that it may write.
    fs::permissions("donnee/articles.txt", fs::perms(0666));
    EXPECT_EQ(sauverSansPrivilege(), "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(mode("donnee/articles.txt"), 0666u);
}

TEST(Sauvegarde, UnDossierSansDroitDEcritureLaisseLeCatalogue)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    fs::permissions("donnee/articles.txt", fs::perms(0666));
    fs::permissions("donnee", fs::perms(0555));
    // The catalogue itself may be written, but no temporary file can be made beside it, and the
    // save never falls back to writing in place.
    EXPECT_EQ(sauverSansPrivilege(), "fopen: Permission denied\n");
    fs::permissions("donnee", fs::perms(0755));
    EXPECT_EQ(lireFichier("donnee/articles.txt"), ANCIEN);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
}

// A folder that may be written but not read: the new catalogue is in place, and the sync of the
// folder, which cannot open it, is reported.
TEST(Sauvegarde, UnDossierQuiNePeutEtreLuEstSignaleApresLeRemplacement)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    fs::permissions("donnee/articles.txt", fs::perms(0666));
    fs::permissions("donnee", fs::perms(0333));
    EXPECT_EQ(sauverSansPrivilege(), "open: Permission denied\n");
    fs::permissions("donnee", fs::perms(0755));
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
}

TEST(Sauvegarde, UnLienResteUnLienEtSaCibleEstRemplacee)
{
    DossierTemporaire dossier;
    fs::create_directories("ailleurs/fond");
    ecrireFichier("ailleurs/fond/catalogue.txt", ANCIEN);
    // Two links, the first relative to its own folder, the second absolute.
    fs::create_symlink(fs::absolute("ailleurs/fond/catalogue.txt"), "ailleurs/lien");
    fs::create_symlink("../ailleurs/lien", "donnee/articles.txt");
    EXPECT_EQ(sauver().err, "");
    EXPECT_TRUE(fs::is_symlink("donnee/articles.txt"));
    EXPECT_TRUE(fs::is_symlink("ailleurs/lien"));
    EXPECT_EQ(lireFichier("ailleurs/fond/catalogue.txt"), NOUVEAU);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
    EXPECT_EQ(entrees("ailleurs/fond"), Noms{"catalogue.txt"});
}

// A target whose path, as the link gives it, is 4,084 characters long: the temporary name beside
// it, 7 characters more, still fits below PATH_MAX.
TEST(Sauvegarde, UneCibleAuCheminLongEstRemplacee)
{
    DossierTemporaire dossier;
    std::string dossiers;
    for (int i = 0; i < 40; ++i) {
        dossiers += std::string(99, 'd') + "/";
    }
    fs::create_directories(dossiers);
    const std::string cible = dossiers + std::string(74, 'c');
    ecrireFichier(cible, ANCIEN);
    fs::create_symlink("../" + cible, "donnee/articles.txt");
    ASSERT_EQ(("donnee/../" + cible).size(), 4084u);
    EXPECT_EQ(sauver().err, "");
    EXPECT_EQ(lireFichier(cible), NOUVEAU);
    EXPECT_TRUE(fs::is_symlink("donnee/articles.txt"));
}

TEST(Sauvegarde, UnLienPendantNommeLeFichierACreer)
{
    DossierTemporaire dossier;
    const mode_t masque = umask(027);
    fs::create_symlink("nouveau.txt", "donnee/articles.txt");
    const std::string erreur = sauver().err;
    umask(masque);
    EXPECT_EQ(erreur, "");
    EXPECT_TRUE(fs::is_symlink("donnee/articles.txt"));
    EXPECT_EQ(lireFichier("donnee/nouveau.txt"), NOUVEAU);
    // The mode that the standard opening would give a new file.
    EXPECT_EQ(mode("donnee/nouveau.txt"), 0640u);
    EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "nouveau.txt"}));
}

TEST(Sauvegarde, LeModeEtLeProprietaireSontGardes)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown("donnee/articles.txt", PERSONNE, PERSONNE), 0);
    }
    // The set-user-ID and set-group-ID bits too, which a change of owner clears.
    ASSERT_EQ(chmod("donnee/articles.txt", 06604), 0);
    EXPECT_EQ(sauver().err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(mode("donnee/articles.txt"), 06604u);
    struct stat etat {
    };
    ASSERT_EQ(stat("donnee/articles.txt", &etat), 0);
    EXPECT_EQ(etat.st_uid, root ? PERSONNE : geteuid());
    EXPECT_EQ(etat.st_gid, root ? PERSONNE : getegid());
}

// A member of the catalogue's group who saves it keeps that group, so that the group's other
// members still reach the new file.
TEST(Sauvegarde, UnMembreDuGroupeGardeLeGroupe)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    const gid_t groupe = geteuid() == 0 ? 4242 : getegid();
    if (geteuid() == 0) {
        ASSERT_EQ(chown("donnee/articles.txt", 0, groupe), 0);
    }
    ASSERT_EQ(chmod("donnee/articles.txt", 0664), 0);
    fs::permissions("donnee", fs::perms(0777));
    EXPECT_EQ(sauverSansPrivilege(groupe), "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    struct stat etat {
    };
    ASSERT_EQ(stat("donnee/articles.txt", &etat), 0);
    EXPECT_EQ(etat.st_gid, groupe);
    EXPECT_EQ(etat.st_mode & 07777, 0664u);
}

TEST(Sauvegarde, UnLienPlanteAuNomDUneSauvegardeNaiveNEstPasSuivi)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    ecrireFichier("victime.txt", "intact\n");
    fs::create_symlink("../victime.txt", "donnee/articles.txt.tmp");
    EXPECT_EQ(sauver().err, "");
    EXPECT_EQ(lireFichier("victime.txt"), "intact\n");
    EXPECT_TRUE(fs::is_symlink("donnee/articles.txt.tmp"));
    EXPECT_FALSE(fs::is_symlink("donnee/articles.txt"));
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "articles.txt.tmp"}));
}

TEST(Sauvegarde, UnLienDurGardeLAncienContenu)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    fs::create_hard_link("donnee/articles.txt", "copie.txt");
    EXPECT_EQ(sauver().err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(lireFichier("copie.txt"), ANCIEN);
}

TEST(SauvegardArticles, FormatEtAllerRetour)
{
    DossierTemporaire dossier;
    const int ref[] = {17, -3, 0};
    const float poids[] = {2.5f, 0.1f, 0.0000004f};
    const float volume[] = {12.0f, 1234.5678f, 1e-6f};
    const float prix[] = {9.99f, 0.0f, 99999.99f};
    const Sortie sortie = executer("", [&] { sauvegardArticles(ref, poids, volume, prix, 3); });
    EXPECT_EQ(sortie.out + sortie.err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), "17 2.500000 12.000000 9.990000\n"
                                                  "-3 0.100000 1234.567749 0.000000\n"
                                                  "0 0.000000 0.000001 99999.992188\n");
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});

    TableArticles relu{};
    const Sortie chargement = executer("", [&] {
        relu.nb = chargementArticles(relu.ref, relu.poids, relu.volume, relu.prix, TAILLE_TABLEAU);
    });
    EXPECT_EQ(chargement.out + chargement.err, "");
    ASSERT_EQ(relu.nb, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(relu.ref[i], ref[i]);
        EXPECT_NEAR(relu.poids[i], poids[i], 5e-7);
        EXPECT_NEAR(relu.volume[i], volume[i], 5e-7 * 1235);
        EXPECT_NEAR(relu.prix[i], prix[i], 5e-7 * 100000);
    }
}

TEST(SauvegardArticles, UnCompteNulLaisseUnFichierVide)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "1 1 1 1\n");
    const int ref[] = {1};
    const float valeur[] = {1.0f};
    for (int nb : {0, -1}) {
        const Sortie sortie =
            executer("", [&] { sauvegardArticles(ref, valeur, valeur, valeur, nb); });
        EXPECT_EQ(sortie.err, "");
        EXPECT_EQ(lireFichier("donnee/articles.txt"), "");
    }
}

TEST(SauvegardArticles, SansDossierRienNEstCree)
{
    DossierTemporaire dossier;
    std::filesystem::remove("donnee");
    const int ref[] = {2};
    const float valeur[] = {2.0f};
    const Sortie sortie = executer("", [&] { sauvegardArticles(ref, valeur, valeur, valeur, 1); });
    EXPECT_EQ(sortie.err, "fopen: No such file or directory\n");
    EXPECT_FALSE(std::filesystem::exists("donnee"));
}

} // namespace
