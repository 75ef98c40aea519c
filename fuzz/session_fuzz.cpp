// session_fuzz.cpp: whole runs of the program, either interface, with arbitrary bytes as what is
// typed and small fixed data files. A run must end (the input always ends), take no undefined
// behaviour, leak nothing and leave donnee/ exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "boutique.h"
#include "client/client.h"
#include "commun/texte.h"
#include "commun_fuzz.h"
#include "responsable/responsable.h"

// Duplicate references and client numbers, a suspended client and values that are not
// whole numbers, so that the lookups and the printed amounts have something to do.
static constexpr const char* CATALOGUE = "1 2.5 10 3.99\n"
                                         "2 0.75 1.2 1.49\n"
                                         "12 2.5 10 4.99\n"
                                         "12 1 1 1\n"
                                         "7 1.5 2 3.456\n";
static constexpr const char* REGISTRE = "1 0 0\n"
                                        "2 12.5 1\n"
                                        "3 4.2 2\n"
                                        "1 5 1\n";

// ecrireTexte: replaces chemin with texte
static void ecrireTexte(const char* chemin, const char* texte)
{
    ecrireFichier(chemin, reinterpret_cast<const std::uint8_t*>(texte), std::strlen(texte));
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    entrerDossierFuzz();
    ecrireTexte("donnee/articles.txt", CATALOGUE);
    ecrireTexte("donnee/client.txt", REGISTRE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    ecrireFichier("entree", octets, taille);
    exiger(std::freopen("entree", "r", stdin) != nullptr, "freopen stdin");

    // The same dispatch as the program's entry point.
    const int choix = choixInterface();
    if (choix == 1) {
        global_resp();
    } else if (choix == 2) {
        global_client();
    }
    std::fflush(stdout);
    std::fflush(stderr);

    exiger(lireFichier("donnee/articles.txt") == CATALOGUE, "donnee/articles.txt unchanged");
    exiger(lireFichier("donnee/client.txt") == REGISTRE, "donnee/client.txt unchanged");
    exiger(entreesDonnee() == "articles.txt/client.txt/", "no file added to donnee/");
    return 0;
}
