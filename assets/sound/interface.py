"""Buttons, comings and goings, and rewards. They are heard most, so they are short, round and in the music's key."""

from score import CELESTA, GLOCKENSPIEL, HARP, MARIMBA, MUSIC_BOX, VIBRAPHONE, play
from sounds import SOFT, sound
from speech import say
from synth import *


def shimmer(seconds):
    return shape(unit(scatter(seconds, round(40 * seconds), lambda: glass(between(3000, 6000), 0.2))), 0.5, 1, 0.4, 0)


@sound("button_touch123.mp3", "button_touch.mp3")
def pick_up():
    return mix(bubble(520, 0.11), 0.5 * wood(1047, 0.07))


@sound("button_touch_Wood.mp3")
def wooden_button():
    return echo(mix(wood(440), (0.08, 0.5 * wood(587))), 0.2)


@sound("chat.mp3")
def channel_button():
    return mix(play(MARIMBA, "E5 C6", 0.09, 0.5), 0.4 * bubble(660))


@sound("Button_Drop_Sound.mp3", loudness=SOFT)
def dot_joined():
    return mix(play(MARIMBA, "G5", 0.1, 0.3), 0.3 * bubble(784))


@sound("item_pick_up.mp3")
def item_taken():
    return mix(bubble(400, 0.12), (0.06, 0.8 * play(MARIMBA, "G5 C6", 0.06, 0.45)))


@sound("open_the_popup.mp3")
def target_reached():
    return mix(play(VIBRAPHONE, "C5 G5", 0.08, 0.7), 0.4 * bubble(523))


@sound("bring2.mp3")
def put_in_place():
    return play(MUSIC_BOX, "E5 G5 E6", 0.06, 0.9)


@sound("tool_aayu.mp3", "tools_comes.mp3", loudness=SOFT)
def tool_arrives():
    return mix(0.7 * shape(whoosh(0.4, 400, 2200), 0, 0.6, 1, 0), (0.1, play(HARP, "G4 C5 E5 G5", 0.05, 0.7)))


@sound("Pachhu_gayu.mp3", "toolls_goesOut.mp3", loudness=SOFT)
def tool_leaves():
    return shape(mix(whoosh(0.36, 1500, 1900, 450), 0.12 * tone(0.36, 700, 880, 330)), 0, 1, 0.7, 0.25, 0)


@sound("general_tools_back_to_place.mp3", "tool_fly_back.mp3", loudness=SOFT)
def tool_put_back():
    return mix(0.5 * shape(whoosh(0.25, 1500, 500), 0, 1, 0.4, 0), (0.05, play(MARIMBA, "G4 E4", 0.11, 0.5)))


@sound("bandageout.mp3", loudness=SOFT)
def thumbnail_flies():
    return mix(shape(whoosh(0.14, 900, 3000), 0, 0.7, 0), (0.09, bubble(620, 0.1)))


@sound("pop_up_open.mp3")
def close_up_opens():
    return mix(play(HARP, "C4 E4 G4 C5 E5 G5 C6", 0.06, 1.1), 0.3 * shape(whoosh(0.6, 300, 2500), 0, 1, 0))


@sound("popup_close.mp3")
def close_up_closes():
    return mix(play(HARP, "C6 G5 E5 C5 G4 E4 C4", 0.06, 1.1), 0.3 * shape(whoosh(0.6, 2500, 300), 0, 1, 0))


@sound("particles_sound.mp3", loudness=SOFT)
def sparkle():
    return mix(play(CELESTA, "C6 E6 G6 C7", 0.055, 0.9), 0.2 * shimmer(0.6))


@sound("Change_Sound.mp3", loudness=SOFT)
def step_done():
    return mix(play(CELESTA, "G5 C6 D6 E6 G6+C7", 0.06, 1.0), 0.2 * shimmer(0.7))


@sound("particles_sparkle12.mp3")
def time_is_up():
    return mix(play(GLOCKENSPIEL, "G5 C6 E6 G6:2 E6 G6+C6", 0.09, 1.7), 0.25 * shimmer(1.2))


@sound("magic_1.mp3")
def wand():
    """The wand circles for two seconds, then rains its sparks for two more."""
    circling = play(HARP, "C4 D4 E4 G4 A4 C5 E4 G4 A4 C5 D5 E5 A4 C5 D5 E5 G5 A5 D5 E5 G5 A5 C6 D6", 0.083, 3.6)
    sparks = play(CELESTA, "C6+E6+C7:2 A6 G6 E6 G6 D6 E6 C6 E6 G6 C7", 0.12, 2.5)
    return mix(circling, (2, 0.8 * sparks), (1.8, 0.2 * shimmer(2.2)))


@sound("cheer.mp3")
def children_cheer():
    def child():
        words, tune = ("Yay!", "D4-A4-A4-G4-E4") if between(0, 1) < 0.6 else ("Hooray!", "D4 F4-A4-A4-E4")
        return faster(say(words, tune, between(1.1, 1.25), between(2, 3)), between(0.88, 1.18))

    return echo(mix(scatter(0.35, 9, child), (0.7, 0.6 * scatter(0.6, 6, child))), 0.8, 0.4)


@sound("Claping.mp3", loudness=SOFT)
def applause():
    def pair_of_hands():
        palm, pace = between(750, 2000), between(0.2, 0.3)
        claps = (hollow(tick(400, 6000, 0.05), palm * between(0.9, 1.1), palm * 2.2, sharpness=2) for _ in range(11))
        return mix(*((index * pace + between(0, 0.03), between(0.6, 1) * clap) for index, clap in enumerate(claps)))

    return echo(shape(scatter(0.4, 14, pair_of_hands), 0.8, 1, 1, 0.6, 0), 0.6, 0.45)
