#!/usr/bin/env bash
# memoire.sh BINARY: the program's own code allocates nothing on the heap. Under valgrind's
# memcheck every session must be clean (no error, no leak), and a long session of each interface
# must make exactly the same heap allocations as a short one, in count and in bytes: what the C
# library allocates for its own streams and data files is the same for both, so any difference
# is the program's.
set -euo pipefail
exe=$(realpath "$1")
if ! command -v valgrind >/dev/null; then
    echo "memoire: valgrind is missing" >&2
    exit 1
fi
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
mkdir -p "$travail/donnee"
printf '1 2.5 10 3.99\n7 1.5 2 3.456\n12 2.5 10 4.99\n' >"$travail/donnee/articles.txt"
printf '1 0 0\n2 12.5 1\n3 4.2 0\n' >"$travail/donnee/client.txt"

# repeter N TEXT: TEXT written N times; prints it
repeter() {
    local i
    for ((i = 0; i < $1; ++i)); do printf '%s' "$2"; done
}

# allocations NAME: runs the session in $travail/NAME.in under memcheck; prints its allocation
# count and bytes, failing on any memcheck error or leak
allocations() {
    local journal="$travail/$1.valgrind"
    if ! (cd "$travail" && LC_ALL=C valgrind --tool=memcheck --leak-check=full \
        --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
        --error-exitcode=97 --log-file="$journal" "$exe" <"$1.in" >/dev/null 2>&1); then
        echo "memoire: $1: memcheck is not clean" >&2
        cat "$journal" >&2
        return 1
    fi
    grep -q 'ERROR SUMMARY: 0 errors' "$journal" || { cat "$journal" >&2; return 1; }
    sed -n 's/.*total heap usage: \([0-9,]*\) allocs, [0-9,]* frees, \([0-9,]*\) bytes allocated.*/\1 \2/p' "$journal" | tr -d ,
}

login=$'2\n100\n50\n1\n'
# Manager: one operation per run, so a long session is many refused answers before it.
printf '1\n7\n' >"$travail/resp-court.in"
{ printf '1\n'; repeter 300 $'8\nabc\n-\n'; printf '2\n'; repeter 300 $'0\n-5\nabc\n'; printf '7\n'; } >"$travail/resp-long.in"
{ printf '1\n6\n'; repeter 200 $'0\nx\n'; printf '7\n'; repeter 200 $'0\n'; printf '2.5 3 4.5\n'; } >"$travail/resp-modif-long.in"
# Client: every operation of the menu, many times over.
printf '%s9\n' "$login" >"$travail/client-court.in"
{ printf '%s' "$login"; repeter 300 $'2\n12 1\n2\n7 2\n1\n3\n12\n3\n7\n3\n99\n4\nabc\n1\n'; printf '9\n'; } >"$travail/client-long.in"
# A number of 100000 digits is read in fixed storage.
{ printf '2\n1'; repeter 1000 "$(repeter 100 0)"; printf '\n50\n1\n9\n'; } >"$travail/client-nombre-long.in"

echecs=0
# comparer SHORT LONG: the two sessions must make the same heap allocations
comparer() {
    local court long
    court=$(allocations "$1") || { echecs=$((echecs + 1)); return; }
    long=$(allocations "$2") || { echecs=$((echecs + 1)); return; }
    if [ "$court" != "$long" ]; then
        echo "FAIL $2: ${long%% *} heap allocations of ${long##* } bytes, ${court%% *} of ${court##* } for $1"
        echecs=$((echecs + 1))
    else
        echo "ok   $2: ${long%% *} heap allocations (${long##* } bytes), as for $1 (${court##* } bytes)"
    fi
}
comparer resp-court resp-long
comparer resp-court resp-modif-long
comparer client-court client-long
comparer client-court client-nombre-long
echo "memoire: $((4 - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
