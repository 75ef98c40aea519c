// sauvegarde_pannes_test.cpp: the save's failure paths. Each failure is reported with the name
// of the call that failed, and leaves donnee/articles.txt exactly as it was with no temporary
// file beside it. A write that fails is caused for real (a file-size limit in a child process);
// the calls that do not fail on demand (fsync, fclose, rename and the steps before the first
// write) are made to fail by the library of tests/unit/panne/, preloaded into a child process
// that runs this same test program, filtered to the save alone. A lease is taken for real too,
// by a child process.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "outils.h"

namespace
{

const char* const ANCIEN = "1 1 1 1\n7 2.5 10 3.99\n";
// Set in the child process, which then only saves.
const char* const ENFANT = "BOUTIQUE_SAUVEGARDE_ENFANT";

// What a child process that saved left.
struct Enfant {
    int statut;         // its exit status, -1 when it did not exit
    std::string erreur; // its standard error: the save's report
    std::string sortie; // its standard output: the test program's own
};

// sauverAvecPanne: runs this program again in a child, in the working directory, filtered to
// the save, with the failure library preloaded and told to make panne fail; returns what the
// child left
Enfant sauverAvecPanne(const char* panne)
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        preparerPanne(ENFANT, panne, BOUTIQUE_PANNE_BIBLIOTHEQUE);
        const int out = open("sortie.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("erreur.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) {
            _exit(90);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execl("/proc/self/exe", "tests_unitaires",
              "--gtest_filter=SauvegardePannes.SansPanneLaBibliothequeLaisseSauver", nullptr);
        _exit(91);
    }
    Enfant enfant{pid < 0 ? -1 : attendre(pid), lireFichier("erreur.txt"),
                  lireFichier("sortie.txt")};
    std::remove("erreur.txt");
    std::remove("sortie.txt");
    return enfant;
}

// In the child (ENFANT set): the library armed, then the save, nothing else. Run alone, it is
// the control of the rows below: the same child with the library and no failure saves.
TEST(SauvegardePannes, SansPanneLaBibliothequeLaisseSauver)
{
    if (std::getenv(ENFANT) != nullptr) {
        void* armer = dlsym(RTLD_DEFAULT, "boutique_panne_armer");
        ASSERT_NE(armer, nullptr) << "the failure library is not preloaded";
        reinterpret_cast<void (*)()>(armer)();
        sauverNouveau();
        return;
    }
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    const Enfant enfant = sauverAvecPanne("aucune");
    EXPECT_EQ(enfant.statut, 0) << enfant.sortie;
    EXPECT_EQ(enfant.erreur, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), NOUVEAU);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
}

struct CasPanne {
    const char* nom;
    const char* panne;  // the call made to fail, and which of its calls
    const char* erreur; // what the save reports
    bool remplace;      // the new catalogue is in place all the same
};

class SauvegardeEnPanne : public testing::TestWithParam<CasPanne>
{
};

TEST_P(SauvegardeEnPanne, EstSignaleeEtLaisseLeCatalogue)
{
    const CasPanne& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    const Enfant enfant = sauverAvecPanne(cas.panne);
    EXPECT_EQ(enfant.statut, 0) << enfant.sortie;
    EXPECT_EQ(enfant.erreur, cas.erreur);
    EXPECT_EQ(lireFichier("donnee/articles.txt"), cas.remplace ? NOUVEAU : ANCIEN);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"}) << "no temporary file is left";
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SauvegardeEnPanne,
    testing::Values(
        // No temporary file can be made: reported as the opening for writing that it stands for.
        CasPanne{"mkstemp", "mkstemp:1", "fopen: Input/output error\n", false},
        CasPanne{"fchmod", "fchmod:1", "fchmod: Input/output error\n", false},
        CasPanne{"fdopen", "fdopen:1", "fdopen: Input/output error\n", false},
        CasPanne{"fsync_du_fichier", "fsync:1", "fsync: Input/output error\n", false},
        CasPanne{"fclose", "fclose:1", "fclose: Input/output error\n", false},
        CasPanne{"rename", "rename:1", "rename: Input/output error\n", false},
        // After the rename the new catalogue is in place: a folder that cannot be synced is
        // only reported.
        CasPanne{"fsync_du_dossier", "fsync:2", "fsync: Input/output error\n", true}),
    nomDuCas<CasPanne>);

// sauverSousLimite: saves a full catalogue of articles all of value valeur in a child limited
// to 64 bytes per file, as a full disk would stop it; returns what the child reported
std::string sauverSousLimite(float valeur)
{
    TableArticles table{};
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        table.ref[i] = i;
        table.poids[i] = table.volume[i] = table.prix[i] = valeur;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{64, 64};
        setrlimit(RLIMIT_FSIZE, &limite);
        if (std::freopen("erreur.txt", "w", stderr) == nullptr) {
            _exit(2);
        }
        sauvegardArticles(table.ref, table.poids, table.volume, table.prix, TAILLE_TABLEAU);
        std::fflush(stderr);
        _exit(0);
    }
    return pid > 0 && attendre(pid) == 0 ? lireFichier("erreur.txt") : "the child failed";
}

// A write refused for real: with short lines the stream's buffer takes them all and the flush
// meets the limit; with lines of about 150 bytes the buffer fills and fprintf itself must write.
TEST(SauvegardePannes, UneEcritureRefuseeEstSignaleeEtLaisseLAncienCatalogue)
{
    for (const auto& [valeur, rapport] : {std::pair{1.5f, "fflush: File too large\n"},
                                          std::pair{3.4e38f, "fprintf: File too large\n"}}) {
        DossierTemporaire dossier;
        ecrireFichier("donnee/articles.txt", ANCIEN);
        EXPECT_EQ(sauverSousLimite(valeur), rapport);
        EXPECT_EQ(lireFichier("donnee/articles.txt"), ANCIEN);
        EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
    }
}

// detenirUnBail: a child that takes a read lease on chemin (granted to the file's owner or to
// root, while no one has it open for writing) and keeps it, deaf to the SIGIO that asks it to
// let go, for at most 5 s: the test's own timeout, after which a save that waited for the lease
// goes on and replaces the catalogue; returns its pid once the lease is held, -1 when it could
// not be taken
pid_t detenirUnBail(const char* chemin)
{
    int tube[2];
    if (pipe(tube) != 0) {
        return -1;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        std::signal(SIGIO, SIG_IGN);
        const int fd = open(chemin, O_RDONLY);
        const char tenu = fd >= 0 && fcntl(fd, F_SETLEASE, F_RDLCK) == 0 ? '1' : '0';
        if (write(tube[1], &tenu, 1) != 1 || tenu != '1') {
            _exit(1);
        }
        alarm(5);
        for (;;) {
            pause();
        }
    }
    close(tube[1]);
    char tenu = '0';
    const bool lu = pid > 0 && read(tube[0], &tenu, 1) == 1;
    close(tube[0]);
    if (lu && tenu == '1') {
        return pid;
    }
    if (pid > 0) {
        attendre(pid);
    }
    return -1;
}

// A catalogue under another process's lease: the save gives up at once rather than wait for it.
TEST(SauvegardePannes, UnBailSurLeCatalogueFaitEchouerLaSauvegardeSansAttendre)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", ANCIEN);
    const pid_t detenteur = detenirUnBail("donnee/articles.txt");
    ASSERT_GT(detenteur, 0) << "no lease could be taken on the catalogue";
    const Sortie sortie = executer("", sauverNouveau);
    kill(detenteur, SIGKILL);
    attendre(detenteur);
    EXPECT_EQ(sortie.err, "fopen: Resource temporarily unavailable\n");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), ANCIEN);
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});
}

} // namespace
