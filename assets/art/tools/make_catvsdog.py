#!/usr/bin/env python3
"""Writes the cat-vs-dog game's drawings into art/minigames/catvsdog/:

  dog.svg          the dog, side view, walking to the right (1.8 x 1.3 world units)
  cat.svg          Maca, side view, walking to the left (1.7 x 1.4)
  hit.svg          the bump's burst (1.2 x 1.2)
  ground.svg       the pavement the two walk on: tinted by the game's colour (12 x 3)
  hills.svg        far hills, tinted (12 x 2.4)
  fence.svg        a picket fence, tinted (12 x 0.9)
  bushes.svg       round bushes before the fence, tinted (12 x 0.8)
  sun.svg, cloud.svg, birds.svg       the day sky's pieces (the sky itself is the camera's colour)
  moon.svg, stars.svg, roofs.svg      the evening's pieces

The scene scales dog.svg and cat.svg down for the small walkers, so one drawing serves both
sizes. The tinted pieces are drawn in white and greys only: the game multiplies them by the
colour of the moment, so white takes the colour and the greys its darker shades.

  make_catvsdog.py
"""
import math

from propkit import C, SHADE, n, shape, path, write, size

C.update({"tint grey": "#D8D8D8", "tint shade": "#ADADAD", "tint line": "#8A8A8A"})
W = 8


def dog():
    w, h = size(1.8, 1.3)
    # legs behind the body, then the body, the head at the right
    legs = "".join(path("M%s,%s C%s,%s %s,%s %s,%s" % (x, 150, x - 2, 190, x + 2, 214, x + dx, 226), None, 30, "ink")
                   + path("M%s,%s C%s,%s %s,%s %s,%s" % (x, 150, x - 2, 190, x + 2, 214, x + dx, 226), None, 16, col)
                   for x, dx, col in ((78, -6, "wood pale"), (110, 6, "cream"), (196, -6, "wood pale"), (226, 6, "cream")))
    paws = "".join(shape("ellipse", "cream", 6, cx=x, cy=230, rx=17, ry=10) for x in (72, 116, 190, 232))
    tail = (path("M52,112 C30,98 22,70 30,44", None, 26, "ink") + path("M52,112 C30,98 22,70 30,44", None, 12, "wood light"))
    body_d = "M60,104 C60,76 96,70 150,72 C210,74 248,80 252,116 C256,150 220,170 150,170 C90,170 60,150 60,104Z"
    body = (path(body_d, "cream") + '<defs><clipPath id="dog-body"><path d="%s"/></clipPath></defs>' % body_d
            + '<g clip-path="url(#dog-body)">'
            + path("M120,68 C150,64 176,80 172,106 C168,126 130,130 116,110 C106,96 104,74 120,68Z", "wood light")
            + path("M40,150 H270 V180 H40Z", None, extra=SHADE) + "</g>" + path(body_d, None, W))
    collar = shape("rect", "red", 6, x=228, y=88, width=20, height=60, rx=8) + shape("circle", "sunny", 5, cx=242, cy=150, r=10)
    head_d = "M230,70 C222,34 250,14 280,16 C306,18 318,38 316,60 C330,64 334,84 322,96 C306,110 270,110 250,104 C234,98 232,84 230,70Z"
    head = (path(head_d, "cream") + '<defs><clipPath id="dog-head"><path d="%s"/></clipPath></defs>' % head_d
            + '<g clip-path="url(#dog-head)">' + path("M226,10 C262,6 286,20 284,54 C282,76 252,84 232,76Z", "wood light")
            + "</g>" + path(head_d, None, W))
    ear = path("M252,28 C232,26 220,44 224,70 C226,86 240,92 250,82 C262,68 266,40 252,28Z", "wood", W)
    face = (shape("circle", "white", 5, cx=288, cy=46, r=11) + shape("circle", "pupil", None, cx=291, cy=47, r=6)
            + shape("circle", "white", None, cx=289, cy=44, r=2.2)
            + shape("ellipse", "pupil", 4, cx=322, cy=70, rx=10, ry=8)
            + path("M306,94 C310,106 322,108 326,98", "rose", 5)
            + path("M300,86 C308,92 316,92 324,86", None, 5))
    body_all = tail + legs + paws + body + collar + ear + head + face
    write("minigames/catvsdog/dog.svg", w, h, "cat-vs-dog: the dog walking right, 1.8x1.3 world units", body_all)


def cat():
    w, h = size(1.7, 1.4)
    tail = (path("M250,150 C290,130 300,90 284,56 C278,44 268,44 264,54", None, 30, "ink")
            + path("M250,150 C290,130 300,90 284,56 C278,44 268,44 264,54", None, 16, "fur")
            + path("M268,48 C264,52 264,56 265,58", None, 16, "fur stripe"))
    legs = "".join(path("M%s,%s C%s,%s %s,%s %s,%s" % (x, 170, x + 2, 204, x - 2, 226, x + dx, 240), None, 30, "ink")
                   + path("M%s,%s C%s,%s %s,%s %s,%s" % (x, 170, x + 2, 204, x - 2, 226, x + dx, 240), None, 16, col)
                   for x, dx, col in ((104, -6, "fur shade"), (132, 6, "fur"), (212, -6, "fur shade"), (238, 6, "fur")))
    paws = "".join(shape("ellipse", "cream", 6, cx=x, cy=244, rx=16, ry=10) for x in (98, 138, 206, 244))
    body_d = "M92,136 C92,104 130,96 178,98 C230,100 262,112 262,144 C262,178 226,190 176,190 C122,190 92,172 92,136Z"
    stripes = "".join(path("M%s,100 C%s,116 %s,128 %s,136" % (x, x + 6, x + 4, x - 2), None, 10, "fur stripe") for x in (170, 198, 226))
    body = (path(body_d, "fur") + '<defs><clipPath id="cat-body"><path d="%s"/></clipPath></defs>' % body_d
            + '<g clip-path="url(#cat-body)">' + stripes
            + path("M96,150 C120,186 170,192 210,186 L210,200 L90,200Z", "cream")
            + path("M80,172 H270 V200 H80Z", None, extra=SHADE) + "</g>" + path(body_d, None, W))
    head = (path("M44,60 L50,10 L86,36Z", "fur", W) + path("M108,36 L142,14 L138,62Z", "fur", W)
            + path("M56,40 L58,22 L74,36Z", "pink") + path("M116,38 L132,28 L130,50Z", "pink")
            + shape("circle", "fur", W, cx=92, cy=84, r=54)
            + path("M72,34 C76,44 76,52 72,58 M92,30 V52 M112,34 C108,44 108,52 112,58", None, 7, "fur stripe")
            + shape("ellipse", "cream", None, cx=70, cy=110, rx=32, ry=22))
    eye = (shape("ellipse", "white", 6, cx=72, cy=78, rx=15, ry=18)
           + '<defs><radialGradient id="cat-iris" cx="0.5" cy="0.65" r="0.6"><stop offset="0" stop-color="#B4E67A"/>'
             '<stop offset="0.6" stop-color="#6CC46E"/><stop offset="1" stop-color="#3A9150"/></radialGradient></defs>'
           + shape("circle", None, None, cx=68, cy=80, r=11, extra='fill="url(#cat-iris)"')
           + shape("ellipse", "pupil", None, cx=66, cy=80, rx=5, ry=7) + shape("circle", "white", None, cx=64, cy=75, r=3))
    face = (path("M42,98 L54,98 L48,106Z", "pink", 5)
            + path("M48,106 C48,114 40,118 34,114 M48,106 C50,114 58,118 64,114", None, 6)
            + path("M30,104 L4,98 M30,112 L6,116 M70,104 L98,98 M70,112 L96,116", None, 4)
            + shape("ellipse", "cream", None, cx=100, cy=104, rx=12, ry=8, extra='opacity="0"')
            + shape("circle", "pink", None, cx=100, cy=100, r=9, extra='opacity="0.5"'))
    write("minigames/catvsdog/cat.svg", w, h, "cat-vs-dog: Maca walking left, 1.7x1.4 world units",
          tail + legs + paws + body + head + eye + face)


def hit():
    w, h = size(1.2, 1.2)
    cx, cy = w / 2, h / 2
    pts = []
    for i in range(20):
        r = (108 if i % 2 == 0 else 62) * (1 if i % 4 else 0.9)
        a = math.radians(i * 18 - 90)
        pts.append("%s,%s" % (n(cx + r * math.cos(a)), n(cy + r * math.sin(a))))
    burst = shape("polygon", "sunny", W, points=" ".join(pts))
    inner = []
    for i in range(16):
        r = 58 if i % 2 == 0 else 34
        a = math.radians(i * 22.5 - 80)
        inner.append("%s,%s" % (n(cx + r * math.cos(a)), n(cy + r * math.sin(a))))
    core = shape("polygon", "pale gold", 5, points=" ".join(inner))
    stars = "".join(path("M%s,%s q3,10 12,12 q-9,2 -12,12 q-3,-10 -12,-12 q9,-2 12,-12Z" % (x, y), "white", 4)
                    for x, y in ((40, 44), (186, 50), (60, 190), (182, 176)))
    write("minigames/catvsdog/hit.svg", w, h, "cat-vs-dog: the bump's burst, 1.2x1.2 world units", burst + core + stars)


def ground():
    w, h = size(12, 3)
    top = 24
    slabs = "".join(path("M%s,%s L%s,%s" % (n(x), top + 70, n(x - 30), n(h)), None, 5, "tint line") for x in range(96, int(w), 192))
    body = (path("M0,%s H%s V%s H0Z" % (top, n(w), n(h)), "white")
            + path("M0,%s H%s V%s H0Z" % (top, n(w), top + 56), "tint grey")
            + path("M0,%s H%s" % (top + 56, n(w)), None, 6, "tint line")
            + path("M0,%s H%s" % (top, n(w)), None, 6, "tint line")
            + slabs
            + path("M0,%s H%s V%s H0Z" % (n(h - 160), n(w), n(h)), None, extra='fill="#ADADAD" opacity="0.45"'))
    write("minigames/catvsdog/ground.svg", w, h, "cat-vs-dog: the pavement, white and greys for tinting, 12x3 world units", body)


def hills():
    w, h = size(12, 2.4)
    far = "M0,%s " % n(h)
    for i in range(0, 13):
        x = i * w / 12
        far += "Q%s,%s %s,%s " % (n(x + w / 24), n(40 + (i % 3) * 30), n(x + w / 12), n(170 + (i % 2) * 40))
    far += "L%s,%s Z" % (n(w), n(h))
    near = "M0,%s " % n(h)
    for i in range(0, 8):
        x = i * w / 7
        near += "Q%s,%s %s,%s " % (n(x + w / 14), n(150 + (i % 2) * 40), n(x + w / 7), n(300))
    near += "L%s,%s Z" % (n(w), n(h))
    write("minigames/catvsdog/hills.svg", w, h, "cat-vs-dog: far hills, greys for tinting, 12x2.4 world units",
          path(far, "tint grey", 6, "tint line") + path(near, "tint shade", 6, "tint line"))


def fence():
    w, h = size(12, 0.9)
    pickets = ""
    for i in range(int(w // 64) + 1):
        x = i * 64 + 8
        pickets += path("M%s,%s V40 L%s,14 L%s,40 V%sZ" % (x, n(h), x + 22, x + 44, n(h)), "white", 5, "tint line")
    rails = (shape("rect", "tint grey", 5, "tint line", x=-10, y=70, width=n(w + 20), height=18)
             + shape("rect", "tint grey", 5, "tint line", x=-10, y=130, width=n(w + 20), height=18))
    write("minigames/catvsdog/fence.svg", w, h, "cat-vs-dog: a picket fence for tinting, 12x0.9 world units", rails + pickets)


def bushes():
    w, h = size(12, 0.8)
    out = ""
    for i in range(16):
        cx = i * 150 + 60 + (i % 3) * 20
        r = 60 + (i % 4) * 12
        out += shape("circle", "tint shade", 5, "tint line", cx=cx, cy=n(h - 10), r=r)
        out += shape("circle", "tint grey", None, cx=cx - r * 0.3, cy=n(h - 10 - r * 0.4), r=r * 0.35, extra='opacity="0.8"')
    write("minigames/catvsdog/bushes.svg", w, h, "cat-vs-dog: bushes for tinting, 12x0.8 world units", out)


def cloud(x, y, s):
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % tuple(n(v) for v in (
        x, y, x - 10 * s, y - 40 * s, x + 40 * s, y - 60 * s, x + 60 * s, y - 40 * s,
        x + 80 * s, y - 80 * s, x + 150 * s, y - 70 * s, x + 150 * s, y - 30 * s,
        x + 190 * s, y - 30 * s, x + 200 * s, y + 10 * s, x + 170 * s, y + 10 * s,
        x + 120 * s, y + 20 * s, x + 40 * s, y + 20 * s, x, y)))
    return path(d, "white", 6, "ink soft")


def sun():
    w, h = size(1.9, 1.9)
    c = w / 2
    glow = shape("circle", "pale gold", None, cx=n(c), cy=n(c), r=150, extra='opacity="0.6"')
    rays = "".join(path("M%s,%s L%s,%s" % (n(c + 125 * math.cos(a)), n(c + 125 * math.sin(a)),
                                          n(c + 170 * math.cos(a)), n(c + 170 * math.sin(a))), None, 10, "sunny dark")
                   for a in [math.radians(d) for d in range(0, 360, 30)])
    write("minigames/catvsdog/sun.svg", w, h, "cat-vs-dog: the day's sun, 1.9x1.9 world units",
          glow + rays + shape("circle", "sunny", 8, "ink soft", cx=n(c), cy=n(c), r=100))


def clouds():
    w, h = size(1.3, 0.6)
    write("minigames/catvsdog/cloud.svg", w, h, "cat-vs-dog: a cloud, 1.3x0.6 world units", cloud(24, 90, 1.1))
    w, h = size(0.7, 0.25)
    write("minigames/catvsdog/birds.svg", w, h, "cat-vs-dog: two far birds, 0.7x0.25 world units",
          "".join(path("M%s,%s q14,-14 28,0 q14,-14 28,0" % (x, y), None, 5, "ink soft") for x, y in ((8, 38), (70, 22))))


def night():
    w, h = size(1.6, 1.6)
    c = w / 2
    moon = (shape("circle", "pale gold", None, cx=n(c), cy=n(c), r=140, extra='opacity="0.25"')
            + shape("circle", "pale gold", 8, "ink soft", cx=n(c), cy=n(c), r=90)
            + shape("circle", "sunny dark", None, cx=n(c - 30), cy=n(c - 20), r=16, extra='opacity="0.5"')
            + shape("circle", "sunny dark", None, cx=n(c + 20), cy=n(c + 30), r=10, extra='opacity="0.5"'))
    write("minigames/catvsdog/moon.svg", w, h, "cat-vs-dog: the evening's moon, 1.6x1.6 world units", moon)
    w, h = size(5.6, 2.6)
    stars = "".join(path("M%s,%s q3,10 12,12 q-9,2 -12,12 q-3,-10 -12,-12 q9,-2 12,-12Z" % (x, y), "pale gold", 3, "ink soft")
                    for x, y in ((60, 80), (240, 200), (400, 50), (560, 280), (160, 400), (680, 120), (960, 420), (820, 300)))
    write("minigames/catvsdog/stars.svg", w, h, "cat-vs-dog: stars of the evening sky, 5.6x2.6 world units", stars)
    w, h = size(12, 2.4)
    roofs = ""
    x = 0
    i = 0
    while x < w:
        bw = 150 + (i * 37) % 80
        bh = 200 + (i * 53) % 200
        top = h - bh
        roofs += path("M%s,%s V%s L%s,%s L%s,%s V%sZ" % (n(x), n(h), n(top + 40), n(x + bw / 2), n(top), n(x + bw), n(top + 40), n(h)),
                      "violet", 6, "ink soft")
        for wy in range(int(top + 80), int(h - 40), 70):
            for wx in (x + bw * 0.3, x + bw * 0.62):
                if (i + wy // 70 + int(wx)) % 3:
                    roofs += shape("rect", "sunny", None, x=n(wx - 14), y=wy, width=28, height=34, rx=4, extra='opacity="0.85"')
        x += bw - 10
        i += 1
    write("minigames/catvsdog/roofs.svg", w, h, "cat-vs-dog: the town's roofs against the evening sky, 12x2.4 world units", roofs)


if __name__ == "__main__":
    dog()
    cat()
    hit()
    ground()
    hills()
    fence()
    bushes()
    sun()
    clouds()
    night()
