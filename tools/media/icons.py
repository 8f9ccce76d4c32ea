"""The desktop icon in the hicolor sizes: two dice thrown one over the other, one die when small."""
import numpy as np
from PIL import Image

from .base import paste, rgba, shadow_layer
from .pieces import die_body, downsample

ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
WORK_SIZE = 1024      # every size is drawn this large and then averaged down

# (value, side, centre x, centre y, turn in degrees), all in parts of the icon's width;
# the back die shows the red one, whose single pip stays clear of the front die
TWO_DICE = [(1, 0.46, 0.33, 0.34, 22), (5, 0.52, 0.615, 0.61, -12)]
# Below 48 pixels two dice turn to mush: one die, straight, with big pips, nearly filling the square.
ONE_DIE = [(5, 0.84, 0.48, 0.48, 0)]


def turned(layer, angle):
    """Turns a straight-alpha RGBA layer about its centre (premultiplied, so the edges stay clean)."""
    a = layer[..., 3]
    chans = [Image.fromarray(np.ascontiguousarray(layer[..., c] * a if c < 3 else a), 'F')
             .rotate(angle, Image.BICUBIC) for c in range(4)]
    r = np.stack([np.asarray(c, np.float32) for c in chans], axis=2)
    alpha = np.clip(r[..., 3], 0, 1)
    rgb = r[..., :3] / np.maximum(alpha[..., None], 1e-4)
    return rgba(np.clip(rgb, 0, 1), alpha)


def throw_die(canvas, value, side, cx, cy, angle, pip_scale, shadow):
    """Draws one die with its shadow onto the canvas; sizes and places are in canvas pixels."""
    side = int(round(side))
    body = die_body(side, value, ss=1, pip_scale=pip_scale)
    frame = int(np.ceil(side * 1.5))
    off = (frame - side) // 2
    layer = np.zeros((frame, frame, 4), np.float32)
    layer[off:off + side, off:off + side] = body
    if angle:
        layer = turned(layer, angle)
    x, y = int(round(cx - frame / 2)), int(round(cy - frame / 2))
    dx, dy, sigma, strength = shadow
    pad = int(3 * sigma)
    paste(canvas, shadow_layer(layer[..., 3], int(dx), int(dy), sigma, strength, pad=pad), x - pad, y - pad)
    paste(canvas, layer, x, y)


def icon(size):
    """The icon as a size x size RGBA picture."""
    ss = WORK_SIZE // size
    n = size * ss
    canvas = np.zeros((n, n, 4), np.float32)
    small = size < 48
    dice = ONE_DIE if small else TWO_DICE
    pip_scale = 1.45 if small else 1.0
    shadow = (0.025 * n, 0.035 * n, 0.03 * n, 0.5) if not small else (0.02 * n, 0.03 * n, 0.02 * n, 0.45)
    for value, side, cx, cy, angle in dice:
        throw_die(canvas, value, side * n, cx * n, cy * n, angle, pip_scale, shadow)
    return downsample(canvas, ss)


def all_icons():
    """Yields (path below the icon theme, picture) for every size."""
    for size in ICON_SIZES:
        yield 'hicolor/%dx%d/apps/wuxal.png' % (size, size), icon(size)
