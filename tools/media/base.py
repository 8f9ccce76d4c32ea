"""Shared helpers of the media generator: fonts, float image maths and byte-stable file writing."""
import functools
import struct
import zlib

import numpy as np
from PIL import Image, ImageDraw, ImageFont

FONT_DIR = '/usr/share/fonts/truetype/dejavu/'

# Pictures are float32 arrays in 0..1, (h, w, 3) for RGB and (h, w, 4) for RGBA with straight alpha.


@functools.lru_cache(maxsize=None)
def font(name, size):
    return ImageFont.truetype(FONT_DIR + name + '.ttf', size)


def colour(hexstr):
    h = hexstr.lstrip('#')
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)], dtype=np.float32)


def mix(a, b, t):
    return a + (b - a) * t


def solid(w, h, col):
    return np.broadcast_to(np.asarray(col, np.float32), (h, w, 3)).copy()


def rng(seed):
    return np.random.RandomState(seed)


def box_blur(a, r, axis):
    if r <= 0:
        return a
    n = a.shape[axis]
    pad = [(0, 0)] * a.ndim
    pad[axis] = (r + 1, r)
    c = np.cumsum(np.pad(a, pad, mode='edge'), axis=axis, dtype=np.float64)
    hi = np.take(c, np.arange(2 * r + 1, 2 * r + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return ((hi - lo) / (2 * r + 1)).astype(np.float32)


def blur(a, sigma):
    """Near-Gaussian blur by three box passes on both axes (edges repeat)."""
    if sigma <= 0:
        return a.astype(np.float32)
    r = max(1, int(round(sigma * 0.8)))
    out = a.astype(np.float32)
    for _ in range(3):
        out = box_blur(out, r, 0)
        out = box_blur(out, r, 1)
    return out


def upsample(grid, w, h):
    """Smoothly resizes a 2-D float grid to w x h (bicubic)."""
    img = Image.fromarray(np.ascontiguousarray(grid, dtype=np.float32), mode='F')
    return np.asarray(img.resize((w, h), Image.BICUBIC), dtype=np.float32)


def value_noise(w, h, cell_w, cell_h, seed):
    """Smooth noise in -1..1 with features about cell_w x cell_h pixels large."""
    gw = max(2, int(np.ceil(w / cell_w)) + 3)
    gh = max(2, int(np.ceil(h / cell_h)) + 3)
    g = rng(seed).uniform(-1, 1, (gh, gw)).astype(np.float32)
    big = upsample(g, gw * cell_w, gh * cell_h)
    return big[cell_h:cell_h + h, cell_w:cell_w + w]


def fractal_noise(w, h, cell, seed, octaves=4, aspect=1.0, gain=0.5):
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        cw = max(1, int(cell * aspect / 2 ** o))
        ch = max(1, int(cell / 2 ** o))
        total += amp * value_noise(w, h, cw, ch, seed * 31 + o)
        norm += amp
        amp *= gain
    return total / norm


def shape_mask(w, h, draw_fn, ss=4):
    """Anti-aliased coverage mask: draw_fn(draw, s) paints white at s-times resolution."""
    img = Image.new('L', (w * ss, h * ss), 0)
    draw_fn(ImageDraw.Draw(img), ss)
    img = img.resize((w, h), Image.BOX)
    return np.asarray(img, dtype=np.float32) / 255.0


def rounded_rect_mask(w, h, box, radius, ss=4):
    x0, y0, x1, y1 = box
    return shape_mask(w, h, lambda d, s: d.rounded_rectangle(
        [x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], radius=radius * s, fill=255), ss)


def ellipse_mask(w, h, box, ss=4):
    x0, y0, x1, y1 = box
    return shape_mask(w, h, lambda d, s: d.ellipse([x0 * s, y0 * s, x1 * s - 1, y1 * s - 1], fill=255), ss)


def text_size(text, fnt):
    x0, y0, x1, y1 = fnt.getbbox(text)
    return x1 - x0, y1 - y0


def text_mask(w, h, text, fnt, x, y, anchor='la'):
    """Coverage of text rendered at its real size (hinted, anti-aliased) at (x, y)."""
    img = Image.new('L', (w, h), 0)
    ImageDraw.Draw(img).text((x, y), text, font=fnt, fill=255, anchor=anchor)
    return np.asarray(img, dtype=np.float32) / 255.0


def paint(dst, col, alpha):
    """Blends a colour (or colour field) over dst where alpha (h, w) says."""
    a = np.clip(alpha, 0, 1)[..., None]
    dst[..., :3] = dst[..., :3] * (1 - a) + np.asarray(col, np.float32) * a
    if dst.shape[2] == 4:
        dst[..., 3:4] = dst[..., 3:4] * (1 - a) + a
    return dst


def paste(dst, src, x, y):
    """Composites an RGBA or RGB layer onto dst with its top-left corner at (x, y), clipped."""
    h, w = src.shape[:2]
    x0, y0 = max(0, x), max(0, y)
    x1, y1 = min(dst.shape[1], x + w), min(dst.shape[0], y + h)
    if x1 <= x0 or y1 <= y0:
        return dst
    s = src[y0 - y:y1 - y, x0 - x:x1 - x]
    d = dst[y0:y1, x0:x1]
    if s.shape[2] == 3:
        d[..., :3] = s
        if d.shape[2] == 4:
            d[..., 3] = 1
        return dst
    a = s[..., 3:4]
    if d.shape[2] == 3:
        d[...] = d * (1 - a) + s[..., :3] * a
    else:
        da = d[..., 3:4]
        out_a = a + da * (1 - a)
        safe = np.where(out_a > 1e-6, out_a, 1)
        d[..., :3] = (s[..., :3] * a + d[..., :3] * da * (1 - a)) / safe
        d[..., 3:4] = out_a
    return dst


def shift(a, dx, dy):
    """Moves a 2-D array by (dx, dy), filling with zeros (no wrap-around)."""
    out = np.zeros_like(a)
    h, w = a.shape
    out[max(0, dy):h + min(0, dy), max(0, dx):w + min(0, dx)] = \
        a[max(0, -dy):h - max(0, dy), max(0, -dx):w - max(0, dx)]
    return out


def shadow_layer(alpha, dx, dy, sigma, strength, pad=0):
    """A black RGBA layer: the blurred, offset silhouette of alpha."""
    h, w = alpha.shape
    a = np.zeros((h + 2 * pad, w + 2 * pad), np.float32)
    a[pad:pad + h, pad:pad + w] = alpha
    a = shift(a, dx, dy)
    a = blur(a, sigma) * strength
    out = np.zeros(a.shape + (4,), np.float32)
    out[..., 3] = np.clip(a, 0, 1)
    return out


def relief(height, light=(-0.55, -0.75, 0.9), depth=1.0):
    """Diffuse light (about -1..1, 0 = flat) of a height field lit from the upper left."""
    gy, gx = np.gradient(height.astype(np.float32))
    nx, ny, nz = -gx * depth, -gy * depth, np.ones_like(gx)
    n = np.sqrt(nx * nx + ny * ny + nz * nz)
    lx, ly, lz = light
    ln = np.sqrt(lx * lx + ly * ly + lz * lz)
    d = (nx * lx + ny * ly + nz * lz) / (n * ln)
    return d - lz / ln


def to_uint8(a):
    return np.clip(np.floor(a * 255.0 + 0.5), 0, 255).astype(np.uint8)


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def save_png(arr, path):
    """An 8-bit RGB or RGBA PNG whose rows are stored unfiltered: the game decodes its pictures at every change
    of screen, and unfiltered rows decode three times as fast as the adaptive filters of image libraries, for
    a few per cent more bytes."""
    pixels = to_uint8(arr)
    height, width, channels = pixels.shape
    rows = np.concatenate([np.zeros((height, 1), np.uint8), pixels.reshape(height, width * channels)], axis=1)
    header = struct.pack('>IIBBBBB', width, height, 8, 6 if channels == 4 else 2, 0, 0, 0)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) +
                png_chunk(b'IDAT', zlib.compress(rows.tobytes(), 9)) + png_chunk(b'IEND', b''))


def rgba(arr_rgb, alpha):
    return np.concatenate([arr_rgb, alpha[..., None]], axis=2).astype(np.float32)
