// temporaires.cpp: the names of the repairs' temporary files, made and recognised by one rule,
// and the check's note on those that an interrupted repair left.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "donnees/remplacement.h"
#include "verifier/temporaires.h"

namespace
{

// What a repair's temporary file has between the file's name and the characters of mkstemp.
constexpr const char* MARQUE = ".correction-";
// The characters that mkstemp puts in place of XXXXXX, and how many.
constexpr const char* ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t HASARD = 6;

} // namespace

bool nommerTemporaire(char (&modele)[TAILLE_TEMPORAIRE], const char* cible)
{
    const char* barre = std::strrchr(cible, '/');
    const int dossier = barre == nullptr ? 0 : static_cast<int>(barre - cible) + 1;
    const int n = std::snprintf(modele, sizeof modele, "%.*s.%s%sXXXXXX", dossier, cible,
                                cible + dossier, MARQUE);
    if (n < 0 || n >= TAILLE_TEMPORAIRE) {
        errno = ENAMETOOLONG;
        return false;
    }
    return true;
}

bool estTemporaireDeCorrection(const char* entree, const char* fichier)
{
    const std::size_t nom = std::strlen(fichier);
    const std::size_t marque = std::strlen(MARQUE);
    if (entree[0] != '.' || std::strncmp(entree + 1, fichier, nom) != 0
        || std::strncmp(entree + 1 + nom, MARQUE, marque) != 0) {
        return false;
    }
    const char* hasard = entree + 1 + nom + marque;
    return std::strlen(hasard) == HASARD && std::strspn(hasard, ALPHABET) == HASARD;
}

DIR* ouvrirDossierDe(const char* cible, const char*& fichier)
{
    char dossier[PATH_MAX];
    nommerDossier(cible, dossier);
    const char* barre = std::strrchr(cible, '/');
    fichier = barre == nullptr ? cible : barre + 1;
    return opendir(dossier);
}

void noterTemporaires(const char* chemin, std::FILE* sortie)
{
    char cible[PATH_MAX];
    const int n = std::snprintf(cible, sizeof cible, "%s", chemin);
    if (n < 0 || n >= static_cast<int>(sizeof cible) || !suivreLiens(cible)) {
        // The check that follows says what is wrong with the file's name.
        return;
    }
    const char* fichier = nullptr;
    DIR* d = ouvrirDossierDe(cible, fichier);
    if (d == nullptr) {
        return;
    }
    // The smallest name after the last one shown, again, so that the order is the names' own
    // with no storage but two names.
    char dernier[NAME_MAX + 1] = "";
    for (;;) {
        char suivant[NAME_MAX + 1] = "";
        rewinddir(d);
        for (const dirent* e = readdir(d); e != nullptr; e = readdir(d)) {
            struct stat etat {
            };
            if (estTemporaireDeCorrection(e->d_name, fichier) && std::strcmp(e->d_name, dernier) > 0
                && (suivant[0] == '\0' || std::strcmp(e->d_name, suivant) < 0)
                && fstatat(dirfd(d), e->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISREG(etat.st_mode)) {
                std::snprintf(suivant, sizeof suivant, "%s", e->d_name);
            }
        }
        if (suivant[0] == '\0') {
            break;
        }
        std::fprintf(
            sortie,
            "%.*s%s: note : fichier temporaire laissé par une correction interrompue : il n'est pas lu et peut être supprimé.\n",
            static_cast<int>(fichier - cible), cible, suivant);
        std::memcpy(dernier, suivant, sizeof dernier);
    }
    closedir(d);
}
