// console_test.cpp: the answers read after a flush, the positive-number prompts, standard error
// after standard output, and the line end that the end of input gives a terminal.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "commun/console.h"
#include "commun/lecture.h"
#include "outils.h"

namespace
{

TEST(LireEntierPositif, RelanceEtJetteLaLigne)
{
    int valeur = 0;
    Lecture lecture = LECTURE_REFUS;
    const Sortie sortie = executer("0 9\n-5\nabc 9\n7 8\n",
                                   [&] { lecture = lireEntierPositif(valeur, "Q\n", "R\n"); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(valeur, 7);
    // The question once, the retry line after each refusal.
    EXPECT_EQ(sortie.out, "Q\nR\nR\nR\n");
    EXPECT_EQ(sortie.err, "");
}

TEST(LireEntierPositif, FinDeSaisie)
{
    int valeur = 0;
    Lecture lecture = LECTURE_VALEUR;
    Sortie sortie = executer("", [&] { lecture = lireEntierPositif(valeur, "", "R"); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, "");
    // A refused answer on the last line: the retry line, then the end, without a new read.
    sortie = executer("0", [&] { lecture = lireEntierPositif(valeur, "", "R"); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, "R");
    sortie = executer("abc\n", [&] { lecture = lireEntierPositif(valeur, "", "R"); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, "R");
}

TEST(LireReelPositif, RefuseZeroEtAccepteNan)
{
    float valeur = 0.0f;
    Lecture lecture = LECTURE_REFUS;
    Sortie sortie =
        executer("0\n-1.5\nx\n2.25", [&] { lecture = lireReelPositif(valeur, "", "R"); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(valeur, 2.25f);
    EXPECT_EQ(sortie.out, "RRR");
    sortie = executer("nan\n", [&] { lecture = lireReelPositif(valeur, "", "R"); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_TRUE(std::isnan(valeur));
    EXPECT_EQ(sortie.out, "");
}
// Both streams into one file, as a shell's 2>&1 does: the program's order must survive.
TEST(EcrireErreur, GardeLOrdreDesDeuxFlux)
{
    DossierTemporaire dossier;
    std::fflush(nullptr);
    const int sauveOut = dup(STDOUT_FILENO);
    const int sauveErr = dup(STDERR_FILENO);
    const int fd = open("melange.txt", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
    std::fputs("prompt: ", stdout);
    ecrireErreur("erreur\n");
    std::fputs("suite ", stdout);
    errno = ENOENT;
    signalerErreur("fopen");
    std::fputs("fin", stdout);
    std::fflush(nullptr);
    dup2(sauveOut, STDOUT_FILENO);
    dup2(sauveErr, STDERR_FILENO);
    close(sauveOut);
    close(sauveErr);
    EXPECT_EQ(lireFichier("melange.txt"),
              "prompt: erreur\nsuite fopen: No such file or directory\nfin");
}

} // namespace

// The end of the input met by a reader whose standard output is a terminal: the text printed
// last gets a line end on that terminal when it left its line open, and only then; standard
// error, a file here, receives nothing.
namespace
{

// What a reader left behind it in a child process.
struct Fin {
    int statut;           // the child's exit status: 0 when the read met the end, -1 when it died
    std::string terminal; // what the terminal received, its line ends as \r\n
    std::string erreur;   // its standard error
};

// lireAuTerminal: reads an integer in a child whose standard input is empty, whose standard
// output is a new pseudo-terminal and whose standard error is the file erreur.txt, avant being
// the text printed last; returns what the child left
Fin lireAuTerminal(const char* avant)
{
    const int maitre = posix_openpt(O_RDWR | O_NOCTTY);
    if (maitre < 0 || grantpt(maitre) != 0 || unlockpt(maitre) != 0) {
        return Fin{-1, "no pseudo-terminal", ""};
    }
    // Opened here, so that the terminal reads as ended whenever the child ends.
    const int esclave = open(ptsname(maitre), O_RDWR | O_NOCTTY);
    if (esclave < 0) {
        close(maitre);
        return Fin{-1, "no pseudo-terminal", ""};
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(maitre);
        const int erreur = open("erreur.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (erreur < 0 || std::freopen("/dev/null", "r", stdin) == nullptr) {
            _exit(90);
        }
        dup2(esclave, STDOUT_FILENO);
        dup2(erreur, STDERR_FILENO);
        int valeur = 0;
        const Lecture lecture = lireEntier(valeur, avant);
        std::fflush(nullptr);
        _exit(lecture == LECTURE_FIN ? 0 : 91);
    }
    close(esclave);
    int statut = 0;
    const bool fini = pid > 0 && waitpid(pid, &statut, 0) == pid && WIFEXITED(statut);
    // Once the child has gone the terminal keeps what it received, then reads as ended.
    std::string terminal;
    char morceau[256];
    for (ssize_t n; (n = read(maitre, morceau, sizeof morceau)) > 0;) {
        terminal.append(morceau, static_cast<std::size_t>(n));
    }
    close(maitre);
    return Fin{fini ? WEXITSTATUS(statut) : -1, terminal, lireFichier("erreur.txt")};
}

struct CasTerminal {
    const char* nom;
    const char* avant;
    const char* terminal; // what the terminal receives
};

class FinAuTerminal : public testing::TestWithParam<CasTerminal>
{
};

TEST_P(FinAuTerminal, TermineLaLigneOuverteSurLaSortie)
{
    const CasTerminal& cas = GetParam();
    DossierTemporaire dossier;
    const Fin fin = lireAuTerminal(cas.avant);
    EXPECT_EQ(fin.statut, 0);
    EXPECT_EQ(fin.terminal, cas.terminal);
    EXPECT_EQ(fin.erreur, "");
}

INSTANTIATE_TEST_SUITE_P(Cas, FinAuTerminal,
                         testing::Values(CasTerminal{"invite_sans_fin_de_ligne",
                                                     "Vous choisissez: ", "\r\n"},
                                         // A text of one character, the line end alone.
                                         CasTerminal{"fin_de_ligne_seule", "\n", ""}),
                         nomDuCas<CasTerminal>);

} // namespace
