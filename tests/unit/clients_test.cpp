// clients_test.cpp: loading the register file.
#include <string>

#include <gtest/gtest.h>

#include "donnees/clients.h"
#include "outils.h"

namespace
{

// Loads small register files through charger_clients and checks the count, the columns and the
// messages. Each test writes donnee/client.txt in a temporary folder, then calls chargerClients,
// which marks the numbers, runs the loader with its output captured and returns both together. A
// second load in the same test starts from a fresh table.
struct ChargementClients {
    TableClients table{};
    Sortie sortie;
};

ChargementClients chargerClients()
{
    ChargementClients c;
    for (int i = 0; i < TAILLE_TABLEAU; ++i) {
        // An entry still at -7 after the load was never written.
        c.table.numero[i] = -7;
    }
    c.sortie = executer("", [&] {
        c.table.nb =
            charger_clients(c.table.numero, c.table.cagnotte, c.table.suspendu, TAILLE_TABLEAU);
    });
    return c;
}

TEST(ChargerClients, Enregistrements)
{
    DossierTemporaire dossier;
    // Line ends do not delimit records: the third client is 3, 0.25, 2 over three lines, and the
    // fourth is 8, 1, -1 on the rest of the last one. Flags other than 0 and 1 are kept as read.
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
    // "12,5" reads as 12, then the flag fails on the comma: client 2 is not stored and client 3 is
    // not reached.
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
    ecrireFichier("donnee/client.txt", texte + "101 2 0\n");
    c = chargerClients();
    EXPECT_EQ(c.table.nb, 100);
    // The last entry still holds client 100: the extra record is dropped, not written over it.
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
