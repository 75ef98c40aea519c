// edition.cpp: deleting, modifying and adding an article in the catalogue in memory.
#include <cstdio>

#include "commun/console.h"
#include "commun/lecture.h"
#include "donnees/articles.h"
#include "responsable/edition.h"

// positionArticle: finds the first of the nb first articles that carries reference, telling the
// manager when none does; returns its index, or -1
static int positionArticle(const int ref[], int reference, int nb)
{
    int position = -1;
    rechercheRefArticle(ref, reference, position, nb);
    if (position < 0) {
        std::fputs("\t Article introuvable\n", stdout);
    }
    return position;
}

Lecture affichSupprimerArticle(int& reference)
{
    return lireEntierPositif(reference,
                             "\t Quel est la référence de l'article voulez-vous supprimez\n",
                             "\t Veuillez entrer une référence valide.");
}

Lecture supprimerArticle(int ref[], float poids[], float volume[], float prix[], int& nb)
{
    int reference = 0;
    if (affichSupprimerArticle(reference) == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    const int position = positionArticle(ref, reference, nb);
    if (position < 0) {
        return LECTURE_VALEUR;
    }
    for (int i = position; i < nb - 1; ++i) {
        ref[i] = ref[i + 1];
        poids[i] = poids[i + 1];
        volume[i] = volume[i + 1];
        prix[i] = prix[i + 1];
    }
    --nb;
    return LECTURE_VALEUR;
}

Lecture affichModifierArticle(int& reference, float& poids, float& volume, float& prix)
{
    if (lireEntierPositif(reference,
                          "\t Quel est la référence de l'article voulez-vous modifier ?\n",
                          "\tVeuillez entrer une référence correcte !\n")
            == LECTURE_FIN
        || lireReelPositif(poids, "\t Quel est le nouveau poids à entrer ?\n",
                           "\t Veuillez entrer un poids correct !")
               == LECTURE_FIN
        || lireReelPositif(volume, "\t Quel est le nouveau volume à entrer ?\n",
                           "\t Veuillez entrer un volume correct !")
               == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    return lireReelPositif(prix, "\t Quel est le nouveau prix à entrer ?\n",
                           "\t Veuillez entrer un prix correct !");
}

Lecture modifierArticle(const int ref[], float poids[], float volume[], float prix[], int nb)
{
    int reference = 0;
    float nouveauPoids = 0.0f;
    float nouveauVolume = 0.0f;
    float nouveauPrix = 0.0f;
    if (affichModifierArticle(reference, nouveauPoids, nouveauVolume, nouveauPrix) == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    const int position = positionArticle(ref, reference, nb);
    if (position < 0) {
        return LECTURE_VALEUR;
    }
    poids[position] = nouveauPoids;
    volume[position] = nouveauVolume;
    prix[position] = nouveauPrix;
    return LECTURE_VALEUR;
}

Lecture affichAjoutArticle(int& reference, float& poids, float& volume, float& prix)
{
    if (lireEntierNonNegatif(reference, "Entrez la ref du nouveaux produit\n",
                             "Entrez un nombre correct !\n")
            == LECTURE_FIN
        || lireReelNonNegatif(poids, "Entrez le poids du nouveaux produit\n",
                              "Entrez un nombre correct !\n")
               == LECTURE_FIN
        || lireReelNonNegatif(volume, "Entrez le volume du nouveaux produit\n",
                              "Entrez un nombre correct !\n")
               == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    return lireReelNonNegatif(prix, "Entrez le prix du nouveaux produit\n",
                              "Entrez un prix correct !\n");
}

int ajouterArticle(int ref[], float poids[], float volume[], float prix[], int& nb, int capacite,
                   int reference, float nouveauPoids, float nouveauVolume, float nouveauPrix)
{
    // A catalogue whose file could not be opened counts -1: it is empty, and so starts at 0.
    const int position = nb < 0 ? 0 : nb;
    if (affichAjoutArticle(reference, nouveauPoids, nouveauVolume, nouveauPrix) == LECTURE_FIN) {
        return -1;
    }
    if (position >= capacite) {
        ecrireErreur("Tableau plein !");
        return -2;
    }
    ref[position] = reference;
    poids[position] = nouveauPoids;
    volume[position] = nouveauVolume;
    prix[position] = nouveauPrix;
    nb = position + 1;
    return 0;
}
