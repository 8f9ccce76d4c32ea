# The X server goes away under a sleeping game: Xlib reports it and the game ends with status 1 at once,
# instead of waiting for the dead server at full speed. Sourced by scripts/window-test.
shared_display="$DISPLAY"
shared_xvfb="$XVFB_PID"
start_xvfb || exit 1
new_workdir
cp "$DEFAULTS_CONF" "$work/wuxal.conf"
check "window opens on a server of its own" start_game
sleep 1
kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
wait_game 5
check "the game ends with status 1 when its server is gone (got $status)" [ "$status" = 1 ]
check "Xlib says why" grep -q "X connection to .* broken" "$work/err"
rm -rf "$work"
export DISPLAY="$shared_display"
XVFB_PID="$shared_xvfb"
