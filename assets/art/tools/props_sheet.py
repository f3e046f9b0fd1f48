#!/usr/bin/env python3
"""A contact sheet of the room props, each file rasterised on its own by rsvg-convert at its
true size (as the game does), laid out per folder on that room's wall colour, plus a few
assemblies (the keyboard in its case, food on the plate, water under the tap). It also lists
any colour a file uses that has no row in STYLE.md.

  props_sheet.py OUT.png [--scale 96] [--width 1500]

--scale is screen px per world unit: 96 is the default window (1x), 288 a 3x phone.
"""
import argparse, os, re, subprocess, tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
U = 192.0

GROUPS = [
    ("kitchen", "#D6F0E1", ["kitchen/food_%02d.svg" % i for i in range(15)] + ["kitchen/food_hot.svg", "kitchen/plate.svg",
                                                                               "kitchen/sparkle_refill.svg", "kitchen/pepper_flame.svg"]),
    ("bathroom", "#D6EDF8", ["bathroom/%s.svg" % f for f in ("sponge", "foam_0", "foam_1", "foam_2", "bubble", "shower_head",
                                                           "water_drop", "splash", "tap", "tap_water")]),
    ("glasses", "#FADCE6", ["glasses/glasses_%d.svg" % i for i in range(5)]),
    ("outfits", "#FADCE6", ["Odela/Textura%d.svg" % i for i in range(11)]),
    ("piano", "#FCEBB6", ["piano/%s.svg" % f for f in ("key_white", "key_white_lit", "key_black", "key_black_lit",
                                                      "note_particle", "piano_body")]),
    ("play room", "#FCE6CC", ["play/%s.svg" % f for f in ("reward_chest", "reward_chest_open", "gift_group_0",
                                                        "gift_group_1", "gift_group_2")]),
]


def view_box(path):
    return [float(v) for v in re.search(r'viewBox="([^"]+)"', open(path).read()).group(1).split()]


def palette():
    return {h.upper() for h in re.findall(r"#[0-9A-Fa-f]{6}", open(os.path.join(ART, "STYLE.md")).read())}


class Sheet:
    def __init__(self, scale, width, tmp):
        self.scale, self.width, self.tmp = scale, width, tmp
        self.items, self.y = [], 12
        self.count = 0

    def png(self, rel):
        """The file rendered alone at its world size times the scale; returns (png, w, h)."""
        vb = view_box(os.path.join(ART, rel))
        w, h = max(1, round(vb[2] / U * self.scale)), max(1, round(vb[3] / U * self.scale))
        self.count += 1
        out = os.path.join(self.tmp, "%03d.png" % self.count)
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", out, os.path.join(ART, rel)], check=True)
        return out, w, h

    def row(self, title, colour, cells):
        """cells: (label, [(png, dx, dy, w, h), ...], w, h) laid out left to right, wrapping."""
        pad, label = 14, 16
        self.items.append('<text x="12" y="%d" font-family="sans-serif" font-size="15" font-weight="bold" fill="#4A2E2A">%s</text>'
                          % (self.y + 14, title))
        self.y += 22
        x, row_h, start = pad, 0, len(self.items)
        top = self.y
        for name, layers, w, h in cells:
            if x + w > self.width - pad and x > pad:
                x, self.y, row_h = pad, self.y + row_h + label + pad, 0
            for png, dx, dy, lw, lh in layers:
                self.items.append('<image x="%d" y="%d" width="%d" height="%d" href="file://%s"/>' % (x + dx, self.y + dy, lw, lh, png))
            self.items.append('<text x="%d" y="%d" font-family="sans-serif" font-size="11" fill="#7A5A50">%s</text>'
                              % (x, self.y + h + 12, name))
            x += max(w, 7 * len(name)) + pad
            row_h = max(row_h, h)
        self.y += row_h + label + pad
        self.items.insert(start, '<rect x="4" y="%d" width="%d" height="%d" rx="8" fill="%s"/>' % (top - 6, self.width - 8, self.y - top, colour))
        self.y += 8

    def single(self, rel):
        png, w, h = self.png(rel)
        return (os.path.basename(rel), [(png, 0, 0, w, h)], w, h)

    def write(self, out):
        svg = os.path.join(self.tmp, "sheet.svg")
        with open(svg, "w") as fh:
            fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" fill="#FFFFFF"/>\n%s\n</svg>\n'
                     % (self.width, self.y, "\n".join(self.items)))
        subprocess.run(["rsvg-convert", "-o", out, svg], check=True)


def assemblies(sheet):
    cells = []
    # the keyboard: thirteen white keys in the case's window, black keys between, two of them lit
    body, bw, bh = sheet.png("piano/piano_body.svg")
    white, ww, wh = sheet.png("piano/key_white.svg")
    white_lit = sheet.png("piano/key_white_lit.svg")[0]
    black, kw, kh = sheet.png("piano/key_black.svg")
    black_lit = sheet.png("piano/key_black_lit.svg")[0]
    x0, y0 = 0.27 * sheet.scale, 0.9 * sheet.scale
    layers = [(body, 0, 0, bw, bh)]
    layers += [(white_lit if i == 4 else white, round(x0 + i * 0.42 * sheet.scale), round(y0), ww, wh) for i in range(13)]
    layers += [(black_lit if i == 7 else black, round(x0 + (i + 1) * 0.42 * sheet.scale - kw / 2), round(y0), kw, kh)
               for i in (0, 1, 3, 4, 5, 7, 8, 10, 11)]
    cells.append(("keyboard", layers, bw, bh))
    # a food on the plate, its box centred a little above the plate's middle
    plate, pw, ph = sheet.png("kitchen/plate.svg")
    for food in ("food_02", "food_hot"):
        f, fw, fh = sheet.png("kitchen/%s.svg" % food)
        cells.append(("%s on plate" % food, [(plate, 0, round(fh * 0.75), pw, ph), (f, round((pw - fw) / 2), 0, fw, fh)],
                      pw, round(fh * 0.75) + ph))
    tap, tw, th = sheet.png("bathroom/tap.svg")
    water, aw, ah = sheet.png("bathroom/tap_water.svg")
    cells.append(("tap + water", [(water, round((tw - aw) / 2), th - 2, aw, ah), (tap, 0, 0, tw, th)], tw, th + ah))
    return cells


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--scale", type=float, default=96)
    ap.add_argument("--width", type=int, default=1500)
    a = ap.parse_args()
    known = palette()
    with tempfile.TemporaryDirectory() as tmp:
        sheet = Sheet(a.scale, a.width, tmp)
        for title, colour, files in GROUPS:
            sheet.row("%s (%g px per world unit)" % (title, a.scale), colour, [sheet.single(f) for f in files])
            for f in files:
                unknown = {h.upper() for h in re.findall(r"#[0-9A-Fa-f]{6}", open(os.path.join(ART, f)).read())} - known
                if unknown:
                    print("%s: colours with no row in STYLE.md: %s" % (f, " ".join(sorted(unknown))))
        sheet.row("assemblies", "#EEE6DE", assemblies(sheet))
        sheet.write(a.out)


if __name__ == "__main__":
    main()
