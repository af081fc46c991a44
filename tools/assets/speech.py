"""The game's voice: Festival speaks the words, and we give them the tune of someone who is delighted."""

import subprocess
import tempfile
import wave
from functools import cache
from pathlib import Path

import numpy as np

from score import hertz
from synth import RATE, clock, count, fade, faster, unit, white

RELISH = 0.17  # seconds, at least, for the vowel with the highest note
FRAME = 2048  # samples
HZ = np.fft.rfftfreq(FRAME, 1 / RATE) + 1
VOICELESS = {"pau", "p", "t", "k", "f", "th", "s", "sh", "ch"}
SMILE = 1 + 1.2 * HZ / (HZ + 2500)  # brightens the voice
BUZZ = SMILE / (1 + (130 / HZ) ** 4) / (1 + (HZ / 6000) ** 4)
BREATH = SMILE / (1 + (5000 / HZ) ** 4)
HISS = 1.5 * SMILE / (1 + (500 / HZ) ** 4)


@cache
def speak(words):
    """The words as Festival reads them, and their phonemes, each as (start, end, name)."""
    with tempfile.TemporaryDirectory() as folder:
        script = f"""(begin (voice_cmu_us_slt_arctic_hts)
                            (set! said (SynthText "{words}"))
                            (utt.save.wave said "said.wav" 'riff)
                            (utt.save.segs said "said.txt"))"""
        subprocess.run(["festival", "--heap", "1000000", "--batch", script], cwd=folder, check=True)
        with wave.open(str(Path(folder, "said.wav"))) as file:
            sound = faster(np.frombuffer(file.readframes(file.getnframes()), "<i2"), file.getframerate() / RATE)
        rows = [line.split() for line in Path(folder, "said.txt").read_text().splitlines()[1:]]
    ends = [float(row[0]) + 0.01 for row in rows]  # the sound lags a little behind its labels
    return unit(sound), [(start, end, row[2]) for start, end, row in zip([0, *ends], ends, rows)]


def mouth(frame, colour):
    """How the mouth answers one pulse: the frame's spectrum, smoothed until the speaker's own pitch is gone."""
    window = np.pad(np.hanning(FRAME * 3 // 8), FRAME * 5 // 16)
    power = np.convolve(np.abs(np.fft.rfft(frame * window)) ** 2, np.ones(7), "same") / np.sum(7 * window**2)
    cepstrum = np.fft.irfft(np.log(power * colour**2 + 1e-8) / 2)
    cepstrum[0] /= 2
    cepstrum[count(1 / 220) :] = 0
    return np.fft.irfft(np.exp(np.fft.rfft(2 * cepstrum)))


def retune(sound, phonemes, pitch, stretch):
    """Says it again, with pulses where it is voiced and hiss where not; `pitch` and `stretch` go sample by sample."""
    schedule = np.cumsum(stretch)
    result = np.zeros(round(schedule[-1]) + FRAME)
    now = schedule[FRAME]
    while (place := np.searchsorted(schedule, now)) < len(sound) - FRAME:
        frame = sound[place - FRAME // 2 : place + FRAME // 2]
        step = RATE / pitch[place]
        voiced = any(start <= place / RATE < end and name not in VOICELESS for start, end, name in phonemes)
        answer = np.convolve(mouth(frame, BREATH if voiced else HISS), white(round(step)))[:FRAME]
        if voiced:
            answer += mouth(frame, BUZZ) * step**0.5
        result[round(now) : round(now) + FRAME] += answer
        now += step
    return result


def say(words, tune, youth=1.02, stretch=1.1):
    """The words, with a note or a glide ("C4-F4") of the tune for each syllable. More `youth` is a smaller speaker."""
    sound, phonemes = speak(words)
    vowels = [(start, end) for start, end, name in phonemes if name[0] in "aeiou"]
    glides = [[hertz(name) for name in glide.split("-")] for glide in tune.split()]
    if len(glides) != len(vowels):
        raise ValueError(f'"{words}" has {len(vowels)} syllables, not {len(glides)}')
    times = [np.linspace(start, end, len(glide)) for (start, end), glide in zip(vowels, glides)]
    time = clock(len(sound))
    pitch = np.interp(time, np.concatenate(times), np.concatenate(glides))
    start, end = vowels[np.argmax([max(glide) for glide in glides])]
    stretch *= np.where((start < time) & (time < end), max(1, RELISH / (end - start)), 1)
    voice = unit(faster(retune(sound, phonemes, pitch / youth, stretch * youth), youth))
    loud = np.flatnonzero(np.abs(voice) > 0.006)
    return fade(voice[max(0, loud[0] - count(0.03)) : loud[-1] + count(0.05)], 0.01, 0.04)
