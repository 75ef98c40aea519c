// utf16_test.cpp: the UTF-16 decoder, fed a file's bytes after its mark one at a time, then EOF:
// the UTF-8 it gives back and whether it calls the text invalid. Big-endian and little-endian
// units above U+00FF, surrogate pairs (four bytes of UTF-8, the first and last low surrogates
// among them), and what stands alone: a high or low surrogate, a high one followed by another
// character, an odd byte at the end.
#include <string>

#include <gtest/gtest.h>

#include "outils.h"
#include "verifier/utf16.h"

namespace
{

struct CasUtf16 {
    const char* nom;
    OrdreUtf16 ordre;
    const char* octets; // the bytes after the mark, in hexadecimal pairs
    const char* utf8;   // what the decoder gives back
    bool invalide;
};

// octetsDe: the bytes that the hexadecimal pairs texte (separated by blanks) name
std::string octetsDe(const std::string& texte)
{
    std::string octets;
    for (std::size_t i = 0; i + 1 < texte.size(); i += 3) {
        octets += static_cast<char>(std::stoi(texte.substr(i, 2), nullptr, 16));
    }
    return octets;
}

class DecodageUtf16 : public testing::TestWithParam<CasUtf16>
{
};

TEST_P(DecodageUtf16, DonneLUtf8DeChaqueCaractere)
{
    const CasUtf16& cas = GetParam();
    DecodeurUtf16 d{cas.ordre, -1, 0, false};
    std::string sortie;
    unsigned char decode[OCTETS_UTF8_MAX];
    for (const char octet : octetsDe(cas.octets)) {
        const int n = decoderUtf16(d, static_cast<unsigned char>(octet), decode);
        sortie.append(reinterpret_cast<const char*>(decode), static_cast<std::size_t>(n));
    }
    EXPECT_EQ(decoderUtf16(d, EOF, decode), 0);
    EXPECT_EQ(sortie, cas.utf8);
    EXPECT_EQ(d.invalide, cas.invalide);
}

INSTANTIATE_TEST_SUITE_P(
    Decodeur, DecodageUtf16,
    testing::Values(
        CasUtf16{"ascii_petit", UTF16_PETIT, "41 00 0A 00", "A\n", false},
        CasUtf16{"ascii_grand", UTF16_GRAND, "00 41 00 0A", "A\n", false},
        CasUtf16{"latin1_petit", UTF16_PETIT, "E9 00", "é", false},
        CasUtf16{"latin1_grand", UTF16_GRAND, "00 E9", "é", false},
        CasUtf16{"euro_petit", UTF16_PETIT, "AC 20", "€", false},
        CasUtf16{"euro_grand", UTF16_GRAND, "20 AC", "€", false},
        CasUtf16{"dernier_du_plan_grand", UTF16_GRAND, "FF FD", "\xEF\xBF\xBD", false},
        CasUtf16{"paire_petit", UTF16_PETIT, "3D D8 00 DE", "😀", false},
        CasUtf16{"paire_grand", UTF16_GRAND, "D8 3D DE 00", "😀", false},
        CasUtf16{"paire_premiere_basse", UTF16_PETIT, "01 D8 00 DC", "\xF0\x90\x90\x80", false},
        CasUtf16{"paire_la_plus_haute", UTF16_PETIT, "FF DB FF DF", "\xF4\x8F\xBF\xBF", false},
        CasUtf16{"paire_la_plus_basse", UTF16_GRAND, "D8 00 DC 00", "\xF0\x90\x80\x80", false},
        CasUtf16{"paire_entre_deux_lettres", UTF16_PETIT, "61 00 3D D8 00 DE 62 00", "a😀b", false},
        CasUtf16{"haute_seule_a_la_fin", UTF16_PETIT, "41 00 3D D8", "A", true},
        CasUtf16{"haute_puis_lettre", UTF16_PETIT, "3D D8 41 00", "A", true},
        CasUtf16{"deux_hautes_puis_basse", UTF16_PETIT, "3D D8 3D D8 00 DE", "😀", true},
        CasUtf16{"basse_seule", UTF16_PETIT, "00 DE 41 00", "A", true},
        CasUtf16{"basse_seule_grand", UTF16_GRAND, "DC 00", "", true},
        CasUtf16{"octet_sans_paire", UTF16_PETIT, "41 00 42", "A", true},
        CasUtf16{"vide", UTF16_PETIT, "", "", false}),
    nomDuCas<CasUtf16>);

} // namespace
