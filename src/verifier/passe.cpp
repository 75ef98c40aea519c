// passe.cpp: one pass of the repairs over a data file. A line ends at LF, CR LF or a lone CR,
// as for the readers of commun/nombres.cpp (its end is not part of it). The line reader is
// written here over read(2) rather than a stdio stream, for two reasons: the check's preview
// reads the file through the check's own descriptor, under the check's stream, which a second
// stream would buffer out of step (each pass leaves it at the start, where the check's stream
// expects it); and a line, and a long line copied through, is taken a buffer at a time rather
// than with a call a byte. Its storage is fixed, whatever the file's size.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "commun/nombres.h"
#include "donnees/fichiers.h"
#include "verifier/affichage.h"
#include "verifier/constats.h"
#include "verifier/mots.h"
#include "verifier/passe.h"

namespace
{

// A line shown in a change: each byte at most as \xNN, an ellipsis and the final null.
constexpr int TAILLE_CHANGEMENT = LIGNE_MAX * LARGEUR_ECHAPPEMENT + 8;
// Characters shown of a header that is removed.
constexpr int EN_TETE_CARACTERES = 60;

// lireVers: reads up to n bytes of the file of l into octets, again when a signal
// interrupts; returns the count read, 0 at the end of the file or on a failure, which l notes
int lireVers(LecteurOctets& l, unsigned char* octets, int n)
{
    const ssize_t lus = lireEnReprenant(l.fd, octets, static_cast<std::size_t>(n));
    if (lus < 0) {
        l.panne = true;
        l.cause = errno;
        return 0;
    }
    return static_cast<int>(lus);
}

// texteDeFin: the bytes of the line end fin; returns them
const char* texteDeFin(FinDeLigne fin)
{
    const char* const textes[] = {"", "\n", "\r\n", "\r"};
    return textes[fin];
}

// ecrire: writes the n bytes at octets to copie, noting a failure and its errno in p, since the
// reads that follow may set errno again
void ecrire(Passe& p, const unsigned char* octets, std::size_t n)
{
    if (p.echec == nullptr && n > 0 && std::fwrite(octets, 1, n, p.copie) != n) {
        p.echec = "fwrite";
        p.cause = errno;
    }
}

// ecrireFin: writes to copie the end of a line that ended with fin, made LF when p says so
void ecrireFin(Passe& p, FinDeLigne fin)
{
    const char* texte = texteDeFin(p.finsEnLF && fin != FIN_AUCUNE ? FIN_LF : fin);
    ecrire(p, reinterpret_cast<const unsigned char*>(texte), std::strlen(texte));
}

// voirFautes: moves f past the n bytes at octets of a long line
void voirFautes(FautesLongues& f, const unsigned char* octets, int n)
{
    for (int i = 0; i < n; ++i) {
        const int c = octets[i];
        const bool chiffre = estChiffre(c) || c == '.';
        f.virgule = f.virgule || (estChiffre(c) && f.avant[0] == ',' && estChiffre(f.avant[1]));
        f.lettreO = f.lettreO || (estLettreO(c) && (estChiffre(f.avant[0]) || f.avant[0] == '.'))
                    || (chiffre && estLettreO(f.avant[0]));
        f.avant[1] = f.avant[0];
        f.avant[0] = c;
    }
}

// ajouterOctets: appends the n bytes at octets to ligne, up to LIGNE_MAX bytes; past them the line
// is long, and when p copies, what it holds after its marks and every later byte go there as they
// stand
void ajouterOctets(Passe& p, Ligne& ligne, const unsigned char* octets, int n)
{
    const int place = ligne.longue ? 0 : LIGNE_MAX - ligne.nb;
    const int gardes = n < place ? n : place;
    std::memcpy(ligne.octets + ligne.nb, octets, static_cast<std::size_t>(gardes));
    ligne.nb += gardes;
    if (gardes < n && !ligne.longue) {
        ligne.fautes = FautesLongues{{-1, -1}, false, false};
        voirFautes(ligne.fautes, ligne.octets, ligne.nb);
        if (p.copie != nullptr) {
            // The marks go, as deciderLigne says of the line.
            const int marques = OCTETS_MARQUE * marquesEnTete(ligne.octets, ligne.nb);
            ecrire(p, ligne.octets + marques, static_cast<std::size_t>(ligne.nb - marques));
        }
    }
    ligne.longue = ligne.longue || gardes < n;
    if (ligne.longue) {
        voirFautes(ligne.fautes, octets + gardes, n - gardes);
    }
    if (ligne.longue && p.copie != nullptr) {
        ecrire(p, octets + gardes, static_cast<std::size_t>(n - gardes));
    }
}

// estLongueFautive: whether ligne is too long to be mended and holds what a shorter one would
// have mended
bool estLongueFautive(const Ligne& ligne)
{
    return ligne.longue && (ligne.fautes.virgule || ligne.fautes.lettreO);
}

// citer: writes to texte the n bytes at octets as they are shown, at most max characters and
// then an ellipsis
void citer(const unsigned char* octets, int n, int max, char (&texte)[TAILLE_CHANGEMENT])
{
    montrerTexte(octets, n, max, texte, TAILLE_CHANGEMENT);
}

// afficherLigne: prints what becomes of ligne
void afficherLigne(const Passe& p, const Ligne& ligne, const Changement& change,
                   const unsigned char (&corrigee)[LIGNE_MAX])
{
    for (int i = 0; i < change.marques; ++i) {
        std::fprintf(p.affichage, "%s:%ld: marque d'ordre des octets retirée\n", p.nom,
                     ligne.numero);
    }
    const int marques = OCTETS_MARQUE * change.marques;
    const unsigned char* reste = ligne.octets + marques;
    const int nb = ligne.nb - marques;
    const Decision decision = change.decision;
    char avant[TAILLE_CHANGEMENT];
    if (ligne.longue) {
        // Copied through, named only when it holds what a shorter line would get mended.
        if (estLongueFautive(ligne)) {
            const FautesLongues& f = ligne.fautes;
            std::fprintf(
                p.affichage,
                "%s:%ld: ligne de plus de 4\u00a0096 octets, laissée telle quelle : %s%s%s à corriger à la main\n",
                p.nom, ligne.numero, f.virgule ? "virgule entre deux chiffres" : "",
                f.virgule && f.lettreO ? " et " : "",
                f.lettreO ? "lettre O au lieu d'un zéro" : "");
        }
    } else if (decision == EN_TETE) {
        citer(reste, nb, EN_TETE_CARACTERES, avant);
        std::fprintf(p.affichage, "%s:%ld: ligne d'en-tête « %s » retirée\n", p.nom, ligne.numero,
                     avant);
    } else if (decision == CORRIGEE) {
        char apres[TAILLE_CHANGEMENT];
        citer(reste, nb, LIGNE_MAX, avant);
        citer(corrigee, nb, LIGNE_MAX, apres);
        std::fprintf(p.affichage, "%s:%ld: « %s » → « %s »\n", p.nom, ligne.numero, avant, apres);
    }
}

// ecrireLigne: writes what becomes of ligne to the mended file
void ecrireLigne(Passe& p, const Ligne& ligne, const Changement& change,
                 const unsigned char (&corrigee)[LIGNE_MAX])
{
    if (ligne.longue || change.decision == EN_TETE) {
        // A long line went out as the reader met it; a header goes with its line end.
        return;
    }
    const int marques = OCTETS_MARQUE * change.marques;
    ecrire(p, change.decision == CORRIGEE ? corrigee : ligne.octets + marques,
           static_cast<std::size_t>(ligne.nb - marques));
    ecrireFin(p, ligne.fin);
}

// suitUtf16: whether the line ligne of p's file, read in 8 bits, starts with UTF-16 text behind
// its marques UTF-8 marks: removed with the start before them, they would leave that text at the
// file's start, for the next run to rewrite
bool suitUtf16(const Passe& p, const Ligne& ligne, int marques)
{
    const int debut = OCTETS_MARQUE * marques;
    if (p.ordre != PAS_UTF16 || ligne.nb - debut < 2
        || ordreUtf16(ligne.octets[debut], ligne.octets[debut + 1]) == PAS_UTF16) {
        return false;
    }
    OrdreUtf16 ordre = PAS_UTF16;
    bool ouvert = false;
    return lireOrdre(p.chemin, p.fd, ligne.debut + debut, ordre, ouvert) && ordre != PAS_UTF16;
}

} // namespace

Passe nouvellePasse(const char* chemin, const Champs& champs)
{
    return Passe{chemin, chemin, champs,    nullptr, nullptr, false, 0,     0, 0,  0,    nullptr,
                 0,      false,  PAS_UTF16, false,   0,       false, false, 0, -1, false};
}

bool remplirTampon(LecteurOctets& l)
{
    if (l.pos < l.nb || l.panne) {
        return l.pos < l.nb;
    }
    l.pos = 0;
    l.donnes += l.nb;
    if (l.utf16.ordre == PAS_UTF16) {
        l.nb = lireVers(l, l.tampon, static_cast<int>(sizeof l.tampon));
        return l.nb > 0;
    }
    // A read may end within a character: the decoder keeps its first bytes for the next.
    l.nb = 0;
    while (l.nb == 0 && !l.panne) {
        const int lus = lireVers(l, l.brut, static_cast<int>(sizeof l.brut));
        if (lus == 0) {
            unsigned char fin[OCTETS_UTF8_MAX];
            decoderUtf16(l.utf16, EOF, fin);
            break;
        }
        for (int i = 0; i < lus; ++i) {
            unsigned char utf8[OCTETS_UTF8_MAX];
            const int n = decoderUtf16(l.utf16, l.brut[i], utf8);
            for (int k = 0; k < n; ++k) {
                l.tampon[l.nb++] = utf8[k];
            }
        }
    }
    return l.nb > 0;
}

bool lireLigneLue(LecteurOctets& l, Passe& p, Ligne& ligne)
{
    ligne.nb = 0;
    ligne.longue = false;
    ligne.fin = FIN_AUCUNE;
    if (!remplirTampon(l)) {
        return false;
    }
    ++ligne.numero;
    ligne.debut = l.donnes + l.pos;
    // A buffer at a time up to the line's end, so that a long line costs no call a byte.
    while (remplirTampon(l)) {
        const unsigned char* debut = l.tampon + l.pos;
        const int reste = l.nb - l.pos;
        int n = 0;
        while (n < reste && !estFinDeLigne(debut[n])) {
            ++n;
        }
        ajouterOctets(p, ligne, debut, n);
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
        ecrireFin(p, ligne.fin);
    }
    return true;
}

int ouvrirLu(const char* chemin)
{
    struct stat etat {
    };
    return ouvrirOrdinaire(chemin, etat);
}

int ouvrirA(const char* chemin, int fd, long debut)
{
    const int lu = fd >= 0 ? fd : ouvrirLu(chemin);
    if (lu >= 0 && lseek(lu, debut, SEEK_SET) != debut) {
        if (lu != fd) {
            fermerEnGardantErrno(lu);
        }
        return -1;
    }
    return lu;
}

void fermerA(int lu, int fd)
{
    if (lu != fd) {
        fermerEnGardantErrno(lu);
    }
}

bool lireOrdre(const char* chemin, int ouvertA, long debut, OrdreUtf16& ordre, bool& ouvert)
{
    ordre = PAS_UTF16;
    // A descriptor that a pass is reading is left where it was.
    const off_t ici = ouvertA >= 0 ? lseek(ouvertA, 0, SEEK_CUR) : 0;
    const int fd = ouvrirA(chemin, ouvertA, debut);
    ouvert = fd >= 0;
    if (!ouvert) {
        return false;
    }
    LignesUtf16 compte{};
    unsigned char octets[TAILLE_LECTURE];
    ssize_t lus = lireEnReprenant(fd, octets, sizeof octets);
    // Only a file with a mark is decoded to its end.
    const bool marque = lus >= 2 && ordreUtf16(octets[0], octets[1]) != PAS_UTF16;
    while (marque && lus > 0) {
        for (ssize_t i = 0; i < lus; ++i) {
            compterUtf16(compte, octets[i]);
        }
        lus = lireEnReprenant(fd, octets, sizeof octets);
    }
    fermerA(fd, ouvertA);
    if (ouvertA >= 0 && lseek(ouvertA, ici, SEEK_SET) != ici) {
        lus = -1;
    }
    if (lus < 0) {
        return false;
    }
    compterUtf16(compte, EOF);
    ordre = marque && estUtf16Valide(compte) ? compte.decodeur.ordre : PAS_UTF16;
    return true;
}

bool parcourir(Passe& p)
{
    p.corrections = p.lignes = p.longues = p.crlf = p.cr = p.enTetes = 0;
    p.refaire = false;
    Parcours k{};
    p.ouvert = ouvrirParcours(k, p);
    if (!p.ouvert) {
        return false;
    }
    if (p.ordre != PAS_UTF16) {
        // Every line of the file changes: a change of its own, told first.
        ++p.corrections;
        if (p.affichage != nullptr) {
            afficherUtf16(p);
        }
    }
    // debut: the line read next comes before every record.
    for (bool debut = k.avant.debut; ligneSuivante(k, p); debut = k.avant.debut) {
        const Ligne& ligne = k.ligne;
        const Changement& change = k.change;
        p.corrections += change.marques + (change.decision != GARDEE ? 1 : 0);
        p.lignes += estChangee(k) || p.ordre != PAS_UTF16 ? 1 : 0;
        if (debut && !k.avant.debut && !p.debutGarde && suitUtf16(p, ligne, change.marques)) {
            // Kept whole, the start and the UTF-16 text after it being no certain fix.
            p.debutGarde = true;
            p.refaire = true;
        }
        p.enTetes += change.decision == EN_TETE ? 1 : 0;
        p.longues += estLongueFautive(ligne) ? 1 : 0;
        if (change.decision != EN_TETE) {
            p.crlf += ligne.fin == FIN_CRLF ? 1 : 0;
            p.cr += ligne.fin == FIN_CR ? 1 : 0;
        }
        if (p.affichage != nullptr) {
            afficherLigne(p, ligne, change, k.corrigee);
        }
        if (p.copie != nullptr) {
            ecrireLigne(p, ligne, change, k.corrigee);
        }
    }
    if (p.affichage != nullptr && p.finsEnLF) {
        afficherFins(p);
    }
    if (k.avant.debut && p.enTetes > 0) {
        // Nothing but the start, which keeps its headers.
        p.enTetesGardes = true;
        p.refaire = true;
    }
    fermerParcours(k, p);
    p.invalide = k.l.utf16.invalide;
    errno = k.l.cause;
    return !k.l.panne;
}

bool compter(Passe& p)
{
    return parcourir(p) && (!p.refaire || parcourir(p));
}

bool ouvrirParcours(Parcours& k, Passe& p)
{
    k.l = LecteurOctets{};
    k.l.fd = ouvrirA(p.chemin, p.fd, 0);
    k.l.utf16 = DecodeurUtf16{p.ordre, -1, 0, false};
    k.ligne = Ligne{};
    k.avant = AvantLigne{true, !p.enTetesGardes && !p.debutGarde, !p.debutGarde};
    return k.l.fd >= 0;
}

bool ligneSuivante(Parcours& k, Passe& p)
{
    if (!lireLigneLue(k.l, p, k.ligne)) {
        return false;
    }
    k.change =
        deciderLigne(k.ligne.octets, k.ligne.nb, k.ligne.longue, p.champs, k.avant, k.corrigee);
    return true;
}

bool allerALaLigne(Parcours& k, Passe& p, long numero)
{
    while (k.ligne.numero < numero) {
        if (!ligneSuivante(k, p)) {
            return false;
        }
    }
    return true;
}

bool estChangee(const Parcours& k)
{
    return estChangement(k.change);
}

void fermerParcours(Parcours& k, const Passe& p)
{
    if (k.l.fd >= 0) {
        fermerA(k.l.fd, p.fd);
    }
}

void afficherUtf16(const Passe& p)
{
    if (p.ordre != PAS_UTF16) {
        std::fprintf(p.affichage, "%s: fichier UTF-16 réenregistré en UTF-8\n", p.nom);
    }
}

void afficherFins(const Passe& p)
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
