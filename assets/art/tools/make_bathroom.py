#!/usr/bin/env python3
"""Writes the bathroom's sprites into art/bathroom/: sponge, three foam blobs, the soap bubble,
the hand shower, a water drop, a splash, the bath tap and its falling stream.

  make_bathroom.py

The tap's mouth is at the bottom centre of tap.svg, and tap_water.svg's top edge is the full
width of that mouth, so the stream hangs straight from the tap when both are centred on x.
"""
import math

from propkit import C, SHADE, n, shape, path, write, size

W = 7


def circles_blob(circles, colour, edge, shade=None, shade_dy=0.0):
    """A union of circles with one outline round the whole: every ring first, then every fill."""
    rings = "".join(shape("circle", "ink", None, cx=x, cy=y, r=r + edge / 2) for x, y, r in circles)
    fills = "".join(shape("circle", colour, None, cx=x, cy=y, r=r) for x, y, r in circles)
    shades = ""
    if shade:
        shades = "".join(shape("circle", shade, None, cx=x + r * 0.12, cy=y + r * shade_dy, r=r * 0.78) for x, y, r in circles)
        shades += "".join(shape("circle", colour, None, cx=x - r * 0.12, cy=y - r * 0.2, r=r * 0.72) for x, y, r in circles)
    return rings + fills + shades


def sponge():
    w, h = size(0.8, 0.6)
    top = "M22,34 C22,22 30,16 44,16 L118,12 C132,12 140,18 140,28 L140,34 C140,42 132,46 118,46 L40,50 C28,50 22,44 22,34Z"
    front = "M22,34 C22,44 28,50 40,50 L118,46 C132,46 140,42 140,34 L142,86 C142,98 134,104 120,104 L40,106 C26,106 18,100 18,88Z"
    pores = "".join(shape("ellipse", "sunny dark", 4, cx=x, cy=y, rx=rx, ry=rx * 0.75)
                    for x, y, rx in ((40, 70, 6), (62, 88, 5), (86, 68, 7), (110, 86, 5), (124, 64, 4.5),
                                     (52, 62, 3.5), (98, 94, 4), (34, 92, 3.5), (74, 58, 3.5)))
    body = ('<defs><clipPath id="sponge-front"><path d="%s"/></clipPath></defs>' % front
            + path(front, "sunny") + '<g clip-path="url(#sponge-front)">' + pores
            + path("M0,84 C40,96 100,94 150,80 L150,120 L0,120Z", None, extra=SHADE) + "</g>" + path(front, None, W)
            + path(top, "pale gold", W)
            + "".join(shape("ellipse", "sunny", 3.5, cx=x, cy=y, rx=5, ry=2.8) for x, y in ((50, 30), (80, 26), (112, 30), (96, 38)))
            + path("M30,56 C28,70 28,80 30,90", None, 5, "white", 'opacity="0.6"')
            # a couple of bubbles riding on it
            + shape("circle", "glass", 4, cx=128, cy=12, r=9) + shape("circle", "white", None, cx=125, cy=9, r=3)
            + shape("circle", "glass", 4, cx=142, cy=26, r=6))
    write("bathroom/sponge.svg", w, h, "bathroom: the bath sponge. 0.8x0.6 world units.", body)


FOAMS = [
    [(26, 46, 19), (46, 34, 22), (64, 48, 17), (44, 56, 16)],
    [(22, 52, 15), (40, 40, 20), (62, 36, 16), (66, 54, 14), (44, 58, 14)],
    [(30, 40, 21), (56, 46, 20), (40, 60, 12), (70, 60, 10), (18, 58, 10)],
]


def foam(i):
    w, h = size(0.45, 0.4)
    blob = circles_blob(FOAMS[i], "white", 5, "foam shade", 0.25)
    x, y, r = FOAMS[i][1]
    body = (blob + path("M%s,%s A%s,%s 0 0,1 %s,%s" % (n(x - r * 0.6), n(y - r * 0.1), n(r * 0.6), n(r * 0.6), n(x - r * 0.1), n(y - r * 0.6)),
                        None, 4, "sky")
            + shape("circle", "glass", 3.5, cx=x + r * 0.9, cy=y - r * 0.85, r=5))
    write("bathroom/foam_%d.svg" % i, w, h, "bathroom: a blob of foam, shape %d. 0.45x0.4 world units." % i, body)


def bubble():
    w, h = size(0.3, 0.3)
    c = w / 2
    r = 24
    bands = ""
    for k, colour in enumerate(("rose", "sunny", "teal", "lavender")):
        rr = r - 5 - k * 3.2
        a0, a1 = math.radians(-10), math.radians(80)
        bands += path("M%s,%s A%s,%s 0 0,1 %s,%s" % (n(c + rr * math.cos(a0)), n(c + rr * math.sin(a0)), n(rr), n(rr),
                                                   n(c + rr * math.cos(a1)), n(c + rr * math.sin(a1))), None, 3.2, colour, 'opacity="0.85"')
    body = (shape("circle", None, None, cx=c, cy=c, r=r, extra='fill="%s" opacity="0.45"' % C["glass"]) + bands
            + shape("circle", None, 4, "ink soft", cx=c, cy=c, r=r)
            + path("M%s,%s A%s,%s 0 0,1 %s,%s" % (n(c - 15), n(c - 2), 15, 15, n(c - 2), n(c - 15)), None, 5, "white")
            + shape("circle", "white", None, cx=c - 14, cy=c + 8, r=2.5))
    write("bathroom/bubble.svg", w, h, "bathroom: a soap bubble with a rainbow sheen. 0.3x0.3 world units.", body)


def shower_head():
    w, h = size(0.9, 0.9)
    hose = "M128,132 C140,148 150,160 156,176"
    handle = "M76,80 L132,136"
    face = 'transform="rotate(-40 62 62)"'
    holes = "".join(shape("circle", "blue", None, cx=62 + dx, cy=62 + dy, r=3.6, extra=face)
                    for dx, dy in ((0, 0), (-14, 0), (14, 0), (-7, -9), (7, -9), (-7, 9), (7, 9), (-22, 6), (22, -6), (0, 16), (0, -16)))
    body = (path(hose, None, 34) + path(hose, None, 20, "steel")
            + "".join(path("M%s,%s l16,-10" % (n(130 + k * 6.5 - 8), n(140 + k * 9.5 - 2)), None, 4, extra='opacity="0.45"') for k in range(4))
            + shape("rect", "steel", W, x=118, y=118, width=30, height=24, rx=6, transform="rotate(45 133 130)")
            + path(handle, None, 30) + path(handle, None, 16, "steel")
            + path("M86,84 L126,124", None, 5, "white", 'opacity="0.7"')
            # the head: a cup seen from the side, its spray face turned towards the viewer and down
            + shape("ellipse", "steel", W, cx=70, cy=70, rx=48, ry=38, transform="rotate(-40 70 70)")
            + shape("ellipse", None, None, cx=74, cy=74, rx=42, ry=30, transform="rotate(-40 74 74)", extra=SHADE)
            + shape("ellipse", "white", W, cx=62, cy=62, rx=40, ry=30, extra=face)
            + shape("ellipse", "foam shade", None, cx=64, cy=66, rx=32, ry=22, extra=face)
            + holes
            + path("M34,46 C40,34 52,26 64,24", None, 6, "white")
            # a few drops leaving it
            + path("M24,106 C27,112 29,116 29,119 C29,123 26,125 24,125 C21,125 18,123 18,119 C18,116 21,112 24,106Z", "blue", 4)
            + path("M44,122 C47,128 49,132 49,135 C49,139 46,141 44,141 C41,141 38,139 38,135 C38,132 41,128 44,122Z", "blue", 4)
            + path("M10,80 C13,86 15,90 15,93 C15,97 12,99 10,99 C7,99 4,97 4,93 C4,90 7,86 10,80Z", "blue", 4))
    write("bathroom/shower_head.svg", w, h, "bathroom: the hand shower and the end of its hose. 0.9x0.9 world units.", body)


def water_drop():
    w, h = size(0.12, 0.16)
    d = "M11.5,3 C15,10 20,15 20,21 C20,26 16,29 11.5,29 C7,29 3,26 3,21 C3,15 8,10 11.5,3Z"
    body = (path(d, "blue", 3.5) + path("M7.5,19 C7.5,16 8.5,14 10,12", None, 2.5, "white"))
    write("bathroom/water_drop.svg", w, h, "bathroom: one drop of water. 0.12x0.16 world units.", body)


def splash():
    w, h = size(0.4, 0.3)
    # drops thrown up and out of a puddle, each with its point towards where it left
    drop = "M0,-12 C4,-5 8,-1 8,4 C8,9 4,12 0,12 C-4,12 -8,9 -8,4 C-8,-1 -4,-5 0,-12Z"
    body = shape("ellipse", "sky", 4.5, cx=38.4, cy=47, rx=32, ry=7.5)
    body += shape("ellipse", "blue", None, cx=38.4, cy=48, rx=20, ry=3.5)
    for angle, dist, s in ((0, 30, 0.95), (-42, 30, 0.8), (42, 30, 0.8), (-76, 30, 0.62), (76, 30, 0.62)):
        a = math.radians(angle)
        x, y = 38.4 + dist * math.sin(a), 46 - dist * math.cos(a)
        body += ('<g transform="translate(%s,%s) rotate(%s) scale(%s)">' % (n(x), n(y), angle + 180, s)
                 + path(drop, "blue", 4 / s) + path("M3.5,-3 C3.5,0 2,2 0,4", None, 3 / s, "white") + "</g>")
    write("bathroom/splash.svg", w, h, "bathroom: a splash of water. 0.4x0.3 world units.", body)


def tap():
    w, h = size(0.8, 0.6)
    cx = w / 2
    mouth = size(0.25, 0)[0]
    body = (
        # the wall plate and the mixer's body
        shape("rect", "steel", W, x=14, y=40, width=w - 28, height=30, rx=15)
        + path("M24,50 H%s" % n(w - 24), None, 5, "white", 'opacity="0.7"')
        + path("M22,62 H%s" % n(w - 22), None, 5, extra='opacity="0.18"')
        # the spout: up out of the body, over and down to a mouth as wide as the stream
        + shape("rect", "steel", W, x=cx - mouth / 2 - 2, y=62, width=mouth + 4, height=46, rx=8)
        + shape("rect", "steel", W, x=cx - mouth / 2 - 6, y=98, width=mouth + 12, height=14, rx=5)
        + path("M%s,70 V96" % n(cx - 10), None, 5, "white", 'opacity="0.7"')
        # two cross handles, hot and cold
        + "".join(handle(x, cap) for x, cap in ((34, "red"), (w - 34, "blue"))))
    write("bathroom/tap.svg", w, h, "bathroom: the bath tap; its mouth is the bottom centre. 0.8x0.6 world units.", body)


def handle(x, cap):
    return (shape("rect", "steel", W, x=x - 7, y=22, width=14, height=24, rx=4)
            + path("M%s,22 H%s" % (n(x - 24), n(x + 24)), None, 19) + path("M%s,22 H%s" % (n(x - 24), n(x + 24)), None, 9, "steel")
            + shape("circle", cap, 6, cx=x, cy=20, r=10) + shape("circle", "white", None, cx=x - 3, cy=17, r=3, extra='opacity="0.7"'))


def tap_water():
    w, h = size(0.25, 1.2)
    stream = ("M4,0 H44 C43,40 40,80 41,120 C42,160 40,196 38,214 C36,226 30,230 24,230 C18,230 12,226 10,214 "
              "C8,196 6,160 7,120 C8,80 5,40 4,0Z")
    body = ('<defs><clipPath id="tap-water-clip"><path d="%s"/></clipPath></defs>' % stream
            + path(stream, None, extra='fill="%s" opacity="0.9"' % C["blue"])
            + '<g clip-path="url(#tap-water-clip)">'
            + path("M18,0 C16,60 20,120 18,180 C17,200 18,214 20,226", None, 12, "sky")
            + path("M14,10 C13,50 15,90 14,130", None, 5, "white", 'opacity="0.9"')
            + path("M32,40 C33,70 31,100 32,140 M30,170 C31,186 30,200 29,212", None, 4, "white", 'opacity="0.6"')
            + "</g>"
            + path(stream.replace("M4,0 H44", "M44,0").rstrip("Z"), None, 4, "ink soft"))
    write("bathroom/tap_water.svg", w, h, "bathroom: the stream falling from the tap, its top the tap's mouth. 0.25x1.2 world units.", body)


def main():
    sponge()
    for i in range(3):
        foam(i)
    bubble()
    shower_head()
    water_drop()
    splash()
    tap()
    tap_water()


if __name__ == "__main__":
    main()
