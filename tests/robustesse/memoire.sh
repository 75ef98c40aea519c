#!/usr/bin/env bash
# memoire.sh BOUTIQUE VERIFIER: the programs' own code allocates nothing on the heap. Under
# valgrind's memcheck every run must be clean (no error, no leak), and a long run must make
# exactly the same heap allocations as a short one, in count and in bytes: a long session of each
# interface of boutique, and for boutique-verifier data files of 10,000 records with findings
# against files of one record, checked, then mended by --corriger (10,000 lines to mend against
# one). What the C library allocates for its own streams, data files and locale is the same for
# both runs, so any difference is the program's.
set -euo pipefail
boutique=$(realpath "$1")
verifier=$(realpath "$2")
if ! command -v valgrind >/dev/null; then
    echo "memoire: valgrind is missing" >&2
    exit 1
fi
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# repeter N TEXT: TEXT written N times; prints it
repeter() {
    local i
    for ((i = 0; i < $1; ++i)); do printf '%s' "$2"; done
}

# allocations EXE NAME STATUS: runs EXE under memcheck in $travail/NAME, standard input from its
# file entree (absent: none), its arguments the lines of its file arguments (absent: none);
# prints its allocation count and bytes, failing on any memcheck error or leak, or on an exit
# status other than STATUS
allocations() {
    local ici="$travail/$2" entree=/dev/null statut=0 arguments=()
    [ -f "$ici/entree" ] && entree="$ici/entree"
    [ -f "$ici/arguments" ] && mapfile -t arguments <"$ici/arguments"
    (cd "$ici" && LC_ALL=C valgrind --tool=memcheck --leak-check=full \
        --show-leak-kinds=definite,indirect,possible --errors-for-leak-kinds=definite,indirect,possible \
        --error-exitcode=97 --log-file="$ici.valgrind" "$1" "${arguments[@]}" <"$entree" >/dev/null 2>&1) || statut=$?
    if [ "$statut" -ne "$3" ] || ! grep -q 'ERROR SUMMARY: 0 errors' "$ici.valgrind"; then
        echo "memoire: $2: memcheck is not clean, or exit status $statut where $3 was expected" >&2
        cat "$ici.valgrind" >&2
        return 1
    fi
    sed -n 's/.*total heap usage: \([0-9,]*\) allocs, [0-9,]* frees, \([0-9,]*\) bytes allocated.*/\1 \2/p' "$ici.valgrind" | tr -d ,
}

echecs=0
comparaisons=0
# comparer EXE SHORT STATUS_SHORT LONG STATUS_LONG: the two runs must make the same heap
# allocations
comparer() {
    local court long
    comparaisons=$((comparaisons + 1))
    court=$(allocations "$1" "$2" "$3") || { echecs=$((echecs + 1)); return; }
    long=$(allocations "$1" "$4" "$5") || { echecs=$((echecs + 1)); return; }
    if [ "$court" != "$long" ]; then
        echo "FAIL $4: ${long%% *} heap allocations of ${long##* } bytes, ${court%% *} of ${court##* } for $2"
        echecs=$((echecs + 1))
    else
        echo "ok   $4: ${long%% *} heap allocations (${long##* } bytes), as for $2 (${court##* } bytes)"
    fi
}

# ---- boutique: sessions on the same small data files.
# seance NAME: the folder of the session NAME, its input read from standard input
seance() {
    mkdir -p "$travail/$1/donnee"
    printf '1 2.5 10 3.99\n7 1.5 2 3.456\n12 2.5 10 4.99\n' >"$travail/$1/donnee/articles.txt"
    printf '1 0 0\n2 12.5 1\n3 4.2 0\n' >"$travail/$1/donnee/client.txt"
    cat >"$travail/$1/entree"
}
login=$'2\n100\n50\n1\n'
# Manager: one operation per run, so a long session is many refused answers before it.
printf '1\n7\n' | seance resp-court
{ printf '1\n'; repeter 300 $'8\nabc\n-\n'; printf '2\n'; repeter 300 $'0\n-5\nabc\n'; printf '7\n'; } | seance resp-long
{ printf '1\n6\n'; repeter 200 $'0\nx\n'; printf '7\n'; repeter 200 $'0\n'; printf '2.5 3 4.5\n'; } | seance resp-modif-long
# Client: every operation of the menu, many times over.
printf '%s9\n' "$login" | seance client-court
{ printf '%s' "$login"; repeter 300 $'2\n12 1\n2\n7 2\n1\n3\n12\n3\n7\n3\n99\n4\nabc\n1\n'; printf '9\n'; } | seance client-long
# A number of 100000 digits is read in fixed storage.
{ printf '2\n1'; repeter 1000 "$(repeter 100 0)"; printf '\n50\n1\n9\n'; } | seance client-nombre-long

comparer "$boutique" resp-court 0 resp-long 0
comparer "$boutique" resp-court 0 resp-modif-long 0
comparer "$boutique" client-court 0 client-long 0
comparer "$boutique" client-court 0 client-nombre-long 0

# ---- boutique-verifier: one record a file, clean, against 10,000 records a file with findings
# (status 1): duplicates, negative values, a flag of 2 and 9,900 records past the capacity, then
# a comma.
mkdir -p "$travail/verifier-court/donnee" "$travail/verifier-long/donnee"
printf '1 2.5 10 3.99\n' >"$travail/verifier-court/donnee/articles.txt"
printf '1 0 0\n' >"$travail/verifier-court/donnee/client.txt"
for ((i = 0; i < 10000; ++i)); do printf '%d -2.5 10 3.99\n' $((i % 50)); done >"$travail/verifier-long/donnee/articles.txt"
printf '3,5\n' >>"$travail/verifier-long/donnee/articles.txt"
for ((i = 0; i < 10000; ++i)); do printf '%d 0 2\n' $((i % 50)); done >"$travail/verifier-long/donnee/client.txt"

comparer "$verifier" verifier-court 0 verifier-long 1

# ---- boutique-verifier --corriger: both files mended, one line each against 10,000 lines each
# (each with a decimal comma, a letter O for a zero and a CR LF end, after a byte order mark and a
# header), then checked (status 1 for the long files' duplicates and records past the capacity).
mkdir -p "$travail/corriger-court/donnee" "$travail/corriger-long/donnee"
printf -- '--corriger\n' >"$travail/corriger-court/arguments"
cp "$travail/corriger-court/arguments" "$travail/corriger-long/arguments"
printf '\xef\xbb\xbfref poids volume prix\r\n1 2,5 1O 3.99\r\n' >"$travail/corriger-court/donnee/articles.txt"
printf '1 0,5 0\r\n' >"$travail/corriger-court/donnee/client.txt"
{
    printf '\xef\xbb\xbfref poids volume prix\r\n'
    for ((i = 0; i < 10000; ++i)); do printf '%d 2,5 1O 3.99\r\n' $((i % 50)); done
} >"$travail/corriger-long/donnee/articles.txt"
for ((i = 0; i < 10000; ++i)); do printf '%d 0,5 0\r\n' $((i % 50)); done >"$travail/corriger-long/donnee/client.txt"

comparer "$verifier" corriger-court 0 corriger-long 1

echo "memoire: $((comparaisons - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
