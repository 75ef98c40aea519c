#!/usr/bin/env bash
# terminal.sh BINARY: the program in a real terminal, as a person uses it: tmux types the answers
# (send-keys) only once the prompt is on screen (capture-pane), the accents and "°" show as such
# in a UTF-8 terminal, a refused answer brings the retry, and Ctrl-D at a prompt ends the program
# with status 0 and gives the shell back on a line of its own: the program ends the line that its
# prompt left open, and only that one. Exits 77 (skipped) where tmux is absent.
set -u
exe=$(realpath "$1")
if ! command -v tmux >/dev/null; then
    echo "SKIPPED: tmux is not installed"
    exit 77
fi
travail=$(mktemp -d)
socket="boutique-terminal-$$"
# The socket lives in the test's own directory, so nothing of it outlives the test.
export TMUX_TMPDIR="$travail"
unset TMUX
# The tmux server is this test's own: it goes on every way out.
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$travail"' EXIT
trap 'exit 1' INT TERM HUP
mkdir -p "$travail/donnee"
printf '1 2.5 10 3.99\n7 1.5 2 3.456\n12 2.5 10 4.99\n' >"$travail/donnee/articles.txt"
printf '1 0 0\n2 12.5 1\n3 4.2 0\n' >"$travail/donnee/client.txt"

# ecran: the visible pane; prints it
ecran() {
    tmux -L "$socket" capture-pane -p -t "$session" 2>&1
}

# derniereLigne: the last line of the pane that is not blank; prints it
derniereLigne() {
    ecran | sed -e 's/[[:space:]]*$//' | grep -v '^$' | tail -n 1
}

# auCurseur N: the N lines of the pane that end at the cursor's line, each without its leading
# and trailing blanks (a tab shows as blanks); prints them
auCurseur() {
    local y
    y=$(tmux -L "$socket" display-message -p -t "$session" '#{cursor_y}')
    ecran | head -n "$((y + 1))" | tail -n "$1" | sed -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//'
}

# attendre PROMPT: waits until the cursor's line ends with PROMPT (its trailing blanks aside);
# fails after 10 s
attendre() {
    local invite="${1%"${1##*[! ]}"}"
    local essai
    for ((essai = 0; essai < 100; ++essai)); do
        if [[ "$(derniereLigne)" == *"$invite" ]]; then
            return 0
        fi
        sleep 0.1
    done
    echo "FAIL: prompt not on screen: '$1'; screen:"
    ecran
    exit 1
}

# voir TEXT: the pane must show TEXT somewhere; fails otherwise
voir() {
    if ! ecran | grep -qF -- "$1"; then
        echo "FAIL: not on screen: '$1'; screen:"
        ecran
        exit 1
    fi
}

# taper KEYS...: types the keys, then Enter
taper() {
    tmux -L "$socket" send-keys -t "$session" -l -- "$1"
    tmux -L "$socket" send-keys -t "$session" Enter
}

# demarrer NAME: a fresh shell in a new session NAME of the test's server, in the data's
# directory; the later commands talk to it
demarrer() {
    session=$1
    tmux -L "$socket" -u -f /dev/null new-session -d -s "$session" -x 150 -y 80 \
        env -i PATH="$PATH" TERM=screen LC_ALL=C.UTF-8 PS1='$ ' bash --norc --noprofile
    attendre '$'
    taper "cd '$travail' && clear"
    attendre '$'
}

# rendreLaMain LINE...: Ctrl-D ends the program; the lines above the shell's prompt must be the
# given ones, and the prompt alone on the line after them; the shell says status 0
rendreLaMain() {
    tmux -L "$socket" send-keys -t "$session" C-d
    attendre '$'
    local attendu
    attendu=$(printf '%s\n' "$@" '$')
    if [ "$(auCurseur "$(($# + 1))")" != "$attendu" ]; then
        echo "FAIL: after Ctrl-D the screen does not end with:"
        echo "$attendu"
        echo "screen:"
        ecran
        exit 1
    fi
    taper 'echo "statut=$?"'
    attendre '$'
    voir 'statut=0'
}

# The manager: choice, menu with its accents, a refused answer, Ctrl-D at the retry.
demarrer responsable
taper "'$exe'"
attendre "Vous choisissez l'interface n°: "
voir "2. Interface 'Client'     : Pour les clients"
taper 1
attendre 'Vous choisissez: '
voir "Vous avez choisit l'interface responsable."
voir '7 : Réinitialiser le panier.'
taper 8
attendre 'Veuillez entrer un choix valide : '
rendreLaMain 'Veuillez entrer un choix valide :'
echo "ok   manager: prompts, accents, retry, Ctrl-D"

# Ctrl-D at the interface choice: the prompt's line ends before the invalid-answer message.
demarrer choix
taper "'$exe'"
attendre "Vous choisissez l'interface n°: "
rendreLaMain "Vous choisissez l'interface n°:" 'Veuillez entrer un choix valide !'
echo "ok   interface choice: Ctrl-D"

# Ctrl-D after a question that ends its own line: no empty line comes before the shell's prompt.
demarrer recherche
taper "'$exe'"
attendre "Vous choisissez l'interface n°: "
taper 1
attendre 'Vous choisissez: '
taper 2
attendre "Quelle est la référence de l'article à rechercher ?"
rendreLaMain "Quelle est la référence de l'article à rechercher ?"
echo "ok   search: Ctrl-D after a whole line"

# The client: login, an article added, its recapitulation, Ctrl-D at the menu.
demarrer client
taper "'$exe'"
attendre "Vous choisissez l'interface n°: "
taper 2
attendre 'Veuillez saisir la taille disponible du véhicule (en litres) : '
taper 100
attendre 'Veuillez saisir la charge maximale autorisée (en kg) : '
taper 50
attendre 'Veuillez saisir votre numéro de client : '
taper 1
attendre 'Vous choisissez: '
voir '1 : Afficher le récapitulatif du panier.'
voir "4 : Modifier la quantité d'un article du panier."
taper abc
attendre 'Veuillez entrer un choix valide : '
taper 2
attendre "Entrez la référence de l'article : "
taper 12
attendre 'Entrez la quantité : '
taper 3
attendre 'Vous choisissez: '
voir 'Récap :'
voir 'Prix total à payer: 14.97 euros'
rendreLaMain 'Vous choisissez:'
echo "ok   client: prompts, accents, retry, recapitulation, Ctrl-D"
echo "terminal: 4 passed, 0 failed"
