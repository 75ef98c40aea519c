// main.cpp: the program's entry: one interface, chosen at start, then the end.
#include "boutique.h"
#include "client/client.h"
#include "responsable/responsable.h"

// main: asks for the interface and runs the one chosen, its arguments ignored; returns 0
int main()
{
    const int choix = choixInterface();
    if (choix == 1) {
        global_resp();
    } else if (choix == 2) {
        global_client();
    }
    return 0;
}
