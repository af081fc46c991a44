"""The keys of the piano, from left to right."""

import threading
from functools import cache

from score import PIANO, Part, perform
from sounds import sound
from synth import count, fade

NOTES = "G4 G#4 A4 A#4 B4 C5 C#5 D5 D#5 E5 F5 F#5 G5".split()
ONE_PLAYER = threading.Lock()


@cache
def scale():
    """The piano is slow to load, so all keys are played at one sitting, four seconds apart."""
    return perform([Part(PIANO, " ".join(f"{note}:2 -:2 |" for note in NOTES))], tempo=60, hall=0.2).mean(axis=1)


def press(note):
    with ONE_PLAYER:
        return fade(scale()[count(4 * NOTES.index(note)) :][: count(1.8)], 0.001, 0.9)


@sound("main2.mp3", loudness=-17)
def g4():
    return press("G4")


@sound("main9.mp3", loudness=-17)
def g_sharp_4():
    return press("G#4")


@sound("main1.mp3", loudness=-17)
def a4():
    return press("A4")


@sound("main10.mp3", loudness=-17)
def a_sharp_4():
    return press("A#4")


@sound("main3.mp3", loudness=-17)
def b4():
    return press("B4")


@sound("main4.mp3", loudness=-17)
def c5():
    return press("C5")


@sound("piano_2.mp3", loudness=-17)
def c_sharp_5():
    return press("C#5")


@sound("main5.mp3", loudness=-17)
def d5():
    return press("D5")


@sound("main11.mp3", loudness=-17)
def d_sharp_5():
    return press("D#5")


@sound("main6.mp3", loudness=-17)
def e5():
    return press("E5")


@sound("main7.mp3", loudness=-17)
def f5():
    return press("F5")


@sound("main12.mp3", loudness=-17)
def f_sharp_5():
    return press("F#5")


@sound("main8.mp3", loudness=-17)
def g5():
    return press("G5")
