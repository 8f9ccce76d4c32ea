"""Sound synthesis primitives: envelopes, filters, struck modes, additive and FM tones."""
import numpy as np

SR = 44100


def rng(seed):
    return np.random.RandomState(seed)


def times(n, sr):
    return np.arange(n, dtype=np.float64) / sr


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def decay(n, seconds, sr):
    return np.exp(-times(n, sr) / seconds)


def attack(n, seconds, sr):
    a = np.ones(n)
    k = max(1, int(seconds * sr))
    a[:k] = np.linspace(0, 1, k, endpoint=False) ** 1.5
    return a


def fade_tail(x, seconds, sr):
    k = min(len(x), max(1, int(seconds * sr)))
    x = x.copy()
    x[-k:] *= np.linspace(1, 0, k) ** 2
    return x


def _filtered(x, sr, gain_at):
    """x through a zero-phase filter whose gain at each frequency (Hz, an array) gain_at gives."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(max(2, n * 2))))
    spectrum = np.fft.rfft(x, size)
    return np.fft.irfft(spectrum * gain_at(np.fft.rfftfreq(size, 1.0 / sr)), size)[:n]


def band(x, sr, lo=None, hi=None, order=2):
    """Zero-phase Butterworth-shaped band limit in the frequency domain."""
    def gain_at(f):
        gain = np.ones_like(f)
        if hi:
            gain /= np.sqrt(1 + (f / hi) ** (2 * order))
        if lo:
            with np.errstate(divide='ignore'):
                gain /= np.sqrt(1 + (lo / np.maximum(f, 1e-9)) ** (2 * order))
        return gain
    return _filtered(x, sr, gain_at)


def resonance(x, sr, centre, q):
    """A peak filter around centre Hz of quality q (frequency domain)."""
    bw = centre / q
    return _filtered(x, sr, lambda f: 1.0 / (1.0 + ((f - centre) / (bw / 2)) ** 2))


def modes(n, sr, freqs, decays, amps, phase=None):
    """Struck body: a sum of exponentially decaying sines."""
    t = times(n, sr)
    out = np.zeros(n)
    for i, (f, d, a) in enumerate(zip(freqs, decays, amps)):
        ph = 0.0 if phase is None else phase[i]
        out += a * np.sin(2 * np.pi * f * t + ph) * np.exp(-t / d)
    return out


def place(track, sound, at, gain=1.0):
    """Adds sound into track starting at sample index at (clipped to the track)."""
    if at >= len(track):
        return
    k = min(len(sound), len(track) - at)
    track[at:at + k] += gain * sound[:k]


def normalise(x, peak):
    m = np.max(np.abs(x))
    return x * (peak / m) if m > 0 else x


def additive(n, sr, f0, partials, vibrato=(0.0, 0.0), detune=1.0):
    """partials: (multiple, amplitude, decay seconds or None)."""
    t = times(n, sr)
    rate, depth = vibrato
    phase_mod = 0.0
    if depth:
        phase_mod = depth / rate * np.sin(2 * np.pi * rate * t) if rate else 0.0
    out = np.zeros(n)
    for mult, amp, dec in partials:
        f = f0 * mult * detune
        if f >= sr / 2:
            continue
        env = np.exp(-t / dec) if dec else 1.0
        out += amp * env * np.sin(2 * np.pi * f * t + mult * phase_mod * f0 / max(f0, 1e-9))
    return out


def fm(n, sr, f0, ratio, index, index_decay, amp_decay):
    t = times(n, sr)
    mod = index * np.exp(-t / index_decay) * np.sin(2 * np.pi * f0 * ratio * t)
    return np.sin(2 * np.pi * f0 * t + mod) * np.exp(-t / amp_decay)
