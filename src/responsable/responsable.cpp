// responsable.cpp: the manager interface.
#include "responsable/responsable.h"

#include "donnees/articles.h"
#include "donnees/clients.h"

void global_resp()
{
    TableArticles articles;
    TableClients clients;
    articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume, articles.prix,
                                     TAILLE_TABLEAU);
    clients.nb = charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
}
