"""Every picture of the game, by file name."""
import numpy as np

from .game import game_background, tray
from .layout import LOWER_ROWS, UPPER_ROWS
from .pieces import blank_die_gif, cup_standing, cup_tipped, die_picture
from .screens import (arrow, glyph_strip, highscore_background, manual_background, menu_pictures)
from .sheet import category_label, field_picture, plate_digits, sheet_digits, used_mark


def all_pictures():
    """Yields (file name, picture): float arrays become PNG files, the one GIF comes ready-made."""
    yield 'background.png', game_background()
    yield 'black.png', np.zeros((480, 640, 3), np.float32)
    yield 'ablage.png', tray()
    for v in range(1, 7):
        yield 'w%d.png' % v, die_picture(v)
    yield 'w1.gif', blank_die_gif()
    yield 'becher.png', cup_standing()
    yield 'becher1.png', cup_tipped()
    yield 'int1.png', plate_digits()
    yield 'int.png', sheet_digits()
    for _, stem, _, _ in UPPER_ROWS + LOWER_ROWS:
        yield stem + '.png', category_label(stem)
    yield 'feld.png', field_picture()
    yield 'anibutton.png', used_mark()
    menu_bg, highlights = menu_pictures()
    yield 'menueback.png', menu_bg
    for name in sorted(highlights):
        yield name + '.png', highlights[name]
    yield 'kabc.png', glyph_strip(False)
    yield 'gabc.png', glyph_strip(True)
    yield 'pfeil.png', arrow()
    yield 'highscore.png', highscore_background()
    yield 'man1.png', manual_background()
