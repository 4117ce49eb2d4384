#!/usr/bin/env bash
# Installs what is missing, builds Varlune with its tests and benchmarks, and
# runs the whole test suite (the benchmarks are built, not run), then the
# fuzz targets for a short while.
set -euo pipefail

DEPOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/paquets.sh
source "$DEPOT/scripts/paquets.sh"
# Where packages can be installed, the fuzzing tools are installed too; a
# user who cannot only skips fuzzing.
if peut_installer; then PAQUETS+=("${PAQUETS_TESTS[@]}"); fi
installer_puis_redescendre "$DEPOT/scripts/test.sh"

cmake -S "$DEPOT" -B "$DEPOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build "$DEPOT/build"
cd "$DEPOT/build"
ctest --output-on-failure --no-tests=error -j"$(nproc)"

# The readers of the user's files under a short fuzzing run (skipped without
# clang++).
bash "$DEPOT/scripts/fuzz.sh"
