// donnees_test.cpp: the catalogue and register files: loading, saving and lookup.
#include <climits>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "outils.h"

namespace
{

// Loads donnee/articles.txt into a table whose unused entries are marked -7.
struct Chargement {
    // The braces zero every field, so the three float arrays start at 0 and only ref carries the
    // marker that shows which entries the loader wrote.
    TableArticles table{};
    Sortie sortie;
};

// Marks the whole ref array before loading, not just the part below capacite, so a write past the
// given capacity shows as a lost -7. The array keeps its full size whatever capacite is, which
// lets a small bound be tested without going out of the array.
Chargement chargerArticles(int capacite = TAILLE_TABLEAU)
{
    Chargement c;
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        c.table.ref[i] = -7;
    }
    // The load runs inside executer so that its messages land in c.sortie. The loader's return
    // value becomes the count as it stands, -1 after a failed open included.
    c.sortie = executer("", [&] {
        c.table.nb =
            chargementArticles(c.table.ref, c.table.poids, c.table.volume, c.table.prix, capacite);
    });
    return c;
}

struct ChargementClients {
    TableClients table{};
    Sortie sortie;
};

// Works as chargerArticles does, with numero as the marked array and the bound fixed at
// TAILLE_TABLEAU.
ChargementClients chargerClients()
{
    ChargementClients c;
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        c.table.numero[i] = -7;
    }
    c.sortie = executer("", [&] {
        c.table.nb =
            charger_clients(c.table.numero, c.table.cagnotte, c.table.suspendu, TAILLE_TABLEAU);
    });
    return c;
}

// enregistrements: n article records "i i.5 2 3" one a line
std::string enregistrements(int n)
{
    std::string texte;
    for (int i = 1; i <= n; ++i) {
        // For i = 2 the line is "2 2.5 2 3". A weight ending in .5 is exact in a float, so tests
        // may compare it with == instead of a tolerance.
        texte += std::to_string(i) + " " + std::to_string(i) + ".5 2 3\n";
    }
    return texte;
}

TEST(ChargementArticles, FichierVide)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "");
    const Chargement c = chargerArticles();
    // An empty file is a successful load of nothing: 0, where a file that cannot be opened gives
    // -1.
    EXPECT_EQ(c.table.nb, 0);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");
}

TEST(ChargementArticles, CentEnregistrementsSansMessage)
{
    DossierTemporaire dossier;
    // Exactly as many records as the table holds. Filling the last entry is not an overflow, so no
    // message is expected until a further record turns up.
    ecrireFichier("donnee/articles.txt", enregistrements(100));
    const Chargement c = chargerArticles();
    EXPECT_EQ(c.table.nb, 100);
    EXPECT_EQ(c.table.ref[99], 100);
    EXPECT_EQ(c.table.poids[99], 100.5f);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");
}

TEST(ChargementArticles, CentUnEnregistrementsRemplissentLeTableau)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", enregistrements(101));
    const Chargement c = chargerArticles();
    // The 101st record is dropped and the first hundred stay in file order. The load still returns
    // a usable count, and the message on the error output has no line end.
    EXPECT_EQ(c.table.nb, 100);
    EXPECT_EQ(c.table.ref[0], 1);
    EXPECT_EQ(c.table.ref[99], 100);
    EXPECT_EQ(c.sortie.out, "");
    EXPECT_EQ(c.sortie.err, "Tableau plein");
}

TEST(ChargementArticles, LaCapaciteDonneeBorneLeChargement)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", enregistrements(3));
    const Chargement c = chargerArticles(2);
    EXPECT_EQ(c.table.nb, 2);
    // Entry 2 is the first one past the capacity of 2, and its marker must survive although the
    // file has a third record.
    EXPECT_EQ(c.table.ref[2], -7);
    EXPECT_EQ(c.sortie.err, "Tableau plein");
}

TEST(ChargementArticles, UneVirguleArreteLaLecture)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "1 2 3 4\n2 1,5 3 4\n3 1 1 1\n");
    Chargement c = chargerArticles();
    EXPECT_EQ(c.table.nb, 1);
    EXPECT_EQ(c.table.ref[1], -7);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");

    // In the price, the comma ends the number: the record loads with 9, then reading stops.
    ecrireFichier("donnee/articles.txt", "1 2 3 4\n2 1 3 9,99\n3 1 1 1\n");
    c = chargerArticles();
    EXPECT_EQ(c.table.nb, 2);
    EXPECT_EQ(c.table.prix[1], 9.0f);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");
}

TEST(ChargementArticles, LesNombresFormentUnFlux)
{
    DossierTemporaire dossier;
    // The same two records as one a line, all on one line, one number a line with a blank line
    // between, CR LF ends, and tabs with a stray number last. That trailing 13 starts a third
    // record that never completes, so it is dropped without a message and the count stays 2.
    const char* dispositions[] = {
        "7 1.5 2 3.456\n12 2.5 10 4.99\n",         "7 1.5 2 3.456 12 2.5 10 4.99",
        "7\n1.5\n2\n3.456\n12\n2.5\n\n10\n4.99\n", "7 1.5 2 3.456\r\n12 2.5 10 4.99\r\n",
        "\t7  1.5\t2 3.456\n12 2.5 10 4.99 13",
    };
    for (const char* texte : dispositions) {
        ecrireFichier("donnee/articles.txt", texte);
        const Chargement c = chargerArticles();
        EXPECT_EQ(c.table.nb, 2) << texte;
        EXPECT_EQ(c.table.ref[0], 7);
        EXPECT_EQ(c.table.poids[0], 1.5f);
        EXPECT_EQ(c.table.volume[0], 2.0f);
        EXPECT_EQ(c.table.prix[0], 3.456f);
        EXPECT_EQ(c.table.ref[1], 12);
        EXPECT_EQ(c.table.prix[1], 4.99f);
        EXPECT_EQ(c.sortie.out + c.sortie.err, "");
    }
}

TEST(ChargementArticles, UneReferenceTropGrandeEstBornee)
{
    DossierTemporaire dossier;
    // 4294967308 is 2^32 + 12: cut to 32 bits it would become 12, a believable reference. The test
    // requires the nearest int limit instead, on both the positive and the negative side.
    ecrireFichier("donnee/articles.txt", "4294967308 1 1 1\n-99999999999 2 2 2\n");
    const Chargement c = chargerArticles();
    ASSERT_EQ(c.table.nb, 2);
    EXPECT_EQ(c.table.ref[0], INT_MAX);
    EXPECT_EQ(c.table.ref[1], INT_MIN);
}

TEST(ChargementArticles, FichierAbsentOuIllisible)
{
    DossierTemporaire dossier;
    // The temporary folder has donnee but no catalogue in it, so the open itself fails and the
    // marked table must come back untouched.
    Chargement c = chargerArticles();
    EXPECT_EQ(c.table.nb, -1);
    EXPECT_EQ(c.table.ref[0], -7);
    EXPECT_EQ(c.sortie.out, "");
    EXPECT_EQ(c.sortie.err, "fopen: No such file or directory\n");

    // A directory in the file's place must also count as a failed open, with -1 and its own
    // reason, and not as an empty catalogue with 0.
    std::filesystem::create_directory("donnee/articles.txt");
    c = chargerArticles();
    EXPECT_EQ(c.table.nb, -1);
    EXPECT_EQ(c.sortie.err, "fopen: Is a directory\n");
}

TEST(RechercheRefArticle, PremiereEntreeOuMoinsUn)
{
    const int ref[] = {5, 12, 8, 12};
    // 99 is neither a valid index here nor the "not found" value, so a search that forgot to set
    // position would be caught.
    int position = 99;
    rechercheRefArticle(ref, 12, position, 4);
    // 12 stands at indexes 1 and 3; the lowest index wins.
    EXPECT_EQ(position, 1);
    rechercheRefArticle(ref, 5, position, 4);
    EXPECT_EQ(position, 0);
    rechercheRefArticle(ref, 7, position, 4);
    EXPECT_EQ(position, -1);
    // The count bounds the search.
    rechercheRefArticle(ref, 8, position, 2);
    EXPECT_EQ(position, -1);
    // With no entry to look at, even the reference at index 0 must not be found. position is reset
    // on each turn because the previous turn left -1 in it, which would hide a missing write.
    for (int nb : {0, -1}) {
        position = 99;
        rechercheRefArticle(ref, 5, position, nb);
        EXPECT_EQ(position, -1);
    }
}

TEST(SauvegardArticles, FormatEtAllerRetour)
{
    DossierTemporaire dossier;
    // The values probe the six printed decimals: 0.0000004 falls to 0.000000, 1e-6 is the smallest
    // step that survives, and 1234.5678f and 99999.99f print as the nearest floats, 1234.567749
    // and 99999.992188.
    const int ref[] = {17, -3, 0};
    const float poids[] = {2.5f, 0.1f, 0.0000004f};
    const float volume[] = {12.0f, 1234.5678f, 1e-6f};
    const float prix[] = {9.99f, 0.0f, 99999.99f};
    const Sortie sortie = executer("", [&] { sauvegardArticles(ref, poids, volume, prix, 3); });
    EXPECT_EQ(sortie.out + sortie.err, "");
    EXPECT_EQ(lireFichier("donnee/articles.txt"), "17 2.500000 12.000000 9.990000\n"
                                                  "-3 0.100000 1234.567749 0.000000\n"
                                                  "0 0.000000 0.000001 99999.992188\n");
    // The folder must hold the catalogue alone, so a save that left a working file behind would
    // fail here.
    EXPECT_EQ(entrees("donnee"), Noms{"articles.txt"});

    const Chargement c = chargerArticles();
    ASSERT_EQ(c.table.nb, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.table.ref[i], ref[i]);
        // Six decimals lose at most half a unit of the last one, 5e-7: the third weight comes back
        // as 0, off by 4e-7. Volume and price get a tolerance scaled to their largest value, since
        // float spacing grows with size.
        EXPECT_NEAR(c.table.poids[i], poids[i], 5e-7);
        EXPECT_NEAR(c.table.volume[i], volume[i], 5e-7 * 1235);
        EXPECT_NEAR(c.table.prix[i], prix[i], 5e-7 * 100000);
    }
}

TEST(SauvegardArticles, UnCompteNulLaisseUnFichierVide)
{
    DossierTemporaire dossier;
    ecrireFichier("donnee/articles.txt", "1 1 1 1\n");
    const int ref[] = {1};
    const float valeur[] = {1.0f};
    // Zero and a negative count both write no record, yet the file is still replaced: the line put
    // there before the loop must be gone.
    for (int nb : {0, -1}) {
        const Sortie sortie =
            executer("", [&] { sauvegardArticles(ref, valeur, valeur, valeur, nb); });
        EXPECT_EQ(sortie.err, "");
        EXPECT_EQ(lireFichier("donnee/articles.txt"), "");
    }
}

TEST(SauvegardArticles, SansDossierRienNEstCree)
{
    DossierTemporaire dossier;
    // remove deletes only an empty directory, so this relies on nothing having been written to
    // donnee yet.
    std::filesystem::remove("donnee");
    const int ref[] = {2};
    const float valeur[] = {2.0f};
    const Sortie sortie = executer("", [&] { sauvegardArticles(ref, valeur, valeur, valeur, 1); });
    EXPECT_EQ(sortie.err, "fopen: No such file or directory\n");
    // The save must report the missing folder, not create it.
    EXPECT_FALSE(std::filesystem::exists("donnee"));
}

TEST(ChargerClients, Enregistrements)
{
    DossierTemporaire dossier;
    // One record a line, a CR LF end, a record spread over three lines, and a last one without a
    // line end. The flags 2 and -1 check that the third number is stored as read and not reduced
    // to 0 or 1.
    ecrireFichier("donnee/client.txt", "7 12.5 0\n12 4.5 1\r\n3\n0.25\n2 8 1 -1");
    const ChargementClients c = chargerClients();
    ASSERT_EQ(c.table.nb, 4);
    EXPECT_EQ(c.table.numero[0], 7);
    EXPECT_EQ(c.table.cagnotte[0], 12.5f);
    EXPECT_EQ(c.table.suspendu[1], 1);
    EXPECT_EQ(c.table.numero[2], 3);
    EXPECT_EQ(c.table.cagnotte[2], 0.25f);
    EXPECT_EQ(c.table.suspendu[2], 2);
    EXPECT_EQ(c.table.suspendu[3], -1);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");
}

TEST(ChargerClients, VirgulesEtFichierVide)
{
    DossierTemporaire dossier;
    // 12 is read as the second number, then ",5" cannot start the flag, so client 2 is dropped as
    // incomplete and client 3 is not reached.
    ecrireFichier("donnee/client.txt", "1 1 0\n2 12,5 0\n3 1 0\n");
    ChargementClients c = chargerClients();
    EXPECT_EQ(c.table.nb, 1);
    EXPECT_EQ(c.table.numero[1], -7);

    // In the flag, the comma ends the number: the record loads with 0, then reading stops.
    ecrireFichier("donnee/client.txt", "1 1 0\n2 3 0,5\n3 1 0\n");
    c = chargerClients();
    EXPECT_EQ(c.table.nb, 2);
    EXPECT_EQ(c.table.suspendu[1], 0);

    ecrireFichier("donnee/client.txt", "");
    c = chargerClients();
    EXPECT_EQ(c.table.nb, 0);
    EXPECT_EQ(c.sortie.out + c.sortie.err, "");
}

TEST(ChargerClients, CentEtCentUn)
{
    DossierTemporaire dossier;
    std::string texte;
    for (int i = 1; i <= 100; ++i) {
        texte += std::to_string(i) + " 1.5 0\n";
    }
    ecrireFichier("donnee/client.txt", texte);
    ChargementClients c = chargerClients();
    EXPECT_EQ(c.table.nb, 100);
    EXPECT_EQ(c.sortie.err, "");
    // The same hundred lines plus one: only the extra record brings the message, and entry 99
    // still holds client 100.
    ecrireFichier("donnee/client.txt", texte + "101 2 0\n");
    c = chargerClients();
    EXPECT_EQ(c.table.nb, 100);
    EXPECT_EQ(c.table.numero[99], 100);
    EXPECT_EQ(c.sortie.err, "Tableau plein");
}

TEST(ChargerClients, FichierAbsent)
{
    DossierTemporaire dossier;
    const ChargementClients c = chargerClients();
    EXPECT_EQ(c.table.nb, -1);
    EXPECT_EQ(c.table.numero[0], -7);
    EXPECT_EQ(c.sortie.err, "fopen: No such file or directory\n");
}

} // namespace
