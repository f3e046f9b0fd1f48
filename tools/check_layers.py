#!/usr/bin/env python3
"""Fails when a source folder includes a layer above it (arrows point down only):
src/engine knows nothing above it; src/game does not draw, open windows or drive the app;
src/platform does not know the game. Prints every offending include as file:line."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
src = root / "src"

# folder -> include prefixes it may not use
FORBIDDEN = {
    "engine": ["game/", "platform/", "harness/", "desktop/", "app/", "SFML/"],
    "platform": ["game/", "harness/", "desktop/", "app/", "SFML/"],
    "game": ["harness/", "desktop/", "app/", "SFML/"],
    "harness": ["desktop/", "app/", "SFML/"],
}
include = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')

faults = []
for layer, banned in FORBIDDEN.items():
    for path in sorted((src / layer).rglob("*")):
        if path.suffix not in (".h", ".hpp", ".cpp", ".cc"):
            continue
        for n, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = include.match(line)
            if m and any(m.group(1).startswith(b) for b in banned):
                faults.append(f"{path.relative_to(root)}:{n}: src/{layer} must not include {m.group(1)}")
for f in faults:
    print(f)
if faults:
    print(f"{len(faults)} include(s) reach above their layer")
    sys.exit(1)
print("layers: every include points down")
