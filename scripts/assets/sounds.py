"""The game's sounds: short effects, two music loops, and the vehicles' engine
and horn loops, as 16-bit mono PCM."""
import math
import struct


RATE = 22050


def note(name):
    """Frequency of a note such as "C5" or "F#3" (A4 = 440 Hz)."""
    steps = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
             "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    return 440.0 * 2 ** ((steps[name[:-1]] + 12 * (int(name[-1]) - 4)) / 12)


class Track:
    """A mono mix of tones, in floats, written out as 16-bit PCM."""

    def __init__(self, seconds):
        self.samples = [0.0] * round(seconds * RATE)

    def tone(self, start, length, freq, volume, end_freq=None, decay=0.0, harmonics=(1.0,)):
        """A tone with short fades at both ends (no clicks); the pitch may glide to end_freq."""
        first = round(start * RATE)
        count = min(round(length * RATE), len(self.samples) - first)
        fade = max(1, min(round(0.01 * RATE), count // 2))
        phase = 0.0
        for n in range(count):
            t = n / RATE
            f = freq if end_freq is None else freq * (end_freq / freq) ** (n / count)
            phase += 2 * math.pi * f / RATE
            env = min(1.0, n / fade, (count - 1 - n) / fade) * math.exp(-decay * t)
            wave_ = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
            self.samples[first + n] += volume * env * wave_

    def wav(self):
        peak = max(1e-9, max(abs(s) for s in self.samples))
        gain = min(1.0, 0.9 / peak)
        return b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s * gain)) * 32767)) for s in self.samples)


BRIGHT = (1.0, 0.3, 0.15)


def cash_sound():
    t = Track(0.3)
    t.tone(0.0, 0.08, note("B5"), 0.6, harmonics=BRIGHT)
    t.tone(0.07, 0.23, note("E6"), 0.6, decay=8, harmonics=BRIGHT)
    return t


def continue_sound():
    t = Track(0.4)
    t.tone(0.0, 0.15, note("G5"), 0.5, harmonics=BRIGHT)
    t.tone(0.15, 0.25, note("C6"), 0.5, decay=5, harmonics=BRIGHT)
    return t


def win_sound():
    t = Track(1.2)
    for n, name in enumerate(["C5", "E5", "G5"]):
        t.tone(n * 0.15, 0.2, note(name), 0.5, harmonics=BRIGHT)
    for name in ["C5", "E5", "G5", "C6"]:
        t.tone(0.45, 0.75, note(name), 0.3, decay=2.5, harmonics=BRIGHT)
    return t


def fail_sound():
    t = Track(0.8)
    t.tone(0.0, 0.8, note("A4"), 0.6, end_freq=note("A2"), decay=1.5, harmonics=(1.0, 0.5, 0.25))
    return t


def stars_sound():
    t = Track(0.6)
    for n, name in enumerate(["E6", "B6", "G6", "D7", "A6", "E7", "C7", "G7"]):
        t.tone(n * 0.06, 0.18, note(name), 0.35, decay=18)
    return t


def chord_loop(chords, seconds_per_chord, pulse):
    """Chords in a row, each faded in and out inside its own slot, so the end meets the start."""
    t = Track(seconds_per_chord * len(chords))
    for k, (bass, names) in enumerate(chords):
        start = k * seconds_per_chord
        t.tone(start, seconds_per_chord, note(bass), 0.35, harmonics=(1.0, 0.2))
        for name in names:
            t.tone(start, seconds_per_chord, note(name), 0.18, decay=0.4)
        # A soft pulse keeps time.
        beats = round(seconds_per_chord / pulse)
        for b in range(beats):
            t.tone(start + b * pulse, pulse * 0.5, note(names[b % len(names)]) * 2, 0.06, decay=10)
    return t


def menu_music():
    return chord_loop([("C3", ["C4", "E4", "G4"]), ("A2", ["A3", "C4", "E4"]),
                       ("F2", ["F3", "A3", "C4"]), ("G2", ["G3", "B3", "D4"])], 2.0, 0.5)


def level_music():
    return chord_loop([("A2", ["A3", "C4", "E4"]), ("F2", ["F3", "A3", "C4"]),
                       ("C3", ["C4", "E4", "G4"]), ("G2", ["G3", "B3", "D4"])], 2.0, 0.25)


# The engine loop's revs: the game plays it at pitch rpm / ENGINE_RPM.
ENGINE_RPM = 1800


def engine_loop():
    """A four-cylinder four-stroke at ENGINE_RPM: two firings a turn, each a sharp
    knock ringing down, over the turn's own rumble. One second holds whole
    turns and whole firings, so the end meets the start."""
    t = Track(1.0)
    turn = ENGINE_RPM / 60.0           # 30 turns a second
    firing = 2 * turn                  # 60 firings a second
    period = RATE / firing
    seed = 12345
    for n in range(len(t.samples)):
        x = (n % period) / period      # 0..1 through one firing
        # The knock: a decaying burst at the firing's own harmonics.
        knock = math.exp(-6.0 * x) * sum(a * math.sin(2 * math.pi * k * x)
                                         for k, a in ((1, 1.0), (2, 0.6), (3, 0.45), (5, 0.3), (7, 0.2)))
        rumble = 0.35 * math.sin(2 * math.pi * turn * n / RATE)
        # A little exhaust hiss, shaped by the knock so it beats with it.
        seed = (seed * 1103515245 + 12345) % 2 ** 31
        hiss = (seed / 2 ** 31 - 0.5) * 0.25 * math.exp(-3.0 * x)
        t.samples[n] = knock + rumble + hiss
    return t


def horn_loop():
    """A two-tone horn, a major third apart, reedy with odd harmonics. A second
    holds whole cycles of both tones, so it loops while the horn is held."""
    t = Track(1.0)
    for n in range(len(t.samples)):
        p = n / RATE
        t.samples[n] = sum(a * math.sin(2 * math.pi * f * k * p) / k
                           for f, a in ((420.0, 1.0), (525.0, 0.8)) for k in (1, 3, 5, 7))
    return t


def sounds():
    tracks = {
        "sounds/cash.wav": cash_sound(), "sounds/continue.wav": continue_sound(),
        "sounds/win.wav": win_sound(), "sounds/fail.wav": fail_sound(), "sounds/stars.wav": stars_sound(),
        "sounds/music_menu.wav": menu_music(), "sounds/music_level.wav": level_music(),
        "sounds/engine.wav": engine_loop(), "sounds/horn.wav": horn_loop(),
    }
    return {path: track.wav() for path, track in tracks.items()}
