// console.cpp: answers read from standard input after a flush, and standard error.
#include "commun/console.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "commun/nombres.h"

// finDeLigne: at the end of the input, when standard output is a terminal and avant, the text
// printed last, left its line open, ends that line, so that the shell's prompt that follows the
// program starts a line of its own (nothing changes when the output goes to a file or a pipe);
// returns lecture
static Lecture finDeLigne(Lecture lecture, const char* avant)
{
    if (lecture == LECTURE_FIN && avant != nullptr) {
        const std::size_t longueur = std::strlen(avant);
        if ((longueur == 0 || avant[longueur - 1] != '\n') && isatty(STDOUT_FILENO) == 1) {
            std::fputs("\n", stdout);
            std::fflush(stdout);
        }
    }
    return lecture;
}

Lecture lireEntier(int& valeur, const char* avant)
{
    std::fflush(stdout);
    return finDeLigne(scanEntier(stdin, valeur), avant);
}

Lecture lireReel(float& valeur, const char* avant)
{
    std::fflush(stdout);
    return finDeLigne(scanReel(stdin, valeur), avant);
}

Lecture viderLigne(const char* avant)
{
    std::fflush(stdout);
    int c = caractereSuivant(stdin);
    while (c != '\n' && c != EOF) {
        c = caractereSuivant(stdin);
    }
    return finDeLigne(c == EOF ? LECTURE_FIN : LECTURE_VALEUR, avant);
}

namespace
{

// The rule of an answer with a bound: whether 0 is taken (otherwise only a value above 0), and
// whether a refused number goes with the rest of its line (an answer that is not a number
// always does).
struct Borne {
    bool zeroAdmis;
    bool viderApresNombre;
};

constexpr Borne POSITIF{false, true};
constexpr Borne NON_NEGATIF{true, false};

} // namespace

// lireBorne: prints question and reads with lire until a value that borne takes comes, printing
// relance after each refusal and discarding what borne says (a not-a-number compares neither
// below nor at 0, so it passes); returns LECTURE_VALEUR or LECTURE_FIN
template <typename T>
static Lecture lireBorne(Lecture (*lire)(T&, const char*), Borne borne, T& valeur,
                         const char* question, const char* relance)
{
    std::fputs(question, stdout);
    for (const char* avant = question;; avant = relance) {
        const Lecture lecture = lire(valeur, avant);
        if (lecture == LECTURE_FIN
            || (lecture == LECTURE_VALEUR && !(borne.zeroAdmis ? valeur < T{} : valeur <= T{}))) {
            return lecture;
        }
        std::fputs(relance, stdout);
        if ((lecture == LECTURE_REFUS || borne.viderApresNombre)
            && viderLigne(relance) == LECTURE_FIN) {
            return LECTURE_FIN;
        }
    }
}

Lecture lireEntierPositif(int& valeur, const char* question, const char* relance)
{
    return lireBorne(lireEntier, POSITIF, valeur, question, relance);
}

Lecture lireReelPositif(float& valeur, const char* question, const char* relance)
{
    return lireBorne(lireReel, POSITIF, valeur, question, relance);
}

Lecture lireEntierNonNegatif(int& valeur, const char* question, const char* relance)
{
    return lireBorne(lireEntier, NON_NEGATIF, valeur, question, relance);
}

Lecture lireReelNonNegatif(float& valeur, const char* question, const char* relance)
{
    return lireBorne(lireReel, NON_NEGATIF, valeur, question, relance);
}

void ecrireErreur(const char* texte)
{
    std::fflush(stdout);
    std::fputs(texte, stderr);
}

void signalerErreur(const char* appel)
{
    const int cause = errno;
    std::fflush(stdout);
    errno = cause;
    std::perror(appel);
}
