// verification.cpp: the data-file checker. Each file is read with the loaders' own field steps,
// so the checker counts the records that the program gets; between the fields it skips the same
// white space itself, to know the line and column where each number starts.
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/lecture.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "donnees/fichiers.h"
#include "verifier/correction.h"
#include "verifier/verifier.h"

// A place in a data file: line and column from 1 (columns count characters), and byte offset.
struct Position {
    long ligne;
    long colonne;
    long octet;
};

// One field as read: an integer field sets entier, a decimal one reel.
struct Valeur {
    int entier;
    float reel;
};

// What sets the two files apart for the checker.
struct Format {
    int nbChamps;
    const char* const* noms; // each field, as a sentence names it
    const bool* entiers;     // whether each field is an integer
    int champDrapeau;        // the suspension flag's field, or -1
    const char* singulier;   // "article"
    const char* pluriel;     // "articles"
    Lecture (*lireChamp)(std::FILE*, int, Valeur&);
};

// A file being checked and where its findings go.
struct Controle {
    std::FILE* flux;
    const char* nom; // the file's name in findings
    std::FILE* sortie;
    int constats;
    bool panne; // a read or a seek failed, for the reason cause
    int cause;
};

// The number read last, which a stop may follow with no white space between.
struct Precedent {
    bool existe;
    Position debut;
    long fin;
};

constexpr int CHAMPS_MAX = 4;
// Characters shown of a text quoted in a finding.
constexpr int EXTRAIT_CARACTERES = 40;
// Room for them: at most three bytes of a broken character, each escaped as \xNN, per character,
// then an ellipsis and the final null.
constexpr int TAILLE_EXTRAIT = EXTRAIT_CARACTERES * 12 + 4;
// Up to the character "\" and "x" with two digits: the longest escape, and the final null.
constexpr int TAILLE_ECHAPPEMENT = 5;
// A path below a folder given on the command line: the system's limit and the file's name.
constexpr int CHEMIN_MAX = 4096 + 32;

// champArticle: reads field champ of a catalogue record with the loader's step; returns the
// outcome
static Lecture champArticle(std::FILE* flux, int champ, Valeur& valeur)
{
    EnregistrementArticle article{};
    const Lecture lecture = lireChampArticle(flux, champ, article);
    const float reels[CHAMPS_ARTICLE] = {0.0f, article.poids, article.volume, article.prix};
    valeur.entier = article.ref;
    valeur.reel = reels[champ];
    return lecture;
}

// champClient: reads field champ of a register record with the loader's step; returns the
// outcome
static Lecture champClient(std::FILE* flux, int champ, Valeur& valeur)
{
    EnregistrementClient client{};
    const Lecture lecture = lireChampClient(flux, champ, client);
    valeur.entier = champ == 0 ? client.numero : client.suspendu;
    valeur.reel = client.cagnotte;
    return lecture;
}

// panne: notes that the file could not be read or placed, keeping the system's reason; returns
// nothing
static void panne(Controle& c)
{
    if (!c.panne) {
        c.panne = true;
        c.cause = errno != 0 ? errno : EIO;
    }
}

// avancer: moves pos past the byte octet
static void avancer(Position& pos, int octet)
{
    ++pos.octet;
    if (octet == '\n') {
        ++pos.ligne;
        pos.colonne = 1;
    } else if ((octet & 0xC0) != 0x80) {
        // A UTF-8 continuation byte belongs to the character before it.
        ++pos.colonne;
    }
}

// sauterBlancs: skips the white space that the readers skip, moving pos past it; returns whether
// something other than white space follows
static bool sauterBlancs(std::FILE* flux, Position& pos)
{
    int c = std::getc(flux);
    while (c != EOF && estBlancDeLecture(c)) {
        avancer(pos, c);
        c = std::getc(flux);
    }
    if (c == EOF) {
        return false;
    }
    std::ungetc(c, flux);
    return true;
}

// placer: moves the stream to byte offset octet; returns whether it could
static bool placer(Controle& c, long octet)
{
    if (std::fseek(c.flux, octet, SEEK_SET) != 0) {
        panne(c);
        return false;
    }
    return true;
}

// lireOctets: reads the n bytes at offset debut into octets (EOF past the end of the file), then
// puts the stream back where it was
static void lireOctets(Controle& c, long debut, int octets[], int n)
{
    const long ici = std::ftell(c.flux);
    for (int i = 0; i < n; ++i) {
        octets[i] = EOF;
    }
    if (ici < 0 || !placer(c, debut)) {
        panne(c);
        return;
    }
    for (int i = 0; i < n; ++i) {
        octets[i] = std::getc(c.flux);
    }
    placer(c, ici);
}

// suiteUtf8: the number of continuation bytes that the UTF-8 lead byte octet announces, -1 when
// it leads no character; sets the bounds of the byte after it; returns the number
static int suiteUtf8(int octet, int& min, int& max)
{
    min = 0x80;
    max = 0xBF;
    if (octet < 0x80) {
        return 0;
    }
    if (octet >= 0xC2 && octet <= 0xDF) {
        return 1;
    }
    if (octet >= 0xE0 && octet <= 0xEF) {
        // No overlong form, no surrogate.
        min = octet == 0xE0 ? 0xA0 : 0x80;
        max = octet == 0xED ? 0x9F : 0xBF;
        return 2;
    }
    if (octet >= 0xF0 && octet <= 0xF4) {
        min = octet == 0xF0 ? 0x90 : 0x80;
        max = octet == 0xF4 ? 0x8F : 0xBF;
        return 3;
    }
    return -1;
}

// copierCaractere: appends to texte at n the character that starts with byte octet, as it is when
// it is a printable character in UTF-8, each of its bytes as \xNN otherwise; returns the byte that
// follows it
static int copierCaractere(std::FILE* flux, int octet, char* texte, int& n)
{
    int min = 0;
    int max = 0;
    const int suite = suiteUtf8(octet, min, max);
    int octets[4] = {octet, 0, 0, 0};
    int lus = 1;
    int c = std::getc(flux);
    while (suite > 0 && lus <= suite && c >= min && c <= max) {
        octets[lus++] = c;
        min = 0x80;
        max = 0xBF;
        c = std::getc(flux);
    }
    const bool controle = (octet < 0x20 && octet != '\t') || octet == 0x7F;
    if (suite < 0 || lus <= suite || controle) {
        for (int i = 0; i < lus; ++i) {
            char echappement[TAILLE_ECHAPPEMENT];
            std::snprintf(echappement, sizeof echappement, "\\x%02X",
                          static_cast<unsigned>(octets[i]));
            for (const char* e = echappement; *e != '\0'; ++e) {
                texte[n++] = *e;
            }
        }
        return c;
    }
    for (int i = 0; i < lus; ++i) {
        texte[n++] = static_cast<char>(octets[i]);
    }
    return c;
}

// extraire: copies into texte the text of the file from offset debut to offset fin, or when fin
// is -1 up to the next white space (ligne: up to the line's end), at most EXTRAIT_CARACTERES
// characters and then an ellipsis, then puts the stream back
static void extraire(Controle& c, long debut, long fin, bool ligne, char (&texte)[TAILLE_EXTRAIT])
{
    texte[0] = '\0';
    const long ici = std::ftell(c.flux);
    if (ici < 0 || !placer(c, debut)) {
        panne(c);
        return;
    }
    int n = 0;
    int caracteres = 0;
    long octet = debut;
    int lu = std::getc(c.flux);
    while (lu != EOF && lu != '\n' && lu != '\r' && (ligne || !estBlancDeLecture(lu))
           && (fin < 0 || octet < fin)) {
        if (caracteres == EXTRAIT_CARACTERES) {
            for (const char* e = "…"; *e != '\0'; ++e) {
                texte[n++] = *e;
            }
            break;
        }
        lu = copierCaractere(c.flux, lu, texte, n);
        ++caracteres;
        octet = std::ftell(c.flux) - (lu != EOF ? 1 : 0);
    }
    texte[n] = '\0';
    placer(c, ici);
}

// depasse: whether the integer written at offset debut lies beyond the signed 32-bit range, so
// that the reader took the nearest bound
static bool depasse(Controle& c, long debut)
{
    const long ici = std::ftell(c.flux);
    if (ici < 0 || !placer(c, debut)) {
        panne(c);
        return false;
    }
    int lu = std::getc(c.flux);
    const bool negatif = lu == '-';
    if (lu == '-' || lu == '+') {
        lu = std::getc(c.flux);
    }
    while (lu == '0') {
        lu = std::getc(c.flux);
    }
    // Digit by digit against the bound's magnitude; any length is compared in fixed storage.
    const char* borne = negatif ? "2147483648" : "2147483647";
    int chiffres = 0;
    int ordre = 0;
    while (lu >= '0' && lu <= '9' && chiffres <= 10) {
        if (chiffres < 10 && ordre == 0) {
            ordre = lu < borne[chiffres] ? -1 : lu > borne[chiffres] ? 1 : 0;
        }
        ++chiffres;
        lu = std::getc(c.flux);
    }
    placer(c, ici);
    return chiffres > 10 || (chiffres == 10 && ordre > 0);
}

// nomDuCompte: the record's name for a count of nb, singular for 0 and 1 as French has it
static const char* nomDuCompte(const Format& f, long nb)
{
    return nb <= 1 ? f.singulier : f.pluriel;
}

// signalerNegatif: the finding on field champ, a number below 0 from debut to fin; returns
// nothing
static void signalerNegatif(Controle& c, const Format& f, int champ, const Position& debut,
                            long fin)
{
    char texte[TAILLE_EXTRAIT];
    extraire(c, debut.octet, fin, false, texte);
    std::fprintf(c.sortie, "%s:%ld:%ld: valeur négative pour %s : « %s ».\n", c.nom, debut.ligne,
                 debut.colonne, f.noms[champ], texte);
    ++c.constats;
}

// examinerEntier: the findings on an integer field that the program stores
static void examinerEntier(Controle& c, const Format& f, int champ, const Position& debut, long fin,
                           int valeur)
{
    const bool trop = (valeur == INT_MAX || valeur == INT_MIN) && depasse(c, debut.octet);
    if (trop) {
        char texte[TAILLE_EXTRAIT];
        extraire(c, debut.octet, fin, false, texte);
        std::fprintf(c.sortie, "%s:%ld:%ld: « %s » dépasse les entiers sur 32 bits : %s vaut %d.\n",
                     c.nom, debut.ligne, debut.colonne, texte, f.noms[champ], valeur);
        ++c.constats;
    }
    if (champ == f.champDrapeau) {
        if (valeur != 0 && valeur != 1) {
            std::fprintf(
                c.sortie,
                "%s:%ld:%ld: drapeau de suspension %d au lieu de 0 ou 1 : ce client n'est pas suspendu, seul 1 suspend.\n",
                c.nom, debut.ligne, debut.colonne, valeur);
            ++c.constats;
        }
    } else if (valeur < 0 && !trop) {
        signalerNegatif(c, f, champ, debut, fin);
    }
}

// examinerReel: the findings on a decimal field that the program stores
static void examinerReel(Controle& c, const Format& f, int champ, const Position& debut, long fin,
                         float valeur)
{
    // An infinity below 0 is reported as infinite.
    if (!std::isnan(valeur) && !std::isinf(valeur)) {
        if (valeur < 0.0f) {
            signalerNegatif(c, f, champ, debut, fin);
        }
        return;
    }
    char texte[TAILLE_EXTRAIT];
    extraire(c, debut.octet, fin, false, texte);
    if (std::isnan(valeur)) {
        std::fprintf(c.sortie, "%s:%ld:%ld: valeur indéfinie (NaN) pour %s : « %s ».\n", c.nom,
                     debut.ligne, debut.colonne, f.noms[champ], texte);
    } else {
        std::fprintf(c.sortie, "%s:%ld:%ld: valeur infinie pour %s : « %s ».\n", c.nom, debut.ligne,
                     debut.colonne, f.noms[champ], texte);
    }
    ++c.constats;
}

// Keys of the records stored so far and the lines where they start.
struct Cles {
    int cle[TAILLE_TABLEAU];
    long ligne[TAILLE_TABLEAU];
};

// examinerChamp: the findings on field champ of a record that the program stores; returns
// nothing
static void examinerChamp(Controle& c, const Format& f, int champ, const Position debuts[],
                          const long fins[], const Valeur valeurs[])
{
    if (f.entiers[champ]) {
        examinerEntier(c, f, champ, debuts[champ], fins[champ], valeurs[champ].entier);
    } else {
        examinerReel(c, f, champ, debuts[champ], fins[champ], valeurs[champ].reel);
    }
}

// examiner: the findings on the record that the program stores at index nb, in the order of the
// file (a key beyond 32 bits before the duplicate that it may make)
static void examiner(Controle& c, const Format& f, const Position debuts[], const long fins[],
                     const Valeur valeurs[], Cles& cles, int nb)
{
    examinerChamp(c, f, 0, debuts, fins, valeurs);
    const int cle = valeurs[0].entier;
    for (int i = 0; i < nb; ++i) {
        if (cles.cle[i] != cle) {
            continue;
        }
        if (f.champDrapeau >= 0) {
            std::fprintf(
                c.sortie,
                "%s:%ld:%ld: numéro de client %d déjà vu ligne %ld : le programme ne voit que le premier.\n",
                c.nom, debuts[0].ligne, debuts[0].colonne, cle, cles.ligne[i]);
        } else {
            std::fprintf(
                c.sortie,
                "%s:%ld:%ld: référence %d déjà vue ligne %ld : le programme ne voit que la première.\n",
                c.nom, debuts[0].ligne, debuts[0].colonne, cle, cles.ligne[i]);
        }
        ++c.constats;
        break;
    }
    cles.cle[nb] = cle;
    cles.ligne[nb] = debuts[0].ligne;
    for (int champ = 1; champ < f.nbChamps; ++champ) {
        examinerChamp(c, f, champ, debuts, fins, valeurs);
    }
}

// estChiffreOctet: whether octet is a decimal digit
static bool estChiffreOctet(int octet)
{
    return octet >= '0' && octet <= '9';
}

// signalerVirgule: the finding on a comma or semicolon right after the number prec, which the
// reader read up to it; returns the position it names
static Position signalerVirgule(Controle& c, const Precedent& prec, int separateur)
{
    char texte[TAILLE_EXTRAIT];
    extraire(c, prec.debut.octet, -1, false, texte);
    int virgules = 0;
    for (const char* t = texte; *t != '\0'; ++t) {
        virgules += *t == ',' ? 1 : 0;
    }
    if (separateur == ';' || virgules >= 2) {
        std::fprintf(
            c.sortie,
            "%s:%ld:%ld: nombres séparés par « %c » dans « %s » : seuls les blancs les séparent, la lecture s'arrête au premier « %c ».\n",
            c.nom, prec.debut.ligne, prec.debut.colonne, separateur, texte, separateur);
    } else {
        char lu[TAILLE_EXTRAIT];
        extraire(c, prec.debut.octet, prec.fin, false, lu);
        std::fprintf(
            c.sortie,
            "%s:%ld:%ld: virgule au lieu du point décimal dans « %s » : seul « %s » est lu, la lecture s'arrête à la virgule.\n",
            c.nom, prec.debut.ligne, prec.debut.colonne, texte, lu);
    }
    return prec.debut;
}

// signalerArret: the finding on the text at ici, where a field could not be read and reading
// stops; enTete: nothing was read before it; returns the position it names
static Position signalerArret(Controle& c, const Position& ici, const Precedent& prec, bool enTete)
{
    int o[3];
    lireOctets(c, ici.octet, o, 3);
    const bool colle = prec.existe && prec.fin == ici.octet;
    char texte[TAILLE_EXTRAIT];
    Position cite = ici;
    ++c.constats;
    if (o[0] == 0xEF && o[1] == 0xBB && o[2] == 0xBF) {
        std::fprintf(
            c.sortie,
            "%s:%ld:%ld: marque d'ordre des octets (BOM) laissée par un éditeur : la lecture s'arrête là ; enregistrez le fichier en UTF-8 sans BOM.\n",
            c.nom, ici.ligne, ici.colonne);
    } else if (colle && (o[0] == ',' || o[0] == ';') && estChiffreOctet(o[1])) {
        cite = signalerVirgule(c, prec, o[0]);
    } else if ((o[0] == 'O' || o[0] == 'o')
               && (colle || estChiffreOctet(o[1]) || o[1] == '.' || o[1] == ',')) {
        cite = colle ? prec.debut : ici;
        extraire(c, cite.octet, -1, false, texte);
        std::fprintf(
            c.sortie,
            "%s:%ld:%ld: lettre O au lieu du chiffre 0 dans « %s » ? La lecture s'arrête à la lettre.\n",
            c.nom, cite.ligne, cite.colonne, texte);
    } else if (enTete
               && ((o[0] >= 'A' && o[0] <= 'Z') || (o[0] >= 'a' && o[0] <= 'z') || o[0] >= 0xC2
                   || o[0] == '#')) {
        extraire(c, ici.octet, -1, true, texte);
        std::fprintf(
            c.sortie,
            "%s:%ld:%ld: ligne d'en-tête « %s » ? Le fichier n'en a pas : la lecture s'arrête là.\n",
            c.nom, ici.ligne, ici.colonne, texte);
    } else {
        extraire(c, ici.octet, -1, false, texte);
        std::fprintf(c.sortie, "%s:%ld:%ld: « %s » n'est pas un nombre : la lecture s'arrête là.\n",
                     c.nom, ici.ligne, ici.colonne, texte);
    }
    return cite;
}

// Records after the capacity, which the program never reads.
struct EnTrop {
    int nb;
    Position premier;
    long derniereLigne;
};

// Where and why reading ends.
struct Fin {
    bool entier; // at the end of the file, after a whole record
    long ligne;  // otherwise the line of the finding that says why
};

// lireFichier: reads the open file record by record as the loader does, writing the findings;
// returns the number of records that the program stores and where reading ends
static int lireFichier(Controle& c, const Format& f, Fin& fin)
{
    Position pos{1, 1, 0};
    Precedent prec{false, pos, 0};
    Cles cles{};
    EnTrop enTrop{0, pos, 0};
    int nb = 0;
    fin = Fin{true, 0};
    while (!c.panne) {
        Position debuts[CHAMPS_MAX]{};
        long fins[CHAMPS_MAX]{};
        Valeur valeurs[CHAMPS_MAX]{};
        int champ = 0;
        bool texte = true;
        for (; champ < f.nbChamps; ++champ) {
            if (!sauterBlancs(c.flux, pos)) {
                texte = false;
                break;
            }
            debuts[champ] = pos;
            if (f.lireChamp(c.flux, champ, valeurs[champ]) != LECTURE_VALEUR) {
                break;
            }
            // What a number read holds is ASCII on one line: one column a byte.
            fins[champ] = std::ftell(c.flux);
            if (fins[champ] < 0) {
                panne(c);
                break;
            }
            pos.colonne += fins[champ] - pos.octet;
            pos.octet = fins[champ];
            prec = Precedent{true, debuts[champ], fins[champ]};
        }
        if (std::ferror(c.flux)) {
            panne(c);
        }
        if (c.panne) {
            break;
        }
        if (champ == f.nbChamps) {
            if (nb < TAILLE_TABLEAU) {
                examiner(c, f, debuts, fins, valeurs, cles, nb);
                ++nb;
            } else {
                // As the loader, which stops at the capacity: counted, never examined.
                enTrop.premier = enTrop.nb == 0 ? debuts[0] : enTrop.premier;
                enTrop.derniereLigne = debuts[0].ligne;
                ++enTrop.nb;
            }
            continue;
        }
        if (enTrop.nb > 0 || (!texte && champ == 0)) {
            break;
        }
        fin.entier = false;
        if (!texte) {
            std::fprintf(
                c.sortie,
                "%s:%ld:%ld: %s incomplet à la fin du fichier : %d %s sur %d, il est ignoré.\n",
                c.nom, debuts[0].ligne, debuts[0].colonne, f.singulier, champ,
                champ <= 1 ? "nombre" : "nombres", f.nbChamps);
            ++c.constats;
            fin.ligne = debuts[0].ligne;
        } else {
            fin.ligne =
                signalerArret(c, debuts[champ], prec, nb == 0 && champ == 0 && !prec.existe).ligne;
            noterSiCorrigeable(c.sortie, c.nom, f.nbChamps, f.entiers, fin.ligne);
        }
        break;
    }
    if (enTrop.nb > 0 && !c.panne) {
        std::fprintf(
            c.sortie,
            "%s:%ld:%ld: au-delà de %d %s, le programme ignore celui-ci et tout ce qui suit : %d %s de plus, jusqu'à la ligne %ld.\n",
            c.nom, enTrop.premier.ligne, enTrop.premier.colonne, TAILLE_TABLEAU, f.pluriel,
            enTrop.nb, nomDuCompte(f, enTrop.nb), enTrop.derniereLigne);
        ++c.constats;
        fin = Fin{false, enTrop.premier.ligne};
    }
    return nb;
}

// ouvrirDonnees: opens chemin for reading without waiting on a pipe, and keeps it only if it is
// a regular file or a folder (a folder is reported when it is read), sets ordinaire to whether
// it is one of those; returns the stream, or nullptr with errno set or ordinaire false
static std::FILE* ouvrirDonnees(const char* chemin, bool& ordinaire)
{
    ordinaire = true;
    const int fd = open(chemin, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat etat {
    };
    std::FILE* flux = nullptr;
    if (fstat(fd, &etat) == 0) {
        // A pipe or a device would make the check wait, or read without end.
        ordinaire = S_ISREG(etat.st_mode) || S_ISDIR(etat.st_mode);
        flux = ordinaire && fcntl(fd, F_SETFL, 0) == 0 ? fdopen(fd, "r") : nullptr;
    }
    if (flux == nullptr) {
        fermerEnGardantErrno(fd);
    }
    return flux;
}

// verifier: checks the file chemin of format f, findings and summary to sortie; returns the
// outcome
static Bilan verifier(const Format& f, const char* chemin, std::FILE* sortie)
{
    bool ordinaire = true;
    std::FILE* flux = ouvrirDonnees(chemin, ordinaire);
    if (flux == nullptr) {
        const int cause = errno;
        std::fflush(sortie);
        if (ordinaire) {
            std::fprintf(stderr, "boutique-verifier : impossible d'ouvrir %s : %s\n", chemin,
                         std::strerror(cause));
        } else {
            std::fprintf(stderr, "boutique-verifier : %s n'est pas un fichier ordinaire\n", chemin);
        }
        return Bilan{0, 0, true};
    }
    Controle c{flux, chemin, sortie, 0, false, 0};
    // Placed once by hand, the stream knows its offset: ftell, called after every number, then
    // needs no system call.
    placer(c, 0);
    Fin fin{};
    const int nb = lireFichier(c, f, fin);
    std::fclose(flux);
    if (c.panne) {
        std::fflush(sortie);
        std::fprintf(stderr, "boutique-verifier : impossible de lire %s : %s\n", chemin,
                     std::strerror(c.cause));
        return Bilan{nb, c.constats, true};
    }
    if (fin.entier) {
        std::fprintf(sortie, "%s : %d %s, fichier lu en entier.\n", chemin, nb, nomDuCompte(f, nb));
    } else {
        std::fprintf(sortie,
                     "%s : %d %s, lecture arrêtée ligne %ld : la suite du fichier est ignorée.\n",
                     chemin, nb, nomDuCompte(f, nb), fin.ligne);
    }
    return Bilan{nb, c.constats, false};
}

Bilan verifierArticles(const char* chemin, std::FILE* sortie)
{
    const char* const noms[CHAMPS_ARTICLE] = {"la référence", "le poids", "le volume", "le prix"};
    const bool entiers[CHAMPS_ARTICLE] = {true, false, false, false};
    const Format format{CHAMPS_ARTICLE, noms, entiers, -1, "article", "articles", champArticle};
    return verifier(format, chemin, sortie);
}

Bilan verifierClients(const char* chemin, std::FILE* sortie)
{
    const char* const noms[CHAMPS_CLIENT] = {"le numéro de client", "la cagnotte",
                                             "le drapeau de suspension"};
    const bool entiers[CHAMPS_CLIENT] = {true, false, true};
    const Format format{CHAMPS_CLIENT, noms, entiers, 2, "client", "clients", champClient};
    return verifier(format, chemin, sortie);
}

// cheminSous: writes into chemin the path of fichier below dossier (nullptr: fichier as it is);
// returns whether it fits
static bool cheminSous(char (&chemin)[CHEMIN_MAX], const char* dossier, const char* fichier)
{
    if (dossier == nullptr) {
        return std::snprintf(chemin, sizeof chemin, "%s", fichier) < CHEMIN_MAX;
    }
    const std::size_t longueur = std::strlen(dossier);
    const char* separateur = longueur > 0 && dossier[longueur - 1] == '/' ? "" : "/";
    const int n = std::snprintf(chemin, sizeof chemin, "%s%s%s", dossier, separateur, fichier);
    return n >= 0 && n < CHEMIN_MAX;
}

int verifierBoutique(const char* dossier)
{
    char articles[CHEMIN_MAX];
    char clients[CHEMIN_MAX];
    int cause = 0;
    if (dossier != nullptr) {
        struct stat etat {
        };
        if (stat(dossier, &etat) != 0) {
            cause = errno;
        } else if (!S_ISDIR(etat.st_mode)) {
            cause = ENOTDIR;
        }
    }
    // Without a folder the paths are the files' own names, which always fit.
    if (cause == 0
        && (!cheminSous(articles, dossier, FICHIER_ARTICLES)
            || !cheminSous(clients, dossier, FICHIER_CLIENTS))) {
        cause = ENAMETOOLONG;
    }
    if (cause != 0) {
        std::fprintf(stderr, "boutique-verifier : impossible d'ouvrir le dossier %s : %s\n",
                     dossier, std::strerror(cause));
        return 2;
    }
    const Bilan a = verifierArticles(articles, stdout);
    const Bilan c = verifierClients(clients, stdout);
    // Findings that could not be written would make a clean report of a faulty file.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "boutique-verifier : impossible d'écrire les constats : %s\n",
                     std::strerror(errno));
        return 2;
    }
    if (a.illisible || c.illisible) {
        return 2;
    }
    return a.constats + c.constats > 0 ? 1 : 0;
}
