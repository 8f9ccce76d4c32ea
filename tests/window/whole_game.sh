# A whole game in the real window: thirteen rolls and picks, the table, a typed name, Escape.
# Sourced by scripts/window-test, which provides check and start_game; scripts/window.sh the rest.

be32_at() { od -An -tu1 -j"$2" -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }

put_be32() {  # put_be32 file offset value
    local v="$3"
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(((v >> 24) & 255)) $(((v >> 16) & 255)) $(((v >> 8) & 255)) $((v & 255)))" |
        dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

new_workdir
check "window opens for a whole game" start_game
for row in $(seq 1 13); do
    click 545 295
    wait_still
    [ "$row" = 7 ] && shot "$root/build/screenshots/game.png"
    click 140 "$(row_y "$row")"
    wait_still
done
xdotool mousemove --window "$window" 320 240
xdotool keydown shift key w keyup shift
xdotool key u
xdotool keydown shift key x keyup shift
wait_still
shot "$root/build/screenshots/highscore-typed.png"
click 300 300
wait_still

score="$(be32_at "$work/wuxal.conf" 1312)"
check "the game's score is in row 0 (score $score)" [ "$score" -gt 0 ]
cp "$root/tests/data/defaults.conf" "$work/expected.conf"
put_be32 "$work/expected.conf" 1312 "$score"
put_be32 "$work/expected.conf" 32 122   # W
put_be32 "$work/expected.conf" 36 20    # u
put_be32 "$work/expected.conf" 40 123   # X
check "wuxal.conf holds the score and the typed name" cmp "$work/expected.conf" "$work/wuxal.conf"

cp "$work/wuxal.conf" "$work/before.conf"
xdotool mousemove --window "$window" 320 240
xdotool key a
hold_key Escape
wait_game 10
check "Escape on the table ends with status 0 (got $status)" [ "$status" = 0 ]
check "a letter typed after the last click is not saved" cmp "$work/before.conf" "$work/wuxal.conf"
check "console shows the entry" diff <(printf '/home/player\nreset\ntmp = 0\nsconfig:\n') "$work/out"
rm -rf "$work"
