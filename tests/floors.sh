#!/usr/bin/env bash
# Checks that includes run down the floors of src/: core stands on nothing of ours; each room
# (field, sheet, menu, highscore) on core and itself; only app includes the rooms.
set -euo pipefail
src="${1:?usage: tests/floors.sh SRC_DIR}"
failed=0
while IFS= read -r -d '' file; do
    floor="$(basename "$(dirname "$file")")"
    case "$floor" in
        core) allowed="core" ;;
        app) continue ;;
        *) allowed="core|$floor" ;;
    esac
    while IFS= read -r include; do
        echo "wrong way: ${file#"$src"/} includes \"$include\""
        failed=1
    done < <(sed -n 's/^#include "\([a-z]*\)\/\(.*\)"/\1\/\2/p' "$file" | grep -Ev "^($allowed)/" || true)
    # Every include of ours names its floor, so that the rule above sees it.
    while IFS= read -r include; do
        echo "no floor named: ${file#"$src"/} includes \"$include\""
        failed=1
    done < <(sed -n 's/^#include "\([^"]*\)"/\1/p' "$file" | grep -v / | grep -Ev '^SDL' || true)
done < <(find "$src" -name '*.cpp' -print0 -o -name '*.h' -print0)
exit "$failed"
