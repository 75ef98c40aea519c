/* plancher.c: the floor of a session, the least that a program of the same behaviour costs. It
 * reads the session's input to its end and writes the session's output, whose bytes are compiled
 * in (bench/run generates the file named by SORTIE from the program's own output), in one call.
 */
#include <unistd.h>

static const unsigned char sortie[] = {
#include SORTIE
};

int main(void)
{
    char tampon[65536];
    while (read(0, tampon, sizeof tampon) > 0) {
    }
    size_t fait = 0;
    while (fait < sizeof sortie) {
        const ssize_t n = write(1, sortie + fait, sizeof sortie - fait);
        if (n <= 0) {
            return 1;
        }
        fait += (size_t)n;
    }
    return 0;
}
