# Which SDL 1.2 a program loads, the classic one or sdl12-compat on top of SDL2; sourced by scripts/window.sh
# and scripts/compat-test.
# shellcheck shell=bash

# sdl12_in_use PROGRAM: the SDL 1.2 the program loads as the dynamic loader finds it now (LD_LIBRARY_PATH
# included), e.g. "classic 1.2.15" or "sdl12-compat 1.2.68 on SDL2 2.32.4"; fails when it loads none.
# sdl12-compat is told by the SDL2 it loads at run time (its file names libSDL2-2.0.so.0), the versions by the
# libraries' file names: sdl12-compat's ends in its version, the classic one's in libtool's numbers for
# 1.2.N (0.AGE.REVISION, N = AGE + REVISION), SDL2's in 0.MINOR00.PATCH.
sdl12_in_use() {
    local library file
    library="$(ldd "$1" 2>/dev/null | awk '$1 == "libSDL-1.2.so.0" && $2 == "=>" {print $3; exit}')"
    [ -n "$library" ] && [ -e "$library" ] || { echo "no SDL 1.2"; return 1; }
    file="$(basename "$(readlink -f "$library")")"
    if LC_ALL=C grep -qa 'libSDL2-2\.0\.so\.0' "$library"; then
        echo "sdl12-compat ${file#libSDL-1.2.so.} on $(sdl2_in_use)"
    elif [[ $file =~ ^libSDL-1\.2\.so\.0\.([0-9]+)\.([0-9]+)$ ]]; then
        echo "classic 1.2.$((BASH_REMATCH[1] + BASH_REMATCH[2]))"
    else
        echo "classic ($file)"
    fi
}

# The SDL2 that sdl12-compat opens: the first libSDL2-2.0.so.0 of LD_LIBRARY_PATH, else the system's.
sdl2_in_use() {
    local folder library="" file
    local -a folders
    IFS=: read -ra folders <<<"${LD_LIBRARY_PATH:-}"
    for folder in "${folders[@]}"; do
        [ -n "$folder" ] && [ -e "$folder/libSDL2-2.0.so.0" ] && { library="$folder/libSDL2-2.0.so.0"; break; }
    done
    [ -n "$library" ] ||
        library="$(PATH="$PATH:/sbin:/usr/sbin" ldconfig -p 2>/dev/null | awk '$1 == "libSDL2-2.0.so.0" {print $NF; exit}')"
    [ -n "$library" ] || { echo "no SDL2"; return 0; }
    file="$(basename "$(readlink -f "$library")")"
    if [[ $file =~ ^libSDL2-2\.0\.so\.0\.([0-9]+)00\.([0-9]+)$ ]]; then
        echo "SDL2 2.${BASH_REMATCH[1]}.${BASH_REMATCH[2]}"
    else
        echo "SDL2 ($file)"
    fi
}
