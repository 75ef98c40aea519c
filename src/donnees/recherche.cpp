// recherche.cpp: the lookup by key, entry after entry from the first. The cart summary looks up
// every line's article in the catalogue, so this loop is the summary's largest cost after its
// printing (bench/README.md): it tests eight entries a round, each still in index order.
#include "donnees/recherche.h"

namespace
{

// Entries tested a round, between two tests of the count.
constexpr int PAR_TOUR = 8;

} // namespace

int premierePosition(const int cles[], int cle, int nb)
{
    int i = 0;
    for (; i + PAR_TOUR <= nb; i += PAR_TOUR) {
        for (int k = 0; k < PAR_TOUR; ++k) {
            if (cles[i + k] == cle) {
                return i + k;
            }
        }
    }
    for (; i < nb; ++i) {
        if (cles[i] == cle) {
            return i;
        }
    }
    return -1;
}
