// panier.cpp: the client's cart: adding a line, removing one, and the cart summary.
//
// The figures are single-precision values: line products of the unit value and the quantity
// as a float, limits compared as floats, totals summed by fused multiply-adds in cart order.
// Contraction is off in the build, so only the explicit std::fma and std::fmaf calls below fuse
// and every compiler prints the same amounts.
#include <cmath>
#include <cstdio>

#include "client/panier.h"
#include "commun/console.h"
#include "commun/lecture.h"
#include "commun/texte.h"
#include "donnees/articles.h"
#include "donnees/clients.h"

namespace
{

// The refusal of a reference that no article carries, when adding and in the summary.
constexpr char ARTICLE_NON_TROUVE[] = "Article non trouvé. Veuillez entrer une référence valide.\n";

} // namespace

// positionLue: finds the first of the nb first entries of refs that carries the reference read;
// returns its index, or -1, always -1 for an answer that was not a number
static int positionLue(const int refs[], Lecture lecture, int reference, int nb)
{
    int position = -1;
    if (lecture == LECTURE_VALEUR) {
        rechercheRefArticle(refs, reference, position, nb);
    }
    return position;
}

// crediterCagnotte: a tenth of prixLigne added to cagnotte, one double rounding then one to
// float
static float crediterCagnotte(float cagnotte, float prixLigne)
{
    return static_cast<float>(
        std::fma(0.1, static_cast<double>(prixLigne), static_cast<double>(cagnotte)));
}

// afficheRecapLigne: prints the cart's references, then the figures of the new line alone
static void afficheRecapLigne(const int refs[], int nbPanier, int reference, int quantite,
                              float poidsU, float volumeU, float prixU, float poidsLigne,
                              float volumeLigne, float prixLigne, float cagnotte,
                              float tailleDisponible, float chargeMaximale)
{
    // The lines are gathered and handed to stdio together. The first starts the empty buffer,
    // which holds it whole even for a full cart of the longest references.
    Texte recap;
    ajouterTexte<"Contenu du panier : ">(recap);
    for (int i = 0; i < nbPanier; ++i) {
        ajouterTexte<"%d ">(recap, refs[i]);
    }
    ajouterTexte<"\n">(recap);
    ajouterTexte<"Référence : %d\nQuantité : %d\n">(recap, reference, quantite);
    ajouterTexte<"Récap :\n"
                 "Réf   Qté   Poids   Vol     PrixU   PoidsTot   VolTot   PrixTot   Cagnotte\n">(
        recap);
    ajouterTexte<
        "%d   %d     %.2f        %.2f      %.2f     %.2f           %.2f      %.2f      %.2f\n">(
        recap, reference, quantite, poidsU, volumeU, prixU, poidsLigne, volumeLigne, prixLigne,
        cagnotte);
    ajouterTexte<"Prix total à payer: %.2f euros\n">(recap, prixLigne);
    ajouterTexte<"Cagnotte totale : %.2f euros\n">(recap, cagnotte);
    ajouterTexte<"Volume utilise : %.2f litres\n">(recap, volumeLigne);
    ajouterTexte<"Volume restant : %.2f litres\n">(recap, tailleDisponible - volumeLigne);
    ajouterTexte<"Charge Actuelle: %.2f kg\n">(recap, poidsLigne);
    ajouterTexte<"Charge restante: %.2f kg\n">(recap, chargeMaximale - poidsLigne);
    ecrireTexte(recap);
}

Lecture ajouter_article_au_panier(int numeroClient, const int ref[], const float poids[],
                                  const float volume[], const float prix[], const int numero[],
                                  float cagnotte[], const int /* suspendu */[], int nbArticles,
                                  int nbClients, float tailleDisponible, float chargeMaximale,
                                  int refs[], int quantites[], int& nbPanier)
{
    int reference = 0;
    int quantite = 0;
    const Lecture lectureRef = demanderEntier("Entrez la référence de l'article : ", reference);
    if (lectureRef == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    // The quantity is asked even for a reference that will not be found.
    const Lecture lectureQte = demanderEntier("Entrez la quantité : ", quantite);
    if (lectureQte == LECTURE_FIN) {
        return LECTURE_FIN;
    }

    const int article = positionLue(ref, lectureRef, reference, nbArticles);
    if (article < 0) {
        std::fputs(ARTICLE_NON_TROUVE, stdout);
        return LECTURE_VALEUR;
    }
    int dejaLa = -1;
    rechercheRefArticle(refs, reference, dejaLa, nbPanier);
    if (dejaLa >= 0) {
        std::fputs("Cet article est déjà dans le panier.\n", stdout);
        return LECTURE_VALEUR;
    }
    if (lectureQte != LECTURE_VALEUR) {
        std::fputs("Quantité invalide. Veuillez entrer une quantité valide.\n", stdout);
        return LECTURE_VALEUR;
    }

    // Each line is measured alone against the whole limits; a not-a-number passes both tests.
    const float q = static_cast<float>(quantite);
    const float poidsLigne = poids[article] * q;
    const float volumeLigne = volume[article] * q;
    if (poidsLigne > chargeMaximale) {
        std::fputs("Désolé, dépassement de la charge autorisée.\n", stdout);
        return LECTURE_VALEUR;
    }
    if (volumeLigne > tailleDisponible) {
        std::fputs("Désolé, dépassement du volume autorisé.\n", stdout);
        return LECTURE_VALEUR;
    }

    const float prixLigne = prix[article] * q;
    const int client = rechercheClient(numero, numeroClient, nbClients);
    // The login admits only registered numbers; without one there is no kitty to show.
    float cagnotteClient = 0.0f;
    if (client >= 0) {
        cagnotte[client] = crediterCagnotte(cagnotte[client], prixLigne);
        cagnotteClient = cagnotte[client];
    }
    refs[nbPanier] = reference;
    quantites[nbPanier] = quantite;
    ++nbPanier;
    afficheRecapLigne(refs, nbPanier, reference, quantite, poids[article], volume[article],
                      prix[article], poidsLigne, volumeLigne, prixLigne, cagnotteClient,
                      tailleDisponible, chargeMaximale);
    return LECTURE_VALEUR;
}

Lecture supprimer_article_du_panier(int refs[], int quantites[], int& nbPanier)
{
    int reference = 0;
    const Lecture lecture =
        demanderEntier("Entrez la référence de l'article à supprimer : ", reference);
    if (lecture == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    const int ligne = positionLue(refs, lecture, reference, nbPanier);
    if (ligne < 0) {
        std::fputs("Article non trouvé dans le panier. Veuillez entrer une référence valide.\n",
                   stdout);
        return LECTURE_VALEUR;
    }
    for (int j = ligne; j < nbPanier - 1; ++j) {
        refs[j] = refs[j + 1];
        quantites[j] = quantites[j + 1];
    }
    --nbPanier;
    std::fputs("Article supprimé du panier avec succès.\n", stdout);
    return LECTURE_VALEUR;
}

void affiche_recap_panier(const int refs[], int nbPanier, const int ref[], const float poids[],
                          const float volume[], const float prix[], const int quantites[],
                          int nbArticles)
{
    std::fputs("Réf   Qté   Poids   Vol     PrixU   PoidsTot   VolTot   PrixTot\n", stdout);
    // The lines are gathered and handed to stdio together, each one whole.
    Texte lignes;
    float totalPrix = 0.0f;
    float totalVolume = 0.0f;
    float totalPoids = 0.0f;
    for (int i = 0; i < nbPanier; ++i) {
        int article = -1;
        rechercheRefArticle(ref, refs[i], article, nbArticles);
        if (article < 0) {
            ecrireTexte(lignes);
            std::fputs(ARTICLE_NON_TROUVE, stdout);
            return;
        }
        const float q = static_cast<float>(quantites[i]);
        ajouterTexte<"%d\t %d\t %.2f\t %.2f\t %.2f\t %.2f\t %.2f\t %.2f\n">(
            lignes, refs[i], quantites[i], poids[article], volume[article], prix[article],
            poids[article] * q, volume[article] * q, prix[article] * q);
        totalPoids = std::fmaf(poids[article], q, totalPoids);
        totalVolume = std::fmaf(volume[article], q, totalVolume);
        totalPrix = std::fmaf(prix[article], q, totalPrix);
    }
    ajouterTexte<"Prix total à payer: %.2f euros\n">(lignes, totalPrix);
    ajouterTexte<"Volume utilise : %.2f litres\n">(lignes, totalVolume);
    ajouterTexte<"Charge Actuelle: %.2f kg\n">(lignes, totalPoids);
    ecrireTexte(lignes);
}
