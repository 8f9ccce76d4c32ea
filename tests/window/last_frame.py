#!/usr/bin/env python3
"""How soon the window shows a roll's last frame once the game has gone to sleep, with the pointer still.

Usage: last_frame.py PID WINDOW DELAY_MS... (on the game screen at the start of a game, DISPLAY set; CUP, ROW_X
and ROW_Y in the environment, as scripts/layout.sh has them, and SCALE, the window's, where it is not 1)
For each delay it plays turns of three rolls and a pick into the next row, ROLLS rolls (default 6). After
each press it takes the window's picture DELAY_MS after the game started to wait for events again (its main
thread entering ppoll, read from /proc), and once more 400 ms later, when every SDL has shown all it drew.
It prints, for each delay, in how many rolls and picks the two pictures were the same.
"""
import os
import platform
import subprocess
import sys
import time

import ximage

# The game waits for events in ppoll (in a build with X11) and pauses its animations in nanosleep.
PPOLL = {"x86_64": 271, "aarch64": 73}[platform.machine()]
# Where to press, from the game's layout as the window scripts have it.
CUP = tuple(int(v) for v in os.environ["CUP"].split())
ROW_X = int(os.environ["ROW_X"])
ROW_Y = [int(v) for v in os.environ["ROW_Y"].split()]
SCALE = int(os.environ.get("SCALE", "1"))


def picture(display, window):
    """The window's pixels."""
    return ximage.picture(display, window)[3]


def waiting(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/syscall") as f:
            return f.read().split()[0] == str(PPOLL)
    except (OSError, IndexError):
        sys.exit("the game is gone")


def click(window, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", str(window), str(SCALE * x), str(SCALE * y), "sleep", "0.1",
                    "click", "1"], check=True)


def last_frame_shown(pid, display, window, x, y, delay_ms):
    """A press at (x, y): True when the window shows its last frame delay_ms after the game went to sleep."""
    click(window, x, y)
    # The press ends the sleep and the animation runs in its pauses; then the game waits again.
    deadline = time.monotonic() + 5
    while waiting(pid) and time.monotonic() < deadline:
        time.sleep(0.0002)
    deadline = time.monotonic() + 30
    while not waiting(pid):
        if time.monotonic() > deadline:
            sys.exit("the game does not go to sleep on its window's connection")
        time.sleep(0.0002)
    asleep = time.monotonic()
    time.sleep(max(0.0, asleep + delay_ms / 1000 - time.monotonic()))
    early = picture(display, window)
    time.sleep(0.4)
    return early == picture(display, window)


def main():
    pid, window = int(sys.argv[1]), int(sys.argv[2])
    delays = [int(d) for d in sys.argv[3:]]
    turns = (int(os.environ.get("ROLLS", "6")) + 2) // 3
    display = ximage.open_display()
    row = 1
    for delay in delays:
        rolls = picks = 0
        for _ in range(turns):
            rolls += sum(last_frame_shown(pid, display, window, *CUP, delay) for _ in range(3))
            picks += last_frame_shown(pid, display, window, ROW_X, ROW_Y[row], delay)
            row += 1
            time.sleep(0.5)
        print(f"at {delay} ms: shown after {rolls} of {3 * turns} rolls and {picks} of {turns} picks", flush=True)


main()
