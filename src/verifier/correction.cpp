// correction.cpp: the repairs of boutique-verifier --corriger. Each line gets the decision of
// corrigeable.h, and in a file that gets a fix CR LF and lone CR line ends become LF, on every
// line. Nothing else is changed: no record is removed, moved or merged, no value is guessed, and
// a line longer than LIGNE_MAX bytes loses only its marks (its end becomes LF all the same).
//
// A file is read in passes of passe.h, with fixed storage whatever its size: to judge UTF-16,
// to count the fixes, to copy it to its backup (copie.cpp), then from the backup to write the
// mended file and print each change; then the original and the mended file are read again in
// step, record by record (conservation.h), before the mended file takes the original's place.
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/nombres.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "donnees/fichiers.h"
#include "verifier/affichage.h"
#include "verifier/chemins.h"
#include "verifier/conservation.h"
#include "verifier/constats.h"
#include "verifier/copie.h"
#include "verifier/correction.h"
#include "verifier/corrigeable.h"
#include "verifier/echec.h"
#include "verifier/passe.h"
#include "verifier/utf16.h"

namespace
{

// ecrireCorrection: writes to flux the mended contents of the backup at source, reparation being
// the pass that counted the file's fixes; returns the name of the call that failed (errno set),
// or nullptr
const char* ecrireCorrection(std::FILE* flux, const char* source, Passe& reparation)
{
    // The changes are printed by the pass that makes them, before the file is in place: a
    // failure after them says that it is left as it was.
    Passe p = reparation;
    p.chemin = source;
    p.copie = flux;
    p.affichage = stdout;
    if (!parcourir(p)) {
        return "read";
    }
    errno = p.cause;
    return p.echec;
}

// estNommee: whether the repair changes the line numero of the file that k reads, numero being no
// smaller than the line asked before
bool estNommee(Parcours& k, Passe& p, long numero)
{
    allerALaLigne(k, p, numero);
    return k.ligne.numero == numero && estChangee(k);
}

// compterChiffres: counts into chiffres the digits of the file at chemin, read as UTF-16 of order
// ordre when that is not PAS_UTF16; returns the name of the call that failed (errno set), or
// nullptr
const char* compterChiffres(const char* chemin, OrdreUtf16 ordre, long& chiffres)
{
    LecteurOctets l{};
    l.fd = ouvrirLu(chemin);
    if (l.fd < 0) {
        return "open";
    }
    l.utf16 = DecodeurUtf16{ordre, -1, 0, false};
    while (remplirTampon(l)) {
        for (int i = l.pos; i < l.nb; ++i) {
            chiffres += estChiffre(l.tampon[i]) ? 1 : 0;
        }
        l.pos = l.nb;
    }
    fermerEnGardantErrno(l.fd);
    errno = l.cause;
    return l.panne ? "read" : nullptr;
}

// ouvrirFlux: opens chemin as ouvrirLu does, as a stream for the loaders' readers; returns it, or
// nullptr (errno set)
std::FILE* ouvrirFlux(const char* chemin)
{
    const int fd = ouvrirLu(chemin);
    std::FILE* flux = fd < 0 ? nullptr : fdopen(fd, "r");
    if (fd >= 0 && flux == nullptr) {
        fermerEnGardantErrno(fd);
    }
    return flux;
}

// garderEnregistrements: the second line of every repair, whatever its fixes: sets perte when
// the mended file at resultat would give the program fewer records than the original at source,
// or change one on a line that the repair does not name, or hold fewer digits; reparation being
// the pass that counted the file's fixes; returns the name of the call that failed (errno set), or
// nullptr
const char* garderEnregistrements(const char* source, const char* resultat, Passe& reparation,
                                  bool& perte)
{
    long avant = 0;
    long apres = 0;
    const char* echec = compterChiffres(source, reparation.ordre, avant);
    echec = echec != nullptr ? echec : compterChiffres(resultat, PAS_UTF16, apres);
    perte = echec == nullptr && apres < avant;
    if (echec != nullptr || perte) {
        return echec;
    }
    // The lines that the repair names are met in the original's order, as its records are.
    Passe p = reparation;
    p.chemin = source;
    Parcours nommees{};
    const bool ouvert = ouvrirParcours(nommees, p);
    std::FILE* original = ouvert ? ouvrirFlux(source) : nullptr;
    std::FILE* corrige = original == nullptr ? nullptr : ouvrirFlux(resultat);
    echec = corrige == nullptr ? "open" : nullptr;
    if (echec == nullptr) {
        perte = perdrait(original, corrige, p.champs,
                         [&](long ligne) { return estNommee(nommees, p, ligne); });
        echec = std::ferror(original) != 0 || std::ferror(corrige) != 0 || nommees.l.panne
                    ? "read"
                    : nullptr;
    }
    const int cause = nommees.l.panne ? nommees.l.cause : errno;
    if (corrige != nullptr) {
        std::fclose(corrige);
    }
    if (original != nullptr) {
        std::fclose(original);
    }
    fermerParcours(nommees, p);
    errno = cause;
    return echec;
}

// corrigerFichier: mends the data file at chemin, of fields champs, when it has certain fixes; a
// file that cannot be opened is left to the check, which says why; returns the exit status: 0,
// or 2 after a report
int corrigerFichier(const char* chemin, const Champs& champs)
{
    // Before the file is read: its backup keeps this access time.
    struct stat premier {
    };
    stat(chemin, &premier);
    Passe p = nouvellePasse(chemin, champs);
    bool ouvert = false;
    if (!lireOrdre(chemin, -1, 0, p.ordre, ouvert)) {
        // Not opened: the check, which opens it the same way, says why. Opened but not read:
        // said here.
        return ouvert ? echouerCorrection(chemin, "read", nullptr) : 0;
    }
    // From here on, every failure is the repair's own and said here.
    if (!compter(p)) {
        return echouerCorrection(chemin, p.ouvert ? "read" : "open", nullptr);
    }
    if (p.invalide) {
        // Changed since it was judged valid UTF-16: left with its finding.
        return 0;
    }
    if (p.corrections == 0) {
        if (p.longues > 0) {
            // Only the lines too long to be touched are named.
            p.affichage = stdout;
            if (!parcourir(p)) {
                return echouerCorrection(chemin, p.ouvert ? "read" : "open", nullptr);
            }
        }
        return 0;
    }
    p.finsEnLF = true;
    return corrigerAvecCopie(chemin, premier, ecrireCorrection, garderEnregistrements, p);
}

} // namespace

Corrigeables compterCorrigeables(int fd, const Champs& champs)
{
    Passe p = nouvellePasse("", champs);
    p.fd = fd;
    bool ouvert = false;
    const bool lu = lireOrdre("", fd, 0, p.ordre, ouvert) && compter(p);
    const int cause = lu ? 0 : errno != 0 ? errno : EIO;
    // Where the check's stream reads next; a failure there is the check's to meet and say.
    lseek(fd, 0, SEEK_SET);
    return Corrigeables{lu && !p.invalide ? p.lignes : 0, p.enTetesGardes, p.debutGarde, cause};
}

int corrigerBoutique(const char* dossier)
{
    char articles[CHEMIN_MAX];
    char clients[CHEMIN_MAX];
    // A file that the process may not make larger gets its failure reported, instead of the
    // signal that would end the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    int statut = 0;
    // An empty folder name, or one too long, is reported by the check alone.
    if ((dossier == nullptr || dossier[0] != '\0')
        && cheminSous(articles, dossier, FICHIER_ARTICLES)
        && cheminSous(clients, dossier, FICHIER_CLIENTS)) {
        const int a = corrigerFichier(articles, Champs{CHAMPS_ARTICLE, ENTIERS_ARTICLE});
        const int c = corrigerFichier(clients, Champs{CHAMPS_CLIENT, ENTIERS_CLIENT});
        statut = a > c ? a : c;
    }
    return statut;
}
