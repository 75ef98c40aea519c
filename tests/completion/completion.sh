#!/usr/bin/env bash
# completion.sh VERIFIER COMPLETION: the bash completion COMPLETION of boutique-verifier, with
# the program VERIFIER: "--c" gives --corriger, "--a" gives --apercu when VERIFIER --help lists
# it and nothing otherwise, an unknown "--x" nothing, and a word that starts a folder's name
# gives the folder, never a file. Exits 77 (skipped) where bash-completion is absent.
set -uo pipefail
verifier=$(realpath "$1")
completion=$2
bibliotheque=/usr/share/bash-completion/bash_completion
if [ ! -f "$bibliotheque" ]; then
    echo "SKIPPED: bash-completion is not installed ($bibliotheque is missing)"
    exit 77
fi
# shellcheck source=/dev/null
source "$bibliotheque"
# shellcheck source=/dev/null
source "$completion"

echecs=0
ici=$(mktemp -d)
trap 'rm -rf "$ici"' EXIT
mkdir "$ici/boutique-nord" "$ici/boutique-sud" && : >"$ici/boutique-liste.txt"
cd "$ici" || exit 1

# completer ATTENDU MOT...: completes the last word of the command line "boutique-verifier
# MOT...", the cursor at its end; the answers, one a line, must be ATTENDU
completer() {
    local attendu=$1 obtenu
    shift
    COMP_WORDS=("$verifier" "$@")
    COMP_CWORD=$#
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _boutique_verifier "$verifier" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" \
        2>/dev/null
    obtenu=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    if [ "$obtenu" != "$attendu" ]; then
        echo "FAIL: boutique-verifier $* then Tab gives:"
        printf '  [%s]\n' "${COMPREPLY[@]}"
        echo "rather than:"
        sed 's/.*/  [&]/' <<<"$attendu"
        echecs=$((echecs + 1))
    fi
}

completer --corriger --c
completer "" --x
if "$verifier" --help | grep -q '^[[:blank:]]*--apercu'; then
    completer --apercu --a
else
    completer "" --a
fi
completer $'boutique-nord\nboutique-sud' bou
completer boutique-sud --corriger boutique-s
completer boutique-nord -- boutique-n
exit $((echecs > 0))
