// remplacement.cpp: a file's contents replaced all or nothing.
//
// The new contents are written whole to a temporary file of its own beside the file they
// replace, synced, then renamed over it, so that a failure at any step leaves the old file as it
// was. A file that is a symbolic link keeps its link: the file replaced is the link's final
// target. The new file keeps the old one's mode and group (and its owner when the program runs
// as root). Hard links to the old file keep the old contents, since the rename gives the name a
// new file.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "donnees/fichiers.h"
#include "donnees/remplacement.h"

namespace
{

// Links followed before giving up, as the system itself does.
constexpr int LIENS_MAX = 40;

} // namespace

// copier: copies texte to destination of taille bytes; returns false (errno ENAMETOOLONG) when
// it does not fit
static bool copier(char* destination, std::size_t taille, const char* texte)
{
    const std::size_t longueur = std::strlen(texte);
    if (longueur >= taille) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(destination, texte, longueur + 1);
    return true;
}

bool suivreLiens(char (&chemin)[PATH_MAX])
{
    for (int liens = 0;; ++liens) {
        struct stat etat {
        };
        if (lstat(chemin, &etat) != 0) {
            return errno == ENOENT;
        }
        if (!S_ISLNK(etat.st_mode)) {
            return true;
        }
        if (liens == LIENS_MAX) {
            errno = ELOOP;
            return false;
        }
        char lien[PATH_MAX];
        const ssize_t n = readlink(chemin, lien, sizeof lien - 1);
        if (n < 0) {
            return false;
        }
        lien[n] = '\0';
        // A relative target is relative to the folder of the link.
        char* barre = std::strrchr(chemin, '/');
        const std::size_t dossier =
            lien[0] == '/' || barre == nullptr ? 0 : static_cast<std::size_t>(barre - chemin) + 1;
        if (!copier(chemin + dossier, sizeof chemin - dossier, lien)) {
            return false;
        }
    }
}

// estFichierOrdinaire: whether etat is a regular file, errno set otherwise (a folder: EISDIR,
// as opening it for writing says; a device or a pipe: EINVAL, since renaming over it would
// destroy it rather than write it)
static bool estFichierOrdinaire(const struct stat& etat)
{
    if (S_ISREG(etat.st_mode)) {
        return true;
    }
    errno = S_ISDIR(etat.st_mode) ? EISDIR : EINVAL;
    return false;
}

bool preparerRemplacement(const char* chemin, Cible& cible)
{
    if (!copier(cible.chemin, sizeof cible.chemin, chemin) || !suivreLiens(cible.chemin)) {
        return false;
    }
    struct stat etat {
    };
    if (lstat(cible.chemin, &etat) != 0) {
        if (errno != ENOENT) {
            return false;
        }
        // A new file gets what the standard opening would give it.
        const mode_t masque = umask(0);
        umask(masque);
        cible.existe = false;
        cible.mode = 0666 & ~masque;
        return true;
    }
    // The type is checked before anything is opened, so that no device is ever opened.
    if (!estFichierOrdinaire(etat)) {
        return false;
    }
    const int fd = open(cible.chemin, O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool lu = fstat(fd, &etat) == 0;
    fermerEnGardantErrno(fd);
    if (!lu || !estFichierOrdinaire(etat)) {
        return false;
    }
    cible.existe = true;
    cible.mode = etat.st_mode & 07777;
    cible.proprietaire = etat.st_uid;
    cible.groupe = etat.st_gid;
    return true;
}

const char* garderIdentite(int fd, const Cible& cible)
{
    if (cible.existe) {
        // Root keeps the owner; anyone keeps the group when a member of it, so that the group's
        // access to the file survives the new one. Elsewhere the group is the process's.
        const bool root = geteuid() == 0;
        const uid_t proprietaire = root ? cible.proprietaire : static_cast<uid_t>(-1);
        if (fchown(fd, proprietaire, cible.groupe) != 0 && root) {
            return "fchown";
        }
    }
    // After the owner: a change of owner clears the set-user-ID and set-group-ID bits.
    return fchmod(fd, cible.mode) != 0 ? "fchmod" : nullptr;
}

void nommerDossier(const char* fichier, char (&dossier)[PATH_MAX])
{
    const char* barre = std::strrchr(fichier, '/');
    if (barre == nullptr) {
        std::memcpy(dossier, ".", 2);
        return;
    }
    // The root's own folder is "/", whose slash is kept.
    const auto longueur = static_cast<std::size_t>(barre - fichier);
    std::memcpy(dossier, fichier, longueur == 0 ? 1 : longueur);
    dossier[longueur == 0 ? 1 : longueur] = '\0';
}

// synchroniserDossier: makes the rename of fichier last through a crash by syncing its folder;
// returns the name of the call that failed, or nullptr
static const char* synchroniserDossier(const char* fichier)
{
    char dossier[PATH_MAX];
    nommerDossier(fichier, dossier);
    const int fd = open(dossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return "open";
    }
    const bool synchronise = fsync(fd) == 0;
    fermerEnGardantErrno(fd);
    return synchronise ? nullptr : "fsync";
}

const char* ouvrirTemporaire(const Cible& cible, Temporaire& t)
{
    if (!copier(t.chemin, sizeof t.chemin - 7, cible.chemin)) {
        return "fopen";
    }
    // A name of its own, created afresh: never a file or a link that was already there.
    std::strcat(t.chemin, ".XXXXXX");
    const int fd = mkstemp(t.chemin);
    if (fd < 0) {
        return "fopen";
    }
    return prendreTemporaire(fd, cible, t);
}

const char* prendreTemporaire(int fd, const Cible& cible, Temporaire& t)
{
    const char* echec = garderIdentite(fd, cible);
    if (echec == nullptr) {
        t.flux = fdopen(fd, "w");
        echec = t.flux == nullptr ? "fdopen" : nullptr;
    }
    if (echec != nullptr) {
        fermerEnGardantErrno(fd);
        supprimerEnGardantErrno(t.chemin);
    }
    return echec;
}

const char* fermerTemporaire(Temporaire& t, const char* echec)
{
    if (echec == nullptr && std::fflush(t.flux) != 0) {
        echec = "fflush";
    }
    if (echec == nullptr && fsync(fileno(t.flux)) != 0) {
        echec = "fsync";
    }
    const int cause = errno;
    if (std::fclose(t.flux) != 0 && echec == nullptr) {
        echec = "fclose";
    } else {
        errno = cause;
    }
    if (echec != nullptr) {
        supprimerEnGardantErrno(t.chemin);
    }
    return echec;
}

Remplacement installerTemporaire(const char* temporaire, const Cible& cible)
{
    if (std::rename(temporaire, cible.chemin) != 0) {
        supprimerEnGardantErrno(temporaire);
        return Remplacement{"rename", false};
    }
    // The new contents are in place; a folder that cannot be synced is only reported.
    return Remplacement{synchroniserDossier(cible.chemin), true};
}

Remplacement terminerRemplacement(const Cible& cible, Temporaire& t, const char* echec)
{
    echec = fermerTemporaire(t, echec);
    if (echec != nullptr) {
        return Remplacement{echec, false};
    }
    return installerTemporaire(t.chemin, cible);
}
