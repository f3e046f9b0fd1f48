#!/usr/bin/env python3
"""Writes the need indicators in this folder: a two-layer meter per room and a pair of state
icons (content / in need).

  make_needs.py            write the SVGs next to this script
  make_needs.py --preview OUT.svg [--png OUT.png]
                           also compose a sheet: each meter at 0, 35, 70 and 100 % over its
                           room button on a strip of floor, with the room's two state icons

Every meter outline is a "belt" round a chain of circles: convex circles (radius > 0) are the
rounded bulges and tips, concave ones (radius < 0) the notches, joined by their common
tangents. Shrinking every signed radius by d insets the whole outline by exactly d, so the fill
layer is the same belt with radii minus half the outline width: it meets the inner edge of the
outline all round, at every level the game crops it to.
"""
import argparse, math, os, subprocess

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)

INK = "#4A2E2A"
INK_SOFT = "#7A5A50"
WHITE = "#FFFFFF"
PALE_GOLD = "#FFF3B0"
SUNNY = "#FFD45C"
RED = "#F26B6B"
ROSE = "#F27D91"
FUR = "#F4A259"
CREAM = "#FFF3E0"
PINK = "#F7A1AE"
GLASS = "#EAF7FD"
BLUE = "#7FB3F5"
LAVENDER = "#B48CE0"
ORANGE = "#F6B95E"

METER_W, METER_H = 100, 106    # 0.52 x 0.55 world units, the same frame for every room
ICON = 80                      # state icons are 80 x 80 (0.42 world units)
LINE = 6                       # outline of meters and icons
INSET = LINE / 2 - 0.5         # the fill tucks 0.5 px under the outline so no pale seam shows

ROOMS = {
    # room: (meter fill, pale inside)
    "play": ("#6CB3AD", "#D6F0E1"),
    "dressup": ("#F27D91", "#FADCE6"),
    "kitchen": ("#F0A247", "#FFF3E0"),
    "bathroom": ("#7FB3F5", "#EAF7FD"),
    "bedroom": ("#8E7CC3", "#DAD6F6"),
}


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pt(p):
    return f(p[0]) + "," + f(p[1])


# ---------------------------------------------------------------- belts round circles

def tangent(c1, c2):
    """Common tangent from circle c1 to c2 (x, y, signed r) with the outside on the right of
    the direction of travel; returns the two touching points."""
    (x1, y1, s1), (x2, y2, s2) = c1, c2
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    alpha = math.atan2(dy, dx)
    ratio = (s1 - s2) / length
    if abs(ratio) > 1.0001:
        raise ValueError("circles %s and %s overlap: no common tangent" % (c1, c2))
    beta = math.acos(max(-1.0, min(1.0, ratio)))
    phi = alpha - beta
    n = (math.cos(phi), math.sin(phi))
    return (x1 + s1 * n[0], y1 + s1 * n[1]), (x2 + s2 * n[0], y2 + s2 * n[1])


def belt(circles, inset=0.0):
    cs = [(x, y, s - inset) for x, y, s in circles]
    k = len(cs)
    lines = [tangent(cs[i], cs[(i + 1) % k]) for i in range(k)]
    start = lines[-1][1]
    d = ["M" + pt(start)]
    for i, (x, y, s) in enumerate(cs):
        a, b = lines[i - 1][1], lines[i][0]
        ta = math.atan2(a[1] - y, a[0] - x)
        tb = math.atan2(b[1] - y, b[0] - x)
        swept = (tb - ta) % (2 * math.pi) if s > 0 else (ta - tb) % (2 * math.pi)
        if math.hypot(b[0] - a[0], b[1] - a[1]) > 0.01:
            d.append("A%s,%s 0 %d,%d %s" % (f(abs(s)), f(abs(s)), 1 if swept > math.pi else 0,
                                             1 if s > 0 else 0, pt(b)))
        nxt = lines[i][1]
        if math.hypot(nxt[0] - b[0], nxt[1] - b[1]) > 0.01 and i < k - 1:
            d.append("L" + pt(nxt))
    d.append("Z")
    return " ".join(d)


def circle_meeting(c1, r1, c2, r2, pick):
    """A point at distance r1 from c1 and r2 from c2; pick chooses by a key function."""
    dx, dy = c2[0] - c1[0], c2[1] - c1[1]
    d = math.hypot(dx, dy)
    a = (r1 * r1 - r2 * r2 + d * d) / (2 * d)
    h = math.sqrt(max(0.0, r1 * r1 - a * a))
    mx, my = c1[0] + a * dx / d, c1[1] + a * dy / d
    p = [(mx + h * dy / d, my - h * dx / d), (mx - h * dy / d, my + h * dx / d)]
    return min(p, key=pick)


# ---------------------------------------------------------------- the five meter shapes

def star_shape():
    # A plump five-point star stretched a little upright so it spans the frame's height.
    cx, cy = 50, 58
    tips, notches = [], []
    for i in range(5):
        t = math.radians(-90 + 72 * i)
        tips.append((cx + 38 * math.cos(t), cy + 43 * math.sin(t), 9))
        t2 = math.radians(-90 + 36 + 72 * i)
        notches.append((cx + 33 * math.cos(t2), cy + 35 * math.sin(t2), -8))
    chain = []
    for i in range(5):
        chain += [tips[i], notches[i]]
    return chain


def heart_shape():
    # Each side is one big arc that takes over smoothly from the lobe and runs into the tip.
    lobe, dx, ly = 24, 21, 30
    side = 75
    tip, tip_r = (50, 93), 8
    cleft_r = 5
    right = circle_meeting((50 + dx, ly), side - lobe, tip, side - tip_r, lambda p: p[0])
    dy = math.sqrt((lobe + cleft_r) ** 2 - dx ** 2)
    return [(50 + dx, ly, lobe), (right[0], right[1], side), (tip[0], tip[1], tip_r),
            (100 - right[0], right[1], side), (50 - dx, ly, lobe), (50, ly - dy, -cleft_r)]


def drop_shape():
    return [(50, 9.5, 5), (50, 66, 36)]


def bowl_shape():
    # A round fish-bowl: a rolled lip, a short neck tucked into a big round belly.
    body_c, body_r = (50, 60), 42
    neck_r, neck_at = 5, math.radians(-50)
    neck = (body_c[0] + (body_r + neck_r) * math.cos(neck_at),
            body_c[1] + (body_r + neck_r) * math.sin(neck_at))
    return [(20, 11, 7), (80, 11, 7), (neck[0], neck[1], -neck_r), (body_c[0], body_c[1], body_r),
            (100 - neck[0], neck[1], -neck_r)]


def moon_shape():
    outer_c, outer_r = (56, 54), 48.5
    inner_c, inner_r = (86, 39), 37
    horn = 6
    top = circle_meeting(outer_c, outer_r - horn, inner_c, inner_r + horn, lambda p: p[1])
    bottom = circle_meeting(outer_c, outer_r - horn, inner_c, inner_r + horn, lambda p: -p[1])
    return [(outer_c[0], outer_c[1], outer_r), (top[0], top[1], horn),
            (inner_c[0], inner_c[1], -inner_r), (bottom[0], bottom[1], horn)]


SHAPES = {
    # room: (outline, a wet shine along the upper left of the biggest bulge)
    "play": (star_shape, "M42,39 L45,25"),
    "dressup": (heart_shape, "M15,30 A15,15 0 0,1 29,17"),
    "kitchen": (bowl_shape, "M22,66 A28,28 0 0,1 33,43"),
    "bathroom": (drop_shape, "M27,70 A23,23 0 0,1 34,52"),
    "bedroom": (moon_shape, "M23,40 A35,35 0 0,1 40,19"),
}


def svg_open(w, h, title):
    return ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 %d %d" '
            'width="%d" height="%d">\n<!-- Maca, need indicator: %s -->\n' % (w, h, w, h, title))


def meter_back(room):
    shape, shine = SHAPES[room]
    fill, pale = ROOMS[room]
    d = belt(shape())
    return (svg_open(METER_W, METER_H, room + " meter, empty (drawn first)") +
            '<path d="%s" fill="%s"/>\n' % (d, pale) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
            'stroke-opacity="0.9"/>\n' % (shine, WHITE) +
            '<path d="%s" fill="none" stroke="%s" stroke-width="%d" stroke-linejoin="round" '
            'stroke-linecap="round"/>\n' % (d, INK, LINE) +
            '</svg>\n')


def meter_fill(room):
    shape, shine = SHAPES[room]
    fill, pale = ROOMS[room]
    d = belt(shape(), INSET)
    cid = room + "-meter-fill-clip"
    # Cel shade: the lower right rim of the liquid a touch darker, then a wet shine.
    return (svg_open(METER_W, METER_H, room + " meter, fill (cropped from the top by the level)") +
            '<clipPath id="%s"><path d="%s"/></clipPath>\n' % (cid, d) +
            '<path d="%s" fill="%s"/>\n' % (d, fill) +
            '<g clip-path="url(#%s)">\n' % cid +
            '<path d="%s" fill="%s" opacity="0.18"/>\n' % (d, INK) +
            '<path d="%s" fill="%s" transform="translate(0,-7)"/>\n' % (d, fill) +
            '</g>\n' +
            '<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" '
            'stroke-opacity="0.55"/>\n' % (shine, WHITE) +
            '</svg>\n')


# ---------------------------------------------------------------- state icons (80 x 80)

def stroke(d, w=LINE, color=INK, fill="none", extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round"%s/>\n' % (d, fill, color, f(w), extra))


def sparkle(x, y, r):
    # four-point twinkle: the content icons' shared sign
    k = r * 0.3
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" %
         (f(x), f(y - r), f(x + k), f(y - k), f(x + r), f(y), f(x + k), f(y + k), f(x), f(y + r),
          f(x - k), f(y + k), f(x - r), f(y), f(x - k), f(y - k), f(x), f(y - r)))
    return stroke(d, 4, fill=PALE_GOLD)


def alert(x, y):
    # red exclamation mark: the need icons' shared sign, top at (x, y)
    bar = "M%s,%s L%s,%s L%s,%s L%s,%sZ" % (f(x - 6), f(y), f(x + 6), f(y), f(x + 3), f(y + 20),
                                          f(x - 3), f(y + 20))
    return (stroke(bar, 5, fill=RED) +
            '<circle cx="%s" cy="%s" r="4.5" fill="%s" stroke="%s" stroke-width="5"/>\n' %
            (f(x), f(y + 29), RED, INK))


def happy_face(cx, cy, spread, w=4, smile=7):
    eyes = "M%s,%s q4,-5 8,0 M%s,%s q4,-5 8,0" % (f(cx - spread - 4), f(cy), f(cx + spread - 4),
                                                 f(cy))
    mouth = "M%s,%s q%s,%s %s,0" % (f(cx - smile), f(cy + 7), f(smile), f(smile * 0.9),
                                    f(2 * smile))
    return stroke(eyes, w) + stroke(mouth, w)


def icon(title, body):
    return svg_open(ICON, ICON, title) + body + "</svg>\n"


def scaled(chain, k, x, y):
    """A meter outline shrunk by k and moved so its frame's corner sits at (x, y)."""
    return [(x + cx * k, y + cy * k, r * k) for cx, cy, r in chain]


def play_content():
    cx, cy = 36, 44
    chain = []
    for i in range(5):
        t = math.radians(-90 + 72 * i)
        chain.append((cx + 27 * math.cos(t), cy + 27 * math.sin(t), 6))
        t2 = math.radians(-54 + 72 * i)
        chain.append((cx + 24 * math.cos(t2), cy + 24 * math.sin(t2), -6))
    return icon("play, content", stroke(belt(chain), fill=SUNNY) + happy_face(cx, cy + 1, 7) +
                stroke("M30,26 L32,19", 4, WHITE) + sparkle(67, 14, 9))


def play_need():
    cx, cy, r = 34, 46, 22
    clip = ('<clipPath id="play-need-ball"><circle cx="%d" cy="%d" r="%d"/></clipPath>\n' %
            (cx, cy, r))
    return icon("play, in need",
                clip +
                '<ellipse cx="%d" cy="74" rx="16" ry="3.5" fill="%s" opacity="0.25"/>\n' % (cx, INK) +
                '<circle cx="%d" cy="%d" r="%d" fill="%s"/>\n' % (cx, cy, r, RED) +
                '<g clip-path="url(#play-need-ball)">'
                '<path d="M8,38 Q34,50 60,38 L60,18 L8,18Z" fill="%s"/>' % SUNNY +
                stroke("M10,56 Q34,68 58,56", 7, WHITE) + '</g>\n' +
                '<circle cx="%d" cy="%d" r="%d" fill="none" stroke="%s" stroke-width="6"/>\n' %
                (cx, cy, r, INK) +
                stroke("M22,36 l5,-4", 5, WHITE) +
                stroke("M5,30 q-2,8 0,14 M5,54 q-2,5 0,10", 4) +
                alert(68, 8))


def dressup_content():
    chain = scaled(heart_shape(), 0.56, 8, 14)
    return icon("dress-up, content", stroke(belt(chain), fill=ROSE) + happy_face(36, 40, 8) +
                stroke("M17,34 A9,9 0 0,1 24,26", 4, WHITE) + sparkle(67, 14, 9))


def dressup_need():
    wing_l = "M28,40 L10,28 C3,24 3,58 10,54 L28,44Z"
    wing_r = "M40,40 L58,28 C65,24 65,58 58,54 L40,44Z"
    return icon("dress-up, in need",
                '<g transform="translate(34,44) scale(0.92) translate(-34,-42)">\n' +
                stroke("M22,50 L15,70 L24,66 L28,74 L31,52", 5, fill=ROSE) +
                stroke("M46,50 L53,70 L44,66 L40,74 L37,52", 5, fill=ROSE) +
                stroke(wing_l, fill=ROSE) + stroke(wing_r, fill=ROSE) +
                stroke("M12,35 L12,47 M56,35 L56,47", 4, WHITE) +
                '<rect x="25" y="32" width="18" height="20" rx="6" fill="%s" stroke="%s" '
                'stroke-width="6" stroke-linejoin="round"/>\n' % (RED, INK) + '</g>\n' +
                alert(70, 8))


def kitchen_content():
    # Maca's face, eyes shut with pleasure, licking her lips
    head = ("M12,38 L10,14 L27,24 Q36,21 45,24 L62,14 L60,38 "
            "Q66,52 58,63 Q49,72 36,72 Q23,72 14,63 Q6,52 12,38Z")
    return icon("kitchen, content",
                '<g transform="translate(3,7) scale(0.88)">\n' +
                stroke(head, fill=FUR) +
                stroke("M15,24 L16,32 L22,27Z M57,24 L56,32 L50,27Z", 3, PINK, PINK) +
                '<ellipse cx="36" cy="57" rx="14" ry="10" fill="%s"/>\n' % CREAM +
                stroke("M19,44 q5,-6 10,0 M43,44 q5,-6 10,0", 4) +
                stroke("M36,58 q6,13 11,1", 3.5, fill=ROSE) +
                stroke("M29,56 q3.5,4 7,0 q3.5,4 7,0", 3.5) +
                stroke("M33,50 h6 l-3,3.5Z", 3, INK, PINK) + '</g>\n' +
                sparkle(69, 12, 8))


def kitchen_need():
    # a fish picked clean: skull on the left, spine and ribs, tail on the right
    spine = "M24,48 L56,48 M34,38 L34,58 M42,37 L42,59 M50,39 L50,57"
    tail = "M56,48 L66,39 M56,48 L66,57"
    skull = "M26,36 C14,36 6,42 5,48 C6,54 14,60 26,60Z"
    return icon("kitchen, in need",
                '<g transform="translate(1,9) scale(0.9)">\n' +
                stroke(spine, 10) + stroke(tail, 10) + stroke(spine, 4, WHITE) +
                stroke(tail, 4, WHITE) +
                stroke(skull, 5, fill=WHITE) +
                '<circle cx="13" cy="46" r="2.5" fill="%s"/>\n' % INK +
                stroke("M21,41 Q18,48 21,55", 3) + '</g>\n' +
                alert(70, 8))


def bathroom_content():
    return icon("bathroom, content",
                '<circle cx="34" cy="44" r="25" fill="%s" stroke="%s" stroke-width="6"/>\n' %
                (GLASS, INK) +
                stroke("M18,38 A17,17 0 0,1 28,25", 5, WHITE) +
                happy_face(34, 45, 8) +
                '<circle cx="64" cy="63" r="9" fill="%s" stroke="%s" stroke-width="5"/>\n' %
                (GLASS, INK) +
                stroke("M60,61 q1,-3 4,-4", 3, WHITE) +
                sparkle(67, 14, 9))


def bathroom_need():
    wing = ('<ellipse cx="0" cy="-12" rx="8" ry="13" fill="%s" fill-opacity="0.9" stroke="%s" '
            'stroke-width="4.5"/>' % (GLASS, INK))
    return icon("bathroom, in need",
                stroke("M6,70 q8,-16 16,-6 q8,10 12,-4", 4, extra=' stroke-dasharray="0.5 8"') +
                '<g transform="translate(36,38) rotate(-32)">%s</g>\n' % wing +
                '<g transform="translate(44,38) rotate(28)">%s</g>\n' % wing +
                stroke("M32,56 l-5,9 M40,58 l0,9 M48,56 l5,9", 4) +
                '<ellipse cx="40" cy="48" rx="14" ry="12" fill="%s" stroke="%s" '
                'stroke-width="5"/>\n' % (INK_SOFT, INK) +
                '<circle cx="47" cy="44" r="5" fill="%s"/><circle cx="48.5" cy="43.5" r="2" '
                'fill="%s"/>\n' % (WHITE, INK) +
                stroke("M31,44 q3,-4 7,-4", 3.5, WHITE, extra=' stroke-opacity="0.5"') +
                alert(70, 8))


def bedroom_content():
    # rested: a bright morning sun
    cx, cy = 35, 45
    rays = " ".join("M%s,%s L%s,%s" % (f(cx + 24 * math.cos(a)), f(cy + 24 * math.sin(a)),
                                       f(cx + 29 * math.cos(a)), f(cy + 29 * math.sin(a)))
                    for a in [math.radians(22.5 + 45 * i) for i in range(8)])
    return icon("bedroom, content",
                stroke(rays, 11) + stroke(rays, 5, ORANGE) +
                '<circle cx="%d" cy="%d" r="18" fill="%s" stroke="%s" stroke-width="6"/>\n' %
                (cx, cy, SUNNY, INK) +
                happy_face(cx, cy - 1, 6, 3.5, 6) + sparkle(67, 14, 9))


def zed(x, y, s, w):
    d = "M%s,%s h%s l%s,%s h%s" % (f(x), f(y), f(s), f(-s), f(s), f(s))
    return stroke(d, w + 9) + stroke(d, w, LAVENDER)


def bedroom_need():
    return icon("bedroom, in need",
                zed(9, 46, 24, 7) + zed(38, 28, 15, 5.5) + zed(44, 9, 9, 4) + alert(70, 8))


ICONS = {
    "play": (play_content, play_need),
    "dressup": (dressup_content, dressup_need),
    "kitchen": (kitchen_content, kitchen_need),
    "bathroom": (bathroom_content, bathroom_need),
    "bedroom": (bedroom_content, bedroom_need),
}


def write_all():
    written = []
    for room in ROOMS:
        for name, text in ((room + "_meter_back.svg", meter_back(room)),
                           (room + "_meter_fill.svg", meter_fill(room)),
                           (room + "_content.svg", ICONS[room][0]()),
                           (room + "_need.svg", ICONS[room][1]())):
            with open(os.path.join(HERE, name), "w") as out:
                out.write(text)
            written.append(name)
    return written


# ---------------------------------------------------------------- preview sheet

def inline(path, x, y, w, h, extra=""):
    text = open(path).read()
    start = text.index("<svg")
    head_end = text.index(">", start)
    head = text[start:head_end]
    vb = head.split('viewBox="')[1].split('"')[0]
    body = text[head_end + 1:text.rindex("</svg>")]
    return ('<svg x="%s" y="%s" width="%s" height="%s" viewBox="%s"%s>%s</svg>\n' %
            (f(x), f(y), f(w), f(h), vb, extra, body))


FLOORS = {"play": "#DDA878", "dressup": "#E2B08A", "kitchen": "#F8D9C0", "bathroom": "#DDEEF7",
          "bedroom": "#CFA07C"}


def preview(out):
    levels = [0, 35, 70, 100]
    cell_w, cell_h = 240, 360
    rows = list(ROOMS)
    width = cell_w * (len(levels) + 1)
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">'
             % (width, cell_h * len(rows), width, cell_h * len(rows))]
    for r, room in enumerate(rows):
        y0 = r * cell_h
        parts.append('<rect x="0" y="%d" width="%d" height="%d" fill="%s"/>' %
                     (y0, width, cell_h, FLOORS[room]))
        for c, level in enumerate(levels):
            x0 = c * cell_w
            bx, by = x0 + (cell_w - 192) / 2, y0 + cell_h - 192 - 12
            parts.append(inline(os.path.join(ART, "ui", "room_%s.svg" % room), bx, by, 192, 192))
            mx, my = x0 + (cell_w - METER_W) / 2, by - METER_H - 40
            parts.append(inline(os.path.join(HERE, room + "_meter_back.svg"), mx, my, METER_W,
                                METER_H))
            cut = my + METER_H * (1 - level / 100.0)
            cid = "pv-%s-%d" % (room, level)
            parts.append('<clipPath id="%s"><rect x="%s" y="%s" width="%d" height="%s"/></clipPath>'
                         % (cid, f(mx), f(cut), METER_W, f(METER_H * level / 100.0)))
            parts.append('<g clip-path="url(#%s)">' % cid +
                         inline(os.path.join(HERE, room + "_meter_fill.svg"), mx, my, METER_W,
                                METER_H) + '</g>')
        x0 = len(levels) * cell_w
        parts.append(inline(os.path.join(HERE, room + "_content.svg"), x0 + 60, y0 + 40, ICON, ICON))
        parts.append(inline(os.path.join(HERE, room + "_need.svg"), x0 + 60, y0 + 200, ICON, ICON))
    parts.append("</svg>\n")
    with open(out, "w") as fh:
        fh.write("\n".join(parts))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--preview")
    ap.add_argument("--png")
    ap.add_argument("--zoom", type=float, default=1.0)
    args = ap.parse_args()
    for name in write_all():
        print(name)
    if args.preview:
        preview(args.preview)
        if args.png:
            subprocess.run(["rsvg-convert", "--zoom", str(args.zoom), "-o", args.png,
                            args.preview], check=True)


if __name__ == "__main__":
    main()
