// remplacement.h: replacing a file's contents safely, all or nothing: the catalogue's save and
// the checker's repairs both write through it.
#pragma once

#include <climits>
#include <cstdio>
#include <sys/types.h>
#include <type_traits>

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

// Outcome of a replacement.
struct Remplacement {
    const char* echec; // the call that failed, errno set; nullptr when all went well
    bool enPlace;      // the new contents are at the target (only the folder's sync failed)
};

// Room for the name of a temporary file beside its target: the target's path and a suffix, or
// a prefix, of a few dozen bytes.
constexpr int TAILLE_TEMPORAIRE = PATH_MAX + 32;

// The temporary file of a replacement, beside its target, open for writing.
struct Temporaire {
    char chemin[TAILLE_TEMPORAIRE];
    std::FILE* flux;
};

// ouvrirTemporaire: creates in t a temporary file of its own beside cible, with the mode, owner
// and group of cible, open for writing; returns the name of the call that failed, nothing being
// left behind ("fopen" when the file could not be made), or nullptr
const char* ouvrirTemporaire(const Cible& cible, Temporaire& t);
// The steps of ouvrirTemporaire and terminerRemplacement, for a caller that names its temporary
// file itself and looks at the target before it is replaced.
// prendreTemporaire: gives the file fd, just made by mkstemp at t.chemin, cible's mode, owner
// and group and opens it in t for writing; returns the name of the call that failed, the file
// closed and removed, or nullptr
const char* prendreTemporaire(int fd, const Cible& cible, Temporaire& t);
// fermerTemporaire: after the new contents were written to t, echec naming the call that failed
// there (or nullptr), flushes, syncs and closes t; returns the name of the call that failed,
// t removed, or nullptr
const char* fermerTemporaire(Temporaire& t, const char* echec);
// installerTemporaire: renames the file temporaire over cible, then syncs the folder; a failed
// rename removes temporaire and leaves the target as it was
Remplacement installerTemporaire(const char* temporaire, const Cible& cible);

// terminerRemplacement: after the new contents were written to t, echec naming the call that
// failed there (or nullptr), flushes, syncs and closes t, renames it over cible and syncs the
// folder; on a failure up to the rename t is removed and the target left as it was
Remplacement terminerRemplacement(const Cible& cible, Temporaire& t, const char* echec);

// remplacerFichier: replaces cible by what ecrire writes of contenu, through a temporary file
// of its own beside it (mode, owner and group kept, every write checked, flushed, synced and
// renamed over cible, the folder synced); ecrire returns the name of the call that failed, or
// nullptr. On a failure up to the rename the temporary file is removed and the target left as
// it was, a failure to make it being named "fopen".
template <typename Contenu>
Remplacement remplacerFichier(const Cible& cible,
                              const char* (*ecrire)(std::FILE* flux, Contenu& contenu),
                              std::type_identity_t<Contenu>& contenu)
{
    Temporaire t{};
    const char* echec = ouvrirTemporaire(cible, t);
    if (echec != nullptr) {
        return Remplacement{echec, false};
    }
    return terminerRemplacement(cible, t, ecrire(t.flux, contenu));
}
