#!/usr/bin/env bash
# Installs what is missing, builds Varlune in Release, prepares the working
# folder and starts the program in it.
set -euo pipefail

DEPOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/paquets.sh
source "$DEPOT/scripts/paquets.sh"
installer_puis_redescendre "$DEPOT/scripts/run.sh"

cmake -S "$DEPOT" -B "$DEPOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$DEPOT/build"

# The working folder: created when missing; the data builder only adds what
# is not there yet, so a user's files are never overwritten.
TRAVAIL="${XDG_DATA_HOME:-$HOME/.local/share}/varlune"
mkdir -p "$TRAVAIL"
if [ -x "$DEPOT/build/data/varlune-data" ]; then
    "$DEPOT/build/data/varlune-data" "$TRAVAIL"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Aucun écran graphique (DISPLAY vide) : lancez « bash scripts/run.sh » depuis la session graphique." >&2
    exit 1
fi
cd "$TRAVAIL"
exec "$DEPOT/build/varlune"
