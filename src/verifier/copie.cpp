// copie.cpp: the backup of a file to mend and its replacement, for boutique-verifier --corriger.
//
// The original is copied to a temporary file beside it, given the original's owner, group, mode
// and times, synced, then named by link(), which never replaces a name: whatever kills the
// process, the backup is whole or absent. Its name is <target>.orig, or when that is taken by
// anything but the newest backup's identical copy (which is taken instead), the first free name
// after the newest of <target>.orig.1 to <target>.orig.999: no backup is overwritten or removed,
// and none blocks a repair but the thousandth. The mended file is written from that backup (the
// bytes copied, never the original read again) to a temporary file of its own, read again in
// step with the original (the repair's second line), then renamed over the original only if the
// original is still the file that was copied: the same file, size and modification time, one
// name. The window between that last look and the rename is accepted. SIGINT, SIGTERM and SIGHUP
// are held (blocked, so left pending) from the first file made to the last removed, and end the
// process after. Temporary files are named .<name>.correction-XXXXXX, a pattern of their own:
// one that SIGKILL leaves is named by the next check and never removed on a guess; the one name
// removed is a temporary name that is the same file as the backup, which a kill between link()
// and unlink() leaves.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/nombres.h"
#include "donnees/fichiers.h"
#include "donnees/remplacement.h"
#include "verifier/copie.h"
#include "verifier/echec.h"
#include "verifier/temporaires.h"

namespace
{

// Bytes copied or compared at a time.
constexpr std::size_t TAILLE_MORCEAU = 16384;
// The highest number of a backup: <name>.orig, then <name>.orig.1 to <name>.orig.999.
constexpr int COPIES_MAX = 999;

// lirePlein: reads n bytes of fd into octets, fewer only at the end; returns the count read, or
// -1 on a failure (errno set)
ssize_t lirePlein(int fd, unsigned char* octets, std::size_t n)
{
    std::size_t total = 0;
    while (total < n) {
        const ssize_t lus = lireEnReprenant(fd, octets + total, n - total);
        if (lus < 0) {
            return -1;
        }
        if (lus == 0) {
            break;
        }
        total += static_cast<std::size_t>(lus);
    }
    return static_cast<ssize_t>(total);
}

// ecrireTout: writes the n bytes at octets to fd, again after a short write or a signal; returns
// false on a failure (errno set, as write(2) set it)
bool ecrireTout(int fd, const unsigned char* octets, std::size_t n)
{
    while (n > 0) {
        const ssize_t ecrits = write(fd, octets, n);
        if (ecrits < 0 && errno != EINTR) {
            return false;
        }
        const std::size_t faits = ecrits > 0 ? static_cast<std::size_t>(ecrits) : 0;
        octets += faits;
        n -= faits;
    }
    return true;
}

// copierOctets: copies the rest of source to fd; returns the name of the call that failed, or
// nullptr
const char* copierOctets(int source, int fd)
{
    unsigned char tampon[TAILLE_MORCEAU];
    for (;;) {
        const ssize_t lus = lireEnReprenant(source, tampon, sizeof tampon);
        if (lus < 0) {
            return "read";
        }
        if (lus == 0) {
            return nullptr;
        }
        if (!ecrireTout(fd, tampon, static_cast<std::size_t>(lus))) {
            return "write";
        }
    }
}

// memesOctets: reads source and autre to their ends; returns 1 when they hold the same bytes, 0
// when not or when autre cannot be read, -1 when source cannot be read (errno set)
int memesOctets(int source, int autre)
{
    unsigned char a[TAILLE_MORCEAU];
    unsigned char b[TAILLE_MORCEAU];
    for (;;) {
        const ssize_t na = lirePlein(source, a, sizeof a);
        if (na < 0) {
            return -1;
        }
        const ssize_t nb = lirePlein(autre, b, sizeof b);
        if (nb != na || std::memcmp(a, b, static_cast<std::size_t>(na)) != 0) {
            return 0;
        }
        if (na == 0) {
            return 1;
        }
    }
}

// estInchange: whether maintenant is the file that avant was, as it was: the same file, with the
// same size, modification time and number of names
bool estInchange(const struct stat& avant, const struct stat& maintenant)
{
    return maintenant.st_dev == avant.st_dev && maintenant.st_ino == avant.st_ino
           && maintenant.st_size == avant.st_size && maintenant.st_nlink == avant.st_nlink
           && maintenant.st_mtim.tv_sec == avant.st_mtim.tv_sec
           && maintenant.st_mtim.tv_nsec == avant.st_mtim.tv_nsec;
}

// retenirSignaux: blocks SIGINT, SIGTERM and SIGHUP, so that they wait, keeping the mask before
// in avant
void retenirSignaux(sigset_t& avant)
{
    sigset_t arret;
    sigemptyset(&arret);
    sigaddset(&arret, SIGINT);
    sigaddset(&arret, SIGTERM);
    sigaddset(&arret, SIGHUP);
    sigprocmask(SIG_BLOCK, &arret, &avant);
}

// abandonner: removes the backup of c when this run made it, errno kept; returns the backup
// that stays, or nullptr
const char* abandonner(const Copie& c)
{
    if (c.faite) {
        supprimerEnGardantErrno(c.orig);
        return nullptr;
    }
    return c.orig;
}

// reprendre: whether the .orig of c, which lstat found as etat, is the backup an interrupted run
// made: a regular file (not a link) of one name, another file than the original, with its bytes,
// which are read to their end; when it is, keeps it open as c.garde; returns the name of the
// call that failed, or nullptr with sienne set
const char* reprendre(Copie& c, const struct stat& etat, bool& sienne)
{
    sienne = false;
    if (!S_ISREG(etat.st_mode)) {
        return nullptr;
    }
    // What is judged is the file opened, whatever the name became since.
    struct stat ouvert {
    };
    const int fd = ouvrirSansAttendre(c.orig, ouvert, true);
    if (fd < 0) {
        // Not to be read, or no longer the file looked at: not taken for a backup.
        return nullptr;
    }
    int pareil = 0;
    if (S_ISREG(ouvert.st_mode) && ouvert.st_nlink == 1
        && (ouvert.st_dev != c.avant.st_dev || ouvert.st_ino != c.avant.st_ino)
        && ouvert.st_size == c.avant.st_size) {
        pareil = memesOctets(c.source, fd);
    }
    sienne = pareil == 1;
    if (!sienne) {
        fermerEnGardantErrno(fd);
        // The original is then copied from its start.
        if (pareil == 0 && lseek(c.source, 0, SEEK_SET) != 0) {
            return "lseek";
        }
        return pareil < 0 ? "read" : nullptr;
    }
    c.garde = fd;
    c.temps[0] = ouvert.st_atim;
    c.temps[1] = ouvert.st_mtim;
    return nullptr;
}

// remplirCopie: gives the new file fd the owner, group, mode and times (c.temps) of the original
// of c, copies the original to it and syncs it; returns the name of the call that failed, or
// nullptr
const char* remplirCopie(const Copie& c, int fd)
{
    const char* echec = garderIdentite(fd, c.cible);
    if (echec == nullptr) {
        echec = copierOctets(c.source, fd);
    }
    // After the last write, which sets the modification time.
    if (echec == nullptr && futimens(fd, c.temps) != 0) {
        echec = "futimens";
    }
    if (echec == nullptr && fsync(fd) != 0) {
        echec = "fsync";
    }
    return echec;
}

// nommerCopie: names c.orig after the backup of number rang (0: <target>.orig, n:
// <target>.orig.n); returns false (errno ENAMETOOLONG) when the name does not fit
bool nommerCopie(Copie& c, int rang)
{
    c.rang = rang;
    const int n = rang == 0
                      ? std::snprintf(c.orig, sizeof c.orig, "%s.orig", c.cible.chemin)
                      : std::snprintf(c.orig, sizeof c.orig, "%s.orig.%d", c.cible.chemin, rang);
    if (n < 0 || n >= static_cast<int>(sizeof c.orig)) {
        errno = ENAMETOOLONG;
        return false;
    }
    return true;
}

// refuserTropDeCopies: reports that the file of c is not mended, every backup name being taken;
// returns the exit status 2
int refuserTropDeCopies(const Copie& c)
{
    return signalerEchec(
        "« %s » n'est pas corrigé : trop de copies, de « %s.orig » à « %s.orig.%d » : supprimez celles qui ne servent plus ; rien n'est changé.",
        c.nom, c.cible.chemin, c.cible.chemin, COPIES_MAX);
}

// faireCopie: copies the original of c to a temporary file beside it, then gives it the first
// free backup name from number rang on, kept open as c.garde; returns 0, or 2 after a report,
// the temporary file removed
int faireCopie(Copie& c, int rang)
{
    char temporaire[TAILLE_TEMPORAIRE];
    if (!nommerTemporaire(temporaire, c.cible.chemin)) {
        return echouerCorrection(c.nom, "mkstemp", nullptr);
    }
    const int fd = mkstemp(temporaire);
    if (fd < 0) {
        return echouerCorrection(c.nom, "mkstemp", nullptr);
    }
    const char* echec = remplirCopie(c, fd);
    // link() never replaces a name: a backup made meanwhile stays, and the next name is taken.
    bool plein = false;
    for (; echec == nullptr; ++rang) {
        plein = rang > COPIES_MAX;
        const bool nommee = !plein && nommerCopie(c, rang);
        if (nommee && link(temporaire, c.orig) == 0) {
            break;
        }
        if (!nommee || errno != EEXIST) {
            echec = "link";
        }
    }
    if (echec != nullptr) {
        fermerEnGardantErrno(fd);
        supprimerEnGardantErrno(temporaire);
        return plein ? refuserTropDeCopies(c) : echouerCorrection(c.nom, echec, nullptr);
    }
    // Named, the backup keeps that one name.
    if (unlink(temporaire) != 0) {
        fermerEnGardantErrno(fd);
        supprimerEnGardantErrno(c.orig);
        return echouerCorrection(c.nom, "unlink", nullptr);
    }
    c.faite = true;
    c.garde = fd;
    return 0;
}

// derniereCopie: names c.orig after the newest backup beside the file of c, the one before the
// first free name of <target>.orig, <target>.orig.1 and so on, which lstat gives in etat;
// returns its number, -1 when <target>.orig is free, or -2 on a failure (errno set)
int derniereCopie(Copie& c, struct stat& etat)
{
    int derniere = -1;
    struct stat vu {
    };
    for (int rang = 0; rang <= COPIES_MAX; ++rang) {
        if (!nommerCopie(c, rang)) {
            return -2;
        }
        if (lstat(c.orig, &vu) != 0) {
            if (errno != ENOENT) {
                return -2;
            }
            break;
        }
        derniere = rang;
        etat = vu;
    }
    if (derniere >= 0 && !nommerCopie(c, derniere)) {
        return -2;
    }
    return derniere;
}

// retirerJumeau: when the backup of c, which lstat found as etat, has a second name that is a
// temporary file of a repair (a run killed between the backup's link() and the removal of its
// temporary name leaves that pair), removes that name and looks at the backup again into etat;
// returns false when a call failed (errno set)
bool retirerJumeau(const Copie& c, struct stat& etat)
{
    if (!S_ISREG(etat.st_mode) || etat.st_nlink != 2) {
        return true;
    }
    const char* fichier = nullptr;
    DIR* d = ouvrirDossierDe(c.cible.chemin, fichier);
    if (d == nullptr) {
        // A folder that may not be listed: the backup, of two names, is not taken.
        return true;
    }
    bool retire = false;
    bool fait = true;
    for (const dirent* e = readdir(d); e != nullptr && !retire; e = readdir(d)) {
        struct stat jumeau {
        };
        if (estTemporaireDeCorrection(e->d_name, fichier)
            && fstatat(dirfd(d), e->d_name, &jumeau, AT_SYMLINK_NOFOLLOW) == 0
            && jumeau.st_dev == etat.st_dev && jumeau.st_ino == etat.st_ino) {
            retire = true;
            fait = unlinkat(dirfd(d), e->d_name, 0) == 0;
        }
    }
    const int cause = errno;
    closedir(d);
    errno = cause;
    return fait && (!retire || lstat(c.orig, &etat) == 0);
}

// garderCopie: keeps the original of c as a backup: the newest one there when it is an
// interrupted run's copy of it, else a copy made now under the first free name after it;
// returns 0, or 2 after a report
int garderCopie(Copie& c)
{
    struct stat etat {
    };
    const int derniere = derniereCopie(c, etat);
    if (derniere == -2) {
        return echouerCorrection(c.nom, "lstat", nullptr);
    }
    if (derniere == -1) {
        return faireCopie(c, 0);
    }
    if (!retirerJumeau(c, etat)) {
        return echouerCorrection(c.nom, "unlink", nullptr);
    }
    bool sienne = false;
    const char* echec = reprendre(c, etat, sienne);
    if (echec != nullptr) {
        return echouerCorrection(c.nom, echec, c.orig);
    }
    if (sienne) {
        return 0;
    }
    return derniere < COPIES_MAX ? faireCopie(c, derniere + 1) : refuserTropDeCopies(c);
}

// refuserModifie: reports that the file of c is not mended, having changed during the repair,
// after removing the backup that this run made; returns the exit status 2
int refuserModifie(const Copie& c)
{
    abandonner(c);
    return signalerEchec(
        "« %s » n'est pas corrigé : il a été modifié pendant la correction ; il est laissé tel quel, relancez la correction.",
        c.nom);
}

// refuserLiensPhysiques: reports that the file nom is not mended, since a rename would leave its
// other names with the old text; returns the exit status 2
int refuserLiensPhysiques(const char* nom)
{
    return signalerEchec(
        "« %s » n'est pas corrigé : le fichier a d'autres noms (liens physiques) : corrigez-le à la main ; rien n'est changé.",
        nom);
}

// rendreTemps: gives the backup of c back the times it had, which this run's reads of it may
// have changed (a failure leaves them so), then closes it
void rendreTemps(const Copie& c)
{
    if (c.garde >= 0) {
        futimens(c.garde, c.temps);
        close(c.garde);
    }
}

// ouvrirOriginal: finds the file that mending chemin replaces and opens it for reading, with its
// backup's name; returns false (errno set) when one of them cannot be had
bool ouvrirOriginal(const char* chemin, Copie& c)
{
    if (!preparerRemplacement(chemin, c.cible)) {
        return false;
    }
    if (!nommerCopie(c, 0)) {
        return false;
    }
    c.source = ouvrirOrdinaire(c.cible.chemin, c.avant);
    return c.source >= 0;
}

} // namespace

int commencerCopie(Copie& c, const char* chemin, const struct stat& premier)
{
    c.nom = chemin;
    c.garde = -1;
    c.source = -1;
    c.r = Remplacement{nullptr, false};
    if (!ouvrirOriginal(chemin, c)) {
        return echouerCorrection(chemin, "open", nullptr);
    }
    // The first read of this run may have set the access time: the one before it, if it is the
    // same file.
    const bool meme = premier.st_dev == c.avant.st_dev && premier.st_ino == c.avant.st_ino;
    c.temps[0] = meme ? premier.st_atim : c.avant.st_atim;
    c.temps[1] = c.avant.st_mtim;
    if (c.avant.st_nlink > 1) {
        return refuserLiensPhysiques(chemin);
    }
    retenirSignaux(c.masque);
    c.retenus = true;
    const int statut = garderCopie(c);
    if (statut != 0) {
        return statut;
    }
    if (!nommerTemporaire(c.corrige.chemin, c.cible.chemin)) {
        return echouerCorrection(c.nom, "mkstemp", abandonner(c));
    }
    const int fd = mkstemp(c.corrige.chemin);
    if (fd < 0) {
        return echouerCorrection(c.nom, "mkstemp", abandonner(c));
    }
    const char* echec = prendreTemporaire(fd, c.cible, c.corrige);
    return echec == nullptr ? 0 : echouerCorrection(c.nom, echec, abandonner(c));
}

int fermerCorrige(Copie& c, const char* echec)
{
    echec = fermerTemporaire(c.corrige, echec);
    return echec == nullptr ? 0 : echouerCorrection(c.nom, echec, abandonner(c));
}

int remplacerCorrige(Copie& c, const char* echec, bool perte)
{
    if (echec != nullptr) {
        supprimerEnGardantErrno(c.corrige.chemin);
        return echouerCorrection(c.nom, echec, abandonner(c));
    }
    // The last look, against the original as it was opened before the copy's first read, so that
    // a change made during the copy is seen too; from here to the rename, none is.
    struct stat maintenant {
    };
    if (stat(c.cible.chemin, &maintenant) != 0 && errno != ENOENT) {
        supprimerEnGardantErrno(c.corrige.chemin);
        return echouerCorrection(c.nom, "stat", abandonner(c));
    }
    if (!estInchange(c.avant, maintenant)) {
        unlink(c.corrige.chemin);
        return refuserModifie(c);
    }
    if (perte) {
        unlink(c.corrige.chemin);
        abandonner(c);
        return signalerEchec(
            "« %s » n'est pas corrigé : la correction perdrait des enregistrements ; rien n'est changé.",
            c.nom);
    }
    c.r = installerTemporaire(c.corrige.chemin, c.cible);
    c.cause = errno;
    return c.r.enPlace ? 0 : echouerCorrection(c.nom, c.r.echec, abandonner(c));
}

int finirCopie(Copie& c, int statut)
{
    if (c.source >= 0) {
        close(c.source);
    }
    if (c.retenus) {
        // A signal that came meanwhile ends the process here, the files whole.
        sigprocmask(SIG_SETMASK, &c.masque, nullptr);
    }
    rendreTemps(c);
    if (!c.r.enPlace) {
        return statut;
    }
    if (c.faite && c.rang > 0) {
        std::printf("%s: original gardé dans « %s » : les copies d'avant restent telles quelles.\n",
                    c.nom, c.orig);
    }
    if (c.r.echec != nullptr) {
        return signalerEchec(
            "« %s » est corrigé, mais son dossier n'a pu être synchronisé (%s : %s).", c.nom,
            c.r.echec, std::strerror(c.cause));
    }
    return 0;
}

int echouerCorrection(const char* nom, const char* appel, const char* gardee)
{
    if (gardee == nullptr) {
        return signalerEchec(
            "impossible de corriger « %s » (%s : %s) : il reste tel qu'il était, sans copie .orig.",
            nom, appel, std::strerror(errno));
    }
    return signalerEchec(
        "impossible de corriger « %s » (%s : %s) : il reste tel qu'il était, et la copie « %s » faite avant est gardée.",
        nom, appel, std::strerror(errno), gardee);
}
