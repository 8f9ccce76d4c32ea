"""Drawn objects shared by several pictures: dice, the leather cup, plaques, the arrow, lettering."""
import numpy as np
from PIL import Image

from .base import (blur, colour, ellipse_mask, font, mix, paint, paste, relief, rgba,
                   rounded_rect_mask, shadow_layer, shape_mask, text_mask, text_size)
from .layout import CUP_STANDING_SIZE, CUP_TIPPED_SIZE, DIE_FRAME
from .materials import leather, metal_ramp

IVORY = colour('#f6efdc')
IVORY_SHADE = colour('#d9c9a4')
PIP = colour('#1d1916')
PIP_RED = colour('#a3201b')

PIP_LAYOUT = {
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (1, 1), (2, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
    6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)],
}


def downsample(layer, ss):
    """Shrinks a straight-alpha RGBA layer by ss with premultiplied averaging."""
    h, w = layer.shape[0] // ss, layer.shape[1] // ss
    a = layer[..., 3:4]
    pm = np.concatenate([layer[..., :3] * a, a], axis=2)
    pm = pm.reshape(h, ss, w, ss, 4).mean(axis=(1, 3))
    alpha = pm[..., 3:4]
    rgb = np.where(alpha > 1e-6, pm[..., :3] / np.maximum(alpha, 1e-6), 0)
    return np.concatenate([rgb, alpha], axis=2).astype(np.float32)


def die_body(size, value, ss=4, radius=0.22, pip_scale=1.0):
    """Hi-res RGBA die of size x size pixels (times ss): rounded ivory cube seen from above.
    pip_scale > 1 enlarges the pips, so that they stay legible on a die a few pixels wide."""
    n = size * ss
    body = rounded_rect_mask(n, n, (0, 0, n, n), radius * n, ss=1)
    height = np.minimum(blur(body, 0.09 * n), 0.5) * 2.0
    pips = np.zeros((n, n), np.float32)
    red = value == 1
    if value:
        pr = (0.135 if red else 0.092) * n * pip_scale
        for gx, gy in PIP_LAYOUT[value]:
            cx, cy = (0.24 + 0.26 * gx) * n, (0.24 + 0.26 * gy) * n
            pips = np.maximum(pips, ellipse_mask(n, n, (cx - pr, cy - pr, cx + pr, cy + pr), ss=1))
    dish = blur(pips, 0.02 * n)
    light = relief(height * 0.10 * n - dish * 0.035 * n, depth=1.0)
    yy, xx = np.mgrid[0:n, 0:n].astype(np.float32) / n
    base = mix(IVORY, IVORY_SHADE, np.clip((xx + yy) * 0.35, 0, 1)[..., None])
    rgb = base * (1.0 + 0.9 * light[..., None])
    gloss = np.exp(-(((xx - 0.3) ** 2 + (yy - 0.26) ** 2) / 0.03)) * 0.18
    rgb = rgb + gloss[..., None]
    pip_col = PIP_RED if red else PIP
    inner = np.clip(0.55 + 2.5 * light, 0.3, 1.6)[..., None]
    rgb = rgb * (1 - pips[..., None]) + pip_col * inner * pips[..., None]
    rim = np.clip(1.0 - height, 0, 1) * body
    rgb = rgb * (1.0 - 0.25 * rim[..., None])
    return rgba(np.clip(rgb, 0, 1), body)


def die_picture(value, size=32, frame=DIE_FRAME, ss=4):
    """A die with its soft shadow, as drawn on the tray; the frame is the picture (and click) size."""
    hi = die_body(size, value, ss)
    layer = np.zeros((frame * ss, frame * ss, 4), np.float32)
    off = 1 * ss
    pad = 4 * ss
    sh = shadow_layer(hi[..., 3], 2 * ss, 2 * ss, 1.1 * ss, 0.6, pad=pad)
    paste(layer, sh, off - pad, off - pad)
    paste(layer, hi, off, off)
    return downsample(layer, ss)


def blank_die_gif(size=32, frame=DIE_FRAME, ss=4, rim=colour('#3b2e25')):
    """The unrolled die as a palette picture with one transparent colour (index 0)."""
    hi = die_body(size, 0, ss)
    layer = np.zeros((frame * ss, frame * ss, 4), np.float32)
    paste(layer, hi, ss, ss)
    small = downsample(layer, ss)
    a = small[..., 3:4]
    rgb = small[..., :3] * a + rim * (1 - a)
    img = Image.fromarray((np.clip(rgb, 0, 1) * 255 + 0.5).astype(np.uint8), 'RGB')
    pal = img.quantize(colors=255, method=Image.MEDIANCUT, dither=Image.NONE)
    idx = np.asarray(pal, dtype=np.uint8).astype(np.int32) + 1
    idx[small[..., 3] < 0.3] = 0
    palette = [0, 0, 0] + pal.getpalette()[:255 * 3]
    out = Image.fromarray(idx.astype(np.uint8), 'P')
    out.putpalette(palette)
    return out


LEATHER = colour('#6b3a1f')
LEATHER_DARK = colour('#2a140a')


def cup_standing_hi(w=62, h=78, ss=4):
    """Hi-res RGBA leather dice cup standing upright, seen slightly from above."""
    W, H = w * ss, h * ss
    cx = W / 2.0
    top_y, bot_y = 10 * ss, (h - 7) * ss
    top_rx, top_ry = (w / 2.0 - 1) * ss, 8 * ss
    bot_rx, bot_ry = (w / 2.0 - 4) * ss, 6 * ss
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    t = np.clip((yy - top_y) / (bot_y - top_y), 0, 1)
    half = top_rx + (bot_rx - top_rx) * t
    u = (xx - cx) / half
    side = (np.abs(u) <= 1) & (yy >= top_y) & (yy <= bot_y)
    bottom_cap = ((xx - cx) / bot_rx) ** 2 + ((yy - bot_y) / bot_ry) ** 2 <= 1
    top_cap = ((xx - cx) / top_rx) ** 2 + ((yy - top_y) / top_ry) ** 2 <= 1
    body = (side | bottom_cap | top_cap).astype(np.float32)
    body = blur(body, 0.5 * ss)
    body = np.clip((body - 0.5) * 3 + 0.5, 0, 1)
    uc = np.clip(u, -1, 1)
    nz = np.sqrt(np.clip(1 - uc * uc, 0, 1))
    diffuse = np.clip(-0.55 * uc + 0.75 * nz, 0, 1)
    sheen = np.exp(-((uc + 0.45) ** 2) / 0.02) * 0.35
    skin = leather(W, H, LEATHER, 41)
    rgb = skin * (0.35 + 0.85 * diffuse)[..., None] + sheen[..., None] * colour('#f0c890')
    # stitched bands and a brass emblem
    for by, k in ((20, 1.0), (h - 16, 1.0)):
        band_y = by * ss + (top_ry * 0.9) * nz
        line = np.exp(-((yy - band_y) / (1.1 * ss)) ** 2) * (np.abs(u) < 0.97)
        dash = (np.sin((np.arcsin(uc) * 9.0) * np.pi) > -0.2).astype(np.float32)
        groove = np.exp(-((yy - band_y - 2.2 * ss) / (0.9 * ss)) ** 2) * (np.abs(u) < 0.97)
        rgb = rgb * (1 - 0.45 * groove[..., None])
        rgb = mix(rgb, colour('#e8c98c') * (0.5 + 0.6 * diffuse)[..., None], (line * dash * k)[..., None])
    ecy = (h * 0.52) * ss
    for dx, dy in ((0, 0), (-5, -5), (5, -5), (-5, 5), (5, 5)):
        px, py = cx + dx * ss, ecy + dy * ss
        m = ellipse_mask(W, H, (px - 2.1 * ss, py - 2.1 * ss, px + 2.1 * ss, py + 2.1 * ss), ss=1)
        shade = relief(blur(m, 0.8 * ss) * 2 * ss)
        rgb = mix(rgb, metal_ramp(0.62 + 0.9 * shade), m[..., None])
    # the rolled rim and the dark inside
    in_rx, in_ry = top_rx - 3.2 * ss, top_ry - 2.6 * ss
    rim = top_cap.astype(np.float32)
    inner = (((xx - cx) / in_rx) ** 2 + ((yy - top_y - 0.6 * ss) / in_ry) ** 2 <= 1).astype(np.float32)
    inner = blur(inner, 0.4 * ss)
    rim_light = np.clip(0.55 - 0.45 * (xx - cx) / top_rx - 0.3 * (yy - top_y) / top_ry, 0.1, 1.0)
    rgb = mix(rgb, colour('#8d5430') * (0.6 + 0.7 * rim_light)[..., None], rim[..., None] * 0.9)
    depth = np.clip((yy - (top_y - in_ry)) / (2 * in_ry), 0, 1)
    hole = mix(colour('#120804'), colour('#3d2112'), depth[..., None])
    rgb = mix(rgb, hole, inner[..., None])
    return rgba(np.clip(rgb, 0, 1), body)


def with_cast_shadow(hi, frame_w, frame_h, ss, dx, dy, sigma, strength, at=(0, 0)):
    layer = np.zeros((frame_h * ss, frame_w * ss, 4), np.float32)
    pad = 8 * ss
    sh = shadow_layer(hi[..., 3], dx * ss, dy * ss, sigma * ss, strength, pad=pad)
    paste(layer, sh, at[0] * ss - pad, at[1] * ss - pad)
    paste(layer, hi, at[0] * ss, at[1] * ss)
    return downsample(layer, ss)


def standing_shadow(hi, frame_w, frame_h, ss, at=(0, 0)):
    """A standing object on the cloth: a soft pool of shade at its foot, thrown to the right."""
    layer = np.zeros((frame_h * ss, frame_w * ss, 4), np.float32)
    a = hi[..., 3]
    ys, xs = np.nonzero(a > 0.5)
    bottom, left, right = ys.max() + at[1] * ss, xs.min() + at[0] * ss, xs.max() + at[0] * ss
    h, w = layer.shape[:2]
    pool = ellipse_mask(w, h, (left + 2 * ss, bottom - 9 * ss, right + 7 * ss, bottom + 2 * ss), ss=1)
    pool = blur(pool, 2.5 * ss) * 0.6
    layer[..., 3] = np.clip(pool, 0, 1)
    paste(layer, shadow_layer(a, 2 * ss, 1 * ss, 1.5 * ss, 0.35, pad=4 * ss), at[0] * ss - 4 * ss, at[1] * ss - 4 * ss)
    paste(layer, hi, at[0] * ss, at[1] * ss)
    return downsample(layer, ss)


def cup_standing(ss=4):
    hi = cup_standing_hi(ss=ss)
    return standing_shadow(hi, *CUP_STANDING_SIZE, ss)


def cup_tipped(ss=4, angle=104):
    """The cup lying on its side, mouth to the lower left, where the dice come out."""
    # mirrored first, so that after the turn its sheen is on top, where the light comes from
    hi = cup_standing_hi(ss=ss)[:, ::-1]
    H, W = hi.shape[:2]
    pad = 12 * ss
    big = np.zeros((H + 2 * pad, W + 2 * pad, 4), np.float32)
    big[pad:pad + H, pad:pad + W] = hi
    a = big[..., 3:4]
    pm = np.concatenate([big[..., :3] * a, a], axis=2)
    chans = [Image.fromarray(pm[..., c], 'F').rotate(angle, Image.BICUBIC) for c in range(4)]
    rot = np.stack([np.asarray(c, np.float32) for c in chans], axis=2)
    alpha = np.clip(rot[..., 3], 0, 1)
    rgb = np.where(alpha[..., None] > 1e-4, rot[..., :3] / np.maximum(alpha[..., None], 1e-4), 0)
    rot = rgba(np.clip(rgb, 0, 1), alpha)
    ys, xs = np.nonzero(alpha > 0.01)
    crop = rot[ys.min():ys.max() + 1, xs.min():xs.max() + 1]
    ch, cw = crop.shape[:2]
    fw, fh = (cw + ss - 1) // ss + 5, (ch + ss - 1) // ss + 5
    # The turned cup's size follows from the turn; the game keeps a copy for when the picture is missing.
    assert (fw, fh) == CUP_TIPPED_SIZE, (fw, fh)
    return with_cast_shadow(crop, fw, fh, ss, 3, 4, 2.2, 0.5)


def lettering(dst, text, fnt, x, y, col, anchor='la', shadow=None, glow=None, light=None):
    """Draws crisp text; shadow=(dx, dy, sigma, strength) darkens below it, light=(dx, dy, col, k)
    adds an engraved highlight, glow=(sigma, col, k) a soft halo."""
    h, w = dst.shape[:2]
    m = text_mask(w, h, text, fnt, x, y, anchor)
    if glow:
        sigma, gcol, k = glow
        paint(dst, gcol, np.clip(blur(m, sigma) * k, 0, 1))
    if shadow:
        dx, dy, sigma, k = shadow
        from .base import shift
        sm = blur(shift(m, dx, dy), sigma) if sigma else shift(m, dx, dy)
        paint(dst, colour('#000000'), np.clip(sm * k, 0, 1))
    if light:
        from .base import shift
        dx, dy, lcol, k = light
        paint(dst, lcol, np.clip(shift(m, dx, dy) * (1 - m) * k, 0, 1))
    paint(dst, col, m)
    return m


def plaque(w, h, fill, border=colour('#c9a04a'), radius=5, ss=4, seed=5, texture='leather'):
    """A small framed button plate (RGBA, w x h) with a bevelled brass edge."""
    outer = rounded_rect_mask(w, h, (0, 0, w, h), radius, ss)
    inner = rounded_rect_mask(w, h, (1.5, 1.5, w - 1.5, h - 1.5), radius - 1.5, ss)
    skin = leather(w, h, fill, seed) if texture == 'leather' else np.broadcast_to(fill, (h, w, 3)).copy()
    yy = np.arange(h, dtype=np.float32)[:, None, None] / max(1, h - 1)
    skin = skin * (1.12 - 0.3 * yy)
    edge = metal_ramp(np.clip(0.95 - 0.7 * yy[..., 0] + 0 * skin[..., 0], 0, 1))
    rgb = mix(edge, skin, inner[..., None])
    return rgba(np.clip(rgb, 0, 1), outer)
