"""What sound recipes are made of. A sound is an array of samples, about 1 high; times are seconds, pitches hertz."""

import threading
import zlib

import numpy as np

RATE = 44100

_thread = threading.local()


def seed(name):
    """Gives the recipe that this thread is about to run its own repeatable luck."""
    _thread.random = np.random.RandomState(zlib.crc32(name.encode()))


def between(low, high):
    return _thread.random.uniform(low, high)


def count(seconds):
    return round(seconds * RATE)


def clock(length):
    return np.arange(length) / RATE


def curve(length, points):
    """A rounded line through evenly spaced points."""
    place = np.linspace(0, len(points) - 1, length)
    eased = np.floor(place) + (1 - np.cos(np.pi * (place % 1))) / 2
    return np.interp(eased, range(len(points)), points)


def unit(sound):
    return sound / np.abs(sound).max()


# Sources


def silence(seconds):
    return np.zeros(count(seconds))


def white(length):
    return _thread.random.standard_normal(length)


def noise(seconds, low, high):
    """Noise between two pitches, leaning to the low one as natural noise does. It loops as it stands."""
    sound = band(equalise(white(count(seconds)), lambda hz: hz**-0.5), low, high)
    return 0.3 * sound / sound.std()


def whoosh(seconds, *pitches, width=0.5):
    """Noise whose middle glides through the pitches; `width` is in octaves."""
    middle = curve(count(seconds), np.log2(pitches))
    octaves = np.arange(middle.min() - 1, middle.max() + 1, 1 / 3)
    bands = (noise(seconds, 2**at / 1.12, 2**at * 1.12) * np.exp(-(((middle - at) / width) ** 2)) for at in octaves)
    return unit(sum(bands))


def tone(seconds, *pitches, harmonics=(1,), vibrato=(0, 0)):
    """A note that glides through the pitches; `vibrato` is its rate and its depth as a share of the pitch."""
    rate, depth = vibrato
    hz = curve(count(seconds), pitches) * (1 + depth * np.sin(2 * np.pi * rate * clock(count(seconds))))
    turns = np.cumsum(hz)
    phase = 2 * np.pi * turns * round(turns[-1] / RATE) / turns[-1]  # whole turns, so that it loops
    partials = enumerate(harmonics, start=1)
    return unit(sum(level * np.sin(n * phase) for n, level in partials if n * hz.max() < RATE / 2))


def buzz(seconds, *pitches, vibrato=(0, 0)):
    """A reedy tone: wings, motors, throats."""
    return tone(seconds, *pitches, harmonics=[1 / n for n in range(1, 25)], vibrato=vibrato)


# Shaping


def equalise(sound, gain):
    """Scales each pitch by gain(hz). It treats the sound as a ring, so a loop stays a loop."""
    hz = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1)
    return np.fft.irfft(np.fft.rfft(sound.T) * gain(hz), len(sound)).T


def band(sound, low, high):
    return equalise(sound, lambda hz: ((1 + (low / hz) ** 6) * (1 + (hz / high) ** 6)) ** -0.5)


def hollow(sound, *pitches, sharpness=5):
    """The sound inside a body that resonates at the pitches."""
    return unit(equalise(sound, lambda hz: sum(1 / (1 + 1j * sharpness * (hz / at - at / hz)) for at in pitches)))


def shape(sound, *levels):
    """The level moves through evenly spaced points."""
    return sound * curve(len(sound), levels)


def fade(sound, rise, fall):
    time = clock(len(sound))
    return sound * np.minimum(time / rise, 1) * np.minimum(time[::-1] / fall, 1)


def struck(sound):
    """Starts at once and dies away."""
    return fade(sound * np.exp(-6 * np.linspace(0, 1, len(sound))), 0.001, 0.004)


def flutter(sound, rate, depth=1):
    """Regular pulses: teeth, blades, a rolled tongue."""
    return sound * (1 - depth * (1 + np.cos(2 * np.pi * rate * clock(len(sound)))) / 2)


def rough(sound, rate, depth=1):
    """Irregular pulses: bristles, grit, flames."""
    return sound * np.exp(depth * noise(len(sound) / RATE, rate / 3, rate) / 0.6)


def faster(sound, speed):
    """Played at another speed, as a tape would be."""
    return np.fft.irfft(np.fft.rfft(sound), round(len(sound) / speed)) / speed


def echo(sound, seconds=0.5, wet=0.2):
    """The sound in a room that rings for so long."""
    room = struck(noise(seconds, 300, 5000))
    length = len(sound) + len(room)
    tail = np.fft.irfft(np.fft.rfft(sound, length) * np.fft.rfft(room / np.linalg.norm(room), length), length)
    return mix(sound, (0.015, wet * tail))


# Arranging


def mix(*parts):
    """Sounds together. A part is a sound, or (start, sound)."""
    placed = [(count(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start : start + len(sound)] += sound
    return total


def chain(*sounds):
    return np.concatenate(sounds)


def every(seconds, sounds):
    return mix(*((index * seconds, sound) for index, sound in enumerate(sounds)))


def scatter(seconds, number, grain):
    """So many results of grain(), loud and soft, at uneven times from the start on."""
    starts = [0] + [max(0, index + between(-1, 1)) * seconds / number for index in range(1, number)]
    return mix(*((start, between(0.5, 1) ** 2 * grain()) for start in starts))


def wrap(seconds, sound):
    """A loop of that length: whatever rings on past its end sounds over its start."""
    total = np.zeros((count(seconds), *sound.shape[1:]))
    for start in range(0, len(sound), len(total)):
        lap = sound[start : start + len(total)]
        total[: len(lap)] += lap
    return total


# Materials


def tick(low=1500, high=6000, seconds=0.012):
    return unit(struck(noise(seconds, low, high)))


def ring(pitch, seconds, modes):
    """A struck body. `modes` maps multiples of its pitch to their levels; the higher ones die sooner."""
    partials = ((level, pitch * ratio, seconds / ratio**0.5) for ratio, level in modes.items())
    return unit(mix(*(level * struck(tone(life, hz)) for level, hz, life in partials if hz < 12000)))


def wood(pitch, seconds=0.13):
    body = ring(pitch, seconds, {1: 1, 1.58: 0.5, 2.57: 0.45, 4.1: 0.2})
    return mix(body, 0.5 * tick(pitch, pitch * 6, seconds / 4))


def metal(pitch, seconds=0.5):
    body = ring(pitch, seconds, {1: 1, 1.02: 0.4, 1.47: 0.7, 2.09: 0.6, 2.56: 0.45, 3.41: 0.3, 4.63: 0.2})
    return mix(body, 0.4 * tick())


def glass(pitch, seconds=0.35):
    return mix(ring(pitch, seconds, {1: 1, 2.32: 0.4, 4.25: 0.12}), 0.15 * tick(3000, 8000))


def thud(pitch, seconds=0.2):
    body = tone(seconds, pitch * 1.5, pitch, pitch * 0.9, pitch * 0.8, harmonics=(1, 0.4, 0.15))
    return mix(struck(body), 0.5 * tick(pitch, pitch * 7, seconds / 2))


def bubble(pitch, seconds=None):
    """A bubble rings upwards as it nears the surface; small ones are higher and shorter."""
    return struck(tone(seconds or 0.012 + 40 / pitch, pitch, pitch * 1.9))


def bubbles(seconds, number, low, high):
    return unit(scatter(seconds, number, lambda: bubble(low * (high / low) ** between(0, 1))))


def crackle(seconds, number, low, high):
    """Many small dry events: grit, leaves, sparks."""

    def grain():
        pitch = between(low, high)
        return tick(pitch / 1.5, pitch * 1.5, between(0.005, 0.02))

    return unit(scatter(seconds, number, grain))


def creak(seconds, rates, body):
    """Something sticks and slips, so many times a second, and sets a body ringing at its pitches."""
    turns = np.cumsum(rough(curve(count(seconds), rates), 25, 0.12)) / RATE
    slips = np.diff(np.floor(turns), prepend=0)
    return shape(hollow(rough(slips, 30, 0.4), *body, sharpness=12), 0, 1, 0.8, 1, 0.7, 0)
