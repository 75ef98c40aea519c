// verification.cpp: the data-file checker. Each file is read with the loaders' own number
// readers, field by field as each record type's table of integer fields says, so the checker
// counts the records that the program gets; between the fields it skips the same white space
// itself, to know the line and column where each number starts. Each record's values are judged
// by valeurs.h, its lines held against it by decalages.h, and the text where reading stops told
// by arrets.h; this file reads the file, then the shop's two files.
#include <cerrno>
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
#include "verifier/arrets.h"
#include "verifier/chemins.h"
#include "verifier/constats.h"
#include "verifier/correction.h"
#include "verifier/corrigeable.h"
#include "verifier/decalages.h"
#include "verifier/disposition.h"
#include "verifier/echec.h"
#include "verifier/enregistrements.h"
#include "verifier/lecteur.h"
#include "verifier/temporaires.h"
#include "verifier/utf16.h"
#include "verifier/valeurs.h"
#include "verifier/verifier.h"
#include "verifier/voisins.h"

namespace
{

// The folder that holds the data files, below the shop's folder.
constexpr const char* DOSSIER_DONNEES = "donnee";

// The fields of each record, in file order; an integer field is one the record type's table
// says, and only such a field has words for "an integer".
constexpr Champ CHAMPS_ARTICLES[CHAMPS_ARTICLE] = {
    {"la référence", "article", "une référence", "cette référence", "e"},
    {"le poids", "poids", nullptr, "ce poids", ""},
    {"le volume", "volume", nullptr, "ce volume", ""},
    {"le prix", "prix", nullptr, "ce prix", ""},
};
constexpr Champ CHAMPS_CLIENTS[CHAMPS_CLIENT] = {
    {"le numéro de client", "client", "un numéro de client", "ce numéro", ""},
    {"la cagnotte", "cagnotte", nullptr, "cette cagnotte", "e"},
    {"le drapeau de suspension", "drapeau", "un drapeau de suspension", "ce drapeau", ""},
};

// sontLesEntiers: whether the fields with words for "an integer" are the integer fields of table
template <std::size_t N>
constexpr bool sontLesEntiers(const Champ (&champs)[N], const bool (&table)[N])
{
    for (std::size_t i = 0; i < N; ++i) {
        if ((champs[i].indefini != nullptr) != table[i]) {
            return false;
        }
    }
    return true;
}
static_assert(sontLesEntiers(CHAMPS_ARTICLES, ENTIERS_ARTICLE));
static_assert(sontLesEntiers(CHAMPS_CLIENTS, ENTIERS_CLIENT));

// nomDuCompte: the record's name for a count of nb, singular for 0 and 1 as French has it
const char* nomDuCompte(const FormatFichier& f, long nb)
{
    return nb <= 1 ? f.singulier : f.pluriel;
}

// Records after the capacity, which the program never reads.
struct EnTrop {
    int nb;
    Position premier;
    long derniereLigne;
};

// Where and why reading ends.
struct Fin {
    bool toutLu;       // at the end of the file, after a whole record
    long ligne;        // otherwise the line of the finding that says why
    bool vide;         // the file gives no record: it is empty, blank or a header alone
    Position lieuVide; // where that is said
};

// Everything the reading of one file carries from record to record.
struct EtatLecture {
    Position pos;
    Precedent prec;
    long premiereLigne; // the line of the first number read, 0 before it
    Cles cles;
    EnTrop enTrop;
    Decalage decalage;
    int nb;
    bool autreCodage; // a byte is no UTF-8, the first at codage
    Position codage;
    SorteUtf16 utf16;          // what the file's start is as UTF-16
    Corrigeables corrigeables; // what --corriger would change, found by its own passes
};

// lireEnregistrement: reads the fields of one record into e as the loader does, holding each
// line against the records on the way; returns the number of fields read, texte false when the
// file ended before the next
int lireEnregistrement(Controle& c, const FormatFichier& f, EtatLecture& l, Enregistrement& e,
                       bool& texte)
{
    Decalage& d = l.decalage;
    // The records past the capacity are only counted: their lines are not judged.
    const bool juger = l.nb < TAILLE_TABLEAU;
    texte = true;
    int champ = 0;
    for (; champ < f.nbChamps; ++champ) {
        if (!sauterBlancs(c.flux, l.pos)) {
            texte = false;
            break;
        }
        e.debuts[champ] = l.pos;
        d.enCours = champ == 0 ? l.pos : d.enCours;
        e.premiers[champ] = l.pos.ligne != d.derniereLigne;
        if (e.premiers[champ] && juger) {
            nouvelleLigne(c, f, d, l.pos);
        }
        Nombre lu{};
        if (c.panne || !lireNombreIci(c, f, champ, l.pos, lu)) {
            break;
        }
        e.valeurs[champ] = lu.valeur;
        e.fins[champ] = lu.fin;
        const bool colle = l.prec.existe && l.prec.fin == e.debuts[champ].octet;
        if (colle && juger) {
            noterCollage(c, d, e, l.prec, champ, e.debuts[champ], e.fins[champ]);
        }
        l.prec = Precedent{true, e.debuts[champ], e.fins[champ], champ};
        l.premiereLigne = l.premiereLigne == 0 ? e.debuts[champ].ligne : l.premiereLigne;
        ++d.nombres;
        d.derniereLigne = l.pos.ligne;
    }
    return champ;
}

// garderEnregistrement: the findings on a whole record that the program stores, told as
// consequences when the shift moves it
void garderEnregistrement(Controle& c, const FormatFichier& f, EtatLecture& l,
                          const Enregistrement& e)
{
    Decalage& d = l.decalage;
    const bool decale = e.nbCollages > 0 || !e.premiers[0] || d.ceLui
                        || e.debuts[f.nbChamps - 1].ligne != e.debuts[0].ligne;
    d.ceLui = false;
    // The cause first, then what the program reads, then the consequences.
    signalerCollages(c, f, e, CONSTAT);
    if (d.actif && decale && !d.montre) {
        montrerDecale(c, f, e);
        d.montre = true;
    }
    signalerCollages(c, f, e, SUITE);
    // Where every line is wrong the same way, a record that happens to start a line follows
    // from the shift as well: the records before it took its key.
    examiner(c, d.actif && (decale || d.colonnes > 0) ? SUITE : CONSTAT, f, e, l.cles, l.nb);
}

// noterSiCorrigeable: under the finding that quotes ici's line, where reading stops, a note when
// --corriger would mend that line
void noterSiCorrigeable(Controle& c, const FormatFichier& f, const EtatLecture& l,
                        const Position& ici)
{
    const LigneLue ligne = lireLigneDe(c, ici.debutLigne);
    // Reading stops at the first text that is no number, a header or a mark among them: when no
    // number came before this line, the lines before it are blank.
    const Corrigeables& k = l.corrigeables;
    AvantLigne avant{l.premiereLigne == 0 || l.premiereLigne == ici.ligne,
                     !k.enTetesGardes && !k.debutGarde, !k.debutGarde};
    unsigned char corrigee[LIGNE_MAX];
    const Changement change = deciderLigne(ligne.octets, ligne.n, ligne.longue,
                                           Champs{f.nbChamps, f.entiers}, avant, corrigee);
    if (!c.panne && estChangement(change)) {
        noterLigne(c, ici.ligne, "corrigeable par --corriger.");
    }
}

// premiereLecture: reads the whole file's bytes once before its records, telling UTF-16 and
// finding the first byte that is no UTF-8; then puts the stream back at its start
void premiereLecture(Controle& c, EtatLecture& l)
{
    SuiteUtf8 utf8{};
    Position pos{1, 1, 0, 0, false};
    Position caractere = pos;
    LignesUtf16 utf16{};
    for (int lu = std::getc(c.flux);; lu = std::getc(c.flux)) {
        compterUtf16(utf16, lu);
        if (utf8.reste == 0) {
            caractere = pos;
        }
        if (!suiteUtf8Octet(utf8, lu) && !l.autreCodage) {
            l.autreCodage = true;
            l.codage = caractere;
        }
        if (lu == EOF) {
            break;
        }
        avancer(pos, lu);
    }
    l.utf16 = estUtf16Valide(utf16)               ? UTF16_CORRIGE
              : estTexteDeDonnees(utf16)          ? UTF16_ABIME
              : utf16.decodeur.ordre != PAS_UTF16 ? MARQUE_SEULE
                                                  : TEXTE_8_BITS;
    if (std::ferror(c.flux)) {
        panne(c);
        return;
    }
    std::clearerr(c.flux);
    placer(c, 0);
}

// arreteLaLigne: whether the line of ici, read on its own from its first number as the loader
// reads a record, holds text at which the readers stop
bool arreteLaLigne(Controle& c, const FormatFichier& f, const Position& ici)
{
    Position debut{ici.ligne, 1, ici.debutLigne, ici.debutLigne, false};
    bool nombre = false;
    ailleurs(c, debut.octet, [&] { nombre = sauterBlancs(c.flux, debut); });
    return !nombre || debut.ligne != ici.ligne || lireLigneSeule(c, f, debut).arret;
}

// blancJusquAuBout: whether the lines after ici's hold nothing but white space
bool blancJusquAuBout(Controle& c, const Position& ici)
{
    bool blanc = true;
    ailleurs(c, ici.octet, [&] {
        Position pos = ici;
        int lu = std::getc(c.flux);
        for (; lu != EOF && pos.ligne == ici.ligne; lu = std::getc(c.flux)) {
            avancer(pos, lu);
        }
        for (; lu != EOF && blanc; lu = std::getc(c.flux)) {
            blanc = estBlancDeLecture(lu);
        }
        finirLecture(c);
    });
    return blanc;
}

// lireFichier: reads the open file record by record as the loader does, writing the findings,
// and sets fin to where reading ends and corrigeables to the lines that --corriger would change;
// returns the number of records that the program stores
int lireFichier(Controle& c, const FormatFichier& f, Fin& fin, long& corrigeables)
{
    EtatLecture l{};
    l.pos = Position{1, 1, 0, 0, false};
    // The preview of --corriger is its own count of what it changes, in its own passes over the
    // file this check reads, made before the stream has read a byte: they leave its descriptor
    // at the start, where the stream is.
    l.corrigeables = compterCorrigeables(fileno(c.flux), Champs{f.nbChamps, f.entiers});
    if (l.corrigeables.cause != 0) {
        // A file that the preview cannot read is one the check cannot either.
        errno = l.corrigeables.cause;
        panne(c);
    }
    premiereLecture(c, l);
    // The commonest count of numbers a line must be known before the first line is judged: one
    // more pass, through the loader's readers, before the records are read.
    const CompteLignes lignes = c.panne ? CompteLignes{} : compterLignes(c, f);
    const int commun = c.panne ? 0 : nombresCommuns(lignes);
    l.decalage.motif = commun == f.nbChamps;
    // More than half the lines wrong the same way, two of them at least: one finding at the
    // first, the rest follows from it; or, read as written, one note.
    long comptees = 0;
    for (const long n : lignes.lignes) {
        comptees += n;
    }
    if (commun != 0 && commun != f.nbChamps && lignes.lignes[commun] >= 2
        && 2 * lignes.lignes[commun] > comptees) {
        l.decalage.colonnes = commun;
        l.decalage.ligneColonnes = lignes.premieres[commun];
        l.decalage.partout = seLisentCommeEcrites(commun, f.nbChamps);
    }
    corrigeables = l.corrigeables.lignes;
    Decalage& d = l.decalage;
    fin = Fin{true, 0, false, Position{1, 1, 0, 0, false}};
    while (!c.panne) {
        Enregistrement e{};
        bool texte = true;
        const int champ = lireEnregistrement(c, f, l, e, texte);
        if (std::ferror(c.flux)) {
            panne(c);
        }
        if (c.panne) {
            break;
        }
        if (champ == f.nbChamps) {
            if (l.nb < TAILLE_TABLEAU) {
                garderEnregistrement(c, f, l, e);
                ++l.nb;
            } else {
                // As the loader, which stops at the capacity: counted, never examined.
                l.enTrop.premier = l.enTrop.nb == 0 ? e.debuts[0] : l.enTrop.premier;
                l.enTrop.derniereLigne = e.debuts[0].ligne;
                ++l.enTrop.nb;
            }
            continue;
        }
        if (l.enTrop.nb > 0 || (!texte && champ == 0)) {
            break;
        }
        fin.toutLu = false;
        signalerCollages(c, f, e, CONSTAT);
        signalerCollages(c, f, e, SUITE);
        if (!texte) {
            constat(c, d.actif ? SUITE : CONSTAT, e.debuts[0],
                    "%s incomplet à la fin du fichier : %d %s sur %d, il est ignoré.", f.singulier,
                    champ, champ <= 1 ? "nombre" : "nombres", f.nbChamps);
            fin.ligne = e.debuts[0].ligne;
        } else {
            // After a word that the readers ended early, a stop that the line would not make on
            // its own is that word's consequence.
            const bool suite = d.coupe > 0 && !arreteLaLigne(c, f, e.debuts[champ]);
            c.decalage = suite && c.decalage == 0 ? d.coupe : c.decalage;
            const Position cite =
                signalerArret(c, suite ? SUITE : CONSTAT, f, e.debuts[champ], l.prec, champ,
                              l.nb == 0 && champ == 0 && !l.prec.existe, l.utf16);
            fin.ligne = cite.ligne;
            noterSiCorrigeable(c, f, l, cite);
            fin.vide = l.nb == 0 && champ == 0 && !l.prec.existe && estLigneEnTete(c, cite)
                       && blancJusquAuBout(c, cite);
            fin.lieuVide = Position{cite.ligne, 1, cite.debutLigne, cite.debutLigne, false};
            if (champ > 0 && e.debuts[0].ligne < e.debuts[champ].ligne) {
                constat(c, NOTE, e.debuts[0],
                        "%s commencé ici est perdu : la lecture s'arrête ligne %ld.", f.defini,
                        e.debuts[champ].ligne);
            }
        }
        break;
    }
    if (c.panne) {
        return l.nb;
    }
    fin.vide = fin.vide || (fin.toutLu && l.nb == 0);
    // A shift of one line, or one that moved no number, has no range to tell.
    if (d.actif && l.prec.existe && d.derniereLigne > c.decalage) {
        constat(c, NOTE, l.prec.debut,
                "le décalage de la ligne %ld court jusqu'à la fin de la lecture, ligne %ld.",
                c.decalage, d.derniereLigne);
    }
    if (l.enTrop.nb > 0) {
        char compte[TAILLE_COMPTE];
        constat(
            c, CONSTAT, l.enTrop.premier,
            "au-delà de %d %s, le programme ignore celui-ci et tout ce qui suit : %s %s de plus, jusqu'à la ligne %ld.",
            TAILLE_TABLEAU, f.pluriel, grouper(l.enTrop.nb, compte), nomDuCompte(f, l.enTrop.nb),
            l.enTrop.derniereLigne);
        fin = Fin{false, l.enTrop.premier.ligne, false, l.enTrop.premier};
    }
    // The program reads bytes, so another encoding changes no count: a note, once a file.
    if (l.autreCodage && !estUtf16(c)) {
        constat(
            c, NOTE, l.codage,
            "octets qui ne sont pas de l'UTF-8 : le fichier semble enregistré en Latin-1 ou Windows-1252 ; enregistrez-le en UTF-8.");
    }
    return l.nb;
}

// ouvrirDonnees: opens chemin for reading without waiting on a pipe, and keeps it only if it is
// a regular file or a folder (a folder is reported when it is read), sets ordinaire to whether
// it is one of those; returns the stream, or nullptr with errno set or ordinaire false
std::FILE* ouvrirDonnees(const char* chemin, bool& ordinaire)
{
    ordinaire = true;
    struct stat etat {
    };
    const int fd = ouvrirSansAttendre(chemin, etat, false);
    if (fd < 0) {
        return nullptr;
    }
    // A pipe or a device would make the check wait, or read without end.
    ordinaire = S_ISREG(etat.st_mode) || S_ISDIR(etat.st_mode);
    std::FILE* flux = ordinaire && fcntl(fd, F_SETFL, 0) == 0 ? fdopen(fd, "r") : nullptr;
    if (flux == nullptr) {
        fermerEnGardantErrno(fd);
    }
    return flux;
}

// noterVoisins: the notes, on the data file chemin that is missing or unreadable, on the names
// beside it that a slip may have given it, and on its backups
void noterVoisins(const char* chemin, std::FILE* sortie)
{
    char dossier[CHEMIN_MAX];
    const char* barre = std::strrchr(chemin, '/');
    const char* nom = barre != nullptr ? barre + 1 : chemin;
    const int longueur = barre != nullptr ? static_cast<int>(barre - chemin) : 1;
    std::snprintf(dossier, sizeof dossier, "%.*s", longueur, barre != nullptr ? chemin : ".");
    const Voisins v = trouverVoisins(dossier, nom, false);
    for (int i = 0; i < v.nb; ++i) {
        if (v.copies[i]) {
            std::fprintf(sortie, "%s: note : la copie « %s » existe : remettez-la en place ?\n",
                         chemin, v.noms[i]);
        } else {
            std::fprintf(sortie, "%s: note : il y a « %s » dans %s : renommez-le %s ?\n", chemin,
                         v.noms[i], DOSSIER_DONNEES, nom);
        }
    }
}

// illisible: the summary of a file that the program cannot read either, after the reason on
// standard error
Bilan illisible(const FormatFichier& f, const char* chemin, std::FILE* sortie, int enregistrements,
                int constats)
{
    noterVoisins(chemin, sortie);
    std::fprintf(sortie, "%s : illisible : le programme travaillera avec %s.\n", chemin, f.vide);
    return Bilan{enregistrements, constats, true};
}

// noterCorrigeables: the note, after a file's findings, on how many of its lines --corriger
// would change, when there are any
void noterCorrigeables(const char* chemin, std::FILE* sortie, long lignes)
{
    if (lignes > 0) {
        char compte[TAILLE_COMPTE];
        std::fprintf(sortie, "%s: note : %s %s par --corriger, que --apercu montre.\n", chemin,
                     grouper(lignes, compte),
                     lignes == 1 ? "ligne corrigeable" : "lignes corrigeables");
    }
}

// verifier: checks the file chemin of format f, findings and summary to sortie; returns the
// outcome
Bilan verifier(const FormatFichier& f, const char* chemin, std::FILE* sortie)
{
    bool ordinaire = true;
    std::FILE* flux = ouvrirDonnees(chemin, ordinaire);
    if (flux == nullptr) {
        const int cause = errno;
        std::fflush(sortie);
        if (!ordinaire) {
            signalerEchec("« %s » n'est pas un fichier ordinaire", chemin);
            return Bilan{0, 0, true};
        }
        signalerEchec("impossible d'ouvrir « %s » : %s", chemin, std::strerror(cause));
        return illisible(f, chemin, sortie, 0, 0);
    }
    Controle c{flux, chemin, sortie, 0, false, 0, 0};
    // Placed once by hand, the stream knows its offset: ftell, called after every number, then
    // needs no system call.
    placer(c, 0);
    Fin fin{};
    long corrigeables = 0;
    const int nb = lireFichier(c, f, fin, corrigeables);
    // The program starts on such a file, and sells nothing or serves nobody: said as a fault.
    if (!c.panne && fin.vide) {
        constat(c, CONSTAT, fin.lieuVide, "fichier vide : le programme démarre sans aucun %s.",
                f.singulier);
    }
    std::fclose(flux);
    if (c.panne) {
        std::fflush(sortie);
        signalerEchec("impossible de lire « %s » : %s", chemin, std::strerror(c.cause));
        return illisible(f, chemin, sortie, nb, c.constats);
    }
    noterCorrigeables(chemin, sortie, corrigeables);
    if (fin.toutLu) {
        std::fprintf(sortie, "%s : %d %s, fichier lu en entier.\n", chemin, nb, nomDuCompte(f, nb));
    } else {
        std::fprintf(sortie,
                     "%s : %d %s, lecture arrêtée ligne %ld : la suite du fichier est ignorée.\n",
                     chemin, nb, nomDuCompte(f, nb), fin.ligne);
    }
    return Bilan{nb, c.constats, false};
}

// sansDonnees: whether the folder that should hold the data files is missing (or is no folder),
// the reason to run the checker from elsewhere rather than a fault of each file
bool sansDonnees(const char* donnees)
{
    struct stat etat {
    };
    if (stat(donnees, &etat) != 0) {
        return errno == ENOENT || errno == ENOTDIR;
    }
    return !S_ISDIR(etat.st_mode);
}

// nommerDossiersVoisins: on standard error, the folders in dossier (nullptr: the working
// directory) whose name a slip may have made of donnee's
void nommerDossiersVoisins(const char* dossier)
{
    const Voisins v = trouverVoisins(dossier, DOSSIER_DONNEES, true);
    for (int i = 0; i < v.nb; ++i) {
        if (dossier == nullptr) {
            signalerEchec("il y a « %s » ici : renommez-le %s ?", v.noms[i], DOSSIER_DONNEES);
        } else {
            signalerEchec("il y a « %s » dans « %s » : renommez-le %s ?", v.noms[i], dossier,
                          DOSSIER_DONNEES);
        }
    }
}

} // namespace

Bilan verifierArticles(const char* chemin, std::FILE* sortie)
{
    const FormatFichier format{CHAMPS_ARTICLE,
                               CHAMPS_ARTICLES,
                               ENTIERS_ARTICLE,
                               "la référence de l'article suivant",
                               -1,
                               "article",
                               "articles",
                               "l'article",
                               "un catalogue vide"};
    return verifier(format, chemin, sortie);
}

Bilan verifierClients(const char* chemin, std::FILE* sortie)
{
    const FormatFichier format{CHAMPS_CLIENT,
                               CHAMPS_CLIENTS,
                               ENTIERS_CLIENT,
                               "le numéro du client suivant",
                               2,
                               "client",
                               "clients",
                               "le client",
                               "un registre vide"};
    return verifier(format, chemin, sortie);
}

int verifierBoutique(const char* dossier)
{
    char articles[CHEMIN_MAX];
    char clients[CHEMIN_MAX];
    char donnees[CHEMIN_MAX];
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
            || !cheminSous(clients, dossier, FICHIER_CLIENTS)
            || !cheminSous(donnees, dossier, DOSSIER_DONNEES))) {
        cause = ENAMETOOLONG;
    }
    if (cause != 0) {
        return signalerEchec("impossible d'ouvrir le dossier « %s » : %s", dossier,
                             std::strerror(cause));
    }
    if (sansDonnees(donnees)) {
        if (dossier == nullptr) {
            signalerEchec(
                "pas de dossier donnee ici : lancez la vérification depuis le dossier de la boutique, celui qui contient donnee, ou donnez ce dossier en argument.");
        } else {
            signalerEchec(
                "pas de dossier donnee dans « %s » : donnez le dossier de la boutique, celui qui contient donnee.",
                dossier);
        }
        nommerDossiersVoisins(dossier);
        return 2;
    }
    // Each file's findings after the temporary files that a repair of it left.
    noterTemporaires(articles, stdout);
    const Bilan a = verifierArticles(articles, stdout);
    noterTemporaires(clients, stdout);
    const Bilan c = verifierClients(clients, stdout);
    // Findings that could not be written would make a clean report of a faulty file.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        return signalerEchec("impossible d'écrire les constats : %s", std::strerror(errno));
    }
    if (a.illisible || c.illisible) {
        return 2;
    }
    return a.constats + c.constats > 0 ? 1 : 0;
}
