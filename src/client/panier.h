// panier.h: the client's cart: adding a line, removing one, and the cart summary.
#pragma once

#include "commun/lecture.h"
#include "donnees/articles.h"

// The client's cart: two parallel columns in order of addition, each reference at most once.
struct Panier {
    int refs[TAILLE_TABLEAU];
    int quantites[TAILLE_TABLEAU];
    int nb;
};

// ajouter_article_au_panier: asks for a reference and a quantity and, if the line is valid
// and fits the vehicle by itself, credits a tenth of its price to the client's kitty, appends
// it to the cart and prints its recapitulation; returns LECTURE_FIN when the input ended,
// LECTURE_VALEUR otherwise
Lecture ajouter_article_au_panier(int numeroClient, const int ref[], const float poids[],
                                  const float volume[], const float prix[], const int numero[],
                                  float cagnotte[], const int suspendu[], int nbArticles,
                                  int nbClients, float tailleDisponible, float chargeMaximale,
                                  int refs[], int quantites[], int& nbPanier);

// supprimer_article_du_panier: asks for a reference and removes its line from the cart, the
// later lines moving down; returns LECTURE_FIN when the input ended, LECTURE_VALEUR otherwise
Lecture supprimer_article_du_panier(int refs[], int quantites[], int& nbPanier);

// affiche_recap_panier: prints every line of the cart and the totals of price, volume and
// weight, stopping at a line whose article the catalogue lacks
void affiche_recap_panier(const int refs[], int nbPanier, const int ref[], const float poids[],
                          const float volume[], const float prix[], const int quantites[],
                          int nbArticles);
