#!/usr/bin/env python3
"""Writes the piano room's key sounds: one recipe per key, nota01.json ... nota22.json.

  make_notes.py

Key n (1-based, as the keys are named "Nota<n>") is n - 1 semitones above middle C, so the
thirteen white and nine black keys run from C4 to A5. Each note is a soft felt-hammer piano:
a dull plucked string for the body, a sine-FM layer for the round attack that settles into a
near-pure tone, a quiet octave partial, and a tiny low thump of the hammer. Higher strings ring
for less time, as a real piano's do.
"""
import json
import os

NAMES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
KEYS = 22
HERE = os.path.dirname(os.path.abspath(__file__))


def note_name(semitones_above_c4):
    return "%s%d" % (NAMES[semitones_above_c4 % 12], 4 + semitones_above_c4 // 12)


def recipe(n):
    s = n - 1
    name = note_name(s)
    octave_up = note_name(s + 12)
    hz = 261.6256 * 2 ** (s / 12.0)
    ring = round(1.7 - 0.03 * s, 3)  # seconds for the string to fall 60 dB
    return {
        "comment": "Piano key %d: %s (%.1f Hz), a soft felt-hammer note. Made by make_notes.py." % (n, name, hz),
        "normalize": 0.6,
        "length": round(ring + 0.2, 3),
        "fadeOut": 0.25,
        "layers": [
            {"wave": "pluck", "pitch": name, "duration": ring, "pluck": {"brightness": 0.4, "decay": ring},
             "filter": {"type": "lowpass", "cutoff": 2600, "poles": 1}},
            {"wave": "fm", "pitch": name, "duration": 0.02, "gain": -9, "fm": {"ratio": 1, "index": 1.4, "indexTo": 0.2},
             "envelope": {"attack": 0.003, "decay": round(ring * 0.7, 3), "sustain": 0, "release": 0.2}},
            {"wave": "sine", "pitch": octave_up, "duration": 0.02, "gain": -22,
             "envelope": {"attack": 0.003, "decay": 0.5, "sustain": 0, "release": 0.1}},
            {"wave": "noise", "duration": 0.012, "gain": -30, "envelope": {"attack": 0.0005, "release": 0.01},
             "filter": {"type": "lowpass", "cutoff": 1800}},
        ],
    }


def main():
    for n in range(1, KEYS + 1):
        with open(os.path.join(HERE, "nota%02d.json" % n), "w") as f:
            json.dump(recipe(n), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
