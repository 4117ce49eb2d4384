#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang++ in build/fuzz and gives each
# a short bounded run from its seed corpus; fails on a crash or a broken
# property. Skipped, with a message, where clang++ or its libFuzzer runtime
# is missing. VARLUNE_FUZZ_SECONDES sets the run time of each target
# (default 10); the targets run side by side.
set -euo pipefail

DEPOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SORTIE="$DEPOT/build/fuzz"
SECONDES="${VARLUNE_FUZZ_SECONDES:-10}"

essai="$(mktemp -d)"
trap 'rm -rf "$essai"' EXIT
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' \
    > "$essai/essai.cpp"
if ! command -v clang++ >/dev/null \
    || ! clang++ -fsanitize=fuzzer,address,undefined "$essai/essai.cpp" -o "$essai/essai" 2>/dev/null; then
    echo "Fuzzing sauté : clang++ avec libFuzzer est absent (paquets clang et libclang-rt-14-dev)."
    exit 0
fi

cmake -S "$DEPOT/fuzz" -B "$SORTIE" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$SORTIE"

# New inputs go to build/fuzz/corpus, never into the seeds of the repository.
mkdir -p "$SORTIE/artefacts"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
# Each target writes its files in a throw-away folder under TMPDIR: in
# memory they run several times faster than on disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
declare -A pids
for cible in "$SORTIE"/fuzz_*; do
    [ -x "$cible" ] || continue
    nom="$(basename "$cible")"
    nom="${nom#fuzz_}"
    mkdir -p "$SORTIE/corpus/$nom"
    "$cible" -max_total_time="$SECONDES" -timeout=10 -rss_limit_mb=2048 -print_final_stats=0 \
        -artifact_prefix="$SORTIE/artefacts/$nom-" \
        "$SORTIE/corpus/$nom" "$DEPOT/fuzz/corpus/$nom" >"$SORTIE/$nom.log" 2>&1 &
    pids[$nom]=$!
done

reussis=0
echecs=0
for nom in $(printf '%s\n' "${!pids[@]}" | sort); do
    if wait "${pids[$nom]}"; then
        reussis=$((reussis + 1))
        echo "fuzz_$nom : $(grep -Eo '^Done [0-9]+ runs' "$SORTIE/$nom.log" | head -1)"
    else
        echecs=$((echecs + 1))
        echo "fuzz_$nom : ÉCHEC (journal $SORTIE/$nom.log, entrée dans $SORTIE/artefacts/)" >&2
        grep -E 'Propriété rompue|ERROR|SUMMARY|runtime error' "$SORTIE/$nom.log" | head -5 >&2 || true
    fi
done
echo "fuzz: $reussis passed, $echecs failed"
[ "$echecs" -eq 0 ]
