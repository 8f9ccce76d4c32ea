"""Surface materials of the pictures: table wood, felt, paper, leather and brass."""
import numpy as np

from .base import blur, colour, fractal_noise, mix, rng, value_noise

WALNUT_DARK = colour('#2e190d')
WALNUT_MID = colour('#5a341b')
WALNUT_LIGHT = colour('#8a5a32')


def wood(w, h, seed, plank=96, dark=WALNUT_DARK, mid=WALNUT_MID, light=WALNUT_LIGHT, seams=True):
    """Planks of walnut running left to right, with rings, fibres and dark seams."""
    out = np.zeros((h, w, 3), np.float32)
    y = np.arange(h, dtype=np.float32)[:, None]
    x = np.arange(w, dtype=np.float32)[None, :]
    n_planks = h // plank + 2
    r = rng(seed)
    offset = r.randint(0, plank)
    for p in range(n_planks):
        top = p * plank - offset
        bottom = top + plank
        if bottom <= 0 or top >= h:
            continue
        s = seed * 100 + p
        warp = fractal_noise(w, h, 140, s, octaves=3, aspect=4.0) * 18.0
        warp += fractal_noise(w, h, 36, s + 7, octaves=2, aspect=5.0) * 3.0
        spacing = 7.0 + r.uniform(0, 4)
        phase = r.uniform(0, 100)
        ring = np.sin((y + warp + phase) * 2 * np.pi / spacing)
        ring = 0.5 + 0.5 * np.sign(ring) * np.abs(ring) ** 0.6
        fibre = value_noise(w, h, 90, 1, s + 11)
        tone = fractal_noise(w, h, 220, s + 13, octaves=2, aspect=3.0)
        t = 0.38 + 0.22 * ring + 0.12 * fibre + 0.16 * tone + r.uniform(-0.06, 0.06)
        t = np.clip(t, 0, 1)[..., None]
        plank_col = np.where(t < 0.5, mix(dark, mid, t * 2), mix(mid, light, (t - 0.5) * 2))
        rows = slice(max(0, top), min(h, bottom))
        out[rows] = plank_col[rows]
    if seams:
        for p in range(n_planks + 1):
            sy = p * plank - offset
            for dy, k in ((-1, 0.75), (0, 0.45), (1, 0.85)):
                yy = sy + dy
                if 0 <= yy < h:
                    out[yy] *= k
    return out


def felt(w, h, base, seed, period=3, grain=0.035, cloud=0.05):
    """Felt cloth: a tiny woven tile (periodic, so shifted copies still match) and soft clouds."""
    r = rng(seed)
    tile = r.uniform(-1, 1, (period, period)).astype(np.float32)
    weave = np.tile(tile, (h // period + 1, w // period + 1))[:h, :w]
    clouds = fractal_noise(w, h, 120, seed + 1, octaves=3)
    shade = 1.0 + grain * weave + cloud * clouds
    return np.asarray(base, np.float32)[None, None, :] * shade[..., None]


def flat_felt(w, h, base, seed, period=3, grain=0.035):
    """Felt without clouds: every period-aligned patch is identical."""
    r = rng(seed)
    tile = r.uniform(-1, 1, (period, period)).astype(np.float32)
    weave = np.tile(tile, (h // period + 1, w // period + 1))[:h, :w]
    return np.asarray(base, np.float32)[None, None, :] * (1.0 + grain * weave)[..., None]


def paper(w, h, base, seed, fibre=0.018, cloud=0.03):
    fib = value_noise(w, h, 3, 1, seed) * 0.5 + value_noise(w, h, 1, 3, seed + 1) * 0.5
    clouds = fractal_noise(w, h, 90, seed + 2, octaves=3)
    shade = 1.0 + fibre * fib + cloud * clouds
    return np.asarray(base, np.float32)[None, None, :] * shade[..., None]


def leather(w, h, base, seed):
    r = rng(seed)
    pebble = blur(r.uniform(-1, 1, (h, w)).astype(np.float32), 1.0)
    pebble = pebble / (np.abs(pebble).max() + 1e-6)
    clouds = fractal_noise(w, h, 40, seed + 3, octaves=3)
    shade = 1.0 + 0.10 * pebble + 0.10 * clouds
    return np.asarray(base, np.float32)[None, None, :] * shade[..., None]


def metal_ramp(t, dark=colour('#6b4a16'), mid=colour('#c9a04a'), light=colour('#f6e3a1')):
    """Brass colour for a light value t in 0..1."""
    t = np.clip(t, 0, 1)[..., None]
    return np.where(t < 0.6, mix(dark, mid, t / 0.6), mix(mid, light, (t - 0.6) / 0.4))
