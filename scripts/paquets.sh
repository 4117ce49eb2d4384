# shellcheck shell=bash
# Sourced by run.sh and test.sh: the Debian 12 packages Varlune needs, and
# the step that installs the missing ones.

PAQUETS=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-multimedia-dev libgl-dev
    libbenchmark-dev
    xvfb xauth imagemagick
    fonts-dejavu-core fonts-liberation2 fonts-comic-neue
    fonts-crosextra-caladea fonts-open-sans
    hunspell-fr-comprehensive
    locales
)

# Only the test command needs these: clang++ and its libFuzzer runtime build
# the fuzz targets of fuzz/.
PAQUETS_TESTS=(clang libclang-rt-14-dev)

paquets_manquants() {
    local p
    for p in "${PAQUETS[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            printf '%s\n' "$p"
        fi
    done
}

# Whether packages can be installed here: as root, or through sudo.
peut_installer() {
    [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null
}

# Installs what is missing, non-interactively: as root directly (a root
# login or a container often has no sudo), otherwise through sudo, which is
# then asked for apt-get alone. Without either, prints the line to run as
# root and fails.
installer_paquets() {
    local manquants
    mapfile -t manquants < <(paquets_manquants)
    if [ "${#manquants[@]}" -eq 0 ]; then
        return 0
    fi
    if ! peut_installer; then
        echo "Paquets manquants. Installez-les d'abord en root, puis relancez :" >&2
        echo "apt-get install -y --no-install-recommends ${manquants[*]}" >&2
        return 1
    fi
    local root=()
    if [ "$(id -u)" -ne 0 ]; then root=(sudo); fi
    echo "Installation de : ${manquants[*]}"
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update </dev/null
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${manquants[@]}" </dev/null
}

# Installs what is missing; then, when started through sudo all the same,
# runs the calling script again as the user who asked, since only the
# packages need root (a build folder or working folder owned by root would
# lock the user out).
installer_puis_redescendre() {
    local script="$1" depot
    depot="$(cd "$(dirname "$script")/.." && pwd)"
    if [ "${VARLUNE_PAQUETS_PRETS:-}" = 1 ]; then
        return 0
    fi
    installer_paquets
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ] \
        && [ "$(stat -c %U "$depot")" = "$SUDO_USER" ] && command -v sudo >/dev/null; then
        local garder=(VARLUNE_PAQUETS_PRETS=1) v
        for v in DISPLAY WAYLAND_DISPLAY XAUTHORITY XDG_RUNTIME_DIR XDG_DATA_HOME; do
            if [ -n "${!v:-}" ]; then garder+=("$v=${!v}"); fi
        done
        exec sudo -u "$SUDO_USER" -H env "${garder[@]}" bash "$script"
    fi
}
