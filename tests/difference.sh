#!/usr/bin/env bash
# difference.sh: shows how two outputs differ, including what cannot be seen. Run it as
#   bash difference.sh LABEL EXPECTED ACTUAL [MAX_BYTES]
# or source it for the functions difference and rapporter. The harness of the end-to-end cases and the shell
# checks of tests/robustesse/ print every difference through it.

# visible: marks on standard input what a terminal hides, as cat -A does (a tab is ^I, another
# control character ^X, each line end $), but leaves UTF-8 as it is; prints the result
visible() {
    perl -pe 's/([\x00-\x08\x0b-\x1f\x7f])/"^" . chr(ord($1) ^ 0x40)/ge; s/\t/^I/g; s/\n/\$\n/'
}

# difference LABEL EXPECTED ACTUAL [MAX_BYTES]: prints the unified diff of the two files under
# a title naming LABEL, made visible, cut after MAX_BYTES bytes of diff (default: none); returns
# 0 when they are the same (and prints nothing), 1 otherwise
difference() {
    local label=$1 attendu=$2 obtenu=$3 max=${4:-}
    if cmp -s -- "$attendu" "$obtenu"; then
        return 0
    fi
    echo "$label, expected against actual (^I a tab, \$ a line end):"
    if [ -n "$max" ]; then
        diff -u --label expected --label actual -- "$attendu" "$obtenu" | head -c "$max" | visible
    else
        diff -u --label expected --label actual -- "$attendu" "$obtenu" | visible
    fi
    return 1
}

# rapporter NAME FOLDER FAULTS [MAX_BYTES]: the verdict of one row of a check, whose FOLDER holds
# attendu.out, obtenu.out, attendu.err and obtenu.err: "ok" when the streams are as expected and
# FAULTS (what else the row found wrong) is empty, otherwise FAIL with all that differs, the
# folder being kept, and each stream's difference; returns 1 on a failure
rapporter() {
    local nom=$1 ici=$2 faux=$3 max=${4:-}
    cmp -s "$ici/attendu.out" "$ici/obtenu.out" || faux+="stdout differs; "
    cmp -s "$ici/attendu.err" "$ici/obtenu.err" || faux+="stderr differs; "
    if [ -z "$faux" ]; then
        echo "ok   $nom"
        return 0
    fi
    echo "FAIL $nom: $faux(its folder is kept: $ici)"
    difference stdout "$ici/attendu.out" "$ici/obtenu.out" $max
    difference stderr "$ici/attendu.err" "$ici/obtenu.err" $max
    return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    difference "$@"
    exit 0
fi
