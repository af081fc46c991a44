"""Praise. The tune leaps on the stressed syllable and falls away after it."""

from sounds import VOICE, sound
from speech import say


@sound("amazing.mp3", "amezing123.mp3", loudness=VOICE)
def amazing():
    return say("Amazing!", "G#3 B3-E4-E4 B3-G3")


@sound("awesome.mp3", "awesome123.mp3", loudness=VOICE)
def awesome():
    return say("Awe some!", "B3-E4 A3-F3")  # as one word, its ending is swallowed


@sound("excellent.mp3", loudness=VOICE)
def excellent():
    return say("Excellent!", "C#4-E4 C#4 A3-G3")


@sound("fantastic.mp3", "fantastic123.mp3", loudness=VOICE)
def fantastic():
    return say("Fantastic!", "A3-G#3 B3-E4-E4 B3-G3")


@sound("great.mp3", "great123.mp3", loudness=VOICE)
def great():
    return say("Great!", "A3-E4-C#4-G3")


@sound("perfect.mp3", "perfect123.mp3", loudness=VOICE)
def perfect():
    return say("Perfect!", "D4-B3 G3-E3", youth=1, stretch=1)  # drawn out, its "p" is heard as a "k"


@sound("welldone.mp3", "well_done123.mp3", loudness=VOICE)
def well_done():
    return say("Well done!", "B3-C#4 B3-E4-A3")


@sound("wonderful.mp3", "wonderful123.mp3", loudness=VOICE)
def wonderful():
    return say("Wonderful!", "B3-E4 D4-C#4 A3-G3")


@sound("you_are_very_telented.mp3", loudness=VOICE)
def very_talented():
    # "are" spelt so that it is said in full: hurried, "you are" is heard as "here are"
    return say("You ar very talented!", "B3 A3 B3-D4 C#4 B3-E4 C#4 A3-G3")


@sound("you_have_got_skills.mp3", loudness=VOICE)
def got_skills():
    return say("You have got skills!", "A3-C#4 B3 A3 A3-B3-F#3", youth=1, stretch=1)  # "skills" sung high is heard as "scales"
