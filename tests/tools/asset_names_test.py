"""Every asset that the code names has been built, also one that no play-through happens to ask for."""

import re
import sys
from pathlib import Path

project, assets = Path(__file__).parents[2], Path(sys.argv[1])
sources = [path for folder in ("app", "rooms") for path in (project / folder).rglob("*") if path.is_file()]
names = {name for path in sources for name in re.findall(r'"([^"\n]+\.(?:png|mp3|plist|ttf))"', path.read_text())}
# A numbered family is known by its first picture.
missing = sorted(name for name in names if not (assets / name.replace("%d", "1")).is_file())
if missing or not names:
    sys.exit(f"named but not built: {missing}")
print(f"all {len(names)} names are built")
