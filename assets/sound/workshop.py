"""Blades, hammers, machines and fire."""

from sounds import AMBIENCE, SOFT, loop, sound
from synth import *


def chop(pitch):
    splinters = struck(crackle(0.3, 40, 1000, 4000))
    return mix(wood(pitch, 0.2), 0.6 * thud(pitch / 2), tick(700, 4500, 0.06), (0.015, 0.7 * splinters))


@loop("Axe.mp3", loudness=-21)
def swinging_axe():
    """The axe swings once a second and lands halfway."""
    return wrap(1, mix((0.22, 0.3 * shape(whoosh(0.28, 400, 1500), 0, 0.4, 1, 0)), (0.48, echo(chop(330), 0.4))))


@sound("Wood.mp3")
def axe_on_trunk():
    return echo(chop(260), 0.6, 0.3)


@sound("axe.mp3")
def axe_on_stone():
    return mix(0.6 * metal(1650, 0.22), 0.7 * thud(190, 0.12), (0.02, 0.8 * struck(crackle(0.5, 40, 900, 3800))))


@sound("ice_ball_hammer.mp3")
def hammer():
    return echo(mix(wood(380, 0.15), 0.6 * metal(1900, 0.14), 0.7 * thud(160, 0.14)), 0.35)


@sound("Dorvak78_Metal1.mp3")
def hammer_on_nail():
    return echo(mix(metal(1180, 0.6), 0.5 * wood(330, 0.09)), 0.3)


@sound("blusher_pick.mp3")
def pliers_grip():
    return mix(0.5 * metal(1500, 0.07), (0.06, metal(1100, 0.13)), (0.06, 0.5 * wood(600, 0.06)))


@sound("ice_hammer.mp3")
def pliers_tug():
    return mix(0.5 * creak(0.14, (90, 220), (1300, 2300)), (0.11, metal(1750, 0.14)), (0.11, 0.6 * wood(520, 0.07)))


@sound("scissors.mp3")
def scissors():
    blades = hollow(rough(whoosh(0.14, 2600, 5200), 300), 3100, 4700, sharpness=8)
    return mix(shape(blades, 0, 0.5, 0.9, 0.3), (0.125, 0.8 * metal(2300, 0.09)), (0.125, 0.6 * wood(850, 0.05)))


@sound("garden_shovel_hit_after_covering_sand.mp3")
def shovel():
    bite = shape(rough(whoosh(0.32, 2600, 1100, width=1), 220), 0, 1, 0.6, 0.3, 0)
    soil = shape(crackle(0.4, 90, 500, 2600), 0, 1, 0.4, 0)
    return mix(0.25 * metal(720, 0.2), 0.4 * thud(140), bite, (0.36, 0.5 * soil), (0.42, 0.25 * thud(120)))


@sound("mechanical.mp3", loudness=SOFT)
def crane():
    motor = hollow(flutter(buzz(1.05, 70, 112, 118, 115, 84), 19, 0.5), 340, 900, sharpness=2)
    ratchet = every(0.085, (metal(between(950, 1050), 0.05) for _ in range(12)))
    return fade(mix(motor, 0.35 * ratchet, 0.1 * tone(1.05, 500, 800, 830, 810, 560)), 0.08, 0.2)


@sound("Wood_Rotate.mp3")
def wooden_wheel():
    pawl = every(0.14, (wood(between(380, 440), 0.08) for _ in range(7)))
    return mix(0.7 * pawl, creak(1, (28, 70, 52, 34), (310, 640, 1150)))


@sound("machine_button.mp3")
def switch():
    return mix(wood(1300, 0.04), 0.6 * tick(), (0.06, wood(750, 0.06)))


@sound("beep.mp3", loudness=SOFT)
def display_blinks():
    def pip(pitch):
        return shape(tone(0.11, pitch, harmonics=(1, 0.15, 0.2)), 0, 1, 0.8, 0.6, 0.3, 0)

    return echo(chain(pip(784), pip(1047)), 0.2, 0.08)


@sound("timer_clock_tick_loop12.mp3", loudness=SOFT)
def clock_ticks():
    """Played once a second."""

    def beat(pitch):
        return mix(wood(pitch, 0.07), (0.012, 0.25 * metal(pitch * 2.4, 0.05)))

    return echo(every(0.25, (beat(pitch) for pitch in (1250, 880, 1250, 880))), 0.15)


@sound("fire_rubbing_with_sparks1.mp3")
def match_struck():
    scratch = shape(rough(whoosh(0.2, 1800, 4200, width=0.9), 350, 1.2), 0, 0.7, 1, 0)
    flare = shape(rough(whoosh(0.9, 1800, 600, 350, width=1.2), 30, 0.5), 0, 1, 0.6, 0.3, 0.1, 0)
    return mix(0.6 * scratch, (0.24, scratch), (0.38, flare), (0.4, 0.5 * shape(crackle(0.8, 16, 1500, 5000), 1, 0.3)))


@loop("fire_burning_new.mp3", loudness=AMBIENCE - 3)
def fire():
    flames = mix(0.2 * rough(noise(6, 90, 600), 7, 0.6), 0.035 * rough(noise(6, 1500, 6000), 20))
    return wrap(6, mix(flames, 0.4 * crackle(6, 130, 1500, 5500), (0.2, crackle(6, 17, 700, 3000))))
