# A whole game in the real window: thirteen rolls and picks, the table, a typed name with F11 twice in it,
# Escape. Sourced by scripts/window-test, which provides start_game; scripts/window.sh and scripts/lib.sh the
# rest. The screenshots go to SHOTS, build/screenshots unless set.
shots="${SHOTS:-$root/build/screenshots}"

new_workdir
check "window opens for a whole game" start_game
for row in $(seq 1 13); do
    click "${CUP[@]}"
    wait_still
    [ "$row" = 7 ] && shot "$shots/game.png"
    click "$ROW_X" "${ROW_Y[$row]}"
    wait_still
done
point_at 320 240
xdotool keydown shift key w keyup shift
xdotool key u
xdotool key F11  # the window's, never a letter of the name
sleep 1
point_at 320 240
xdotool key F11
sleep 1
xdotool keydown shift key x keyup shift
wait_still
shot "$shots/highscore-typed.png"
click 300 300  # the table away from its buttons: the name is saved
wait_still

score="$(be32_at "$work/wuxal.conf" "$SCORES_AT")"
check "the game's score is in row 0 (score $score)" [ "$score" -gt 0 ]
cp "$DEFAULTS_CONF" "$work/expected.conf"
put_be32 "$work/expected.conf" "$SCORES_AT" "$score"
put_be32 "$work/expected.conf" "$NAMES_AT" 122              # W
put_be32 "$work/expected.conf" $((NAMES_AT + 4)) 20         # u
put_be32 "$work/expected.conf" $((NAMES_AT + 8)) 123        # X
check "wuxal.conf holds the score and the typed name" cmp "$work/expected.conf" "$work/wuxal.conf"

cp "$work/wuxal.conf" "$work/before.conf"
point_at 320 240
xdotool key a
hold_key Escape
wait_game 10
check "Escape on the table ends with status 0 (got $status)" [ "$status" = 0 ]
check "a letter typed after the last click is not saved" cmp "$work/before.conf" "$work/wuxal.conf"
check "console shows the entry" diff <(printf '/home/player\nreset\ntmp = 0\nsconfig:\n') "$work/out"
rm -rf "$work"
