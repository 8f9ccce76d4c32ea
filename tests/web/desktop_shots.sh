#!/usr/bin/env bash
# The desktop game's pictures of the screens the browser tests compare with: the start screen, the menu, the
# manual page and the high-score table, reached by the same presses, from a given wuxal.conf.
# Usage: tests/web/desktop_shots.sh path/to/wuxal wuxal.conf OUT-FOLDER   (writes start, menu, manual, table.png)
set -euo pipefail
GAME="$(realpath "$1")"   # the program start_in starts
conf="$(realpath "$2")"
out="$3"
# shellcheck source=scripts/window.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/window.sh"
clean_up_on_exit
install_missing xvfb xdotool x11-utils x11-apps imagemagick >&2
start_xvfb
mkdir -p "$out"
work=""
make_scratch work wuxal-desktop-shots
link_media "$work"
cp "$conf" "$work/wuxal.conf"
# The window's own pixels, without loss (a plain PNG may come out with a palette).
png() { wait_still && xwd -silent -id "$window" | convert xwd:- "PNG24:$out/$1.png"; }
start_in "$work"
png start
click "${TOOLBAR_MENU[@]}"
png menu
click "${MENU_MANUAL[@]}"
png manual
click "${MANUAL_BACK[@]}"
wait_still
click "${MENU_HIGH_SCORES[@]}"
png table
hold_key Escape
wait_game 10
