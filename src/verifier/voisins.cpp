// voisins.cpp: the names beside a missing data file or folder that a slip may have given it.
#include "verifier/voisins.h"

#include <cstring>
#include <dirent.h>

#include "commun/nombres.h"

namespace
{

// pareilSansCasse: whether the n first bytes of a and b are the same but for ASCII case (a
// shorter text differs)
bool pareilSansCasse(const char* a, const char* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (minuscule(static_cast<unsigned char>(a[i]))
                != minuscule(static_cast<unsigned char>(b[i]))
            || a[i] == '\0') {
            return false;
        }
    }
    return true;
}

// estChiffres: whether the text t holds digits only, one at least
bool estChiffres(const char* t)
{
    const std::size_t n = std::strlen(t);
    return n > 0 && std::strspn(t, "0123456789") == n;
}

// estCopie: whether entree is a backup of nom: nom.orig, or nom.orig.N
bool estCopie(const char* entree, const char* nom)
{
    const std::size_t n = std::strlen(nom);
    if (std::strncmp(entree, nom, n) != 0 || std::strncmp(entree + n, ".orig", 5) != 0) {
        return false;
    }
    const char* reste = entree + n + 5;
    return *reste == '\0' || (*reste == '.' && estChiffres(reste + 1));
}

// finitParDesBlancs: whether the text t is n bytes then spaces or tabs, one at least
bool finitParDesBlancs(const char* t, std::size_t n)
{
    return std::strlen(t) > n && std::strspn(t + n, " \t") == std::strlen(t) - n;
}

// estGlissement: whether entree differs from nom by a slip: ASCII case, an extension added or
// another one, blanks after it, or (a folder) an s after it
bool estGlissement(const char* entree, const char* nom, bool dossierSeul)
{
    const std::size_t n = std::strlen(nom);
    const std::size_t longueur = std::strlen(entree);
    if (std::strcmp(entree, nom) == 0) {
        return false;
    }
    const bool commeNom = pareilSansCasse(entree, nom, n);
    if (commeNom && longueur == n) {
        return true;
    }
    if (commeNom && finitParDesBlancs(entree, n)) {
        return true;
    }
    if (dossierSeul) {
        return commeNom && longueur == n + 1 && (entree[n] == 's' || entree[n] == 'S');
    }
    if (commeNom && entree[n] == '.' && longueur > n + 1) {
        return true;
    }
    // Another extension in place of nom's: the same stem, then a point and any other.
    const char* point = std::strrchr(nom, '.');
    const std::size_t souche = point != nullptr ? static_cast<std::size_t>(point - nom) : n;
    return pareilSansCasse(entree, nom, souche) && entree[souche] == '.' && longueur > souche + 1
           && std::strchr(entree + souche + 1, '.') == nullptr;
}

// ajouter: keeps entree among v's names, in the order of their bytes, while there is room
void ajouter(Voisins& v, const char* entree, bool copie)
{
    if (v.nb == VOISINS_MAX || std::strlen(entree) >= TAILLE_NOM_VOISIN) {
        return;
    }
    int i = v.nb;
    while (i > 0 && std::strcmp(v.noms[i - 1], entree) > 0) {
        std::memcpy(v.noms[i], v.noms[i - 1], TAILLE_NOM_VOISIN);
        v.copies[i] = v.copies[i - 1];
        --i;
    }
    std::memcpy(v.noms[i], entree, std::strlen(entree) + 1);
    v.copies[i] = copie;
    ++v.nb;
}

} // namespace

Voisins trouverVoisins(const char* dossier, const char* nom, bool dossierSeul)
{
    Voisins v{};
    DIR* d = opendir(dossier != nullptr ? dossier : ".");
    if (d == nullptr) {
        return v;
    }
    for (const dirent* e = readdir(d); e != nullptr; e = readdir(d)) {
        const bool copie = !dossierSeul && estCopie(e->d_name, nom);
        if (copie || estGlissement(e->d_name, nom, dossierSeul)) {
            ajouter(v, e->d_name, copie);
        }
    }
    closedir(d);
    return v;
}
