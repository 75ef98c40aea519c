// copie.h: the backup of a file to mend and its replacement. The original is kept whole beside
// the file (a link's final target) as <name>.orig, or under the next free name <name>.orig.N, or
// not at all; the mended file is written from that backup, checked against the original, and
// takes the file's place only while the file is still what was copied; the signals that would
// end the process wait until the files are whole. Its temporary files are named as
// temporaires.h says.
#pragma once

#include <cstdio>
#include <sys/stat.h>

// A repair's own state, which correction.cpp defines and its callbacks below are given.
struct Reparation;

// EcrireCorrige: writes to flux the mended contents of the backup at source, printing each change
// as it is made; returns the name of the call that failed (errno set), or nullptr
using EcrireCorrige = const char* (*)(std::FILE* flux, const char* source, Reparation& reparation);
// GarderCorrige: after the mended file was written to resultat, sets perte when it would lose
// records of the original at source, or digits; returns the name of the call that failed (errno
// set), or nullptr
using GarderCorrige = const char* (*)(const char* source, const char* resultat,
                                      Reparation& reparation, bool& perte);

// What a repair writes from the backup, and how it checks what it wrote.
struct Correcteur {
    EcrireCorrige ecrire;
    GarderCorrige garder;
    Reparation& reparation;
};

// corrigerAvecCopie: keeps the original of the data file chemin as a backup, <target>.orig or
// the next free <target>.orig.N (or takes the one that an interrupted run made of it), replaces
// the file with what correcteur writes from that backup when correcteur finds that it loses no
// record; a file of several names, one that changes meanwhile, or one whose every backup name is
// taken is refused and left as it is. premier is what stat said of chemin before this run read
// it, whose access time the backup keeps. Returns the exit status: 0, or 2 after a report on
// standard error
int corrigerAvecCopie(const char* chemin, const struct stat& premier, const Correcteur& correcteur);

// echouerCorrection: reports on standard error that the file nom could not be mended, for the
// call appel and errno, and that it is left as it was, with the backup gardee made before it
// (nullptr: with none); returns the exit status 2
int echouerCorrection(const char* nom, const char* appel, const char* gardee);
