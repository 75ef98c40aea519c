// outils.h: helpers of the unit tests: a fresh working directory, a function run with a given
// standard input while its standard output and error are captured, the texts shared with the
// end-to-end cases, and the names of table rows.
#pragma once

#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "donnees/clients.h"

// What a function printed.
struct Sortie {
    std::string out;
    std::string err;
};

// executer: runs f with entree as standard input; returns what it wrote to stdout and stderr
Sortie executer(const std::string& entree, const std::function<void()>& f);

// Working directory made fresh for one test and removed afterwards, with an empty donnee/.
struct DossierTemporaire {
    DossierTemporaire();
    // in racine rather than the temporary directory (a tmpfs, where many files are synced)
    explicit DossierTemporaire(const std::string& racine);
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;
    std::string chemin;
    std::string precedent;
};

// fragment: the bytes of tests/fragments/nom, the texts that the end-to-end cases share: the
// interface choice, and each menu's box from its first rule to its last
std::string fragment(const std::string& nom);

// ecrireFichier: writes contenu to chemin (relative to the working directory)
void ecrireFichier(const std::string& chemin, const std::string& contenu);
// lireFichier: returns the bytes of chemin
std::string lireFichier(const std::string& chemin);

// fois: returns texte written n times
std::string fois(const std::string& texte, int n);

// petitBoutiste: returns the characters of texte, of one byte each, as UTF-16 in little-endian
// order after its mark
std::string petitBoutiste(const std::string& texte);

using Noms = std::vector<std::string>;
// entrees: returns the names in dossier, sorted
Noms entrees(const std::string& dossier);

// The catalogue that sauverNouveau saves, as its file then holds it: one article.
constexpr const char* NOUVEAU = "2 2.500000 10.000000 3.990000\n";
// sauverNouveau: saves the one-article catalogue of NOUVEAU, as the program saves
void sauverNouveau();

// chargerLesTables: loads the catalogue and the register of the working directory as the program
// does, into articles and clients, their messages captured and dropped
void chargerLesTables(TableArticles& articles, TableClients& clients);

// attendre: waits for the child pid; returns its exit status, -1 when it did not exit
int attendre(pid_t pid);

// preparerPanne: in a child about to run this test program again, sets enfant in the
// environment and preloads the failure library at bibliotheque, told to make panne fail
void preparerPanne(const char* enfant, const char* panne, const char* bibliotheque);

// nomDuCas: names a row of a table of cases after its field nom
template <class Cas> std::string nomDuCas(const testing::TestParamInfo<Cas>& essai)
{
    return std::string(essai.param.nom);
}
