// menu_test.cpp: the menu box and the validated menu choice.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "commun/console.h"
#include "commun/lecture.h"
#include "commun/menu.h"
#include "outils.h"

namespace
{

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
    // The box that both menus share, around their options: the client's box up to its question
    // line, then its last rule.
    const std::string boite = fragment("menu-client");
    const std::size_t options = boite.find('\n', boite.find("Que voulez-vous faire ?")) + 1;
    const std::size_t regle = boite.rfind('\n', boite.size() - 2) + 1;
    const Sortie sortie = executer("", [] {
        afficheMenu(MENU_CADRE("a\n"
                               "b\n"));
    });
    EXPECT_EQ(sortie.out, "\n" + boite.substr(0, options) + "a\nb\n" + boite.substr(regle));
}

} // namespace
