# The two whole records the save fault scripts look for, sourced by them; they run in their work folder.
# make_records SAVER: writes a.conf and b.conf with the saver and starts wuxal.conf as a.conf.
make_records() {
    "$1" a && mv wuxal.conf a.conf && "$1" b && mv wuxal.conf b.conf && cp a.conf wuxal.conf
}

# is_record FILE: true when FILE is one of the two records, whole.
is_record() { cmp -s "$1" a.conf || cmp -s "$1" b.conf; }
