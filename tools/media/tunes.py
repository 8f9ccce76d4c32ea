"""The two tunes: a relaxed bossa for the game (XM) and a musette waltz for the menu (MOD)."""
import numpy as np

from . import instruments as ins
from .tracker import KEY_OFF, MOD_PERIODS, Cell, ModSample, XmInstrument, blank_pattern, mod_bytes, xm_bytes

NAMES = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def midi(name):
    """'C4' = 60, 'Bb3' = 58, 'F#5' = 78."""
    pitch = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in '#b':
        pitch += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def melody(bars, steps):
    """Parses bars like 'r2 A4:2 C5:4' (lengths in steps) into (start, note, length) events."""
    events, pos = [], 0
    for b, text in enumerate(bars):
        start = pos
        for tok in text.split():
            if tok[0] == 'r':
                pos += int(tok[1:])
                continue
            name, length = tok.split(':')
            events.append((pos, midi(name), int(length)))
            pos += int(length)
        assert pos - start == steps, 'bar %d has %d steps' % (b + 1, pos - start)
    return events


class Section:
    """Notes of a few bars on numbered channels, written into one pattern."""

    def __init__(self, bars, steps, channels):
        self.rows, self.channels = bars * steps, channels
        self.events = {c: [] for c in range(channels)}

    def note(self, ch, start, note, length, inst, vol=None, release=True, fx=0, param=0):
        if 0 <= start < self.rows:
            self.events[ch].append((start, note, length, inst, vol, release, fx, param))


# --- the game's tune -----------------------------------------------------------------------

BOSSA_CHORDS = {
    'Fmaj7': ('A3 C4 E4', 'F2', 'C3'), 'Am7': ('G3 C4 E4', 'A2', 'E2'), 'Dm7': ('F3 A3 C4', 'D2', 'A2'),
    'G7': ('F3 B3 D4', 'G2', 'D2'), 'Gm7': ('F3 Bb3 D4', 'G2', 'D2'), 'C7': ('E3 Bb3 D4', 'C2', 'G2'),
    'Cm7': ('Eb3 Bb3 D4', 'C2', 'G2'), 'F7': ('Eb3 A3 C4', 'F2', 'C3'), 'Bbmaj7': ('A3 D4 F4', 'Bb1', 'F2'),
    'Bbm7': ('Ab3 Db4 F4', 'Bb1', 'F2'), 'Eb7': ('G3 Db4 F4', 'Eb2', 'Bb1'), 'D7': ('F#3 C4 E4', 'D2', 'A2'),
    'F6': ('A3 C4 D4', 'F2', 'C3'),
}

BOSSA_HARMONY = ['Fmaj7', 'Am7', 'Dm7', 'G7', 'Gm7', 'C7', 'Fmaj7', 'Cm7 F7',
                 'Bbmaj7', 'Bbm7 Eb7', 'Am7', 'D7', 'Gm7', 'C7', 'F6', 'Gm7 C7',
                 'Fmaj7', 'Am7', 'Dm7', 'G7', 'Gm7', 'C7', 'Fmaj7', 'C7']

BOSSA_TUNE = [
    # A
    'r2 A4:2 C5:4 E5:6 D5:2', 'C5:8 r2 A4:2 G4:2 A4:2', 'F5:6 E5:2 D5:4 C5:4', 'B4:8 r4 D5:2 C5:2',
    'Bb4:6 A4:2 G4:4 D5:4', 'C5:6 Bb4:2 G4:4 E4:4', 'A4:4 C5:4 F5:4 E5:4', 'D5:8 r4 C5:2 Bb4:2',
    # B
    'A4:6 Bb4:2 D5:4 F5:4', 'F5:6 Eb5:2 Db5:4 Bb4:4', 'C5:6 E5:2 G5:4 E5:4', 'F#5:8 E5:2 D5:2 C5:4',
    'Bb4:4 D5:4 F5:4 A5:4', 'G5:6 E5:2 C5:4 Bb4:4', 'A4:8 r2 C5:2 D5:2 F5:2', 'G5:4 F5:2 E5:2 D5:4 C5:4',
    # A again, varied
    'r2 A4:2 C5:2 F5:2 E5:6 D5:2', 'E5:4 C5:4 r2 A4:2 G4:2 A4:2', 'F5:4 A5:4 G5:2 F5:2 E5:2 D5:2',
    'D5:6 B4:2 G4:4 r2 C5:2', 'Bb4:6 A4:2 G4:4 D5:4', 'E5:6 D5:2 C5:2 Bb4:2 G4:4',
    'A4:4 C5:4 E5:4 G5:4', 'G5:8 E5:4 r4',
]

XM_VIBES, XM_PIANO, XM_BASS, XM_PAD, XM_KICK, XM_RIM, XM_SHAKER = range(1, 8)
LEAD, ECHO, PIANO1, PIANO2, PIANO3, BASS, KICK, RIM, SHAKER, PAD2 = range(10)
XM_LEVEL = 0.72     # leaves headroom for the effects played over the tune


def bossa_bar(sec, bar, harmony, bar_in_song, pad):
    base = bar * 16
    chords = harmony.split()
    if len(chords) == 1:
        hits = [(0, 4), (6, 2), (10, 4)] if bar_in_song % 2 == 0 else [(2, 4), (8, 2), (12, 3)]
        hits = [(p, l, chords[0]) for p, l in hits]
        bass = [(0, 6, 1), (6, 2, 2), (8, 6, 2), (14, 2, 1)]
        bass = [(p, l, chords[0], k) for p, l, k in bass]
    else:
        hits = [(0, 4, chords[0]), (6, 2, chords[0]), (8, 4, chords[1]), (12, 3, chords[1])]
        bass = [(0, 6, chords[0], 1), (6, 2, chords[0], 2), (8, 6, chords[1], 1), (14, 2, chords[1], 2)]
    for p, length, name in hits:
        voicing = BOSSA_CHORDS[name][0].split()
        accent = 40 if p in (0, 8) else 34
        for ch, n in zip((PIANO1, PIANO2, PIANO3), voicing):
            sec.note(ch, base + p, midi(n), length, XM_PIANO, accent)
    for p, length, name, k in bass:
        sec.note(BASS, base + p, midi(BOSSA_CHORDS[name][k]), length, XM_BASS, 54 if p == 0 else 44)
    for p, v in ((0, 50), (6, 28), (8, 44), (14, 28)):
        sec.note(KICK, base + p, midi('C4'), 1, XM_KICK, v, release=False)
    rims = (0, 6, 12) if bar_in_song % 2 == 0 else (4, 8)
    for p in rims:
        sec.note(RIM, base + p, midi('C4'), 1, XM_RIM, 30, release=False)
    for p in range(16):
        v = 24 if p % 4 == 2 else (18 if p % 4 == 0 else 11)
        sec.note(SHAKER, base + p, midi('C4'), 1, XM_SHAKER, v, release=False)
    if pad:
        voicing = BOSSA_CHORDS[chords[0]][0].split()
        sec.note(ECHO, base, midi(voicing[1]) + 12, 16, XM_PAD, 20)
        sec.note(PAD2, base, midi(voicing[2]) + 12, 16, XM_PAD, 18)


def bossa_sections():
    tune = melody(BOSSA_TUNE, 16)
    sections = []
    for s in range(6):
        sec = Section(4, 16, 10)
        for b in range(4):
            bar = s * 4 + b
            bossa_bar(sec, b, BOSSA_HARMONY[bar], bar, pad=8 <= bar < 16)
        for start, note, length in tune:
            rel = start - s * 64
            sec.note(LEAD, rel, note, length, XM_VIBES, 48)
            if s >= 4:
                sec.note(ECHO, rel + 3, note, length, XM_VIBES, 16)
        sections.append(sec)
    return sections


def xm_pattern(sec):
    pat = blank_pattern(sec.rows, sec.channels)
    for ch, events in sec.events.items():
        starts = {e[0] for e in events}
        for start, note, length, inst, vol, release, fx, param in sorted(events, key=lambda e: e[0]):
            cell = pat[start][ch]
            cell.note, cell.ins = note - 11, inst
            if vol is not None:
                cell.vol = 0x10 + int(round(vol * XM_LEVEL))
            cell.fx, cell.param = fx, param
            end = start + length
            if release and end < sec.rows and end not in starts and pat[end][ch].empty():
                pat[end][ch].note = KEY_OFF
    return pat


def xm_envelope(sustain_level=64, attack_ticks=0):
    if attack_ticks:
        return [(0, 0), (attack_ticks, sustain_level)], 1
    return [(0, sustain_level), (1, sustain_level)], 1


def relative_for(content_midi):
    """Relative note that makes the XM note of content_midi play the sample at its own rate."""
    return 72 - (content_midi - 12)


def bossa_instruments():
    rate = ins.XM_RATE
    env, sus = xm_envelope()
    pad_data, pad_start, pad_len = ins.string_pad(rate, 60)
    pad_env, pad_sus = xm_envelope(64, 24)
    return [
        XmInstrument('vibraphone', ins.to_int16(ins.vibes(rate, 72)), relative=relative_for(72),
                     envelope=env, sustain=sus, fadeout=0x0600, panning=150),
        XmInstrument('electric piano', ins.to_int16(ins.electric_piano(rate, 60)), relative=relative_for(60),
                     envelope=env, sustain=sus, fadeout=0x0900, panning=105),
        XmInstrument('upright bass', ins.to_int16(ins.upright_bass(rate, 36)), relative=relative_for(36),
                     envelope=env, sustain=sus, fadeout=0x1000, panning=128),
        XmInstrument('strings', ins.to_int16(pad_data), loop=(pad_start, pad_len), relative=relative_for(60),
                     envelope=pad_env, sustain=pad_sus, fadeout=0x0300, panning=160),
        XmInstrument('kick', ins.to_int16(ins.kick(rate)), relative=relative_for(60), panning=128),
        XmInstrument('rim', ins.to_int16(ins.rim(rate)), relative=relative_for(60), panning=96),
        XmInstrument('shaker', ins.to_int16(ins.shaker(rate)), relative=relative_for(60), panning=176),
    ]


def game_tune():
    patterns = [xm_pattern(s) for s in bossa_sections()]
    return xm_bytes('Wuxal - Felt and Ivory', 10, patterns, list(range(len(patterns))),
                    bossa_instruments(), speed=6, bpm=92)


# --- the menu's tune -----------------------------------------------------------------------

WALTZ_SHIFT = -4     # written in G, played in E flat

WALTZ_CHORDS = {'G': ('G3', 'maj'), 'D7': ('D4', 'dom7'), 'D': ('D4', 'maj'), 'Em': ('E4', 'min'),
                'C': ('C4', 'maj'), 'Am': ('A3', 'min'), 'A7': ('A3', 'dom7')}

WALTZ_SECTIONS = {
    'A1': (['G', 'D7', 'Em', 'C'], ['B4:4 D5:4 G5:4', 'F#5:8 E5:4', 'E5:4 G5:4 B5:4', 'A5:8 G5:4']),
    'A2': (['G', 'Am', 'D7', 'G'], ['G5:4 D5:4 B4:4', 'C5:4 E5:4 A5:4', 'G5:4 F#5:4 E5:4', 'D5:12']),
    'A3': (['Am', 'D7', 'D7', 'G'], ['C6:4 B5:4 A5:4', 'A5:4 G5:4 F#5:4', 'E5:4 F#5:4 A5:4', 'G5:12']),
    'B1': (['C', 'C', 'G', 'G'], ['E5:8 G5:4', 'C6:8 B5:4', 'B5:8 A5:4', 'G5:12']),
    'B2': (['A7', 'A7', 'D', 'D7'], ['C#5:4 E5:4 G5:4', 'A5:8 G5:4', 'F#5:4 A5:4 D6:4', 'C6:8 A5:4']),
}
WALTZ_ORDER = ['A1', 'A2', 'A1', 'A3', 'B1', 'B2', 'A1', 'A3']

MOD_LEAD, MOD_BASS, MOD_MAJ, MOD_MIN, MOD_DOM7, MOD_KICK, MOD_BRUSH = range(1, 8)
STAB = {'maj': MOD_MAJ, 'min': MOD_MIN, 'dom7': MOD_DOM7}
# (sample, MOD note index the sample plays at its own rate, the pitch it then sounds)
MOD_PITCH = {MOD_LEAD: (24, 72), MOD_BASS: (0, 36), MOD_MAJ: (12, 60), MOD_MIN: (12, 60), MOD_DOM7: (12, 60),
             MOD_KICK: (24, 72), MOD_BRUSH: (24, 72)}
MOD_RATE = {b: 3546894.6 / MOD_PERIODS[b] for b in (0, 12, 24)}


def waltz_section(name):
    harmony, bars = WALTZ_SECTIONS[name]
    sec = Section(4, 12, 4)
    for start, note, length in melody(bars, 12):
        vib = (0x4, 0x42) if length >= 8 else (0, 0)
        sec.note(0, start, note + WALTZ_SHIFT, length, MOD_LEAD, fx=vib[0], param=vib[1])
    for b, chord in enumerate(harmony):
        root, kind = WALTZ_CHORDS[chord]
        r = midi(root) + WALTZ_SHIFT
        bass = r - 12 if b % 2 == 0 else r - 5
        while bass < 36:
            bass += 12
        while bass > 50:
            bass -= 12
        sec.note(1, b * 12, bass, 4, MOD_BASS)
        sec.note(2, b * 12 + 4, r, 3, STAB[kind])
        sec.note(2, b * 12 + 8, r, 3, STAB[kind], vol=28)
        sec.note(3, b * 12, 72, 1, MOD_KICK)
        sec.note(3, b * 12 + 4, 72, 1, MOD_BRUSH)
        sec.note(3, b * 12 + 8, 72, 1, MOD_BRUSH, vol=21)
        if b == 3:
            sec.note(3, b * 12 + 10, 72, 1, MOD_BRUSH, vol=14)
    return sec


def mod_pattern(sec, first):
    pat = blank_pattern(64, 4)
    looped = {MOD_LEAD}
    for ch, events in sec.events.items():
        starts = {e[0] for e in events}
        for start, note, length, inst, vol, release, fx, param in events:
            base, content = MOD_PITCH[inst]
            idx = base + note - content
            assert 0 <= idx < 36, (inst, note)
            cell = pat[start][ch]
            cell.note, cell.ins = MOD_PERIODS[idx], inst
            if vol is not None:
                cell.fx, cell.param = 0xC, vol
            if fx == 0x4:
                for r in range(start + 3, start + length):
                    if pat[r][ch].empty():
                        pat[r][ch].fx, pat[r][ch].param = fx, param
            end = start + length
            if inst in looped and end < sec.rows and end not in starts:
                pat[end][ch].fx, pat[end][ch].param = 0xC, 0
    pat[sec.rows - 1][3].fx, pat[sec.rows - 1][3].param = 0xD, 0
    if first:
        for ch, pan in enumerate((0x60, 0xA0, 0x90, 0x70)):
            if pat[0][ch].fx == 0:
                pat[0][ch].fx, pat[0][ch].param = 0x8, pan
    return pat


def mod_samples():
    lead, lead_start, lead_len = ins.accordion(MOD_RATE[24], 72)
    return [
        ModSample('musette', ins.to_int8(lead), loop=(lead_start, lead_len), volume=54),
        ModSample('bass', ins.to_int8(ins.plucked_bass(MOD_RATE[0], 36)), volume=64),
        ModSample('major', ins.to_int8(ins.chord_stab(MOD_RATE[12], (0, 4, 7), 60)), volume=36),
        ModSample('minor', ins.to_int8(ins.chord_stab(MOD_RATE[12], (0, 3, 7), 60)), volume=36),
        ModSample('seventh', ins.to_int8(ins.chord_stab(MOD_RATE[12], (0, 4, 7, 10), 60)), volume=34),
        ModSample('kick', ins.to_int8(ins.soft_kick(MOD_RATE[24])), volume=48),
        ModSample('brush', ins.to_int8(ins.brush(MOD_RATE[24])), volume=28),
    ]


def menu_tune():
    names = sorted(set(WALTZ_ORDER), key=WALTZ_ORDER.index)
    patterns = [mod_pattern(waltz_section(n), i == 0) for i, n in enumerate(names)]
    order = [names.index(n) for n in WALTZ_ORDER]
    # 138 beats a minute at the default speed of 6 ticks a row
    patterns[0][1][3].fx, patterns[0][1][3].param = 0xF, 138
    return mod_bytes('Wuxal - Musette', mod_samples(), order, patterns)
