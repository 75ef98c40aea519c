// copie.h: the backup of a file to mend and its replacement. The original is kept whole beside
// the file (a link's final target) as <name>.orig, or under the next free name <name>.orig.N, or
// not at all; the mended file is written from that backup, checked against the original, and
// takes the file's place only while the file is still what was copied; the signals that would
// end the process wait until the files are whole. Its temporary files are named as
// temporaires.h says.
#pragma once

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <type_traits>

#include "donnees/remplacement.h"

// The repair of one file under way, from its backup to its replacement.
struct Copie {
    const char* nom;              // the file as its user named it
    Cible cible;                  // the file replaced: a link's final target
    char orig[TAILLE_TEMPORAIRE]; // its backup
    int source;                   // the original, open for reading, or -1
    struct stat avant;            // what the original was when opened
    int garde;                    // the backup, open, or -1
    struct timespec temps[2];     // its access and modification times
    bool faite;                   // this run made the backup (false: an earlier run's is taken)
    int rang;                     // the backup's number: 0 for <target>.orig, n for <target>.orig.n
    int cause;                    // errno of the folder's sync that failed
    bool retenus;                 // the signals are held, masque being the mask before
    sigset_t masque;
    Temporaire corrige; // the mended file being written, beside the original
    Remplacement r;     // how its replacement went
};

// The steps of corrigerAvecCopie, for its template.
// commencerCopie: opens the original of the data file chemin in c, holds the signals, keeps its
// backup and opens the mended file's temporary file as c.corrige; premier is what stat said of
// chemin before this run read it; returns 0, or 2 after a report
int commencerCopie(Copie& c, const char* chemin, const struct stat& premier);
// fermerCorrige: after the mended file was written to c.corrige, echec naming the call that
// failed there (or nullptr), flushes, syncs and closes it; returns 0, or 2 after a report, the
// temporary file and the backup made by this run removed
int fermerCorrige(Copie& c, const char* echec);
// remplacerCorrige: after the mended file was checked against the original, echec naming the
// call that failed there (or nullptr) and perte telling whether it would lose records, renames it
// over the original when that is still what was copied; returns 0, or 2 after a report
int remplacerCorrige(Copie& c, const char* echec, bool perte);
// finirCopie: closes what c holds, lets the signals come (a held one ends the process here, the
// files whole), gives the backup back its times, and says what is left to say of the run of
// status statut; returns the exit status
int finirCopie(Copie& c, int statut);

// corrigerAvecCopie: keeps the original of the data file chemin as a backup, <target>.orig or
// the next free <target>.orig.N (or takes the one that an interrupted run made of it), replaces
// the file with what ecrire writes of contenu from that backup (the backup's path given, the
// name of a failed call returned, or nullptr) when garder finds that it loses no record of the
// original (given the original's and the mended file's paths, it sets perte, and returns the
// name of a failed call, or nullptr); a file of several names, one that changes meanwhile, or one
// whose every backup name is taken is refused and left as it is. premier is what stat said of
// chemin before this run read it, whose access time the backup keeps. Returns the exit status:
// 0, or 2 after a report on standard error
template <typename Contenu>
int corrigerAvecCopie(const char* chemin, const struct stat& premier,
                      const char* (*ecrire)(std::FILE* flux, const char* source, Contenu& contenu),
                      const char* (*garder)(const char* source, const char* resultat,
                                            Contenu& contenu, bool& perte),
                      std::type_identity_t<Contenu>& contenu)
{
    Copie c{};
    int statut = commencerCopie(c, chemin, premier);
    if (statut == 0) {
        statut = fermerCorrige(c, ecrire(c.corrige.flux, c.orig, contenu));
    }
    if (statut == 0) {
        // Against the original itself, which a faulty backup would not hide; a change made to it
        // meanwhile is told by the last look before the rename.
        bool perte = false;
        const char* echec = garder(c.cible.chemin, c.corrige.chemin, contenu, perte);
        statut = remplacerCorrige(c, echec, perte);
    }
    return finirCopie(c, statut);
}

// echouerCorrection: reports on standard error that the file nom could not be mended, for the
// call appel and errno, and that it is left as it was, with the backup gardee made before it
// (nullptr: with none); returns the exit status 2
int echouerCorrection(const char* nom, const char* appel, const char* gardee);
