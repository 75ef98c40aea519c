// edition_test.cpp: deleting, modifying and adding an article, and what each
// leaves in the catalogue.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commun/lecture.h"
#include "donnees/articles.h"
#include "outils.h"
#include "responsable/edition.h"

namespace
{

// One row of the catalogue, which the code under test keeps as four parallel arrays. Gathering a
// row lets the tests compare whole records and lists of them.
struct Article {
    int ref;
    float poids;
    float volume;
    float prix;
    // Compares the floats exactly, which suits the test values because each is stored or parsed to
    // the same float on both sides. A row holding a NaN is never equal to itself, so the NaN tests
    // check fields with std::isnan.
    bool operator==(const Article&) const = default;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages;
// without it a row would be shown as raw bytes.
void PrintTo(const Article& a, std::ostream* os)
{
    *os << "{" << a.ref << ", " << a.poids << ", " << a.volume << ", " << a.prix << "}";
}

// Entries that no operation may touch hold this reference.
constexpr int HORS_TABLE = -777;

// catalogue: a table holding articles, its free entries marked HORS_TABLE; returns it
TableArticles catalogue(const std::vector<Article>& articles)
{
    // The table has free entries only if articles is shorter than TAILLE_TABLEAU, and the filling
    // loop does not check the length. Tests that look at the entry just past the count depend on
    // that room.
    TableArticles t{};
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        t.ref[i] = HORS_TABLE;
    }
    t.nb = 0;
    for (const Article& a : articles) {
        t.ref[t.nb] = a.ref;
        t.poids[t.nb] = a.poids;
        t.volume[t.nb] = a.volume;
        t.prix[t.nb] = a.prix;
        ++t.nb;
    }
    return t;
}

// contenu: the articles below the table's count; returns them in order
std::vector<Article> contenu(const TableArticles& t)
{
    // A count of 0 or -1 gives an empty list, so a catalogue that was not loaded compares equal to
    // an empty one here; tests that care check nb itself.
    std::vector<Article> articles;
    for (int i = 0; i < t.nb; ++i) {
        articles.push_back({t.ref[i], t.poids[i], t.volume[i], t.prix[i]});
    }
    return articles;
}

const Article a1{1, 1.0f, 1.5f, 2.0f};
const Article a2{2, 2.0f, 2.5f, 3.0f};
const Article a3{3, 3.0f, 3.5f, 4.0f};
// a12 and b12 share reference 12 but differ in every other value, which shows which of two
// duplicates an operation touched.
const Article a12{12, 0.5f, 0.75f, 1.25f};
const Article b12{12, 9.0f, 9.5f, 10.0f};

const std::string introuvable = "\t Article introuvable\n";

// ---- deletion and modification

const std::string qSup = "\t Quel est la référence de l'article voulez-vous supprimez\n";
// This refusal, like those for weight, volume and price below, has no line end, so repeated ones
// run together in the expected output. The one for the reference to modify does end its line. The
// texts are compared byte for byte.
const std::string rSup = "\t Veuillez entrer une référence valide.";
const std::string q1 = "\t Quel est la référence de l'article voulez-vous modifier ?\n";
const std::string q2 = "\t Quel est le nouveau poids à entrer ?\n";
const std::string q3 = "\t Quel est le nouveau volume à entrer ?\n";
const std::string q4 = "\t Quel est le nouveau prix à entrer ?\n";
const std::string r1 = "\tVeuillez entrer une référence correcte !\n";
const std::string r2 = "\t Veuillez entrer un poids correct !";
const std::string r3 = "\t Veuillez entrer un volume correct !";
const std::string r4 = "\t Veuillez entrer un prix correct !";
// Built from the strings above when the program starts. Objects of one source file are initialised
// in the order of their definitions, so this must stay after the four questions.
const std::string quatreQuestionsModif = q1 + q2 + q3 + q4;

// supprimer: runs supprimerArticle on t; returns its outcome
Lecture supprimer(TableArticles& t)
{
    // Gives deletion the same signature as modifier, so a row can hold either one as a plain
    // function pointer. The count in t.nb goes down when an entry is removed.
    return supprimerArticle(t.ref, t.poids, t.volume, t.prix, t.nb);
}

// modifier: runs modifierArticle on t; returns its outcome
Lecture modifier(TableArticles& t)
{
    return modifierArticle(t.ref, t.poids, t.volume, t.prix, t.nb);
}

struct CasEdition {
    const char* nom;
    // Either supprimer or modifier; the same test body then serves both operations.
    Lecture (*operation)(TableArticles&);
    std::vector<Article> avant;
    const char* entree;
    // Tells whether the input gave the answers or ended first. It says nothing of whether the
    // article was found: an unknown reference still gives LECTURE_VALEUR.
    Lecture lecture;
    std::vector<Article> apres;
    // The exact standard output, questions and refusals in the order they appear.
    std::string sortie;
};

// Shows a failing row by its name instead of dumping its bytes.
void PrintTo(const CasEdition& cas, std::ostream* os)
{
    *os << cas.nom;
}

class Edition : public testing::TestWithParam<CasEdition>
{
};

TEST_P(Edition, LaisseLeCatalogueAttendu)
{
    const CasEdition& cas = GetParam();
    TableArticles t = catalogue(cas.avant);
    // Starts from the outcome that is not expected, so the check below can pass only if the
    // operation ran and returned the right one.
    Lecture lecture = cas.lecture == LECTURE_FIN ? LECTURE_VALEUR : LECTURE_FIN;
    const Sortie sortie = executer(cas.entree, [&] { lecture = cas.operation(t); });
    EXPECT_EQ(lecture, cas.lecture);
    EXPECT_EQ(contenu(t), cas.apres);
    EXPECT_EQ(sortie.out, cas.sortie);
    EXPECT_EQ(sortie.err, "");
    // The old size is the index of the first free entry. A deletion moves later entries down, and
    // one step too many would write or clear something here.
    EXPECT_EQ(t.ref[cas.avant.size()], HORS_TABLE) << "nothing written beyond the old count";
}

// In these two dialogs zero is refused and a refusal throws away the rest of its line. In
// suppression_refus, 0, -5 and abc bring three refusals, the 1 after -5 goes with its line, and 2
// is the answer. In modification_relances, the 4 after the refused 0 is lost likewise and the
// price is 3.5. Modification asks all four questions before it reports an unknown reference, and
// an input that ends at any of them leaves the article as it was.
INSTANTIATE_TEST_SUITE_P(
    Cas, Edition,
    testing::Values(
        // Deletion: the first entry of the reference goes, the later ones move down.
        CasEdition{
            "suppression_milieu", supprimer, {a1, a2, a3}, "2\n", LECTURE_VALEUR, {a1, a3}, qSup},
        CasEdition{
            "suppression_premier", supprimer, {a1, a2, a3}, "1\n", LECTURE_VALEUR, {a2, a3}, qSup},
        CasEdition{
            "suppression_dernier", supprimer, {a1, a2, a3}, "3\n", LECTURE_VALEUR, {a1, a2}, qSup},
        CasEdition{"suppression_seul", supprimer, {a2}, "2\n", LECTURE_VALEUR, {}, qSup},
        CasEdition{"suppression_doublon",
                   supprimer,
                   {a1, a12, a2, b12},
                   "12\n",
                   LECTURE_VALEUR,
                   {a1, a2, b12},
                   qSup},
        CasEdition{"suppression_introuvable",
                   supprimer,
                   {a1, a2},
                   "3\n",
                   LECTURE_VALEUR,
                   {a1, a2},
                   qSup + introuvable},
        CasEdition{
            "suppression_vide", supprimer, {}, "3\n", LECTURE_VALEUR, {}, qSup + introuvable},
        CasEdition{"suppression_refus",
                   supprimer,
                   {a1, a2, a3},
                   "0\n-5 1\nabc\n2\n",
                   LECTURE_VALEUR,
                   {a1, a3},
                   qSup + rSup + rSup + rSup},
        CasEdition{"suppression_fin", supprimer, {a1, a2}, "", LECTURE_FIN, {a1, a2}, qSup},
        CasEdition{"suppression_fin_apres_refus",
                   supprimer,
                   {a1, a2},
                   "0",
                   LECTURE_FIN,
                   {a1, a2},
                   qSup + rSup},
        CasEdition{"suppression_fin_apres_mot",
                   supprimer,
                   {a1, a2},
                   "abc\n",
                   LECTURE_FIN,
                   {a1, a2},
                   qSup + rSup},
        // Modification: the first entry of the reference gets the three new values in place.
        CasEdition{"modification_milieu",
                   modifier,
                   {a1, a2, a3},
                   "2\n4.5\n5.25\n6\n",
                   LECTURE_VALEUR,
                   {a1, {2, 4.5f, 5.25f, 6.0f}, a3},
                   quatreQuestionsModif},
        CasEdition{"modification_une_ligne",
                   modifier,
                   {a1},
                   "1 4.5 5.25 6\n",
                   LECTURE_VALEUR,
                   {{1, 4.5f, 5.25f, 6.0f}},
                   quatreQuestionsModif},
        CasEdition{"modification_doublon",
                   modifier,
                   {a12, b12},
                   "12\n1\n2\n3\n",
                   LECTURE_VALEUR,
                   {{12, 1.0f, 2.0f, 3.0f}, b12},
                   quatreQuestionsModif},
        CasEdition{"modification_introuvable",
                   modifier,
                   {a1, a2},
                   "3\n1\n2\n3\n",
                   LECTURE_VALEUR,
                   {a1, a2},
                   quatreQuestionsModif + introuvable},
        CasEdition{"modification_relances",
                   modifier,
                   {a1, a2},
                   "0\n-5 2\nabc\n2\n0\n-1 7\nx\n1.5\n0\n2.5\n0 4\n3.5\n",
                   LECTURE_VALEUR,
                   {a1, {2, 1.5f, 2.5f, 3.5f}},
                   q1 + r1 + r1 + r1 + q2 + r2 + r2 + r2 + q3 + r3 + q4 + r4},
        CasEdition{"modification_fin", modifier, {a1}, "", LECTURE_FIN, {a1}, q1},
        CasEdition{"modification_fin_au_poids", modifier, {a1}, "1\n", LECTURE_FIN, {a1}, q1 + q2},
        CasEdition{"modification_fin_au_prix",
                   modifier,
                   {a1},
                   "1 2 3",
                   LECTURE_FIN,
                   {a1},
                   quatreQuestionsModif},
        CasEdition{"modification_fin_apres_refus",
                   modifier,
                   {a1},
                   "1 2 3 0\n",
                   LECTURE_FIN,
                   {a1},
                   quatreQuestionsModif + r4}),
    nomDuCas<CasEdition>);

TEST(SupprimerArticle, LeDoublonRestantDevientCeluiQuOnTrouve)
{
    // Deleting 12 removes a12 at index 0; a1 moves to 0 and b12 to 1, where the search must now
    // find it.
    TableArticles t = catalogue({a12, a1, b12});
    Lecture lecture = LECTURE_FIN;
    executer("12\n", [&] { lecture = supprimer(t); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    int position = -1;
    rechercheRefArticle(t.ref, 12, position, t.nb);
    // An assertion that stops the test, because position is used as an index on the next line and
    // could be -1.
    ASSERT_EQ(position, 1);
    EXPECT_EQ(t.poids[position], b12.poids);
}

TEST(EditionSansCatalogue, NeChangeRien)
{
    for (Lecture (*operation)(TableArticles&) : {supprimer, modifier}) {
        TableArticles t = catalogue({a1});
        // The count of a catalogue that failed to load. a1 still sits at index 0, so an operation
        // that searched without regard to the count would find and change it.
        t.nb = -1;
        Lecture lecture = LECTURE_FIN;
        // Deletion needs only the first number, modification all four; one input serves both.
        const Sortie sortie = executer("1 1 1 1\n", [&] { lecture = operation(t); });
        EXPECT_EQ(lecture, LECTURE_VALEUR);
        EXPECT_EQ(t.nb, -1);
        EXPECT_EQ(t.ref[0], a1.ref);
        EXPECT_EQ(t.poids[0], a1.poids);
        // Searched for within the output, not compared whole, because the two operations ask
        // different questions before this message.
        EXPECT_NE(sortie.out.find(introuvable), std::string::npos);
    }
}

TEST(ModifierArticle, UnNombreIndefiniPasseLeTest)
{
    TableArticles t = catalogue({a1});
    Lecture lecture = LECTURE_FIN;
    // The word nan is read as a number, and every ordered comparison with a NaN is false, so a
    // test against zero does not refuse it. The expected output therefore has the four questions
    // and no refusal.
    const Sortie sortie = executer("1 nan nan nan\n", [&] { lecture = modifier(t); });
    EXPECT_EQ(lecture, LECTURE_VALEUR);
    EXPECT_EQ(sortie.out, quatreQuestionsModif);
    EXPECT_TRUE(std::isnan(t.poids[0]));
    EXPECT_TRUE(std::isnan(t.volume[0]));
    EXPECT_TRUE(std::isnan(t.prix[0]));
}

// ---- addition

const std::string qRef = "Entrez la ref du nouveaux produit\n";
const std::string qPoids = "Entrez le poids du nouveaux produit\n";
const std::string qVolume = "Entrez le volume du nouveaux produit\n";
const std::string qPrix = "Entrez le prix du nouveaux produit\n";
// The refusal shared by reference, weight and volume in the addition dialog; the price has its
// own, just below.
const std::string nombre = "Entrez un nombre correct !\n";
const std::string prixCorrect = "Entrez un prix correct !\n";
const std::string quatreQuestions = qRef + qPoids + qVolume + qPrix;

// Result of one addition.
struct Ajout {
    // 0 when the article was added, -1 when the input ended before the four answers, -2 when the
    // table was full.
    int resultat;
    Sortie sortie;
};

// ajouter: runs ajouterArticle on t with entree as input, value arguments set to values that
// no answer gives; returns the result and the output
Ajout ajouter(TableArticles& t, const std::string& entree, int capacite = TAILLE_TABLEAU)
{
    // -99 is none of the results the addition gives, so a call that did not set it would show.
    Ajout a{-99, {}};
    a.sortie = executer(entree, [&] {
        // The four last arguments are negative, and the dialog refuses negative answers, so
        // finding one of them in the table would mean an argument was stored in place of what was
        // typed.
        a.resultat = ajouterArticle(t.ref, t.poids, t.volume, t.prix, t.nb, capacite, -55, -5.5f,
                                    -6.5f, -7.5f);
    });
    return a;
}

// quatreVingtDixNeuf: a catalogue of 99 articles, references 1 to 99; returns it
TableArticles quatreVingtDixNeuf()
{
    std::vector<Article> articles;
    for (int i = 1; i <= 99; ++i) {
        articles.push_back({i, 1.0f, 1.0f, 1.0f});
    }
    return catalogue(articles);
}

TEST(AjouterArticle, LeCentiemeVaEnPosition99PuisLeCatalogueEstPlein)
{
    TableArticles t = quatreVingtDixNeuf();
    // With 99 articles the next free index is 99, the last one of the table. The addition fits and
    // brings the count to 100.
    Ajout a = ajouter(t, "500\n1.5\n2\n3.25\n");
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(t.nb, 100);
    EXPECT_EQ(contenu(t)[99], (Article{500, 1.5f, 2.0f, 3.25f}));
    EXPECT_EQ(t.ref[98], 99);
    EXPECT_EQ(a.sortie.out, quatreQuestions);
    EXPECT_EQ(a.sortie.err, "");

    // Kept from before the second addition to show that a refused article changes no entry and not
    // the count either.
    const std::vector<Article> plein = contenu(t);
    a = ajouter(t, "600\n1\n1\n1\n");
    EXPECT_EQ(a.resultat, -2);
    EXPECT_EQ(a.sortie.out, quatreQuestions) << "all four asked before the test";
    EXPECT_EQ(a.sortie.err, "Tableau plein !");
    EXPECT_EQ(contenu(t), plein);
}

struct CasAjout {
    const char* nom;
    const char* entree;
    // The row expected at index 1, behind the article already in the catalogue.
    Article article;
    std::string sortie;
    const char* reste; // the input left after the dialog
};

void PrintTo(const CasAjout& cas, std::ostream* os)
{
    *os << cas.nom;
}

class AffichAjoutArticle : public testing::TestWithParam<CasAjout>
{
};

TEST_P(AffichAjoutArticle, RefuseSeulementCeQuiEstSousZero)
{
    const CasAjout& cas = GetParam();
    TableArticles t = catalogue({a12});
    std::string reste;
    Ajout a{-99, {}};
    a.sortie = executer(cas.entree, [&] {
        // Called directly and not through ajouter, because the unread input has to be collected in
        // the same executer run, while standard input is still the text of the row.
        a.resultat = ajouterArticle(t.ref, t.poids, t.volume, t.prix, t.nb, TAILLE_TABLEAU, -55,
                                    -5.5f, -6.5f, -7.5f);
        // c is an int so that EOF stays distinct from every byte value; the cast to char comes
        // only after that test.
        for (int c = std::getchar(); c != EOF; c = std::getchar()) {
            reste.push_back(static_cast<char>(c));
        }
    });
    EXPECT_EQ(a.resultat, 0);
    // The new article is appended even when its reference is already there: the row with reference
    // 12 ends with two entries of 12.
    EXPECT_EQ(contenu(t), (std::vector<Article>{a12, cas.article}));
    EXPECT_EQ(a.sortie.out, cas.sortie);
    EXPECT_EQ(a.sortie.err, "");
    EXPECT_EQ(reste, cas.reste);
}

// Unlike deletion and modification, this dialog accepts zero, and a refused number does not take
// its line with it: in "-1 -2 5" both negatives are refused in turn and 5 is the reference. Only
// an unreadable answer discards its line, so "abc 9" costs one refusal and the 9 is never seen.
// Reading stops right after the last number, which is why the line end, or " reste", is still
// there afterwards.
INSTANTIATE_TEST_SUITE_P(
    Cas, AffichAjoutArticle,
    testing::Values(
        CasAjout{"zero_partout", "0\n0\n0\n0\n", {0, 0.0f, 0.0f, 0.0f}, quatreQuestions, "\n"},
        CasAjout{"refus_sur_une_ligne",
                 "-1 -2 5\n1\n2\n3\n",
                 {5, 1.0f, 2.0f, 3.0f},
                 qRef + nombre + nombre + qPoids + qVolume + qPrix,
                 "\n"},
        CasAjout{"tout_sur_une_ligne",
                 "4 1.5 2 3.25 reste\n",
                 {4, 1.5f, 2.0f, 3.25f},
                 quatreQuestions,
                 " reste\n"},
        CasAjout{"relances_des_quatre",
                 "-3\n3\n-0.5 0.5\n-1\n1\n-2 2\n",
                 {3, 0.5f, 1.0f, 2.0f},
                 qRef + nombre + qPoids + nombre + qVolume + nombre + qPrix + prixCorrect,
                 "\n"},
        CasAjout{"reference_deja_la", "12 1 1 1\n", {12, 1.0f, 1.0f, 1.0f}, quatreQuestions, "\n"},
        // An answer that is not a number goes with the rest of its line, never taken as a value.
        CasAjout{"mot_jete_avec_sa_ligne",
                 "abc 9\n4\nx 8\n1\n2\n,5 6\n3\n",
                 {4, 1.0f, 2.0f, 3.0f},
                 qRef + nombre + qPoids + nombre + qVolume + qPrix + prixCorrect,
                 "\n"}),
    nomDuCas<CasAjout>);

TEST(AjouterArticle, UnNombreIndefiniPasseLeTest)
{
    TableArticles t = catalogue({});
    // As for modification, nan is accepted without a refusal, here for a new article.
    const Ajout a = ajouter(t, "1 nan nan nan\n");
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(a.sortie.out, quatreQuestions);
    ASSERT_EQ(t.nb, 1);
    EXPECT_TRUE(std::isnan(t.poids[0]));
    EXPECT_TRUE(std::isnan(t.volume[0]));
    EXPECT_TRUE(std::isnan(t.prix[0]));
}

TEST(AjouterArticle, CatalogueNonChargeCommenceEnZero)
{
    TableArticles t = catalogue({});
    // A count of -1 is taken as an empty catalogue: the article goes to index 0 and the count
    // becomes 1, not 0.
    t.nb = -1;
    const Ajout a = ajouter(t, "8 1 2 3\n");
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(contenu(t), (std::vector<Article>{{8, 1.0f, 2.0f, 3.0f}}));
    EXPECT_EQ(t.ref[1], HORS_TABLE);
}

TEST(AjouterArticle, CapaciteDonnee)
{
    TableArticles t = catalogue({a1, a2});
    // The bound is the capacity given, not the real size of the arrays: two articles fill a
    // capacity of 2, and the free entry at index 2 must stay marked.
    const Ajout a = ajouter(t, "8 1 2 3\n", 2);
    EXPECT_EQ(a.resultat, -2);
    EXPECT_EQ(a.sortie.err, "Tableau plein !");
    EXPECT_EQ(contenu(t), (std::vector<Article>{a1, a2}));
    EXPECT_EQ(t.ref[2], HORS_TABLE);
}

TEST(AjouterArticle, UnNombreSansFinDeLigneEstLaReponse)
{
    TableArticles t = catalogue({});
    // The 3 is ended by the end of input alone. It still counts as a complete answer, so the
    // article is added and the result is not -1.
    const Ajout a = ajouter(t, "5 1 2 3");
    EXPECT_EQ(a.resultat, 0);
    EXPECT_EQ(a.sortie.out, quatreQuestions);
    EXPECT_EQ(contenu(t), (std::vector<Article>{{5, 1.0f, 2.0f, 3.0f}}));
}

TEST(AjouterArticle, CatalogueNonChargeEtFinDeSaisie)
{
    // A catalogue whose file failed to open counts -1; an ended input leaves it so.
    TableArticles t = catalogue({});
    t.nb = -1;
    // 7 answers the reference and 1 the weight, then the input ends at the volume question, the
    // last one printed. The count must stay -1 and not be brought to 0 on the way out.
    const Ajout a = ajouter(t, "7 1");
    EXPECT_EQ(a.resultat, -1);
    EXPECT_EQ(a.sortie.out, qRef + qPoids + qVolume);
    EXPECT_EQ(t.nb, -1);
    EXPECT_EQ(t.ref[0], HORS_TABLE);
}

// The dialog, which no menu reaches, ends at once when the input ends at any of its questions.
struct CasFinAjout {
    const char* nom;
    const char* entree;
    std::string sortie; // everything printed, the last question included
};

void PrintTo(const CasFinAjout& cas, std::ostream* os)
{
    *os << cas.nom;
}

class FinDansLAjout : public testing::TestWithParam<CasFinAjout>
{
};

TEST_P(FinDansLAjout, SArreteSansRienRanger)
{
    const CasFinAjout& cas = GetParam();
    // One article is already there, so the position the addition would have used is index 1.
    TableArticles t = catalogue({a1});
    const Ajout a = ajouter(t, cas.entree);
    EXPECT_EQ(a.resultat, -1);
    EXPECT_EQ(contenu(t), std::vector<Article>{a1});
    EXPECT_EQ(t.ref[1], HORS_TABLE) << "the next position is left alone";
    EXPECT_EQ(a.sortie.out, cas.sortie);
    EXPECT_EQ(a.sortie.err, "");
}

// A lone "-" or "." cut off by the end of input counts as an ended input, with no refusal printed,
// while "abc" or "-1" is first refused and the end is met on the next try. So "5 1 2 -3" prints
// the price refusal and "5 1 2 -" does not. Blank lines are skipped without asking again.
INSTANTIATE_TEST_SUITE_P(
    ChaqueQuestion, FinDansLAjout,
    testing::Values(CasFinAjout{"rien", "", qRef}, CasFinAjout{"lignes_vides", "\n\n", qRef},
                    CasFinAjout{"signe_seul_a_la_ref", "-", qRef},
                    CasFinAjout{"ref_refusee", "-1\n", qRef + nombre},
                    CasFinAjout{"ref_refusee_sans_fin_de_ligne", "-1", qRef + nombre},
                    CasFinAjout{"ref_illisible", "abc", qRef + nombre},
                    CasFinAjout{"ref_illisible_et_sa_ligne", "abc\n", qRef + nombre},
                    CasFinAjout{"poids", "5\n", qRef + qPoids},
                    CasFinAjout{"poids_refuse", "5 -2\n", qRef + qPoids + nombre},
                    CasFinAjout{"poids_point_seul", "5 .", qRef + qPoids},
                    CasFinAjout{"volume", "5 1\n", qRef + qPoids + qVolume},
                    CasFinAjout{"volume_illisible", "5 1 x\n", qRef + qPoids + qVolume + nombre},
                    CasFinAjout{"prix", "5 1 2\n", quatreQuestions},
                    CasFinAjout{"prix_refuse", "5 1 2 -3", quatreQuestions + prixCorrect},
                    CasFinAjout{"prix_exposant_coupe", "5 1 2 -", quatreQuestions}),
    nomDuCas<CasFinAjout>);

} // namespace
