// clients.cpp: loading of the client register.
#include <cstdio>

#include "commun/commun.h"
#include "donnees/clients.h"

// lireClient: reads one record "%d %f %d" from flux; returns whether all three were read
static bool lireClient(std::FILE* flux, int& numero, float& cagnotte, int& suspendu)
{
    return scanEntier(flux, numero) == LECTURE_VALEUR && scanReel(flux, cagnotte) == LECTURE_VALEUR
           && scanEntier(flux, suspendu) == LECTURE_VALEUR;
}

int charger_clients(int numero[], float cagnotte[], int suspendu[], int capacite)
{
    std::FILE* flux = ouvrirFichierLu("donnee/client.txt");
    if (flux == nullptr) {
        return -1;
    }
    int nb = 0;
    int n = 0;
    float c = 0.0f;
    int s = 0;
    while (lireClient(flux, n, c, s)) {
        if (nb >= capacite) {
            ecrireErreur("Tableau plein");
            break;
        }
        numero[nb] = n;
        cagnotte[nb] = c;
        suspendu[nb] = s;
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
