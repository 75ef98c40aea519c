#!/usr/bin/env bash
# sans_permission.sh BINARY: data files that exist but cannot be read are reported like missing
# ones ("fopen: Permission denied"), and the run goes on with empty tables. Root reads a file of
# mode 000, so as root the program runs as the unprivileged user 65534 (setpriv; a user
# namespace would not do: its root still reads the file). Every folder of the check is 0755 and
# the program is copied into it (the build folder may be closed to that user), so that the
# refusal comes from the file itself and not from a folder on its way; a control row has the
# same user read ordinary files in the same place.
set -u
exe=$(realpath "$1")
. "$(dirname "$0")/textes.sh"
. "$(dirname "$0")/../difference.sh"
. "$(dirname "$0")/sans_privilege.sh"

preparerSansPrivilege "$exe" boutique
echecs=0
# The folder is kept when a row fails, for its files to be looked at.
trap '[ "$echecs" -eq 0 ] && rm -rf "$travail"' EXIT

catalogue=$'1 2.5 10 3.99\n'
registre=$'1 0 0\n'
entree=$'2\n100\n50\n1\n9\n'

# ligne NAME MODE STDOUT STDERR: runs the client login of client 1 on data files of mode MODE,
# in a folder of its own; counts a failure with what differed
ligne() {
    local nom=$1 mode=$2 ici="$travail/$1"
    mkdir -p "$ici/donnee"
    chmod 0755 "$ici" "$ici/donnee"
    printf '%s' "$catalogue" >"$ici/donnee/articles.txt"
    printf '%s' "$registre" >"$ici/donnee/client.txt"
    chmod "$mode" "$ici/donnee/articles.txt" "$ici/donnee/client.txt"
    printf '%s' "$entree" >"$ici/entree"
    printf '%s' "$3" >"$ici/attendu.out"
    printf '%s' "$4" >"$ici/attendu.err"
    chmod 0644 "$ici/entree"
    local statut=0
    (cd "$ici" && LC_ALL=C timeout 10 "${utilisateur[@]}" "$travail/boutique" <entree \
        >obtenu.out 2>obtenu.err) || statut=$?
    local faux=""
    [ "$statut" -eq 0 ] || faux+="exit status $statut; "
    [ "$(stat -c %a "$ici/donnee/articles.txt" "$ici/donnee/client.txt" | tr '\n' ' ')" = "$mode $mode " ] \
        || faux+="modes changed; "
    [ "$(cat "$ici/donnee/articles.txt"; echo .)" = "$catalogue." ] || faux+="articles.txt changed; "
    [ "$(cat "$ici/donnee/client.txt"; echo .)" = "$registre." ] || faux+="client.txt changed; "
    [ "$(ls -A "$ici/donnee")" = "$(printf 'articles.txt\nclient.txt')" ] || faux+="donnee/ entries changed; "
    rapporter "$nom" "$ici" "$faux" || echecs=$((echecs + 1))
}

debut="$choix$client$taille$charge$numero"
# Control: the same user reads ordinary files there, so a refusal can only come from a file.
ligne fichiers-lisibles 644 "$debut$menu_client$choisir"$'Au revoir !\n' ''
ligne fichiers-sans-permission 0 "$debut"$'Client non trouvé. Impossible d\'utiliser l\'application.\n' \
    $'fopen: Permission denied\nfopen: Permission denied\n'
if [ "$echecs" -gt 0 ] && [ "${#utilisateur[@]}" -gt 0 ]; then
    echo "note: user 65534 runs the program from its row's folder, which it and donnee/ must let"
    echo "      that user search (0755); a closed folder refuses before the files do"
fi
echo "sans permission: $((2 - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
