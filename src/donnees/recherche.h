// recherche.h: the lookup by key that every table shares: the first entry, in index order, that
// carries the key.
#pragma once

// premierePosition: the index of the first of the nb first entries of cles equal to cle, or -1
int premierePosition(const int cles[], int cle, int nb);
