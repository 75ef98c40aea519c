# A second repair of what the first one left writes nothing and is refused nothing.
set -eu
avant=$(cd donnee && for f in *; do printf '%s\n' "$f"; cat "$f"; done | md5sum)
sortie=$("$BOUTIQUE_VERIFIER" --corriger 2>&1) || { printf 'second run: status %s\n%s\n' "$?" "$sortie"; exit 1; }
apres=$(cd donnee && for f in *; do printf '%s\n' "$f"; cat "$f"; done | md5sum)
[ "$avant" = "$apres" ] || { echo 'the second run changed donnee/'; exit 1; }
[ "$sortie" = "$(printf 'donnee/articles.txt : 1 article, fichier lu en entier.\ndonnee/client.txt : 1 client, fichier lu en entier.')" ] \
    || { printf 'second run printed:\n%s\n' "$sortie"; exit 1; }
