// console_terminal_test.cpp: the end of the input met by a reader whose standard output is a
// terminal: the text printed last gets a line end on that terminal when it left its line open,
// and only then; standard error, a file here, receives nothing.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "commun/commun.h"
#include "outils.h"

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

// nomDuCas: names a row after what it shows; returns the name
std::string nomDuCas(const testing::TestParamInfo<CasTerminal>& essai)
{
    return essai.param.nom;
}

INSTANTIATE_TEST_SUITE_P(Cas, FinAuTerminal,
                         testing::Values(CasTerminal{"invite_sans_fin_de_ligne",
                                                     "Vous choisissez: ", "\r\n"},
                                         // A text of one character, the line end alone.
                                         CasTerminal{"fin_de_ligne_seule", "\n", ""}),
                         nomDuCas);

} // namespace
