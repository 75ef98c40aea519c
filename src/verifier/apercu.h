// apercu.h: boutique-verifier --apercu: what --corriger would write, shown as a unified diff of
// each data file, from the repair's own passes, which write nothing.
#pragma once

// apercuBoutique: prints on standard output, for donnee/articles.txt and donnee/client.txt below
// dossier (nullptr: the working directory), the unified diff of what --corriger would write;
// returns the exit status: 0 when nothing would change, 1 when something would, 2 when a file
// cannot be read (said on standard error), 2 winning over 1
int apercuBoutique(const char* dossier);
