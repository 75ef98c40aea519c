// mots.h: the words of a data file: what makes a header line, numbers written with thousands
// separators, and the plain numbers, the one grammar by which a repair is made and the check
// explains a word (it counts nothing: the numbers are the loaders' readers'): an optional sign,
// digits with at most one point and at least one digit, then maybe an exponent (e or E, an optional
// sign, digits); an integer is a sign and digits alone. The other forms that the readers take (nan,
// inf, hexadecimal) are no plain number.
#pragma once

// estLettreO: whether octet is the letter O, in either case, which a shop may type for a zero
inline bool estLettreO(int octet)
{
    return octet == 'O' || octet == 'o';
}

// estNombreSimple: whether the n bytes at mot are a plain integer (entier) or decimal number
bool estNombreSimple(const unsigned char* mot, int n, bool entier);

// estEnTete: whether the n bytes at octets, a line, are a header: its first word starts as one
// does and is no letter O alone (a zero mistyped), and it holds no digit and no NUL
bool estEnTete(const unsigned char* octets, int n);

// estVirguleDecimale: whether the comma at index i of the n bytes at mot is certainly a decimal
// mark: between two digits, and not followed by exactly three digits that end the word (1,299
// may as well separate thousands)
bool estVirguleDecimale(const unsigned char* mot, int n, int i);
// estVirguleAmbigue: whether the comma at index i of the n bytes at mot follows a digit and is
// followed by exactly three digits that end the word
bool estVirguleAmbigue(const unsigned char* mot, int n, int i);

// Room for a number written again without its thousands separators.
constexpr int TAILLE_SANS_MILLIERS = 64;
// sansMilliers: whether the n bytes at mot are a number with thousands separators: one to three
// digits, then groups of a separator (a space, a no-break or thin no-break space, a point or a
// comma, the same each time) and three digits, then maybe a decimal point or comma (the other
// mark) and digits; a lone point or comma group with no decimal part (1,299) is not one, being
// as likely a decimal mark. Writes the number as the readers want it into texte: 1 299,00 gives
// 1299.00
bool sansMilliers(const unsigned char* mot, int n, char (&texte)[TAILLE_SANS_MILLIERS]);
