# Installs the Debian packages that the game and its tests need, when they are missing.
# Sourced by scripts/play, and by the other scripts through scripts/lib.sh.
# shellcheck shell=bash
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(build-essential cmake pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libx11-dev libxext-dev)

# unpack_sdl12_compat DIR: unpacks sdl12-compat (the SDL 1.2 of newer distributions, on top of SDL2) into
# DIR without installing it, and prints the folder that holds its libSDL-1.2.so.0.
unpack_sdl12_compat() {
    install_missing libsdl2-2.0-0 >&2
    chmod 755 "$1"
    (cd "$1" && apt-get download -qq libsdl1.2-compat >/dev/null 2>&1) ||
        { apt-get update -qq && (cd "$1" && apt-get download -qq libsdl1.2-compat) >/dev/null; }
    dpkg-deb -x "$1"/libsdl1.2-compat_*.deb "$1/root"
    echo "$1/root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/sdl12-compat"
}
