# What is left in front of 8-bit text is no UTF-16: a second repair writes nothing.
set -eu
avant=$(cd donnee && cat -- * | md5sum)
sortie=$("$BOUTIQUE_VERIFIER" --corriger 2>&1) || [ $? -eq 1 ]
[ "$(cd donnee && cat -- * | md5sum)" = "$avant" ] || { echo 'the second run changed donnee/'; exit 1; }
if grep -q 'retirée\|réenregistré\|→' <<<"$sortie"; then
    printf 'second run printed changes:\n%s\n' "$sortie"
    exit 1
fi
