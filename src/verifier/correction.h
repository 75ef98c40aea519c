// correction.h: the checker's repairs (boutique-verifier --corriger): the faults of a data file
// whose fix is certain, mended in a new file that replaces it safely, the original kept beside it
// as <name>.orig, or <name>.orig.N when that name is taken.
#pragma once

#include "verifier/corrigeable.h"

// corrigerBoutique: mends donnee/articles.txt and donnee/client.txt below dossier (nullptr: the
// working directory), each change on standard output; returns the exit status: 0, or 2 when a
// file could not be read, written or backed up (a file that cannot be opened is left to the
// check that follows, which says why)
int corrigerBoutique(const char* dossier);

// What --corriger would change in a file, found by its own passes, which write nothing.
struct Corrigeables {
    long lignes;        // the lines whose content it changes (a change of line end alone apart)
    bool enTetesGardes; // the file holds only its start, whose headers it keeps
    bool debutGarde;    // UTF-16 text follows the start, which it keeps whole
    int cause;          // the errno of a read that failed, or 0
};

// compterCorrigeables: what --corriger would change in the regular file open as fd, of fields
// champs, read through fd from its start, where it is left; nothing but the failure's errno when
// it cannot be read
Corrigeables compterCorrigeables(int fd, const Champs& champs);
