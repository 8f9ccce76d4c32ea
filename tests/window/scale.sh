# The window at other scales, on a display of 1920 x 1080 of its own: its size by default, with WUXAL_SCALE
# and after F11; each screen at scale 2 and on the whole display is the scale-1 screen enlarged, pixel for
# pixel, also after the window was covered and on a display that shares no memory with the game; a whole game
# at scale 2. Sourced by scripts/window-test, which runs its other tests at scale 1.
shared_display="$DISPLAY"
shared_xvfb="$XVFB_PID"
start_xvfb 1920x1080 || exit 1
make_scratch pictures wuxal-pictures

# Starts the game with WUXAL_SCALE as given ("unset" for none) on fresh settings. The window opens in the
# display's corner: SDL2 leaves a fullscreen window where its window was, and only a window manager, which
# Xvfb has not, would move it to the corner.
start_scaled() {
    local LAUNCH=(env -u WUXAL_SCALE SDL_VIDEO_WINDOW_POS=0,0)
    [ "$1" = unset ] || LAUNCH=(env "WUXAL_SCALE=$1" SDL_VIDEO_WINDOW_POS=0,0)
    new_workdir
    cp "$DEFAULTS_CONF" "$work/wuxal.conf"
    start_in "$work"
}

# Waits up to 5 s for the window to take the size given, and a little for the game to draw in it: a key
# pressed at once may come before the new window takes keys.
size_becomes() {
    local _
    for _ in $(seq 50); do
        [ "$(window_size)" = "$1" ] && { wait_still; return 0; }
        sleep 0.1
    done
    echo "the window is $(window_size), not $1"
    return 1
}

# save_picture NAME [root]: the window's picture, or the whole display's: classic SDL shows fullscreen in a
# window of its own in front of the game's.
save_picture() { wait_still; python3 "$ROOT/tests/window/picture.py" save "${2:-$window}" "$pictures/$1"; }
# With the pointer where no button lights up under it, in the window or on the whole display.
press_f11() { point_at 20 470; xdotool key F11; }
enlarged() { python3 "$ROOT/tests/window/picture.py" enlarged "$pictures/$1" "$pictures/$2" "${@:3}"; }

for case in "unset 1280x960" "1 640x480" "2 1280x960" "3 1920x1440" "0 1280x960" "x 1280x960"; do
    setting="${case% *}"
    size="${case#* }"
    check "window opens with WUXAL_SCALE $setting" start_scaled "$setting"
    check "WUXAL_SCALE $setting: the window is $size" size_becomes "$size"
    if [ "$setting" = unset ] || [ "$setting" = 1 ]; then
        press_f11
        check "WUXAL_SCALE $setting: F11 fills the display" size_becomes 1920x1080
        press_f11
        check "WUXAL_SCALE $setting: F11 again gives the window back" size_becomes "$size"
    fi
    hold_key Escape
    wait_game 5
    check "WUXAL_SCALE $setting: Escape ends the game with status 0 (got $status)" [ "$status" = 0 ]
    rm -rf "$work"
done

# The same screens at scale 1, at scale 2 and on the whole display, each reached the same way from the
# same settings; the start shows the dice of a new game, which are always the same. At scale 2 the menu is
# opened on the whole display, and the window then comes back with it.
click_fullscreen() { xdotool mousemove $((320 + 2 * $1)) $((60 + 2 * $2)) sleep 0.1 click 1; }
for setting in 1 2; do
    check "window opens at scale $setting for the screens" start_scaled "$setting"
    save_picture "start.$setting"
    if [ "$setting" = 2 ]; then
        press_f11
        size_becomes 1920x1080 && save_picture start.full root
        click_fullscreen "${TOOLBAR_MENU[@]}"
        save_picture menu.full root
        press_f11
        size_becomes 1280x960
    else
        click "${TOOLBAR_MENU[@]}"
    fi
    save_picture "menu.$setting"
    click "${MENU_MANUAL[@]}"
    save_picture "manual.$setting"
    click "${MANUAL_BACK[@]}"
    wait_still
    click "${MENU_HIGH_SCORES[@]}"
    save_picture "table.$setting"
    python3 "$ROOT/tests/window/picture.py" cover "$window"
    save_picture "uncovered.$setting"
    check "at scale $setting the window draws itself again after it was covered" \
        enlarged "table.$setting" "uncovered.$setting" 1
    hold_key Escape
    wait_game 5
    rm -rf "$work"
done
for screen in start menu manual table; do
    check "the $screen screen at scale 2 is the scale-1 screen enlarged" enlarged "$screen.1" "$screen.2" 2
done
check "on the whole display the start screen is centred at scale 2, black around" enlarged start.1 start.full 2 320 60
check "a press on the whole display opens the menu, centred at scale 2" enlarged menu.1 menu.full 2 320 60

echo "-- a whole game at scale 2"
LAUNCH=(env WUXAL_SCALE=2)
SHOTS="$pictures"
source "$ROOT/tests/window/whole_game.sh"
check "the whole game ran at scale 2 (scale $scale)" [ "$scale" = 2 ]
unset LAUNCH SHOTS

echo "-- a display without shared memory"
stop_xvfb
start_xvfb 1920x1080 -extension MIT-SHM || exit 1
check "window opens at scale 2 on a display without shared memory" start_scaled 2
save_picture start.unshared
check "without shared memory the start screen at scale 2 is the scale-1 screen enlarged" \
    enlarged start.1 start.unshared 2
hold_key Escape
wait_game 5
rm -rf "$work"

stop_xvfb
export DISPLAY="$shared_display"
XVFB_PID="$shared_xvfb"
