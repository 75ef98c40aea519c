#!/usr/bin/env bash
# lancer.sh BUILD_DIR [SECONDS] [CORPUS_DIR]: runs both fuzz targets of BUILD_DIR (configured with
# -DBOUTIQUE_FUZZ=ON and clang++) side by side for SECONDS each (60 by default). The seed corpus
# is drawn from the end-to-end cases: their inputs for the sessions, their data files (shared
# ones included) for the loaders. New inputs go to CORPUS_DIR/<target> when given (kept for the
# next run), to a temporary directory otherwise. A crash, a run over one second, a leak or a sanitizer report
# fails; the target's log and the input that did it are then shown.
set -u
racine=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
duree=${2:-60}
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
corpus=${3:-$travail/corpus}
corpus=$(mkdir -p "$corpus" && realpath "$corpus")

mkdir -p "$travail/graines/session" "$travail/graines/chargement"
for f in "$racine"/tests/cases/*/*/stdin "$racine"/tests/cases/*/*/stdin.d/* \
    "$racine"/tests/robustesse/locale/*/stdin; do
    [ -f "$f" ] && cp "$f" "$travail/graines/session/$(printf '%s' "$f" | sha1sum | cut -c1-16)"
done
for f in "$racine"/tests/cases/*/*/donnee/*.txt "$racine"/tests/donnees/*/*.txt \
    "$racine"/tests/robustesse/locale/*/donnee/*.txt "$racine"/donnee/*.txt; do
    [ -f "$f" ] && cp "$f" "$travail/graines/chargement/$(printf '%s' "$f" | sha1sum | cut -c1-16)"
done

# lancer TARGET: runs one target in the background; its log goes to $travail/TARGET.log
lancer() {
    local cible=$1
    mkdir -p "$corpus/$cible" "$travail/artefacts/$cible"
    # The targets work in a directory of their own below TMPDIR; paths given to them are absolute.
    TMPDIR="$travail" ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
        "$build/fuzz/fuzz_$cible" -max_total_time="$duree" -timeout=1 -rss_limit_mb=2048 \
        -detect_leaks=1 -close_fd_mask=2 -print_final_stats=1 -dict="$racine/fuzz/$cible.dict" \
        -artifact_prefix="$travail/artefacts/$cible/" "$corpus/$cible" "$travail/graines/$cible" \
        >"$travail/$cible.log" 2>&1
}

lancer chargement &
pid_chargement=$!
lancer session &
pid_session=$!

echecs=0
for cible in chargement session; do
    pid_var="pid_$cible"
    if wait "${!pid_var}"; then
        echo "ok   fuzz_$cible: $(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$travail/$cible.log" | grep -Eo '[0-9]+$') runs in ${duree} s"
    else
        echecs=$((echecs + 1))
        echo "FAIL fuzz_$cible; the end of its log:"
        grep -vE '^#[0-9]+' "$travail/$cible.log" | tail -n 60
        for artefact in "$travail/artefacts/$cible"/*; do
            [ -f "$artefact" ] || continue
            echo "input $(basename "$artefact") (base64; save it and run: $build/fuzz/fuzz_$cible FILE):"
            head -c 4096 "$artefact" | base64
        done
    fi
done
echo "fuzz: $((2 - echecs)) passed, $echecs failed"
[ "$echecs" -eq 0 ]
