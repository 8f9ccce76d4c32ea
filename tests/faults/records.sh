# The two whole records the save fault scripts look for, in the scratch folder they work in; sourced by them.
# shellcheck shell=bash
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"

# records_in_scratch NAME SAVER: sets saver to the saver's full path, goes into a new scratch folder
# NAME-XXXXXX (in work), writes a.conf and b.conf there with the saver and starts wuxal.conf as a.conf.
records_in_scratch() {
    saver="$(realpath "$2")" && make_scratch work "$1" && cd "$work" &&
        "$saver" a && mv wuxal.conf a.conf && "$saver" b && mv wuxal.conf b.conf && cp a.conf wuxal.conf
}

# is_record FILE: true when FILE is one of the two records, whole.
is_record() { cmp -s "$1" a.conf || cmp -s "$1" b.conf; }

# Temporary files beside wuxal.conf are counted with globs that may match none.
shopt -s nullglob
