// console_test.cpp: the reading of numbers, answers and menu choices.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "commun/console.h"
#include "commun/lecture.h"
#include "commun/menu.h"
#include "outils.h"

namespace
{

struct CasEntier {
    const char* nom; // what the row shows, as its test name
    const char* entree;
    Lecture lecture;
    int valeur;  // meaningful for LECTURE_VALEUR only
    int suivant; // the character left in the stream, EOF when none
};

class ScanEntier : public testing::TestWithParam<CasEntier>
{
};

TEST_P(ScanEntier, SuitLaGrammaireDeD)
{
    const CasEntier& cas = GetParam();
    std::string texte = cas.entree;
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    ASSERT_NE(flux, nullptr);
    int valeur = -12345;
    EXPECT_EQ(scanEntier(flux, valeur), cas.lecture);
    if (cas.lecture == LECTURE_VALEUR) {
        EXPECT_EQ(valeur, cas.valeur);
    } else {
        EXPECT_EQ(valeur, -12345) << "a failed read leaves the value alone";
    }
    EXPECT_EQ(std::getc(flux), cas.suivant);
    std::fclose(flux);
}

const std::string quatreCentsChiffres(400, '9');

// nomDuCas: names a row of ScanEntier after what it shows; returns the name
std::string nomDuCas(const testing::TestParamInfo<CasEntier>& essai)
{
    return essai.param.nom;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ScanEntier,
    testing::Values(
        CasEntier{"nombre_puis_fin_de_ligne", "42\n", LECTURE_VALEUR, 42, '\n'},
        CasEntier{"blancs_et_lignes_vides_avant", " \n\n\t -17x", LECTURE_VALEUR, -17, 'x'},
        CasEntier{"signe_plus", "+5", LECTURE_VALEUR, 5, EOF},
        CasEntier{"zeros_en_tete", "007 ", LECTURE_VALEUR, 7, ' '},
        CasEntier{"virgule_arrete", "1,5", LECTURE_VALEUR, 1, ','},
        CasEntier{"point_arrete", "3.7", LECTURE_VALEUR, 3, '.'},
        CasEntier{"plus_grand_int", "2147483647", LECTURE_VALEUR, INT_MAX, EOF},
        CasEntier{"au_dessus_borne_haute", "2147483648", LECTURE_VALEUR, INT_MAX, EOF},
        CasEntier{"au_dessus_de_2_puissance_32", "4294967308 ", LECTURE_VALEUR, INT_MAX, ' '},
        CasEntier{"plus_petit_int_plus_1", "-2147483647", LECTURE_VALEUR, -2147483647, EOF},
        CasEntier{"plus_petit_int", "-2147483648", LECTURE_VALEUR, INT_MIN, EOF},
        CasEntier{"sous_borne_basse", "-2147483649", LECTURE_VALEUR, INT_MIN, EOF},
        CasEntier{"tres_negatif", "-99999999999999999999999", LECTURE_VALEUR, INT_MIN, EOF},
        CasEntier{"signe_puis_lettre", "-x", LECTURE_REFUS, 0, 'x'},
        CasEntier{"signe_puis_blanc", "+ 3", LECTURE_REFUS, 0, ' '},
        CasEntier{"deux_signes", "--5", LECTURE_REFUS, 0, '-'},
        CasEntier{"lettres", "abc", LECTURE_REFUS, 0, 'a'},
        CasEntier{"vide", "", LECTURE_FIN, 0, EOF},
        CasEntier{"blancs_seuls", " \n \n", LECTURE_FIN, 0, EOF},
        CasEntier{"signe_seul", "-", LECTURE_FIN, 0, EOF}),
    nomDuCas);

TEST(ScanEntier, QuatreCentsChiffresDonnentLaBorne)
{
    std::string texte = quatreCentsChiffres + "\n";
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    int valeur = 0;
    EXPECT_EQ(scanEntier(flux, valeur), LECTURE_VALEUR);
    EXPECT_EQ(valeur, INT_MAX);
    EXPECT_EQ(std::getc(flux), '\n');
    std::fclose(flux);
}

// lireReelDe: scans one "%f" number from texte; returns the outcome, the value and what follows
Lecture lireReelDe(std::string texte, float& valeur, int& suivant)
{
    std::FILE* flux = fmemopen(texte.data(), texte.size(), "r");
    const Lecture lecture = scanReel(flux, valeur);
    suivant = std::getc(flux);
    std::fclose(flux);
    return lecture;
}

TEST(ScanReel, LitCommeF)
{
    float valeur = -1.0f;
    int suivant = 0;
    EXPECT_EQ(lireReelDe("  1.5\n", valeur, suivant), LECTURE_VALEUR);
    EXPECT_EQ(valeur, 1.5f);
    EXPECT_EQ(suivant, '\n');
    EXPECT_EQ(lireReelDe("1,5", valeur, suivant), LECTURE_VALEUR);
    EXPECT_EQ(valeur, 1.0f);
    EXPECT_EQ(suivant, ',');
    EXPECT_EQ(lireReelDe("-2e1 ", valeur, suivant), LECTURE_VALEUR);
    EXPECT_EQ(valeur, -20.0f);
    EXPECT_EQ(lireReelDe("nan ", valeur, suivant), LECTURE_VALEUR);
    EXPECT_TRUE(std::isnan(valeur));
    valeur = 3.0f;
    EXPECT_EQ(lireReelDe("abc", valeur, suivant), LECTURE_REFUS);
    EXPECT_EQ(valeur, 3.0f);
    EXPECT_EQ(suivant, 'a');
    EXPECT_EQ(lireReelDe("", valeur, suivant), LECTURE_FIN);
    EXPECT_EQ(lireReelDe(" \n", valeur, suivant), LECTURE_FIN);
    EXPECT_EQ(lireReelDe("-", valeur, suivant), LECTURE_FIN);
    EXPECT_EQ(valeur, 3.0f);
}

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

void dessineM()
{
    std::fputs("M", stdout);
}

TEST(LireChoixMenu, RedessineApresUnRefus)
{
    int choix = -1;
    Lecture lecture = LECTURE_REFUS;
    const Sortie sortie =
        executer("8 1\nabc 3\n-1\n\n  7 5\n", [&] { lecture = lireChoixMenu(dessineM, 7, choix); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(choix, 7);
    const std::string relance = "MVeuillez entrer un choix valide : ";
    EXPECT_EQ(sortie.out, "MVous choisissez: " + relance + relance + relance);
    // What follows the choice on its line stays for the next read.
    int suivant = 0;
    EXPECT_EQ(lireEntier(suivant, ""), LECTURE_VALEUR);
    EXPECT_EQ(suivant, 5);
}

TEST(LireChoixMenu, FinDeSaisie)
{
    int choix = -1;
    Lecture lecture = LECTURE_VALEUR;
    Sortie sortie = executer("", [&] { lecture = lireChoixMenu(dessineM, 9, choix); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, "MVous choisissez: ");
    // The end met while a refused line is discarded: the box and the retry prompt still come,
    // and the read after them meets the end.
    sortie = executer("12 abc", [&] { lecture = lireChoixMenu(dessineM, 9, choix); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, "MVous choisissez: MVeuillez entrer un choix valide : ");
    sortie = executer("12\n", [&] { lecture = lireChoixMenu(dessineM, 9, choix); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, "MVous choisissez: MVeuillez entrer un choix valide : ");
}

TEST(AfficheMenu, DessineLeCadre)
{
    const char* const options[] = {"a\n", "b\n"};
    const Sortie sortie = executer("", [&] { afficheMenu(options, 2); });
    EXPECT_EQ(sortie.out, "\n+-------------+ \n|| Bonjour ! ||\n+-------------+ \n\n"
                          "+-----------------------------------------------------------------+\n"
                          "|| Que voulez-vous faire ? \t \t \t \t \t || \n"
                          "a\nb\n"
                          "+-----------------------------------------------------------------+\n");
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
