# sous_trace.sh: sourced by the checks that run the checker under strace or with the failure
# library preloaded; it only defines a function.
# shellcheck disable=SC2034

# preparerTrace: fails when strace is missing; otherwise makes the check's folder travail,
# removed at exit unless a row failed (echecs), and sets the environment that a traced process
# needs: the C locale, and no LeakSanitizer, which cannot run under ptrace
preparerTrace() {
    if ! command -v strace >/dev/null; then
        echo "FAIL: strace is needed (apt-get install strace)"
        exit 1
    fi
    travail=$(mktemp -d)
    echecs=0
    trap '[ "$echecs" -eq 0 ] && rm -rf "$travail"' EXIT
    export LC_ALL=C
    export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
}
