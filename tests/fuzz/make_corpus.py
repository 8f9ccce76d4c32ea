#!/usr/bin/env python3
"""Writes the seed corpus of the settings fuzz target: real and edited wuxal.conf files.

Run from anywhere: python3 tests/fuzz/make_corpus.py. The output is committed in tests/fuzz/corpus/.
"""
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus")
BLANK, STOP, CURSOR = 26, 27, 28


def defaults():
    names = [[0] * 32 for _ in range(10)]
    for name in names:
        name[0:3] = [STOP] * 3
        name[3:22] = [BLANK] * 19
    return {"tag": b"Wuxal\0" + b"\0" * 26, "names": names, "scores": [0] * 10, "sound": 1, "music": 1}


def image(rec):
    data = rec["tag"]
    for name in rec["names"]:
        data += struct.pack(">32i", *name)
    data += struct.pack(">10i", *rec["scores"])
    data += struct.pack(">ii", rec["sound"], rec["music"])
    assert len(data) == 1360
    return data


def enter(rec, score, name):
    """What the game does when a score enters: shift down, blank the row, type the name."""
    row = next((i for i in range(9) if rec["scores"][i] < score), 9)
    if row > 8:
        return
    for j in range(9, row, -1):
        rec["scores"][j] = rec["scores"][j - 1]
        rec["names"][j][0:21] = rec["names"][j - 1][0:21]
    rec["names"][row][0:21] = [BLANK] * 21
    rec["scores"][row] = score
    for c, ch in enumerate(name[:20]):
        code = BLANK if ch == " " else STOP if ch == "." else CURSOR if ch == "_" else ord(ch.lower()) - 97
        rec["names"][row][c] = code + (100 if ch.isupper() else 0)


def play(score, pointer, keys):
    """The bytes after the record: a score, the menu pointer and keys (symbol, modifiers)."""
    data = struct.pack(">iB", score, pointer)
    for sym, mod in keys:
        data += struct.pack(">HH", sym, mod)
    return data


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    write("defaults", image(defaults()))

    one = defaults()
    enter(one, 187, "Wux")
    write("after_one_game", image(one))

    many = defaults()
    rng = random.Random(8)
    for game in range(14):
        enter(many, rng.randrange(90, 300), rng.choice(["Anna", "BEN", "c.d", "long_name_of_twenty_", "x"]))
    many["sound"] = 0
    write("after_many_games", image(many))

    codes = defaults()
    for i, name in enumerate(codes["names"]):
        name[0:8] = [-1, 29, 99, 129, 2**31 - 1, -2**31, 1000, 127 + i]
    codes["tag"] = b"not the tag at all, 32 bytes...."
    write("edited_codes", image(codes))

    scores = defaults()
    scores["scores"] = [-5, 2**31 - 1, 0, -2**31, 999, 1000, 12345, 3, 3, -1]
    scores["sound"], scores["music"] = -7, 42
    write("edited_scores", image(scores))

    write("short_empty", b"")
    write("short_tag", b"Wuxal")
    write("short_half", image(many)[:700])
    write("short_one_byte_less", image(one)[:1359])

    letters = [(97 + i, 1 if i % 3 == 0 else 0) for i in range(25)]
    editing = [(97, 0), (98, 2), (46, 0), (95, 0), (32, 0), (8, 0), (8, 0), (8, 0), (8, 0), (13, 0), (48, 0),
               (301, 0), (45, 0)]
    write("long_name_typed", image(many) + play(250, 40, letters + editing))
    write("long_new_best", image(one) + play(300, 200, editing))
    write("long_not_entered", image(many) + play(-3, 255, letters))
    write("long_junk", image(defaults()) + bytes(rng.randrange(256) for _ in range(700)))


if __name__ == "__main__":
    main()
