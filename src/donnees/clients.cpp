// clients.cpp: loading of the client register.
#include <cstdio>

#include "commun/console.h"
#include "commun/nombres.h"
#include "donnees/clients.h"
#include "donnees/fichiers.h"
#include "donnees/recherche.h"

Lecture lireChampClientSuivi(std::FILE* flux, int champ, int& suivant, EnregistrementClient& client)
{
    // Unrolled, as for the catalogue, each reader the one the table gives its field.
    switch (champ) {
    case 0:
        static_assert(ENTIERS_CLIENT[0]);
        return scanEntierSuivi(flux, suivant, client.numero);
    case 1:
        static_assert(!ENTIERS_CLIENT[1]);
        return scanReelSuivi(flux, suivant, client.cagnotte);
    default:
        static_assert(ENTIERS_CLIENT[2] && CHAMPS_CLIENT == 3);
        return scanEntierSuivi(flux, suivant, client.suspendu);
    }
}

bool lireClient(std::FILE* flux, int& suivant, EnregistrementClient& client)
{
    for (int champ = 0; champ < CHAMPS_CLIENT; ++champ) {
        if (lireChampClientSuivi(flux, champ, suivant, client) != LECTURE_VALEUR) {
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
    // As for the catalogue, each number's last character starts the next read.
    int suivant = AUCUN_SUIVANT;
    EnregistrementClient client{};
    while (lireClient(flux, suivant, client)) {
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
    return premierePosition(numero, numeroClient, nb);
}
