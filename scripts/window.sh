# Driving the real program in a window: start it in a folder, find its window, click, type, wait.
# Sourced by the real-window, fault and package scripts; start_in needs GAME (the program).
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$ROOT/scripts/sdl.sh"
source "$ROOT/scripts/xvfb.sh"
source "$ROOT/scripts/layout.sh"

# The game's window once it shows, or nothing after 20 s.
find_window() { timeout 20 xdotool search --sync --onlyvisible --name '^Wuxal$' | head -n1; }

# The window's width and height, as "WIDTHxHEIGHT".
window_size() { xwininfo -id "$window" | awk '/^  Width:/ {w = $2} /^  Height:/ {h = $2} END {print w "x" h}'; }

# start_in DIR [LOGS]: starts the game in DIR with its output in LOGS/out and LOGS/err (LOGS is DIR
# unless given), with the words of the array LAUNCH in front when it is set; sets pid, window and scale (how
# many of the window's pixels a pixel of the game's picture is wide).
start_in() {
    local logs="${2:-$1}"
    (cd "$1" && HOME=/home/player SDL_AUDIODRIVER=dummy exec ${LAUNCH[@]+"${LAUNCH[@]}"} "$GAME" \
        >"$logs/out" 2>"$logs/err") &
    pid=$!
    window="$(find_window)"
    [ -n "$window" ] || { echo "no window"; kill -KILL "$pid" 2>/dev/null; return 1; }
    local size
    size="$(window_size)"
    scale=$((${size%x*} / 640))
    sleep 0.5
}

# Waits for the game to end and sets status to its exit status, or to "running" after the time-out.
wait_game() { wait_or_kill "$pid" "${1:-10}"; }

# Pointer and presses at a point of the game's picture, at the window's scale.
point_at() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)); }
click() { point_at "$1" "$2"; xdotool sleep 0.1 click 1; }
hold_key() { point_at 320 240; xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; }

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
