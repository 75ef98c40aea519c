# seconde_correction.sh: sourced by the apres.sh of the cases of --corriger whose folder one run
# mends whole: a second repair of what the first left writes nothing, is refused nothing, and
# finds both files read whole.

# empreinte: the names and bytes of donnee/, as one checksum
empreinte() {
    (cd donnee && for f in *; do printf '%s\n' "$f"; cat "$f"; done | md5sum)
}

# secondeCorrection ARTICLES CLIENTS: runs the second repair and judges it, the summaries giving
# ARTICLES and CLIENTS ("1 article"); ends with 1 when it wrote something, was refused or printed
# anything but the two summaries
secondeCorrection() {
    local avant apres sortie attendu
    avant=$(empreinte)
    sortie=$("$BOUTIQUE_VERIFIER" --corriger 2>&1) || {
        printf 'second run: status %s\n%s\n' "$?" "$sortie"
        exit 1
    }
    apres=$(empreinte)
    [ "$avant" = "$apres" ] || { echo 'the second run changed donnee/'; exit 1; }
    attendu=$(printf 'donnee/articles.txt : %s, fichier lu en entier.\ndonnee/client.txt : %s, fichier lu en entier.' "$1" "$2")
    [ "$sortie" = "$attendu" ] || { printf 'second run printed:\n%s\n' "$sortie"; exit 1; }
}
