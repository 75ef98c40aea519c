// enregistrements.h: a data file's records as the checker reads them: what sets the two files
// apart (their fields and the words that name them), one field as read, the number read last,
// and a whole record with the places of its fields.
#pragma once

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "verifier/constats.h"
#include "verifier/corrigeable.h"

// One field as read: an integer field sets nombreEntier (and sature when it lay beyond 32 bits), a
// decimal one reel.
struct Valeur {
    int nombreEntier;
    bool sature;
    float reel;
};

// One field of a record, as the findings name it.
struct Champ {
    const char* nom;      // as a sentence names it: "le poids"
    const char* court;    // in a list of values: "poids"; the first: "article"
    const char* indefini; // an integer field with "un": "une référence"; nullptr for a decimal one
    const char* ce;       // with "ce": "ce poids"
    const char* accord;   // what a past participle takes after it: "" or "e"
};

// What sets the two files apart for the checker.
struct FormatFichier {
    int nbChamps;
    const Champ* champs;
    const bool* entiers;   // the record type's table: which fields are integers
    const char* suivant;   // the next record's first field: "la référence de l'article suivant"
    int champDrapeau;      // the suspension flag's field, or -1
    const char* singulier; // "article"
    const char* pluriel;   // "articles"
    const char* defini;    // "l'article"
    const char* vide;      // what the program works with when the file cannot be read
};

// The number read last, which a stop or the next number may follow with no white space between.
struct Precedent {
    bool existe;
    Position debut;
    long fin;
    int champ;
};

// The records' fields fit the room of a record, CHAMPS_MAX.
static_assert(CHAMPS_ARTICLE <= CHAMPS_MAX && CHAMPS_CLIENT <= CHAMPS_MAX);

// Keys of the records stored so far and the lines where they start.
struct Cles {
    int cle[TAILLE_TABLEAU];
    long ligne[TAILLE_TABLEAU];
};

// A number whose read stopped inside its word, coupe, the rest of the word read as field champ.
struct Collage {
    Precedent coupe;
    int champ;
    Position debut;
    long fin;
    Genre genre; // CONSTAT when it is the cause of a shift or no shift is followed
};

// A record as read: where each field starts and ends, its values.
struct Enregistrement {
    Position debuts[CHAMPS_MAX];
    long fins[CHAMPS_MAX];
    Valeur valeurs[CHAMPS_MAX];
    bool premiers[CHAMPS_MAX];    // the field is the first number of its line
    Collage collages[CHAMPS_MAX]; // integers glued to the number after them, within the record
    int nbCollages;               // or from the one before it
};
