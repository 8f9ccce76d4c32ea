"""Byte-exact writers for WAV effects and for XM (FastTracker 2, v1.04) and MOD (ProTracker M.K.) tunes."""
import struct

import numpy as np

KEY_OFF = 97


def wav_bytes(samples, rate=44100):
    """Mono 16-bit PCM WAV of float samples in -1..1."""
    pcm = np.clip(np.round(np.asarray(samples, np.float64) * 32767.0), -32767, 32767).astype('<i2').tobytes()
    fmt = struct.pack('<4sIHHIIHH', b'fmt ', 16, 1, 1, rate, rate * 2, 2, 16)
    data = struct.pack('<4sI', b'data', len(pcm)) + pcm
    return struct.pack('<4sI4s', b'RIFF', 4 + len(fmt) + len(data), b'WAVE') + fmt + data


def text_field(s, n):
    return s.encode('ascii')[:n].ljust(n, b'\0')


class Cell:
    """One note slot: note (XM: 1..96, 97 = key off; MOD: period), instrument, volume column, effect."""
    __slots__ = ('note', 'ins', 'vol', 'fx', 'param')

    def __init__(self, note=0, ins=0, vol=0, fx=0, param=0):
        self.note, self.ins, self.vol, self.fx, self.param = note, ins, vol, fx, param

    def empty(self):
        return not (self.note or self.ins or self.vol or self.fx or self.param)


def blank_pattern(rows, channels):
    return [[Cell() for _ in range(channels)] for _ in range(rows)]


# --- XM -------------------------------------------------------------------------------------

class XmInstrument:
    def __init__(self, name, data, loop=None, volume=64, relative=0, finetune=0, panning=128,
                 envelope=None, sustain=None, fadeout=0, vibrato=(0, 0, 0, 0)):
        self.name, self.data, self.loop = name, np.asarray(data, np.int16), loop
        self.volume, self.relative, self.finetune, self.panning = volume, relative, finetune, panning
        self.envelope, self.sustain, self.fadeout, self.vibrato = envelope, sustain, fadeout, vibrato


def xm_pattern_bytes(pattern):
    out = bytearray()
    for row in pattern:
        for c in row:
            fields = [(1, c.note), (2, c.ins), (4, c.vol), (8, c.fx), (16, c.param)]
            flags = 0x80
            body = bytearray()
            for bit, value in fields:
                if value:
                    flags |= bit
                    body.append(value)
            out.append(flags)
            out += body
    return bytes(out)


def xm_instrument_bytes(ins):
    head = bytearray()
    head += text_field(ins.name, 22) + bytes([0]) + struct.pack('<H', 1)
    head += struct.pack('<I', 40)                       # size of each sample header
    head += bytes(96)                                   # every note plays sample 0
    env = ins.envelope or []
    points = bytearray()
    for x, y in env[:12]:
        points += struct.pack('<HH', x, y)
    head += points.ljust(48, b'\0') + bytes(48)         # volume and panning envelope points
    env_type = 0
    if env:
        env_type = 1 | (2 if ins.sustain is not None else 0)
    head += bytes([len(env), 0, ins.sustain or 0, 0, 0, 0, 0, 0, env_type, 0])
    vtype, vsweep, vdepth, vrate = ins.vibrato
    head += bytes([vtype, vsweep, vdepth, vrate]) + struct.pack('<H', ins.fadeout)
    head += bytes(22)                                   # reserved
    size = 4 + len(head)
    assert size == 263
    data = ins.data.astype('<i2')
    delta = np.diff(np.concatenate([[0], data.astype(np.int32)])).astype(np.int16).astype('<i2')
    loop_start, loop_len = ins.loop if ins.loop else (0, 0)
    sample_type = 0x10 | (1 if ins.loop else 0)
    sh = struct.pack('<IIIBbBBbB', len(data) * 2, loop_start * 2, loop_len * 2, ins.volume, ins.finetune,
                     sample_type, ins.panning, ins.relative, 0) + text_field(ins.name, 22)
    return struct.pack('<I', size) + bytes(head) + sh + delta.tobytes()


def xm_bytes(name, channels, patterns, order, instruments, speed, bpm, restart=0):
    out = bytearray()
    out += b'Extended Module: ' + text_field(name, 20) + b'\x1a' + text_field('Wuxal media tools', 20)
    out += struct.pack('<H', 0x0104)
    out += struct.pack('<IHHHHHHHH', 276, len(order), restart, channels, len(patterns), len(instruments),
                       1, speed, bpm)
    out += bytes(order).ljust(256, b'\0')
    for p in patterns:
        data = xm_pattern_bytes(p)
        out += struct.pack('<IBHH', 9, 0, len(p), len(data)) + data
    for ins in instruments:
        out += xm_instrument_bytes(ins)
    return bytes(out)


# --- MOD ------------------------------------------------------------------------------------

MOD_PERIODS = [856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
               428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
               214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113]


class ModSample:
    def __init__(self, name, data, loop=None, volume=64, finetune=0):
        d = np.asarray(data, np.int8)
        if len(d) % 2:
            d = np.concatenate([d, np.zeros(1, np.int8)])
        if not loop:
            # players repeat the first word after a one-shot sample ends: keep it silent
            d = d.copy()
            d[:2] = 0
        self.name, self.data, self.loop, self.volume, self.finetune = name, d, loop, volume, finetune


def mod_bytes(title, samples, order, patterns):
    assert 0 < len(order) <= 128 and len(samples) <= 31
    assert all(0 <= o < len(patterns) for o in order)
    out = bytearray(text_field(title, 20))
    for i in range(31):
        if i < len(samples):
            s = samples[i]
            start, length = s.loop if s.loop else (0, 2)
            out += text_field(s.name, 22) + struct.pack('>HBBHH', len(s.data) // 2, s.finetune & 15,
                                                        s.volume, start // 2, length // 2)
        else:
            out += bytes(22) + struct.pack('>HBBHH', 0, 0, 0, 0, 1)
    out += bytes([len(order), 127]) + bytes(order).ljust(128, b'\0') + b'M.K.'
    for p in patterns:
        assert len(p) == 64 and all(len(r) == 4 for r in p)
        for row in p:
            for c in row:
                out += bytes([(c.ins & 0xF0) | (c.note >> 8), c.note & 0xFF, ((c.ins & 0x0F) << 4) | c.fx, c.param])
    for s in samples:
        out += s.data.tobytes()
    return bytes(out)
