"""What every kind of source hands to the asset build."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    """A source cannot be built; the message names it and says why."""


@dataclass(frozen=True)
class Recipe:
    """How one file of the assets folder is made."""

    name: str  # the file name that the game asks for
    source: Path
    inputs: bytes  # everything that the result depends on: it is made again when these change
    make: Callable[[Path], None]  # writes the result to the given path
