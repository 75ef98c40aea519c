// main.cpp: the data-file checker's entry: its command line, then the two files of one shop.
// Options are read by getopt_long, as GNU programs read theirs: anywhere on the line before
// "--", each long one by any unique prefix (--vers), with our own French messages.
#include <getopt.h>

#include <clocale>
#include <cstdio>
#include <cstring>

#include "verifier/apercu.h"
#include "verifier/correction.h"
#include "verifier/echec.h"
#include "verifier/verifier.h"

namespace
{

// What getopt_long returns for each option: above every byte, so that a refused --help=x
// (optopt set to the option's value) is never taken for a refused short option.
enum { OPTION_AIDE = 256, OPTION_VERSION, OPTION_CORRIGER, OPTION_APERCU };

// afficheAide: prints how to call the checker, and where to report a fault
void afficheAide()
{
    std::fputs(
        "Utilisation : boutique-verifier [OPTION]... [DOSSIER]\n"
        "Vérifie les fichiers de données d'une boutique, donnee/articles.txt et\n"
        "donnee/client.txt, dans DOSSIER (par défaut le dossier courant), en les lisant\n"
        "comme le programme boutique les lit. Les fichiers ne sont jamais modifiés,\n"
        "sauf avec --corriger.\n"
        "\n"
        "Chaque constat est écrit sur la sortie standard, « fichier:ligne:colonne: raison »,\n"
        "puis une ligne de bilan par fichier : combien d'enregistrements le programme\n"
        "obtient, et s'il lit le fichier en entier. Une note (« note : ») dit ce qui\n"
        "suit d'un constat, ou ce que le programme lit tel qu'il est écrit : ce n'est\n"
        "pas un constat.\n"
        "\n"
        "      --corriger corrige d'abord, en une fois, ce dont la correction est\n"
        "                 certaine (fichier UTF-16 réenregistré en UTF-8, marques d'ordre\n"
        "                 des octets en tête de ligne, lignes d'en-tête avant le premier\n"
        "                 enregistrement, virgule entre deux chiffres ou lettre O dans un\n"
        "                 nombre décimal), montre chaque changement, garde l'original en\n"
        "                 fichier.orig, ou, si une autre copie y est déjà, sous le premier\n"
        "                 nom libre de fichier.orig.1 à fichier.orig.999 (aucune copie\n"
        "                 n'est écrasée), puis vérifie à nouveau\n"
        "      --apercu   montre, sans rien écrire, ce que --corriger écrirait : un diff\n"
        "                 unifié de chaque fichier, ses lignes citées comme dans les\n"
        "                 constats ; code de retour 1 si quelque chose changerait\n"
        "      --help     affiche cette aide et termine\n"
        "      --version  affiche la version et termine\n"
        "      --         termine les options : l'argument suivant est le dossier\n"
        "\n"
        "Une option longue peut être abrégée tant qu'elle reste reconnaissable :\n"
        "--vers pour --version, --h pour --help.\n"
        "\n"
        "Code de retour : 0 si rien n'est à signaler, 1 si un constat au moins est écrit,\n"
        "2 si le dossier ou un fichier manque ou ne peut être lu (ou, avec --corriger,\n"
        "écrit), ou si la ligne de commande est fausse.\n"
        "\n"
        "Documentation complète disponible localement via : man boutique-verifier\n"
        "Signalez les anomalies à : <" BOUTIQUE_BOGUES ">\n",
        stdout);
}

// afficheVersion: prints the name, the version, the copyright and the licence
void afficheVersion()
{
    std::fputs("boutique-verifier (boutique) " BOUTIQUE_VERSION "\n"
               "Copyright © 2026 les auteurs de boutique.\n"
               "Licence MIT : <https://opensource.org/license/mit>.\n"
               "Ceci est un logiciel libre : vous êtes libre de le modifier et de le\n"
               "redistribuer. Ce logiciel n'est accompagné d'ABSOLUMENT AUCUNE GARANTIE,\n"
               "dans les limites permises par la loi.\n",
               stdout);
}

// refuser: reports a wrong command line on standard error; returns the exit status 2
int refuser(const char* raison, const char* argument)
{
    signalerEchec("%s « %s »", raison, argument);
    std::fputs("Essayez « boutique-verifier --help » pour en savoir plus.\n", stderr);
    return 2;
}

// estAcceptee: whether getopt_long takes argument as one of options: "--" then the whole name
// or a prefix of one name alone, with no "=value"
bool estAcceptee(const char* argument, const option options[])
{
    if (std::strncmp(argument, "--", 2) != 0 || argument[2] == '\0'
        || std::strchr(argument, '=') != nullptr) {
        return false;
    }
    const char* nom = argument + 2;
    const std::size_t longueur = std::strlen(nom);
    int prefixes = 0;
    for (const option* o = options; o->name != nullptr; ++o) {
        if (std::strcmp(o->name, nom) == 0) {
            return true;
        }
        prefixes += std::strncmp(o->name, nom, longueur) == 0 ? 1 : 0;
    }
    return prefixes == 1;
}

// optionRefusee: the argument that getopt_long has just refused among options. It reads the
// line in order and stops at the first refusal, so the refused one is the first argument before
// "--" that reads as an option and is not one that it takes; named whole, "-é" as typed rather
// than its first byte.
const char* optionRefusee(int argc, char** argv, const option options[])
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (argv[i][0] == '-' && argv[i][1] != '\0' && !estAcceptee(argv[i], options)) {
            return argv[i];
        }
    }
    // Not reached: getopt_long refuses only what it read as an option.
    return "?";
}

} // namespace

// main: checks the shop folder named by the one argument, or the working directory, after the
// options --help, --version, --corriger (repairs first), --apercu (their diff alone) and --;
// returns the exit status: 0, 1 with findings (or changes to show), 2 on failure
int main(int argc, char** argv)
{
    // The system's reasons in the user's language, in its character set; the numeric category
    // stays "C", so that decimal numbers keep their point.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    static const option options[] = {
        {"apercu", no_argument, nullptr, OPTION_APERCU},
        {"corriger", no_argument, nullptr, OPTION_CORRIGER},
        {"help", no_argument, nullptr, OPTION_AIDE},
        {"version", no_argument, nullptr, OPTION_VERSION},
        {nullptr, 0, nullptr, 0},
    };
    bool corriger = false;
    bool apercu = false;
    // getopt_long's own messages are English: ours are written below.
    opterr = 0;
    for (;;) {
        const int lue = getopt_long(argc, argv, "", options, nullptr);
        if (lue == -1) {
            break;
        }
        if (lue == OPTION_CORRIGER) {
            corriger = true;
            continue;
        }
        if (lue == OPTION_APERCU) {
            apercu = true;
            continue;
        }
        if (lue == OPTION_AIDE) {
            afficheAide();
            return 0;
        }
        if (lue == OPTION_VERSION) {
            afficheVersion();
            return 0;
        }
        if (optopt == OPTION_AIDE || optopt == OPTION_VERSION || optopt == OPTION_CORRIGER
            || optopt == OPTION_APERCU) {
            return refuser("l'option ne prend pas d'argument :",
                           optionRefusee(argc, argv, options));
        }
        // An unknown option, short or long, or a prefix of more than one long option.
        return refuser("option inconnue", optionRefusee(argc, argv, options));
    }
    // getopt_long has moved the operands, in their order, behind the options.
    if (argc - optind > 1) {
        return refuser("un seul dossier est attendu, en trop :", argv[optind + 1]);
    }
    if (apercu && corriger) {
        return refuser("--apercu ne va pas avec", "--corriger");
    }
    const char* dossier = optind < argc ? argv[optind] : nullptr;
    if (apercu) {
        // The diff alone on standard output: no check after it.
        return apercuBoutique(dossier);
    }
    // The repairs first, then the check of what they leave.
    const int reparation = corriger ? corrigerBoutique(dossier) : 0;
    const int verification = verifierBoutique(dossier);
    return reparation > verification ? reparation : verification;
}
