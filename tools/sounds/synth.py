#!/usr/bin/env python3
"""Synthesises the game's effects and its home music as 16-bit mono WAV files.

Usage: synth.py NAME OUT.wav      (NAME: one of SOUNDS below)

Standard library only, no randomness outside a fixed seed: the same NAME always gives the
same samples. Every effect starts and ends at silence; the music is rendered on a circular
buffer so its last sample runs straight into its first (it loops without a seam).
"""
import math
import random
import struct
import sys
import wave

TABLE_SIZE = 4096


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def db(value):
    return 10.0 ** (value / 20.0)


def wavetable(harmonics):
    """One cycle of a sum of (harmonic number, amplitude) sines."""
    return [
        sum(a * math.sin(2.0 * math.pi * n * i / TABLE_SIZE) for n, a in harmonics)
        for i in range(TABLE_SIZE)
    ]


class Buffer:
    """A float sample buffer; circular buffers wrap anything written past their end."""

    def __init__(self, seconds, rate, circular=False):
        self.rate = rate
        self.data = [0.0] * int(round(seconds * rate))
        self.circular = circular

    def add(self, start_seconds, samples, gain=1.0):
        n = len(self.data)
        i0 = int(round(start_seconds * self.rate))
        for k, s in enumerate(samples):
            i = i0 + k
            if self.circular:
                i %= n
            elif i >= n:
                break
            self.data[i] += s * gain


def envelope(count, rate, attack, release, decay=None, sustain=1.0):
    """Attack (s) from 0, optional exponential decay (time constant s) towards sustain, and a
    release (s) that reaches exactly 0 on the last sample. Raised-cosine edges."""
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    out = []
    for i in range(count):
        t = i / rate
        level = 1.0 if decay is None else sustain + (1.0 - sustain) * math.exp(-t / decay)
        if i < a:
            level *= 0.5 - 0.5 * math.cos(math.pi * i / a)
        left = count - 1 - i
        if left < r:
            level *= 0.5 - 0.5 * math.cos(math.pi * left / r)
        out.append(level)
    return out


def tone(table, freq, seconds, rate, env, vibrato=(0.0, 0.0, 0.0), bend=0.0):
    """Wavetable oscillator. vibrato = (rate Hz, depth in semitones, delay s); bend: semitones
    glided linearly over the note."""
    count = len(env)
    out = [0.0] * count
    phase = 0.0
    vib_rate, vib_depth, vib_delay = vibrato
    for i in range(count):
        t = i / rate
        semis = bend * t / seconds
        if vib_depth and t > vib_delay:
            semis += vib_depth * min(1.0, (t - vib_delay) / 0.2) * math.sin(
                2.0 * math.pi * vib_rate * (t - vib_delay))
        f = freq * 2.0 ** (semis / 12.0)
        out[i] = table[int(phase) % TABLE_SIZE] * env[i]
        phase += f * TABLE_SIZE / rate
    return out


def note(table, midi, seconds, rate, attack, release, decay=None, sustain=1.0, **kw):
    count = int(seconds * rate)
    env = envelope(count, rate, attack, release, decay, sustain)
    return tone(table, midi_hz(midi), seconds, rate, env, **kw)


def bandpass_noise(count, rate, cutoff, q, seed, stages=1):
    """White noise through `stages` state-variable band-passes in series whose centre follows
    cutoff(t) (Hz); more stages give steeper skirts."""
    rng = random.Random(seed)
    signal = [rng.uniform(-1.0, 1.0) for _ in range(count)]
    damp = 1.0 / q
    coeffs = [2.0 * math.sin(math.pi * min(cutoff(i / rate), rate / 6.0) / rate)
              for i in range(count)]
    for _ in range(stages):
        low = band = 0.0
        out = []
        for x, f in zip(signal, coeffs):
            high = x - low - damp * band
            band += f * high
            low += f * band
            out.append(band)
        signal = out
    return signal


def hiss(count, seed):
    """Differentiated white noise: energy rising towards the top of the band (cymbal air)."""
    rng = random.Random(seed)
    prev = 0.0
    out = []
    for _ in range(count):
        x = rng.uniform(-1.0, 1.0)
        out.append(0.5 * (x - prev))
        prev = x
    return out


def normalise(samples, peak_dbfs):
    peak = max(abs(s) for s in samples) or 1.0
    g = db(peak_dbfs) / peak
    return [s * g for s in samples]


def edge_fades(samples, rate, fade_in=0.002, fade_out=0.01):
    """Raised-cosine fades so a clip starts and ends exactly at 0."""
    n = len(samples)
    a, r = int(fade_in * rate), int(fade_out * rate)
    out = list(samples)
    for i in range(min(a, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(r, n)):
        out[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / r)
    return out


# ---- effects (44.1 kHz) -------------------------------------------------------------------

FX_RATE = 44100


def button():
    """Soft click: a short wooden tock with a breath of noise."""
    rate, seconds = FX_RATE, 0.09
    buf = Buffer(seconds, rate)
    n = int(seconds * rate)
    body = tone(wavetable([(1, 1.0)]), 1050.0, seconds, rate,
                envelope(n, rate, 0.0008, 0.01, decay=0.014, sustain=0.0))
    ring = tone(wavetable([(1, 1.0)]), 2350.0, seconds, rate,
                envelope(n, rate, 0.0005, 0.01, decay=0.005, sustain=0.0))
    air = bandpass_noise(n, rate, lambda t: 3000.0, 1.5, seed=11)
    air = [s * e for s, e in zip(air, envelope(n, rate, 0.0005, 0.01, decay=0.004, sustain=0.0))]
    buf.add(0, body)
    buf.add(0, ring, 0.3)
    buf.add(0, air, 0.25)
    return edge_fades(normalise(buf.data, -10.0), rate), rate


def common_button():
    """Template button: a round pop that drops an octave."""
    rate, seconds = FX_RATE, 0.08
    n = int(seconds * rate)
    env = envelope(n, rate, 0.001, 0.015, decay=0.018, sustain=0.0)
    pop = tone(wavetable([(1, 1.0), (2, 0.15)]), 880.0, seconds, rate, env, bend=-12.0)
    return edge_fades(normalise(pop, -10.0), rate), rate


def jump_whoosh():
    """Jump: band-passed noise sweeping up with a rising zip under it."""
    rate, seconds = FX_RATE, 0.5
    n = int(seconds * rate)
    env = [math.sin(math.pi * min(1.0, i / (0.16 * rate)) / 2.0) ** 2 *
           (1.0 - i / n) ** 1.5 for i in range(n)]
    swish = bandpass_noise(n, rate, lambda t: 350.0 * (3200.0 / 350.0) ** (t / seconds), 2.5,
                           seed=7, stages=2)
    zip_ = tone(wavetable([(1, 1.0), (2, 0.2)]), 220.0, seconds, rate, env, bend=19.0)
    buf = Buffer(seconds, rate)
    buf.add(0, [s * e for s, e in zip(swish, env)])
    peak = max(abs(s) for s in buf.data)
    buf.add(0, zip_, 0.18 * peak)
    return edge_fades(normalise(buf.data, -4.0), rate, fade_in=0.004, fade_out=0.02), rate


def bright_tap():
    """Lucky-bag tap: a small glassy bell."""
    rate, seconds = FX_RATE, 0.2
    n = int(seconds * rate)
    buf = Buffer(seconds, rate)
    sine = wavetable([(1, 1.0)])
    for freq, amp, decay in ((1568.0, 1.0, 0.05), (2349.3, 0.45, 0.03), (3951.1, 0.25, 0.015)):
        buf.add(0, tone(sine, freq, seconds, rate,
                        envelope(n, rate, 0.0008, 0.02, decay=decay, sustain=0.0)), amp)
    return edge_fades(normalise(buf.data, -8.0), rate), rate


BRASS = [(1, 1.0), (2, 0.62), (3, 0.42), (4, 0.26), (5, 0.16), (6, 0.09), (7, 0.05)]
MUTED = [(1, 1.0), (2, 0.18), (3, 0.33), (5, 0.16), (7, 0.07)]


def win_fanfare():
    """Win: a quick rising C major arpeggio landing on a held chord with a sparkle."""
    rate, seconds = FX_RATE, 1.7
    buf = Buffer(seconds, rate)
    brass = wavetable(BRASS)
    bell = wavetable([(1, 1.0), (3, 0.12)])
    step = 0.1
    for k, midi in enumerate((72, 76, 79)):
        buf.add(k * step, note(brass, midi, 0.16, rate, 0.012, 0.05, decay=0.12, sustain=0.6), 0.5)
    hold = seconds - 3 * step
    for midi, gain in ((84, 0.5), (79, 0.3), (76, 0.3), (72, 0.3), (60, 0.25)):
        buf.add(3 * step, note(brass, midi, hold, rate, 0.02, 0.55, decay=0.5, sustain=0.45,
                               vibrato=(5.5, 0.12, 0.35)), gain)
    for k, midi in enumerate((96, 100, 103, 108)):
        buf.add(3 * step + 0.05 * k, note(bell, midi, 0.6, rate, 0.002, 0.1, decay=0.15,
                                          sustain=0.0), 0.12)
    return edge_fades(normalise(buf.data, -3.0), rate), rate


def lost_phrase():
    """Lost: four falling muted notes, the last one sagging."""
    rate, seconds = FX_RATE, 1.55
    buf = Buffer(seconds, rate)
    muted = wavetable(MUTED)
    for k, midi in enumerate((67, 66, 65)):
        buf.add(k * 0.27, note(muted, midi, 0.25, rate, 0.02, 0.06, decay=0.2, sustain=0.7))
    buf.add(0.81, note(muted, 64, seconds - 0.81, rate, 0.02, 0.3, decay=0.5, sustain=0.5,
                       vibrato=(6.0, 0.3, 0.15), bend=-1.0))
    # The muted tone is dense (about 5 dB crest): this peak puts its loudness (RMS) just
    # above the fanfare's rather than 8 dB over it.
    return edge_fades(normalise(buf.data, -9.0), rate), rate


# ---- home music (22.05 kHz, 16 bars at 120 bpm = 32 s) -------------------------------------

MUSIC_RATE = 22050
BEAT = 0.5  # seconds
BAR = 4 * BEAT

# C, G, Am, F: (root for the bass, chord tones for pad and arpeggio)
CHORDS = [(48, (60, 64, 67)), (43, (59, 62, 67)), (45, (57, 60, 64)), (41, (57, 60, 65))]

# (beat within the 4-bar phrase, note, beats)
MELODY_A = [(0, 76, 1), (1, 79, 1), (2, 84, 1.5), (3.5, 83, 0.5),
            (4, 83, 1), (5, 79, 1), (6, 74, 2),
            (8, 72, 1), (9, 76, 1), (10, 81, 1.5), (11.5, 79, 0.5),
            (12, 77, 1), (13, 81, 1), (14, 79, 2)]
MELODY_B = [(0, 79, 0.5), (0.5, 76, 0.5), (1, 79, 1), (2, 84, 1), (3, 88, 1),
            (4, 86, 1.5), (5.5, 83, 0.5), (6, 79, 2),
            (8, 81, 1), (9, 84, 1), (10, 88, 1), (11, 86, 1),
            (12, 84, 1), (13, 81, 1), (14, 77, 1), (15, 79, 1)]
MELODY_END = MELODY_A[:-1] + [(14, 76, 1)]


def home_music():
    rate = MUSIC_RATE
    bars = 16
    buf = Buffer(bars * BAR, rate, circular=True)
    pad = wavetable([(1, 1.0), (2, 0.35), (3, 0.18), (4, 0.08), (5, 0.04)])
    bass = wavetable([(1, 1.0), (2, 0.3), (3, 0.08)])
    pluck = wavetable([(1, 1.0), (2, 0.3), (3, 0.1)])
    flute = wavetable([(1, 1.0), (2, 0.22), (3, 0.16), (4, 0.04)])
    kick = wavetable([(1, 1.0)])

    for bar in range(bars):
        t0 = bar * BAR
        root, chord = CHORDS[bar % 4]
        last = bar == bars - 1
        # Pads overlap into the next bar; the last bar closes inside itself so the loop point
        # sits in near silence and the first bar rises from it.
        pad_len = BAR - 0.1 if last else BAR + 0.35
        for k, midi in enumerate(chord):
            for detune in (-0.06, 0.06):
                buf.add(t0, note(pad, midi + detune, pad_len, rate, 0.3, 0.45,
                                 vibrato=(0.3 + 0.1 * k, 0.03, 0.0)), 0.055)
        for beat, midi, beats in ((0, root, 1), (1.5, root, 0.5), (2, root + 7, 1),
                                  (3, root + 12, 0.5), (3.5, root + 7, 0.5)):
            if last and beat >= 3:
                continue
            buf.add(t0 + beat * BEAT, note(bass, midi, beats * BEAT - 0.02, rate, 0.006, 0.04,
                                           decay=0.35, sustain=0.35), 0.34)
        order = (0, 1, 2, 1, 0, 1, 2, 1) if not last else (0, 1, 2, 1)
        for k, idx in enumerate(order):
            midi = chord[idx] + 12 if k % 4 == 2 else chord[idx]
            buf.add(t0 + k * BEAT / 2, note(pluck, midi, 0.4, rate, 0.003, 0.05, decay=0.12,
                                            sustain=0.0), 0.09)
        for beat in (0, 2):
            count = int(0.22 * rate)
            env = envelope(count, rate, 0.002, 0.05, decay=0.07, sustain=0.0)
            buf.add(t0 + beat * BEAT, tone(kick, 95.0, 0.22, rate, env, bend=-14.0), 0.32)
        for k in range(8 if not last else 6):
            count = int(0.06 * rate)
            env = envelope(count, rate, 0.001, 0.01, decay=0.012, sustain=0.0)
            hat = hiss(count, seed=100 * bar + k)
            buf.add(t0 + k * BEAT / 2, [h * e for h, e in zip(hat, env)],
                    0.045 if k % 2 else 0.03)

    phrases = [(4, MELODY_A), (8, MELODY_B), (12, MELODY_END)]
    for first_bar, melody in phrases:
        for beat, midi, beats in melody:
            start = first_bar * BAR + beat * BEAT
            tone_ = note(flute, midi, beats * BEAT, rate, 0.025, 0.09, decay=0.6, sustain=0.7,
                         vibrato=(5.0, 0.08, 0.25))
            for echo, gain in enumerate((0.24, 0.08, 0.025)):
                delayed = start + echo * 0.75 * BEAT
                # Echoes that would ring across the loop point are left out.
                if delayed + beats * BEAT <= bars * BAR:
                    buf.add(delayed, tone_, gain)
    # Music sits under the effects: its RMS a few dB below the fanfare's.
    return normalise(buf.data, -6.0), rate


SOUNDS = {
    "Button": button,
    "CommonButton": common_button,
    "Quorbelin": jump_whoosh,
    "FDBtn": bright_tap,
    "Win": win_fanfare,
    "Lost": lost_phrase,
    "Home": home_music,
}


def write_wav(path, samples, rate):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(
            struct.pack("<h", max(-32768, min(32767, int(round(s * 32767.0))))) for s in samples))


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in SOUNDS:
        sys.exit("usage: synth.py {%s} OUT.wav" % ",".join(SOUNDS))
    samples, rate = SOUNDS[sys.argv[1]]()
    write_wav(sys.argv[2], samples, rate)


if __name__ == "__main__":
    main()
