#!/usr/bin/env bash
# A full disk: the settings cannot be saved. The old wuxal.conf must stay whole and each attempt must say
# "cannot access config file 'wuxal.conf' to save settings". Uses a small tmpfs where mounting is allowed,
# else a file-size limit (ulimit -f) with SIGXFSZ ignored, as a shell would leave it for the game.
# Usage: tests/faults/full_disk.sh GAME SAVER
set -uo pipefail   # failures are counted by check, not fatal
GAME="$(realpath "$1")"
saver="$(realpath "$2")"
source "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../../scripts/window.sh"
clean_up_on_exit
make_scratch work wuxal-full
make_scratch logs wuxal-full-logs   # not on the full disk
message="cannot access config file 'wuxal.conf' to save settings"

mounted=no
# FULL_DISK_BY_LIMIT=1 takes the file-size limit even where mounting is allowed.
if [ "${FULL_DISK_BY_LIMIT:-}" != 1 ] && mount -t tmpfs -o size=32k tmpfs "$work" 2>/dev/null; then
    mounted=yes
    at_exit umount "$work"
    limit() { "$@"; }
else
    # The limit lets the old file be read but no new one be written whole.
    limit() { (trap '' XFSZ; ulimit -f 1; exec "$@"); }
fi

link_media "$work"
cp "$DEFAULTS_CONF" "$work/wuxal.conf"
if [ "$mounted" = yes ]; then
    dd if=/dev/zero of="$work/filler" bs=1k count=64 status=none 2>/dev/null
    echo "disk: tmpfs of 32 kB, filled ($(df --output=avail -k "$work" | tail -1 | tr -d ' ') kB left)"
else
    echo "disk: no mount allowed here; file-size limit of 1 kB instead"
fi

echo "== one save"
(cd "$work" && limit "$saver" b) 2>"$logs/err.saver"
check "the save says it failed" diff <(printf '%s\n' "$message") "$logs/err.saver"
check "the old file is whole" cmp "$DEFAULTS_CONF" "$work/wuxal.conf"
check "no file is left beside it" bash -c "! ls '$work'/wuxal.conf.*.tmp >/dev/null 2>&1"

echo "== the game"
start_xvfb || exit 1
if [ "$mounted" = no ]; then
    printf '#!/usr/bin/env bash\ntrap "" XFSZ; ulimit -f 1; exec "%s"\n' "$GAME" >"$logs/limited-game"
    chmod +x "$logs/limited-game"
    GAME="$logs/limited-game"
fi
if start_in "$work" "$logs"; then
    click "${TOOLBAR_MENU[@]}"; sleep 0.8        # to the menu
    click "${MENU_SOUND_EFFECTS[@]}"; sleep 0.5  # sound off: a save
    click "${MENU_SOUND_EFFECTS[@]}"; sleep 0.5  # sound on: another
    click "${MENU_HIGH_SCORES[@]}"; sleep 1.0    # high scores: two more
    hold_key Escape
    wait_game 5
    check "the game played on and ended by Escape with status 0 (got $status)" [ "$status" = 0 ]
    check "each of the four saves said it failed, and nothing else was said" \
        diff <(printf '%s\n' "$message" "$message" "$message" "$message") "$logs/err"
    check "standard output is HOME only" diff <(printf '/home/player\n') "$logs/out"
    check "the old file is whole" cmp "$DEFAULTS_CONF" "$work/wuxal.conf"
else
    check "the game starts on a full disk" false
fi
summary "full disk"
