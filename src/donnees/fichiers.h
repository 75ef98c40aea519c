// fichiers.h: opening and closing the data files, opening one without waiting on what it may
// be, and closing a descriptor or removing a file without losing the failure met before.
#pragma once

#include <cstddef>
#include <cstdio>
#include <sys/stat.h>

// ouvrirFichierLu: opens a data file for reading, reporting a failure with perror("fopen");
// returns the stream, or nullptr
std::FILE* ouvrirFichierLu(const char* chemin);
// fermerFichierLu: closes a data file read to its end or first bad record; returns nb, or -1
// after the same report when the stream could not be read (a directory, an I/O error)
int fermerFichierLu(std::FILE* flux, int nb);

// ouvrirSansAttendre: opens chemin for reading without waiting on a pipe or a device, nor
// following a final symbolic link when sansLien, and gives in etat what it is (the file opened,
// whatever the name became since); returns the descriptor, or -1 (errno set)
int ouvrirSansAttendre(const char* chemin, struct stat& etat, bool sansLien);

// ouvrirOrdinaire: opens chemin as ouvrirSansAttendre does, following links, keeping it only when
// it is a regular file; returns the descriptor, or -1 (errno set, EINVAL for another kind of file)
int ouvrirOrdinaire(const char* chemin, struct stat& etat);

// fermerEnGardantErrno: closes the descriptor fd, errno kept as it was, so that a failure met
// before the close is the one reported
void fermerEnGardantErrno(int fd);
// lireEnReprenant: reads up to n bytes of the descriptor fd into octets, again when a signal
// interrupts; returns the count read, 0 at the end, -1 on a failure (errno set)
ssize_t lireEnReprenant(int fd, unsigned char* octets, std::size_t n);

// supprimerEnGardantErrno: removes the file chemin, errno kept as it was, so that the failure
// that made it useless is the one reported
void supprimerEnGardantErrno(const char* chemin);

// estFinDeLigne: whether octet ends a line of a data file: a line feed, or a carriage return,
// alone or before the line feed that completes it
constexpr bool estFinDeLigne(int octet)
{
    return octet == '\n' || octet == '\r';
}
// termineUneLigne: whether octet, after a carriage return when apresCR, ends a line: the line
// feed of a CR LF ends none of its own, the carriage return having ended it
constexpr bool termineUneLigne(int octet, bool apresCR)
{
    return octet == '\r' || (octet == '\n' && !apresCR);
}

// estMarqueUtf8: whether the three bytes are the UTF-8 byte order mark that some editors put at
// the start of a file, which no reader skips
constexpr bool estMarqueUtf8(int premier, int deuxieme, int troisieme)
{
    return premier == 0xEF && deuxieme == 0xBB && troisieme == 0xBF;
}
