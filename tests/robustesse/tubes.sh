#!/usr/bin/env bash
# tubes.sh BINARY: the program between two pipes, as another program drives it: it writes what
# is typed in two steps, reading the program's output before the second. After a refused answer
# whose line has not ended, the retry prompt must be on standard output while the program waits
# for the rest of that line: a program that waits first leaves its driver waiting too (the
# driver gives up after 10 s). Then the rest of the line and a valid answer end the session.
set -u
exe=$(realpath "$1")
travail=$(mktemp -d)
echecs=0
trap '[ "$echecs" -eq 0 ] && rm -rf "$travail"' EXIT
# A program that ended early closes its input: writing there fails, and the row says why.
trap '' PIPE

. "$(dirname "$0")/textes.sh"
. "$(dirname "$0")/../difference.sh"

# ligne NAME BEFORE PROMPT AFTER STDOUT: the program gets BEFORE, then, once its output has shown
# the line PROMPT, AFTER and the end of the input; its whole output must be STDOUT, with status 0
# and nothing on standard error
ligne() {
    local nom=$1 avant=$2 invite=$3 apres=$4 ici="$travail/$1"
    mkdir -p "$ici/donnee"
    printf '1 2.5 10 3.99\n7 1.5 2 3.456\n' >"$ici/donnee/articles.txt"
    printf '1 0 0\n' >"$ici/donnee/client.txt"
    printf '%s' "$5" >"$ici/attendu.out"
    : >"$ici/attendu.err"
    mkfifo "$ici/entree" "$ici/sortie"
    (cd "$ici" && LC_ALL=C timeout 30 "$exe" <entree >sortie 2>obtenu.err
        echo $? >statut) &
    # The program opens its input first, then its output.
    exec 3>"$ici/entree" 4<"$ici/sortie"
    printf '%s' "$avant" >&3
    local texte faux="the line '$invite' did not come before the program waited; "
    : >"$ici/obtenu.out"
    while IFS= read -r -t 10 -u 4 texte; do
        printf '%s\n' "$texte" >>"$ici/obtenu.out"
        if [ "$texte" = "$invite" ]; then
            faux=""
            texte=""
            break
        fi
        texte=""
    done
    # A read that gave up holds the start of a line.
    printf '%s' "$texte" >>"$ici/obtenu.out"
    printf '%s' "$apres" >&3
    exec 3>&-
    cat <&4 >>"$ici/obtenu.out"
    exec 4<&-
    wait
    [ "$(cat "$ici/statut")" = 0 ] || faux+="exit status $(cat "$ici/statut"); "
    rapporter "$nom" "$ici" "$faux" 4000 || echecs=$((echecs + 1))
}

# The article search refuses 0; the rest of its line, " x", comes later.
ligne recherche-article-refus "$(printf '1\n2\n0 x')" "${r_article%$'\n'}" $'\n7\n' \
    "$debut_resp$q_article$r_article"$'\t 7  1.50  2.00  3.46\n\n'

if [ "$echecs" -gt 0 ]; then
    echo "pipes: $echecs failed"
    exit 1
fi
echo "pipes: all passed"
