# Driving the real program in a window: start it in a folder, find its window, click, type, wait.
# Sourced by the real-window and fault scripts; needs ROOT (the repository) and GAME (the program).
source "$ROOT/scripts/xvfb.sh"

# start_in DIR [LOGS]: starts the game in DIR with its output in LOGS/out and LOGS/err (LOGS is DIR
# unless given), with the words of the array LAUNCH in front when it is set; sets pid and window.
start_in() {
    local logs="${2:-$1}"
    (cd "$1" && HOME=/home/player SDL_AUDIODRIVER=dummy exec ${LAUNCH[@]+"${LAUNCH[@]}"} "$GAME" \
        >"$logs/out" 2>"$logs/err") &
    pid=$!
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Wuxal$' | head -n1)"
    [ -n "$window" ] || { echo "no window"; kill -KILL "$pid" 2>/dev/null; return 1; }
    sleep 0.5
}

# The game folder's pictures and sounds are links to the repository's.
link_media() { ln -s "$ROOT/images" "$1/images" && ln -s "$ROOT/sounds" "$1/sounds"; }

# Waits for the game to end and sets status to its exit status, or to "running" after the time-out.
wait_game() {
    local seconds="${1:-10}"
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; return; fi
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; status=running
}

# The height of a row of the score sheet (1 to 13) to click.
row_y() { if [ "$1" -le 6 ]; then echo $((16 + 24 * $1 + 8)); else echo $((85 + 25 * $1 + 8)); fi; }

click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1; }
hold_key() { xdotool mousemove --window "$window" 320 240; xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; }

# Waits until the window has not changed for a while: animations, countings and fades are over.
wait_still() {
    local last="" same=0 now
    for _ in $(seq 200); do
        now="$(xwd -silent -id "$window" | md5sum)"
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
        [ "$same" -ge 3 ] && return 0
        last="$now"
        sleep 0.25
    done
    return 1
}

# A screenshot for people to look at, where ImageMagick is installed.
shot() { command -v convert >/dev/null || return 0; mkdir -p "$(dirname "$1")"; xwd -silent -id "$window" | convert xwd:- "$1" 2>/dev/null || true; }

# The settings of a fresh table with the sound switch at 0 or 1.
defaults_with_sound() {  # defaults_with_sound 0|1 FILE
    cp "$ROOT/tests/data/defaults.conf" "$2"
    printf "\\x0$1" | dd of="$2" bs=1 seek=1355 conv=notrunc status=none
}
