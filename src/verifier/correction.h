// correction.h: the checker's repairs (boutique-verifier --corriger): the faults of a data file
// whose fix is certain, mended in a new file that replaces it safely, the original kept beside it
// as <name>.orig.
#pragma once

// corrigerBoutique: mends donnee/articles.txt and donnee/client.txt below dossier (nullptr: the
// working directory), each change on standard output; returns the exit status: 0, or 2 when a
// file could not be read, written or backed up (a file that cannot be opened is left to the
// check that follows, which says why)
int corrigerBoutique(const char* dossier);
