// correction.cpp: the repairs of boutique-verifier --corriger. Only the fixes whose result is
// certain are made, each judged on its own line:
//   - the byte order mark that starts the file is removed;
//   - the file's first line that is not blank, when it holds no digit and does hold a word (a
//     header), is removed;
//   - a decimal comma, or a letter O (or o) typed for a zero, in a decimal field of a line that
//     then holds exactly one record, is made a point or a zero;
//   - in a file that gets one of these, CR LF and lone CR line ends become LF.
// Nothing else is changed: no record is removed, moved or merged, no value is guessed, and a
// line longer than LIGNE_MAX bytes is never touched, only named.
//
// The words, following the readers of commun/lecture.cpp, which the loaders and the checker use:
//   - a line ends at LF, CR LF or a lone CR (its end is not part of it);
//   - a word is a longest run of the bytes of a line that the readers do not skip as white space;
//   - a line holds exactly one record when it holds as many words as a record has fields, each
//     read whole by its field's reader: "%d" for an integer field (a sign, then digits), and for
//     a decimal field the plain form of "%f" (a sign, digits with at most one point and at least
//     one digit, then maybe an exponent: e, a sign, digits); the other forms that "%f" takes
//     (nan, inf, hexadecimal) leave the line as it is, being no sure ground for a fix;
//   - a decimal field is mended when its word holds a digit and, each comma made a point and
//     each letter O or o a zero, takes that plain form.
//
// A file is read four times with fixed storage, whatever its size: to count the fixes, to copy
// it to its backup, to write the mended file and, from the backup, to print the changes made.
// Written here rather than taken from the standard library: the line reader, over read(2), so
// that no stream is allocated (the checker's heap use, measured by memoire.sh, must
// not depend on its files), and the test of a word's plain form, the exact rule of a fix.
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
#include "donnees/remplacement.h"
#include "verifier/chemins.h"
#include "verifier/constats.h"
#include "verifier/correction.h"
#include "verifier/verifier.h"

// Longest line that a repair may change; a longer one is copied as it stands.
constexpr int LIGNE_MAX = 4096;
// Bytes read from a file at a time.
constexpr int TAILLE_LECTURE = 16384;
// A line quoted in a change: each byte at most as \xNN, an ellipsis and the final null.
constexpr int TAILLE_CITATION = LIGNE_MAX * 4 + 8;
// Characters shown of a header that is removed.
constexpr int EN_TETE_CARACTERES = 60;

// The fields of a file's records.
struct Champs {
    int nb;
    const bool* entiers; // whether each field, in file order, is an integer
};

// A file read a buffer at a time.
struct Lecteur {
    int fd;
    unsigned char tampon[TAILLE_LECTURE];
    int nb;  // bytes in tampon
    int pos; // the next byte to give
    bool panne;
    int cause; // errno of the failed read
};

// How a line ends.
enum FinDeLigne { FIN_AUCUNE, FIN_LF, FIN_CRLF, FIN_CR };

// One line of a file.
struct Ligne {
    unsigned char octets[LIGNE_MAX];
    int nb;      // its bytes, up to LIGNE_MAX
    bool longue; // it has more than LIGNE_MAX bytes, which are not kept
    FinDeLigne fin;
    long numero; // from 1
};

// What becomes of one line.
enum Decision { GARDEE, EN_TETE, CORRIGEE };

// One pass over a file: what it prints and writes, and what it counts.
struct Passe {
    const char* chemin; // the file read
    const char* nom;    // its name in messages
    Champs champs;
    std::FILE* affichage; // where the changes are printed, or nullptr
    std::FILE* copie;     // where the mended file is written, or nullptr
    bool finsEnLF;        // CR LF and lone CR become LF: the file gets another fix
    long corrections;     // the changes the file gets, line ends apart
    long longues;         // lines too long to be touched
    long crlf;            // CR LF and lone CR line ends that become LF
    long cr;
    const char* echec; // the call that failed, errno set, or nullptr
    bool ouvert;       // the file could be opened
};

// nouvellePasse: a pass over the file at chemin of fields champs that counts alone
static Passe nouvellePasse(const char* chemin, const Champs& champs)
{
    return Passe{chemin, chemin, champs, nullptr, nullptr, false, 0, 0, 0, 0, nullptr, false};
}

// lireVers: reads up to n bytes of the file into l's buffer from index debut, again when a signal
// interrupts; returns the count read, 0 at the end of the file or on a failure, which l notes
static int lireVers(Lecteur& l, int debut, int n)
{
    for (;;) {
        const ssize_t lus = read(l.fd, l.tampon + debut, static_cast<std::size_t>(n));
        if (lus >= 0) {
            return static_cast<int>(lus);
        }
        if (errno != EINTR) {
            l.panne = true;
            l.cause = errno;
            return 0;
        }
    }
}

// remplirTampon: reads more of the file into l once its bytes are all given; returns whether a
// byte is there to give
static bool remplirTampon(Lecteur& l)
{
    if (l.pos == l.nb && !l.panne) {
        l.nb = lireVers(l, 0, static_cast<int>(sizeof l.tampon));
        l.pos = 0;
    }
    return l.pos < l.nb;
}

// texteDeFin: the bytes of the line end fin; returns them
static const char* texteDeFin(FinDeLigne fin)
{
    const char* const textes[] = {"", "\n", "\r\n", "\r"};
    return textes[fin];
}

// ecrire: writes the n bytes at octets to copie, noting a failure in p
static void ecrire(Passe& p, const unsigned char* octets, std::size_t n)
{
    if (p.echec == nullptr && n > 0 && std::fwrite(octets, 1, n, p.copie) != n) {
        p.echec = "fwrite";
    }
}

// garder: appends the n bytes at octets to ligne, up to LIGNE_MAX bytes; past them the line is
// long, and when p copies, what it holds and every later byte go there as they stand; returns
// nothing
static void garder(Passe& p, Ligne& ligne, const unsigned char* octets, int n)
{
    const int place = ligne.longue ? 0 : LIGNE_MAX - ligne.nb;
    const int gardes = n < place ? n : place;
    std::memcpy(ligne.octets + ligne.nb, octets, static_cast<std::size_t>(gardes));
    ligne.nb += gardes;
    if (gardes < n && !ligne.longue && p.copie != nullptr) {
        ecrire(p, ligne.octets, static_cast<std::size_t>(ligne.nb));
    }
    ligne.longue = ligne.longue || gardes < n;
    if (ligne.longue && p.copie != nullptr) {
        ecrire(p, octets + gardes, static_cast<std::size_t>(n - gardes));
    }
}

// lireLigne: reads the next line of l into ligne, at most LIGNE_MAX of its bytes; a longer line
// is marked longue and, when p copies, written there as it stands, its end included; returns
// false when no line is left
static bool lireLigne(Lecteur& l, Passe& p, Ligne& ligne)
{
    ligne.nb = 0;
    ligne.longue = false;
    ligne.fin = FIN_AUCUNE;
    if (!remplirTampon(l)) {
        return false;
    }
    ++ligne.numero;
    // A buffer at a time up to the line's end, so that a long line costs no call a byte.
    while (remplirTampon(l)) {
        const unsigned char* debut = l.tampon + l.pos;
        const int reste = l.nb - l.pos;
        int n = 0;
        while (n < reste && debut[n] != '\n' && debut[n] != '\r') {
            ++n;
        }
        garder(p, ligne, debut, n);
        l.pos += n;
        if (n == reste) {
            continue;
        }
        ligne.fin = l.tampon[l.pos++] == '\n' ? FIN_LF : FIN_CR;
        if (ligne.fin == FIN_CR && remplirTampon(l) && l.tampon[l.pos] == '\n') {
            ++l.pos;
            ligne.fin = FIN_CRLF;
        }
        break;
    }
    if (ligne.longue && p.copie != nullptr) {
        const char* fin = texteDeFin(ligne.fin);
        ecrire(p, reinterpret_cast<const unsigned char*>(fin), std::strlen(fin));
    }
    return true;
}

// chiffres: the index after the digits that start at i in the n bytes of t
static int chiffres(const unsigned char* t, int n, int i)
{
    while (i < n && estChiffre(t[i])) {
        ++i;
    }
    return i;
}

// estEntierEntier: whether "%d" reads the n bytes of t whole: a sign, then digits; returns the
// answer
static bool estEntierEntier(const unsigned char* t, int n)
{
    const int debut = n > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    return n > debut && chiffres(t, n, debut) == n;
}

// estDecimalSimple: whether the n bytes of t are a decimal in the plain form of "%f", which it
// reads whole: a sign, digits with at most one point and at least one digit, then maybe e or E,
// a sign and digits
static bool estDecimalSimple(const unsigned char* t, int n)
{
    int i = n > 0 && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    const int entiere = chiffres(t, n, i);
    bool chiffre = entiere > i;
    i = entiere;
    if (i < n && t[i] == '.') {
        const int fraction = chiffres(t, n, i + 1);
        chiffre = chiffre || fraction > i + 1;
        i = fraction;
    }
    if (!chiffre) {
        return false;
    }
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        i += i < n && (t[i] == '+' || t[i] == '-') ? 1 : 0;
        const int exposant = chiffres(t, n, i);
        if (exposant == i) {
            return false;
        }
        i = exposant;
    }
    return i == n;
}

// corrigerMot: writes to mot the n bytes of a decimal field's word with each comma made a point
// and each letter O or o a zero; returns whether that changed it into the plain form of "%f"
// from a word that holds a digit
static bool corrigerMot(unsigned char* mot, int n)
{
    bool chiffre = false;
    bool change = false;
    for (int i = 0; i < n; ++i) {
        chiffre = chiffre || estChiffre(mot[i]);
        if (mot[i] == ',') {
            mot[i] = '.';
            change = true;
        } else if (mot[i] == 'O' || mot[i] == 'o') {
            mot[i] = '0';
            change = true;
        }
    }
    return chiffre && change && estDecimalSimple(mot, n);
}

// estLettre: whether octet belongs to a word's letters: an ASCII letter other than O and o
// (which may stand for zeros), or a byte of a character beyond ASCII
static bool estLettre(int octet)
{
    const bool ascii = (octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z');
    return (ascii && octet != 'O' && octet != 'o') || octet >= 0x80;
}

// estEnTete: whether ligne, not blank, is a header: no digit, and a letter or a '#' starting a
// word
static bool estEnTete(const Ligne& ligne)
{
    bool mot = false;
    for (int i = 0; i < ligne.nb; ++i) {
        const int octet = ligne.octets[i];
        if (estChiffre(octet)) {
            return false;
        }
        const bool debut = i == 0 || estBlancDeLecture(ligne.octets[i - 1]);
        mot = mot || estLettre(octet) || (octet == '#' && debut);
    }
    return mot;
}

// estBlanche: whether ligne holds nothing but white space
static bool estBlanche(const Ligne& ligne)
{
    for (int i = 0; i < ligne.nb; ++i) {
        if (!estBlancDeLecture(ligne.octets[i])) {
            return false;
        }
    }
    return !ligne.longue;
}

// decider: what becomes of ligne, enTete telling whether it is the first that is not blank;
// writes the mended line to corrigee (as many bytes as ligne); returns the decision
static Decision decider(const Ligne& ligne, const Champs& champs, bool enTete,
                        unsigned char (&corrigee)[LIGNE_MAX])
{
    if (ligne.longue) {
        return GARDEE;
    }
    if (enTete && estEnTete(ligne)) {
        return EN_TETE;
    }
    std::memcpy(corrigee, ligne.octets, static_cast<std::size_t>(ligne.nb));
    int champ = 0;
    bool change = false;
    for (int i = 0; i < ligne.nb;) {
        if (estBlancDeLecture(ligne.octets[i])) {
            ++i;
            continue;
        }
        int fin = i;
        while (fin < ligne.nb && !estBlancDeLecture(ligne.octets[fin])) {
            ++fin;
        }
        if (champ == champs.nb) {
            return GARDEE;
        }
        const unsigned char* mot = ligne.octets + i;
        const int n = fin - i;
        if (champs.entiers[champ]) {
            if (!estEntierEntier(mot, n)) {
                return GARDEE;
            }
        } else if (!estDecimalSimple(mot, n)) {
            if (!corrigerMot(corrigee + i, n)) {
                return GARDEE;
            }
            change = true;
        }
        ++champ;
        i = fin;
    }
    return champ == champs.nb && change ? CORRIGEE : GARDEE;
}

// citer: writes to texte the n bytes at octets as they are shown: printable ASCII, tabs and
// whole UTF-8 characters as they are, any other byte as \xNN, at most max characters and then an
// ellipsis
static void citer(const unsigned char* octets, int n, int max, char (&texte)[TAILLE_CITATION])
{
    int t = 0;
    int caracteres = 0;
    for (int i = 0; i < n; ++caracteres) {
        if (caracteres == max) {
            std::memcpy(texte + t, "…", sizeof "…" - 1);
            t += static_cast<int>(sizeof "…" - 1);
            break;
        }
        const int octet = octets[i];
        // A lead byte and the continuation bytes that it announces (no finer test: this is a
        // display, never a decision).
        const int suite = octet >= 0xC2 && octet <= 0xDF   ? 1
                          : octet >= 0xE0 && octet <= 0xEF ? 2
                          : octet >= 0xF0 && octet <= 0xF4 ? 3
                                                           : 0;
        int entier = octet >= 0x80 ? 0 : 1;
        if (suite > 0 && i + suite < n) {
            entier = suite + 1;
            for (int k = 1; k <= suite; ++k) {
                entier = (octets[i + k] & 0xC0) == 0x80 ? entier : 0;
            }
        }
        if (entier == 1 && ((octet < 0x20 && octet != '\t') || octet == 0x7F)) {
            entier = 0;
        }
        if (entier == 0) {
            std::snprintf(texte + t, 5, "\\x%02X", static_cast<unsigned>(octet));
            t += 4;
            ++i;
            continue;
        }
        std::memcpy(texte + t, octets + i, static_cast<std::size_t>(entier));
        t += entier;
        i += entier;
    }
    texte[t] = '\0';
}

// afficherFins: prints the line ends that became LF
static void afficherFins(const Passe& p)
{
    char nombre[TAILLE_COMPTE];
    if (p.crlf > 0) {
        std::fprintf(p.affichage, "%s: fins de ligne CR LF changées en LF, %s %s\n", p.nom,
                     grouper(p.crlf, nombre), p.crlf <= 1 ? "ligne" : "lignes");
    }
    if (p.cr > 0) {
        std::fprintf(p.affichage, "%s: fins de ligne CR seules changées en LF, %s %s\n", p.nom,
                     grouper(p.cr, nombre), p.cr <= 1 ? "ligne" : "lignes");
    }
}

// afficherLigne: prints what becomes of ligne
static void afficherLigne(const Passe& p, const Ligne& ligne, Decision decision,
                          const unsigned char (&corrigee)[LIGNE_MAX])
{
    char avant[TAILLE_CITATION];
    if (ligne.longue) {
        std::fprintf(p.affichage,
                     "%s:%ld: ligne de plus de 4\u00a0096 octets, laissée telle quelle\n", p.nom,
                     ligne.numero);
    } else if (decision == EN_TETE) {
        citer(ligne.octets, ligne.nb, EN_TETE_CARACTERES, avant);
        std::fprintf(p.affichage, "%s:%ld: ligne d'en-tête « %s » retirée\n", p.nom, ligne.numero,
                     avant);
    } else if (decision == CORRIGEE) {
        char apres[TAILLE_CITATION];
        citer(ligne.octets, ligne.nb, LIGNE_MAX, avant);
        citer(corrigee, ligne.nb, LIGNE_MAX, apres);
        std::fprintf(p.affichage, "%s:%ld: « %s » → « %s »\n", p.nom, ligne.numero, avant, apres);
    }
}

// ecrireLigne: writes what becomes of ligne to the mended file
static void ecrireLigne(Passe& p, const Ligne& ligne, Decision decision,
                        const unsigned char (&corrigee)[LIGNE_MAX])
{
    if (ligne.longue || decision == EN_TETE) {
        // A long line went out as the reader met it; a header goes with its line end.
        return;
    }
    ecrire(p, decision == CORRIGEE ? corrigee : ligne.octets, static_cast<std::size_t>(ligne.nb));
    const char* fin = texteDeFin(p.finsEnLF && ligne.fin != FIN_AUCUNE ? FIN_LF : ligne.fin);
    ecrire(p, reinterpret_cast<const unsigned char*>(fin), std::strlen(fin));
}

// ouvrirLu: opens chemin for reading without waiting on a pipe, keeping it only when it is a
// regular file; returns the descriptor, or -1 (errno set, EINVAL for another kind of file)
static int ouvrirLu(const char* chemin)
{
    struct stat etat {
    };
    const int fd = ouvrirSansAttendre(chemin, etat);
    if (fd >= 0 && !S_ISREG(etat.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// lireMarque: takes the byte order mark at the start of l when there is one; returns whether
// there was
static bool lireMarque(Lecteur& l)
{
    // Three bytes are wanted in the buffer at once; a first read of a regular file may give
    // fewer only at its end, so they are gathered one read at a time.
    while (l.nb < 3 && !l.panne) {
        const int lus = lireVers(l, l.nb, 3 - l.nb);
        if (lus == 0) {
            break;
        }
        l.nb += lus;
    }
    if (l.nb == 3 && l.tampon[0] == 0xEF && l.tampon[1] == 0xBB && l.tampon[2] == 0xBF) {
        l.pos = 3;
        return true;
    }
    return false;
}

// parcourir: reads the file of p line by line, counting its fixes afresh, printing them and writing
// the mended file as p asks; returns false when it could not be read (errno set)
static bool parcourir(Passe& p)
{
    p.corrections = p.longues = p.crlf = p.cr = 0;
    Lecteur l{};
    l.fd = ouvrirLu(p.chemin);
    p.ouvert = l.fd >= 0;
    if (!p.ouvert) {
        return false;
    }
    if (lireMarque(l)) {
        ++p.corrections;
        if (p.affichage != nullptr) {
            std::fprintf(p.affichage, "%s:1: marque d'ordre des octets retirée\n", p.nom);
        }
    }
    Ligne ligne{};
    unsigned char corrigee[LIGNE_MAX];
    bool enTete = true;
    while (lireLigne(l, p, ligne)) {
        const Decision decision = decider(ligne, p.champs, enTete, corrigee);
        enTete = enTete && estBlanche(ligne);
        p.corrections += decision != GARDEE ? 1 : 0;
        p.longues += ligne.longue ? 1 : 0;
        if (!ligne.longue && decision != EN_TETE) {
            p.crlf += ligne.fin == FIN_CRLF ? 1 : 0;
            p.cr += ligne.fin == FIN_CR ? 1 : 0;
        }
        if (p.affichage != nullptr) {
            afficherLigne(p, ligne, decision, corrigee);
        }
        if (p.copie != nullptr) {
            ecrireLigne(p, ligne, decision, corrigee);
        }
    }
    if (p.affichage != nullptr && p.finsEnLF) {
        afficherFins(p);
    }
    fermerEnGardantErrno(l.fd);
    errno = l.cause;
    return !l.panne;
}

bool estCorrigeable(const char* chemin, int nbChamps, const bool entiers[], long ligne)
{
    Lecteur l{};
    l.fd = ouvrirLu(chemin);
    if (l.fd < 0) {
        return false;
    }
    const Champs champs{nbChamps, entiers};
    Passe p = nouvellePasse(chemin, champs);
    bool corrigeable = lireMarque(l) && ligne == 1;
    Ligne lue{};
    unsigned char corrigee[LIGNE_MAX];
    bool enTete = true;
    while (!corrigeable && lue.numero < ligne && lireLigne(l, p, lue)) {
        corrigeable = lue.numero == ligne && decider(lue, champs, enTete, corrigee) != GARDEE;
        enTete = enTete && estBlanche(lue);
    }
    fermerEnGardantErrno(l.fd);
    return corrigeable;
}

// ecrireCorrection: writes the mended file of p to flux, reading the original once more; returns
// the name of the call that failed, or nullptr
static const char* ecrireCorrection(std::FILE* flux, Passe& p)
{
    p.copie = flux;
    const bool lu = parcourir(p);
    p.copie = nullptr;
    return lu ? p.echec : "read";
}

// copierOctets: copies what remains of source to the descriptor fd; returns the name of the call
// that failed, or nullptr
static const char* copierOctets(Lecteur& source, int fd)
{
    while (remplirTampon(source)) {
        const ssize_t n =
            write(fd, source.tampon + source.pos, static_cast<std::size_t>(source.nb - source.pos));
        if (n < 0 && errno != EINTR) {
            return "write";
        }
        source.pos += n > 0 ? static_cast<int>(n) : 0;
    }
    if (source.panne) {
        errno = source.cause;
        return "read";
    }
    return nullptr;
}

// garderOriginal: copies the file of cible to orig, a new file with its mode, owner and group,
// synced; returns the name of the call that failed (the copy removed), or nullptr
static const char* garderOriginal(const Cible& cible, const char* orig)
{
    Lecteur source{};
    source.fd = ouvrirLu(cible.chemin);
    if (source.fd < 0) {
        return "open";
    }
    // Never over a file or a link that is there: a backup already made stays as it is.
    const int fd = open(orig, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        fermerEnGardantErrno(source.fd);
        return "open";
    }
    const char* echec = garderIdentite(fd, cible);
    if (echec == nullptr) {
        echec = copierOctets(source, fd);
    }
    if (echec == nullptr && fsync(fd) != 0) {
        echec = "fsync";
    }
    fermerEnGardantErrno(source.fd);
    if (close(fd) != 0 && echec == nullptr) {
        echec = "close";
    }
    if (echec != nullptr) {
        const int cause = errno;
        unlink(orig);
        errno = cause;
    }
    return echec;
}

// echouer: reports on standard error that the file nom could not be mended, for the call appel
// and errno; returns the exit status 2
static int echouer(const char* nom, const char* appel)
{
    const int cause = errno;
    std::fflush(stdout);
    std::fprintf(
        stderr,
        "boutique-verifier : impossible de corriger « %s » (%s : %s) : il reste tel qu'il était, sans copie .orig.\n",
        nom, appel, std::strerror(cause));
    return 2;
}

// remplacer: keeps the original of the file of p as <target>.orig, replaces the file with its
// mended contents, then prints the changes made; returns the exit status: 0, or 2 after a report
static int remplacer(Passe& p)
{
    Cible cible{};
    if (!preparerRemplacement(p.chemin, cible)) {
        return echouer(p.nom, "open");
    }
    char orig[PATH_MAX + 8];
    if (std::snprintf(orig, sizeof orig, "%s.orig", cible.chemin)
        >= static_cast<int>(sizeof orig)) {
        errno = ENAMETOOLONG;
        return echouer(p.nom, "open");
    }
    struct stat etat {
    };
    if (lstat(orig, &etat) == 0) {
        std::fflush(stdout);
        std::fprintf(
            stderr,
            "boutique-verifier : « %s » n'est pas corrigé : la copie « %s » existe déjà et ne sera pas écrasée ; rien n'est changé.\n",
            p.nom, orig);
        return 2;
    }
    if (errno != ENOENT) {
        return echouer(p.nom, "lstat");
    }
    const char* echec = garderOriginal(cible, orig);
    if (echec != nullptr) {
        return echouer(p.nom, echec);
    }
    const Remplacement r = remplacerFichier(cible, ecrireCorrection, p);
    if (r.echec != nullptr && !r.enPlace) {
        const int cause = errno;
        unlink(orig);
        errno = cause;
        return echouer(p.nom, r.echec);
    }
    const int cause = errno;
    // The changes are shown once they are made, from the original now kept as the backup.
    Passe affichage = p;
    affichage.chemin = orig;
    affichage.affichage = stdout;
    parcourir(affichage);
    if (r.echec != nullptr) {
        std::fflush(stdout);
        std::fprintf(
            stderr,
            "boutique-verifier : « %s » est corrigé, mais son dossier n'a pu être synchronisé (%s : %s).\n",
            p.nom, r.echec, std::strerror(cause));
        return 2;
    }
    return 0;
}

// corrigerFichier: mends the data file at chemin, of fields champs, when it has certain fixes; a
// file that cannot be opened is left to the check that follows; returns the exit status: 0, or 2
// after a report
static int corrigerFichier(const char* chemin, const Champs& champs)
{
    Passe p = nouvellePasse(chemin, champs);
    if (!parcourir(p)) {
        // Not opened: the check that follows says why. Opened but not read: said here.
        return p.ouvert ? echouer(chemin, "read") : 0;
    }
    if (p.corrections == 0) {
        if (p.longues > 0) {
            // Only the lines too long to be touched are named.
            p.affichage = stdout;
            parcourir(p);
        }
        return 0;
    }
    p.finsEnLF = true;
    return remplacer(p);
}

int corrigerBoutique(const char* dossier)
{
    char articles[CHEMIN_MAX];
    char clients[CHEMIN_MAX];
    static constexpr bool entiersArticle[CHAMPS_ARTICLE] = {true, false, false, false};
    static constexpr bool entiersClient[CHAMPS_CLIENT] = {true, false, true};
    // A file that the process may not make larger gets its failure reported, instead of the
    // signal that would end the process halfway.
    std::signal(SIGXFSZ, SIG_IGN);
    int statut = 0;
    // An empty folder name, or one too long, is reported by the check alone.
    if ((dossier == nullptr || dossier[0] != '\0')
        && cheminSous(articles, dossier, FICHIER_ARTICLES)
        && cheminSous(clients, dossier, FICHIER_CLIENTS)) {
        const int a = corrigerFichier(articles, Champs{CHAMPS_ARTICLE, entiersArticle});
        const int c = corrigerFichier(clients, Champs{CHAMPS_CLIENT, entiersClient});
        statut = a > c ? a : c;
    }
    const int verification = verifierBoutique(dossier);
    return statut > verification ? statut : verification;
}
