# Starts a private Xvfb on a free display and stops it again; sourced by scripts/window.sh.
# shellcheck shell=bash

# start_xvfb [WIDTHxHEIGHT [OPTION...]]: the screen's size, 1024x768 unless given, and further options of
# Xvfb's.
start_xvfb() {
    local n size="${1:-1024x768}"
    for n in $(seq 91 140); do
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # -noreset: a resetting server makes some SDL_Init calls fail.
        Xvfb ":$n" -screen 0 "${size}x24" -noreset -nolisten tcp "${@:2}" >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do
            xdpyinfo >/dev/null 2>&1 && return 0
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
    done
    echo "could not start Xvfb"
    return 1
}

stop_xvfb() {
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    return 0
}
