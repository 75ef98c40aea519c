// fichiers.cpp: the data files opened and closed with their failures reported, opened without
// waiting, and a descriptor closed or a file removed without losing errno.
#include "donnees/fichiers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "commun/console.h"

std::FILE* ouvrirFichierLu(const char* chemin)
{
    std::FILE* flux = std::fopen(chemin, "r");
    if (flux == nullptr) {
        signalerErreur("fopen");
    }
    return flux;
}

int fermerFichierLu(std::FILE* flux, int nb)
{
    const bool illisible = std::ferror(flux) != 0;
    const int cause = errno;
    std::fclose(flux);
    if (illisible) {
        errno = cause;
        signalerErreur("fopen");
        return -1;
    }
    return nb;
}

void fermerEnGardantErrno(int fd)
{
    const int cause = errno;
    close(fd);
    errno = cause;
}

void supprimerEnGardantErrno(const char* chemin)
{
    const int cause = errno;
    unlink(chemin);
    errno = cause;
}

int ouvrirSansAttendre(const char* chemin, struct stat& etat, bool sansLien)
{
    const int fd =
        open(chemin, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (sansLien ? O_NOFOLLOW : 0));
    if (fd >= 0 && fstat(fd, &etat) != 0) {
        fermerEnGardantErrno(fd);
        return -1;
    }
    return fd;
}

int ouvrirOrdinaire(const char* chemin, struct stat& etat)
{
    const int fd = ouvrirSansAttendre(chemin, etat, false);
    if (fd >= 0 && !S_ISREG(etat.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

ssize_t lireEnReprenant(int fd, unsigned char* octets, std::size_t n)
{
    for (;;) {
        const ssize_t lus = read(fd, octets, n);
        if (lus >= 0 || errno != EINTR) {
            return lus;
        }
    }
}
