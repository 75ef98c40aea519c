// verifier.h: the data-file checker, which reads a shop's two data files exactly as the loaders
// do and says, line and column, what the program will not get or will get wrong; with
// --corriger it first mends what is certain, with --apercu it shows that as a diff.
//
// Its files, each with its header:
//   main.cpp          the command line: the options, then the repairs and the check of one shop
//   verification.cpp  the check: each file read record by record as the loader reads it, then
//                     the shop's two files
//   valeurs.cpp       the findings on the values of a record that the program stores
//   arrets.cpp        where reading stops, told by what the text there is
//   decalages.cpp     the lines held against the records: shifts, and layouts read as written
//   enregistrements.h the records as the checker reads them, which those files share
//   disposition.cpp   the layout: each line's numbers as the loader takes them, their tally
//   lecteur.cpp       the numbers of a file read with the loaders' readers, each with its place
//   mots.cpp          the plain-number grammar: the repairs judge a word by it, the check
//                     explains one
//   controle.cpp      a file being checked: its positions, its stream's moves, its failures,
//                     its bytes read at an offset
//   constats.cpp      the one place that prints a finding, and the counts written in them
//   citation.cpp      the file's text in findings: a value quoted, the line under a finding
//   affichage.cpp     how a file's bytes are shown, in findings and in the repairs' changes
//   corrigeable.cpp   what --corriger mends, line by line: the rule the check and the repairs share
//   utf16.cpp         a UTF-16 file read as UTF-8, and the rule of what is UTF-16 at all
//   passe.cpp         one pass of the repairs over a file: its lines read, decided, counted,
//                     printed or written; the check's preview is their count
//   correction.cpp    the repairs: each file's lines mended as corrigeable.cpp decides
//   conservation.cpp  the repairs' second line: the records of a file and of its mended version
//                     read in step, none lost
//   apercu.cpp        --apercu: the repairs' changes as a unified diff, from their passes
//   copie.cpp         a repair's backup, whole or absent, under a free name, and the file
//                     replaced from it
//   temporaires.cpp   the repairs' temporary files: their names, and the note on those left
//   chemins.cpp       the data files' paths below the shop folder
//   voisins.cpp       the names beside a missing file or folder that a slip may have given it
//   echec.cpp         the one reporter of the checker's own failures on standard error
#pragma once

#include <cstdio>

// Outcome of checking one data file.
struct Bilan {
    int enregistrements; // records the program gets from it
    int constats;        // findings written
    bool illisible;      // it could not be opened or read: reported on standard error
};

// verifierArticles: checks the catalogue file at chemin as chargementArticles reads it, writing
// findings and a summary line to sortie
Bilan verifierArticles(const char* chemin, std::FILE* sortie);
// verifierClients: the same for the register file at chemin, read as charger_clients reads it
Bilan verifierClients(const char* chemin, std::FILE* sortie);

// verifierBoutique: checks donnee/articles.txt and donnee/client.txt below dossier (nullptr: the
// working directory), findings on standard output and failures on standard error; returns the
// exit status: 0 nothing found, 1 at least one finding, 2 a folder or file missing or unreadable
int verifierBoutique(const char* dossier);
