// listes.h: the listings of the catalogue and of the register, and the two searches.
#pragma once

#include "commun/lecture.h"

// affichArticles: prints the nb first articles of the catalogue
void affichArticles(const int ref[], const float poids[], const float volume[], const float prix[],
                    int nb);
// affichUnArticle: asks for a reference and prints the first article that carries it, or says
// that there is none; returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture affichUnArticle(const int ref[], const float poids[], const float volume[],
                        const float prix[], int nb);
// affichUnClient: asks for a client number and prints the first client that carries it, or says
// that there is none; returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture affichUnClient(const int numero[], const float cagnotte[], const int suspendu[], int nb);
// affichClients: prints the nb first clients of the register
void affichClients(const int numero[], const float cagnotte[], const int suspendu[], int nb);
