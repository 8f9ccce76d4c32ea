# The last frame of a roll or a pick is on the screen soon after the game goes to sleep, with the pointer
# still: sdl12-compat shows an update that follows the one before within a frame only from a later look for
# events, and the game looks again after a frame. tests/window/last_frame.py measures it; the figures are
# printed, and the check leaves room for a loaded machine: at 60 ms, three frames on, at most one press may
# not show yet what it drew. Sourced by scripts/window-test.
new_workdir
cp "$DEFAULTS_CONF" "$work/wuxal.conf"
check "window opens for the last frames" start_game
figures="$(CUP="${CUP[*]}" ROW_X="$ROW_X" ROW_Y="${ROW_Y[*]}" SCALE="$scale" \
    python3 "$ROOT/tests/window/last_frame.py" "$pid" "$window" 20 60)" || figures=""
echo "${figures:-no figures}"
missed="$(echo "$figures" | awk '$2 == 60 {print $8 - $6 + $13 - $11}')"
check "at 60 ms after going to sleep at most one roll or pick is not shown yet (missed ${missed:-?})" \
    [ "${missed:-99}" -le 1 ]
hold_key Escape
wait_game 5
rm -rf "$work"
