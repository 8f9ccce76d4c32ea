#!/usr/bin/python3
"""Writes the screen geometry of tools/media/layout.py for the game (src/core/layout.h) and for the scripts
that drive its window (scripts/layout.sh), so that pictures, code and tests place things alike:
/usr/bin/python3 tools/make_layout.py            # write both files
/usr/bin/python3 tools/make_layout.py --check    # fail when either differs from what it would write"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from media import layout as L  # noqa: E402

ROOT = os.path.dirname(HERE)
HEADER = os.path.join(ROOT, 'src', 'core', 'layout.h')
SHELL = os.path.join(ROOT, 'scripts', 'layout.sh')
MADE_BY = 'Made by tools/make_layout.py from tools/media/layout.py: change it there and run the tool.'


def menu_item(title):
    return next(item for item in L.MENU_ITEMS if item[0] == title)


def table_button(title):
    return next(item for item in L.HS_BUTTONS if item[0] == title)


def rows():
    """Label x and y of sheet rows 1..13."""
    return {n: (x, y) for n, _stem, x, y in L.UPPER_ROWS + L.LOWER_ROWS}


def cxx_area(a):
    return '{%d, %d, %d, %d}' % a


def cxx_button(item):
    _title, area, picture, corner = item
    return '{%s, "images/%s.png", {%d, %d}}' % (cxx_area(area), picture, *corner)


def cxx_points(points):
    return '{' + ', '.join('{%d, %d}' % p for p in points) + '}'


def cxx_ints(values):
    return '{' + ', '.join(str(v) for v in values) + '}'


def header():
    totals = dict(L.TOTAL_FIELDS)
    row = rows()
    upper_x, lower_x = row[1][0], row[7][0]
    assert all(row[n][0] == (upper_x if n <= 6 else lower_x) for n in row)
    lines = [
        '// Where the game draws and takes clicks.',
        '// ' + MADE_BY,
        '#pragma once',
        '',
        'namespace layout {',
        '',
        '// A rectangle by its edges, all four inclusive, as a click is tested against it.',
        'struct Area {',
        '    int left, top, right, bottom;',
        '};',
        '// Whether (x, y) lies in a, its edges included.',
        'constexpr bool contains(const Area& a, int x, int y)',
        '{',
        '    return x >= a.left && x <= a.right && y >= a.top && y <= a.bottom;',
        '}',
        'struct Point {',
        '    int x, y;',
        '};',
        '// A screen button: where it takes clicks, its highlight picture and the highlight\'s top-left corner.',
        'struct Button {',
        '    Area area;',
        '    const char* highlight;',
        '    Point highlightAt;',
        '};',
        '',
        '// The size of every screen the game draws, and of its window.',
        'constexpr int screenWidth = %d;' % L.SCREEN[0],
        'constexpr int screenHeight = %d;' % L.SCREEN[1],
        '',
        '// The game screen: the toolbar, the tray with the cup and the dice, the rolls-left digit.',
        'constexpr Area toolbarQuit = %s;' % cxx_area(L.TOOLBAR['Quit']),
        'constexpr Area toolbarMenu = %s;' % cxx_area(L.TOOLBAR['Menu']),
        'constexpr Area toolbarNewGame = %s;' % cxx_area(L.TOOLBAR['New game']),
        'constexpr Point trayAt = {%d, %d};' % L.TRAY_AT,
        'constexpr Point cupAt = {%d, %d};' % L.CUP_AT,
        '// Where dice 1 to 5 stand at the start of a turn.',
        'constexpr Point dieStarts[5] = %s;' % cxx_points(L.DIE_STARTS),
        'constexpr Point rollsDigitAt = {%d, %d};' % L.ROLLS_DIGIT_AT,
        '',
        '// The score sheet: labels of rows 1 to 6 and 7 to 13, the number fields beside them.',
        'constexpr int upperLabelX = %d;' % upper_x,
        'constexpr int lowerLabelX = %d;' % lower_x,
        '// The top of row n (1 to 13), its label\'s and its field\'s; element 0 is no row.',
        'constexpr int rowY[14] = %s;' % cxx_ints([0] + [row[n][1] for n in range(1, 14)]),
        'constexpr int fieldX = %d;' % L.FIELD_X,
        'constexpr int subtotalY = %d;' % totals['subtotal'],
        'constexpr int bonusY = %d;' % totals['bonus'],
        'constexpr int upperTotalY = %d;' % totals['upper'],
        'constexpr int grandTotalY = %d;' % totals['grand'],
        '',
        '// The main menu and its two switches (sound effects, music).',
        'constexpr Button menuNewGame = %s;' % cxx_button(menu_item('New game')),
        'constexpr Button menuSoundEffects = %s;' % cxx_button(menu_item('Sound effects')),
        'constexpr Button menuMusic = %s;' % cxx_button(menu_item('Music')),
        'constexpr Button menuHighScores = %s;' % cxx_button(menu_item('High scores')),
        'constexpr Button menuManual = %s;' % cxx_button(menu_item('Manual')),
        'constexpr Button menuQuit = %s;' % cxx_button(menu_item('Quit')),
        'constexpr Point soundSwitchAt = {%d, %d};' % L.SWITCHES_AT[0],
        'constexpr Point musicSwitchAt = {%d, %d};' % L.SWITCHES_AT[1],
        'constexpr int switchWidth = %d;' % L.SWITCH_W,
        '',
        '// The high-score table: the tops of its nine rows, names, score digits, buttons, the new score\'s arrow.',
        'constexpr int tableRowY[9] = %s;' % cxx_ints(L.HS_ROW_Y),
        'constexpr int tableNameX = %d;' % L.HS_NAME_X,
        'constexpr int tableDigitX[3] = %s;' % cxx_ints(L.HS_DIGIT_X),
        'constexpr Button tableNewGame = %s;' % cxx_button(table_button('New game')),
        'constexpr Button tableMenu = %s;' % cxx_button(table_button('Menu')),
        'constexpr int arrowX = %d;' % L.ARROW_AT_X,
        '',
        '// The manual page\'s way back to the menu.',
        'constexpr Area manualBack = %s;' % cxx_area(L.BACK_FIELD),
        '',
        '} // namespace layout',
    ]
    return '\n'.join(lines) + '\n'


def middle(area):
    left, top, right, bottom = area
    return '(%d %d)' % ((left + right) // 2, (top + bottom) // 2)


def shell():
    row = rows()
    label_h = L.UPPER_LABEL_SIZE[1]
    lines = [
        '# Where the scripts click in the game\'s window, each an (x y) pair.',
        '# ' + MADE_BY,
        '# shellcheck disable=SC2034  # sourced: the scripts use what they need',
        'TOOLBAR_QUIT=%s' % middle(L.TOOLBAR['Quit']),
        'TOOLBAR_MENU=%s' % middle(L.TOOLBAR['Menu']),
        'TOOLBAR_NEW_GAME=%s' % middle(L.TOOLBAR['New game']),
        '# The cup, where it stands between rolls.',
        'CUP=(%d %d)' % (L.CUP_AT[0] + 10, L.CUP_AT[1] + 15),
        '# The middle height of sheet row n (1 to 13) is ROW_Y[n]; ROW_X hits every row\'s label.',
        'ROW_X=%d' % (max(x for x, _ in row.values()) + 3),
        'ROW_Y=(0 %s)' % ' '.join(str(row[n][1] + label_h // 2) for n in range(1, 14)),
        'MENU_NEW_GAME=%s' % middle(menu_item('New game')[1]),
        'MENU_SOUND_EFFECTS=%s' % middle(menu_item('Sound effects')[1]),
        'MENU_MUSIC=%s' % middle(menu_item('Music')[1]),
        'MENU_HIGH_SCORES=%s' % middle(menu_item('High scores')[1]),
        'MENU_MANUAL=%s' % middle(menu_item('Manual')[1]),
        'MENU_QUIT=%s' % middle(menu_item('Quit')[1]),
        'TABLE_NEW_GAME=%s' % middle(table_button('New game')[1]),
        'TABLE_MENU=%s' % middle(table_button('Menu')[1]),
        'MANUAL_BACK=%s' % middle(L.BACK_FIELD),
    ]
    return '\n'.join(lines) + '\n'


def main():
    check = sys.argv[1:] == ['--check']
    stale = []
    for path, text in ((HEADER, header()), (SHELL, shell())):
        if check:
            with open(path) as f:
                if f.read() != text:
                    stale.append(os.path.relpath(path, ROOT))
        else:
            with open(path, 'w') as f:
                f.write(text)
    if stale:
        print('out of date with tools/media/layout.py: %s (run tools/make_layout.py)' % ', '.join(stale))
        sys.exit(1)


if __name__ == '__main__':
    main()
