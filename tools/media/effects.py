"""The sound effects: the roll, the ticks, the counting blip, the game-over jingle and the fanfare."""
import numpy as np

from .synth import (SR, additive, attack, band, decay, fade_tail, fm, midi_hz, modes, normalise, place,
                    resonance, rng, times)


def clack(r, bright=1.0, size=1.0):
    """Two dice knocking together: a few hard, short, inharmonic modes and a tick of noise."""
    n = int(0.05 * SR)
    freqs = r.uniform(1900, 5200, 4) * bright
    decays = r.uniform(0.003, 0.009, 4) * size
    amps = r.uniform(0.4, 1.0, 4)
    body = modes(n, SR, freqs, decays, amps, r.uniform(0, 6.28, 4))
    tick = r.uniform(-1, 1, n) * decay(n, 0.0006, SR)
    return body + 0.8 * tick


def thump(r, low=180, high=420, length=0.03):
    """A die landing on leather or felt: soft, low and quickly damped."""
    n = int(0.09 * SR)
    f = r.uniform(low, high)
    body = modes(n, SR, [f], [length * 0.5], [0.6], r.uniform(0, 6.28, 1))
    knock = band(r.uniform(-1, 1, n), SR, lo=70, hi=high * 1.8) * decay(n, length * 0.6, SR) * 2.5
    scuff = band(r.uniform(-1, 1, n), SR, lo=300, hi=2500) * decay(n, 0.006, SR)
    return (body + knock) * attack(n, 0.001, SR) + 0.6 * scuff


def roll():
    """Dice rattled in a leather cup (5 shakes) and tumbling out onto the felt."""
    r = rng(1301)
    total = int(1.28 * SR)
    cup = np.zeros(total)
    for shake in range(10):
        t0 = 0.02 + shake * 0.08
        # the dice fly against the wall at every turn of the shake, then rattle
        for _ in range(r.randint(3, 6)):
            at = t0 + r.uniform(0.0, 0.025)
            place(cup, thump(r, 140, 300, 0.018), int(at * SR), r.uniform(0.35, 0.7))
        for _ in range(r.randint(5, 9)):
            at = t0 + r.uniform(0.0, 0.075)
            place(cup, clack(r, size=0.8), int(at * SR), r.uniform(0.15, 0.5) * (1.0 - 0.4 * (at - t0) / 0.08))
    cup = band(cup, SR, lo=90, hi=3800)
    cup *= np.clip(times(total, SR) / 0.03, 0, 1)
    floor = np.zeros(total)
    t_out = 0.84
    for die in range(5):
        at = t_out + die * 0.012 + r.uniform(0, 0.02)
        gap, level = r.uniform(0.055, 0.075), r.uniform(0.7, 1.0)
        for bounce in range(4):
            place(floor, thump(r, 160, 380, 0.02), int(at * SR), level)
            if r.uniform() < 0.7:
                place(floor, clack(r, bright=1.1), int((at + r.uniform(0, 0.01)) * SR), level * 0.45)
            at += gap
            gap *= 0.55
            level *= 0.5
    mix = cup * 0.85 + band(floor, SR, lo=70, hi=7000)
    # a little room
    tail = np.zeros_like(mix)
    for i, (d, g) in enumerate(((0.011, 0.22), (0.019, 0.15), (0.031, 0.09), (0.047, 0.05))):
        k = int(d * SR)
        tail[k:] += g * mix[:-k]
    out = fade_tail(mix + band(tail, SR, hi=3000), 0.06, SR)
    return normalise(out, 0.8)


def tick():
    """Crisp wooden pick click."""
    r = rng(77)
    n = int(0.06 * SR)
    body = modes(n, SR, [1750, 2900, 4300, 6100], [0.009, 0.005, 0.003, 0.0015], [1.0, 0.6, 0.35, 0.2])
    snap = band(r.uniform(-1, 1, n), SR, lo=2000, hi=9000) * decay(n, 0.0012, SR)
    return normalise(fade_tail(body + 0.7 * snap, 0.01, SR), 0.7)


def menu_tick():
    """A soft, short tap for a menu highlight."""
    r = rng(78)
    n = int(0.035 * SR)
    body = modes(n, SR, [2400, 3700], [0.004, 0.0025], [1.0, 0.4])
    snap = band(r.uniform(-1, 1, n), SR, lo=2500, hi=8000) * decay(n, 0.0008, SR)
    return normalise(fade_tail(body + 0.4 * snap, 0.008, SR), 0.38)


def blip():
    """Counting blip: a small marimba note, short enough to be cut by the next count."""
    n = int(0.07 * SR)
    f = midi_hz(84)
    tone = additive(n, SR, f, [(1, 1.0, 0.03), (3.93, 0.25, 0.008), (9.2, 0.08, 0.003)])
    return normalise(fade_tail(tone * attack(n, 0.0015, SR), 0.015, SR), 0.5)


def vibe(m, length, bright=1.0):
    """A vibraphone-like mallet note."""
    n = int(length * SR)
    f = midi_hz(m)
    tone = additive(n, SR, f, [(1, 1.0, 1.1), (4.0, 0.35 * bright, 0.25), (10.0, 0.08 * bright, 0.05)])
    tone *= 1.0 + 0.18 * np.sin(2 * np.pi * 5.5 * times(n, SR))
    return fade_tail(tone * attack(n, 0.002, SR), 0.2, SR)


def bell(m, length):
    n = int(length * SR)
    f = midi_hz(m)
    tone = fm(n, SR, f, 3.5, 2.2, 0.15, 0.6) * 0.5 + additive(n, SR, f, [(1, 0.7, 0.9), (2, 0.2, 0.4)])
    return fade_tail(tone * attack(n, 0.001, SR), 0.15, SR)


def game_over():
    """A friendly closing jingle: a rising arpeggio that settles on a ringing chord."""
    out = np.zeros(int(2.2 * SR))
    steps = [(0.00, 72), (0.11, 76), (0.22, 79), (0.33, 84)]
    for at, m in steps:
        place(out, vibe(m, 0.8), int(at * SR), 0.55)
    for m, g in ((60, 0.35), (64, 0.3), (67, 0.3), (72, 0.3), (76, 0.4)):
        place(out, vibe(m, 1.7, bright=0.7), int(0.5 * SR), g)
    place(out, bell(88, 1.2), int(0.52 * SR), 0.12)
    return normalise(fade_tail(out, 0.25, SR), 0.8)


def brass(m, length, level=1.0):
    """A bright brass-like note: harmonics that open up at the attack and settle."""
    n = int(length * SR)
    f = midi_hz(m)
    t = times(n, SR)
    bright = 0.35 + 0.65 * np.exp(-t / 0.12)
    out = np.zeros(n)
    vib = 0.004 * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.15) / 0.2, 0, 1)
    phase = 2 * np.pi * f * (t + np.cumsum(vib) / SR)
    for k in range(1, 16):
        if k * f > SR / 2.2:
            break
        amp = (1.0 / k) * np.exp(-(k - 1) * (1.0 - bright) * 0.55)
        out += amp * np.sin(k * phase)
    env = np.clip(t / 0.018, 0, 1) * (0.85 + 0.15 * np.exp(-t / 0.08))
    return fade_tail(out * env * level, min(0.08, length * 0.4), SR)


def winner():
    """A happy fanfare for a new best score, with a sparkle at the end."""
    beat = 0.115
    out = np.zeros(int(2.9 * SR))
    tune = [(0, 67, 0.10), (1, 67, 0.10), (2, 67, 0.10), (3, 72, 0.32), (6, 76, 0.16), (7.5, 72, 0.12),
            (9, 79, 1.35)]
    for pos, m, length in tune:
        place(out, brass(m, length), int(pos * beat * SR), 0.5)
        place(out, brass(m - 12, length, 0.5), int(pos * beat * SR), 0.3)
    for m in (60, 64, 67, 72):
        place(out, brass(m, 1.35, 0.6), int(9 * beat * SR), 0.22)
    for i, m in enumerate((84, 88, 91, 96, 91, 96)):
        place(out, bell(m, 0.7), int((9 * beat + 0.25 + i * 0.07) * SR), 0.12)
    return normalise(fade_tail(band(out, SR, hi=9000), 0.3, SR), 0.82)
