// remplacement.h: replacing a file's contents safely, all or nothing: the catalogue's save and
// the checker's repairs both write through it.
#pragma once

#include <climits>
#include <cstdio>
#include <sys/types.h>

// The file that a replacement replaces (a link's final target), and what the new file takes
// from the old one.
struct Cible {
    char chemin[PATH_MAX];
    bool existe;
    mode_t mode;
    uid_t proprietaire;
    gid_t groupe;
};

// suivreLiens: replaces chemin by the final target of the links it names (a missing or dangling
// name is its own target); returns false with errno set when that cannot be found
bool suivreLiens(char (&chemin)[PATH_MAX]);

// nommerDossier: writes into dossier the folder of the file at fichier, a path of at most
// PATH_MAX bytes ("." for a name alone)
void nommerDossier(const char* fichier, char (&dossier)[PATH_MAX]);

// preparerRemplacement: finds in cible the file that replacing chemin replaces, following its
// links (a missing or dangling name is the file to create), and checks that it is a regular file
// that may be written, opening it for appending without creating or emptying it; returns false
// with errno set when it is not
bool preparerRemplacement(const char* chemin, Cible& cible);

// garderIdentite: gives the new file fd the owner and group of cible where the process may (the
// owner as root, the group when a member of it), then its mode; returns the name of the call that
// failed, or nullptr
const char* garderIdentite(int fd, const Cible& cible);

// EcrireContenu: writes the new contents to flux; returns the name of the call that failed, or
// nullptr
using EcrireContenu = const char* (*)(std::FILE* flux, const void* contenu);

// Outcome of a replacement.
struct Remplacement {
    const char* echec; // the call that failed, errno set; nullptr when all went well
    bool enPlace;      // the new contents are at the target (only the folder's sync failed)
};

// remplacerFichier: writes what ecrire writes of contenu to a temporary file of its own beside
// cible, <target>.XXXXXX, as remplirTemporaire does, then installs it as installerTemporaire does;
// on a failure up to the rename the temporary file is removed and the target left as it was, a
// failure to make it being named "fopen"
Remplacement remplacerFichier(const Cible& cible, EcrireContenu ecrire, const void* contenu);

// The two steps of remplacerFichier, for a caller that names its temporary file itself and looks
// at the target between them.
// remplirTemporaire: gives the new file fd (made by mkstemp beside cible) cible's owner, group
// and mode, writes what ecrire writes of contenu to it, checking every write, then flushes, syncs
// and closes it; returns the name of the call that failed (errno set), or nullptr
const char* remplirTemporaire(int fd, const Cible& cible, EcrireContenu ecrire,
                              const void* contenu);
// installerTemporaire: renames the file temporaire over cible, then syncs the folder; a failed
// rename removes temporaire and leaves the target as it was
Remplacement installerTemporaire(const char* temporaire, const Cible& cible);
