# sans_privilege.sh: sourced by the checks whose program must meet the system's permission checks;
# it only defines a function.
# shellcheck disable=SC2034

# preparerSansPrivilege EXE NAME: makes the check's folder travail (mode 0755) with a copy of EXE
# named NAME in it (the build folder may be closed to an unprivileged user), and sets utilisateur
# to the command that runs a program as user 65534 when the tests run as root (setpriv; a user
# namespace would not do: its root still reads a file of mode 000), or to nothing; fails when
# root has no setpriv
preparerSansPrivilege() {
    travail=$(mktemp -d)
    chmod 0755 "$travail"
    cp "$1" "$travail/$2"
    chmod 0755 "$travail/$2"
    utilisateur=()
    if [ "$(id -u)" -eq 0 ]; then
        if ! command -v setpriv >/dev/null; then
            echo "FAIL: running as root, and setpriv (util-linux) is missing to drop privileges"
            exit 1
        fi
        utilisateur=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
}
