"""Supplies free fonts from the system under the names that the game asks for."""

import shutil
from functools import partial
from pathlib import Path

from recipe import Recipe, SourceError

SYSTEM_FONTS = Path("/usr/share/fonts")
FONTS = {
    "arial.ttf": "LiberationSans-Regular.ttf",
    "fonts/Marker Felt.ttf": "ComicNeue-Bold.[ot]tf",
}


def recipes(_sources):
    for name, pattern in FONTS.items():
        source = min(SYSTEM_FONTS.rglob(pattern), default=None)
        if source is None:
            raise SourceError(f'"{name}" needs {pattern}, which is not in {SYSTEM_FONTS}')
        yield Recipe(name, source, source.read_bytes(), partial(shutil.copyfile, source))
