// correction_test.cpp: the checker's repairs. Each kind of line gets the fix that is certain and
// no other, the loaders then read every record mended, and a repair that cannot be written
// leaves the file as it was with no backup beside it and no temporary file (a size limit, a
// folder that may not be written, and the calls made to fail by the library of
// tests/unit/panne/), the reason being the failed call's errno.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "outils.h"
#include "verifier/correction.h"
#include "verifier/verifier.h"

namespace fs = std::filesystem;

namespace
{

// The user that privileged runs become to meet the system's permission checks.
constexpr uid_t PERSONNE = 65534;
// Set in the child process of the failure rows, which then only repairs.
const char* const ENFANT = "BOUTIQUE_CORRECTION_ENFANT";

// One line of a data file, and what the repair makes of it.
struct CasLigne {
    const char* fichier; // "articles.txt" or "client.txt"
    const char* avant;
    const char* apres; // nullptr: the file is left as it is, with no backup
};

class CorrectionDUneLigne : public testing::TestWithParam<CasLigne>
{
};

TEST_P(CorrectionDUneLigne, NeFaitQueLeCertain)
{
    const CasLigne& cas = GetParam();
    DossierTemporaire dossier;
    const std::string autre =
        std::string(cas.fichier) == "articles.txt" ? "client.txt" : "articles.txt";
    ecrireFichier("donnee/" + autre, "");
    ecrireFichier(std::string("donnee/") + cas.fichier, cas.avant);
    const Sortie sortie = executer("", [] { corrigerBoutique(nullptr); });
    EXPECT_EQ(sortie.err, "");
    const std::string chemin = std::string("donnee/") + cas.fichier;
    if (cas.apres == nullptr) {
        EXPECT_EQ(lireFichier(chemin), cas.avant);
        EXPECT_FALSE(fs::exists(chemin + ".orig"));
    } else {
        EXPECT_EQ(lireFichier(chemin), cas.apres) << sortie.out;
        EXPECT_EQ(lireFichier(chemin + ".orig"), cas.avant);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lignes, CorrectionDUneLigne,
    testing::Values(
        // A decimal comma or a letter O in a decimal field of a line of exactly one record.
        CasLigne{"articles.txt", "7 1,50 2 3,45\n", "7 1.50 2 3.45\n"},
        CasLigne{"articles.txt", "7\t1,5\v2 \f3\n", "7\t1.5\v2 \f3\n"},
        CasLigne{"articles.txt", "7 1O.5 2 o.25\n", "7 10.5 2 0.25\n"},
        CasLigne{"articles.txt", "7 -1,5e3 2 3\n", "7 -1.5e3 2 3\n"},
        CasLigne{"articles.txt", "7 1,5 2 3", "7 1.5 2 3"},
        CasLigne{"client.txt", "1 12,5 0\n", "1 12.5 0\n"},
        CasLigne{"client.txt", "1 O,5 1\n", "1 0.5 1\n"},
        CasLigne{"client.txt", "1 48,O 1\n", "1 48.0 1\n"},
        CasLigne{"articles.txt", "7 1O,5 2 O,O5\n", "7 10.5 2 0.05\n"},
        // A mark at the start of a line in mid-file: two files put end to end.
        CasLigne{"articles.txt",
                 "1 2 3 4\n\xEF\xBB\xBF"
                 "5 6 7 8\n",
                 "1 2 3 4\n5 6 7 8\n"},
        CasLigne{"articles.txt",
                 "1 2 3 4\n\xEF\xBB\xBF"
                 "ref poids\n",
                 "1 2 3 4\nref poids\n"},
        // A line that would not hold exactly one record: a number missing or extra, or a
        // word that is no plain number once mended.
        CasLigne{"articles.txt", "7 1,50 2\n", nullptr},
        CasLigne{"articles.txt", "7 1,5 2 3 8\n", nullptr},
        CasLigne{"articles.txt", "8 30.0 45.0 1 149,00\n", nullptr},
        CasLigne{"articles.txt", "8 30 45 1,149.00\n", nullptr},
        CasLigne{"articles.txt", "7 1,5,0 2 3\n", nullptr},
        CasLigne{"articles.txt", "7 1;5 2 3\n", nullptr},
        CasLigne{"articles.txt", "7 1,5e 2 3\n", nullptr},
        CasLigne{"articles.txt", "7 nan 2 3,5\n", nullptr},
        CasLigne{"articles.txt", "7 O 2 3\n", nullptr},
        // Integer fields: no value is guessed.
        CasLigne{"articles.txt", "1,5 2 3 4\n", nullptr},
        CasLigne{"articles.txt", "1O 2 3 4\n", nullptr},
        CasLigne{"articles.txt", "12.0 2.5 10 4.99\n", nullptr},
        CasLigne{"client.txt", "1 12,5 0,5\n", nullptr},
        CasLigne{"client.txt", "3 4,20\n", nullptr},
        // A header: the first line that is not blank, with a word and no digit.
        CasLigne{"articles.txt", "réf poids volume prix\n1 2 3 4\n", "1 2 3 4\n"},
        CasLigne{"client.txt", "\n\t\n# clients\r\n1 0 0\r\n", "\n\t\n1 0 0\n"},
        CasLigne{"articles.txt", "1 2 3 4\nref poids volume prix\n", nullptr},
        CasLigne{"articles.txt", "# 2024\n1 2 3 4\n", nullptr},
        // Headers with nothing after them stay: removed, they would leave the file empty.
        CasLigne{"client.txt", "Clients\n", nullptr},
        CasLigne{"client.txt", "Clients\n\n# fin\n", nullptr},
        CasLigne{"articles.txt",
                 "\xEF\xBB\xBF"
                 "Catalogue\r\n",
                 "Catalogue\n"},
        // A UTF-16 mark in front of 8-bit text: no UTF-16 to rewrite, nothing else to mend.
        CasLigne{"client.txt",
                 "\xff\xfe"
                 "1 0 0\n2 5 0\n",
                 nullptr},
        CasLigne{"articles.txt",
                 "\xfe\xff"
                 "1 2,5 1 1\n",
                 nullptr},
        // A lone O may be a zero of a record written one number a line.
        CasLigne{"articles.txt", "O\n2.5\n10\n4.99\n", nullptr},
        // Line ends change only in a file that gets another fix.
        CasLigne{"articles.txt", "1 2 3 4\r\n5 6 7 8\r9 1 1 1", nullptr},
        CasLigne{"articles.txt", "1 2 3 4\r\n5 6,5 7 8\r9 1 1 1", "1 2 3 4\n5 6.5 7 8\n9 1 1 1"},
        CasLigne{"articles.txt",
                 "\xEF\xBB\xBF"
                 "1 2 3 4\r\n",
                 "1 2 3 4\n"},
        CasLigne{"articles.txt", "", nullptr}));

// A line longer than the repair's buffer: its marks go and the rest is copied through unchanged;
// it is named only when it holds what a shorter line would get mended, saying which.
struct CasLongue {
    const char* nom;
    std::string avant;
    std::string apres;  // the file after the repair
    std::string sortie; // what the repair prints
};

class CorrectionDUneLigneLongue : public testing::TestWithParam<CasLongue>
{
};

TEST_P(CorrectionDUneLigneLongue, RetireSesMarquesEtLaNommeSiBesoin)
{
    const CasLongue& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier("donnee/client.txt", "");
    ecrireFichier("donnee/articles.txt", cas.avant);
    const Sortie sortie = executer("", [] { corrigerBoutique(nullptr); });
    EXPECT_EQ(sortie.err, "");
    EXPECT_EQ(sortie.out, cas.sortie);
    EXPECT_EQ(lireFichier("donnee/articles.txt"), cas.apres);
}

const std::string BLANCS(5000, ' ');
const std::string BOM = "\xEF\xBB\xBF";
const char* const NOMMEE = "donnee/articles.txt:1: ligne de plus de 4\u00a0096 octets, laissée "
                           "telle quelle : ";

INSTANTIATE_TEST_SUITE_P(
    Lignes, CorrectionDUneLigneLongue,
    testing::Values(
        CasLongue{"marque", BOM + "1 2 3" + BLANCS + "4\r\n", "1 2 3" + BLANCS + "4\n",
                  "donnee/articles.txt:1: marque d'ordre des octets retirée\n"
                  "donnee/articles.txt: fins de ligne CR LF changées en LF, 1 ligne\n"},
        CasLongue{"deux_marques_et_virgule", BOM + BOM + "1 2,5 3" + BLANCS + "4\n",
                  "1 2,5 3" + BLANCS + "4\n",
                  "donnee/articles.txt:1: marque d'ordre des octets retirée\n"
                  "donnee/articles.txt:1: marque d'ordre des octets retirée\n"
                      + std::string(NOMMEE) + "virgule entre deux chiffres à corriger à la main\n"},
        CasLongue{"sans_faute", "1 2 3" + BLANCS + "4\n", "1 2 3" + BLANCS + "4\n", ""},
        CasLongue{"virgule_au_bout", "1 2 3" + BLANCS + "4,5\n", "1 2 3" + BLANCS + "4,5\n",
                  std::string(NOMMEE) + "virgule entre deux chiffres à corriger à la main\n"},
        CasLongue{"lettre_o", "1 2 3" + BLANCS + "4.O\n", "1 2 3" + BLANCS + "4.O\n",
                  std::string(NOMMEE) + "lettre O au lieu d'un zéro à corriger à la main\n"}),
    nomDuCas<CasLongue>);

// What was printed for each change, and the loaders reading every record that was mended.
TEST(Correction, LesChangementsSontMontresEtToutEstLu)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt",
                  "\xEF\xBB\xBF"
                  "ref poids volume prix\r\n1 2.5 10 4,99\r\n7 1O.5 2 3.45\r\n");
    ecrireFichier("donnee/client.txt", "1 12,5 0\n2 0 1\n");
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(sortie.err, "");
    EXPECT_EQ(sortie.out,
              "donnee/articles.txt:1: marque d'ordre des octets retirée\n"
              "donnee/articles.txt:1: ligne d'en-tête « ref poids volume prix » retirée\n"
              "donnee/articles.txt:2: « 1 2.5 10 4,99 » → « 1 2.5 10 4.99 »\n"
              "donnee/articles.txt:3: « 7 1O.5 2 3.45 » → « 7 10.5 2 3.45 »\n"
              "donnee/articles.txt: fins de ligne CR LF changées en LF, 2 lignes\n"
              "donnee/client.txt:1: « 1 12,5 0 » → « 1 12.5 0 »\n");
    TableArticles articles{};
    TableClients clients{};
    chargerLesTables(articles, clients);
    ASSERT_EQ(articles.nb, 2);
    EXPECT_EQ(articles.ref[0], 1);
    EXPECT_EQ(articles.prix[0], 4.99f);
    EXPECT_EQ(articles.ref[1], 7);
    EXPECT_EQ(articles.poids[1], 10.5f);
    ASSERT_EQ(clients.nb, 2);
    EXPECT_EQ(clients.cagnotte[0], 12.5f);
    EXPECT_EQ(clients.suspendu[1], 1);

    // Run again: nothing left to fix, nothing written, the backups ignored.
    const std::string orig = lireFichier("donnee/articles.txt.orig");
    const Sortie encore = executer("", [&] { statut = corrigerBoutique(nullptr); });
    EXPECT_EQ(statut, 0);
    EXPECT_EQ(encore.out, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt.orig"), orig);
}

// Without --corriger, a finding that it would mend says so, and no other.
TEST(Correction, LaVerificationSeuleAnnonceCeQuiEstCorrigeable)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "1 2.5 10 4,99\n");
    ecrireFichier("donnee/client.txt", "1,5 0 0\n");
    const Sortie sortie = executer("", [] { verifierBoutique(nullptr); });
    EXPECT_NE(sortie.out.find("donnee/articles.txt:1: note : corrigeable par --corriger.\n"),
              std::string::npos)
        << sortie.out;
    EXPECT_EQ(sortie.out.find("donnee/client.txt:1: note"), std::string::npos) << sortie.out;
    EXPECT_EQ(lireFichier("donnee/articles.txt"), "1 2.5 10 4,99\n");
}

// What a child process that repaired left.
struct Enfant {
    int statut;         // its exit status, -1 when it did not exit
    std::string erreur; // its standard error
};

// lireTube: reads fd to its end and closes it; returns what it read
std::string lireTube(int fd)
{
    std::string texte;
    char morceau[256];
    for (ssize_t n; (n = read(fd, morceau, sizeof morceau)) > 0;) {
        texte.append(morceau, static_cast<std::size_t>(n));
    }
    close(fd);
    return texte;
}

// dansUnEnfant: runs enfance() in a child process, its standard error through a pipe (which no
// file-size limit stops) and its output dropped, the child's exit status what enfance returns;
// returns what the child left
template <typename Enfance> Enfant dansUnEnfant(Enfance enfance)
{
    int tube[2];
    if (pipe(tube) != 0) {
        return Enfant{-1, "pipe failed"};
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(tube[0]);
        dup2(tube[1], STDERR_FILENO);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            _exit(90);
        }
        const int statut = enfance();
        std::fflush(nullptr);
        _exit(statut);
    }
    close(tube[1]);
    std::string erreur = lireTube(tube[0]);
    return Enfant{pid < 0 ? -1 : attendre(pid), erreur};
}

// corrigerDansUnEnfant: runs the repair in a child process, after avant() there, as dansUnEnfant
// does; returns what it left
template <typename Avant> Enfant corrigerDansUnEnfant(Avant avant)
{
    return dansUnEnfant([&] { return avant() ? corrigerBoutique(nullptr) : 90; });
}

const char* const A_CORRIGER = "1 2.5 10 4,99\n2 2.5 10 4.99\n3 2.5 10 4.99\n4 2.5 10 4.99\n";

// A file-size limit met by the backup, or, when the .orig of an interrupted run is taken and
// nothing is written before it, by the mended file in its middle: the write's own reason is
// given, the file stays as it was, and so does the backup taken.
struct CasLimite {
    const char* nom;
    bool reprise; // an identical .orig is there
    rlim_t limite;
    const char* erreur;
};

class CorrectionSousUneLimite : public testing::TestWithParam<CasLimite>
{
};

TEST_P(CorrectionSousUneLimite, DonneLaRaisonDeLEcriture)
{
    const CasLimite& cas = GetParam();
    DossierTemporaire dossier;
    // Longer than stdio's buffer, so that a write of the mended file comes before its end.
    std::string catalogue = A_CORRIGER;
    for (int i = 5; i < 400; ++i) {
        catalogue += std::to_string(i) + " 2.5 10 4.99\n";
    }
    ecrireFichier("donnee/articles.txt", catalogue);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    Noms noms{"articles.txt", "client.txt"};
    if (cas.reprise) {
        ecrireFichier("donnee/articles.txt.orig", catalogue);
        noms = Noms{"articles.txt", "articles.txt.orig", "client.txt"};
    }
    const Enfant enfant = corrigerDansUnEnfant([&] {
        rlimit limite{cas.limite, cas.limite};
        return setrlimit(RLIMIT_FSIZE, &limite) == 0;
    });
    EXPECT_EQ(enfant.statut, 2);
    EXPECT_EQ(enfant.erreur, cas.erreur);
    EXPECT_EQ(lireFichier("donnee/articles.txt"), catalogue);
    EXPECT_EQ(entrees("donnee"), noms);
    if (cas.reprise) {
        EXPECT_EQ(lireFichier("donnee/articles.txt.orig"), catalogue);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CorrectionSousUneLimite,
    testing::Values(
        CasLimite{"copie", false, 32,
                  "boutique-verifier : impossible de corriger « donnee/articles.txt » (write : "
                  "File too large) : il reste tel qu'il était, sans copie .orig.\n"},
        CasLimite{"fichier_corrige", true, 1024,
                  "boutique-verifier : impossible de corriger « donnee/articles.txt » (fwrite : "
                  "File too large) : il reste tel qu'il était, et la copie "
                  "« donnee/articles.txt.orig » faite avant est gardée.\n"}),
    nomDuCas<CasLimite>);

TEST(Correction, UnDossierEnLectureSeuleLaisseLeFichierSansCopie)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", A_CORRIGER);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    fs::permissions("donnee/articles.txt", fs::perms(0666));
    fs::permissions("donnee", fs::perms(0555));
    if (geteuid() == 0) {
        // The folders above a test's own are root's alone in CI; relative paths need only this.
        fs::permissions(".", fs::perms(0755));
    }
    const Enfant enfant = corrigerDansUnEnfant([] {
        const gid_t groupe = PERSONNE;
        return geteuid() != 0
               || (setgroups(1, &groupe) == 0 && setresgid(PERSONNE, PERSONNE, PERSONNE) == 0
                   && setresuid(PERSONNE, PERSONNE, PERSONNE) == 0);
    });
    fs::permissions("donnee", fs::perms(0755));
    EXPECT_EQ(enfant.statut, 2);
    EXPECT_EQ(enfant.erreur,
              "boutique-verifier : impossible de corriger « donnee/articles.txt » (mkstemp : "
              "Permission denied) : il reste tel qu'il était, sans copie .orig.\n");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), A_CORRIGER);
    EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "client.txt"}));
}

// corrigerAvecPanne: runs this program again in a child, in the working directory, filtered to
// the repair, with the failure library preloaded and told to make panne fail; returns what the
// child left
Enfant corrigerAvecPanne(const char* panne)
{
    return dansUnEnfant([&] {
        preparerPanne(ENFANT, panne, BOUTIQUE_PANNE_BIBLIOTHEQUE);
        execl("/proc/self/exe", "tests_unitaires",
              "--gtest_filter=CorrectionPannes.SansPanneLaBibliothequeLaisseCorriger", nullptr);
        return 91;
    });
}

// In the child (ENFANT set): the library armed, then the repair, whose status is the child's.
// Run alone, it is the control of the rows below: with the library and no failure, it repairs.
TEST(CorrectionPannes, SansPanneLaBibliothequeLaisseCorriger)
{
    if (std::getenv(ENFANT) != nullptr) {
        void* armer = dlsym(RTLD_DEFAULT, "boutique_panne_armer");
        ASSERT_NE(armer, nullptr) << "the failure library is not preloaded";
        reinterpret_cast<void (*)()>(armer)();
        const int statut = corrigerBoutique(nullptr);
        std::fflush(nullptr);
        _exit(statut);
    }
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", A_CORRIGER);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    const Enfant enfant = corrigerAvecPanne("aucune");
    EXPECT_EQ(enfant.statut, 0) << enfant.erreur;
    EXPECT_EQ(lireFichier("donnee/articles.txt.orig"), A_CORRIGER);
    EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "articles.txt.orig", "client.txt"}));
}

struct CasPanne {
    const char* nom;
    const char* panne; // the call made to fail, and which of its calls
    const char* appel; // the call named in the report
    bool corrige;      // the mended file is in place all the same, with its backup
};

class CorrectionEnPanne : public testing::TestWithParam<CasPanne>
{
};

TEST_P(CorrectionEnPanne, EstSignaleeEtNeLaissePasDeCopieSeule)
{
    const CasPanne& cas = GetParam();
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", A_CORRIGER);
    ecrireFichier("donnee/client.txt", "1 0 0\n");
    const Enfant enfant = corrigerAvecPanne(cas.panne);
    EXPECT_EQ(enfant.statut, 2);
    EXPECT_NE(enfant.erreur.find(std::string("(") + cas.appel + " : Input/output error)"),
              std::string::npos)
        << enfant.erreur;
    if (cas.corrige) {
        EXPECT_EQ(lireFichier("donnee/articles.txt.orig"), A_CORRIGER);
        EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "articles.txt.orig", "client.txt"}));
    } else {
        EXPECT_EQ(lireFichier("donnee/articles.txt"), A_CORRIGER);
        EXPECT_EQ(entrees("donnee"), (Noms{"articles.txt", "client.txt"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CorrectionEnPanne,
    testing::Values(
        // The backup, then the temporary file, then the folder are synced, in that order.
        CasPanne{"fsync_de_la_copie", "fsync:1", "fsync", false},
        CasPanne{"fchmod_de_la_copie", "fchmod:1", "fchmod", false},
        CasPanne{"write_de_la_copie", "write:1", "write", false},
        CasPanne{"futimens_de_la_copie", "futimens:1", "futimens", false},
        CasPanne{"link_de_la_copie", "link:1", "link", false},
        CasPanne{"mkstemp_de_la_copie", "mkstemp:1", "mkstemp", false},
        CasPanne{"mkstemp_du_fichier", "mkstemp:2", "mkstemp", false},
        CasPanne{"fsync_du_fichier", "fsync:2", "fsync", false},
        CasPanne{"fclose", "fclose:1", "fclose", false},
        CasPanne{"rename", "rename:1", "rename", false},
        CasPanne{"fsync_du_dossier", "fsync:3", "fsync", true}),
    nomDuCas<CasPanne>);

} // namespace
