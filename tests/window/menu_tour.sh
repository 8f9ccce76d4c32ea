# The menu in the real window: each switch, the high scores and back, the manual and back, quit.
# Sourced by scripts/window-test; every step checks whether wuxal.conf was saved, and what it holds.

step() {  # step "what" x y saved(yes/no) sound musik
    local before; before="$(file_stamp "$work/wuxal.conf")"
    click "$2" "$3"
    wait_still
    local after; after="$(file_stamp "$work/wuxal.conf")"
    if [ "$4" = yes ]; then check "$1 saves the settings" [ "$before" != "$after" ]
    else check "$1 does not save" [ "$before" = "$after" ]; fi
    check "$1: sound switch $5" [ "$(byte_at "$work/wuxal.conf" "$SOUND_BYTE")" = "$5" ]
    check "$1: music switch $6" [ "$(byte_at "$work/wuxal.conf" "$MUSIK_BYTE")" = "$6" ]
    check "$1: table untouched" cmp <(head -c "$TABLE_END" "$DEFAULTS_CONF") <(head -c "$TABLE_END" "$work/wuxal.conf")
}

new_workdir
check "window opens for the menu tour" start_game
step "toolbar menu field" "${TOOLBAR_MENU[@]}" no 1 1
shot "$root/build/screenshots/menu.png"
step "sound switch off" "${MENU_SOUND_EFFECTS[@]}" yes 0 1
step "sound switch on" "${MENU_SOUND_EFFECTS[@]}" yes 1 1
step "music switch off" "${MENU_MUSIC[@]}" yes 1 0
step "music switch on" "${MENU_MUSIC[@]}" yes 1 1
step "high scores" "${MENU_HIGH_SCORES[@]}" yes 1 1
shot "$root/build/screenshots/highscore.png"
step "table back to the menu" "${TABLE_MENU[@]}" yes 1 1
step "manual page" "${MENU_MANUAL[@]}" yes 1 1
shot "$root/build/screenshots/manual.png"
step "manual back field" "${MANUAL_BACK[@]}" no 1 1
cp "$work/wuxal.conf" "$work/before.conf"
click "${MENU_QUIT[@]}"
wait_game 10
check "menu quit ends with status 0 (got $status)" [ "$status" = 0 ]
check "quit does not save" cmp "$work/before.conf" "$work/wuxal.conf"
rm -rf "$work"
