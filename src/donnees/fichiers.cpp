// fichiers.cpp: the data files opened and closed with their failures reported, and a descriptor
// closed without losing errno.
#include "donnees/fichiers.h"

#include <cerrno>
#include <cstdio>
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
