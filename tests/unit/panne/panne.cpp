// panne.cpp: a library of the tests, preloaded (LD_PRELOAD) into a child process of the unit
// tests, that makes one call of the C library fail as a full disk or a failing device would.
// BOUTIQUE_PANNE=<call>:<n> makes the n-th call of <call> (fsync, fclose, rename, fchmod,
// fdopen, mkstemp, ftell, fseek, write, link, futimens, read, lstat or open) fail, with EIO or the
// errno number BOUTIQUE_PANNE_ERRNO gives (4, EINTR: a signal that came before any byte),
// counting from boutique_panne_armer(), which the test calls just before the save so that the C
// library's own calls at start-up do not count. With BOUTIQUE_PANNE_CHEMIN=<end>, only the calls
// on a path that ends so count (lstat, open; the calls on a descriptor all count). A program
// that cannot call it (boutique-verifier, run whole) is armed from its start when
// BOUTIQUE_PANNE_DES_LE_DEBUT is set; BOUTIQUE_PANNE_COMPTE=<file> then has the number of calls
// of <call> written to that file at exit (with <n> at 0, none failing: how many a run makes). In
// place of the failure, the n-th call may make an event happen at that very moment, then go
// through: BOUTIQUE_PANNE_SIGNAL=<number> sends that signal to the process (SIGKILL ends it
// there), BOUTIQUE_PANNE_AJOUT=<file> appends the line "99 1 1 1" to the file, made if it is not
// there, as another program writing it would; BOUTIQUE_PANNE_LIEN=<target> replaces the name
// that lstat has just looked at by a symbolic link to <target>, and BOUTIQUE_PANNE_TUBE (any
// value) renames the file that open is about to open to <name>.vrai and makes a named pipe at its
// name, held open for writing as the program that made it would (so that a read of it finds no
// end, and one that does not wait fails), as another program may between a look and the next
// call. Once armed,
// BOUTIQUE_PANNE_LECTURE_MAX=<m> makes every read of a regular file return at most m bytes, as a
// network or user-space file system may. Only the calls that the program makes itself are seen:
// write and read are stdio's own inside the C library, out of reach, and so is fopen's open. Every
// other call goes through to the C library unchanged.
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// What the library has counted since it was armed.
struct Etat {
    bool arme;
    int appels;
};

// etat: the library's one state, made at first use; returns it
Etat& etat()
{
    static Etat e{false, 0};
    return e;
}

// suivant: the next definition of nom after this library's, the C library's; returns it
template <typename Fonction> Fonction* suivant(const char* nom)
{
    return reinterpret_cast<Fonction*>(dlsym(RTLD_NEXT, nom));
}

// agir: makes happen the event that the environment asks for in place of a failure, at the call
// on chemin (nullptr for a call on a descriptor); returns whether it asks for one
bool agir(const char* chemin)
{
    const char* signal = std::getenv("BOUTIQUE_PANNE_SIGNAL");
    if (signal != nullptr) {
        kill(getpid(), std::atoi(signal));
        return true;
    }
    const char* lien = std::getenv("BOUTIQUE_PANNE_LIEN");
    if (lien != nullptr && chemin != nullptr) {
        // A setup that fails stops the run, so that the test sees it rather than a pass.
        if (unlink(chemin) != 0 || symlink(lien, chemin) != 0) {
            std::abort();
        }
        return true;
    }
    if (std::getenv("BOUTIQUE_PANNE_TUBE") != nullptr && chemin != nullptr) {
        char vrai[4200];
        std::snprintf(vrai, sizeof vrai, "%s.vrai", chemin);
        if (suivant<int(const char*, const char*)>("rename")(chemin, vrai) != 0
            || mkfifo(chemin, 0644) != 0) {
            std::abort();
        }
        // Its writer's descriptor is moved out of the way of the lowest ones, which the program's
        // own opens take, and kept to the end of the process.
        const int ecrivain =
            suivant<int(const char*, int, ...)>("open")(chemin, O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (ecrivain < 0 || fcntl(ecrivain, F_DUPFD_CLOEXEC, 100) < 0) {
            std::abort();
        }
        close(ecrivain);
        return true;
    }
    const char* ajout = std::getenv("BOUTIQUE_PANNE_AJOUT");
    if (ajout == nullptr) {
        return false;
    }
    // Written past this library's own write, which would count it.
    const int fd = open(ajout, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const char ligne[] = "99 1 1 1\n";
        suivant<ssize_t(int, const void*, std::size_t)>("write")(fd, ligne, sizeof ligne - 1);
        close(fd);
    }
    return true;
}

// finitPar: whether chemin ends with fin
bool finitPar(const char* chemin, const char* fin)
{
    const std::size_t n = std::strlen(chemin);
    const std::size_t m = std::strlen(fin);
    return n >= m && std::strcmp(chemin + n - m, fin) == 0;
}

// echoue: counts a call of nom, on the path chemin or on a descriptor (nullptr), when it is the
// call that BOUTIQUE_PANNE names on a path that BOUTIQUE_PANNE_CHEMIN allows; returns true when
// this call is the one that must fail, after making happen the event asked in its place if any
// (then false)
bool echoue(const char* nom, const char* chemin = nullptr)
{
    const char* panne = std::getenv("BOUTIQUE_PANNE");
    Etat& e = etat();
    if (!e.arme || panne == nullptr) {
        return false;
    }
    const char* deuxPoints = std::strchr(panne, ':');
    const std::size_t longueur =
        deuxPoints == nullptr ? std::strlen(panne) : static_cast<std::size_t>(deuxPoints - panne);
    if (std::strlen(nom) != longueur || std::strncmp(panne, nom, longueur) != 0) {
        return false;
    }
    const char* fin = std::getenv("BOUTIQUE_PANNE_CHEMIN");
    if (fin != nullptr && chemin != nullptr && !finitPar(chemin, fin)) {
        return false;
    }
    const int rang = deuxPoints == nullptr ? 1 : std::atoi(deuxPoints + 1);
    return ++e.appels == rang && !agir(chemin);
}

// cause: the errno of a failure, EIO unless BOUTIQUE_PANNE_ERRNO gives one; returns it
int cause()
{
    const char* numero = std::getenv("BOUTIQUE_PANNE_ERRNO");
    return numero == nullptr ? EIO : std::atoi(numero);
}

// borner: the count of bytes that a read of n bytes on fd asks of the system, at most
// BOUTIQUE_PANNE_LECTURE_MAX on a regular file once the library is armed; returns it
std::size_t borner(int fd, std::size_t n)
{
    const char* max = std::getenv("BOUTIQUE_PANNE_LECTURE_MAX");
    struct stat fichier {
    };
    if (!etat().arme || max == nullptr || fstat(fd, &fichier) != 0 || !S_ISREG(fichier.st_mode)) {
        return n;
    }
    const auto borne = static_cast<std::size_t>(std::atol(max));
    return n < borne ? n : borne;
}

// droitsDe: the mode that an open of drapeaux passes after them, read from suite (only with
// O_CREAT or O_TMPFILE); returns it, 0 when there is none
mode_t droitsDe(int drapeaux, va_list suite)
{
    const bool cree = (drapeaux & O_CREAT) != 0 || (drapeaux & O_TMPFILE) == O_TMPFILE;
    return cree ? static_cast<mode_t>(va_arg(suite, int)) : 0;
}

} // namespace

extern "C" {

// boutique_panne_armer: starts counting the calls
void boutique_panne_armer()
{
    etat().arme = true;
}

// armerDesLeDebut: arms the library as the program starts, when the environment asks for it
[[gnu::constructor]] static void armerDesLeDebut()
{
    if (std::getenv("BOUTIQUE_PANNE_DES_LE_DEBUT") != nullptr) {
        boutique_panne_armer();
    }
}

// ecrireCompte: writes the number of calls counted to the file that the environment names
[[gnu::destructor]] static void ecrireCompte()
{
    const char* chemin = std::getenv("BOUTIQUE_PANNE_COMPTE");
    // A process that made no call (timeout, env) leaves the count of the one that did.
    std::FILE* compte = chemin == nullptr || etat().appels == 0 ? nullptr : std::fopen(chemin, "w");
    if (compte != nullptr) {
        std::fprintf(compte, "%d\n", etat().appels);
        std::fclose(compte);
    }
}

int fsync(int fd)
{
    if (echoue("fsync")) {
        errno = cause();
        return -1;
    }
    return suivant<int(int)>("fsync")(fd);
}

// The stream is closed all the same, as a real failing close does.
int fclose(std::FILE* flux)
{
    const bool panne = echoue("fclose");
    const int resultat = suivant<int(std::FILE*)>("fclose")(flux);
    if (panne) {
        errno = cause();
        return EOF;
    }
    return resultat;
}

int rename(const char* ancien, const char* nouveau) noexcept
{
    if (echoue("rename")) {
        errno = cause();
        return -1;
    }
    return suivant<int(const char*, const char*)>("rename")(ancien, nouveau);
}

int fchmod(int fd, mode_t mode) noexcept
{
    if (echoue("fchmod")) {
        errno = cause();
        return -1;
    }
    return suivant<int(int, mode_t)>("fchmod")(fd, mode);
}

std::FILE* fdopen(int fd, const char* mode) noexcept
{
    if (echoue("fdopen")) {
        errno = cause();
        return nullptr;
    }
    return suivant<std::FILE*(int, const char*)>("fdopen")(fd, mode);
}

int mkstemp(char* modele)
{
    if (echoue("mkstemp")) {
        errno = cause();
        return -1;
    }
    return suivant<int(char*)>("mkstemp")(modele);
}

long ftell(std::FILE* flux)
{
    if (echoue("ftell")) {
        errno = cause();
        return -1;
    }
    return suivant<long(std::FILE*)>("ftell")(flux);
}

// The stream stays where it was, as a seek that fails leaves it.
int fseek(std::FILE* flux, long decalage, int origine)
{
    if (echoue("fseek")) {
        errno = cause();
        return -1;
    }
    return suivant<int(std::FILE*, long, int)>("fseek")(flux, decalage, origine);
}

ssize_t write(int fd, const void* octets, std::size_t n)
{
    if (echoue("write")) {
        errno = cause();
        return -1;
    }
    return suivant<ssize_t(int, const void*, std::size_t)>("write")(fd, octets, n);
}

int link(const char* ancien, const char* nouveau) noexcept
{
    if (echoue("link")) {
        errno = cause();
        return -1;
    }
    return suivant<int(const char*, const char*)>("link")(ancien, nouveau);
}

int futimens(int fd, const struct timespec temps[2]) noexcept
{
    if (echoue("futimens")) {
        errno = cause();
        return -1;
    }
    return suivant<int(int, const struct timespec[2])>("futimens")(fd, temps);
}

ssize_t read(int fd, void* octets, std::size_t n)
{
    if (echoue("read")) {
        errno = cause();
        return -1;
    }
    return suivant<ssize_t(int, void*, std::size_t)>("read")(fd, octets, borner(fd, n));
}

// The look is made, then the event asked for (a link put at the name) follows it.
int lstat(const char* chemin, struct stat* etat) noexcept
{
    const int resultat = suivant<int(const char*, struct stat*)>("lstat")(chemin, etat);
    if (echoue("lstat", chemin)) {
        errno = cause();
        return -1;
    }
    return resultat;
}

int open(const char* chemin, int drapeaux, ...)
{
    va_list suite;
    va_start(suite, drapeaux);
    const mode_t droits = droitsDe(drapeaux, suite);
    va_end(suite);
    // The event asked for (a pipe put at the name) comes before the open.
    if (echoue("open", chemin)) {
        errno = cause();
        return -1;
    }
    return suivant<int(const char*, int, ...)>("open")(chemin, drapeaux, droits);
}

// A fortified build calls __open_2 in place of open when the flags are not known when it is
// compiled, and __read_chk in place of read when the buffer's size is: each is counted as the
// call it stands for.
int __open_2(const char* chemin, int drapeaux)
{
    if (echoue("open", chemin)) {
        errno = cause();
        return -1;
    }
    return suivant<int(const char*, int)>("__open_2")(chemin, drapeaux);
}

ssize_t __read_chk(int fd, void* octets, std::size_t n, std::size_t taille)
{
    if (echoue("read")) {
        errno = cause();
        return -1;
    }
    return suivant<ssize_t(int, void*, std::size_t, std::size_t)>("__read_chk")(
        fd, octets, borner(fd, n), taille);
}
}
