// commun_fuzz.cpp: the working directory and file helpers of the fuzz targets.
#include "commun_fuzz.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// nomsDans: the entries of dossier other than . and ..; returns them sorted
static std::vector<std::string> nomsDans(const char* dossier)
{
    std::vector<std::string> noms;
    DIR* flux = opendir(dossier);
    if (flux == nullptr) {
        return noms;
    }
    while (const dirent* entree = readdir(flux)) {
        const std::string nom = entree->d_name;
        if (nom != "." && nom != "..") {
            noms.push_back(nom);
        }
    }
    closedir(flux);
    std::sort(noms.begin(), noms.end());
    return noms;
}

// quitterDossierFuzz: removes the working directory made by entrerDossierFuzz, which is still
// the current one at exit
static void quitterDossierFuzz()
{
    char ici[4096];
    if (getcwd(ici, sizeof ici) == nullptr) {
        return;
    }
    for (const std::string& nom : nomsDans("donnee")) {
        std::remove(("donnee/" + nom).c_str());
    }
    for (const std::string& nom : nomsDans(".")) {
        std::remove(nom.c_str());
    }
    if (chdir("..") == 0) {
        rmdir(ici);
    }
}

void entrerDossierFuzz()
{
    const char* racine = std::getenv("TMPDIR");
    std::string modele = std::string(racine != nullptr && *racine != '\0' ? racine : "/tmp")
                         + "/boutique-fuzz.XXXXXX";
    exiger(mkdtemp(modele.data()) != nullptr, "mkdtemp");
    exiger(chdir(modele.c_str()) == 0, "chdir");
    exiger(mkdir("donnee", 0755) == 0, "mkdir donnee");
    std::atexit(quitterDossierFuzz);
    // The program's messages are not the point; the sanitizers' and libFuzzer's go to stderr.
    exiger(std::freopen("/dev/null", "w", stdout) != nullptr, "freopen stdout");
}

void ecrireFichier(const char* chemin, const std::uint8_t* octets, std::size_t taille)
{
    std::FILE* flux = std::fopen(chemin, "wb");
    exiger(flux != nullptr, "fopen for writing");
    exiger(std::fwrite(octets, 1, taille, flux) == taille, "fwrite");
    exiger(std::fclose(flux) == 0, "fclose");
}

std::string lireFichier(const char* chemin)
{
    std::string contenu;
    std::FILE* flux = std::fopen(chemin, "rb");
    if (flux == nullptr) {
        return contenu;
    }
    char bloc[4096];
    std::size_t lus = 0;
    while ((lus = std::fread(bloc, 1, sizeof bloc, flux)) > 0) {
        contenu.append(bloc, lus);
    }
    std::fclose(flux);
    return contenu;
}

std::string entreesDonnee()
{
    std::string liste;
    for (const std::string& nom : nomsDans("donnee")) {
        liste += nom + "/";
    }
    return liste;
}

void exiger(bool condition, const char* regle)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz: broken rule: %s\n", regle);
        std::fflush(stderr);
        std::abort();
    }
}
