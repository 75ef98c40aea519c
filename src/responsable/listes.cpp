// listes.cpp: the listings of the catalogue and of the register, and the two searches.
#include <cstdio>

#include "commun/console.h"
#include "commun/lecture.h"
#include "commun/texte.h"
#include "donnees/articles.h"
#include "donnees/clients.h"
#include "responsable/listes.h"

// ligneArticle: adds the line of article i to texte
static void ligneArticle(Texte& texte, const int ref[], const float poids[], const float volume[],
                         const float prix[], int i)
{
    ajouterTexte<"\t %d  %.2f  %.2f  %.2f\n\n">(texte, ref[i], poids[i], volume[i], prix[i]);
}

// ligneClient: adds the line of client i to texte
static void ligneClient(Texte& texte, const int numero[], const float cagnotte[],
                        const int suspendu[], int i)
{
    ajouterTexte<"\t %d %.2f %d\n\n">(texte, numero[i], cagnotte[i], suspendu[i]);
}

void affichArticles(const int ref[], const float poids[], const float volume[], const float prix[],
                    int nb)
{
    std::fputs("\t Liste des articles \n\n", stdout);
    // The lines are gathered and handed to stdio together, each one whole.
    Texte lignes;
    for (int i = 0; i < nb; ++i) {
        ligneArticle(lignes, ref, poids, volume, prix, i);
    }
    ecrireTexte(lignes);
}

Lecture affichUnArticle(const int ref[], const float poids[], const float volume[],
                        const float prix[], int nb)
{
    int reference = 0;
    if (lireEntierPositif(reference, "\tQuelle est la référence de l'article à rechercher ?\n",
                          "\tEntrez une référence valide\n")
        == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    int position = -1;
    rechercheRefArticle(ref, reference, position, nb);
    if (position < 0) {
        std::fputs("\t Article introuvable\n", stdout);
    } else {
        Texte ligne;
        ligneArticle(ligne, ref, poids, volume, prix, position);
        ecrireTexte(ligne);
    }
    return LECTURE_VALEUR;
}

Lecture affichUnClient(const int numero[], const float cagnotte[], const int suspendu[], int nb)
{
    int cherche = 0;
    if (lireEntierPositif(cherche, "\tVeuillez entrer le numéro du client à rechercher\n",
                          "\t Veuillez entrez un numéro valide !\n")
        == LECTURE_FIN) {
        return LECTURE_FIN;
    }
    const int position = rechercheClient(numero, cherche, nb);
    if (position < 0) {
        std::fputs("Client introuvable\n", stdout);
    } else {
        Texte ligne;
        ligneClient(ligne, numero, cagnotte, suspendu, position);
        ecrireTexte(ligne);
    }
    return LECTURE_VALEUR;
}

void affichClients(const int numero[], const float cagnotte[], const int suspendu[], int nb)
{
    std::fputs("\t Liste des clients\n", stdout);
    Texte lignes;
    for (int i = 0; i < nb; ++i) {
        ligneClient(lignes, numero, cagnotte, suspendu, i);
    }
    ecrireTexte(lignes);
    std::fputs("\t Fin de la liste ! \n", stdout);
}
