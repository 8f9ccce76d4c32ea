#!/usr/bin/env bash
# Input that arrives while the real game is busy with a roll or a fade: what is handled afterwards, in which
# order and at which place. The designed guarantees are checked; what SDL 1.2 loses is measured and reported.
# Usage: tests/faults/input_timing.sh GAME
set -uo pipefail   # failures are counted by check, not fatal
GAME="$(realpath "$1")"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/window.sh"
clean_up_on_exit
make_scratch work wuxal-timing
start_xvfb || exit 1
link_media "$work"
pid=""
move() { xdotool mousemove --window "$window" "$1" "$2"; }

# A fresh game in a fresh folder; ends with the pointer resting at (330, 450), on nothing.
fresh() {
    [ -n "$pid" ] && { kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; }
    cp "$DEFAULTS_CONF" "$work/wuxal.conf"
    start_in "$work" && move 330 450
}
# Whether the menu is up: a press on its sound item saves there, and does nothing on the game screen.
menu_is_up() {
    local before; before="$(file_stamp "$work/wuxal.conf")"
    sleep 0.5; click "${MENU_SOUND_EFFECTS[@]}"; sleep 0.7
    [ "$(file_stamp "$work/wuxal.conf")" != "$before" ]
}

echo "== a press made during a roll is handled after it"
fresh
click "${CUP[@]}"                      # roll: about 1.2 s
sleep 0.1; click "${TOOLBAR_MENU[@]}"  # the toolbar's menu field, pressed while the dice still fall
sleep 2.5
check "the menu opened after the roll" menu_is_up

echo "== keys and presses made during a fade are handled after it, in their order"
fresh
click "${TOOLBAR_MENU[@]}"  # to the menu: a fade of about 0.25 s
sleep 0.03
xdotool mousemove --window "$window" "${MENU_SOUND_EFFECTS[@]}" click 1 click 1 click 1
sleep 1.5
check "three presses on the sound item while fading: sound off" \
    [ "$(byte_at "$work/wuxal.conf" "$SOUND_BYTE")" = 0 ]

echo "== measured: a press whose pointer moved on before it was handled"
fresh
click "${CUP[@]}"
sleep 0.1; click "${TOOLBAR_MENU[@]}"
move 330 450                      # the pointer leaves the field while the dice still fall
sleep 2.5
if menu_is_up; then echo "measured: the press opened the menu"; else
    echo "measured: the press was handled where the pointer was afterwards (330, 450), not where it was made: lost"; fi

echo "== a press behind a flood of pointer motion during a roll (1000 motions)"
fresh
click "${CUP[@]}"
sleep 0.05
# One xdotool call, so that all the motion arrives while the dice fall.
flood=(); for i in $(seq 1000); do flood+=(mousemove --window "$window" $((200 + i % 100)) $((200 + i % 50))); done
xdotool "${flood[@]}" mousemove --window "$window" "${TOOLBAR_MENU[@]}" click 1
sleep 2.5
# SDL 1.2 keeps at most 127 waiting events; the game's event filter stops queueing motion
# while the queue is half full, so that the press still gets in.
check "the press after 1000 motions was handled" menu_is_up

echo "== measured: Escape tapped during a fade"
fresh
click "${TOOLBAR_MENU[@]}"; sleep 0.03
xdotool key Escape
sleep 1
if kill -0 "$pid" 2>/dev/null; then
    echo "measured: a tap of Escape during a fade was lost (the key state is read after the key was let go)"
else echo "measured: a tap of Escape during a fade ended the game"; fi
summary "input timing"
