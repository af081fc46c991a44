"""Plays written music on sampled instruments.

Notes are written "C5 F#5:2 C4+E4+G4 -:.5 |": a pitch or a chord, its beats after a colon (one if not given), a dash for
a rest, and bar lines, which are checked to be evenly spaced.
"""

import re
import struct
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from synth import RATE, count, fade, unit

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
TICKS = 480  # to the beat
RING_OUT = 3  # seconds left for the last notes

# General MIDI programs
PIANO, CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = 0, 8, 9, 10, 11, 12
BASS, PIZZICATO, HARP, STRINGS, CLARINET, FLUTE = 32, 45, 46, 49, 71, 73


@dataclass(frozen=True)
class Part:
    instrument: int
    notes: str
    start: float = 0  # in beats
    force: int = 80  # 1 to 127
    pan: float = 0  # -1 is left, 1 is right
    hold: float = 0  # beats for which each note rings on into the next


def key(name):
    """The MIDI key of a pitch such as "C4", "F#5" or "Bb3"."""
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", name)
    if not match:
        raise ValueError(f'"{name}" is not a note')
    letter, accidental, octave = match.groups()
    return "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * (int(octave) + 1)


def hertz(name):
    return 440 * 2 ** ((key(name) - 69) / 12)


def read(notes):
    """Yields (beat, beats, key, whether it opens a bar) for each note."""
    beat, lines = 0, [0]
    for word in notes.split():
        if word == "|":
            lines.append(beat)
            if beat - lines[-2] != lines[1]:
                raise ValueError(f"bar {len(lines) - 1} has {beat - lines[-2]} beats, not {lines[1]}")
            continue
        chord, _, length = word.partition(":")
        beats = float(length or 1)
        if chord != "-":
            yield from ((beat, beats, key(name), beat == lines[-1]) for name in chord.split("+"))
        beat += beats


def messages(part, channel):
    """Yields (beat, MIDI message)."""
    yield 0, bytes([0xC0 | channel, part.instrument])
    yield 0, bytes([0xB0 | channel, 10, round(64 + 63 * part.pan)])
    yield 0, bytes([0xB0 | channel, 91, 70])  # how much of it reaches the hall
    notes = list(read(part.notes))
    for beat, beats, note, opens_bar in notes:
        again = [later for later, _, same, _ in notes if same == note and later > beat]
        end = min([beat + beats + part.hold, *again]) - 0.02
        yield part.start + beat, bytes([0x90 | channel, note, part.force - (0 if opens_bar else 7)])
        yield part.start + end, bytes([0x80 | channel, note, 0])


def midi(parts, tempo):
    """A MIDI file. Parts on one instrument share a channel."""
    instruments = list(dict.fromkeys(part.instrument for part in parts))
    channels = dict(zip(instruments, (*range(9), *range(10, 16))))  # 9 is the drums'
    events = [event for part in parts for event in messages(part, channels[part.instrument])]
    events.sort(key=lambda event: event[0])
    events.insert(0, (0, b"\xff\x51\x03" + round(60e6 / tempo).to_bytes(3, "big")))
    events.append((events[-1][0] + RING_OUT * tempo / 60, b"\xff\x2f\x00"))
    track, now = b"", 0
    for beat, message in events:
        wait = round(beat * TICKS) - now
        now += wait
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F]) + message
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS, b"MTrk", len(track)) + track


def perform(parts, tempo, hall=0.5):
    """The parts together, in stereo; `tempo` is in beats a minute."""
    if not SOUND_FONT.exists():
        raise FileNotFoundError(f"{SOUND_FONT} is not installed")
    with tempfile.TemporaryDirectory() as folder:
        song, raw = Path(folder, "song.mid"), Path(folder, "song.raw")
        song.write_bytes(midi(parts, tempo))
        settings = ("dynamic-sample-loading=1", "lock-memory=0", "chorus.active=0", "reverb.room-size=0.6",
                    "reverb.damp=0.4", f"reverb.level={hall}")
        options = [word for setting in settings for word in ("-o", f"synth.{setting}")]
        output = ["-r", str(RATE), "-T", "raw", "-O", "float", "-F", raw]
        subprocess.run(["fluidsynth", "-niq", "-f", "/dev/null", *options, *output, SOUND_FONT, song], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def play(instrument, notes, step, seconds, force=80):
    """A short phrase for an effect: a note every `step` seconds, all left to ring and gone after `seconds`."""
    part = Part(instrument, notes, force=force, hold=seconds / step)
    sound = perform([part], 60 / step, hall=0.3).mean(axis=1)
    return unit(fade(sound[: count(seconds)], 0.001, seconds / 2))
