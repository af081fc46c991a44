"""Tools that sound for as long as they work. The game pauses them at any moment, so they never fall quite silent."""

from sounds import loop
from synth import *


def strokes(pace, number, stroke):
    """To and fro: stroke(seconds, pitch) is higher on the way out and no two are alike. Each runs into the next."""
    pitches = ((0.84 if index % 2 else 1) * between(0.95, 1.05) for index in range(number))
    moves = (between(0.75, 1) * shape(stroke(pace * 1.25, pitch), 0, 1, 0.7, 0.25, 0) for pitch in pitches)
    return wrap(pace * number, every(pace, moves))


def cloth(seconds, pitch):
    return rough(whoosh(seconds, 600 * pitch, 1300 * pitch, 800 * pitch, width=0.9), 120, 0.4)


@loop("clean_floor.mp3")
def broom():
    def sweep(seconds, pitch):
        straws = rough(whoosh(seconds, 1800 * pitch, 3400 * pitch, 2200 * pitch, width=1), 250, 0.7)
        return mix(straws, 0.25 * noise(seconds, 250, 900), 0.3 * crackle(seconds, 25, 2000, 5000))

    return strokes(0.42, 6, sweep)


@loop("nail_brush.mp3", "rubbing_soap.mp3")
def scrubbing_brush():
    def scrub(seconds, pitch):
        bristles = rough(whoosh(seconds, 1900 * pitch, 3000 * pitch, width=0.8), 400, 0.9)
        return mix(bristles, 0.35 * hollow(noise(seconds, 300, 1500), 650 * pitch))

    return strokes(0.21, 10, scrub)


@loop("rake1.mp3")
def rake():
    def pull(seconds, pitch):
        tines = hollow(crackle(seconds, 45, 800, 3500), 1150 * pitch, 1900 * pitch, 2900, sharpness=25)
        return mix(0.7 * tines, crackle(seconds, 110, 1500, 5000), 0.4 * rough(noise(seconds, 200, 900), 60))

    return strokes(0.55, 4, pull)


@loop("towel.mp3", "towel_use.mp3")
def duster():
    return strokes(0.3, 8, cloth)


@loop("towel12.mp3", "towel_2.mp3")
def polishing_towel():
    def polish(seconds, pitch):
        squeak = tone(0.15, 950 * pitch, 1400 * pitch, 1300 * pitch, harmonics=(1, 0.3, 0.1), vibrato=(55, 0.025))
        return mix(cloth(seconds, 1.2 * pitch), (0.09, between(0.1, 0.3) * shape(rough(squeak, 90, 0.5), 0, 1, 0)))

    return strokes(0.28, 4, polish)


@loop("soap_rubbing_new.mp3")
def soapy_sponge():
    def squeeze(seconds, pitch):
        squelch = rough(whoosh(seconds, 700 * pitch, 1800 * pitch, width=0.35), 70)
        return mix(0.7 * squelch, 0.7 * bubbles(seconds, 16, 600, 2200), 0.3 * crackle(seconds, 70, 3500, 7000))

    return strokes(0.34, 6, squeeze)


@loop("rubbing_cream.mp3")
def wet_brush():
    def smear(seconds, pitch):
        paste = rough(whoosh(seconds, 800 * pitch, 1700 * pitch, 900 * pitch), 50, 0.6)
        return mix(paste, 0.25 * bubbles(seconds, 22, 1500, 4000))

    return strokes(0.38, 4, smear)


@loop("paint_soundk.mp3")
def paint_roller():
    def roll(seconds, pitch):
        drum = flutter(noise(seconds, 250 * pitch, 1000 * pitch), 16 * pitch, 0.6)
        return mix(drum, 0.6 * crackle(seconds, 160, 1800, 4500))

    return strokes(0.5, 4, roll)


@loop("cleaningSpray.mp3")
def spray():
    """One puff to a lap, since it also plays alone."""
    mist = shape(whoosh(0.52, 3600, 5200, 4800, 4200, width=0.7), 0, 1, 0.9, 0.7, 0.45, 0.2, 0)
    return wrap(0.56, mix(0.2 * wood(900, 0.04), (0.01, mist), (0.47, 0.08 * wood(1200, 0.04))))


@loop("dryer.mp3")
def dryer():
    air = mix(noise(2, 250, 2600), 0.5 * hollow(noise(2, 400, 4000), 850, 1900))
    return mix(air, 0.1 * buzz(2, 185, vibrato=(2, 0.004)), 0.04 * tone(2, 1480, vibrato=(1, 0.004)))
