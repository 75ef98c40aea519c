// edition.h: deleting, modifying and adding an article in the catalogue in memory.
#pragma once

#include "commun/lecture.h"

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
