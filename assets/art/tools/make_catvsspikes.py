#!/usr/bin/env python3
"""Writes the cat-vs-spikes game's drawings into art/minigames/catvsspikes/:

  cat_fly.svg       Maca flying to the right, round as a ball, with two little wings (1 x 0.9)
  cat_fly_dead.svg  the same after a bump: eyes crossed out, wings drooping (1 x 0.9)
  wing.svg          one wing, root at its bottom right, flapped by the game (0.42 x 0.36)
  spike.svg         a wall spike pointing right, its base on the wall (0.45 x 0.6)
  spikes_row.svg    the ceiling's row of spikes on its band, pointing down (4.8 x 0.9)
  candy.svg         the help item: a round wrapped candy (0.62 x 0.4)
  score_disc.svg    the pale disc the big score sits on, tinted with the sky (2.6 x 2.6)

Spikes, the ceiling and the walls are drawn in white and greys only: the game tints them with
the hazard colour of the moment, which walks round its cycle with the sky's.

  make_catvsspikes.py
"""
from propkit import C, SHADE, n, shape, path, write, size

C.update({"tint grey": "#D8D8D8", "tint shade": "#ADADAD", "tint line": "#8A8A8A"})
W = 8


def cat_body(dead):
    w, h = size(1.0, 0.9)
    cx, cy, r = 100, 96, 66
    tail = path("M40,118 C14,120 8,96 22,84", None, 26, "ink") + path("M40,118 C14,120 8,96 22,84", None, 12, "fur")
    ears = (path("M66,52 L62,14 L98,36Z", "fur", W) + path("M120,34 L152,20 L146,60Z", "fur", W)
            + path("M70,44 L68,26 L86,38Z", "pink") + path("M126,36 L142,30 L140,50Z", "pink"))
    body_d = "M%s,%s a%s,%s 0 1,0 0.1,0Z" % (cx - r, cy, r, r)
    body = (shape("circle", "fur", None, cx=cx, cy=cy, r=r)
            + '<defs><clipPath id="cat-fly-%s-clip"><circle cx="%s" cy="%s" r="%s"/></clipPath></defs>' % ("dead" if dead else "live", cx, cy, r)
            + '<g clip-path="url(#cat-fly-%s-clip)">' % ("dead" if dead else "live")
            + path("M90,28 C94,40 94,50 90,58 M110,26 V52", None, 7, "fur stripe")
            + shape("ellipse", "cream", None, cx=cx + 18, cy=cy + 34, rx=46, ry=30)
            + path("M20,140 H190 V170 H20Z", None, extra=SHADE) + "</g>"
            + shape("circle", None, W, cx=cx, cy=cy, r=r))
    paws = "".join(shape("ellipse", "cream", 6, cx=x, cy=158, rx=14, ry=10) for x in (86, 124))
    if not dead:
        eyes = ("".join(shape("ellipse", "white", 6, cx=x, cy=88, rx=13, ry=16) + shape("circle", "pupil", None, cx=x + 4, cy=90, r=8)
                        + shape("circle", "white", None, cx=x + 1, cy=85, r=3) for x in (102, 140))
                + path("M118,112 L128,112 L123,118Z", "pink", 4)
                + path("M123,118 C123,126 116,128 112,124 M123,118 C124,126 131,128 135,124", None, 5)
                + shape("circle", "pink", None, cx=92, cy=112, r=8, extra='opacity="0.5"')
                + shape("circle", "pink", None, cx=154, cy=110, r=7, extra='opacity="0.5"'))
    else:
        eyes = ("".join(path("M%s,%s l16,16 M%s,%s l-16,16" % (x - 8, 80, x + 8, 80), None, 7) for x in (102, 140))
                + path("M118,112 L128,112 L123,118Z", "pink", 4)
                + path("M110,130 C116,122 130,122 136,130", None, 5)
                + path("M126,130 C126,140 134,142 134,132", "rose", 4))
    whiskers = path("M150,116 L176,110 M150,122 L176,126 M94,116 L72,110 M94,122 L72,128", None, 4)
    return tail + ears + body + paws + eyes + whiskers


def cat_fly():
    w, h = size(1.0, 0.9)
    write("minigames/catvsspikes/cat_fly.svg", w, h, "cat-vs-spikes: Maca flying right, 1x0.9 world units, wings drawn apart",
          cat_body(False))
    write("minigames/catvsspikes/cat_fly_dead.svg", w, h, "cat-vs-spikes: Maca after a bump, 1x0.9 world units", cat_body(True))


def wing():
    w, h = size(0.42, 0.36)
    # drawn pointing up and back (to the left): the root is at the bottom right, on her back
    d = "M68,58 C70,24 40,6 14,10 C6,26 8,40 18,50 C10,54 10,62 20,66 C36,70 56,68 68,58Z"
    body = (path(d, "white", 6) + path("M54,52 C44,40 30,30 18,24 M50,60 C38,54 26,50 18,48", None, 4, "ink soft")
            + path(d, None, extra='fill="#DDEEF7" opacity="0.45"'))
    write("minigames/catvsspikes/wing.svg", w, h, "cat-vs-spikes: a little white wing pointing up and back, root at the bottom right, 0.42x0.36 world units", body)


def spike():
    w, h = size(0.45, 0.6)
    d = "M4,6 L%s,%s L4,%sZ" % (n(w - 6), n(h / 2), n(h - 6))
    body = (path(d, "white", 6, "tint line")
            + path("M4,%s L%s,%s L4,%sZ" % (n(h / 2), n(w - 6), n(h / 2), n(h - 6)), "tint grey")
            + path(d, None, 6, "tint line"))
    write("minigames/catvsspikes/spike.svg", w, h, "cat-vs-spikes: a spike pointing right, greys for tinting, 0.45x0.6 world units", body)


def spikes_row():
    w, h = size(4.8, 0.9)
    band = shape("rect", "tint grey", 6, "tint line", x=-8, y=-8, width=n(w + 16), height=72)
    teeth = ""
    count = 8
    step = w / count
    for i in range(count):
        x = i * step
        teeth += path("M%s,62 L%s,%s L%s,62Z" % (n(x + 4), n(x + step / 2), n(h - 6), n(x + step - 4)), "white", 6, "tint line")
        teeth += path("M%s,62 L%s,%s L%s,62Z" % (n(x + step / 2), n(x + step / 2), n(h - 6), n(x + step - 4)), "tint grey")
    write("minigames/catvsspikes/spikes_row.svg", w, h, "cat-vs-spikes: the ceiling's spikes on their band, pointing down, 4.8x0.9 world units",
          teeth + band)


def candy():
    w, h = size(0.62, 0.4)
    cx, cy = w / 2, h / 2
    wraps = (path("M%s,%s L%s,%s L%s,%sZ" % (n(cx - 30), n(cy), 8, 8, 8, n(h - 8)), "rose", 5)
             + path("M%s,%s L%s,%s L%s,%sZ" % (n(cx + 30), n(cy), n(w - 8), 8, n(w - 8), n(h - 8)), "rose", 5))
    ball = (shape("circle", "sunny", 6, cx=cx, cy=cy, r=30)
            + path("M%s,%s C%s,%s %s,%s %s,%s" % (n(cx - 22), n(cy + 14), n(cx - 6), n(cy - 6), n(cx + 6), n(cy + 10), n(cx + 22), n(cy - 12)), None, 7, "rose")
            + path("M%s,%s q6,-10 16,-10" % (n(cx - 18), n(cy - 8)), None, 5, "white"))
    write("minigames/catvsspikes/candy.svg", w, h, "cat-vs-spikes: the help item, a wrapped candy, 0.62x0.4 world units", wraps + ball)


def score_disc():
    w, h = size(2.6, 2.6)
    body = (shape("circle", "white", None, cx=n(w / 2), cy=n(h / 2), r=n(w / 2 - 6), extra='opacity="0.55"')
            + shape("circle", None, 6, "tint line", cx=n(w / 2), cy=n(h / 2), r=n(w / 2 - 6), extra='opacity="0.35"'))
    write("minigames/catvsspikes/score_disc.svg", w, h, "cat-vs-spikes: the disc under the big score, 2.6x2.6 world units", body)


if __name__ == "__main__":
    cat_fly()
    wing()
    spike()
    spikes_row()
    candy()
    score_disc()
