// fichiers.h: opening and closing the data files, opening one without waiting on what it may
// be, closing a descriptor or removing a file without losing the failure met before, and the
// byte order mark that may open a data file.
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

// ouvrirSansAttendre: opens chemin for reading without waiting on a pipe or a device, and
// gives in etat what it is; returns the descriptor, or -1 (errno set)
int ouvrirSansAttendre(const char* chemin, struct stat& etat);

// fermerEnGardantErrno: closes the descriptor fd, errno kept as it was, so that a failure met
// before the close is the one reported
void fermerEnGardantErrno(int fd);
// supprimerEnGardantErrno: removes the file chemin, errno kept as it was, so that the failure
// that made it useless is the one reported
void supprimerEnGardantErrno(const char* chemin);

// The UTF-8 byte order mark, which some editors write at the start of a file: the loaders read it
// as text that starts no number.
constexpr unsigned char MARQUE_UTF8[] = {0xEF, 0xBB, 0xBF};

// estMarqueUtf8: whether the nb bytes at octets are the byte order mark, no more and no less
bool estMarqueUtf8(const unsigned char* octets, std::size_t nb);
