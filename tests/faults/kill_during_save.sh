#!/usr/bin/env bash
# Kills a saving program with SIGKILL at random moments and checks after every kill that wuxal.conf is
# one complete record, the old one or the new one, and that at most one temporary file was left
# beside it; the next save must remove it.
# Usage: tests/faults/kill_during_save.sh SAVER [KILLS]   (SAVER: the wuxal_saver target, tests/faults/saver.cpp)
set -uo pipefail   # failures are counted, not fatal
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/records.sh"
kills="${2:-300}"
clean_up_on_exit
records_in_scratch wuxal-kill "$1" || exit 1

bad=0
midsave=0
crowded=0
started=$(date +%s%N)
for i in $(seq "$kills"); do
    "$saver" loop &
    pid=$!
    sleep "$(printf '0.%03d' $((RANDOM % 40)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    size=$(stat -c %s wuxal.conf 2>/dev/null || echo missing)
    if ! is_record wuxal.conf; then
        bad=$((bad + 1))
        echo "kill $i: wuxal.conf is neither record ($size bytes)"
        cp a.conf wuxal.conf
    fi
    # A temporary file left beside it means the kill came in the middle of a save. It stays: the saver
    # started next must remove it.
    strays=(wuxal.conf.*.tmp)
    [ "${#strays[@]}" -gt 0 ] && midsave=$((midsave + 1))
    if [ "${#strays[@]}" -gt 1 ]; then
        crowded=$((crowded + 1))
        echo "kill $i: ${#strays[@]} temporary files: ${strays[*]}"
    fi
done
seconds_ms=$(( ($(date +%s%N) - started) / 1000000 ))
"$saver" a
left=(wuxal.conf.*.tmp)
printf 'kill during save: %d kills in %d ms, %d of them in the middle of a save, %d damaged files, ' \
    "$kills" "$seconds_ms" "$midsave" "$bad"
printf '%d times more than one temporary file, %d left after one more save\n' "$crowded" "${#left[@]}"
[ "$bad" -eq 0 ] && [ "$crowded" -eq 0 ] && [ "${#left[@]}" -eq 0 ]
