"""Synthesised instrument samples for the two tunes."""
import numpy as np

from .synth import additive, attack, band, decay, fade_tail, fm, midi_hz, modes, normalise, rng, times


def looped(rate, f_target, cycles, partials, attack_s=0.0, head_s=0.0, detune_cycles=()):
    """A sample whose loop holds whole cycles of every partial: returns (data, loop start, loop length).

    The loop is `length` samples with `cycles` cycles of the fundamental, so the tone sounds at
    rate * cycles / length, within a few cents of f_target."""
    length = int(round(rate * cycles / f_target))
    length += length % 2
    f0 = rate * cycles / length
    head = int(np.ceil(head_s * rate / length)) * length
    n = head + length
    t = np.arange(n) / rate
    out = np.zeros(n)
    for mult, amp in partials:
        if mult * f0 < rate / 2:
            out += amp * np.sin(2 * np.pi * mult * f0 * t + mult * 0.7)
    for extra_cycles, amp, partial_set in detune_cycles:
        f1 = rate * extra_cycles / length
        for mult, a in partial_set:
            if mult * f1 < rate / 2:
                out += amp * a * np.sin(2 * np.pi * mult * f1 * t + mult * 1.9)
    if attack_s:
        out *= attack(n, attack_s, rate)
    return out, head, length


# --- the game's tune (XM, 16-bit, rate 33452 Hz = 4 x 8363) ----------------------------------

XM_RATE = 33452


def vibes(rate=XM_RATE, m=72):
    n = int(2.2 * rate)
    f = midi_hz(m)
    t = times(n, rate)
    tone = additive(n, rate, f, [(1, 1.0, 1.3), (4.0, 0.32, 0.28), (9.9, 0.07, 0.05), (2.0, 0.05, 0.4)])
    tone *= 1.0 + 0.16 * np.sin(2 * np.pi * 5.0 * t) * np.clip(t / 0.3, 0, 1)
    mallet = band(rng(3).uniform(-1, 1, n), rate, lo=800, hi=5000) * decay(n, 0.002, rate)
    return normalise(fade_tail((tone + 0.15 * mallet) * attack(n, 0.0015, rate), 0.3, rate), 0.9)


def electric_piano(rate=XM_RATE, m=60):
    n = int(2.0 * rate)
    f = midi_hz(m)
    body = fm(n, rate, f, 1.0, 1.6, 0.35, 1.6)
    tine = fm(n, rate, f, 14.0, 0.6, 0.05, 0.3) * 0.12
    bark = additive(n, rate, f, [(2, 0.18, 0.5), (3, 0.06, 0.3)])
    return normalise(fade_tail((body + tine + bark) * attack(n, 0.002, rate), 0.3, rate), 0.9)


def upright_bass(rate=XM_RATE, m=36):
    n = int(1.8 * rate)
    f = midi_hz(m)
    t = times(n, rate)
    tone = additive(n, rate, f, [(1, 1.0, 1.2), (2, 0.55, 0.5), (3, 0.3, 0.25), (4, 0.12, 0.15),
                                 (5, 0.06, 0.1)])
    thump = np.sin(2 * np.pi * f * 0.5 * t) * decay(n, 0.05, rate) * 0.2
    pluck = band(rng(5).uniform(-1, 1, n), rate, lo=200, hi=1500) * decay(n, 0.008, rate) * 0.25
    return normalise(fade_tail((tone + thump + pluck) * attack(n, 0.003, rate), 0.3, rate), 0.9)


def string_pad(rate=XM_RATE, m=60):
    saw = [(k, (1.0 / k) * np.exp(-k / 7.0)) for k in range(1, 24)]
    data, start, length = looped(rate, midi_hz(m), 180, saw, detune_cycles=[(181, 0.8, saw), (179, 0.6, saw)])
    return normalise(data, 0.85), start, length


def kick(rate=XM_RATE):
    n = int(0.35 * rate)
    t = times(n, rate)
    sweep = 48 + 90 * np.exp(-t / 0.03)
    phase = 2 * np.pi * np.cumsum(sweep) / rate
    body = np.sin(phase) * decay(n, 0.16, rate)
    click = band(rng(7).uniform(-1, 1, n), rate, lo=1000, hi=6000) * decay(n, 0.002, rate) * 0.3
    return normalise(fade_tail(body + click, 0.05, rate), 0.95)


def rim(rate=XM_RATE):
    n = int(0.12 * rate)
    body = modes(n, rate, [1650, 820, 3900], [0.018, 0.03, 0.006], [1.0, 0.5, 0.3])
    snap = band(rng(8).uniform(-1, 1, n), rate, lo=1500, hi=8000) * decay(n, 0.004, rate)
    return normalise(fade_tail(body + 0.8 * snap, 0.02, rate), 0.9)


def shaker(rate=XM_RATE):
    n = int(0.11 * rate)
    t = times(n, rate)
    env = np.clip(t / 0.012, 0, 1) * np.exp(-np.maximum(t - 0.012, 0) / 0.025)
    noise = band(rng(9).uniform(-1, 1, n), rate, lo=5000, hi=12000)
    return normalise(fade_tail(noise * env, 0.02, rate), 0.8)


# --- the menu's tune (MOD, 8-bit) ------------------------------------------------------------

def accordion(rate, m=72):
    """A musette reed: two voices a few cents apart beat gently inside an exact loop."""
    reed = [(k, a) for k, a in ((1, 1.0), (2, 0.62), (3, 0.52), (4, 0.3), (5, 0.26), (6, 0.14), (7, 0.1),
                                (8, 0.05))]
    data, start, length = looped(rate, midi_hz(m), 150, reed, attack_s=0.015, head_s=0.06,
                                 detune_cycles=[(151, 0.75, reed)])
    return normalise(data, 0.95), start, length


def chord_stab(rate, intervals, m=60):
    n = int(0.42 * rate)
    t = times(n, rate)
    out = np.zeros(n)
    for i, iv in enumerate(intervals):
        f = midi_hz(m + iv)
        for k, a in ((1, 1.0), (2, 0.5), (3, 0.35), (4, 0.15), (5, 0.1)):
            if k * f * 1.004 < rate / 2:
                out += a * (np.sin(2 * np.pi * k * f * t + i) + 0.7 * np.sin(2 * np.pi * k * f * 1.004 * t + 2 * i))
    env = attack(n, 0.008, rate) * (0.25 + 0.75 * np.exp(-t / 0.09))
    return normalise(fade_tail(out * env, 0.12, rate), 0.95)


def plucked_bass(rate, m=36):
    n = int(0.9 * rate)
    f = midi_hz(m)
    tone = additive(n, rate, f, [(1, 1.0, 0.6), (2, 0.6, 0.3), (3, 0.35, 0.15), (4, 0.15, 0.1)])
    return normalise(fade_tail(tone * attack(n, 0.004, rate), 0.15, rate), 0.95)


def brush(rate):
    n = int(0.16 * rate)
    t = times(n, rate)
    env = np.clip(t / 0.02, 0, 1) * np.exp(-np.maximum(t - 0.02, 0) / 0.05)
    noise = band(rng(11).uniform(-1, 1, n), rate, lo=1800, hi=7000)
    return normalise(fade_tail(noise * env, 0.03, rate), 0.85)


def soft_kick(rate):
    n = int(0.25 * rate)
    t = times(n, rate)
    phase = 2 * np.pi * np.cumsum(55 + 70 * np.exp(-t / 0.025)) / rate
    return normalise(fade_tail(np.sin(phase) * decay(n, 0.1, rate), 0.04, rate), 0.95)


def to_int16(x):
    return np.clip(np.round(x * 32767), -32767, 32767).astype(np.int16)


def to_int8(x):
    return np.clip(np.round(x * 127), -127, 127).astype(np.int8)
