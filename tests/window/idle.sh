# The game sleeps while nothing happens: after sitting still it still takes clicks and short key presses,
# and SIGTERM and SIGINT still end it. Sourced by scripts/window-test.

# Started with SIGINT at its default: a script's background job would otherwise ignore it, and SDL
# only catches a signal that is not ignored.
start_idle_game() {
    local LAUNCH=(env --default-signal=INT)
    start_in "$work"
}

# Escape counts only while it is held, so a game that woke late would miss the short press.
for ending in SIGTERM SIGINT Escape; do
    new_workdir
    cp "$DEFAULTS_CONF" "$work/wuxal.conf"
    check "window opens for idling ($ending)" start_idle_game
    sleep 3
    click "${TOOLBAR_MENU[@]}"  # to the menu
    wait_still
    sleep 3
    click "${MENU_SOUND_EFFECTS[@]}"  # sound switch off, saved at once
    wait_still
    check "a click after idling reaches the menu ($ending run)" [ "$(byte_at "$work/wuxal.conf" "$SOUND_BYTE")" = 0 ]
    sleep 3
    if [ "$ending" = Escape ]; then hold_key Escape; else kill -"${ending#SIG}" "$pid"; fi
    wait_game 5
    check "$ending after idling ends the game with status 0 (got $status)" [ "$status" = 0 ]
    check "nothing on stderr ($ending run)" diff /dev/null "$work/err"
    rm -rf "$work"
done

# Whatever the game drew last is on the screen while it sleeps: sdl12-compat shows an update that follows
# the one before within a frame only from a later look for events. A pointer motion that draws nothing
# makes SDL show anything still pending, so the window must look the same before and after it.
window_sum() { xwd -silent -id "$window" | md5sum; }
new_workdir
cp "$DEFAULTS_CONF" "$work/wuxal.conf"
check "window opens for picks" start_game
for row in 13 1; do
    click "${CUP[@]}"
    wait_still
    click "$ROW_X" "${ROW_Y[$row]}"
    wait_still
    sleep 1
    before="$(window_sum)"
    point_at 20 470
    sleep 1
    check "after a pick into row $row the sleeping game shows all it drew" [ "$before" = "$(window_sum)" ]
done
hold_key Escape
wait_game 5
rm -rf "$work"
