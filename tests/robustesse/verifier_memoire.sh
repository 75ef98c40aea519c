#!/usr/bin/env bash
# verifier_memoire.sh VERIFIER: the data-file checker's own code allocates nothing on the heap.
# Under valgrind's memcheck each run must be clean (no error, no leak), and a file of 10,000
# records with findings must make exactly the same heap allocations as a file of one record, in
# count and in bytes: what the C library allocates for its streams and its locale is the same
# for both, so any difference would be the checker's.
set -euo pipefail
exe=$(realpath "$1")
if ! command -v valgrind >/dev/null; then
    echo "verifier_memoire: valgrind is missing" >&2
    exit 1
fi
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# allocations NAME: checks the folder $travail/NAME under memcheck; prints its allocation count
# and bytes, failing on any memcheck error or leak
allocations() {
    local journal="$travail/$1.valgrind" statut=0
    (cd "$travail/$1" && LC_ALL=C valgrind --tool=memcheck --leak-check=full \
        --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
        --error-exitcode=97 --log-file="$journal" "$exe" >/dev/null 2>&1) || statut=$?
    if [ "$statut" -eq 97 ] || ! grep -q 'ERROR SUMMARY: 0 errors' "$journal"; then
        echo "verifier_memoire: $1: memcheck is not clean" >&2
        cat "$journal" >&2
        return 1
    fi
    sed -n 's/.*total heap usage: \([0-9,]*\) allocs, [0-9,]* frees, \([0-9,]*\) bytes allocated.*/\1 \2/p' "$journal" | tr -d ,
}

mkdir -p "$travail/court/donnee" "$travail/long/donnee"
printf '1 2.5 10 3.99\n' >"$travail/court/donnee/articles.txt"
printf '1 0 0\n' >"$travail/court/donnee/client.txt"
# Duplicates, negative values, a flag of 2 and 9,900 records past the capacity, then a comma.
for ((i = 0; i < 10000; ++i)); do printf '%d -2.5 10 3.99\n' $((i % 50)); done >"$travail/long/donnee/articles.txt"
printf '3,5\n' >>"$travail/long/donnee/articles.txt"
for ((i = 0; i < 10000; ++i)); do printf '%d 0 2\n' $((i % 50)); done >"$travail/long/donnee/client.txt"

court=$(allocations court)
long=$(allocations long)
if [ "$court" != "$long" ]; then
    echo "verifier_memoire: one record: $court allocations and bytes; 10,000: $long" >&2
    exit 1
fi
echo "verifier_memoire: memcheck clean; $court allocations and bytes for 1 record and for 10,000"
