"""Makes MP3 files from the recipes in assets/sound/.

A recipe is a function that returns samples, marked with the file names it stands for:

    @sound("knock.mp3")
    def knock():
        return wood(500)

Recipes are written with synth.py (noise, tones, materials), score.py (instruments) and speech.py (the voice). They
need not mind their level: each is brought to its `loudness` here.
"""

import inspect
import runpy
import subprocess
import tempfile
import wave
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import numpy as np

import synth
from recipe import Recipe, SourceError

# Levels of a sound's loudest fifth of a second, in dB below full scale. The game plays music 4 dB softer still.
VOICE, EFFECT, SOFT, MUSIC, AMBIENCE = -16, -20, -23, -23, -27
PEAK = 0.6  # leaves room for the sounds that play together at a celebration
KIT = ("sounds.py", "synth.py", "score.py", "speech.py")


@dataclass(frozen=True)
class Sound:
    names: tuple
    loudness: float
    loops: bool
    samples: Callable


def sound(*names, loudness=EFFECT):
    """Marks the recipe of a sound that plays once."""
    return partial(Sound, names, loudness, False)


def loop(*names, loudness=SOFT):
    """Marks the recipe of a sound whose end runs into its start."""
    return partial(Sound, names, loudness, True)


def recipes(sources):
    kit = "".join(Path(__file__).with_name(name).read_text() for name in KIT)
    for path in sorted(sources.glob("sound/*.py")):
        try:
            sounds = [value for value in runpy.run_path(str(path)).values() if isinstance(value, Sound)]
        except (SyntaxError, ImportError, NameError) as error:
            raise SourceError(f"{path}: {error}") from error
        texts = [inspect.getsource(entry.samples) for entry in sounds]
        # A sound depends on its own recipe and on what its file shares, but not on its neighbours.
        shared = path.read_text()
        for text in texts:
            shared = shared.replace(text, "")
        for entry, text in zip(sounds, texts):
            for name in entry.names:
                yield Recipe(name, path, (kit + shared.rstrip() + text).encode(), partial(render, path, entry))


def render(path, entry, target):
    synth.seed(entry.samples.__name__)
    try:
        samples = entry.samples()
    except ValueError as error:
        raise SourceError(f"{path}: {entry.samples.__name__}: {error}") from error
    samples = start_at_rest(soften(samples)) if entry.loops else trim(soften(synth.chain(samples, synth.silence(0.1))))
    encode(level(samples, entry.loudness), target)


def soften(samples):
    """Takes out rumble and the sharp top end."""
    return synth.band(samples, 45, 9000)


def start_at_rest(samples):
    """Turns a loop by a few milliseconds, to where the wave is nearest to rest: the encoder rings at a sudden start."""
    height = np.abs(samples).reshape(len(samples), -1).sum(axis=1)
    unrest = sum(np.roll(height, shift) for shift in range(-2, 3))
    return np.roll(samples, -int(unrest[: synth.count(0.01)].argmin()), axis=0)


def trim(samples):
    """Drops the inaudible tail and closes both ends."""
    audible = np.flatnonzero(np.abs(samples) > 0.002 * np.abs(samples).max())
    return synth.fade(samples[: audible[-1] + synth.count(0.02)], 0.001, 0.02)


def level(samples, loudness):
    window = synth.count(0.2)
    power = (samples**2).reshape(len(samples), -1).mean(axis=1)
    energy = np.cumsum(np.pad(power, window))
    loudest = np.sqrt((energy[window:] - energy[:-window]).max() / window)
    return samples * min(10 ** (loudness / 20) / loudest, PEAK / np.abs(samples).max())


def encode(samples, target):
    # LAME notes its delay and padding in the first frame and the game's decoder drops both, so loops keep their length.
    with tempfile.NamedTemporaryFile(suffix=".wav") as plain:
        with wave.open(plain.name, "wb") as file:
            file.setparams((samples.ndim, 2, synth.RATE, 0, "NONE", ""))
            file.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V", "2", plain.name, target], check=True)
