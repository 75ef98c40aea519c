// bail.cpp: boutique_bail FILE COMMAND...: a helper of the tests that plays another program
// holding FILE open under a write lease (fcntl F_SETLEASE) while COMMAND runs; it exits with
// COMMAND's status, or 125 when the lease or the run cannot be had. The kernel makes any other
// open of FILE wait for the lease to be let go (up to /proc/sys/fs/lease-break-time seconds)
// unless that open is non-blocking, which then fails at once with EWOULDBLOCK. The holder ignores
// the notice of a break (SIGIO), as a program that keeps the file would, and lets the lease go
// once COMMAND ends. Taking a lease needs the file's owner or CAP_LEASE, and a file that no other
// process holds open.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// lancer: runs the command argv and waits for it; returns its exit status, 128 plus the signal
// that ended it, or 125 when it cannot be run
int lancer(char** argv)
{
    const pid_t fils = fork();
    if (fils < 0) {
        std::perror("boutique_bail: fork");
        return 125;
    }
    if (fils == 0) {
        signal(SIGIO, SIG_DFL);
        execvp(argv[0], argv);
        std::fprintf(stderr, "boutique_bail: %s: %s\n", argv[0], std::strerror(errno));
        _exit(125);
    }
    int etat = 0;
    while (waitpid(fils, &etat, 0) < 0) {
        if (errno != EINTR) {
            std::perror("boutique_bail: waitpid");
            return 125;
        }
    }
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: boutique_bail FILE COMMAND...\n");
        return 125;
    }
    signal(SIGIO, SIG_IGN);
    const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
        std::fprintf(stderr, "boutique_bail: lease on %s: %s\n", argv[1], std::strerror(errno));
        return 125;
    }
    const int statut = lancer(argv + 2);
    fcntl(fd, F_SETLEASE, F_UNLCK);
    close(fd);
    return statut;
}
