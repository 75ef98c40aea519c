// conservation_test.cpp: the repairs' second line. Given an original and a result made wrong on
// purpose, as a faulty repair would write it, it finds every record lost or changed on a line
// that the repair does not name, counted past the loaders' capacity, and nothing else; and a
// UTF-16 mark is taken for one only in front of text that a data file holds.
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "donnees/articles.h"
#include "donnees/clients.h"
#include "outils.h"
#include "verifier/conservation.h"
#include "verifier/utf16.h"

namespace
{

// flux: a stream that holds texte, at its start
std::FILE* flux(const std::string& texte)
{
    std::FILE* f = std::tmpfile();
    std::fwrite(texte.data(), 1, texte.size(), f);
    std::rewind(f);
    return f;
}

struct CasPerte {
    const char* nom;
    std::string original;
    std::string resultat;
    std::set<long> nommees; // the lines of the original that the repair names
    bool perte;
};

class Conservation : public testing::TestWithParam<CasPerte>
{
};

TEST_P(Conservation, TrouveLEnregistrementPerdu)
{
    const CasPerte& cas = GetParam();
    std::FILE* avant = flux(cas.original);
    std::FILE* apres = flux(cas.resultat);
    long derniere = 0;
    const bool perte =
        perdrait(avant, apres, Champs{CHAMPS_ARTICLE, ENTIERS_ARTICLE}, [&](long ligne) {
            EXPECT_GE(ligne, derniere);
            derniere = ligne;
            return cas.nommees.count(ligne) > 0;
        });
    EXPECT_EQ(perte, cas.perte);
    std::fclose(avant);
    std::fclose(apres);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, Conservation,
    testing::Values(
        CasPerte{"identique", "1 2 3 4\n5 6 7 8\n", "1 2 3 4\n5 6 7 8\n", {}, false},
        CasPerte{"fins_de_ligne_seules",
                 "1 2 3 4\r\n5 6 7 8\r9 1 1 1",
                 "1 2 3 4\n5 6 7 8\n9 1 1 1",
                 {},
                 false},
        CasPerte{"dernier_perdu", "1 2 3 4\n5 6 7 8\n", "1 2 3 4\n", {}, true},
        CasPerte{"tout_perdu", "1 2 3 4\n", "", {}, true},
        // The loader stops at the comma: what follows it is no record it gets.
        CasPerte{
            "apres_l_arret", "1 2 3 4\n5 6,5 7 8\n9 1 1 1\n", "1 2 3 4\n5 6.5 7 8\n", {2}, false},
        CasPerte{"change_sur_sa_ligne_nommee",
                 "1 2 3 4\n7 1.5 2 3,45\n",
                 "1 2 3 4\n7 1.5 2 3.45\n",
                 {2},
                 false},
        CasPerte{"change_sur_une_ligne_non_nommee",
                 "1 2 3 4\n7 1.5 2 3,45\n",
                 "1 2 3 4\n7 1.5 2 3.45\n",
                 {1},
                 true},
        CasPerte{"change_sur_deux_lignes",
                 "1 2\n3 4\n5\n6\n7\n8\n",
                 "1 2\n3 5\n5\n6\n7\n8\n",
                 {1},
                 false},
        // A record begun on a line the repair leaves, changed on the next, which it names.
        CasPerte{"change_sur_sa_seconde_ligne_nommee", "1 2\n3 4,5\n", "1 2\n3 4.5\n", {2}, false},
        CasPerte{"change_sur_aucune_de_ses_lignes",
                 "1 2\n3 4,5\n6 7 8 9\n",
                 "1 2\n3 4.5\n6 7 8 9\n",
                 {3},
                 true},
        CasPerte{
            "change_au_second_de_la_ligne", "1 2 3 4 5 6 7 8\n", "1 2 3 4 5 6 7 9\n", {}, true},
        // Past the loaders' capacity, every record still counts.
        CasPerte{
            "au_dela_de_la_capacite", fois("1 2 3 4\n", 150), fois("1 2 3 4\n", 149), {}, true},
        CasPerte{"plus_d_enregistrements", "en-tête\n1 2 3 4\n", "1 2 3 4\n", {1}, false}),
    nomDuCas<CasPerte>);

// The registers' fields are read by their own readers: a flag read as an integer.
TEST(Conservation, LitChaqueChampParSonLecteur)
{
    std::FILE* avant = flux("1 0.5 1\n2 0.5 0\n");
    std::FILE* apres = flux("1 0.5 1\n2 0.50 0.5\n");
    EXPECT_FALSE(
        perdrait(avant, apres, Champs{CHAMPS_CLIENT, ENTIERS_CLIENT}, [](long) { return false; }));
    std::fclose(avant);
    std::fclose(apres);
}

// compte: the count of the file of bytes octets, read to its end as UTF-16
LignesUtf16 compte(const std::string& octets)
{
    LignesUtf16 l{};
    for (const char o : octets) {
        compterUtf16(l, static_cast<unsigned char>(o));
    }
    compterUtf16(l, EOF);
    return l;
}

struct CasTexte {
    const char* nom;
    std::string octets;
    bool donnees; // its text is a data file's
    bool valide;
};

class TexteUtf16 : public testing::TestWithParam<CasTexte>
{
};

TEST_P(TexteUtf16, NEstPrisQueSiCEstUnFichierDeDonnees)
{
    const LignesUtf16 l = compte(GetParam().octets);
    EXPECT_EQ(estTexteDeDonnees(l), GetParam().donnees);
    EXPECT_EQ(estUtf16Valide(l), GetParam().valide);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TexteUtf16,
    testing::Values(CasTexte{"petit_boutiste", petitBoutiste("1 2\n"), true, true},
                    CasTexte{"gros_boutiste",
                             std::string("\xfe\xff\0"
                                         "1\0 \0"
                                         "2\0\n",
                                         10),
                             true, true},
                    // A mark in front of 8-bit text: every pair of ASCII bytes is a CJK character.
                    CasTexte{"marque_devant_du_8_bits",
                             "\xff\xfe"
                             "1 0 0\n2 5 0\n",
                             false, false},
                    CasTexte{"marque_seule", "\xff\xfe", false, false},
                    CasTexte{"sans_chiffre", petitBoutiste("ab"), false, false},
                    CasTexte{"sans_marque",
                             std::string("1\0 \0"
                                         "2\0",
                                         6),
                             false, false},
                    CasTexte{"impair",
                             std::string("\xff\xfe"
                                         "1\0 \0"
                                         "2",
                                         7),
                             true, false},
                    // 9 ASCII characters of 10: still a data file's; 8 of 10, not.
                    CasTexte{"neuf_sur_dix", petitBoutiste("123456789\xe9"), true, true},
                    CasTexte{"huit_sur_dix", petitBoutiste("12345678\xe9\xe9"), false, false}),
    nomDuCas<CasTexte>);

} // namespace
