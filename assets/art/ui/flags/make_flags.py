#!/usr/bin/env python3
"""Writes the settings screen's language flags in this folder, one per language key.

  make_flags.py                 write the SVGs next to this script
  make_flags.py --sheet OUT.svg also compose all nineteen on one sheet (render it with rsvg-convert)

Each flag is 192x128 (1 x 0.667 world units): the design clipped to a rounded card, an 8 px ink
outline round it and a soft white shine at the upper left, as the interface buttons have. The
designs are simplified (no coats of arms) so they read at button size. Arabic is spoken in many
countries and no one flag stands for the language, so it gets a badge of the game's own: the
letter ain on a cream disc over teal.
"""
import argparse, math, os

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 192, 128

INK = "#4A2E2A"
WHITE = "#FFFFFF"
CREAM = "#FFF3E0"
TEAL = "#8FD0CA"
TEAL_DARK = "#6CB3AD"
# Flag colours: the national colours, a little softened to sit with the rest of the palette.
RED = "#D83A3A"
BLUE = "#2E5BA8"
NAVY = "#1F3572"
SKY = "#3D7CC9"
GREEN = "#2E9A57"
GOLD = "#FFD45C"
BLACK = "#2B1D22"

def rect(x, y, w, h, fill):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"/>'

def bands(colours, vertical=False, weights=None):
    weights = weights or [1] * len(colours)
    total, out, at = sum(weights), [], 0.0
    for c, wgt in zip(colours, weights):
        size = (W if vertical else H) * wgt / total
        out.append(rect(at, 0, size + 0.5, H, c) if vertical else rect(0, at, W, size + 0.5, c))
        at += size
    return out

def star(cx, cy, r_out, r_in, points, fill, turn=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / points)
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{fill}"/>'

def crescent(cx, cy, r, dx, r_cut, fill, behind):
    return [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"/>',
            f'<circle cx="{cx + dx}" cy="{cy}" r="{r_cut}" fill="{behind}"/>']

def english():
    out = [rect(0, 0, W, H, NAVY)]
    diag = f"M0,0 L{W},{H} M{W},0 L0,{H}"
    out.append(f'<path d="{diag}" stroke="{WHITE}" stroke-width="26" fill="none"/>')
    out.append(f'<path d="{diag}" stroke="{RED}" stroke-width="9" fill="none"/>')
    out.append(rect(0, H / 2 - 21, W, 42, WHITE))
    out.append(rect(W / 2 - 21, 0, 42, H, WHITE))
    out.append(rect(0, H / 2 - 12, W, 24, RED))
    out.append(rect(W / 2 - 12, 0, 24, H, RED))
    return out

def portuguese():
    split = W * 2 / 5
    out = [rect(0, 0, split, H, GREEN), rect(split, 0, W - split, H, RED)]
    out.append(f'<circle cx="{split:g}" cy="64" r="27" fill="none" stroke="{GOLD}" stroke-width="8"/>')
    out.append(f'<path d="M{split - 13:g},48 h26 v18 q0,14 -13,17 q-13,-3 -13,-17 Z" fill="{RED}" '
               f'stroke="{WHITE}" stroke-width="4" stroke-linejoin="round"/>')
    out.append(f'<path d="M{split - 6:g},55 h12 v10 q0,7 -6,9 q-6,-2 -6,-9 Z" fill="{WHITE}"/>')
    for dx, dy in ((0, 0), (0, -5), (0, 5), (-4, 0), (4, 0)):
        out.append(f'<circle cx="{split + dx:g}" cy="{64 + dy}" r="1.8" fill="{BLUE}"/>')
    return out

def croatian():
    out = bands([RED, WHITE, BLUE])
    size, cols, left, top = 8, 5, W / 2 - 20, 40
    out.append('<g clip-path="url(#flag-hrvatski-shield)">')
    out.append(rect(left, top, size * cols, size * cols, WHITE))
    for row in range(cols):
        for col in range(cols):
            if (row + col) % 2 == 0:
                out.append(rect(left + col * size, top + row * size, size, size, RED))
    out.append("</g>")
    out.append(f'<path d="{shield_path(left, top, size * cols)}" fill="none" stroke="{INK}" stroke-width="3" '
               f'stroke-linejoin="round"/>')
    return out

def shield_path(left, top, side):
    return (f"M{left:g},{top:g} h{side:g} v{side * 0.55:g} q0,{side * 0.4:g} {-side / 2:g},{side * 0.55:g} "
            f"q{-side / 2:g},{-side * 0.15:g} {-side / 2:g},{-side * 0.55:g} Z")

def malaysian():
    out = bands([RED if i % 2 == 0 else WHITE for i in range(14)])
    out.append(rect(0, 0, W / 2, H * 8 / 14, NAVY))
    cy = H * 4 / 14
    out += crescent(30, cy, 22, 6, 18.5, GOLD, NAVY)
    out.append(star(66, cy, 18, 8, 14, GOLD))
    return out

def turkish():
    out = [rect(0, 0, W, H, RED)]
    out += crescent(74, 64, 32, 8, 26, WHITE, RED)
    out.append(star(114, 64, 14, 5.6, 5, WHITE, turn=180))
    return out

def greek():
    stripe = H / 9
    out = bands([SKY if i % 2 == 0 else WHITE for i in range(9)])
    side = stripe * 5
    out.append(rect(0, 0, side, side, SKY))
    out.append(rect(0, stripe * 2, side, stripe, WHITE))
    out.append(rect(stripe * 2, 0, stripe, side, WHITE))
    return out

def danish():
    return [rect(0, 0, W, H, RED), rect(58, 0, 18, H, WHITE), rect(0, 55, W, 18, WHITE)]

def arabic_badge():
    out = [rect(0, 0, W, H, TEAL)]
    for x in range(-H, W, 24):  # soft diagonal stripes so the badge does not look like a flat colour flag
        out.append(f'<path d="M{x},{H} L{x + H},0" stroke="{TEAL_DARK}" stroke-width="8" opacity="0.45"/>')
    out.append(f'<circle cx="96" cy="64" r="46" fill="{CREAM}" stroke="{INK}" stroke-width="6"/>')
    # The letter ain drawn as one stroke: the small open head on top ends in a point on the right,
    # from which the large bowl sweeps down and round to end in a tail pointing right.
    ain = "M113,41 C108,33 95,34 95,43 C95,51 105,54 118,53 C99,55 80,64 80,79 C80,94 98,99 117,93"
    out.append(f'<path d="{ain}" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round" '
               f'stroke-linejoin="round"/>')
    return out

FLAGS = {
    "engleski": ("English", english),
    "francuski": ("French", lambda: bands([BLUE, WHITE, RED], vertical=True)),
    "spanski": ("Spanish", lambda: bands([RED, GOLD, RED], weights=[1, 2, 1])),
    "ruski": ("Russian", lambda: bands([WHITE, BLUE, RED])),
    "nemacki": ("German", lambda: bands([BLACK, RED, GOLD])),
    "portugalski": ("Portuguese", portuguese),
    "arapski": ("Arabic, a badge of the letter ain", arabic_badge),
    "holandski": ("Dutch", lambda: bands([RED, WHITE, BLUE])),
    "srpski": ("Serbian", lambda: bands([RED, BLUE, WHITE])),
    "hrvatski": ("Croatian", croatian),
    "malezijski": ("Malay", malaysian),
    "turski": ("Turkish", turkish),
    "italijanski": ("Italian", lambda: bands([GREEN, WHITE, RED], vertical=True)),
    "indonezanski": ("Indonesian", lambda: bands([RED, WHITE])),
    "vietnamski": ("Vietnamese", lambda: [rect(0, 0, W, H, RED), star(96, 66, 36, 14, 5, GOLD)]),
    "grcki": ("Greek", greek),
    "danski": ("Danish", danish),
    "tajlandski": ("Thai", lambda: bands([RED, WHITE, NAVY, WHITE, RED], weights=[1, 1, 2, 1, 1])),
    "poljski": ("Polish", lambda: bands([WHITE, RED])),
}

def svg(key):
    what, design = FLAGS[key]
    p = f"flag-{key}"
    defs = [f'<clipPath id="{p}-clip"><rect x="4" y="4" width="184" height="120" rx="16"/></clipPath>']
    if key == "hrvatski":
        defs.append(f'<clipPath id="{p}-shield"><path d="{shield_path(W / 2 - 20, 40, 40)}"/></clipPath>')
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 {W} {H}" width="{W}" height="{H}">',
        f"<!-- Maca, interface: language flag, {what} -->",
        "<defs>" + "".join(defs) + "</defs>",
        f'<g clip-path="url(#{p}-clip)">',
        *design(),
        # the cel shade along the bottom and the shine at the upper left, as on the buttons
        f'<rect x="0" y="{H - 18}" width="{W}" height="18" fill="{INK}" opacity="0.12"/>',
        "</g>",
        f'<path d="M18,34 Q18,16 36,16 L70,16" fill="none" stroke="{WHITE}" stroke-width="6" opacity="0.55" '
        f'stroke-linecap="round"/>',
        f'<rect x="4" y="4" width="184" height="120" rx="16" fill="none" stroke="{INK}" stroke-width="8" '
        f'stroke-linejoin="round"/>',
        "</svg>",
    ]
    return "\n".join(lines) + "\n"

def sheet(path):
    cols, gap = 5, 24
    rows = (len(FLAGS) + cols - 1) // cols
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {cols * (W + gap) + gap} {rows * (H + gap) + gap}">',
           '<rect width="100%" height="100%" fill="#FFF6EA"/>']
    for i, key in enumerate(FLAGS):
        x, y = gap + (i % cols) * (W + gap), gap + (i // cols) * (H + gap)
        body = svg(key).split("\n", 1)[1].rsplit("</svg>", 1)[0]
        out.append(f'<g transform="translate({x},{y})">{body}</g>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out))

if __name__ == "__main__":
    ap = argparse.ArgumentParser()
    ap.add_argument("--sheet")
    args = ap.parse_args()
    for key in FLAGS:
        with open(os.path.join(HERE, key + ".svg"), "w") as f:
            f.write(svg(key))
    if args.sheet:
        sheet(args.sheet)
