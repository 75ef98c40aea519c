#!/usr/bin/env bash
# glose.sh RACINE: the English page of boutique, RACINE/doc/en/boutique.1.in, glosses every text
# that the interface prints: its section "TEXTS OF THE INTERFACE" gives each French text on a
# line ".B "text"" (\fIn\fP for a number); every line of tests/fragments/ and of the expected
# outputs of the interface's cases, once each of these texts is taken out, must hold nothing but
# numbers, the menu boxes' rules and the reason after "fopen: ", which is the system's.
set -euo pipefail
racine=$1
page=$racine/doc/en/boutique.1.in
cases=("$racine"/tests/cases/{choix,responsable,client,robustesse,donnees}/*/expected.std*)
awk '
    # normaliser: blanks and tabs as one space, a number as N, the reason after "fopen: " as R
    function normaliser(t,    mots, n, i, r) {
        gsub(/[ \t]+/, " ", t)
        n = split(t, mots, " ")
        r = ""
        for (i = 1; i <= n; i++) {
            if (mots[i] ~ /^-?([0-9]+(\.[0-9]+)?|nan|inf)$/) mots[i] = "N"
            r = r (i > 1 ? " " : "") mots[i]
        }
        sub(/fopen: .*/, "fopen: R", r)
        return r
    }
    FNR == 1 { fichier++ }
    # The page: the French texts of its gloss.
    fichier == 1 && /^\.SH/ { dedans = ($0 == ".SH \"TEXTS OF THE INTERFACE\"") }
    fichier == 1 && dedans && /^\.B "/ {
        t = $0
        sub(/^\.B "/, "", t); sub(/"$/, "", t)
        gsub(/\\fI[^\\]*\\fP/, "0", t); gsub(/\\-/, "-", t)
        textes[++nombre] = normaliser(t)
        next
    }
    fichier == 1 { next }
    # ordre: the texts by decreasing length, so that a text inside a longer one comes after it
    fichier == 2 && FNR == 1 {
        if (nombre == 0) { print "no text glossed"; fautes = 1; exit }
        for (i = 1; i <= nombre; i++) ordre[i] = i
        for (i = 2; i <= nombre; i++)
            for (j = i; j > 1 && length(textes[ordre[j]]) > length(textes[ordre[j - 1]]); j--) {
                k = ordre[j]; ordre[j] = ordre[j - 1]; ordre[j - 1] = k
            }
    }
    # The outputs: each line once the texts, the longest first, are taken out.
    /^@@[a-z-]+@@$/ { next }
    {
        reste = normaliser($0)
        for (i = 1; i <= nombre; i++) {
            while ((p = index(reste, textes[ordre[i]])) > 0)
                reste = substr(reste, 1, p - 1) " " substr(reste, p + length(textes[ordre[i]]))
        }
        gsub(/fopen: R|N/, "", reste)
        gsub(/^ +| +$/, "", reste)
        if (reste !~ /^[ |+-]*$/ && !(reste in vus)) {
            vus[reste] = 1
            printf "%s:%d: not glossed: %s\n", FILENAME, FNR, reste
            fautes++
        }
    }
    END { exit fautes > 0 }
' "$page" "$racine"/tests/fragments/* "${cases[@]}"
