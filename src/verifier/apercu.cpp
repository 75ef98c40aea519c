// apercu.cpp: the preview of --corriger as a unified diff. A repair changes a line into one line
// or none (a header removed), so each hunk is found by a first reader that goes ahead of the
// lines it shows, and printed by two more that follow it over the same lines, one for the lines
// removed and one for the lines that take their place, as diff -u orders them: no line is
// stored, whatever the file's size. The lines are quoted as the check quotes them (affichage.h);
// a change of line ends, and a UTF-16 file saved again in UTF-8, are said once, as --corriger
// says them, before the hunks.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "verifier/affichage.h"
#include "verifier/apercu.h"
#include "verifier/chemins.h"
#include "verifier/echec.h"
#include "verifier/passe.h"

namespace
{

// Lines of context around a change.
constexpr long CONTEXTE = 3;
// A line as quoted: each byte at most as \xNN, an ellipsis and the final null.
constexpr int TAILLE_CITEE = LIGNE_MAX * LARGEUR_ECHAPPEMENT + 8;

// montrerLigne: prints signe, then the n bytes at octets as the check quotes them (longue: more
// bytes follow, shown as an ellipsis), then a line end
void montrerLigne(char signe, const unsigned char* octets, int n, bool longue)
{
    char texte[TAILLE_CITEE];
    montrerTexte(octets, n, LIGNE_MAX, texte, TAILLE_CITEE);
    std::printf("%c%s%s\n", signe, texte, longue ? "…" : "");
}

// montrerApres: prints the line that takes the place of the line of k, when one does
void montrerApres(const Parcours& k)
{
    if (k.change.decision == EN_TETE) {
        return;
    }
    const int marques = OCTETS_MARQUE * k.change.marques;
    const unsigned char* octets =
        k.change.decision == CORRIGEE ? k.corrigee : k.ligne.octets + marques;
    montrerLigne('+', octets, k.ligne.nb - marques, k.ligne.longue);
}

// etendue: how a hunk's lines are written in its header, from the line debut on, nb of them
void etendue(char signe, long debut, long nb)
{
    if (nb == 1) {
        std::printf("%c%ld", signe, debut);
    } else {
        std::printf("%c%ld,%ld", signe, nb == 0 ? debut - 1 : debut, nb);
    }
}

// Three readers of one file: one ahead, one for the lines removed, one for those added.
struct Lecteurs {
    Parcours devant;
    Parcours moins;
    Parcours plus;
};

// montrerAttente: prints, by the reader plus, the lines that take the place of the enAttente
// lines removed last
void montrerAttente(Lecteurs& r, Passe& p, long enAttente)
{
    for (; enAttente > 0 && ligneSuivante(r.plus, p); --enAttente) {
        montrerApres(r.plus);
    }
}

// montrerMorceau: prints the hunk of the lines debut to fin of the file of p, by the readers
// moins and plus, which are before debut
void montrerMorceau(Lecteurs& r, Passe& p, long debut, long fin)
{
    allerALaLigne(r.moins, p, debut - 1);
    allerALaLigne(r.plus, p, debut - 1);
    long enAttente = 0; // lines removed whose replacements are not shown yet
    for (long n = debut; n <= fin && ligneSuivante(r.moins, p); ++n) {
        if (estChangee(r.moins)) {
            montrerLigne('-', r.moins.ligne.octets, r.moins.ligne.nb, r.moins.ligne.longue);
            ++enAttente;
            continue;
        }
        montrerAttente(r, p, enAttente);
        enAttente = 0;
        ligneSuivante(r.plus, p);
        montrerLigne(' ', r.moins.ligne.octets, r.moins.ligne.nb, r.moins.ligne.longue);
    }
    montrerAttente(r, p, enAttente);
}

// montrerMorceaux: prints every hunk of the file of p, each found by r.devant
void montrerMorceaux(Lecteurs& r, Passe& p)
{
    long retirees = 0; // lines removed before the hunk
    bool encore = ligneSuivante(r.devant, p);
    while (encore) {
        if (!estChangee(r.devant)) {
            encore = ligneSuivante(r.devant, p);
            continue;
        }
        // The hunk runs on while its changes are at most twice the context apart: the contexts
        // of two changes meet.
        const long premiere = r.devant.ligne.numero;
        long derniere = premiere;
        long retireesIci = 0;
        do {
            if (estChangee(r.devant)) {
                derniere = r.devant.ligne.numero;
                retireesIci += r.devant.change.decision == EN_TETE ? 1 : 0;
            }
            encore = ligneSuivante(r.devant, p);
        } while (encore
                 && (r.devant.ligne.numero - derniere <= 2 * CONTEXTE || estChangee(r.devant)));
        const long debut = premiere > CONTEXTE ? premiere - CONTEXTE : 1;
        const long bout = derniere + CONTEXTE;
        const long fin = !encore && r.devant.ligne.numero < bout ? r.devant.ligne.numero : bout;
        std::printf("@@ ");
        etendue('-', debut, fin - debut + 1);
        std::printf(" ");
        etendue('+', debut - retirees, fin - debut + 1 - retireesIci);
        std::printf(" @@\n");
        montrerMorceau(r, p, debut, fin);
        retirees += retireesIci;
    }
}

// echouer: reports on standard error that the file chemin cannot be opened or read for the
// preview, appel being the call that failed ("open" or "read") and errno telling why; returns the
// exit status 2
int echouer(const char* chemin, const char* appel)
{
    if (errno == EINVAL && std::strcmp(appel, "open") == 0) {
        return signalerEchec("« %s » n'est pas un fichier ordinaire", chemin);
    }
    if (std::strcmp(appel, "open") == 0) {
        return signalerEchec("impossible d'ouvrir « %s » : %s", chemin, std::strerror(errno));
    }
    return signalerEchec("impossible de lire « %s » : %s", chemin, std::strerror(errno));
}

// apercuFichier: prints the diff of what --corriger would write in the file chemin of fields
// champs; returns the exit status: 0 nothing would change, 1 something would, 2 after a report
int apercuFichier(const char* chemin, const Champs& champs)
{
    Passe p = nouvellePasse(chemin, champs);
    bool ouvert = false;
    if (!lireOrdre(chemin, -1, 0, p.ordre, ouvert) || !compter(p)) {
        return echouer(chemin, ouvert && p.ouvert ? "read" : "open");
    }
    if (p.invalide || p.corrections == 0) {
        return 0;
    }
    std::printf("--- %s\n+++ %s (corrigé)\n", chemin, chemin);
    p.affichage = stdout;
    afficherUtf16(p);
    afficherFins(p);
    p.affichage = nullptr;
    Lecteurs r{};
    const bool lus =
        ouvrirParcours(r.devant, p) && ouvrirParcours(r.moins, p) && ouvrirParcours(r.plus, p);
    if (lus) {
        montrerMorceaux(r, p);
    }
    const bool panne = !lus || r.devant.l.panne || r.moins.l.panne || r.plus.l.panne;
    const int cause = !lus ? errno : r.devant.l.panne ? r.devant.l.cause : r.moins.l.cause;
    fermerParcours(r.plus, p);
    fermerParcours(r.moins, p);
    fermerParcours(r.devant, p);
    errno = cause != 0 ? cause : r.plus.l.cause;
    return panne ? echouer(chemin, lus ? "read" : "open") : 1;
}

} // namespace

int apercuBoutique(const char* dossier)
{
    char articles[CHEMIN_MAX];
    char clients[CHEMIN_MAX];
    if ((dossier != nullptr && dossier[0] == '\0')
        || !cheminSous(articles, dossier, FICHIER_ARTICLES)
        || !cheminSous(clients, dossier, FICHIER_CLIENTS)) {
        errno = dossier != nullptr && dossier[0] == '\0' ? ENOENT : ENAMETOOLONG;
        return signalerEchec("impossible de lire le dossier « %s » : %s",
                             dossier == nullptr ? "." : dossier, std::strerror(errno));
    }
    const int a = apercuFichier(articles, Champs{CHAMPS_ARTICLE, ENTIERS_ARTICLE});
    const int c = apercuFichier(clients, Champs{CHAMPS_CLIENT, ENTIERS_CLIENT});
    return a > c ? a : c;
}
