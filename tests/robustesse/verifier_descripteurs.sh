#!/usr/bin/env bash
# verifier_descripteurs.sh VERIFIER: the data-file checker gives back every descriptor it opens.
# With one descriptor to spare (ulimit -n 4) and a pipe at donnee/articles.txt, which it opens
# and refuses, the register is still opened and checked: its summary line comes, and the status
# is 2 for the refused catalogue. LeakSanitizer, which needs descriptors of its own, is off.
set -u
exe=$(realpath "$1")
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir "$travail/donnee"
mkfifo "$travail/donnee/articles.txt"
printf '1 0 0\n' >"$travail/donnee/client.txt"
statut=0
(
    cd "$travail" && exec </dev/null >sortie 2>erreur
    # Only the three standard descriptors stay open, whatever the caller (ctest) left open.
    for chemin in "/proc/$BASHPID/fd/"*; do
        fd=${chemin##*/}
        [ "$fd" -le 2 ] || eval "exec $fd>&-"
    done
    ulimit -n 4
    ASAN_OPTIONS=detect_leaks=0 LC_ALL=C exec timeout 10 "$exe"
) || statut=$?
resume='donnee/client.txt : 1 client, fichier lu en entier.'
if [ "$statut" -eq 2 ] && grep -qxF "$resume" "$travail/sortie" \
    && [ -p "$travail/donnee/articles.txt" ]; then
    echo "ok   a pipe as catalogue, one descriptor to spare: the register is checked"
    exit 0
fi
echo "FAIL: exit status $statut (expected 2), or no line \"$resume\"; stdout:"
cat "$travail/sortie"
echo "stderr:"
cat "$travail/erreur"
exit 1
