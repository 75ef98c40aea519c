// client.cpp: the client interface.
#include "client/client.h"

#include "donnees/articles.h"
#include "donnees/clients.h"

void global_client()
{
    TableArticles articles;
    TableClients clients;
    articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume, articles.prix,
                                     TAILLE_TABLEAU);
    clients.nb = charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
}
