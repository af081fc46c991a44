"""The animals. All of them are friendly."""

from sounds import AMBIENCE, SOFT, loop, sound
from synth import *


def squeak(seconds, *pitches):
    return shape(tone(seconds, *pitches, harmonics=(1, 0.3, 0.1), vibrato=(32, 0.02)), 0, 1, 0.8, 0)


def giggle(*pitches):
    """A small creature is caught, and finds that it tickles."""
    syllables = (hollow(buzz(0.1, pitch, pitch * 1.22, pitch * 0.95), 900, 2600, sharpness=2) for pitch in pitches)
    return echo(mix(0.7 * bubble(450), (0.05, every(0.115, (shape(part, 0, 1, 0.6, 0) for part in syllables)))), 0.2)


def crunch(seconds, low, high):
    jaws = 0.4 * rough(noise(seconds, low / 3, high / 2), 120)
    return shape(mix(crackle(seconds, 36, low, high), jaws), 1, 0.6, 0.2, 0)


@loop("bee.mp3", loudness=AMBIENCE - 2)
def buzzing():
    near = shape(buzz(5, 205, 228, 198, 236, 214, 192, 205, vibrato=(7, 0.012)), 0.6, 1, 0.5, 0.9, 0.7, 0.4, 0.6)
    far = shape(buzz(5, 262, 244, 281, 255, 262, vibrato=(9, 0.015)), 0.3, 0.1, 0.45, 0.2, 0.3)
    return hollow(rough(mix(near, far), 30, 0.2), 450, 1300, sharpness=1.5)


@sound("parrot.mp3", loudness=SOFT)
def parrot():
    def squawk(seconds, *pitches):
        throat = rough(flutter(buzz(seconds, *pitches, vibrato=(68, 0.04)), 68, 0.5), 300, 0.6)
        return shape(hollow(throat, 1400, 2500, sharpness=3), 0, 1, 0.9, 0.7, 0)

    whistle = mix(shape(tone(0.16, 1300, 2400), 0, 1, 1, 0), (0.22, shape(tone(0.34, 1400, 2200, 1250), 0, 1, 1, 0)))
    return echo(mix(squawk(0.16, 560, 780, 700), (0.22, squawk(0.34, 600, 880, 820, 560)), (0.7, 0.35 * whistle)), 0.3)


@sound("Rabbit_Sound.mp3", loudness=SOFT)
def rabbit():
    sniffs = every(0.09, (shape(noise(0.06, 2000, 5000), 0, 0.3, 0) for _ in range(3)))
    squeaks = every(0.16, [squeak(0.1, 1250, 1750, 1550), squeak(0.1, 1350, 1850, 1600), squeak(0.2, 1300, 1700, 2100)])
    return mix(squeaks, (0.58, sniffs))


@sound("Cave_Birds.mp3", loudness=SOFT)
def bats():
    def bat():
        wings = shape(flutter(noise(1.4, 250, 1300), between(9, 13)), 0, 1, 0.6, 0)
        chirps = every(0.11, (squeak(0.06, between(3000, 3800), 2300) for _ in range(3)))
        return mix(wings, (0.25, 0.35 * chirps), (0.85, 0.2 * chirps))

    return echo(mix(bat(), (1, bat()), (2, bat()), (4, 0.8 * bat())), 1.2, 0.5)  # as the four of them fly out


@sound("Carrot_Eating.mp3")
def carrot_bitten():
    return mix(0.6 * wood(700, 0.05), crunch(0.2, 1200, 4200), (0.15, 0.5 * crunch(0.16, 700, 2400)))


@sound("eatk.mp3", loudness=SOFT)
def parrot_nibbles():
    pecks = (between(0.6, 1) * mix(0.5 * wood(between(900, 1200), 0.04), crunch(0.17, 900, 3000)) for _ in range(10))
    return mix(every(0.33, pecks), (3.4, 0.5 * bubble(260, 0.18)))


@sound("Germ_kill_4.mp3")
def caught_with_a_whoop():
    return giggle(520, 700, 930)


@sound("germs_out_1.mp3")
def caught_with_a_titter():
    return giggle(900, 840, 780, 720)


@sound("germs_out_2.mp3")
def caught_with_an_uh_oh():
    return giggle(800, 600)


@sound("germs_out_3.mp3")
def caught_with_a_chuckle():
    return giggle(560, 640, 560, 700)


@sound("germs_out_4.mp3")
def caught_with_a_squeal():
    return giggle(760, 1020, 880)
