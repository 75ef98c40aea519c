// responsable.h: the manager interface: its menu, the listings and searches, the article editing.
#pragma once

#include "commun/lecture.h"

// global_resp: loads both files, reads one menu choice and performs that one operation, without
// saving anything
void global_resp();
// menu_resp: prints the menu and reads answers until one from 0 to 7 comes, stored in choix;
// returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture menu_resp(int& choix);
// affiche_resp: prints the manager's menu box
void affiche_resp();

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

// affichSupprimerArticle: asks for the reference of the article to delete, above 0;
// returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture affichSupprimerArticle(int& reference);
// supprimerArticle: asks for a reference and removes its first article, the later ones moving
// down; returns LECTURE_FIN when the input ended first (nothing removed), LECTURE_VALEUR otherwise
Lecture supprimerArticle(int ref[], float poids[], float volume[], float prix[], int& nb);
// affichModifierArticle: asks for a reference and a new weight, volume and price, each above 0;
// returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture affichModifierArticle(int& reference, float& poids, float& volume, float& prix);
// modifierArticle: asks for a reference and three new values and gives them to its first
// article; returns LECTURE_FIN when the input ended first (nothing changed), LECTURE_VALEUR
// otherwise
Lecture modifierArticle(const int ref[], float poids[], float volume[], float prix[], int nb);
// affichAjoutArticle: asks for the reference, weight, volume and price of a new article, each
// 0 or more; returns LECTURE_FIN when the input ended first, LECTURE_VALEUR otherwise
Lecture affichAjoutArticle(int& reference, float& poids, float& volume, float& prix);
// ajouterArticle: asks for a new article and appends it, a count below 0 counting as empty;
// returns 0 when stored, -2 when the catalogue already holds capacite articles, -1 when the
// input ended during the questions (nothing stored either way but 0)
int ajouterArticle(int ref[], float poids[], float volume[], float prix[], int& nb, int capacite,
                   int reference, float nouveauPoids, float nouveauVolume, float nouveauPrix);
