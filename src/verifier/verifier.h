// verifier.h: the data-file checker, which reads a shop's two data files exactly as the loaders
// do and says, line and column, what the program will not get or will get wrong.
#pragma once

#include <cstdio>

// Outcome of checking one data file.
struct Bilan {
    int enregistrements; // records the program gets from it
    int constats;        // findings written
    bool illisible;      // it could not be opened or read: reported on standard error
};

// verifierArticles: checks the catalogue file at chemin as chargementArticles reads it, writing
// findings and a summary line to sortie
Bilan verifierArticles(const char* chemin, std::FILE* sortie);
// verifierClients: the same for the register file at chemin, read as charger_clients reads it
Bilan verifierClients(const char* chemin, std::FILE* sortie);

// verifierBoutique: checks donnee/articles.txt and donnee/client.txt below dossier (nullptr: the
// working directory), findings on standard output and failures on standard error; returns the
// exit status: 0 nothing found, 1 at least one finding, 2 a folder or file missing or unreadable
int verifierBoutique(const char* dossier);
