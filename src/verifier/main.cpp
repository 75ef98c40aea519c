// main.cpp: the data-file checker's entry: its command line, then the two files of one shop.
#include <clocale>
#include <cstdio>
#include <cstring>

#include "verifier/correction.h"
#include "verifier/verifier.h"

// afficheAide: prints how to call the checker; returns nothing
static void afficheAide()
{
    std::fputs(
        "Usage : boutique-verifier [--corriger] [DOSSIER]\n"
        "Vérifie les fichiers de données d'une boutique, donnee/articles.txt et\n"
        "donnee/client.txt, dans DOSSIER (par défaut le dossier courant), en les lisant\n"
        "comme le programme boutique les lit. Les fichiers ne sont jamais modifiés,\n"
        "sauf avec --corriger.\n"
        "\n"
        "Chaque constat est écrit sur la sortie standard, « fichier:ligne:colonne: raison »,\n"
        "puis une ligne de bilan par fichier : combien d'enregistrements le programme\n"
        "obtient, et s'il lit le fichier en entier.\n"
        "\n"
        "      --corriger corrige d'abord ce dont la correction est certaine (marque\n"
        "                 d'ordre des octets, ligne d'en-tête, virgule ou lettre O dans\n"
        "                 un nombre décimal), montre chaque changement, garde l'original\n"
        "                 en fichier.orig, puis vérifie à nouveau\n"
        "      --help     affiche cette aide et termine\n"
        "      --version  affiche la version et termine\n"
        "      --         termine les options : l'argument suivant est le dossier\n"
        "\n"
        "Code de retour : 0 si rien n'est à signaler, 1 si un constat au moins est écrit,\n"
        "2 si le dossier ou un fichier manque ou ne peut être lu (ou, avec --corriger,\n"
        "écrit), ou si la ligne de commande est fausse.\n",
        stdout);
}

// refuser: reports a wrong command line on standard error; returns the exit status 2
static int refuser(const char* raison, const char* argument)
{
    std::fprintf(stderr, "boutique-verifier : %s « %s »\n", raison, argument);
    std::fputs("Essayez « boutique-verifier --help » pour en savoir plus.\n", stderr);
    return 2;
}

// main: checks the shop folder named by the one argument, or the working directory, after the
// options --help, --version, --corriger (repairs first) and --; returns the exit status: 0, 1
// with findings, 2 on failure
int main(int argc, char** argv)
{
    // The system's reasons in the user's language, in its character set; the numeric category
    // stays "C", so that decimal numbers keep their point.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    const char* dossier = nullptr;
    const char* deTrop = nullptr;
    bool options = true;
    bool corriger = false;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (options && std::strcmp(argument, "--") == 0) {
            options = false;
        } else if (options && std::strcmp(argument, "--help") == 0) {
            afficheAide();
            return 0;
        } else if (options && std::strcmp(argument, "--corriger") == 0) {
            corriger = true;
        } else if (options && std::strcmp(argument, "--version") == 0) {
            std::fputs("boutique-verifier " BOUTIQUE_VERSION "\n", stdout);
            return 0;
        } else if (options && argument[0] == '-' && argument[1] != '\0') {
            return refuser("option inconnue", argument);
        } else if (dossier == nullptr) {
            dossier = argument;
        } else if (deTrop == nullptr) {
            deTrop = argument;
        }
    }
    if (deTrop != nullptr) {
        return refuser("un seul dossier est attendu, en trop :", deTrop);
    }
    return corriger ? corrigerBoutique(dossier) : verifierBoutique(dossier);
}
