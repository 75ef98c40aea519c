#!/usr/bin/env bash
# sans_permission.sh BINARY: data files that exist but cannot be read are reported like missing
# ones ("fopen: Permission denied"), and the run goes on with empty tables. Exits 77 (skipped)
# as root, for whom no permission is missing.
set -u
exe=$(realpath "$1")
if [ "$(id -u)" -eq 0 ]; then
    echo "SKIPPED: running as root, who can read a file of mode 000"
    exit 77
fi
travail=$(mktemp -d)
trap 'chmod -R u+rwx "$travail"; rm -rf "$travail"' EXIT
mkdir -p "$travail/donnee"
printf '1 2.5 10 3.99\n' >"$travail/donnee/articles.txt"
printf '1 0 0\n' >"$travail/donnee/client.txt"
chmod 000 "$travail/donnee/articles.txt" "$travail/donnee/client.txt"

. "$(dirname "$0")/textes.sh"
attendu="$choix$client$taille$charge$numero"$'Client non trouvé. Impossible d\'utiliser l\'application.\n'
erreurs=$'fopen: Permission denied\nfopen: Permission denied\n'
statut=0
sortie=$(cd "$travail" && printf '2\n100\n50\n1\n9\n' | LC_ALL=C timeout 10 "$exe" 2>"$travail/err"; echo ".$?")
statut=${sortie##*.}
sortie=${sortie%.*}
faux=""
[ "$statut" = 0 ] || faux+="exit status $statut; "
[ "$sortie" = "$attendu" ] || faux+="stdout differs: $sortie; "
[ "$(cat "$travail/err"; echo .)" = "$erreurs." ] || faux+="stderr differs: $(cat "$travail/err"); "
[ "$(stat -c %a "$travail/donnee/articles.txt" "$travail/donnee/client.txt" | tr '\n' ' ')" = "0 0 " ] || faux+="modes changed; "
if [ -n "$faux" ]; then
    echo "FAIL sans-permission: $faux"
    exit 1
fi
echo "sans permission: 1 passed, 0 failed"
