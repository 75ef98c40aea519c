// outils.cpp: the helpers of the unit tests.
#include "outils.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// temporaire: makes an empty temporary file; returns its path
static std::string temporaire()
{
    // mkstemp overwrites the six X in place, so the string must be writable and afterwards holds
    // the real path.
    std::string modele = std::filesystem::temp_directory_path() / "boutique-test.XXXXXX";
    const int fd = mkstemp(modele.data());
    if (fd < 0) {
        throw std::runtime_error("mkstemp");
    }
    close(fd);
    return modele;
}

// Capture works on descriptors 1 and 2, with files read back at the end, so it also catches output
// that bypasses stdio. stdin is not put back: it stays on this run's input until the next call
// reopens it, which also clears the end-of-file flag.
Sortie executer(const std::string& entree, const std::function<void()>& f)
{
    const std::string in = temporaire();
    const std::string out = temporaire();
    const std::string err = temporaire();
    {
        // The unnamed stream is destroyed at the end of the statement, so entree is on disk before
        // stdin opens the file.
        std::ofstream(in, std::ios::binary) << entree;
    }
    if (std::freopen(in.c_str(), "r", stdin) == nullptr) {
        throw std::runtime_error("freopen stdin");
    }
    // Text buffered before the switch must leave now, or it would land in the capture files.
    std::fflush(stdout);
    std::fflush(stderr);
    const int sauveOut = dup(STDOUT_FILENO);
    const int sauveErr = dup(STDERR_FILENO);
    const int fdOut = open(out.c_str(), O_WRONLY | O_TRUNC);
    const int fdErr = open(err.c_str(), O_WRONLY | O_TRUNC);
    dup2(fdOut, STDOUT_FILENO);
    dup2(fdErr, STDERR_FILENO);
    close(fdOut);
    close(fdErr);
    f();
    // What f left in stdio's buffers must go out while 1 and 2 still point to the files; after the
    // restore it would be missing from the Sortie.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(sauveOut, STDOUT_FILENO);
    dup2(sauveErr, STDERR_FILENO);
    close(sauveOut);
    close(sauveErr);
    Sortie sortie{lireFichier(out), lireFichier(err)};
    std::remove(in.c_str());
    std::remove(out.c_str());
    std::remove(err.c_str());
    return sortie;
}

DossierTemporaire::DossierTemporaire() : DossierTemporaire(std::filesystem::temp_directory_path())
{
}

DossierTemporaire::DossierTemporaire(const std::string& racine)
{
    std::string modele = std::filesystem::path(racine) / "boutique-dir.XXXXXX";
    if (mkdtemp(modele.data()) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    chemin = modele;
    // The working directory belongs to the whole process, so nested objects must be destroyed in
    // reverse order. It is recorded before the move, and the relative donnee is created after it.
    precedent = std::filesystem::current_path();
    std::filesystem::current_path(chemin);
    std::filesystem::create_directory("donnee");
}

DossierTemporaire::~DossierTemporaire()
{
    std::filesystem::current_path(precedent);
    std::error_code ignore;
    // With an error_code, a removal that fails does not throw out of the destructor.
    std::filesystem::remove_all(chemin, ignore);
}

void ecrireFichier(const std::string& chemin, const std::string& contenu)
{
    std::ofstream(chemin, std::ios::binary) << contenu;
}

std::string fragment(const std::string& nom)
{
    const std::string chemin = std::string(BOUTIQUE_FRAGMENTS) + "/" + nom;
    // lireFichier returns an empty string for a file it cannot open, so without this check a
    // missing fragment would pass for an empty text.
    if (!std::filesystem::is_regular_file(chemin)) {
        throw std::runtime_error("no fragment " + chemin);
    }
    return lireFichier(chemin);
}

std::string lireFichier(const std::string& chemin)
{
    std::ifstream flux(chemin, std::ios::binary);
    std::ostringstream tout;
    tout << flux.rdbuf();
    return tout.str();
}

std::string fois(const std::string& texte, int n)
{
    std::string tout;
    for (int i = 0; i < n; ++i) {
        tout += texte;
    }
    return tout;
}

std::string petitBoutiste(const std::string& texte)
{
    std::string octets = "\xff\xfe";
    for (const char c : texte) {
        // Each byte becomes one unit with a zero high byte: "A" gives FF FE 41 00.
        octets += c;
        octets += '\0';
    }
    return octets;
}

Noms entrees(const std::string& dossier)
{
    Noms noms;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(dossier)) {
        noms.push_back(e.path().filename().string());
    }
    // directory_iterator gives no fixed order; sorting lets tests compare whole lists.
    std::sort(noms.begin(), noms.end());
    return noms;
}

void chargerLesTables(TableArticles& articles, TableClients& clients)
{
    executer("", [&] {
        articles.nb = chargementArticles(articles.ref, articles.poids, articles.volume,
                                         articles.prix, TAILLE_TABLEAU);
        clients.nb =
            charger_clients(clients.numero, clients.cagnotte, clients.suspendu, TAILLE_TABLEAU);
    });
}

void sauverNouveau()
{
    // With six decimals, 3.99f prints as 3.990000, as in NOUVEAU; the two must change together.
    const int ref[] = {2};
    const float poids[] = {2.5f};
    const float volume[] = {10.0f};
    const float prix[] = {3.99f};
    sauvegardArticles(ref, poids, volume, prix, 1);
}

int attendre(pid_t pid)
{
    int statut = 0;
    // A child ended by a signal gives -1, which no exit status (0 to 255) can equal.
    if (waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut)) {
        return -1;
    }
    return WEXITSTATUS(statut);
}

void preparerPanne(const char* enfant, const char* panne, const char* bibliotheque)
{
    setenv(enfant, "1", 1);
    setenv("BOUTIQUE_PANNE", panne, 1);
    setenv("LD_PRELOAD", bibliotheque, 1);
    // AddressSanitizer wants its runtime first among the libraries: the preloaded one is there
    // on purpose.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Appending keeps the caller's options: "a=1" becomes "a=1:verify_asan_link_order=0".
    const std::string options =
        std::string(asan == nullptr ? "" : asan) + ":verify_asan_link_order=0";
    setenv("ASAN_OPTIONS", options.c_str(), 1);
}
