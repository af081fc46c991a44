"""Runs the asset build on a few small sources."""

import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/assets/build.py"
EFFECT = "<plist><dict><key>texture</key><string>a.png</string></dict></plist>"


def sheet(*parts):
    return f'<svg xmlns="http://www.w3.org/2000/svg">{"".join(parts)}</svg>'


def paint(colour):
    return f'<linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient>'


def picture(name, fill="red", width="30"):
    return f'<g data-file="{name}"><rect class="frame" width="{width}" height="20"/><circle r="90" fill="{fill}"/></g>'


class AssetBuild(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.sources, self.output = folder / "sources", folder / "output"

    def write(self, name, text):
        (self.sources / name).parent.mkdir(parents=True, exist_ok=True)
        (self.sources / name).write_text(text)

    def build(self):
        return subprocess.run([sys.executable, "-B", BUILD, self.sources, self.output], capture_output=True, text=True)

    def made(self):
        """Builds, and returns the names of the pictures and effects that were written."""

        def times():
            return {(path.name, path.stat().st_mtime_ns) for path in self.output.glob("*.p*")}

        before = times()
        result = self.build()
        self.assertEqual(result.returncode, 0, result.stderr)
        return {name for name, _ in times() - before}

    def test_a_picture_has_the_size_of_its_frame(self):
        self.write("art/room.svg", sheet(picture("it's a.png")))
        self.made()
        self.assertEqual(struct.unpack(">II", (self.output / "it's a.png").read_bytes()[16:24]), (30, 20))

    def test_makes_only_what_changed_or_went_missing_and_removes_what_has_no_source(self):
        self.write("art/room.svg", sheet(paint("red"), picture("a.png", "url(#paint)"), picture("b.png")))
        self.write("particles/c.plist", EFFECT)
        self.assertEqual(self.made(), {"a.png", "b.png", "c.plist"})
        self.assertEqual(self.made(), set())

        self.write("art/room.svg", sheet(paint("blue"), picture("a.png", "url(#paint)"), picture("b.png")))
        self.assertEqual(self.made(), {"a.png"})

        (self.output / "b.png").unlink()
        (self.sources / "particles/c.plist").unlink()
        self.assertEqual(self.made(), {"b.png"})
        self.assertFalse((self.output / "c.plist").exists())

    def test_a_bad_source_fails_the_build_and_is_named(self):
        self.write("art/good.svg", sheet(picture("a.png")))
        for name, text, complaint in (
            ("art/twin.svg", sheet(picture("a.png")), r'"a.png" is claimed by both .*good.svg'),
            ("art/torn.svg", "<svg>", "line 1"),
            ("art/frameless.svg", sheet('<g data-file="b.png"/>'), "no frame"),
            ("art/ragged.svg", sheet(picture("b.png", width="3.5")), "whole width"),
            ("art/unpainted.svg", sheet(picture("b.png", "url(#paint)")), "#paint"),
            ("particles/torn.plist", EFFECT[:-3], "line 1"),
        ):
            with self.subTest(name):
                self.write(name, text)
                result = self.build()
                (self.sources / name).unlink()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr)
                self.assertRegex(result.stderr, complaint)


if __name__ == "__main__":
    unittest.main()
