#!/usr/bin/env bash
# Builds the libFuzzer target for the settings file with clang, AddressSanitizer and UndefinedBehaviorSanitizer.
# Usage: tests/fuzz/build.sh OUTPUT_DIR   (makes OUTPUT_DIR/fuzz_settings)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="${1:?usage: tests/fuzz/build.sh OUTPUT_DIR}"
mkdir -p "$out"
clang="$(command -v clang++-14 || command -v clang++)"

sources=()
while IFS= read -r -d '' f; do
    [ "$f" = "$root/src/app/main.cpp" ] || sources+=("$f")
done < <(find "$root/src" -name '*.cpp' -print0 | sort -z)
includes=(-I"$root/src")

# shellcheck disable=SC2046
"$clang" -std=c++17 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "${includes[@]}" $(pkg-config --cflags sdl SDL_image SDL_mixer x11) \
    "${sources[@]}" "$root/tests/fuzz/fuzz_settings.cpp" \
    -Wl,--wrap=IMG_Load $(pkg-config --libs sdl SDL_image SDL_mixer x11) \
    -o "$out/fuzz_settings"
