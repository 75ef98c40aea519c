// panne.cpp: a library of the tests, preloaded (LD_PRELOAD) into a child process of the unit
// tests, that makes one call of the C library fail as a full disk or a failing device would.
// BOUTIQUE_PANNE=<call>:<n> makes the n-th call of <call> (fsync, fclose, rename, fchmod,
// fdopen, mkstemp, ftell, fseek, write, link or futimens) fail with EIO, counting from
// boutique_panne_armer(), which the test calls just before the save so that the C library's own
// calls at start-up do not count. A program that cannot call it (boutique-verifier, run whole) is
// armed from its start when BOUTIQUE_PANNE_DES_LE_DEBUT is set; BOUTIQUE_PANNE_COMPTE=<file> then
// has the number of calls of <call> written to that file at exit (with <n> at 0, none failing:
// how many a run makes). In place of the failure, the n-th call may make an event happen at that
// very moment, then go through: BOUTIQUE_PANNE_SIGNAL=<number> sends that signal to the process
// (SIGKILL ends it there), BOUTIQUE_PANNE_AJOUT=<file> appends the line "99 1 1 1" to the file,
// made if it is not there, as another program writing it would. Only the calls that the program
// makes itself are seen: write is stdio's own inside the C library, out of reach. Every other call
// goes through to the C library unchanged.
#include <cerrno>
#include <csignal>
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

// agir: makes happen the event that the environment asks for in place of a failure; returns
// whether it asks for one
bool agir()
{
    const char* signal = std::getenv("BOUTIQUE_PANNE_SIGNAL");
    if (signal != nullptr) {
        kill(getpid(), std::atoi(signal));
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

// echoue: counts a call of nom when it is the call that BOUTIQUE_PANNE names; returns true when
// this call is the one that must fail, after making happen the event asked in its place if any
// (then false)
bool echoue(const char* nom)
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
    const int rang = deuxPoints == nullptr ? 1 : std::atoi(deuxPoints + 1);
    return ++e.appels == rang && !agir();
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
        errno = EIO;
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
        errno = EIO;
        return EOF;
    }
    return resultat;
}

int rename(const char* ancien, const char* nouveau) noexcept
{
    if (echoue("rename")) {
        errno = EIO;
        return -1;
    }
    return suivant<int(const char*, const char*)>("rename")(ancien, nouveau);
}

int fchmod(int fd, mode_t mode) noexcept
{
    if (echoue("fchmod")) {
        errno = EIO;
        return -1;
    }
    return suivant<int(int, mode_t)>("fchmod")(fd, mode);
}

std::FILE* fdopen(int fd, const char* mode) noexcept
{
    if (echoue("fdopen")) {
        errno = EIO;
        return nullptr;
    }
    return suivant<std::FILE*(int, const char*)>("fdopen")(fd, mode);
}

int mkstemp(char* modele)
{
    if (echoue("mkstemp")) {
        errno = EIO;
        return -1;
    }
    return suivant<int(char*)>("mkstemp")(modele);
}

long ftell(std::FILE* flux)
{
    if (echoue("ftell")) {
        errno = EIO;
        return -1;
    }
    return suivant<long(std::FILE*)>("ftell")(flux);
}

// The stream stays where it was, as a seek that fails leaves it.
int fseek(std::FILE* flux, long decalage, int origine)
{
    if (echoue("fseek")) {
        errno = EIO;
        return -1;
    }
    return suivant<int(std::FILE*, long, int)>("fseek")(flux, decalage, origine);
}

ssize_t write(int fd, const void* octets, std::size_t n)
{
    if (echoue("write")) {
        errno = EIO;
        return -1;
    }
    return suivant<ssize_t(int, const void*, std::size_t)>("write")(fd, octets, n);
}

int link(const char* ancien, const char* nouveau) noexcept
{
    if (echoue("link")) {
        errno = EIO;
        return -1;
    }
    return suivant<int(const char*, const char*)>("link")(ancien, nouveau);
}

int futimens(int fd, const struct timespec temps[2]) noexcept
{
    if (echoue("futimens")) {
        errno = EIO;
        return -1;
    }
    return suivant<int(int, const struct timespec[2])>("futimens")(fd, temps);
}
}
