// articles.h: the article catalogue in memory and its file donnee/articles.txt.
#pragma once

#include <cstdio>

#include "commun/lecture.h"

// Number of entries of every table: catalogue, register and cart.
constexpr int TAILLE_TABLEAU = 100;

// The catalogue's file, relative to the working directory.
constexpr const char* FICHIER_ARTICLES = "donnee/articles.txt";

// The catalogue: four parallel columns and the count of loaded articles (-1: file not opened).
struct TableArticles {
    int ref[TAILLE_TABLEAU];
    float poids[TAILLE_TABLEAU];  // kg per unit
    float volume[TAILLE_TABLEAU]; // litres per unit
    float prix[TAILLE_TABLEAU];   // euros per unit
    int nb;
};

// Number of fields of a catalogue record, in file order: ref, poids, volume, prix.
constexpr int CHAMPS_ARTICLE = 4;
// Which fields of a catalogue record are integers, read as "%d", the others being read as "%f":
// the loader's reader of each field is held against it, and the data-file checker reads by it.
constexpr bool ENTIERS_ARTICLE[CHAMPS_ARTICLE] = {true, false, false, false};

// One record of donnee/articles.txt, as read.
struct EnregistrementArticle {
    int ref;
    float poids;
    float volume;
    float prix;
};

// lireChampArticleSuivi: reads field champ (0 to CHAMPS_ARTICLE - 1, in file order) of a record
// from flux into article, with the readers' look-ahead suivant (see scanEntierSuivi): the
// loader's step
Lecture lireChampArticleSuivi(std::FILE* flux, int champ, int& suivant,
                              EnregistrementArticle& article);
// lireArticle: reads one record "%d %f %f %f" from flux, field by field with the look-ahead
// suivant, stopping at the first that fails; returns whether all four were read
bool lireArticle(std::FILE* flux, int& suivant, EnregistrementArticle& article);

// chargementArticles: fills the columns from donnee/articles.txt, at most capacite records;
// returns the number stored, or -1 when the file cannot be opened or read
int chargementArticles(int ref[], float poids[], float volume[], float prix[], int capacite);

// sauvegardArticles: replaces donnee/articles.txt (a link's target) with the nb first articles,
// all or nothing, keeping the file's mode; a failure is reported on standard error
void sauvegardArticles(const int ref[], const float poids[], const float volume[],
                       const float prix[], int nb);

// rechercheRefArticle: sets position to the index of the first article of reference reference
// among the nb first, or to -1
void rechercheRefArticle(const int ref[], int reference, int& position, int nb);
