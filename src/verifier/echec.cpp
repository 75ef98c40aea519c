// echec.cpp: the checker's failures on standard error. Standard output is flushed first, so
// that through one pipe a failure comes after the findings and changes printed before it.
#include <cstdarg>
#include <cstdio>

#include "verifier/echec.h"

int signalerEchec(const char* phrase, ...)
{
    std::fflush(stdout);
    std::fputs("boutique-verifier : ", stderr);
    std::va_list arguments;
    va_start(arguments, phrase);
    std::vfprintf(stderr, phrase, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    return 2;
}
