"""The score sheet's pieces: category labels, the used mark, number fields and the digit strips."""
import numpy as np

from .base import blur, colour, font, mix, paint, rgba, rounded_rect_mask, shape_mask, solid, text_mask
from .layout import (ANI_FRAME, ANI_FRAMES, ANI_PITCH, FIELD_DIGIT_X, FIELD_DIGIT_Y, FIELD_SIZE, LOWER_LABEL_SIZE,
                     PLATE_DIGIT, SHEET_DIGIT, SHEET_DIGIT_PITCH, UPPER_LABEL_SIZE)
from .pieces import die_body, downsample

PAPER = colour('#f4ecd6')
RULE = colour('#c9bba0')
MARGIN_RED = colour('#c0483c')
INK = colour('#2a1c12')
HINT = colour('#8b7a60')
PEN = colour('#1f3a7a')
FIELD_BG = colour('#fffaee')
FIELD_EDGE = colour('#a8916a')
PLATE_BG = colour('#f3e9d0')     # rolls-left plate and high-score rows: int1, kabc, gabc cells
PLATE_INK = colour('#2a1c12')
STRIKE = colour('#b0261c')

UPPER_NAMES = {'1er': 'Ones', '2er': 'Twos', '3er': 'Threes', '4er': 'Fours', '5er': 'Fives', '6er': 'Sixes'}
LOWER_NAMES = {'3pa': ('3 of a kind', 'sum'), '4pa': ('4 of a kind', 'sum'), 'fha': ('Full house', '25'),
               'kstr': ('Sm. straight', '30'), 'gstr': ('Lg. straight', '40'),
               'kni': ('5 of a kind', '50'), 'cha': ('Chance', 'sum')}


def mini_die(value, size=15, ss=8):
    """A die face printed on the pad in ink: outline and pips."""
    n = size * ss
    from .pieces import PIP_LAYOUT

    def draw(d, s):
        d.rounded_rectangle([0.6 * s, 0.6 * s, (size - 0.6) * s, (size - 0.6) * s], radius=3 * s,
                            outline=255, width=int(1.0 * s))
        r = 1.3 * s
        for gx, gy in PIP_LAYOUT[value]:
            cx, cy = (4.3 + 3.2 * gx) * s, (4.3 + 3.2 * gy) * s
            d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=255)
    m = shape_mask(size, size, draw, ss)
    out = np.zeros((size, size, 4), np.float32)
    out[..., :3] = INK
    out[..., 3] = m
    return out


def category_label(stem):
    """Transparent label drawn on the pad: the name lies in the left 69 pixels that the used mark covers."""
    if stem in UPPER_NAMES:
        w, h = UPPER_LABEL_SIZE
        out = np.zeros((h, w, 4), np.float32)
        icon = mini_die(int(stem[0]))
        from .base import paste
        paste(out, icon, 1, 3)
        m = text_mask(w, h, UPPER_NAMES[stem], font('DejaVuSansCondensed-Bold', 12), 21, 15, 'ls')
        paint(out, INK, m)
        return out
    w, h = LOWER_LABEL_SIZE
    out = np.zeros((h, w, 4), np.float32)
    name, hint = LOWER_NAMES[stem]
    paint(out, INK, text_mask(w, h, name, font('DejaVuSansCondensed-Bold', 11), 1, 15, 'ls'))
    paint(out, HINT, text_mask(w, h, hint, font('DejaVuSansCondensed-Oblique', 10), w - 3, 15, 'rs'))
    return out


def used_mark():
    """ANI_FRAMES frames of ANI_FRAME at y = ANI_PITCH k: the paper dims the name and a red pen strikes it out."""
    fw, fh = ANI_FRAME
    n_frames = ANI_FRAMES
    strip = np.zeros((ANI_PITCH * n_frames + fh, fw, 4), np.float32)
    ss = 4
    ys = 10.5 + 1.2 * np.sin(np.linspace(0, np.pi * 1.3, 200))
    xs = np.linspace(1.5, fw - 2.5, 200)
    remaining = 1.0
    for k in range(1, n_frames + 1):
        progress = 1 - (1 - k / float(n_frames)) ** 1.6
        n = max(2, int(200 * progress))
        pts = [(x * ss, y * ss) for x, y in zip(xs[:n], ys[:n])]

        def pen(d, s, pts=pts):
            d.line(pts, fill=255, width=int(2.5 * s), joint='curve')
            for x, y in (pts[0], pts[-1]):
                r = 1.1 * s
                d.ellipse([x - r, y - r, x + r, y + r], fill=255)
        stroke = shape_mask(fw, fh, pen, ss)
        # dim so that after all the blends the name keeps about half its contrast
        target = 1 - 0.55 * (k / float(n_frames))
        wash = 1 - target / remaining
        remaining = target
        frame = np.zeros((fh, fw, 4), np.float32)
        frame[..., :3] = PAPER
        frame[..., 3] = wash
        paint(frame, STRIKE, stroke)
        strip[ANI_PITCH * k:ANI_PITCH * k + fh] = frame
    return strip


def field_picture():
    """An empty number field; its inside is one flat colour, the background of the digit strip."""
    w, h = FIELD_SIZE
    outer = rounded_rect_mask(w, h, (0, 0, w, h), 3.5)
    inner = rounded_rect_mask(w, h, (1, 1, w - 1, h - 1), 2.5)
    rgb = solid(w, h, FIELD_EDGE)
    rgb = np.where(inner[..., None] >= 1, FIELD_BG, mix(rgb, FIELD_BG, inner[..., None]))
    rgb[1, 2:w - 2] = mix(FIELD_BG, FIELD_EDGE, 0.35)
    out = rgba(rgb, outer)
    # where the digits go: the strip's background must meet the field's
    y0, y1 = FIELD_DIGIT_Y, FIELD_DIGIT_Y + SHEET_DIGIT[1]
    x0, x1 = FIELD_DIGIT_X[0], FIELD_DIGIT_X[-1] + SHEET_DIGIT[0]
    assert np.all(out[y0:y1, x0:x1, :3] == FIELD_BG) and np.all(out[y0:y1, x0:x1, 3] == 1)
    return out


def digit_strip(cell_w, cell_h, pitch, count, fnt, ink, bg, baseline, centre_x):
    """Opaque strip of the digits 0..9, digit d in the cell at x = pitch * d."""
    w = pitch * (count - 1) + cell_w
    out = solid(w, cell_h, bg)
    for d in range(count):
        m = text_mask(w, cell_h, str(d), fnt, pitch * d + centre_x, baseline, 'ms')
        paint(out, ink, m)
    return out


def sheet_digits():
    """int.png: SHEET_DIGIT cells at x = SHEET_DIGIT_PITCH d, in pen blue on the field colour."""
    w, h = SHEET_DIGIT
    strip = digit_strip(w, h, SHEET_DIGIT_PITCH, 10, font('DejaVuSans-Bold', 16), PEN, FIELD_BG, 14, 7)
    return np.concatenate([strip, solid(1, h, FIELD_BG)], axis=1)


def plate_digits():
    """int1.png: square PLATE_DIGIT cells side by side; the ink keeps to columns 3..14, which the
    high-score table leaves visible where the next digit's cell overlaps."""
    d = PLATE_DIGIT
    return digit_strip(d, d, d, 10, font('DejaVuSerifCondensed-Bold', 18), PLATE_INK, PLATE_BG, 16, 9)
