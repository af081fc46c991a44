"""Things that open, fall, break and are put down."""

from sounds import SOFT, sound
from synth import *


def leaves(seconds):
    return mix(crackle(seconds, round(330 * seconds), 1500, 5500), 0.4 * rough(noise(seconds, 900, 5000), 40))


@sound("throw.mp3", loudness=SOFT)
def throw():
    return shape(mix(whoosh(0.42, 450, 2000, 800), 0.15 * tone(0.42, 400, 950, 620)), 0, 0.6, 1, 0.3, 0)


@sound("metaldrop.mp3")
def into_the_dustbin():
    bounces = mix(metal(340, 0.5), (0.13, 0.5 * metal(410, 0.35)), (0.22, 0.25 * metal(385, 0.3)))
    return echo(mix(bounces, 0.7 * thud(130)), 0.3)


@sound("item_dust.mp3")
def litter_tossed():
    """The litter spins, hops and lands after half a second."""
    spin = shape(flutter(whoosh(0.42, 700, 2000, 1000), 13, 0.7), 0, 1, 0.6, 0)
    return mix(0.7 * spin, (0.46, thud(190)), (0.46, 0.8 * struck(leaves(0.35))))


@sound("stone_place.mp3")
def stone_set():
    grind = shape(rough(noise(0.2, 400, 2400), 150), 0, 1, 0)
    return mix(thud(170, 0.13), wood(980, 0.05), (0.03, 0.25 * grind), (0.17, 0.6 * wood(1150, 0.04)))


@sound("put_on_tray_glass.mp3")
def part_set_down():
    return mix(glass(1568, 0.45), 0.6 * wood(420, 0.08), (0.08, 0.35 * glass(1590)))


@sound("Crack.mp3")
def pane_cracks():
    running = shape(crackle(0.25, 20, 2200, 6000), 1, 0.4, 0.7, 0.1)
    return echo(mix(tick(800, 6000, 0.05), 0.5 * glass(2100, 0.18), (0.02, running), (0.2, 0.3 * glass(3100))), 0.2)


@sound("glassdrop.mp3")
def pane_falls():
    shards = unit(scatter(0.75, 34, lambda: glass(between(1700, 5200), between(0.08, 0.3))))
    return echo(mix(1.5 * struck(noise(0.25, 1200, 7000)), 0.4 * thud(220, 0.1), shape(shards, 1, 0.7, 0.3, 0.1)), 0.3)


@sound("Door_Open.mp3")
def door_opens():
    return echo(mix(0.7 * wood(800, 0.05), (0.06, creak(0.65, (70, 190, 330, 280), (560, 1100, 1750)))), 0.3)


@sound("door_close.mp3")
def door_closes():
    return echo(mix(thud(120, 0.25), wood(230, 0.2), (0.07, 0.4 * metal(1400, 0.06))), 0.35)


@sound("maker_oven_open.mp3")
def box_opens():
    hinge = creak(0.3, (120, 300), (800, 1500))
    return mix(0.7 * metal(1250, 0.08), 0.5 * wood(500, 0.06), (0.07, 0.6 * hinge), (0.38, 0.8 * wood(310)))


@sound("Key.mp3")
def key_turns():
    pins = every(0.055, (metal(between(2000, 2900), 0.06) for _ in range(5)))
    bolt = mix(metal(950, 0.16), wood(480))
    return mix(0.45 * pins, (0.24, 0.3 * creak(0.2, (60, 130), (1500, 2600))), (0.45, bolt))


@sound("Cage.mp3")
def cage_opens():
    bars = unit(scatter(0.16, 4, lambda: metal(between(900, 1500), 0.45)))
    return mix(0.6 * metal(1300, 0.15), (0.04, 0.6 * creak(0.4, (380, 620, 540), (1250, 2300))), (0.38, 0.7 * bars))


@sound("Seed.mp3", loudness=SOFT)
def seeds_shaken():
    shakes = (shape(crackle(0.22, 40, 2200, 5500), 0.3, 1, 0.3, 0) for _ in range(4))
    return mix(every(0.24, shakes), (0.15, 0.3 * scatter(0.95, 24, lambda: wood(between(1200, 2400), 0.025))))


@sound("Leaf.mp3", loudness=SOFT)
def leaf_plucked():
    return mix(0.6 * wood(1400, 0.03), shape(leaves(0.45), 0.3, 1, 0.4, 0.5, 0))


@sound("trees_shake2.mp3", "trees_shake2kk.mp3")
def branch_shakes():
    return mix(shape(leaves(1.1), 0, 1, 0.35, 0.9, 0.3, 0.7, 0.2, 0.3, 0), (0.1, 0.3 * wood(900, 0.04)))


@sound("sunor_tree_fall_final.mp3")
def tree_falls():
    groan = creak(0.75, (18, 45, 95), (240, 520, 980))
    crash = mix(thud(85, 0.6), 0.6 * wood(170, 0.3), 0.9 * struck(leaves(1.2)), (0.2, 0.4 * thud(100, 0.3)))
    return echo(mix(groan, 0.5 * crackle(0.6, 9, 700, 2500), (0.4, 0.4 * shape(leaves(0.55), 0, 1)), (0.9, crash)), 0.7)
