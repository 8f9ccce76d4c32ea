#!/usr/bin/env bash
# Kills a saving program with SIGKILL at random moments and checks after every kill that wuxal.conf is
# one complete 1360-byte record, the old one or the new one.
# Usage: tests/faults/kill_during_save.sh SAVER [KILLS]   (SAVER built from tests/faults/saver.cpp)
set -uo pipefail
saver="$(realpath "$1")"
kills="${2:-300}"
work="$(mktemp -d /tmp/wuxal-kill-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$saver" a && mv wuxal.conf a.conf
"$saver" b && mv wuxal.conf b.conf
cp a.conf wuxal.conf

bad=0
midsave=0
started=$(date +%s%N)
for i in $(seq "$kills"); do
    "$saver" loop &
    pid=$!
    sleep "$(printf '0.%03d' $((RANDOM % 40)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    size=$(stat -c %s wuxal.conf 2>/dev/null || echo missing)
    if ! cmp -s wuxal.conf a.conf && ! cmp -s wuxal.conf b.conf; then
        bad=$((bad + 1))
        echo "kill $i: wuxal.conf is neither record ($size bytes)"
        cp a.conf wuxal.conf
    fi
    # A file left beside it means the kill came in the middle of a save.
    leftovers=(wuxal.conf.tmp)
    if [ -e "${leftovers[0]}" ]; then midsave=$((midsave + 1)); rm -f wuxal.conf.tmp; fi
done
seconds_ms=$(( ($(date +%s%N) - started) / 1000000 ))
printf 'kill during save: %d kills in %d ms, %d of them in the middle of a save, %d damaged files\n' \
    "$kills" "$seconds_ms" "$midsave" "$bad"
[ "$bad" -eq 0 ]
