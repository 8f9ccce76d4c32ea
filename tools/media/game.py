"""The game screen: the table with the score pad and toolbar, and the dice tray."""
import numpy as np
from PIL import Image

from .base import (blur, colour, ellipse_mask, font, mix, paint, paste, relief, rgba, rounded_rect_mask,
                   shadow_layer, shape_mask, solid, text_mask)
from .layout import (FIELD_SIZE, FIELD_X, LOWER_ROWS, PLATE_DIGIT, ROLL_PART_SHIFT, ROLLS_DIGIT_AT, TOOLBAR,
                     TOTAL_FIELDS, TRAY_AT, TRAY_DIVIDE, TRAY_RIM, TRAY_SIZE, UPPER_ROWS)
from .materials import felt, metal_ramp, paper, wood
from .pieces import die_picture, lettering, plaque
from .sheet import HINT, INK, MARGIN_RED, PAPER, PLATE_BG, RULE

GOLD = colour('#e2bf6a')
CREAM = colour('#f3e3b8')
FELT_GREEN = colour('#1e5a37')
FELT_WINE = colour('#5e1a22')
PAD = (88, 35, 311, 474)


def tray():
    """The dice tray: a wooden box lined with wine felt above (keep) and green felt below (roll).

    Only the rim carries light and shade: the roll repaints the lower felt ROLL_PART_SHIFT pixels up
    and left, so the lower felt is a weave of that period, which looks the same shifted by it."""
    w, h = TRAY_SIZE
    r = TRAY_RIM
    out = solid(w, h, FELT_GREEN)
    out[:] = felt(w, h, FELT_GREEN, 11, period=ROLL_PART_SHIFT, grain=0.05, cloud=0.0)
    soft = 1.0 + 0.035 * blur(np.asarray(np.random.RandomState(12).uniform(-1, 1, (h, w)), np.float32), 40) * 25
    out *= soft[..., None]
    top = felt(w, TRAY_DIVIDE + 1, FELT_WINE, 13, period=3, grain=0.05, cloud=0.04)
    out[:TRAY_DIVIDE + 1] = top
    # printed gold line and captions either side of the dividing line, above the repainted area
    line_y = TRAY_DIVIDE + 1
    out[line_y - 1:line_y + 2, r:w - r] = mix(out[line_y - 1:line_y + 2, r:w - r], GOLD, 0.85)
    out[line_y - 1, r:w - r] *= 0.8
    cx = w // 2 - 10
    lettering(out, 'KEEP', font('DejaVuSerif-Bold', 11), cx, line_y - 5, mix(FELT_WINE, GOLD, 0.75), 'ms')
    lettering(out, 'ROLL', font('DejaVuSerif-Bold', 11), cx, line_y + 14, mix(FELT_GREEN, GOLD, 0.75), 'ms')
    for sign, y0 in ((-1, line_y - 9), (1, line_y + 5)):
        for dx in (-36, 36):
            x0 = cx + dx
            tri = shape_mask(w, h, lambda d, s, x0=x0, y0=y0, sign=sign: d.polygon(
                [((x0 - 4) * s, y0 * s), ((x0 + 4) * s, y0 * s), (x0 * s, (y0 + sign * 5) * s)], fill=255))
            base = FELT_WINE if sign < 0 else FELT_GREEN
            paint(out, mix(base, GOLD, 0.75), tri)
    # the wooden rim, bevelled, with a dark line where it meets the felt
    frame = wood(w, h, 21, plank=400, dark=colour('#5b3418'), mid=colour('#9a6434'),
                 light=colour('#c8945a'), seams=False)
    rim = np.ones((h, w), np.float32)
    rim[r:h - r, r:w - r] = 0
    yy, xx = np.mgrid[0:h, 0:w]
    d_edge = np.minimum.reduce([xx, yy, w - 1 - xx, h - 1 - yy]).astype(np.float32)
    lit = np.where((xx < r) | (yy < r), 1.0, 0.0)
    lit = np.where((d_edge == xx) & (xx < r) | (d_edge == yy) & (yy < r), 1.0, -1.0)
    bevel = 1.0 + 0.22 * lit * (1 - d_edge / r) + 0.25 * (d_edge == 0) * -1
    inner_line = (d_edge == r - 1)
    rim_rgb = frame * bevel[..., None]
    rim_rgb[inner_line] *= 0.55
    out = np.where(rim[..., None] > 0, rim_rgb, out)
    return np.clip(out, 0, 1)


def pencil():
    """A yellow pencil lying on the table (RGBA)."""
    L, W, ss = 300, 12, 4
    hi_w, hi_h = L * ss, W * ss
    y = (np.arange(hi_h, dtype=np.float32) + 0.5) / hi_h
    facet = np.floor(y * 3).clip(0, 2)
    shade = np.array([1.08, 0.92, 0.7], np.float32)[facet.astype(int)]
    x = np.arange(hi_w, dtype=np.float32)[None, :] / ss
    body = np.broadcast_to(colour('#e8b730'), (hi_h, hi_w, 3)) * shade[:, None, None]
    body = np.array(body)
    rgb = body.copy()
    tip0, tip1 = 22.0, 4.0
    cone = (x < tip0)
    halfw = np.clip((x - tip1) / (tip0 - tip1), 0, 1) * 0.5
    yc = np.abs(y[:, None] - 0.5)
    wood_col = colour('#e7c38f') * (1.05 - 0.4 * yc * 2)[..., None]
    rgb = np.where(cone[..., None], wood_col, rgb)
    lead = (x < 9)
    rgb = np.where(lead[..., None], colour('#3a3a3e') * (1.1 - yc * 0.8)[..., None], rgb)
    ferrule = (x > L - 30) & (x < L - 18)
    band = 0.75 + 0.35 * np.cos((x - (L - 30)) * 2.0) ** 2
    rgb = np.where(ferrule[..., None], colour('#b8b8b0') * band[..., None] * shade[:, None, None] * 1.05, rgb)
    eraser = x >= L - 18
    rgb = np.where(eraser[..., None], colour('#d9827c') * shade[:, None, None], rgb)
    alpha = np.where(cone, (yc <= halfw + 0.02), 1.0).astype(np.float32)
    alpha = np.where(x < tip1, (yc <= 0.08 * x / tip1), alpha)
    alpha = np.where(x > L - 2, 0.0, alpha)
    layer = rgba(np.clip(rgb, 0, 1), alpha)
    img = [Image.fromarray(np.ascontiguousarray(layer[..., c] * layer[..., 3] if c < 3 else layer[..., 3]), 'F')
           for c in range(4)]
    rot = [np.asarray(im.rotate(-76, Image.BICUBIC, expand=True), np.float32) for im in img]
    a = np.clip(rot[3], 0, 1)
    rgb = np.stack(rot[:3], axis=2) / np.maximum(a[..., None], 1e-4)
    big = rgba(np.clip(rgb, 0, 1), a)
    h2, w2 = big.shape[0] // ss, big.shape[1] // ss
    big = big[:h2 * ss, :w2 * ss]
    from .pieces import downsample
    return downsample(big, ss)


# The lettering of the small button plates: the toolbar and the high-score screen's buttons.
BUTTON_FONT = ('DejaVuSans-Bold', 11)
BUTTON_CAP = 8                  # height of BUTTON_FONT's capitals in pixels
BUTTON_MARGIN = 3               # at least this far from the plate's edge, its brass rim included


def button_baseline(y0, h):
    """Centres the capitals on a plate h pixels high, which leaves room below for a descender."""
    return y0 + (h + BUTTON_CAP) // 2


def button_plate(text, box, dst):
    """A button of the toolbar or the high-score screen: a leather plate over the click box (inclusive)."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0 + 1, y1 - y0 + 1
    plate = plaque(w, h, colour('#234d35'), radius=5, seed=len(text))
    paste(dst, shadow_layer(plate[..., 3], 2, 2, 1.5, 0.6, pad=4), x0 - 4, y0 - 4)
    paste(dst, plate, x0, y0)
    m = lettering(dst, text, font(*BUTTON_FONT), (x0 + x1 + 1) // 2, button_baseline(y0, h), CREAM, 'ms',
                  shadow=(1, 1, 0, 0.6))
    # Letters that reach the rim look squeezed; a plate too small for its label must not slip through.
    ys, xs = np.nonzero(m > 0.05)
    if (ys.min() < y0 + BUTTON_MARGIN or ys.max() > y1 - BUTTON_MARGIN or
            xs.min() < x0 + BUTTON_MARGIN or xs.max() > x1 - BUTTON_MARGIN):
        raise ValueError('the label %r does not fit its plate %r' % (text, box))


def pad(dst):
    x0, y0, x1, y1 = PAD
    w, h = x1 - x0, y1 - y0
    mask = rounded_rect_mask(w, h, (0, 0, w, h), 3)
    paste(dst, shadow_layer(mask, 3, 4, 3, 0.6, pad=10), x0 - 10, y0 - 10)
    sheet = paper(w, h, PAPER, 31)
    # rules between the rows, a red margin and the binding at the top
    rows = [y for _, _, _, y in UPPER_ROWS] + [y for _, y in TOTAL_FIELDS[:3]] + [y for _, _, _, y in LOWER_ROWS]
    rule_ys = sorted(set([y - 2 for y in rows] + [182 + 2, 256 + 2, 431 + 2, 446, 470]))
    for ry in rule_ys:
        sheet[ry - y0, 34:w - 6] = mix(sheet[ry - y0, 34:w - 6], RULE, 0.8)
    for mx in (30, 32):
        sheet[5:h - 2, mx] = mix(sheet[5:h - 2, mx], MARGIN_RED, 0.55)
    sheet[:4] = mix(sheet[:4], colour('#7a1f1f'), 0.95)
    sheet[4] = mix(sheet[4], colour('#3a1010'), 0.5)
    layer = rgba(sheet, mask)
    paste(dst, layer, x0, y0)
    # section names down the margin
    for text, ya, yb in (('UPPER SECTION', 40, 258), ('LOWER SECTION', 260, 470)):
        tw, th = 220, 14
        m = text_mask(tw, th, text, font('DejaVuSans-Bold', 10), tw // 2, 11, 'ms')
        m = np.rot90(m)
        mh, mw = m.shape
        ty = (ya + yb) // 2 - mh // 2
        tx = x0 + 10
        region = dst[ty:ty + mh, tx:tx + mw]
        region[...] = region * (1 - m[..., None]) + mix(MARGIN_RED, INK, 0.25) * m[..., None]
    # labels of the totals, right-aligned before the fields
    labels = {'subtotal': 'Subtotal', 'bonus': 'Bonus (63+)', 'upper': 'Upper total', 'grand': 'TOTAL'}
    for key, fy in TOTAL_FIELDS:
        fnt = font('DejaVuSerifCondensed-BoldItalic', 13 if key == 'grand' else 12)
        lettering(dst, labels[key], fnt, FIELD_X - 6, fy + 15, INK if key == 'grand' else mix(INK, HINT, 0.4), 'rs')


def rolls_plate(dst):
    dx, dy = ROLLS_DIGIT_AT
    x0, y0, x1, y1 = dx - 6, dy - 4, dx + 26, dy + 23
    w, h = x1 - x0, y1 - y0
    outer = rounded_rect_mask(w, h, (0, 0, w, h), 4)
    inner = rounded_rect_mask(w, h, (2, 2, w - 2, h - 2), 2.5)
    yy = np.arange(h, dtype=np.float32)[:, None] / h
    rim = metal_ramp(np.broadcast_to(0.95 - 0.6 * yy, (h, w)))
    plate = rgba(mix(rim, PLATE_BG, inner[..., None]), outer)
    paste(dst, shadow_layer(outer, 2, 2, 1.5, 0.6, pad=4), x0 - 4, y0 - 4)
    paste(dst, plate, x0, y0)
    dst[dy:dy + PLATE_DIGIT, dx:dx + PLATE_DIGIT] = PLATE_BG
    lettering(dst, 'Rolls left', font('DejaVuSerif-BoldItalic', 13), x0 - 6, dy + 15, CREAM, 'rs',
              shadow=(1, 1, 1, 0.8))


def title(dst):
    fnt = font('DejaVuSerif-BoldItalic', 40)
    cx, base = 470, 60
    lettering(dst, 'Wuxal', fnt, cx, base, GOLD, 'ms', shadow=(2, 3, 2, 0.8), light=(-1, -1, colour('#fff2c0'), 0.6))
    h, w = dst.shape[:2]
    m = text_mask(w, h, 'Wuxal', fnt, cx, base, 'ms')
    ys = np.arange(h, dtype=np.float32)[:, None]
    grad = np.clip((ys - (base - 30)) / 32, 0, 1)
    paint(dst, colour('#fff0b8'), m * (1 - grad) * 0.55)
    for dxp, v in ((-95, 5), (95, 3)):
        d = die_picture(v, size=22, frame=26)
        paste(dst, d, cx + dxp - 13, base - 30)


def game_background():
    w, h = 640, 480
    out = wood(w, h, 7)
    # a soft pool of lamp light
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    lamp = np.exp(-(((xx - 330) / 420) ** 2 + ((yy - 220) / 330) ** 2))
    out *= (0.6 + 0.55 * lamp)[..., None]
    tx, ty = TRAY_AT
    tw, th = TRAY_SIZE
    paste(out, shadow_layer(np.ones((th, tw), np.float32), 4, 5, 3, 0.7, pad=12), tx - 12, ty - 12)
    out[ty:ty + th, tx:tx + tw] = mix(out[ty:ty + th, tx:tx + tw], colour('#1a0e07'), 0.5)
    p = pencil()
    paste(out, shadow_layer(p[..., 3], 3, 4, 2, 0.5, pad=6), 4 - 6, 110 - 6)
    paste(out, p, 4, 110)
    pad(out)
    for text, box in TOOLBAR.items():
        button_plate(text, box, out)
    title(out)
    rolls_plate(out)
    return np.clip(out, 0, 1)
