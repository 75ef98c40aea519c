// clients.h: the client register in memory and its file donnee/client.txt.
#pragma once

#include "donnees/articles.h"

// The register: three parallel columns and the count of loaded clients (-1: file not opened).
struct TableClients {
    int numero[TAILLE_TABLEAU];
    float cagnotte[TAILLE_TABLEAU]; // euros
    int suspendu[TAILLE_TABLEAU];   // exactly 1: suspended
    int nb;
};

// charger_clients: fills the columns from donnee/client.txt, at most capacite records;
// returns the number stored, or -1 when the file cannot be opened or read
int charger_clients(int numero[], float cagnotte[], int suspendu[], int capacite);

// rechercheClient: finds the first of the nb first clients whose number is numeroClient;
// returns its index, or -1
int rechercheClient(const int numero[], int numeroClient, int nb);
