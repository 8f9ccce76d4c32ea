# Installs the Debian packages that the game and its tests need, when they are missing.
# Sourced by scripts/play, and by the other scripts through scripts/lib.sh.
# shellcheck shell=bash

# What every build of the game needs, and what the desktop's tests need beside it: GoogleTest, Xvfb and the X
# tools that drive the real window, and valgrind, whose header the benchmarks include to count instructions.
BUILD_PACKAGES=(build-essential cmake pkg-config libsdl1.2-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libx11-dev libxext-dev)
TEST_PACKAGES=(googletest libgtest-dev python3 valgrind xvfb xdotool x11-utils x11-apps)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    # dpkg's account of every package is kept back unless the install fails; errors show as they come.
    local log status=0
    log="$(mktemp)"
    { apt_waiting update -qq && DEBIAN_FRONTEND=noninteractive apt_waiting install -y -qq --no-install-recommends \
        "${missing[@]}"; } >"$log" || status=$?
    [ "$status" -eq 0 ] || tail -n 40 "$log"
    rm -f "$log"
    return "$status"
}

# apt_waiting ARGUMENT...: apt-get, as root or through sudo, waiting up to 10 minutes while another apt (an
# update at boot, a software centre) holds its locks. apt-get waits for dpkg's lock when told to, but not for
# the lock of its package lists, so a run that failed on a lock is tried again.
apt_waiting() {
    local sudo=() log status tries
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    log="$(mktemp)"
    for tries in $(seq 120); do
        status=0
        "${sudo[@]}" env DEBIAN_FRONTEND="${DEBIAN_FRONTEND:-}" apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$log" || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$log"; then break; fi
        [ "$tries" -eq 1 ] && echo "Waiting for another apt to finish..." >&2
        sleep 5
    done
    cat "$log" >&2
    rm -f "$log"
    return "$status"
}

# unpack_sdl12_compat DIR: unpacks sdl12-compat (the SDL 1.2 of newer distributions, on top of SDL2) into
# DIR without installing it, and prints the folder that holds its libSDL-1.2.so.0.
unpack_sdl12_compat() {
    install_missing libsdl2-2.0-0 >&2
    chmod 755 "$1"
    (cd "$1" && apt-get download -qq libsdl1.2-compat >/dev/null 2>&1) ||
        { apt_waiting update -qq && (cd "$1" && apt-get download -qq libsdl1.2-compat) >/dev/null; }
    dpkg-deb -x "$1"/libsdl1.2-compat_*.deb "$1/root"
    echo "$1/root/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || echo x86_64-linux-gnu)/sdl12-compat"
}
