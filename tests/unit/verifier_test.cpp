// verifier_test.cpp: the data-file checker gets from a file exactly the records that the loaders
// get, whatever the file holds, and prints one line for each finding that it counts.
#include <cstdio>
#include <filesystem>
#include <random>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "commun/nombres.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "outils.h"
#include "verifier/constats.h"
#include "verifier/correction.h"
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

// What a checker printed about one file, line by line.
struct Forme {
    int constats;  // lines "file:line:column: " that name a fault
    int notes;     // the same with "note : " (or "file:line: note : "), which count as no fault
    int resumes;   // summary lines "file : "
    bool citation; // each finding or note is followed by its quoted line and caret, and nothing
                   // else is printed
};

// forme: reads the lines of sortie, the checker's output about the file nom
Forme forme(const std::string& sortie, const std::string& nom)
{
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin = sortie.find('\n'); fin != std::string::npos;
         fin = sortie.find('\n', debut)) {
        lignes.push_back(sortie.substr(debut, fin - debut));
        debut = fin + 1;
    }
    Forme f{0, 0, 0, debut == sortie.size()};
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        const std::string& ligne = lignes[i];
        if (ligne.rfind(nom + " : ", 0) == 0) {
            ++f.resumes;
            continue;
        }
        // "file:line: note : " under a finding that --corriger would mend: no column, no quote.
        if (ligne.rfind(nom, 0) == 0
            && std::regex_match(ligne.substr(nom.size()),
                                std::regex(":[0-9]+: note : corrigeable par --corriger\\."))) {
            ++f.notes;
            continue;
        }
        // "file: note : ", after the file's findings: how many lines --corriger would change.
        if (ligne.rfind(nom, 0) == 0
            && std::regex_match(
                ligne.substr(nom.size()),
                std::regex(
                    ": note : [0-9]+ lignes? corrigeables? par --corriger, que --apercu montre\\."))) {
            ++f.notes;
            continue;
        }
        // "file:line:column: ", then the sentence.
        // Lines and columns count from 1: a place at line 0 or column 0 is no place.
        std::size_t place = nom.size();
        int nombres = 0;
        while (nombres < 2 && place < ligne.size() && ligne[place] == ':') {
            const std::size_t chiffres = ligne.find_first_not_of("0123456789", place + 1);
            const bool nul = chiffres == place + 2 && ligne[place + 1] == '0';
            nombres += chiffres != std::string::npos && chiffres > place + 1 && !nul ? 1 : 0;
            place = chiffres;
        }
        if (ligne.rfind(nom, 0) != 0 || nombres != 2 || ligne.compare(place, 2, ": ") != 0
            || i + 2 >= lignes.size() || lignes[i + 1].find(" | ") == std::string::npos
            || lignes[i + 2].find_first_not_of(" |") == std::string::npos
            || lignes[i + 2].back() != '^') {
            f.citation = false;
            continue;
        }
        ++(ligne.compare(place + 2, 7, "note : ") == 0 ? f.notes : f.constats);
        i += 2;
    }
    return f;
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
        // Every line wrong the same way, glued text, thousands separators.
        fois("1 2.5 10 3.99 40\n", 12),
        fois("1 0.00\n", 11),
        fois("5 1.0\n1.0 0.89\n", 6),
        "8 30 45 1\xc2\xa0"
        "299,00\n2 1 1 1\n",
        "8 30 45 1\xe2\x80\xaf"
        "299.00 0\n",
        "1 2 3 12\xe2\x82\xac\n2 1 1 1\n",
        "1 2 3 7.50EUR\n",
        "1 5% 0\n",
        "1 1 1 1 299.00\n2 1 1 1\n3 1 1 1\n",
        "4 1 031.75 0\n5 1 0\n6 0 1\n",
        "1 1 1 1,299.00\n",
        "1 1.299,00 0\n",
        "3 9.6.0 1 1\n4 1 1 1\n5 1 1 1\n",
        "2 10-6 0\n3 0 0\n4 0 0\n",
        "C1 0.00 0\n",
        ".5 1 1\n2 1 1 1\n3 1 1 1\n4 1 1 1\n",
        std::string("\xff\xfe"
                    "1\0 \0"
                    "2\0 \0"
                    "3\0",
                    12),
        "R\xe9"
        "f 1 2 3\n",
    };
    return tous;
}

// comparerUnFichier: checks the file chemin with the checker f, whose loader got nb records
// (singulier, pluriel: their name): the same count, one summary line that gives it, each finding
// counted and quoted; returns the number of notes printed
int comparerUnFichier(Bilan (*f)(const char*, std::FILE*), const char* chemin, int nb,
                      const char* singulier, const char* pluriel)
{
    const Verification v = verifier(f, chemin);
    EXPECT_FALSE(v.bilan.illisible);
    EXPECT_EQ(v.bilan.enregistrements, nb);
    const Forme lue = forme(v.sortie, chemin);
    EXPECT_TRUE(lue.citation) << v.sortie;
    EXPECT_EQ(lue.constats, v.bilan.constats) << v.sortie;
    EXPECT_EQ(lue.resumes, 1) << v.sortie;
    const std::string resume = std::string(chemin) + " : " + std::to_string(nb) + " "
                               + (nb <= 1 ? singulier : pluriel) + ", ";
    EXPECT_NE(v.sortie.find(resume), std::string::npos) << v.sortie;
    return lue.notes;
}

// comparerAuxChargeurs: checks both files of the working directory, whose loaders got
// nbArticles and nbClients records, as comparerUnFichier does; contenu, when not empty, is what
// both files must still hold; returns the number of notes printed
int comparerAuxChargeurs(int nbArticles, int nbClients, const std::string& contenu)
{
    const int notes =
        comparerUnFichier(verifierArticles, "donnee/articles.txt", nbArticles, "article",
                          "articles")
        + comparerUnFichier(verifierClients, "donnee/client.txt", nbClients, "client", "clients");
    if (!contenu.empty()) {
        EXPECT_EQ(lireFichier("donnee/articles.txt"), contenu);
        EXPECT_EQ(lireFichier("donnee/client.txt"), contenu);
    }
    return notes;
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
        chargerLesTables(articles, clients);

        static_cast<void>(comparerAuxChargeurs(articles.nb, clients.nb, contenu));
    }
}

// A file made of pieces drawn by a generator of fixed seed: whole records one a line, lines of
// one number too few or too many, integers written with a fraction or a comma, decimal commas,
// words, letters O, blank lines, lone CRs, CR LF, tabs, several records a line, records over two
// lines with an integer written with a fraction inside, a line of more than 64 numbers, lines
// that make up for each other, two lines glued by a lost line end, a totals row, look-alike and
// invisible characters, and a UTF-16 mark before 8-bit text.
std::string fichierTire(std::mt19937& tirage, int champs)
{
    static const char* const morceaux[] = {
        "12",
        "3",
        "-4",
        "+7",
        "0",
        "2147483648",
        "2.5",
        "10",
        "4.99",
        "0.00",
        "1e3",
        ".5",
        "12.0",
        "8,5",
        "1,5",
        "3x",
        "O",
        "1O",
        "O.5",
        "kg",
        "nan",
        "inf",
        "-1",
        "1;2",
        "\xef\xbb\xbf",
        "\xe2\x80\x93"
        "1.5",
        "\xe2\x88\x92"
        "2",
        "1\xe2\x80\x8b",
        "3\xc2\xa0"
        "5",
        "oui",
        "VRAI",
    };
    static const char* const blancs[] = {" ", " ", " ", "\t", "  ", "\n", "\r\n", "\r", "\n\n"};
    std::string contenu = tirage() % 20 == 0 ? "\xff\xfe" : "";
    const int lignes = static_cast<int>(tirage() % 30);
    bool longue = false;
    for (int l = 0; l < lignes; ++l) {
        const int sorte = static_cast<int>(tirage() % 14);
        if (sorte >= 12) {
            // Two records: a line one number short then one too many, or the two on one line
            // with the line end between them lost, the second's first number glued to the
            // first's last.
            std::string premier;
            for (int n = 0; n < champs; ++n) {
                premier += n == 0 ? "" : " ";
                premier += std::to_string(1 + tirage() % 9) + (n > 0 ? ".250000" : "");
            }
            const std::string second = premier;
            if (sorte == 12) {
                const std::size_t coupe = premier.rfind(' ');
                contenu += premier.substr(0, coupe) + "\n" + premier.substr(coupe + 1) + " "
                           + second + "\n";
            } else {
                contenu += premier + second + "\n";
            }
            continue;
        }
        if (sorte == 10) {
            // One record over two lines, a number of it with a fraction where an integer is due
            // or not: the loader may read one more number there than the words.
            const int coupe = 1 + static_cast<int>(tirage() % static_cast<unsigned>(champs - 1));
            for (int n = 0; n < champs; ++n) {
                contenu += n == 0 ? "" : n == coupe ? blancs[5 + tirage() % 4] : " ";
                contenu += std::to_string(tirage() % 9) + (tirage() % 3 == 0 ? ".5" : "");
            }
            contenu += blancs[5 + tirage() % 4];
            continue;
        }
        // A line of 65 to 72 numbers, once a file, so that the records stay under 100.
        const bool ici = sorte == 11 && !longue;
        longue = longue || ici;
        // Mostly whole records of plain numbers, one a line, so that the layout is judged.
        const int nombres = ici         ? 65 + static_cast<int>(tirage() % 8)
                            : sorte < 6 ? champs
                            : sorte < 8 ? champs + (sorte == 6 ? -1 : 1)
                                        : static_cast<int>(tirage() % 9);
        for (int n = 0; n < nombres; ++n) {
            if (n > 0) {
                contenu += blancs[tirage() % (sorte < 8 || ici ? 5 : 9)];
            }
            if (ici) {
                contenu += std::to_string(tirage() % 2);
            } else if (sorte < 6 && tirage() % 8 != 0) {
                contenu += std::to_string(tirage() % 50);
                contenu += n > 0 && champs == 4 && tirage() % 2 == 0 ? ".5" : "";
            } else {
                contenu += morceaux[tirage() % (sizeof morceaux / sizeof morceaux[0])];
            }
        }
        contenu += blancs[5 + tirage() % 4];
    }
    if (tirage() % 6 == 0) {
        // A totals row: decimals alone, one fewer than a record's numbers.
        for (int n = 1; n < champs; ++n) {
            contenu += "\t" + std::to_string(tirage() % 500) + ".85";
        }
        contenu += "\n";
    }
    return contenu;
}

// A number as the loader takes it: the lines (from 1) where it starts, and whether it follows
// the number before with no white space between, the rest of a word read as the next field.
struct NombreCharge {
    long ligne;
    bool colle;
};

// nombresCharges: the numbers that the loader of a file of champs fields takes from contenu, read
// with the loader's own field readers and their look-ahead, each placed by the white space that
// the readers skip (a line ends at LF, CR LF or a lone CR)
std::vector<NombreCharge> nombresCharges(const std::string& contenu, int champs)
{
    std::vector<NombreCharge> nombres;
    std::string texte = contenu;
    std::FILE* flux = fmemopen(texte.data(), texte.size() + (texte.empty() ? 1 : 0), "r");
    int suivant = AUCUN_SUIVANT;
    long fin = 0;
    EnregistrementArticle article{};
    EnregistrementClient client{};
    for (int champ = 0;; champ = (champ + 1) % champs) {
        const Lecture lu = champs == CHAMPS_ARTICLE
                               ? lireChampArticleSuivi(flux, champ, suivant, article)
                               : lireChampClientSuivi(flux, champ, suivant, client);
        if (lu != LECTURE_VALEUR) {
            break;
        }
        // Where this number started: past the white space after the one before.
        long debut = fin;
        while (debut < static_cast<long>(contenu.size())
               && std::string(" \t\n\v\f\r").find(contenu[static_cast<std::size_t>(debut)])
                      != std::string::npos) {
            ++debut;
        }
        long ligne = 1;
        for (long i = 0; i < debut; ++i) {
            const char o = contenu[static_cast<std::size_t>(i)];
            ligne +=
                o == '\n'
                        || (o == '\r'
                            && (i + 1 == debut || contenu[static_cast<std::size_t>(i + 1)] != '\n'))
                    ? 1
                    : 0;
        }
        nombres.push_back(NombreCharge{ligne, !nombres.empty() && debut == fin});
        fin = std::ftell(flux) - (suivant >= 0 ? 1 : 0);
    }
    std::fclose(flux);
    return nombres;
}

// comparerLesGroupes: every note that the checker's output sortie about nom gives on lines read
// as written ("N nombres sur cette ligne", "sur les lignes A à B") counts the numbers that the
// loader takes there, none of which moves into another field
void comparerLesGroupes(const std::string& sortie, const std::string& nom,
                        const std::vector<NombreCharge>& nombres)
{
    const std::regex note(
        nom
        + ":([0-9]+):[0-9]+: note : ([0-9]+) nombres (sur cette ligne|sur les lignes [0-9]+ à ([0-9]+)),");
    for (std::sregex_iterator i(sortie.begin(), sortie.end(), note), fin; i != fin; ++i) {
        const long premiere = std::stol((*i)[1]);
        const long derniere = (*i)[4].matched ? std::stol((*i)[4]) : premiere;
        long compte = 0;
        bool colle = false;
        for (const NombreCharge& n : nombres) {
            if (n.ligne >= premiere && n.ligne <= derniere) {
                ++compte;
                colle = colle || n.colle;
            }
        }
        EXPECT_EQ(std::stol((*i)[2]), compte) << (*i)[0];
        EXPECT_FALSE(colle) << (*i)[0];
    }
}

// Generated files, good and broken, at a fixed seed: the checker still gets exactly what the
// loaders get, however the layout findings and notes around them read.
TEST(Verificateur, FichiersTiresObtiennentCeQueLesChargeursChargent)
{
    DossierTemporaire dossier;
    std::mt19937 tirage(20261224);
    int notes = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::string contenuArticles = fichierTire(tirage, CHAMPS_ARTICLE);
        const std::string contenuClients = fichierTire(tirage, CHAMPS_CLIENT);
        SCOPED_TRACE("articles: " + contenuArticles + "\nclients: " + contenuClients);
        ecrireFichier("donnee/articles.txt", contenuArticles);
        ecrireFichier("donnee/client.txt", contenuClients);
        TableArticles articles{};
        TableClients clients{};
        chargerLesTables(articles, clients);
        notes += comparerAuxChargeurs(articles.nb, clients.nb, "");
        comparerLesGroupes(verifier(verifierArticles, "donnee/articles.txt").sortie,
                           "donnee/articles.txt", nombresCharges(contenuArticles, CHAMPS_ARTICLE));
        comparerLesGroupes(verifier(verifierClients, "donnee/client.txt").sortie,
                           "donnee/client.txt", nombresCharges(contenuClients, CHAMPS_CLIENT));
        EXPECT_EQ(lireFichier("donnee/articles.txt"), contenuArticles);
        EXPECT_EQ(lireFichier("donnee/client.txt"), contenuClients);
        if (HasFailure()) {
            break;
        }
    }
    // The files are drawn so that shifted records, and their notes, come up.
    EXPECT_GT(notes, 0);
}

// lignesCorrigees: the lines of the file nom that the repair's output sortie names as changed
// (a line too long to be mended apart); a file rewritten from UTF-16 gives -1
long lignesCorrigees(const std::string& sortie, const std::string& nom)
{
    if (sortie.find(nom + ": fichier UTF-16 réenregistré") != std::string::npos) {
        return -1;
    }
    const std::regex change("^" + nom + ":([0-9]+): (.*)$", std::regex::multiline);
    long lignes = 0;
    std::string derniere;
    for (auto m = std::sregex_iterator(sortie.begin(), sortie.end(), change);
         m != std::sregex_iterator(); ++m) {
        if ((*m)[2].str().rfind("ligne de plus de", 0) != 0 && (*m)[1].str() != derniere) {
            derniere = (*m)[1].str();
            ++lignes;
        }
    }
    return lignes;
}

// noteCorrigeables: the count of lines that the plain check's note on the file nom gives, 0
// without a note
long noteCorrigeables(const std::string& sortie, const std::string& nom)
{
    std::smatch m;
    const std::regex note(nom + ": note : ([0-9\u00a0]+) lignes? corrigeables?");
    if (!std::regex_search(sortie, m, note)) {
        return 0;
    }
    std::string chiffres;
    for (const char c : m[1].str()) {
        chiffres += c >= '0' && c <= '9' ? std::string(1, c) : "";
    }
    return std::stol(chiffres);
}

// debutTire: a start of a file drawn by tirage: marks and headers in any order, UTF-16 marks in
// front of 8-bit text, or nothing
std::string debutTire(std::mt19937& tirage)
{
    static const char* const morceaux[] = {
        "\xef\xbb\xbf",
        "\xff\xfe",
        "\xfe\xff",
        "Catalogue\n",
        "# clients\r\n",
        "\n",
        // Two literals, or \xa9f would be one escape.
        ("r\xc3\xa9"
         "f poids\n"),
    };
    std::string debut;
    for (int n = static_cast<int>(tirage() % 5); n > 0; --n) {
        debut += morceaux[tirage() % (sizeof morceaux / sizeof morceaux[0])];
    }
    return debut;
}

// fichierCorrigeTire: a file drawn by tirage for the repairs, of records of champs fields: a start
// of debutTire, then the lines of fichierTire, now and then in UTF-16 with its mark
std::string fichierCorrigeTire(std::mt19937& tirage, int champs)
{
    const std::string debut = debutTire(tirage);
    const std::string lignes = fichierTire(tirage, champs);
    if (tirage() % 8 != 0) {
        return debut + lignes;
    }
    return debut + petitBoutiste(lignes);
}

// The repairs of generated files, good and broken: a second run after the first writes nothing,
// prints nothing and is refused nothing, and the plain check's note before them counts the
// lines that the first run changes. On a tmpfs where there is one: each repair syncs its files.
TEST(Verificateur, FichiersTiresCorrigesUneFoisPourToutes)
{
    struct stat shm {
    };
    DossierTemporaire dossier = stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode)
                                    ? DossierTemporaire("/dev/shm")
                                    : DossierTemporaire();
    std::mt19937 tirage(20270104);
    int corriges = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string contenuArticles = fichierCorrigeTire(tirage, CHAMPS_ARTICLE);
        const std::string contenuClients = fichierCorrigeTire(tirage, CHAMPS_CLIENT);
        SCOPED_TRACE("articles: " + contenuArticles + "\nclients: " + contenuClients);
        std::filesystem::remove_all("donnee");
        std::filesystem::create_directory("donnee");
        ecrireFichier("donnee/articles.txt", contenuArticles);
        ecrireFichier("donnee/client.txt", contenuClients);
        const Sortie verification = executer("", [] { verifierBoutique(nullptr); });
        int statut = -1;
        const Sortie premiere = executer("", [&] { statut = corrigerBoutique(nullptr); });
        EXPECT_EQ(statut, 0) << premiere.err;
        for (const char* nom : {"donnee/articles.txt", "donnee/client.txt"}) {
            const long changees = lignesCorrigees(premiere.out, nom);
            if (changees >= 0) {
                EXPECT_EQ(noteCorrigeables(verification.out, nom), changees)
                    << nom << "\n"
                    << verification.out << premiere.out;
            }
        }
        corriges += premiere.out.empty() ? 0 : 1;
        const Noms entreesApres = entrees("donnee");
        const std::string articles = lireFichier("donnee/articles.txt");
        const std::string clients = lireFichier("donnee/client.txt");
        const Sortie seconde = executer("", [&] { statut = corrigerBoutique(nullptr); });
        EXPECT_EQ(statut, 0) << seconde.err;
        EXPECT_EQ(seconde.out, "") << premiere.out;
        EXPECT_EQ(seconde.err, "");
        EXPECT_EQ(entrees("donnee"), entreesApres);
        EXPECT_EQ(lireFichier("donnee/articles.txt"), articles);
        EXPECT_EQ(lireFichier("donnee/client.txt"), clients);
        if (HasFailure()) {
            break;
        }
    }
    // The files are drawn so that most get a repair.
    EXPECT_GT(corriges, 100);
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
    EXPECT_EQ(sortie.err,
              "boutique-verifier : « donnee/client.txt » n'est pas un fichier ordinaire\n");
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
              "   101 | 101 1 1 1\n"
              "       | ^\n"
              "donnee/articles.txt : 100 articles, lecture arrêtée ligne 101 : la suite du "
              "fichier est ignorée.\n");
}

// A folder given as an empty name is named all the same, between quotes.
TEST(Verificateur, DossierDeNomVideCite)
{
    DossierTemporaire dossier;
    int statut = -1;
    const Sortie sortie = executer("", [&] { statut = verifierBoutique(""); });
    EXPECT_EQ(statut, 2);
    EXPECT_EQ(sortie.out, "");
    EXPECT_EQ(
        sortie.err,
        "boutique-verifier : impossible d'ouvrir le dossier «  » : No such file or directory\n");
}

// Counts are grouped by three digits with a no-break space (U+00A0), from the last digit.
TEST(Verificateur, ComptesGroupesParMilliers)
{
    struct Cas {
        long n;
        const char* texte;
    };
    const Cas cas[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1\u00a0000"},
        {2999900, "2\u00a0999\u00a0900"},
        {-1234567, "-1\u00a0234\u00a0567"},
        {9223372036854775807L, "9\u00a0223\u00a0372\u00a0036\u00a0854\u00a0775\u00a0807"},
    };
    for (const Cas& c : cas) {
        char texte[TAILLE_COMPTE];
        EXPECT_STREQ(grouper(c.n, texte), c.texte) << c.n;
    }
}

} // namespace
