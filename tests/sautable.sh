#!/usr/bin/env bash
# sautable.sh DOSSIER NOM COMMANDE...: runs COMMANDE, the test NOM, which may skip, whole or in
# part, printing a line "SKIPPED: reason": its output (both streams) and its status unchanged,
# and each such reason written to DOSSIER/NOM as "NOM: reason", which sauts.sh prints after
# the tests.
dossier=$1
nom=$2
shift 2
mkdir -p "$dossier"
"$@" 2>&1 | tee "$dossier/$nom.sortie"
statut=${PIPESTATUS[0]}
sed -n "s/^SKIPPED: /$nom: /p" "$dossier/$nom.sortie" >"$dossier/$nom"
rm -f "$dossier/$nom.sortie"
[ -s "$dossier/$nom" ] || rm -f "$dossier/$nom"
exit "$statut"
