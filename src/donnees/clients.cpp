// clients.cpp: loading of the client register.
#include <cstdio>

#include "commun/console.h"
#include "commun/lecture.h"
#include "donnees/clients.h"
#include "donnees/fichiers.h"

Lecture lireChampClient(std::FILE* flux, int champ, EnregistrementClient& client)
{
    switch (champ) {
    case 0:
        return scanEntier(flux, client.numero);
    case 1:
        return scanReel(flux, client.cagnotte);
    default:
        return scanEntier(flux, client.suspendu);
    }
}

bool lireClient(std::FILE* flux, EnregistrementClient& client)
{
    for (int champ = 0; champ < CHAMPS_CLIENT; ++champ) {
        if (lireChampClient(flux, champ, client) != LECTURE_VALEUR) {
            return false;
        }
    }
    return true;
}

int charger_clients(int numero[], float cagnotte[], int suspendu[], int capacite)
{
    std::FILE* flux = ouvrirFichierLu(FICHIER_CLIENTS);
    if (flux == nullptr) {
        return -1;
    }
    int nb = 0;
    EnregistrementClient client{};
    while (lireClient(flux, client)) {
        if (nb >= capacite) {
            ecrireErreur("Tableau plein");
            break;
        }
        numero[nb] = client.numero;
        cagnotte[nb] = client.cagnotte;
        suspendu[nb] = client.suspendu;
        ++nb;
    }
    return fermerFichierLu(flux, nb);
}

int rechercheClient(const int numero[], int numeroClient, int nb)
{
    for (int i = 0; i < nb; ++i) {
        if (numero[i] == numeroClient) {
            return i;
        }
    }
    return -1;
}
