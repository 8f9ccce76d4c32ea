# The real program in a private Xvfb, for the fault scripts: start it in a folder, find its window, click.
# Sourced; needs ROOT (the repository) and GAME (the program).
source "$ROOT/scripts/xvfb.sh"

# start_in DIR [LOGS]: starts the game in DIR with its output in LOGS/out and LOGS/err (LOGS is DIR unless
# given); sets pid and window.
start_in() {
    local logs="${2:-$1}"
    (cd "$1" && HOME=/home/player SDL_AUDIODRIVER=dummy exec "$GAME" >"$logs/out" 2>"$logs/err") &
    pid=$!
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^Wuxal$' | head -n1)"
    [ -n "$window" ] || { echo "no window"; kill -KILL "$pid" 2>/dev/null; return 1; }
    sleep 0.5
}

click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.05 click 1; }

# The game folder's pictures and sounds are links to the repository's.
link_media() { ln -s "$ROOT/images" "$1/images" && ln -s "$ROOT/sounds" "$1/sounds"; }

# The settings of a fresh table with the sound switch at 0 or 1.
defaults_with_sound() {  # defaults_with_sound 0|1 FILE
    cp "$ROOT/tests/data/defaults.conf" "$2"
    printf "\\x0$1" | dd of="$2" bs=1 seek=1355 conv=notrunc status=none
}
