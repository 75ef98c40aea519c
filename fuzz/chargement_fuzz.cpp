// chargement_fuzz.cpp: arbitrary bytes as both data files. The loaders must stay within their
// capacity and leave the files alone, the data-file checker must count what they load, a saved
// catalogue must load back as it was written, the number readers that the loaders use must read
// exactly as the standard "%ld" and "%f" do, with or without their look-ahead, and the decimal
// reader's fast path must give what strtof gives. The checker's repairs must lose no record that
// the loaders read, and keep the original whole beside a file that they change.
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "commun/nombres.h"
#include "commun_fuzz.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "verifier/correction.h"
#include "verifier/verifier.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    entrerDossierFuzz();
    return 0;
}

// memeReel: whether b is what a reader yields for a; returns the answer (two NaN of one sign
// are the same, since no reader keeps a payload)
static bool memeReel(float a, float b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
    }
    return a == b && std::signbit(a) == std::signbit(b);
}

// texteRelu: the value that "%f" writes for x and "%f" reads back; returns it
static float texteRelu(float x)
{
    char texte[64];
    std::snprintf(texte, sizeof texte, "%f", static_cast<double>(x));
    return std::strtof(texte, nullptr);
}

// verifierArticles: loads the catalogue at two capacities, saves it and loads it back; returns
// nothing
static void verifierArticles()
{
    TableArticles a{};
    a.nb = chargementArticles(a.ref, a.poids, a.volume, a.prix, TAILLE_TABLEAU);
    exiger(a.nb >= 0 && a.nb <= TAILLE_TABLEAU, "catalogue count within the capacity");

    TableArticles petit{};
    petit.nb = chargementArticles(petit.ref, petit.poids, petit.volume, petit.prix, 3);
    exiger(petit.nb == (a.nb < 3 ? a.nb : 3), "a small capacity keeps the first records");
    for (int i = 0; i < petit.nb; ++i) {
        exiger(petit.ref[i] == a.ref[i] && memeReel(petit.poids[i], a.poids[i])
                   && memeReel(petit.volume[i], a.volume[i]) && memeReel(petit.prix[i], a.prix[i]),
               "a small capacity loads the same records");
    }

    sauvegardArticles(a.ref, a.poids, a.volume, a.prix, a.nb);
    exiger(entreesDonnee() == "articles.txt/client.txt/", "the save leaves no other file");
    TableArticles relu{};
    relu.nb = chargementArticles(relu.ref, relu.poids, relu.volume, relu.prix, TAILLE_TABLEAU);
    exiger(relu.nb == a.nb, "a saved catalogue loads back whole");
    for (int i = 0; i < a.nb; ++i) {
        exiger(relu.ref[i] == a.ref[i], "a saved reference loads back");
        exiger(memeReel(relu.poids[i], texteRelu(a.poids[i]))
                   && memeReel(relu.volume[i], texteRelu(a.volume[i]))
                   && memeReel(relu.prix[i], texteRelu(a.prix[i])),
               "a saved value loads back to six decimals");
    }
}

// verifierClients: loads the register at two capacities
static void verifierClients()
{
    TableClients c{};
    c.nb = charger_clients(c.numero, c.cagnotte, c.suspendu, TAILLE_TABLEAU);
    exiger(c.nb >= 0 && c.nb <= TAILLE_TABLEAU, "register count within the capacity");
    TableClients petit{};
    petit.nb = charger_clients(petit.numero, petit.cagnotte, petit.suspendu, 2);
    exiger(petit.nb == (c.nb < 2 ? c.nb : 2), "a small capacity keeps the first clients");
    for (int i = 0; i < petit.nb; ++i) {
        exiger(petit.numero[i] == c.numero[i] && memeReel(petit.cagnotte[i], c.cagnotte[i])
                   && petit.suspendu[i] == c.suspendu[i],
               "a small capacity loads the same clients");
    }
}

// comparerVerificateur: the data-file checker gets from each file the records that its loader
// gets, reads it whole without failing and changes nothing
static void comparerVerificateur(const std::string& fichier)
{
    TableArticles a{};
    a.nb = chargementArticles(a.ref, a.poids, a.volume, a.prix, TAILLE_TABLEAU);
    TableClients c{};
    c.nb = charger_clients(c.numero, c.cagnotte, c.suspendu, TAILLE_TABLEAU);
    std::FILE* sortie = std::fopen("/dev/null", "w");
    exiger(sortie != nullptr, "fopen /dev/null");
    const Bilan articles = verifierArticles("donnee/articles.txt", sortie);
    const Bilan clients = verifierClients("donnee/client.txt", sortie);
    std::fclose(sortie);
    exiger(!articles.illisible && !clients.illisible, "the checker reads both files");
    exiger(articles.enregistrements == a.nb, "the checker counts the articles loaded");
    exiger(clients.enregistrements == c.nb, "the checker counts the clients loaded");
    exiger(lireFichier("donnee/articles.txt") == fichier
               && lireFichier("donnee/client.txt") == fichier,
           "the checker leaves the files unchanged");
}

// comparerCorrection: after the checker's repairs the loaders read every record that they read
// before (the last one may get the rest of a number cut by a comma or a letter O) and maybe
// more, a changed file has its original whole as its backup, and nothing fails; the files are
// then put back as they were
static void comparerCorrection(const std::uint8_t* octets, std::size_t taille)
{
    const std::string fichier(reinterpret_cast<const char*>(octets), taille);
    TableArticles a{};
    a.nb = chargementArticles(a.ref, a.poids, a.volume, a.prix, TAILLE_TABLEAU);
    TableClients c{};
    c.nb = charger_clients(c.numero, c.cagnotte, c.suspendu, TAILLE_TABLEAU);
    const int statut = corrigerBoutique(nullptr);
    exiger(statut == 0 || statut == 1, "the repairs neither fail nor find a backup");
    TableArticles ap{};
    ap.nb = chargementArticles(ap.ref, ap.poids, ap.volume, ap.prix, TAILLE_TABLEAU);
    TableClients cp{};
    cp.nb = charger_clients(cp.numero, cp.cagnotte, cp.suspendu, TAILLE_TABLEAU);
    exiger(ap.nb >= a.nb && cp.nb >= c.nb, "the repairs lose no record");
    for (int i = 0; i + 1 < a.nb; ++i) {
        exiger(ap.ref[i] == a.ref[i] && memeReel(ap.poids[i], a.poids[i])
                   && memeReel(ap.volume[i], a.volume[i]) && memeReel(ap.prix[i], a.prix[i]),
               "the repairs change no article read before them");
    }
    for (int i = 0; i + 1 < c.nb; ++i) {
        exiger(cp.numero[i] == c.numero[i] && memeReel(cp.cagnotte[i], c.cagnotte[i])
                   && cp.suspendu[i] == c.suspendu[i],
               "the repairs change no client read before them");
    }
    for (const char* nom : {"donnee/articles.txt", "donnee/client.txt"}) {
        const std::string orig = std::string(nom) + ".orig";
        const std::string copie = lireFichier(orig.c_str());
        exiger(lireFichier(nom) == fichier || copie == fichier,
               "a changed file keeps its original as its backup");
        std::remove(orig.c_str());
        ecrireFichier(nom, octets, taille);
    }
    exiger(entreesDonnee() == "articles.txt/client.txt/", "the repairs leave no other file");
}

// comparerLecteurs: reads the bytes as a stream of numbers, integers and decimals in turn, with
// the program's readers on one stream and the standard ones on another. With suivi, the readers
// keep the character after each number as a look-ahead (the loaders' way): the same values, the
// same place once the look-ahead is counted, and the stream left where the standard reader
// leaves it once the look-ahead is given back.
static void comparerLecteurs(const std::uint8_t* octets, std::size_t taille, bool suivi)
{
    std::string copieA(reinterpret_cast<const char*>(octets), taille);
    std::string copieB = copieA;
    // fmemopen refuses a buffer of size 0; a lone blank reads the same as nothing.
    if (taille == 0) {
        copieA = " ";
        copieB = " ";
    }
    std::FILE* a = fmemopen(copieA.data(), copieA.size(), "r");
    std::FILE* b = fmemopen(copieB.data(), copieB.size(), "r");
    exiger(a != nullptr && b != nullptr, "fmemopen");
    // Without suivi, nothing is ever held here.
    int suivant = AUCUN_SUIVANT;
    for (int tour = 0; !std::feof(b) && tour < 4096; ++tour) {
        bool lu = false;
        if (tour % 2 == 0) {
            int entier = 0;
            long standard = 0;
            lu = (suivi ? scanEntierSuivi(a, suivant, entier) : scanEntier(a, entier))
                 == LECTURE_VALEUR;
            const bool luStandard = std::fscanf(b, "%ld", &standard) == 1;
            exiger(lu == luStandard, suivi ? "scanEntierSuivi converts where %ld does"
                                           : "scanEntier converts where %ld does");
            const long borne = standard < INT_MIN   ? INT_MIN
                               : standard > INT_MAX ? INT_MAX
                                                    : standard;
            exiger(!lu || entier == borne, suivi ? "scanEntierSuivi yields %ld, bounded to int"
                                                 : "scanEntier yields %ld, bounded to int");
        } else {
            float reel = 0.0f;
            float standard = 0.0f;
            lu = (suivi ? scanReelSuivi(a, suivant, reel) : scanReel(a, reel)) == LECTURE_VALEUR;
            const bool luStandard = std::fscanf(b, "%f", &standard) == 1;
            exiger(lu == luStandard, suivi ? "scanReelSuivi converts where %f does"
                                           : "scanReel converts where %f does");
            exiger(!lu || memeReel(reel, standard),
                   suivi ? "scanReelSuivi yields what %f does" : "scanReel yields what %f does");
        }
        exiger(std::ftell(a) - (suivant >= 0 ? 1 : 0) == std::ftell(b),
               "the readers stop at the same place, the look-ahead counted");
        // A look-ahead may have met the end that the standard reader has not met yet.
        exiger(suivi || (std::feof(a) != 0) == (std::feof(b) != 0),
               "the readers meet the end together");
        if (!lu) {
            exiger(suivant == AUCUN_SUIVANT, "a refusal holds nothing read ahead");
            // A refused number is passed over one character at a time, as a reader would.
            exiger(std::getc(a) == std::getc(b), "the same character follows");
        }
    }
    rendreSuivant(a, suivant);
    exiger(std::ftell(a) == std::ftell(b), "the look-ahead goes back where it was read");
    std::fclose(a);
    std::fclose(b);
}

// comparerRapide: takes the bytes ten at a time as a significand (eight bytes, shifted by the
// ninth so that every magnitude comes), a power of ten from -30 to 30 and a sign (the tenth),
// then four at a time as a midpoint between two floats written with 16 digits, and checks each
// number that the fast path takes against strtof
static void comparerRapide(const std::uint8_t* octets, std::size_t taille)
{
    for (std::size_t i = 0; i + 10 <= taille; i += 10) {
        std::uint64_t significande = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            significande = significande << 8 | octets[i + k];
        }
        significande >>= octets[i + 8] % 64;
        const long long exposant = static_cast<long long>(octets[i + 9] % 61) - 30;
        const bool negatif = octets[i + 9] >= 128;
        float rapide = 0.0f;
        if (!reelExact(significande, exposant, negatif, rapide)) {
            continue;
        }
        char texte[64];
        std::snprintf(texte, sizeof texte, "%s%llue%lld", negatif ? "-" : "",
                      static_cast<unsigned long long>(significande), exposant);
        exiger(memeReel(rapide, std::strtof(texte, nullptr)),
               "the fast path yields what strtof does");
    }
    // The hard case: 16 digits of a midpoint between two floats, whose nearest double is often
    // that midpoint though the number is not.
    for (std::size_t i = 0; i + 4 <= taille; i += 4) {
        const int e = octets[i] % 120 - 60;
        const std::uint32_t j =
            (std::uint32_t{octets[i + 1]} << 16 | std::uint32_t{octets[i + 2]} << 8 | octets[i + 3])
            & 0x7fffff;
        const double milieu = std::ldexp(1.0, e) + std::ldexp(2.0 * j + 1.0, e - 24);
        char texte[64];
        std::snprintf(texte, sizeof texte, "%.15e", milieu);
        // d.ddddddddddddddde+x: sixteen digits and a power of ten.
        std::uint64_t significande = 0;
        for (const char* c = texte; *c != 'e'; ++c) {
            if (*c != '.') {
                significande = significande * 10 + static_cast<std::uint64_t>(*c - '0');
            }
        }
        const long long exposant = std::atoll(std::strchr(texte, 'e') + 1) - 15;
        float rapide = 0.0f;
        if (reelExact(significande, exposant, false, rapide)) {
            exiger(memeReel(rapide, std::strtof(texte, nullptr)),
                   "the fast path yields what strtof does near a midpoint");
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* octets, std::size_t taille)
{
    ecrireFichier("donnee/articles.txt", octets, taille);
    ecrireFichier("donnee/client.txt", octets, taille);
    const std::string fichier(reinterpret_cast<const char*>(octets), taille);

    verifierClients();
    exiger(lireFichier("donnee/client.txt") == fichier, "loading leaves client.txt unchanged");
    comparerVerificateur(fichier);
    comparerCorrection(octets, taille);
    verifierArticles();
    comparerLecteurs(octets, taille, false);
    comparerLecteurs(octets, taille, true);
    comparerRapide(octets, taille);
    return 0;
}
