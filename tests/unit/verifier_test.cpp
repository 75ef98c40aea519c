// verifier_test.cpp: the data-file checker gets from a file exactly the records that the loaders
// get, whatever the file holds, and prints one line for each finding that it counts.
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "outils.h"
#include "verifier/verifier.h"

namespace
{

struct Verification {
    Bilan bilan;
    std::string sortie;
};

// verifier: checks chemin with the checker f; returns its outcome and what it printed
Verification verifier(Bilan (*f)(const char*, std::FILE*), const char* chemin)
{
    std::FILE* sortie = std::tmpfile();
    Verification v{f(chemin, sortie), ""};
    std::rewind(sortie);
    for (int c = std::getc(sortie); c != EOF; c = std::getc(sortie)) {
        v.sortie += static_cast<char>(c);
    }
    std::fclose(sortie);
    return v;
}

// fois: texte written n times; returns it
std::string fois(const std::string& texte, int n)
{
    std::string tout;
    for (int i = 0; i < n; ++i) {
        tout += texte;
    }
    return tout;
}

// lignes: the number of lines in texte, leaving out the notes under a finding that
// --corriger would mend it; returns it
int lignes(const std::string& texte)
{
    int n = 0;
    for (std::size_t debut = 0; debut < texte.size();) {
        std::size_t fin = texte.find('\n', debut);
        fin = fin == std::string::npos ? texte.size() : fin + 1;
        n += texte.substr(debut, fin - debut).find(": note : ") == std::string::npos ? 1 : 0;
        debut = fin;
    }
    return n;
}

// Files that end the reading in each way the readers know, read as a catalogue and as a
// register (four and three numbers a record).
const std::vector<std::string>& contenus()
{
    static const std::vector<std::string> tous = {
        "",
        " \t\r\n\n",
        "1 2 3 4\n",
        "1 2 3 4",
        "1 2 3",
        "1 2 3 4 5 6",
        "-",
        "1 2 3 -",
        "1 2 3 4 +",
        "+1 +2 +3 +4 ",
        "1 1e 2 3",
        "1 1e+ 2 3",
        "1 0x 2 3",
        "1 0x. 2 3",
        "1 0x1p 2 3 4 5",
        "1 nan inf infinity 2 -nan",
        "1 infinit 2 3",
        "1 in 2 3",
        "1 .5 .5 .5 .",
        "1.5.3 2 3 4",
        "1 2,5 3 4",
        "1 2 3 4,5 6 7",
        "\xef\xbb\xbf"
        "1 2 3 4",
        std::string("1 2 3 4\0 5 6", 12),
        "1O 2 3 4",
        "12,2,3,4",
        "12;2;3;4",
        "1-2-3-4-5-6",
        "ref poids volume prix\n1 2 3 4\n",
        "1 2 3 4\r\n5 6 7 8\r\n9",
        "2147483648 1 1 1 -2147483649 0 0 1 99999999999999999999 2 2 2",
        "1 2 3 4 \xc3\xa9",
        fois("1 2 3 4 5 6\n", 50),
        fois("1 2 3 4 5 6 7 8 9 10 11 12\n", 34),
        fois("7 2 0\n", 101) + "8 2",
        fois("1 2 3 4\n", 101) + "x",
        fois("1 2 3 4\n", 100) + "1 2",
        fois("1 2 3 4\n", 99) + "1,5 2 3 4",
    };
    return tous;
}

TEST(Verificateur, ObtientCeQueLesChargeursChargent)
{
    DossierTemporaire dossier;
    for (const std::string& contenu : contenus()) {
        SCOPED_TRACE("file: " + contenu.substr(0, 60));
        ecrireFichier("donnee/articles.txt", contenu);
        ecrireFichier("donnee/client.txt", contenu);
        TableArticles articles{};
        TableClients clients{};
        executer("", [&] {
            articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume,
                                             articles.prix, TAILLE_TABLEAU);
            clients.nb =
                charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
        });

        const Verification a = verifier(verifierArticles, "donnee/articles.txt");
        EXPECT_FALSE(a.bilan.illisible);
        EXPECT_EQ(a.bilan.enregistrements, articles.nb);
        // One line a finding, then the summary, which gives the same count.
        EXPECT_EQ(lignes(a.sortie), a.bilan.constats + 1);
        const std::string resumeArticles = "donnee/articles.txt : " + std::to_string(articles.nb)
                                           + (articles.nb <= 1 ? " article, " : " articles, ");
        EXPECT_NE(a.sortie.find(resumeArticles), std::string::npos) << a.sortie;

        const Verification c = verifier(verifierClients, "donnee/client.txt");
        EXPECT_FALSE(c.bilan.illisible);
        EXPECT_EQ(c.bilan.enregistrements, clients.nb);
        EXPECT_EQ(lignes(c.sortie), c.bilan.constats + 1);
        const std::string resumeClients = "donnee/client.txt : " + std::to_string(clients.nb)
                                          + (clients.nb <= 1 ? " client, " : " clients, ");
        EXPECT_NE(c.sortie.find(resumeClients), std::string::npos) << c.sortie;

        EXPECT_EQ(lireFichier("donnee/articles.txt"), contenu);
        EXPECT_EQ(lireFichier("donnee/client.txt"), contenu);
    }
}

// A pipe at a data file's name is reported at once instead of waited on, and the other file is
// still checked.
TEST(Verificateur, UnTubeNEstPasAttendu)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "1 2 3 4\n");
    ASSERT_EQ(mkfifo("donnee/client.txt", 0644), 0);
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = verifierBoutique(nullptr); });
    EXPECT_EQ(statut, 2);
    EXPECT_EQ(sortie.out, "donnee/articles.txt : 1 article, fichier lu en entier.\n");
    EXPECT_EQ(sortie.err, "boutique-verifier : donnee/client.txt n'est pas un fichier ordinaire\n");
}

TEST(Verificateur, FichierEntierSansConstatSeulementSiToutEstLu)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "1 2 3 4\n2 0 0 0\n");
    const Verification sain = verifier(verifierArticles, "donnee/articles.txt");
    EXPECT_EQ(sain.bilan.constats, 0);
    EXPECT_EQ(sain.sortie, "donnee/articles.txt : 2 articles, fichier lu en entier.\n");

    // Records after the 100th are counted to the end, the piece of one after them too.
    std::string cent5;
    for (int i = 1; i <= 105; ++i) {
        cent5 += std::to_string(i) + " 1 1 1\n";
    }
    ecrireFichier("donnee/articles.txt", cent5 + "5 5");
    const Verification plein = verifier(verifierArticles, "donnee/articles.txt");
    EXPECT_EQ(plein.bilan.enregistrements, 100);
    EXPECT_EQ(plein.bilan.constats, 1);
    EXPECT_EQ(plein.sortie,
              "donnee/articles.txt:101:1: au-delà de 100 articles, le programme ignore celui-ci et "
              "tout ce qui suit : 5 articles de plus, jusqu'à la ligne 105.\n"
              "donnee/articles.txt : 100 articles, lecture arrêtée ligne 101 : la suite du "
              "fichier est ignorée.\n");
}

} // namespace
