"""The Tidy Castle waltz: five strains of sixteen bars, each in other hands, so that it wears well."""

from score import BASS, CELESTA, CLARINET, FLUTE, HARP, MARIMBA, PIZZICATO, STRINGS, VIBRAPHONE, Part, perform
from sounds import MUSIC, loop
from synth import wrap

TEMPO = 108
STRAIN = 16 * 3  # beats

# The bass note, then three notes for the harp.
CHORDS = {
    "C": "C2 G3 C4 E4",
    "C/E": "E2 G3 C4 E4",
    "C/G": "G2 G3 C4 E4",
    "C7": "C2 G3 Bb3 E4",
    "Dm": "D2 A3 D4 F4",
    "D7": "D2 A3 C4 F#4",
    "Em": "E2 G3 B3 E4",
    "E7": "E2 G#3 D4 E4",
    "F": "F2 A3 C4 F4",
    "Fm": "F2 Ab3 C4 F4",
    "G": "G2 G3 B3 D4",
    "G7": "G2 G3 B3 F4",
    "Am": "A2 A3 C4 E4",
    "A7": "A2 G3 C#4 E4",
}

SWEEPING_CHORDS = "C C/E F C  Dm Am D7 G7  C C7 F Fm  C/G G7 C C"
SWEEPING = """
    E5 G5:1.5 E5:.5 | C5:2 G4 | A4 C5 F5 | E5:3 |
    D5 F5:1.5 D5:.5 | C5:2 E5 | D5 A4 C5 | B4:2 G4 |
    E5 G5:1.5 E5:.5 | C5 E5 G5 | A5:1.5 G5:.5 F5 | C5:2 D5 |
    E5 G5 C5 | D5:1.5 C5:.5 B4 | C5:3 | -:3 |
"""
SWEEPING_ANSWER = """
    G4:3 | E4:3 | F4:2 A4 | G4 E4 G4 |
    F4:2 A4 | A4:2 G4 | F#4:3 | G4 F4 D4 |
    G4:3 | Bb4:3 | A4:3 | Ab4:3 |
    G4:2 E4 | F4:3 | E4:3 | -:3 |
"""

GARDEN_CHORDS = "F G Em Am  Dm G7 C C7  F G Em A7  Dm D7 G G7"
GARDEN = """
    A4:2 C5 | B4:2 D5 | G5:1.5 E5:.5 B4 | C5:2 - |
    F4 A4 D5 | F5:1.5 D5:.5 B4 | C5 D5 E5 | G4:2 - |
    A4:2 C5 | B4 D5 G5 | G5:1.5 F5:.5 E5 | C#5:2 E5 |
    F5 E5 D5 | A4:2 C5 | B4:3 | -:3 |
"""
GARDEN_BIRDS = """
    -:3 | -:3 | -:3 | - A5:.5 C6:.5 E6 |
    -:3 | -:3 | -:3 | - G5:.5 Bb5:.5 E6 |
    -:3 | -:3 | -:3 | -:3 |
    -:3 | -:3 | - B5 D6 | F6 D6 B5 |
"""

TIPTOE_CHORDS = "Am Em F C  Dm Am E7 E7  Am Em F C  Dm C/G G G7"
TIPTOE = """
    A4:.5 B4:.5 C5 E5 | B4 G4 - | F4:.5 G4:.5 A4 C5 | G4 E4 - |
    D4:.5 E4:.5 F4 A4 | C5 A4 E4 | G#4 B4 D5 | B4 - - |
    A4:.5 B4:.5 C5 E5 | G5 E5 - | F5:.5 E5:.5 C5 A4 | E5 C5 - |
    D5:.5 E5:.5 F5 A4 | G4 C5 E5 | D5 - B4 | G4 - - |
"""

# Ways to play a chord for one bar; the numbers are its notes in CHORDS.
ROOT = "{0}:2 -"
OOM_PAH = "- {1}+{2}+{3} {2}+{3}"
RIPPLE = "{1}:.5 {2}:.5 {3}:.5 {2}:.5 {3}:.5 {2}:.5"
RISE = "{1} {2} {3}"
HELD = "{1}+{3}:3"


def accompany(chords, figure):
    return " ".join(figure.format(*CHORDS[chord].split()) + " |" for chord in chords.split())


def strain(number, chords, *voices):
    """The voices, each (instrument, notes, force), over the bass."""
    seats = {HARP: -0.4, PIZZICATO: -0.3, STRINGS: 0.3, CLARINET: 0.3, CELESTA: 0.15, FLUTE: -0.1}
    holds = {HARP: 0.5, CELESTA: 0.3}
    for instrument, notes, force in (*voices, (BASS, accompany(chords, ROOT), 54)):
        yield Part(instrument, notes, number * STRAIN, force, seats.get(instrument, 0), holds.get(instrument, 0))


@loop("background_music_02.mp3", loudness=MUSIC)
def waltz():
    strains = [
        (SWEEPING_CHORDS, (CELESTA, SWEEPING, 94), (HARP, accompany(SWEEPING_CHORDS, OOM_PAH), 56)),
        (SWEEPING_CHORDS, (FLUTE, SWEEPING, 62), (CLARINET, SWEEPING_ANSWER, 50),
         (HARP, accompany(SWEEPING_CHORDS, RISE), 60)),
        (GARDEN_CHORDS, (CLARINET, GARDEN, 68), (CELESTA, GARDEN_BIRDS, 74),
         (HARP, accompany(GARDEN_CHORDS, RIPPLE), 56), (STRINGS, accompany(GARDEN_CHORDS, HELD), 42)),
        (TIPTOE_CHORDS, (MARIMBA, TIPTOE, 84), (PIZZICATO, accompany(TIPTOE_CHORDS, OOM_PAH), 62)),
        (SWEEPING_CHORDS, (VIBRAPHONE, SWEEPING, 88), (STRINGS, SWEEPING_ANSWER, 52),
         (HARP, accompany(SWEEPING_CHORDS, RIPPLE), 56)),
    ]
    parts = [part for number, voices in enumerate(strains) for part in strain(number, *voices)]
    return wrap(len(strains) * STRAIN * 60 / TEMPO, perform(parts, TEMPO))
