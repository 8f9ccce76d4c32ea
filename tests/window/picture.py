#!/usr/bin/env python3
"""Pictures of the game's window, kept in files and compared: is one the other enlarged by a whole number?

Usage: picture.py save WINDOW FILE          (DISPLAY set; WINDOW "root" takes the whole display)
       picture.py cover WINDOW                covers the window with another for a moment, so that it has to
                                              draw itself again
       picture.py enlarged SMALL BIG SCALE [X Y]
The second exits with 0 when BIG shows SMALL with each pixel as a SCALE x SCALE square, its corner at (X, Y)
and black around it (at 0 0 and nothing around unless given), and says otherwise where it does not.
"""
import sys


def save(window, path):
    import ximage
    display = ximage.open_display()
    width, height, pixel, rows = ximage.picture(display, ximage.root(display) if window == "root" else int(window, 0))
    with open(path, "wb") as f:
        f.write(f"{width} {height} {pixel}\n".encode())
        f.write(b"".join(rows))


def cover(window):
    import ximage
    ximage.cover(ximage.open_display(), int(window, 0))


def load(path):
    with open(path, "rb") as f:
        width, height, pixel = (int(v) for v in f.readline().split())
        data = f.read()
    if pixel == 4:
        # The fourth byte of a pixel on a display of 24 bits shows nothing, and what it holds depends on the
        # way the pixels came: only the colours count.
        data = bytearray(data)
        data[3::4] = bytes(len(data) // 4)
    line = width * pixel
    return width, height, pixel, [data[y * line:(y + 1) * line] for y in range(height)]


def enlarged(small, big, scale, x, y):
    sw, sh, sp, srows = load(small)
    bw, bh, bp, brows = load(big)
    if sp != bp or x + sw * scale > bw or y + sh * scale > bh:
        print(f"{big} ({bw} x {bh}) cannot hold {small} ({sw} x {sh}) at scale {scale} from ({x}, {y})")
        return 1
    wrong = 0
    for row in range(sh):
        pixels = [srows[row][i:i + sp] for i in range(0, sw * sp, sp)]
        want = b"".join(p * scale for p in pixels)
        for k in range(scale):
            have = brows[y + row * scale + k][x * bp:(x + sw * scale) * bp]
            if have != want:
                wrong += sum(have[i * scale * sp:(i + 1) * scale * sp] != want[i * scale * sp:(i + 1) * scale * sp]
                             for i in range(sw))
    if wrong:
        print(f"{big} differs from {small} enlarged {scale} times in {wrong} places")
    # Black: no colour in the three bytes of red, green and blue.
    black = [(row, column) for row in range(bh) for column in range(0, bw, 3)
             if not (y <= row < y + sh * scale and x <= column < x + sw * scale)
             and any(brows[row][column * bp:column * bp + 3])]
    if black:
        print(f"{big} is not black around the picture, e.g. at {black[0][1]}, {black[0][0]}")
    return 1 if wrong or black else 0


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "save":
        save(sys.argv[2], sys.argv[3])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "cover":
        cover(sys.argv[2])
        return 0
    if len(sys.argv) in (5, 7) and sys.argv[1] == "enlarged":
        x, y = (int(sys.argv[5]), int(sys.argv[6])) if len(sys.argv) == 7 else (0, 0)
        return enlarged(sys.argv[2], sys.argv[3], int(sys.argv[4]), x, y)
    sys.exit(__doc__)


sys.exit(main())
