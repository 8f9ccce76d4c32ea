# What the scripts share that needs no window: the layout of wuxal.conf, checks and their count, waiting for
# a program, and clearing away what a script started. Sourced; sets ROOT to the repository unless it is set.
# shellcheck shell=bash
ROOT="${ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
source "$ROOT/scripts/deps.sh"

# wuxal.conf as the game writes it: CONF_SIZE, NAMES_AT, SCORES_AT, SOUND_AT and MUSIC_AT come with the
# click points from scripts/layout.sh, made by tools/make_layout.py. Every number is a big-endian int32.
source "$ROOT/scripts/layout.sh"
TABLE_END="$SOUND_AT"              # everything before the switches: what the switches must leave alone
SOUND_BYTE="$((SOUND_AT + 3))"     # the low byte of the sound switch, the only one the game sets
MUSIK_BYTE="$((MUSIC_AT + 3))"     # the low byte of the music switch
DEFAULTS_CONF="$ROOT/tests/data/defaults.conf"

byte_at() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }  # byte_at FILE OFFSET
be32_at() { od -An -tu1 -j"$2" -N4 "$1" | awk '{print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4}'; }

put_byte() {  # put_byte FILE OFFSET VALUE
    # shellcheck disable=SC2059  # the format is the escaped byte itself
    printf "$(printf '\\x%02x' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

put_be32() {  # put_be32 FILE OFFSET VALUE
    local v="$3"
    # shellcheck disable=SC2059
    printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(((v >> 24) & 255)) $(((v >> 16) & 255)) $(((v >> 8) & 255)) $((v & 255)))" |
        dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}

# The settings of a fresh table with the sound switch at 0 or 1.
defaults_with_sound() {  # defaults_with_sound 0|1 FILE
    cp "$DEFAULTS_CONF" "$2"
    put_byte "$2" "$SOUND_BYTE" "$1"
}

# Changes with every save, even one of the same bytes: each save renames a new file over the old one.
file_stamp() { stat -c '%i %.9Z' "$1"; }

# The game folder's pictures and sounds are links to the repository's.
link_media() { ln -s "$ROOT/images" "$1/images" && ln -s "$ROOT/sounds" "$1/sounds"; }

# build_game [FOLDER]: builds the game, FOLDER/wuxal (build/ unless given), or brings it up to date, with the
# packages it needs. A new build folder is made without the tests, which need more packages; one that has
# them keeps them (scripts/test turns them on).
build_game() {
    local folder="${1:-$ROOT/build}"
    install_missing "${BUILD_PACKAGES[@]}"
    [ -f "$folder/CMakeCache.txt" ] ||
        cmake -S "$ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWUXAL_TESTS=OFF >/dev/null
    cmake --build "$folder" -j"$(nproc)" --target wuxal
}

# check "what" command...: runs the command as a check, says how it went and counts it.
passed=0
failed=0
check() {
    local what="$1"; shift
    if "$@"; then passed=$((passed + 1)); echo "ok: $what"; else failed=$((failed + 1)); echo "FAILED: $what"; fi
}

# summary "what": the closing line of a script's checks; true when none failed and at least one ran.
summary() {
    echo "$1: $passed passed, $failed failed"
    [ "$passed" -gt 0 ] || echo "FAILED: $1 ran no check"
    [ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
}

# wait_or_kill PID SECONDS: waits for the program to end and sets status to its exit status; one that is still
# running after SECONDS is killed and status is "running".
wait_or_kill() {
    wait_while_alive "$2" "$1"
    if [ -z "$(alive "$1")" ]; then status=0; wait "$1" || status=$?; return 0; fi
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    status=running
}

# Whatever a script starts in the background (games, savers, Xvfb, clickers, waited commands), the scratch
# folders it makes with make_scratch and the steps it names with at_exit end with it, on an error, Ctrl-C,
# SIGTERM or a hang-up too: clean_up_on_exit sets the traps.
scratch_folders=()
exit_steps=()

make_scratch() {  # make_scratch VARIABLE NAME [BASE]: a new folder BASE/NAME-XXXXXX (BASE /tmp) in VARIABLE
    local folder
    folder="$(mktemp -d "${3:-/tmp}/$2-XXXXXX")"
    scratch_folders+=("$folder")
    printf -v "$1" '%s' "$folder"
}

at_exit() { exit_steps+=("$(printf '%q ' "$@")"); }  # at_exit command...: run before the folders go

# waited command...: runs the command as a background job and waits for it, so that Ctrl-C or SIGTERM ends
# the script at once and the clean-up stops the command with all below it. Run in the foreground, a program
# that catches SIGINT for itself (SDL makes it a quit event) would keep the script waiting until it is done,
# and a SIGTERM to the script alone would wait for a script it runs.
waited() { "$@" & wait "$!"; }

# Every background job still running gets SIGTERM (Xvfb takes its lock file with it, the game ends as it would
# at logout, a script run by waited clears up after itself) and up to 10 s to end; then whatever still runs of
# the jobs and the processes below them gets SIGTERM, and SIGKILL 2 s later.
stop_jobs() {
    local started tree
    mapfile -t started < <(jobs -rp)
    [ "${#started[@]}" -gt 0 ] || return 0
    mapfile -t tree < <(descendants "${started[@]}")
    kill -TERM "${started[@]}" 2>/dev/null || true
    wait_while_alive 10 "${started[@]}"
    mapfile -t tree < <(alive "${started[@]}" "${tree[@]}")
    if [ "${#tree[@]}" -gt 0 ]; then
        kill -TERM "${tree[@]}" 2>/dev/null || true
        wait_while_alive 2 "${tree[@]}"
        mapfile -t tree < <(alive "${tree[@]}")
        [ "${#tree[@]}" -eq 0 ] || kill -KILL "${tree[@]}" 2>/dev/null || true
    fi
    wait 2>/dev/null || true
}

wait_while_alive() {  # wait_while_alive SECONDS PID...
    local _ seconds="$1"; shift
    for _ in $(seq $((seconds * 10))); do
        [ -n "$(alive "$@")" ] || return 0
        sleep 0.1
    done
}

alive() { local p; for p in "$@"; do kill -0 "$p" 2>/dev/null && echo "$p"; done; return 0; }

# descendants PID...: every process below the given ones, from /proc (ps is not on every machine).
descendants() {
    local -A parent=() below=()
    local file line pid changed=1
    for file in /proc/[0-9]*/stat; do
        read -r line 2>/dev/null <"$file" || continue
        line="${line##*) }"   # past the command's name, which may hold blanks and parentheses
        pid="${file#/proc/}"
        line="${line#* }"
        parent[${pid%/stat}]="${line%% *}"
    done
    for pid in "$@"; do below[$pid]=root; done
    while [ "$changed" = 1 ]; do
        changed=0
        for pid in "${!parent[@]}"; do
            if [ -z "${below[$pid]:-}" ] && [ -n "${below[${parent[$pid]}]:-}" ]; then
                below[$pid]=yes
                echo "$pid"
                changed=1
            fi
        done
    done
}

clean_up() {
    local status=$? step
    trap '' HUP INT TERM
    stop_jobs
    for step in "${exit_steps[@]}"; do eval "$step" || true; done
    [ "${#scratch_folders[@]}" -eq 0 ] || rm -rf "${scratch_folders[@]}" || true
    return "$status"
}

clean_up_on_exit() {
    trap clean_up EXIT
    trap 'exit 129' HUP
    trap 'exit 130' INT
    trap 'exit 143' TERM
}
