// clients.h: the client register in memory and its file donnee/client.txt.
#pragma once

#include "commun/lecture.h"
#include "donnees/articles.h"

// The register's file, relative to the working directory.
constexpr const char* FICHIER_CLIENTS = "donnee/client.txt";

// The register: three parallel columns and the count of loaded clients (-1: file not opened).
struct TableClients {
    int numero[TAILLE_TABLEAU];
    float cagnotte[TAILLE_TABLEAU]; // euros
    int suspendu[TAILLE_TABLEAU];   // exactly 1: suspended
    int nb;
};

// Number of fields of a register record, in file order: numero, cagnotte, suspendu.
constexpr int CHAMPS_CLIENT = 3;
// Which fields of a register record are integers, read as "%d", the others being read as "%f":
// the loader's reader of each field is held against it, and the data-file checker reads by it.
constexpr bool ENTIERS_CLIENT[CHAMPS_CLIENT] = {true, false, true};

// One record of donnee/client.txt, as read.
struct EnregistrementClient {
    int numero;
    float cagnotte;
    int suspendu;
};

// lireChampClientSuivi: reads field champ (0 to CHAMPS_CLIENT - 1, in file order) of a record
// from flux into client, with the readers' look-ahead suivant (see scanEntierSuivi): the
// loader's step
Lecture lireChampClientSuivi(std::FILE* flux, int champ, int& suivant,
                             EnregistrementClient& client);
// lireClient: reads one record "%d %f %d" from flux, field by field with the look-ahead
// suivant, stopping at the first that fails; returns whether all three were read
bool lireClient(std::FILE* flux, int& suivant, EnregistrementClient& client);

// charger_clients: fills the columns from donnee/client.txt, at most capacite records;
// returns the number stored, or -1 when the file cannot be opened or read
int charger_clients(int numero[], float cagnotte[], int suspendu[], int capacite);

// rechercheClient: finds the first of the nb first clients whose number is numeroClient;
// returns its index, or -1
int rechercheClient(const int numero[], int numeroClient, int nb);
