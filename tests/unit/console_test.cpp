// console_test.cpp: the answers read after a flush, the positive-number prompts, and standard
// error after standard output.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <string>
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
