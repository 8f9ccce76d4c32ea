#!/usr/bin/env bash
# A newcomer's two commands one after the other: scripts/play under a virtual X server until its window shows,
# then scripts/test (with the stages given, or all), in the same checkout. Run by scripts/fresh-debian.
# Usage: tests/fresh/play_then_test.sh [STAGE...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
source "$root/scripts/window.sh"
clean_up_on_exit
# The virtual X server and what finds the window and presses Escape; the rest is for scripts/play to install.
install_missing xvfb x11-utils xdotool
start_xvfb
at_exit stop_xvfb

echo "== scripts/play"
make_scratch logs wuxal-play
log="$logs/play.log"
"$root/scripts/play" >"$log" 2>&1 &
play=$!
# Installing and building come first: up to 15 minutes.
window=""
for _ in $(seq 45); do
    window="$(find_window || true)"
    [ -z "$window" ] && [ -n "$(alive "$play")" ] || break
done
if [ -z "$window" ]; then
    tail -n 30 "$log"
    echo "FAILED: scripts/play showed no window"
    exit 1
fi
echo "scripts/play: the window shows after $SECONDS s"
# The first window found may be one that SDL makes again at the window's scale: the one that stays counts.
sleep 1
window="$(find_window)"
size="$(window_size)"
scale=$((${size%x*} / 640))
hold_key Escape
status=0
wait "$play" || status=$?
[ "$status" -eq 0 ] || { tail -n 30 "$log"; echo "FAILED: the game ended with status $status"; exit 1; }
grep -E ': warning:' "$log" && { echo "FAILED: the build of scripts/play warned"; exit 1; }
stop_xvfb
rm -rf "$logs"

echo "== scripts/test $*"
exec "$root/scripts/test" "$@"
