#!/usr/bin/env python3
"""Writes the cat who sits on the desktop while the game is minimised, from her own parts in
assets/art/cat (the same drawing as in the game), with her eyes open and with them shut for a
blink. Every part is drawn in one shared cat space and only shifted into its own crop, so taking
each part out of its shift puts it back in place. Run it again when the cat's parts change:

    python3 tools/art/compose_desktop_cat.py
"""
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CAT = ROOT / "assets/art/cat"
SKIP = {"mouth_open"}  # the closed mouth is hers when idle
MARGIN = 12


def part(name):
    text = (CAT / f"{name}.svg").read_text()
    box = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', text)
    m = re.search(r'<g transform="translate\(([-\d.]+),([-\d.]+)\)">(.*)</g>\s*</svg>\s*$', text, re.S)
    if not box or not m:
        sys.exit(f"compose_desktop_cat: {name}.svg is not one shifted group")
    w, h = float(box.group(1)), float(box.group(2))
    tx, ty = float(m.group(1)), float(m.group(2))
    return (-tx, -ty, w - tx, h - ty), m.group(3).strip()


def main():
    rig = json.loads((CAT / "rig.json").read_text())
    order = [pathlib.Path(p["file"]).stem for p in sorted(rig["parts"], key=lambda p: p["order"])]
    parts = {n: part(n) for n in order if n not in SKIP}
    x0 = min(b[0] for b, _ in parts.values()) - MARGIN
    y0 = min(b[1] for b, _ in parts.values()) - MARGIN
    x1 = max(b[2] for b, _ in parts.values()) + MARGIN
    y1 = max(b[3] for b, _ in parts.values()) + MARGIN
    for blink in (False, True):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="{x0:g} {y0:g} {x1 - x0:g} {y1 - y0:g}" '
               f'width="{(x1 - x0) / 4:g}" height="{(y1 - y0) / 4:g}">',
               "<!-- Maca on the desktop" + (", blinking" if blink else "") +
               ": composed from assets/art/cat by tools/art/compose_desktop_cat.py. -->"]
        for name in order:
            if name in SKIP or (name.startswith("lid_") and not blink):
                continue
            out.append(f"<g><!-- {name} -->\n{parts[name][1]}\n</g>")
        out.append("</svg>")
        dest = ROOT / "assets/art" / ("desktop_cat_blink.svg" if blink else "desktop_cat.svg")
        dest.write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
