"""Brings the particle effects into the build. Their textures are pictures like any other."""

import plistlib
from xml.parsers.expat import ExpatError

from recipe import Recipe, SourceError


def recipes(sources):
    for source in sorted(sources.glob("particles/**/*.plist")):
        text = source.read_bytes()
        try:
            plistlib.loads(text, fmt=plistlib.FMT_XML)
        except (ExpatError, ValueError) as error:
            raise SourceError(f"{source}: {error}") from error
        yield Recipe(source.name, source, text, lambda target, text=text: target.write_bytes(text))
