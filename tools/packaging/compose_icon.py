#!/usr/bin/env python3
"""Writes the game's icon, the cat's face, from the cat's own parts in assets/art/cat.

Every part is drawn in one shared cat space and only shifted into its own crop, so taking each
part's drawing out of its shift puts it back where it belongs on the face. Run it again when the
cat's face changes:

    python3 tools/packaging/compose_icon.py > assets/art/icon.svg
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
# Back to front, as the cat's rig orders them.
PARTS = ["ear_left", "ear_right", "head", "eye_left", "eye_right", "brow_left", "brow_right",
         "mouth_closed", "nose", "whiskers_left", "whiskers_right"]
# A square around the face in cat space (the face spans x -311..311, y -811..-363).
SIZE = 660
CENTRE = (0, -592)


def drawing(part):
    text = (ROOT / "assets/art/cat" / f"{part}.svg").read_text()
    m = re.search(r'<g transform="translate\([-\d.]+,[-\d.]+\)">(.*)</g>\s*</svg>\s*$', text, re.S)
    if not m:
        sys.exit(f"compose_icon: {part}.svg is not one shifted group")
    return m.group(1).strip()


def main():
    x0 = CENTRE[0] - SIZE // 2
    y0 = CENTRE[1] - SIZE // 2
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="{x0} {y0} {SIZE} {SIZE}" '
           f'width="256" height="256">',
           "<!-- Maca's face: the game's icon, composed from assets/art/cat by tools/packaging/compose_icon.py. -->"]
    for part in PARTS:
        out.append(f"<g><!-- {part} -->")
        out.append(drawing(part))
        out.append("</g>")
    out.append("</svg>")
    print("\n".join(out))


if __name__ == "__main__":
    main()
