#!/usr/bin/python3
"""Mock-ups of the four screens built from the files in images/, drawn the way the game draws them
on its 16-bit screen: /usr/bin/python3 tools/preview_media.py [output folder]"""
import os
import sys

import numpy as np
from PIL import Image

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def load(name):
    im = Image.open(os.path.join(ROOT, 'images', name))
    if im.mode == 'P':
        im = im.convert('RGBA')
    return np.asarray(im.convert('RGBA') if im.mode != 'RGB' else im, dtype=np.float32) / 255.0


def blit(dst, src, x, y, src_rect=None):
    if src_rect:
        sx, sy, sw, sh = src_rect
        src = src[sy:sy + sh, sx:sx + sw]
    h, w = src.shape[:2]
    h, w = min(h, dst.shape[0] - y), min(w, dst.shape[1] - x)
    src = src[:h, :w]
    region = dst[y:y + h, x:x + w]
    if src.shape[2] == 4:
        a = src[..., 3:4]
        region[...] = src[..., :3] * a + region * (1 - a)
    else:
        region[...] = src


def sixteen_bit(screen):
    """What a 5-6-5 screen shows."""
    v = np.clip(np.floor(screen * 255 + 0.5), 0, 255).astype(np.uint8)
    r, g, b = v[..., 0] >> 3, v[..., 1] >> 2, v[..., 2] >> 3
    return np.stack([(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2)], axis=2)


def number(screen, digits, value, x, y):
    s = str(value)
    for ch, dx in zip(s, (20, 35, 50)[3 - len(s):]):
        d = int(ch)
        blit(screen, digits, x + dx, y + 2, (15 * d, 0, 14, 16))


def game_screen(rolling=False):
    screen = load('background.png')[..., :3].copy()
    tray = load('ablage.png')
    blit(screen, tray, 318, 109)
    dice = {v: load('w%d.png' % v) for v in range(1, 7)}
    kept = [(352, 150, 5), (402, 162, 5)]
    for x, y, v in kept:
        blit(screen, dice[v], x, y)
    if rolling:
        blit(screen, tray, 323, 256, (8, 150, 300, 200))
        blit(screen, load('becher1.png'), 535, 280)
        for (x, y), (dx, dy), v in zip([(500, 340)] * 3, [(-18, -5), (-15, 3), (-9, 3)], (2, 6, 3)):
            blit(screen, dice[v], x + 5 * dx, y + 5 * dy)
    else:
        blit(screen, load('becher.png'), 535, 280)
        for (x, y), v in zip([(365, 367), (419, 367), (455, 295)], (2, 5, 3)):
            blit(screen, dice[v], x, y)
    labels = ['1er', '2er', '3er', '4er', '5er', '6er', '3pa', '4pa', 'fha', 'kstr', 'gstr', 'kni', 'cha']
    rows = [(137, 16 + 24 * n) for n in range(1, 7)] + [(125, 85 + 25 * n) for n in range(7, 14)]
    field, digits, mark = load('feld.png'), load('int.png'), load('anibutton.png')
    for stem, (x, y) in zip(labels, rows):
        blit(screen, load(stem + '.png'), x, y)
    for y in [y for _, y in rows] + [188, 212, 236, 448]:
        blit(screen, field, 220, y)
    scores = {0: 3, 2: 9, 3: 16, 6: 24, 8: 25, 10: 40}
    for row, points in scores.items():
        x, y = rows[row]
        blit(screen, mark, x, y, (0, 22 * 6, 69, 21))
        number(screen, digits, points, 220, y)
    number(screen, digits, 28, 220, 188)
    number(screen, digits, 28, 220, 236)
    number(screen, digits, 117, 220, 448)
    blit(screen, load('int1.png'), 443, 86, (20 * (1 if rolling else 2), 0, 20, 20))
    return screen


def menu_screen():
    screen = load('menueback.png')[..., :3].copy()
    switch = load('menu6.png')
    blit(screen, switch, 400, 166, (0, 0, 35, switch.shape[0]))
    blit(screen, switch, 400, 202, (45, 0, 35, switch.shape[0]))
    blit(screen, load('menu1.png'), 244, 129)
    return screen


def code(ch):
    if ch.isupper():
        return 100 + ord(ch) - 65
    if ch.islower():
        return ord(ch) - 97
    return {' ': 26, '.': 27, '_': 28}[ch]


def highscore_screen():
    screen = load('highscore.png')[..., :3].copy()
    small, big, digits = load('kabc.png'), load('gabc.png'), load('int1.png')
    table = [('Margarete', 287), ('Tom', 254), ('Ole the Great', 231), ('', 203), ('Lisa', 198),
             ('Karl', 176), ('...', 0), ('...', 0), ('...', 0)]
    for r, (name, score) in enumerate(table):
        y = 95 + 30 * r
        cells = (name + ' ' * 20)[:20] if r != 3 else 'Jo_' + ' ' * 17
        for c, ch in enumerate(cells):
            k = code(ch)
            strip, g = (big, k - 100) if k >= 100 else (small, k)
            blit(screen, strip, 190 + 10 * c, y, (10 * g, 0, 10, 20))
        h, t, u = score // 100, score // 10 % 10, score % 10
        if h:
            blit(screen, digits, 390, y, (20 * h, 0, 20, 20))
        if h or t:
            blit(screen, digits, 405, y, (20 * t, 0, 20, 20))
        blit(screen, digits, 420, y, (20 * u, 0, 20, 20))
    blit(screen, load('pfeil.png'), 110, 92 + 30 * 3)
    blit(screen, load('menu7.png'), 523, 437)
    return screen


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else '/tmp/media-preview'
    os.makedirs(out, exist_ok=True)
    scenes = {'game': game_screen(), 'game-rolling': game_screen(rolling=True), 'menu': menu_screen(),
              'highscores': highscore_screen(), 'manual': load('man1.png')[..., :3]}
    for name, screen in scenes.items():
        Image.fromarray(sixteen_bit(screen), 'RGB').save(os.path.join(out, name + '.png'))
        print(os.path.join(out, name + '.png'))


if __name__ == '__main__':
    main()
