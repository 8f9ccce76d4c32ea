"""The menu, high-score and manual pictures with their highlights, switches, alphabets and arrow."""
import numpy as np
from PIL import Image

from .base import (blur, colour, font, mix, paint, paste, rgba, rounded_rect_mask, shadow_layer,
                   shape_mask, solid, text_mask)
from .game import BUTTON_FONT, CREAM, GOLD, button_baseline, button_plate
from .layout import (ARROW_AT_X, BACK_FIELD, GLYPH, HS_BUTTONS, HS_DIGIT_X, HS_NAME_X, HS_ROW_Y, MENU_ITEMS,
                     PLATE_DIGIT, SWITCH_OFF_X, SWITCH_W, SWITCHES_AT)
from .materials import felt, flat_felt, metal_ramp, paper, wood
from .pieces import cup_standing_hi, die_body, downsample, lettering, standing_shadow, with_cast_shadow
from .sheet import INK, MARGIN_RED, PAPER, PLATE_BG, PLATE_INK

MENU_FELT = colour('#1d4f35')
DARK_GREEN = colour('#17402b')
ITEM_FONT = ('DejaVuSerifCondensed-Bold', 16)
SWITCH_H = 14


def lamp_wood(seed, w=640, h=480, cx=320, cy=220):
    out = wood(w, h, seed)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    lamp = np.exp(-(((xx - cx) / 400) ** 2 + ((yy - cy) / 320) ** 2))
    return out * (0.55 + 0.6 * lamp)[..., None]


def highlight_box(rect, corner):
    """The highlight picture covers its corner to one pixel past the click rectangle."""
    x0, y0, x1, y1 = rect
    cx, cy = corner
    return cx, cy, x1 + 2 - cx, y1 + 2 - cy


def item_text_pos(rect, corner):
    hx, hy, hw, hh = highlight_box(rect, corner)
    return hx + hw / 2.0, hy + hh / 2.0 + 5.5


def hs_text_pos(rect, corner):
    """The high-score screen's buttons are lettered like the toolbar, on plates as big as their highlights."""
    hx, hy, hw, hh = highlight_box(rect, corner)
    return (2 * hx + hw) // 2, button_baseline(hy, hh)


def highlight(text, rect, corner, fnt, text_pos=item_text_pos):
    """Lit button: a gold plate with dark lettering at the same place as the plain item."""
    hx, hy, w, h = highlight_box(rect, corner)
    mask = rounded_rect_mask(w, h, (0, 0, w, h), 5)
    yy = np.arange(h, dtype=np.float32)[:, None] / max(1, h - 1)
    body = metal_ramp(np.broadcast_to(0.98 - 0.45 * yy, (h, w)))
    edge = 1 - rounded_rect_mask(w, h, (1, 1, w - 1, h - 1), 4)
    body = mix(body, colour('#5a3d10'), (edge * 0.8)[..., None])
    out = rgba(body, mask)
    tx, ty = text_pos(rect, corner)
    m = text_mask(w, h, text, fnt, tx - hx, ty - hy, 'ms')
    sh = text_mask(w, h, text, fnt, tx - hx, ty - hy + 1, 'ms')
    paint(out, colour('#fff4c8'), sh * (1 - m) * 0.7)
    paint(out, colour('#2a1a08'), m)
    out[..., 3] = mask
    return out


def ornament(dst, cx, cy, half):
    w = dst.shape[1]
    for x in range(cx - half, cx + half + 1):
        t = 1 - abs(x - cx) / half
        dst[cy, x] = mix(dst[cy, x], GOLD, 0.9 * t ** 0.6)
    d = shape_mask(w, dst.shape[0], lambda dr, s: dr.polygon(
        [((cx - 5) * s, cy * s + s / 2), (cx * s, (cy - 4) * s), ((cx + 5) * s, cy * s + s / 2),
         (cx * s, (cy + 5) * s)], fill=255))
    paint(dst, GOLD, d)


def rotated_die(value, size, angle, ss=4):
    hi = die_body(size, value, ss)
    pad = size * ss // 2
    big = np.zeros((hi.shape[0] + 2 * pad, hi.shape[1] + 2 * pad, 4), np.float32)
    big[pad:pad + hi.shape[0], pad:pad + hi.shape[1]] = hi
    a = big[..., 3]
    chans = [Image.fromarray(np.ascontiguousarray(big[..., c] * a if c < 3 else a), 'F').rotate(angle, Image.BICUBIC)
             for c in range(4)]
    r = np.stack([np.asarray(c, np.float32) for c in chans], axis=2)
    al = np.clip(r[..., 3], 0, 1)
    rgb = r[..., :3] / np.maximum(al[..., None], 1e-4)
    r = rgba(np.clip(rgb, 0, 1), al)
    n = r.shape[0] // ss
    return with_cast_shadow(r[:n * ss, :n * ss], n, n, ss, 3, 5, 3, 0.55)


def felt_panel(dst, box, base, seed, radius=10, border=True):
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    mask = rounded_rect_mask(w, h, (0, 0, w, h), radius)
    paste(dst, shadow_layer(mask, 4, 6, 5, 0.7, pad=16), x0 - 16, y0 - 16)
    cloth = flat_felt(w, h, base, seed, period=6, grain=0.06)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    edge = np.minimum.reduce([xx, yy, w - 1 - xx, h - 1 - yy])
    cloth *= (1 - 0.35 * np.exp(-edge / 10))[..., None]
    if border:
        for inset, k in ((5, 0.9), (8, 0.55)):
            ring = rounded_rect_mask(w, h, (inset, inset, w - inset, h - inset), radius - 2) - \
                rounded_rect_mask(w, h, (inset + 1, inset + 1, w - inset - 1, h - inset - 1), radius - 3)
            cloth = mix(cloth, GOLD, (np.clip(ring, 0, 1) * k)[..., None])
    rim = mask - rounded_rect_mask(w, h, (2, 2, w - 2, h - 2), radius - 2)
    cloth = mix(cloth, metal_ramp(np.clip(0.9 - 0.6 * yy / h, 0, 1)), np.clip(rim, 0, 1)[..., None])
    paste(dst, rgba(cloth, mask), x0, y0)


def big_title(dst, text, cx, base, size):
    fnt = font('DejaVuSerif-BoldItalic', size)
    lettering(dst, text, fnt, cx, base, GOLD, 'ms', shadow=(3, 4, 3, 0.85), light=(-1, -1, colour('#fff2c0'), 0.7))
    h, w = dst.shape[:2]
    m = text_mask(w, h, text, fnt, cx, base, 'ms')
    ys = np.arange(h, dtype=np.float32)[:, None]
    grad = np.clip((ys - (base - size * 0.75)) / (size * 0.8), 0, 1)
    paint(dst, colour('#fff0b8'), m * (1 - grad) * 0.55)
    paint(dst, colour('#8a5a14'), m * grad * 0.35)


def switch_socket(w, h):
    mask = rounded_rect_mask(w, h, (0, 0, w, h), h / 2)
    inner = rounded_rect_mask(w, h, (1, 1, w - 1, h - 1), h / 2 - 1)
    return mask, inner


def switch_picture(panel_crop):
    """menu6.png: the "on" look at x 0, the "off" look at SWITCH_OFF_X, each SWITCH_W wide, both opaque
    and drawn on the felt the switches sit on, so either one covers the other."""
    h = SWITCH_H
    gap = panel_crop[:, :SWITCH_OFF_X - SWITCH_W]
    out = np.concatenate([panel_crop[:, :SWITCH_W], gap, panel_crop[:, :SWITCH_W]], axis=1).copy()
    for x0, on in ((0, True), (SWITCH_OFF_X, False)):
        w = SWITCH_W
        mask, inner = switch_socket(w, h)
        yy = np.arange(h, dtype=np.float32)[:, None] / (h - 1)
        rim = metal_ramp(np.broadcast_to(0.95 - 0.6 * yy, (h, w)))
        fill = colour('#3f8f3a') if on else colour('#5a2420')
        fill = fill * (1.25 - 0.5 * yy)[..., None]
        body = mix(rim, fill, inner[..., None])
        text = 'ON' if on else 'OFF'
        m = text_mask(w, h, text, font('DejaVuSans-Bold', 9), w / 2.0, 10.5, 'ms')
        body = mix(body, colour('#f7f0d0') if on else colour('#d9b0a0'), m[..., None])
        region = out[:, x0:x0 + w]
        out[:, x0:x0 + w] = mix(region, body, mask[..., None])
    return out


def menu_background():
    out = lamp_wood(3)
    big_title(out, 'Wuxal', 320, 86, 66)
    lettering(out, 'a game of five dice', font('DejaVuSerif-Italic', 14), 320, 108, CREAM, 'ms',
              shadow=(1, 1, 1, 0.8))
    felt_panel(out, (186, 118, 454, 386), MENU_FELT, 8)
    item_font = font(*ITEM_FONT)
    for text, rect, _, corner in MENU_ITEMS:
        tx, ty = item_text_pos(rect, corner)
        lettering(out, text, item_font, int(round(tx)), int(round(ty)), colour('#f1d98e'), 'ms',
                  shadow=(1, 1, 1, 0.9))
    ornament(out, 320, 322, 70)
    for (sx, sy) in SWITCHES_AT:
        mask, inner = switch_socket(SWITCH_W, SWITCH_H)
        sock = rgba(np.broadcast_to(colour('#0d2418'), (SWITCH_H, SWITCH_W, 3)).copy(), mask * 0.6)
        paste(out, sock, sx, sy)
    # still life: the cup on the left, dice tumbling on the right
    cup = standing_shadow(cup_standing_hi(w=86, h=108, ss=4), 100, 116, 4)
    paste(out, cup, 52, 222)
    for v, size, ang, x, y in ((5, 46, 18, 476, 150), (3, 46, -24, 520, 236), (6, 46, 40, 478, 300)):
        paste(out, rotated_die(v, size, ang), x, y)
    paste(out, rotated_die(1, 46, -12), 62, 140)
    lettering(out, 'Esc quits the game at any time', font('DejaVuSerif-Italic', 12), 320, 462,
              mix(CREAM, colour('#000000'), 0.25), 'ms', shadow=(1, 1, 1, 0.7))
    return np.clip(out, 0, 1)


def menu_pictures():
    bg = menu_background()
    item_font = font(*ITEM_FONT)
    pics = {}
    for text, rect, name, corner in MENU_ITEMS:
        pics[name] = highlight(text, rect, corner, item_font)
    text, rect, name, corner = HS_BUTTONS[1]
    pics[name] = highlight(text, rect, corner, font(*BUTTON_FONT), hs_text_pos)
    sx, sy = SWITCHES_AT[0]
    pics['menu6'] = switch_picture(bg[sy:sy + SWITCH_H, sx:sx + SWITCH_W])
    return bg, pics


# --- high scores ---------------------------------------------------------------------------

def glyph_strip(upper):
    """kabc.png / gabc.png: glyphs 0..28 (letters, blank, full stop, underscore) in GLYPH cells side by side."""
    gw, gh = GLYPH
    w = 29 * gw
    out = solid(w, gh, PLATE_BG)
    fnt = font('DejaVuSansMono-Bold', 15)
    letters = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ' if upper else 'abcdefghijklmnopqrstuvwxyz'
    for n, ch in enumerate(letters + ' .'):
        if ch != ' ':
            paint(out, PLATE_INK, text_mask(w, gh, ch, fnt, gw * n + gw // 2, 15, 'ms'))
    out[17:19, gw * 28 + 1:gw * 28 + 9] = PLATE_INK
    return out


def arrow():
    w, h = 40, 26
    pts = [(1, 8), (22, 8), (22, 1), (39, 13), (22, 25), (22, 18), (1, 18)]
    m = shape_mask(w, h, lambda d, s: d.polygon([(x * s, y * s) for x, y in pts], fill=255))
    shade = blur(m, 1.5)
    gy = np.gradient(shade, axis=0)
    yy = np.arange(h, dtype=np.float32)[:, None] / h
    body = mix(colour('#e04a32'), colour('#8e1a12'), np.broadcast_to(yy, (h, w))[..., None])
    body = body * (1 - 1.5 * gy)[..., None]
    out = np.zeros((h, w, 4), np.float32)
    paste(out, shadow_layer(m, 2, 2, 1.2, 0.6), 0, 0)
    paste(out, rgba(np.clip(body, 0, 1), m), 0, 0)
    return out


def plate_row(w, h):
    mask = rounded_rect_mask(w, h, (0, 0, w, h), 4)
    inner = rounded_rect_mask(w, h, (1.5, 1.5, w - 1.5, h - 1.5), 3)
    yy = np.arange(h, dtype=np.float32)[:, None] / h
    rim = metal_ramp(np.broadcast_to(0.9 - 0.5 * yy, (h, w)))
    body = np.where(inner[..., None] >= 1, PLATE_BG, mix(rim, PLATE_BG, inner[..., None]))
    return rgba(body, mask)


MEDALS = [(colour('#7a5410'), colour('#e0b040'), colour('#fff0b0')),
          (colour('#5c6066'), colour('#b9bec4'), colour('#f4f6f8')),
          (colour('#5a2e12'), colour('#b8743e'), colour('#f0c090'))]


def medal(dst, rank, cx, cy, r=11):
    """Gold, silver and bronze discs for the three best rows."""
    size = 2 * r + 8
    x0, y0 = cx - size // 2, cy - size // 2
    disc = shape_mask(size, size, lambda d, s: d.ellipse([4 * s, 4 * s, (4 + 2 * r) * s, (4 + 2 * r) * s], fill=255))
    inner = shape_mask(size, size, lambda d, s: d.ellipse([6.5 * s, 6.5 * s, (1.5 + 2 * r) * s, (1.5 + 2 * r) * s],
                                                          fill=255))
    dark, mid, light = MEDALS[rank]
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float32)
    t = np.clip(1.0 - ((xx - 4) + (yy - 4)) / (4 * r), 0, 1)[..., None]
    face = np.where(t > 0.5, mix(mid, light, (t - 0.5) * 2), mix(dark, mid, t * 2))
    rim = mix(dark, mid, 0.6) * np.ones_like(face)
    body = mix(rim, face, inner[..., None])
    layer = rgba(body, disc)
    paste(dst, shadow_layer(disc, 1, 2, 1.2, 0.6), x0, y0)
    paste(dst, layer, x0, y0)
    lettering(dst, str(rank + 1), font('DejaVuSerif-Bold', 14), cx, cy + 5, mix(dark, colour('#000000'), 0.4), 'ms',
              light=(1, 1, light, 0.5))


def highscore_background():
    out = lamp_wood(17, cy=200)
    big_title(out, 'High Scores', 320, 52, 40)
    felt_panel(out, (96, 66, 544, 400), MENU_FELT, 9)
    small = font('DejaVuSans-Bold', 10)
    lettering(out, 'PLAYER', small, HS_NAME_X + 2, 86, colour('#e9d49a'), 'ls')
    lettering(out, 'POINTS', small, HS_DIGIT_X[2] + 14, 86, colour('#e9d49a'), 'rs')
    rank_font = font('DejaVuSerif-Bold', 16)
    row = plate_row(262, 26)
    for r, y in enumerate(HS_ROW_Y):
        paste(out, shadow_layer(row[..., 3], 1, 2, 1.2, 0.55, pad=4), 184 - 4, y - 3 - 4)
        paste(out, row, 184, y - 3)
        out[y:y + PLATE_DIGIT, HS_NAME_X:HS_DIGIT_X[2] + PLATE_DIGIT] = PLATE_BG
        if r < 3:
            medal(out, r, 166, y + 10)
        else:
            lettering(out, '%d.' % (r + 1), rank_font, 178, y + 16, colour('#f1d98e'), 'rs', shadow=(1, 1, 1, 0.8))
    lettering(out, 'A new high score? Type your name; a click saves it.', font('DejaVuSerif-Italic', 13),
              320, 384, CREAM, 'ms', shadow=(1, 1, 1, 0.8))
    for text, rect, _, corner in HS_BUTTONS:
        hx, hy, w, h = highlight_box(rect, corner)
        button_plate(text, (hx, hy, hx + w - 1, hy + h - 1), out)
    return np.clip(out, 0, 1)


# --- manual page ---------------------------------------------------------------------------

MANUAL_LEFT = [
    ('h', 'The aim'),
    ('p', 'Score as many points as you can in thirteen turns. At the end of each turn you enter '
          'your dice into one free category of the score card; each category is used once.'),
    ('h', 'Rolling'),
    ('p', 'Click the leather cup to roll. You have three rolls in a turn; the plate above the '
          'tray shows how many are left.'),
    ('h', 'Keeping dice'),
    ('p', 'Drag a die into the upper, red part of the tray to keep it. The cup rolls only the dice '
          'in the lower, green part; drag a die back down to roll it again.'),
    ('h', 'Scoring'),
    ('p', 'Click a free category on the score card: your points count up into it and the category '
          'is struck out. Dice that do not fit a category score 0 there.'),
    ('h', 'Bonus'),
    ('p', 'If Ones to Sixes reach 63 or more, you earn a bonus of 35 points. Three of each '
          'number make exactly 63.'),
]

MANUAL_TABLE = [
    ('Ones \u2026 Sixes', 'the dice of that number'),
    ('3 of a kind', 'all dice, if three are equal'),
    ('4 of a kind', 'all dice, if four are equal'),
    ('Full house', '25: three of a kind and a pair'),
    ('Sm. straight', '30: four in a row, e.g. 2-3-4-5'),
    ('Lg. straight', '40: five in a row'),
    ('5 of a kind', '50: all five dice equal'),
    ('Chance', 'all dice, added up'),
]

MANUAL_RIGHT = [
    ('h', 'High scores'),
    ('p', 'The nine best games are kept. If your total enters the table, type your name (Shift '
          'for capitals, Backspace to correct); your next click there saves it.'),
    ('h', 'Buttons'),
    ('p', 'Quit, Menu and New game lie above the score card; the menu also switches sound effects '
          'and music. Esc quits at once.'),
    ('h', 'A tip'),
    ('p', 'When nothing fits, give away a cheap category: a zero in Ones hurts far less than a '
          'zero in Lg. straight.'),
]

BODY_FONT = ('DejaVuSerif', 12)
HEAD_FONT = ('DejaVuSerif-Bold', 13)
HEAD_COL = colour('#8a1f17')
LINE = 14


def wrap(text, fnt, width):
    lines, line = [], ''
    for word in text.split():
        trial = (line + ' ' + word).strip()
        if fnt.getlength(trial) <= width or not line:
            line = trial
        else:
            lines.append(line)
            line = word
    if line:
        lines.append(line)
    return lines


def flow(dst, blocks, x, y, width):
    body, head = font(*BODY_FONT), font(*HEAD_FONT)
    for kind, text in blocks:
        if kind == 'h':
            y += 7
            lettering(dst, text, head, x, y + 12, HEAD_COL, 'ls')
            y += 17
        else:
            for line in wrap(text, body, width):
                lettering(dst, line, body, x, y + 11, INK, 'ls')
                y += LINE
    return y


def manual_background():
    out = lamp_wood(29)
    x0, y0, x1, y1 = 14, 10, 626, 472
    w, h = x1 - x0, y1 - y0
    mask = rounded_rect_mask(w, h, (0, 0, w, h), 6)
    paste(out, shadow_layer(mask, 4, 6, 5, 0.7, pad=16), x0 - 16, y0 - 16)
    sheet = paper(w, h, PAPER, 51, cloud=0.05)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    edge = np.minimum.reduce([xx, yy, w - 1 - xx, h - 1 - yy])
    sheet *= (1 - 0.18 * np.exp(-edge / 14))[..., None]
    paste(out, rgba(sheet, mask), x0, y0)
    lettering(out, 'How to play', font('DejaVuSerif-BoldItalic', 28), 320, 46, HEAD_COL, 'ms',
              shadow=(1, 2, 1, 0.25))
    for cx in (160, 480):
        ornament(out, cx, 37, 50)
    col_w = 268
    lx, rx = 36, 332
    flow(out, MANUAL_LEFT, lx, 66, col_w)
    y = flow(out, [('h', 'The thirteen categories')], rx, 66, col_w)
    name_font, body = font('DejaVuSerifCondensed-Bold', 12), font(*BODY_FONT)
    for name, desc in MANUAL_TABLE:
        lettering(out, name, name_font, rx, y + 11, INK, 'ls')
        for line in wrap(desc, body, col_w - 86):
            lettering(out, line, body, rx + 86, y + 11, INK, 'ls')
            y += LINE
        y += 3
    flow(out, MANUAL_RIGHT, rx, y, col_w)
    for sx in (320,):
        out[70:430, sx] = mix(out[70:430, sx], colour('#b7a27a'), 0.7)
    button_plate('Back', BACK_FIELD, out)
    return np.clip(out, 0, 1)
