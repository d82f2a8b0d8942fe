"""Music and effects, plucked note by note."""
import math
import struct
import wave

RATE = 11025

# Seconds per note, and the notes in semitones from the A at 440 Hz.
TUNES = {
    "valley": (0.36, [-12, -5, 0, 3, 7, 3, 0, -5, -16, -9, -4, 0, 3, 0, -4, -9,
                      -9, -2, 3, 7, 10, 7, 3, -2, -14, -7, -2, 2, 5, 2, -2, -7]),
    "battle": (0.17, [-12, -12, 0, -12, -2, -12, 0, 3, -16, -16, -4, -16, -14, -2, 2, -2]),
    "tap": (0.07, [12]),
    "hit": (0.04, [-14, -19, -26]),
    "cheer": (0.12, [3, 7, 10, 15]),
}


def pluck(semitones, seconds):
    step, count = 2 * math.pi * 440 * 2 ** (semitones / 12) / RATE, int(seconds * RATE)
    for index in range(count):
        loudness = min(index / 40, 1) * (1 - index / count) ** 2
        yield int(6000 * loudness * (math.sin(step * index) + 0.3 * math.sin(2 * step * index)))


def write(folder):
    for name, (seconds, notes) in TUNES.items():
        samples = [sample for note in notes for sample in pluck(note, seconds)]
        with wave.open(str(folder / f"{name}.wav"), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))
