#!/usr/bin/env bash
# Makes the site's icons in web/icons/ from the desktop icon (dist/icons): 192 and 512 pixels for the web app
# manifest, a maskable 512 whose dice keep inside the round safe zone, and the 180-pixel apple-touch-icon.
# The same desktop icon and ImageMagick give the same files (-strip drops the time stamps).
# Usage: web/icons/make-icons.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/lib.sh"
install_missing imagemagick
out="$root/web/icons"
icon="$root/dist/icons/hicolor/256x256/apps/wuxal.png"
# The wood of the table, the manifest's theme colour: the plain ground behind the maskable and the apple icons.
wood='#442714'

# write OUTPUT CONVERT-ARGUMENTS...
write() { local to="$1"; shift; convert "$@" -strip -define png:exclude-chunks=date,time "$to"; }
write "PNG32:$out/wuxal-192.png" "$icon" -filter Lanczos -resize 192x192
write "PNG32:$out/wuxal-512.png" "$icon" -filter Lanczos -resize 512x512
# A launcher may cut a maskable icon to any shape that holds the middle circle of 80 % of its width; the dice
# drawn at 62 % stay inside it.
write "PNG24:$out/wuxal-maskable-512.png" -size 512x512 "xc:$wood" \( "$icon" -filter Lanczos -resize 320x320 \) \
    -gravity center -composite
# iOS shows see-through parts black, so the apple-touch-icon is opaque.
write "PNG24:$out/apple-touch-icon.png" -size 180x180 "xc:$wood" \( "$icon" -filter Lanczos -resize 156x156 \) \
    -gravity center -composite
for name in wuxal-192 wuxal-512 wuxal-maskable-512 apple-touch-icon; do echo "web/icons/$name.png"; done
