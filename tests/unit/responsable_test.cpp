// responsable_test.cpp: the manager's menu.
#include <string>

#include <gtest/gtest.h>

#include "commun/console.h"
#include "commun/lecture.h"
#include "outils.h"
#include "responsable/responsable.h"

namespace
{

// The box opens with a blank line, which the fragment leaves to the line before it.
const std::string boite = "\n" + fragment("menu-responsable");

TEST(AfficheResp, DessineLesSeptOptions)
{
    const Sortie sortie = executer("", [] { affiche_resp(); });
    EXPECT_EQ(sortie.out, boite);
    EXPECT_EQ(sortie.err, "");
}

TEST(MenuResp, PrendLaPremiereReponseDeZeroASeptEtLaisseLaSuite)
{
    // Starts outside the accepted answers, so the 0 expected below can only have been stored by
    // the call.
    int choix = -1;
    Lecture lecture = LECTURE_FIN;
    Lecture lectureSuivante = LECTURE_FIN;
    int suivant = 0;
    // 8, -1 and abc are each refused. The 1 after 8 is dropped with its line, otherwise it would
    // be taken as the choice; the 12 after the accepted 0 stays for the next read.
    const Sortie sortie = executer("8 1\n-1\nabc\n0 12\n", [&] {
        lecture = menu_resp(choix);
        lectureSuivante = lireEntier(suivant, "");
    });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(lectureSuivante, LECTURE_VALEUR);
    EXPECT_EQ(choix, 0);
    EXPECT_EQ(suivant, 12);
    // Each refusal redraws the whole box before asking again, hence three repeats for three
    // refused lines.
    const std::string relance = boite + "Veuillez entrer un choix valide : ";
    EXPECT_EQ(sortie.out, boite + "Vous choisissez: " + relance + relance + relance);
}

TEST(MenuResp, FinDeSaisie)
{
    int choix = -1;
    // Preset to the opposite outcome, so a call that reported nothing would fail the test.
    Lecture lecture = LECTURE_VALEUR;
    const Sortie sortie = executer("", [&] { lecture = menu_resp(choix); });
    EXPECT_EQ(lecture, LECTURE_FIN);
    EXPECT_EQ(sortie.out, boite + "Vous choisissez: ");
}

} // namespace
