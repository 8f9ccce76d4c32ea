#!/usr/bin/env bash
# Two programs save in one folder at the same time, again and again for some seconds: wuxal.conf must be
# one whole record, the one or the other, whenever it is looked at; neither program may say that a save
# failed; and no temporary file may be left when they are done.
# Usage: tests/faults/two_savers.sh SAVER [SECONDS]   (SAVER: the wuxal_saver target, tests/faults/saver.cpp)
set -uo pipefail   # failures are counted, not fatal
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/records.sh"
seconds="${2:-5}"
clean_up_on_exit
records_in_scratch wuxal-two "$1" || exit 1

pids=()
"$saver" loop "$seconds" 2>first.err &
pids+=("$!")
"$saver" loop "$seconds" 2>second.err &
pids+=("$!")
looks=0
bad=0
while kill -0 "${pids[0]}" 2>/dev/null || kill -0 "${pids[1]}" 2>/dev/null; do
    looks=$((looks + 1))
    cat wuxal.conf >seen.conf   # one look: the savers may replace the file between two
    if ! is_record seen.conf; then
        bad=$((bad + 1))
        echo "look $looks: wuxal.conf is neither record ($(stat -c %s seen.conf) bytes)"
    fi
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=$((failed + 1)); done
messages=$(cat first.err second.err | wc -l)
left=(wuxal.conf.*.tmp)
[ "$messages" -gt 0 ] && sort first.err second.err | uniq -c
printf 'two savers: %d s each, %d looks at wuxal.conf, %d damaged, %d messages, %d savers failed, %d temporary files left\n' \
    "$seconds" "$looks" "$bad" "$messages" "$failed" "${#left[@]}"
[ "$bad" -eq 0 ] && [ "$messages" -eq 0 ] && [ "$failed" -eq 0 ] && [ "${#left[@]}" -eq 0 ]
