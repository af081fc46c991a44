"""Water is mostly bubbles: few and large in a drop, many and small in a shower."""

from sounds import SOFT, loop, sound
from synth import *


@loop("pour_water.mp3")
def shower():
    """It also plays alone, so it eases at the join."""
    water = mix(bubbles(2, 420, 700, 4200), 0.5 * bubbles(2, 36, 380, 900), 0.35 * rough(noise(2, 1200, 6500), 80, 0.6))
    return shape(wrap(2, water), 0.35, *[1] * 11, 0.35)


@sound("pour_water2.mp3", loudness=SOFT)
def watering_can():
    water = mix(bubbles(1.2, 200, 900, 4200), 0.5 * bubbles(1.2, 12, 400, 800), 0.2 * noise(1.2, 1800, 6500))
    return fade(water, 0.1, 0.4)


@loop("water_fill.mp3")
def running_tap():
    basin = hollow(rough(noise(2.4, 200, 2000), 30), 340, 780)
    water = mix(bubbles(2.4, 110, 280, 1100), 0.4 * bubbles(2.4, 220, 1100, 3200), 0.5 * basin)
    return shape(wrap(2.4, water), 0.35, *[1] * 11, 0.35)


@loop("Fessa_p8_water_movement2.mp3")
def lapping_water():
    def lap():
        wave = mix(0.7 * rough(whoosh(1.3, 400, 1300, 600, width=0.9), 25, 0.7), bubbles(1.3, 50, 320, 1900))
        return shape(wave, 0, 1, 0.7, 0.3, 0)

    return wrap(2.7, every(0.75, [lap(), 0.8 * lap(), 0.9 * lap()]))


@sound("splash_on_waterk.mp3")
def splash():
    sheet = struck(rough(noise(0.7, 600, 6000), 90, 0.7))
    droplets = shape(bubbles(0.6, 45, 700, 3200), 1, 0.6, 0.1)
    return mix(0.7 * bubble(210, 0.22), (0.02, 1.3 * sheet), (0.1, 0.6 * droplets))


@sound("dropk.mp3", loudness=SOFT)
def water_drop():
    return echo(mix(0.2 * tick(), (0.012, bubble(820, 0.11)), (0.15, 0.25 * bubble(1300))), 0.35)


@sound("drop2.mp3")
def honey_drop():
    return echo(mix(bubble(300, 0.18), (0.09, 0.6 * bubble(470, 0.14)), 0.12 * glass(1568)), 0.2)


@sound("Cement.mp3")
def wet_cement():
    squelch = struck(rough(whoosh(0.3, 1500, 450), 60))
    trowel = shape(hollow(rough(noise(0.5, 900, 5000), 200), 1700, 2900), 0, 1, 0.7, 0)
    return mix(0.6 * thud(150), squelch, 0.3 * bubbles(0.15, 6, 300, 900), (0.2, 0.6 * trowel))
