#!/usr/bin/python3
"""Makes every picture and sound of Wuxal into images/ and sounds/, and its desktop icon into dist/icons/:
/usr/bin/python3 tools/make_media.py"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from media.base import save_png  # noqa: E402
from media.icons import all_icons  # noqa: E402
from media.pictures import all_pictures  # noqa: E402
from media.sounds import all_sounds  # noqa: E402


def main():
    root = os.path.dirname(HERE)
    images, sounds = os.path.join(root, 'images'), os.path.join(root, 'sounds')
    os.makedirs(images, exist_ok=True)
    os.makedirs(sounds, exist_ok=True)
    only = set(sys.argv[1:])
    for name, picture in all_pictures():
        if only and name not in only:
            continue
        path = os.path.join(images, name)
        if name.endswith('.gif'):
            picture.save(path, 'GIF', transparency=0)
        else:
            save_png(picture, path)
        print('images/' + name)
    for name, data in all_sounds():
        if only and name not in only:
            continue
        with open(os.path.join(sounds, name), 'wb') as f:
            f.write(data)
        print('sounds/' + name)
    if only and 'wuxal.png' not in only:
        return
    for path, picture in all_icons():
        out = os.path.join(root, 'dist', 'icons', path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        save_png(picture, out)
        print('dist/icons/' + path)


if __name__ == '__main__':
    main()
