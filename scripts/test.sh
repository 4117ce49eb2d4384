#!/usr/bin/env bash
# Installs what is missing, builds Varlune with its tests and benchmarks, and
# runs the whole test suite (the benchmarks are built, not run).
set -euo pipefail

DEPOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/paquets.sh
source "$DEPOT/scripts/paquets.sh"
installer_puis_redescendre "$DEPOT/scripts/test.sh"

cmake -S "$DEPOT" -B "$DEPOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build "$DEPOT/build"
cd "$DEPOT/build"
ctest --output-on-failure --no-tests=error -j"$(nproc)"
