#!/usr/bin/env bash
# Kills the real game with SIGKILL at random moments while the sound switch in its menu is pressed again
# and again (every press saves), and checks after each kill that wuxal.conf is a complete record, old or new,
# with at most one temporary file beside it, which the next run's saves remove.
# Usage: tests/faults/kill_game.sh GAME [KILLS]
set -uo pipefail   # damaged files are counted, not fatal
GAME="$(realpath "$1")"
kills="${2:-10}"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/window.sh"
clean_up_on_exit
make_scratch work wuxal-killgame
start_xvfb || exit 1
link_media "$work"
shopt -s nullglob
defaults_with_sound 1 "$work/on.conf"
defaults_with_sound 0 "$work/off.conf"
cp "$work/on.conf" "$work/wuxal.conf"

bad=0
crowded=0
presses=0
off=0
saved=0
for i in $(seq "$kills"); do
    before="$(file_stamp "$work/wuxal.conf")"
    start_in "$work" || { bad=$((bad + 1)); continue; }
    click "${TOOLBAR_MENU[@]}"  # toolbar: to the menu
    sleep 0.6
    n=$((20 + RANDOM % 40))
    xdotool mousemove --window "$window" "${MENU_SOUND_EFFECTS[@]}" click --repeat "$n" --delay 15 1 &
    clicker=$!
    sleep "$(printf '0.%03d' $((200 + RANDOM % 700)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    kill "$clicker" 2>/dev/null; wait "$clicker" 2>/dev/null
    presses=$((presses + n))
    cmp -s "$work/wuxal.conf" "$work/off.conf" && off=$((off + 1))
    [ "$(file_stamp "$work/wuxal.conf")" != "$before" ] && saved=$((saved + 1))
    if ! cmp -s "$work/wuxal.conf" "$work/on.conf" && ! cmp -s "$work/wuxal.conf" "$work/off.conf"; then
        bad=$((bad + 1))
        echo "kill $i: wuxal.conf is neither record ($(stat -c %s "$work/wuxal.conf") bytes)"
        cp "$work/on.conf" "$work/wuxal.conf"
    fi
    strays=("$work"/wuxal.conf.*.tmp)
    if [ "${#strays[@]}" -gt 1 ]; then
        crowded=$((crowded + 1))
        echo "kill $i: ${#strays[@]} temporary files"
    fi
done
echo "kill the game: $kills kills of the running game during up to $presses presses of the sound switch;" \
    "$saved runs saved before the kill; the file held sound off after $off kills, on after the others;" \
    "$bad damaged files; more than one temporary file after $crowded kills"
[ "$bad" -eq 0 ] && [ "$saved" -gt 0 ] && [ "$crowded" -eq 0 ]
