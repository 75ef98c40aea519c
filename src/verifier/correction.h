// correction.h: the checker's repairs (boutique-verifier --corriger): the faults of a data file
// whose fix is certain, mended in a new file that replaces it safely, the original kept beside it
// as <name>.orig.
#pragma once

#include <cstdio>

// estCorrigeable: whether --corriger would mend line ligne of the data file at chemin, whose
// records have nbChamps fields (entiers: which are integers)
bool estCorrigeable(const char* chemin, int nbChamps, const bool entiers[], long ligne);

// corrigerBoutique: mends donnee/articles.txt and donnee/client.txt below dossier (nullptr: the
// working directory), each change on standard output, then checks both again as
// verifierBoutique does; returns the exit status: 0 nothing remains, 1 findings remain, 2 a file
// could not be read, written or backed up
int corrigerBoutique(const char* dossier);
