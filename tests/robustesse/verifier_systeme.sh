#!/usr/bin/env bash
# verifier_systeme.sh VERIFIER: what the data-file checker takes from the system. A data file
# that cannot be read for lack of permission gives the system's reason and status 2 (as root the
# checker runs as the unprivileged user 65534 through setpriv, since root reads a file of mode
# 000; a control row has the same user read ordinary files). Under fr_FR.UTF-8 the reasons come
# in French with their accents, while decimal numbers keep their point. The French rows say
# SKIPPED without that locale, and fail instead when BOUTIQUE_LOCALE_EXIGEE is set.
set -u
exe=$(realpath "$1")
. "$(dirname "$0")/../difference.sh"
. "$(dirname "$0")/sans_privilege.sh"

preparerSansPrivilege "$exe" boutique-verifier
echecs=0
trap '[ "$echecs" -eq 0 ] && rm -rf "$travail"' EXIT

# ligne NAME LOCALE MODE STATUS STDOUT STDERR: checks a folder whose articles.txt has mode MODE
# (absent: no file) and whose client.txt holds one client of kitty -0.5, with LANG=LOCALE and no
# other locale variable; counts a failure with what differed
ligne() {
    local nom=$1 langue=$2 mode=$3 ici="$travail/$1"
    mkdir -p "$ici/donnee"
    chmod 0755 "$ici" "$ici/donnee"
    if [ "$mode" != absent ]; then
        printf '1 2.5 10 3.99\n' >"$ici/donnee/articles.txt"
        chmod "$mode" "$ici/donnee/articles.txt"
    fi
    printf '1 -0.5 0\n' >"$ici/donnee/client.txt"
    chmod 0644 "$ici/donnee/client.txt"
    printf '%s' "$5" >"$ici/attendu.out"
    printf '%s' "$6" >"$ici/attendu.err"
    local statut=0
    (cd "$ici" && env -u LC_ALL -u LANGUAGE -u LC_MESSAGES -u LC_CTYPE -u LC_NUMERIC \
        LANG="$langue" timeout 10 "${utilisateur[@]}" "$travail/boutique-verifier" \
        >obtenu.out 2>obtenu.err) || statut=$?
    local faux=""
    [ "$statut" -eq "$4" ] || faux+="exit status $statut, expected $4; "
    if [ "$mode" != absent ]; then
        [ $((8#$(stat -c %a "$ici/donnee/articles.txt"))) -eq $((8#$mode)) ] || faux+="mode changed; "
    fi
    [ "$(ls -A "$ici/donnee" | tr '\n' ' ')" = "$([ "$mode" = absent ] || printf 'articles.txt ')client.txt " ] \
        || faux+="donnee/ entries changed; "
    rapporter "$nom" "$ici" "$faux" || echecs=$((echecs + 1))
}

articles=$'donnee/articles.txt : 1 article, fichier lu en entier.\n'
# A kitty read as -0.5 is reported; read as -0 (a decimal comma taken from the locale), it is not.
clients=$'donnee/client.txt:1:3: valeur négative pour la cagnotte : « -0.5 ».\n'
clients+=$'     1 | 1 -0.5 0\n'
clients+=$'       |   ^\n'
clients+=$'donnee/client.txt : 1 client, fichier lu en entier.\n'
# A catalogue that cannot be read still gets its summary: what the program will do without it.
illisible=$'donnee/articles.txt : illisible : le programme travaillera avec un catalogue vide.\n'
ligne lisible C 644 1 "$articles$clients" ''
ligne sans-permission C 000 2 "$illisible$clients" \
    $'boutique-verifier : impossible d\'ouvrir « donnee/articles.txt » : Permission denied\n'

francais=non
if locale -a 2>/dev/null | grep -qix 'fr_fr\.utf-\?8' \
    && [ "$(LC_ALL=fr_FR.UTF-8 locale decimal_point 2>/dev/null)" = "," ]; then
    francais=oui
fi
if [ "$francais" = oui ]; then
    ligne francais-lisible fr_FR.UTF-8 644 1 "$articles$clients" ''
    ligne francais-absent fr_FR.UTF-8 absent 2 "$illisible$clients" \
        $'boutique-verifier : impossible d\'ouvrir « donnee/articles.txt » : Aucun fichier ou dossier de ce type\n'
    ligne francais-sans-permission fr_FR.UTF-8 000 2 "$illisible$clients" \
        $'boutique-verifier : impossible d\'ouvrir « donnee/articles.txt » : Permission non accordée\n'
elif [ -n "${BOUTIQUE_LOCALE_EXIGEE:-}" ]; then
    echo "FAIL: the locale fr_FR.UTF-8 is not installed (locale -a), or has no decimal comma"
    echecs=$((echecs + 1))
else
    echo "SKIPPED: the rows under fr_FR.UTF-8 (generate that locale: .ci/setup, as root)"
fi

# Findings that cannot be written: status 2 and the reason, never a clean status.
mkdir -p "$travail/sortie-pleine/donnee"
printf '1 -1 1 1\n' >"$travail/sortie-pleine/donnee/articles.txt"
: >"$travail/sortie-pleine/donnee/client.txt"
statut=0
(cd "$travail/sortie-pleine" && LC_ALL=C timeout 10 "$exe" >/dev/full 2>erreur) || statut=$?
if [ "$statut" -eq 2 ] && [ "$(cat "$travail/sortie-pleine/erreur")" = \
    "boutique-verifier : impossible d'écrire les constats : No space left on device" ]; then
    echo "ok   sortie-pleine"
else
    echecs=$((echecs + 1))
    echo "FAIL sortie-pleine: exit status $statut, stderr: $(cat "$travail/sortie-pleine/erreur")"
fi

if [ "$echecs" -gt 0 ]; then
    echo "verifier, system: $echecs failed"
    exit 1
fi
echo "verifier, system: all passed"
