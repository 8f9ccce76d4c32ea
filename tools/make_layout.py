#!/usr/bin/python3
"""Writes the screen geometry of tools/media/layout.py, what a finger may press on each screen, and the settings
record, the designed pauses and the touch's reach of the tables below, for the game (src/core/layout.h); the
points where the tests and benchmarks press (tests/presses.h); the presses and the record's fields for the
scripts (scripts/layout.sh); and for the browser tests what they press and tap, read off the canvas, write into
the record and count of the pauses (tests/web/layout.json),
so that pictures, code, scripts and tests hold each of these facts alike:
/usr/bin/python3 tools/make_layout.py            # write the four files
/usr/bin/python3 tools/make_layout.py --check    # fail when any differs from what it would write"""
import json
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from media import layout as L  # noqa: E402

ROOT = os.path.dirname(HERE)
HEADER = os.path.join(ROOT, 'src', 'core', 'layout.h')
PRESSES = os.path.join(ROOT, 'tests', 'presses.h')
SHELL = os.path.join(ROOT, 'scripts', 'layout.sh')
WEB = os.path.join(ROOT, 'tests', 'web', 'layout.json')
MADE_BY = 'Made by tools/make_layout.py from tools/media/layout.py: change it there and run the tool.'
# The files that also hold the settings record or the pauses name the tables below as their source too.
MADE_BY_ALL = ('Made by tools/make_layout.py from tools/media/layout.py and its own tables: change them there and '
               'run it.')

# The settings record wuxal.conf, every number a big-endian int32: a tag of TAG_BYTES, then ENTRIES names of
# CELLS letter codes each, the ENTRIES scores, the sound switch and the music switch.
TAG_BYTES = 32
ENTRIES = 10                    # table entries: 0 to 8 shown, 9 the spare
CELLS = 32                      # letter-code cells of a name
MOVED_CELLS = 21                # the cells, from 0, that move down with their entry when a score enters
INT_BYTES = 4

# The designed pauses, in ms. A roll shakes the cup SHAKE_ROUNDS times SHAKE_FRAMES frames left and as many
# right, lets the dice fall FALL_FRAMES frames and lets them lie; a pick plays the used mark's frames
# (ANI_FRAMES of tools/media/layout.py) and counts the fields a step at a time; a change of screen fades out
# and in, FADE_STEPS steps each.
SHAKE_PAUSE, SHAKE_ROUNDS, SHAKE_FRAMES = 10, 5, 8
FALL_PAUSE, FALL_FRAMES = 20, 9
LIE_PAUSE = 200
PICK_FRAME_PAUSE = 100
COUNT_PAUSE = 30
FADE_OUT_PAUSE, FADE_IN_PAUSE, FADE_STEPS = 5, 10, 15

# How far, in the game's pixels, a touch that misses every target still reaches the nearest one where no other
# target lies across the gap (beside a row's label, below the cup): about a fingertip's slip on a phone.
TOUCH_REACH = 10


def record():
    """Offsets and sizes of the record's fields in bytes."""
    name_bytes = CELLS * INT_BYTES
    names_at = TAG_BYTES
    scores_at = names_at + ENTRIES * name_bytes
    sound_at = scores_at + ENTRIES * INT_BYTES
    music_at = sound_at + INT_BYTES
    return {'size': music_at + INT_BYTES, 'tagBytes': TAG_BYTES, 'entries': ENTRIES, 'cells': CELLS,
            'intBytes': INT_BYTES, 'namesAt': names_at, 'nameBytes': name_bytes, 'scoresAt': scores_at,
            'soundAt': sound_at, 'musicAt': music_at, 'movedCells': MOVED_CELLS}


def pauses():
    """Every designed pause and count, and what a roll, a pick's mark and a change of screen pause in all."""
    return {
        'shake': SHAKE_PAUSE, 'shakeRounds': SHAKE_ROUNDS, 'shakeFrames': SHAKE_FRAMES,
        'fall': FALL_PAUSE, 'fallFrames': FALL_FRAMES,
        'lie': LIE_PAUSE,
        'roll': SHAKE_ROUNDS * 2 * SHAKE_FRAMES * SHAKE_PAUSE + FALL_FRAMES * FALL_PAUSE + LIE_PAUSE,
        'pickFrame': PICK_FRAME_PAUSE,
        'pickMark': L.ANI_FRAMES * PICK_FRAME_PAUSE,
        'countStep': COUNT_PAUSE,
        'fadeOut': FADE_OUT_PAUSE, 'fadeIn': FADE_IN_PAUSE, 'fadeSteps': FADE_STEPS,
        'change': FADE_STEPS * (FADE_OUT_PAUSE + FADE_IN_PAUSE),
    }


def menu_item(title):
    return next(item for item in L.MENU_ITEMS if item[0] == title)


def table_button(title):
    return next(item for item in L.HS_BUTTONS if item[0] == title)


def rows():
    """Label x and y of sheet rows 1..13."""
    return {n: (x, y) for n, _stem, x, y in L.UPPER_ROWS + L.LOWER_ROWS}


def targets():
    """What a press can hit on each screen, by name, as its hit test takes it (left, top, right, bottom, edges
    included): the toolbar, the tray, the cup standing and the sheet's labels (a label's picture from x to x +
    width); the menu's entries; the table's buttons; the manual page's way back. The dice move, so they are not
    here. The tray takes no press itself: it holds the dice and the cup, and parts the screen for a finger."""
    row = rows()
    cup_x, cup_y = L.CUP_AT
    cup_w, cup_h = L.CUP_STANDING_SIZE
    tray_x, tray_y = L.TRAY_AT
    tray_w, tray_h = L.TRAY_SIZE

    def label(n):
        w, h = L.UPPER_LABEL_SIZE if n <= 6 else L.LOWER_LABEL_SIZE
        x, y = row[n]
        return (x, y, x + w, y + h)

    return {
        'game': [('toolbar ' + t, L.TOOLBAR[t]) for t in ('Quit', 'Menu', 'New game')] +
                [('tray', (tray_x, tray_y, tray_x + tray_w - 1, tray_y + tray_h - 1))] +
                [('cup', (cup_x, cup_y, cup_x + cup_w, cup_y + cup_h))] +
                [('row %d' % n, label(n)) for n in range(1, 14)],
        'menu': [('menu ' + title, area) for title, area, _picture, _corner in L.MENU_ITEMS],
        'table': [('table ' + title, area) for title, area, _picture, _corner in L.HS_BUTTONS],
        'manual': [('manual back', L.BACK_FIELD)],
    }


def cxx_area(a):
    return '{%d, %d, %d, %d}' % a


def cxx_point(p):
    return '{%d, %d}' % p


def cxx_size(s):
    return '{%d, %d}' % s


def cxx_rect(r):
    return '{%d, %d, %d, %d}' % r


def cxx_button(item):
    _title, area, picture, corner = item
    return '{%s, "images/%s.png", {%d, %d}}' % (cxx_area(area), picture, *corner)


def cxx_points(points):
    return '{' + ', '.join(cxx_point(p) for p in points) + '}'


def cxx_ints(values):
    return '{' + ', '.join(str(v) for v in values) + '}'


def header():
    r = record()
    p = pauses()
    totals = dict(L.TOTAL_FIELDS)
    row = rows()
    upper_x, lower_x = row[1][0], row[7][0]
    assert all(row[n][0] == (upper_x if n <= 6 else lower_x) for n in row)
    part_x, part_y, part_w, part_h = L.ROLL_PART
    shift = L.ROLL_PART_SHIFT
    lines = [
        '// Where the game draws and takes clicks, the sizes of the cells it cuts from its pictures, the layout of',
        '// its settings record and its designed pauses.',
        '// ' + MADE_BY_ALL,
        '#pragma once',
        '#include "SDL.h"',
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
        'struct Size {',
        '    int width, height;',
        '};',
        '// The place of a screen button that lights up under the pointer: where it takes clicks, its highlight',
        '// picture and the highlight\'s top-left corner.',
        'struct HighlightArea {',
        '    Area area;',
        '    const char* highlight;',
        '    Point highlightAt;',
        '};',
        '',
        '// The size of every screen the game draws, and of its window.',
        'constexpr int screenWidth = %d;' % L.SCREEN[0],
        'constexpr int screenHeight = %d;' % L.SCREEN[1],
        'constexpr SDL_Rect wholeScreen = {0, 0, screenWidth, screenHeight};',
        '',
        '// The game screen: the toolbar, the tray with the cup and the dice, the rolls-left digit.',
        'constexpr Area toolbarQuit = %s;' % cxx_area(L.TOOLBAR['Quit']),
        'constexpr Area toolbarMenu = %s;' % cxx_area(L.TOOLBAR['Menu']),
        'constexpr Area toolbarNewGame = %s;' % cxx_area(L.TOOLBAR['New game']),
        'constexpr Point trayAt = %s;' % cxx_point(L.TRAY_AT),
        '// The part of the tray picture that every frame of a roll redraws, and where on the screen:',
        '// %d pixels up and left of where it lies in the tray.' % shift,
        'constexpr SDL_Rect rollPart = %s;' % cxx_rect(L.ROLL_PART),
        'constexpr Point rollPartAt = %s;' % cxx_point((L.TRAY_AT[0] + part_x - shift, L.TRAY_AT[1] + part_y - shift)),
        '// Where a die\'s top-left corner may go; one lower than keepingBottom lies in the rolling part.',
        'constexpr Area dieCorners = {%d, %d, %d, %d};' % (L.DIE_X_LIMITS[0], L.DIE_Y_LIMITS[0],
                                                           L.DIE_X_LIMITS[1], L.DIE_Y_LIMITS[1]),
        'constexpr int keepingBottom = %d;' % (L.TRAY_AT[1] + L.TRAY_DIVIDE),
        'constexpr Point cupAt = %s;' % cxx_point(L.CUP_AT),
        '// Where dice 1 to 5 stand at the start of a turn.',
        'constexpr Point dieStarts[5] = %s;' % cxx_points(L.DIE_STARTS),
        '// The roll gathers the rolled dice here, then moves die n by fallSteps[n - 1] in each frame.',
        'constexpr Point gatherAt = %s;' % cxx_point(L.GATHER_AT),
        'constexpr Point fallSteps[5] = %s;' % cxx_points(L.FALL_STEPS),
        '// The designed sizes of a die and of the cup standing and tipped.',
        'constexpr Size dieSize = %s;' % cxx_size((L.DIE_FRAME, L.DIE_FRAME)),
        'constexpr Size cupStandingSize = %s;' % cxx_size(L.CUP_STANDING_SIZE),
        'constexpr Size cupTippedSize = %s;' % cxx_size(L.CUP_TIPPED_SIZE),
        'constexpr Point rollsDigitAt = %s;' % cxx_point(L.ROLLS_DIGIT_AT),
        '// The square cells of the big digits (int1.png) side by side: the rolls left and the high scores.',
        'constexpr int plateDigit = %d;' % L.PLATE_DIGIT,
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
        '// The used mark (anibutton.png): frame k (1 to aniFrames) lies at y = aniPitch * k.',
        'constexpr Size aniFrame = %s;' % cxx_size(L.ANI_FRAME),
        'constexpr int aniPitch = %d;' % L.ANI_PITCH,
        'constexpr int aniFrames = %d;' % L.ANI_FRAMES,
        '// The fields\' digits (int.png): digit d at x = sheetDigitPitch * d; in a field the hundreds, tens and',
        '// units stand at fieldDigitX from its left and fieldDigitY from its top.',
        'constexpr Size sheetDigit = %s;' % cxx_size(L.SHEET_DIGIT),
        'constexpr int sheetDigitPitch = %d;' % L.SHEET_DIGIT_PITCH,
        'constexpr int fieldDigitX[3] = %s;' % cxx_ints(L.FIELD_DIGIT_X),
        'constexpr int fieldDigitY = %d;' % L.FIELD_DIGIT_Y,
        '// What the sheet updates once it is built and after each pick: the upper rows with their totals, then',
        '// the lower rows with the grand total.',
        'constexpr SDL_Rect sheetUpperUpdate = %s;' % cxx_rect(L.SHEET_UPPER_UPDATE),
        'constexpr SDL_Rect sheetLowerUpdateBuilt = %s;' % cxx_rect(L.SHEET_LOWER_UPDATE_BUILT),
        'constexpr SDL_Rect sheetLowerUpdatePicked = %s;' % cxx_rect(L.SHEET_LOWER_UPDATE_PICKED),
        '',
        '// The main menu and its two switches (sound effects, music).',
        'constexpr HighlightArea menuNewGame = %s;' % cxx_button(menu_item('New game')),
        'constexpr HighlightArea menuSoundEffects = %s;' % cxx_button(menu_item('Sound effects')),
        'constexpr HighlightArea menuMusic = %s;' % cxx_button(menu_item('Music')),
        'constexpr HighlightArea menuHighScores = %s;' % cxx_button(menu_item('High scores')),
        'constexpr HighlightArea menuManual = %s;' % cxx_button(menu_item('Manual')),
        'constexpr HighlightArea menuQuit = %s;' % cxx_button(menu_item('Quit')),
        'constexpr Point soundSwitchAt = %s;' % cxx_point(L.SWITCHES_AT[0]),
        'constexpr Point musicSwitchAt = %s;' % cxx_point(L.SWITCHES_AT[1]),
        '// The switch picture (menu6.png): "on" at x 0, "off" at switchOffX, each switchWidth wide.',
        'constexpr int switchWidth = %d;' % L.SWITCH_W,
        'constexpr int switchOffX = %d;' % L.SWITCH_OFF_X,
        '',
        '// The high-score table: the tops of its nine rows, names, score digits, buttons, the new score\'s arrow.',
        'constexpr int tableRowY[9] = %s;' % cxx_ints(L.HS_ROW_Y),
        'constexpr int tableNameX = %d;' % L.HS_NAME_X,
        '// A row shows the first tableNameCells cells of its name.',
        'constexpr int tableNameCells = %d;' % L.HS_NAME_CELLS,
        'constexpr int tableDigitX[3] = %s;' % cxx_ints(L.HS_DIGIT_X),
        'constexpr HighlightArea tableNewGame = %s;' % cxx_button(table_button('New game')),
        'constexpr HighlightArea tableMenu = %s;' % cxx_button(table_button('Menu')),
        'constexpr int arrowX = %d;' % L.ARROW_AT_X,
        '// The cells of the two alphabets (kabc.png, gabc.png): glyph n at x = glyph.width * n.',
        'constexpr Size glyph = %s;' % cxx_size(L.GLYPH),
        '',
        '// The manual page\'s way back to the menu.',
        'constexpr Area manualBack = %s;' % cxx_area(L.BACK_FIELD),
        '',
        '// What a press can hit on each screen, as the screens\' hit tests take it: the game screen\'s toolbar, its',
        '// cup standing and the sheet\'s rows 1 to 13 (their labels); the menu\'s entries; the table\'s buttons; the',
        '// manual page\'s way back. The dice move and are not here. Where the pointer is a finger, the browser moves',
        '// a touch that just misses them onto the one it meant; touchReach is how far one reaches where no other',
        '// lies across the gap. The tray takes no press: it holds the dice and the cup, and a finger on it goes',
        '// only to them, one beside it never onto them.',
        'namespace targets {',
    ] + [line for screen, areas in targets().items() for line in
         ['constexpr Area %s[] = {' % screen] + ['    %s, // %s' % (cxx_area(a), name) for name, a in areas] + ['};']] + [
        'constexpr int touchReach = %d;' % TOUCH_REACH,
        '} // namespace targets',
        '',
        '// The settings record (wuxal.conf) in bytes, every number a big-endian int32 of intBytes: the tag, the',
        '// names (entry i, cell c at namesAt + nameBytes i + intBytes c), the scores (entry i at scoresAt +',
        '// intBytes i), the sound switch, the music switch.',
        'namespace record {',
        'constexpr int size = %d;' % r['size'],
        'constexpr int tagBytes = %d;' % r['tagBytes'],
        '// Table entries 0 to 8 are shown, 9 is the spare; each name has cells letter codes.',
        'constexpr int entries = %d;' % r['entries'],
        'constexpr int cells = %d;' % r['cells'],
        '// A score entering the table moves the entries below down with their first movedCells cells.',
        'constexpr int movedCells = %d;' % r['movedCells'],
        'constexpr int intBytes = %d;' % r['intBytes'],
        'constexpr int namesAt = %d;' % r['namesAt'],
        'constexpr int nameBytes = %d;' % r['nameBytes'],
        'constexpr int scoresAt = %d;' % r['scoresAt'],
        'constexpr int soundAt = %d;' % r['soundAt'],
        'constexpr int musicAt = %d;' % r['musicAt'],
        '} // namespace record',
        '',
        '// The designed pauses in ms, and how many frames or steps hold them.',
        'namespace pauses {',
        '// A roll: shakeRounds times shakeFrames frames to the left and as many to the right, fallFrames frames',
        '// of falling, the dice lying still; roll is all of them.',
        'constexpr Uint32 shake = %d;' % p['shake'],
        'constexpr int shakeRounds = %d;' % p['shakeRounds'],
        'constexpr int shakeFrames = %d;' % p['shakeFrames'],
        'constexpr Uint32 fall = %d;' % p['fall'],
        'constexpr int fallFrames = %d;' % p['fallFrames'],
        'constexpr Uint32 lie = %d;' % p['lie'],
        'constexpr Uint32 roll = %d;' % p['roll'],
        '// A pick: each of the used mark\'s aniFrames frames (pickMark in all), then each step of a counting field.',
        'constexpr Uint32 pickFrame = %d;' % p['pickFrame'],
        'constexpr Uint32 pickMark = %d;' % p['pickMark'],
        'constexpr Uint32 countStep = %d;' % p['countStep'],
        '// A change of screen: fadeSteps steps fading out, as many fading in; change is all of them.',
        'constexpr Uint32 fadeOut = %d;' % p['fadeOut'],
        'constexpr Uint32 fadeIn = %d;' % p['fadeIn'],
        'constexpr int fadeSteps = %d;' % p['fadeSteps'],
        'constexpr Uint32 change = %d;' % p['change'],
        '} // namespace pauses',
        '',
        '} // namespace layout',
    ]
    return '\n'.join(lines) + '\n'


def middle(area):
    left, top, right, bottom = area
    return (left + right) // 2, (top + bottom) // 2


def presses():
    """Where the tests and the window scripts press, by name, with a note where the place is not plain:
    mostly the middle of a place in the layout."""
    return [
        ('toolbarQuit', middle(L.TOOLBAR['Quit'])),
        ('toolbarMenu', middle(L.TOOLBAR['Menu'])),
        ('toolbarNewGame', middle(L.TOOLBAR['New game'])),
        ('cup', (L.CUP_AT[0] + 10, L.CUP_AT[1] + 15), 'The cup, where it stands between rolls.'),
        ('menuNewGame', middle(menu_item('New game')[1])),
        ('menuSoundEffects', middle(menu_item('Sound effects')[1])),
        ('menuMusic', middle(menu_item('Music')[1])),
        ('menuHighScores', middle(menu_item('High scores')[1])),
        ('menuManual', middle(menu_item('Manual')[1])),
        ('menuQuit', middle(menu_item('Quit')[1])),
        ('tableNewGame', middle(table_button('New game')[1])),
        ('tableMenu', middle(table_button('Menu')[1])),
        ('tableElsewhere', (300, 300), 'Beside the table\'s buttons: a press there saves the typed name.'),
        ('manualBack', middle(L.BACK_FIELD)),
    ]


def row_presses():
    """One x that hits every sheet row's label, and the middle height of rows 1 to 13 (element 0 is no row)."""
    row = rows()
    return max(x for x, _ in row.values()) + 3, [0] + [row[n][1] + L.UPPER_LABEL_SIZE[1] // 2 for n in range(1, 14)]


def shell_name(name):
    return ''.join('_' + c if c.isupper() else c.upper() for c in name)


def presses_header():
    row_x, row_y = row_presses()
    lines = [
        '// Where the tests and the benchmarks press on the game\'s screens.',
        '// ' + MADE_BY,
        '#pragma once',
        '#include "core/layout.h"',
        '',
        'using layout::Point; // the tests name it plainly',
        '',
        'namespace at {',
    ]
    for name, p, *note in presses():
        lines += ['// ' + n for n in note] + ['constexpr Point %s = %s;' % (name, cxx_point(p))]
    lines += [
        '// The middle height of sheet row n (1 to 13) is rowY[n]; rowX hits every row\'s label.',
        'constexpr int rowX = %d;' % row_x,
        'constexpr int rowY[14] = %s;' % cxx_ints(row_y),
        '// A press on row n\'s label.',
        'constexpr Point row(int n)',
        '{',
        '    return {rowX, rowY[n]};',
        '}',
        '} // namespace at',
    ]
    return '\n'.join(lines) + '\n'


def shell():
    r = record()
    assert r['intBytes'] == 4
    row_x, row_y = row_presses()
    lines = [
        '# Where the scripts click in the game\'s window, each an (x y) pair, and where the fields of wuxal.conf lie.',
        '# ' + MADE_BY_ALL,
        '# shellcheck disable=SC2034  # sourced: the scripts use what they need',
    ]
    for name, p, *note in presses():
        lines += ['# ' + n for n in note] + ['%s=(%d %d)' % (shell_name(name), *p)]
    lines += [
        '# The middle height of sheet row n (1 to 13) is ROW_Y[n]; ROW_X hits every row\'s label.',
        'ROW_X=%d' % row_x,
        'ROW_Y=(%s)' % ' '.join(str(y) for y in row_y),
        '# wuxal.conf: CONF_SIZE bytes, every number a big-endian int32; name i, cell c at NAMES_AT + NAME_BYTES i +',
        '# 4 c, score i at SCORES_AT + 4 i, then the sound and the music switch.',
        'CONF_SIZE=%d' % r['size'],
        'NAMES_AT=%d' % r['namesAt'],
        'NAME_BYTES=%d' % r['nameBytes'],
        'SCORES_AT=%d' % r['scoresAt'],
        'SOUND_AT=%d' % r['soundAt'],
        'MUSIC_AT=%d' % r['musicAt'],
    ]
    return '\n'.join(lines) + '\n'


def web():
    """The presses of the window scripts; the places the browser tests read off the canvas: the sheet's labels,
    number fields and their digit cells, the dice, the rolls-left digit, the table's rows and the switches; what
    a finger may press on each screen and the touch's reach; the record's fields; and the pauses they count."""
    row_x, row_y = row_presses()
    totals = dict(L.TOTAL_FIELDS)
    row = rows()
    data = {
        '_': MADE_BY_ALL,
        'screen': L.SCREEN,
        'press': {name: p for name, p, *_note in presses()},
        'rowPress': {'x': row_x, 'y': row_y},
        'label': {'upperX': row[1][0], 'lowerX': row[7][0], 'upperSize': L.UPPER_LABEL_SIZE,
                  'lowerSize': L.LOWER_LABEL_SIZE},
        'field': {
            'x': L.FIELD_X,
            'size': L.FIELD_SIZE,
            'rowY': [0] + [row[n][1] for n in range(1, 14)],
            'totalY': totals,
            'digitX': L.FIELD_DIGIT_X,
            'digitY': L.FIELD_DIGIT_Y,
            'digit': L.SHEET_DIGIT,
            'digitPitch': L.SHEET_DIGIT_PITCH,
        },
        'die': {
            'size': L.DIE_FRAME,
            'starts': L.DIE_STARTS,
            'landings': L.DIE_LANDINGS,
            'keepingBottom': L.TRAY_AT[1] + L.TRAY_DIVIDE,
            'corners': [L.DIE_X_LIMITS[0], L.DIE_Y_LIMITS[0], L.DIE_X_LIMITS[1], L.DIE_Y_LIMITS[1]],
        },
        'cup': {'at': L.CUP_AT, 'size': L.CUP_STANDING_SIZE},
        'rollsDigitAt': L.ROLLS_DIGIT_AT,
        'plateDigit': L.PLATE_DIGIT,
        'table': {'rowY': L.HS_ROW_Y, 'nameX': L.HS_NAME_X, 'nameCells': L.HS_NAME_CELLS, 'digitX': L.HS_DIGIT_X,
                  'glyph': L.GLYPH, 'arrowX': L.ARROW_AT_X},
        'switches': {'at': L.SWITCHES_AT, 'width': L.SWITCH_W, 'offX': L.SWITCH_OFF_X},
        'targets': {screen: [{'name': name, 'area': a} for name, a in areas] for screen, areas in targets().items()},
        'touchReach': TOUCH_REACH,
        'record': record(),
        'pauses': pauses(),
    }
    return json.dumps(data, indent=1) + '\n'


def main():
    # Where the roll lands the dice is where its falling frames take them from the gathering point.
    assert L.DIE_LANDINGS == [(L.GATHER_AT[0] + FALL_FRAMES * dx, L.GATHER_AT[1] + FALL_FRAMES * dy)
                              for dx, dy in L.FALL_STEPS], 'DIE_LANDINGS disagree with FALL_STEPS and FALL_FRAMES'
    check = sys.argv[1:] == ['--check']
    stale = []
    for path, text in ((HEADER, header()), (PRESSES, presses_header()), (SHELL, shell()), (WEB, web())):
        if check:
            with open(path) as f:
                if f.read() != text:
                    stale.append(os.path.relpath(path, ROOT))
        else:
            with open(path, 'w') as f:
                f.write(text)
    if stale:
        print('out of date with tools/media/layout.py or the tables of tools/make_layout.py: %s '
              '(run tools/make_layout.py)' % ', '.join(stale))
        sys.exit(1)


if __name__ == '__main__':
    main()
