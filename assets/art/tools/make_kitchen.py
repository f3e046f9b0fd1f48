#!/usr/bin/env python3
"""Writes the kitchen's sprites into art/kitchen/: the plate, the fifteen foods and the hot
pepper, the refill sparkle and the pepper's fire puffs.

  make_kitchen.py

Every food is 0.7 x 0.7 world units (134.4 px) and is drawn round the box's centre, so each
function below works in -67..67. Foods must tell apart at 67 screen px, so each one gets its
own outline shape and its own main colour; details stay 4 px or more.
"""
from propkit import SHADE, n, shape, path, write, size

W = 7        # food outlines: between the cat's 10 and the detail lines
D = 4.5      # inner details
FOOD = 134.4
HALF = FOOD / 2


def g(body, transform=""):
    return '<g%s>%s</g>' % (' transform="%s"' % transform if transform else "", body)


def clip(cid, d):
    return '<defs><clipPath id="%s"><path d="%s"/></clipPath></defs>' % (cid, d)


def clipped(cid, body):
    return '<g clip-path="url(#%s)">%s</g>' % (cid, body)


def filled_outline(cid, d, colour, inside):
    """A shape with cel shading kept inside it, then its ink outline on top."""
    return (clip(cid, d) + path(d, colour) + clipped(cid, inside) + path(d, None, W))


# ------------------------------------------------------------------ foods

def fish(p):
    body = ("M-50,2 C-42,-24 -10,-34 16,-24 C26,-20 33,-12 38,-4 L56,-22 C61,-26 66,-22 64,-17 "
            "L56,2 L64,20 C66,25 61,29 56,25 L38,8 C33,15 25,22 16,26 C-10,36 -42,28 -50,2Z")
    inside = (path("M-60,6 C-30,14 10,14 46,4 L70,40 L-70,40Z", "sky")
              + path("M-60,10 C-30,20 10,22 46,10 L70,40 L-70,40Z", None, extra=SHADE)
              + path("M-14,-8 q6,6 0,12 M-2,-8 q6,6 0,12 M10,-6 q5,5 0,10", None, D, extra='opacity="0.35"'))
    top_fin = path("M-20,-27 C-14,-42 6,-44 16,-30", "blue", W)
    return g(top_fin + filled_outline(p + "-body", body, "blue", inside)
             + path("M-30,-16 C-22,-8 -22,8 -30,16", None, D)
             + shape("circle", "white", D, cx=-38, cy=-4, r=7)
             + shape("circle", "pupil", None, cx=-37, cy=-3.5, r=3.6)
             + path("M-6,-26 C6,-30 16,-26 22,-20", None, 4, "white", 'opacity="0.7"'),
             "translate(-5,2) rotate(-12) scale(0.94)")


def sardine_tin(p):
    side = path("M-58,-4 L-58,24 C-58,34 -48,40 -38,40 L30,40 C40,40 48,34 48,24 L48,-4Z", "steel", W)
    rim = ("M-40,-32 L32,-32 C42,-32 50,-24 50,-14 L50,0 C50,10 42,18 32,18 L-40,18 "
           "C-50,18 -58,10 -58,0 L-58,-14 C-58,-24 -50,-32 -40,-32Z")
    oil = ("M-36,-24 L28,-24 C36,-24 40,-20 40,-12 L40,-2 C40,6 36,10 28,10 L-36,10 "
           "C-44,10 -48,6 -48,-2 L-48,-12 C-48,-20 -44,-24 -36,-24Z")

    def sardine(y, dx):
        b = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % (
            n(-44 + dx), n(y), n(-34 + dx), n(y - 9), n(14 + dx), n(y - 8), n(24 + dx), n(y),
            n(14 + dx), n(y + 8), n(-34 + dx), n(y + 9), n(-44 + dx), n(y)))
        tail = "M%s,%s L%s,%s L%s,%sZ" % (n(22 + dx), n(y), n(34 + dx), n(y - 7), n(34 + dx), n(y + 7))
        return (path(tail, "blue", D) + path(b, "steel", D)
                + path("M%s,%s C%s,%s %s,%s %s,%s" % (n(-34 + dx), n(y - 3), n(-14 + dx), n(y - 8),
                                                      n(6 + dx), n(y - 7), n(20 + dx), n(y - 2)),
                       None, 4.5, "blue")
                + shape("circle", "pupil", None, cx=-36 + dx, cy=y - 1, r=2.4))
    roll = (shape("rect", "steel", W, x=42, y=-40, width=18, height=62, rx=9)
            + path("M46,-26 H56 M46,-12 H56 M46,2 H56", None, 3.5, extra='opacity="0.5"')
            + path("M51,-40 V-50", None, 9) + path("M51,-40 V-50", None, 3, "steel")
            + shape("ellipse", "steel", D, cx=51, cy=-56, rx=10, ry=6)
            + shape("ellipse", "white", None, cx=51, cy=-56, rx=4, ry=2))
    return g(side + path("M-58,4 C-40,14 30,14 48,4 L48,40 L-58,40Z", None, extra=SHADE)
             + path(side[side.index('d="') + 3:side.index('" ')], None, W) + path(rim, "steel", W)
             + clip(p + "-oil", oil) + path(oil, "pale gold")
             + clipped(p + "-oil", sardine(-15, 0) + sardine(-3, 6) + sardine(9, 2)) + path(oil, None, D)
             + path("M-46,24 L-42,34", None, D, "white", 'opacity="0.8"')
             + roll, "translate(0,8)")


def drumstick(p):
    meat = "M-8,-52 C18,-56 40,-36 36,-10 C34,6 22,16 10,22 L-4,30 C-22,38 -44,28 -48,6 C-52,-20 -34,-48 -8,-52Z"
    inside = (path("M-60,10 C-40,30 10,24 40,-6 L60,60 L-60,60Z", None, extra=SHADE)
              + path("M-30,-30 C-24,-40 -10,-44 2,-42", None, 7, "white", 'opacity="0.55"')
              + shape("circle", "white", None, cx=-6, cy=-30, r=3.5, extra='opacity="0.55"'))
    bone = (path("M0,24 L26,48", None, 22) + path("M0,24 L26,48", None, 12, "cream")
            + shape("circle", "cream", W, cx=24, cy=56, r=10) + shape("circle", "cream", W, cx=34, cy=46, r=10)
            + path("M2,24 L28,48", None, 12, "cream"))
    return g(bone + filled_outline(p + "-meat", meat, "roast", inside), "translate(2,-6)")


def cheese(p):
    side = "M-58,42 L48,42 L48,-6 Z"
    top = "M-58,42 L48,-6 L58,-34 L-48,14 Z"
    end = "M48,42 L58,14 L58,-34 L48,-6 Z"
    holes = (shape("ellipse", "sunny dark", D, cx=22, cy=26, rx=9, ry=7)
             + shape("ellipse", "sunny dark", D, cx=-10, cy=34, rx=7, ry=4.5)
             + shape("circle", "sunny dark", D, cx=38, cy=10, r=4.5)
             # holes cut into the sloping top, squashed by it
             + shape("ellipse", "sunny dark", D, cx=16, cy=0, rx=9, ry=4.5, transform="rotate(-24 16 0)")
             + shape("ellipse", "sunny dark", D, cx=-18, cy=20, rx=6, ry=3, transform="rotate(-24 -18 20)"))
    return g(path(end, "sunny dark", W) + shape("circle", None, D, cx=53, cy=14, r=3.5)
             + path(top, "pale gold", W) + path(side, "sunny", W) + holes
             + path("M-36,22 L2,5", None, 5, "white", 'opacity="0.8"'), "translate(0,4)")


def milk_bowl(p):
    bowl = "M-60,-8 C-58,22 -40,40 -22,42 L22,42 C40,40 58,22 60,-8Z"
    inside = (path("M-60,14 C-40,34 40,34 60,14 L60,60 L-60,60Z", None, extra=SHADE)
              # a white paw print on the bowl's side
              + shape("ellipse", "white", None, cx=0, cy=31, rx=10, ry=7.5)
              + shape("circle", "white", None, cx=-13, cy=20, r=4.5) + shape("circle", "white", None, cx=0, cy=16, r=4.5)
              + shape("circle", "white", None, cx=13, cy=20, r=4.5))
    return g(filled_outline(p + "-bowl", bowl, "blue", inside)
             + shape("ellipse", "blue", W, cx=0, cy=-8, rx=60, ry=17)
             + shape("ellipse", "white", D, cx=0, cy=-8, rx=49, ry=11)
             + path("M-30,-12 C-20,-16 -6,-17 6,-16", None, 4, "glass")
             # a drop leaping out
             + path("M22,-40 C26,-32 30,-28 30,-24 C30,-19 26,-16 22,-16 C18,-16 14,-19 14,-24 C14,-28 18,-32 22,-40Z", "white", D), "translate(0,6)")


def sushi(p):
    def maki(x, y):
        r, ry, h = 25, 16, 22
        side = "M%s,%s L%s,%s A%s,%s 0 0,0 %s,%s L%s,%s Z" % (
            n(x - r), n(y), n(x - r), n(y + h), r, ry, n(x + r), n(y + h), n(x + r), n(y))
        return (path(side, "nori", W)
                + path("M%s,%s A%s,%s 0 0,0 %s,%s" % (n(x - r + 6), n(y + h - 2), r, ry, n(x + r - 10), n(y + h + 10)),
                       None, 4, "white", 'opacity="0.25"')
                + shape("ellipse", "nori", W, cx=x, cy=y, rx=r, ry=ry)
                + shape("ellipse", "white", None, cx=x, cy=y, rx=r - 6, ry=ry - 5)
                + path("M%s,%s l4,-2 M%s,%s l4,1 M%s,%s l-3,-3" % (n(x - 14), n(y - 2), n(x + 9), n(y + 5), n(x + 12), n(y - 5)),
                       None, 3.5, "foam shade")
                + shape("ellipse", "salmon", D, cx=x - 1, cy=y, rx=8, ry=6)
                + shape("ellipse", "leaf", None, cx=x + 5, cy=y + 1, rx=3, ry=2.6))
    return g(maki(-26, -26) + maki(26, -26) + maki(0, 8), "translate(0,6)")


def shrimp(p):
    import math
    segs = []
    cx, cy, R = 2, 4, 30
    # from the tail (lower left) over the back to the head (right), each segment a plump oval
    for i in range(7):
        a = math.radians(200 - i * 34)
        r = 11 + i * 2.4
        x, y = cx + R * math.cos(a), cy - R * math.sin(a)
        segs.append((x, y, r, 200 - i * 34))
    out = []
    tx, ty = segs[0][0], segs[0][1]
    out.append(path("M%s,%s l-20,-4 l4,14 Z M%s,%s l-14,14 l14,4 Z" % (n(tx - 4), n(ty), n(tx - 2), n(ty + 2)), "coral", D))
    for x, y, r, deg in segs:
        out.append(shape("ellipse", "coral", D, cx=x, cy=y, rx=r, ry=r * 0.9,
                         transform="rotate(%s %s %s)" % (n(-deg + 90), n(x), n(y))))
    hx, hy, hr, _ = segs[-1]
    out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (n(hx + 4), n(hy - hr + 4), n(hx + 20), n(hy - 40), n(hx - 6), n(hy - 54), n(hx - 22), n(hy - 50)), None, 3.5))
    out.append(path("M%s,%s C%s,%s %s,%s %s,%s" % (n(hx + 8), n(hy - hr + 6), n(hx + 30), n(hy - 34), n(hx + 16), n(hy - 52), n(hx + 4), n(hy - 60)), None, 3.5))
    # stripes across the back and light along it
    for x, y, r, deg in segs[1:-1]:
        a = math.radians(deg)
        out.append(path("M%s,%s L%s,%s" % (n(x + r * 0.8 * math.cos(a)), n(y - r * 0.8 * math.sin(a)),
                                             n(x + r * 0.2 * math.cos(a)), n(y - r * 0.2 * math.sin(a))), None, 5, "salmon"))
    out.append(path("M-26,-8 C-20,-26 -4,-32 12,-30", None, 5, "white", 'opacity="0.55"'))
    out.append(shape("circle", "pupil", None, cx=hx + 6, cy=hy - 4, r=4.5))
    out.append(shape("circle", "white", None, cx=hx + 4.5, cy=hy - 5.5, r=1.6))
    return g("".join(out), "translate(-2,10)")


def cupcake(p):
    liner = "M-40,2 L-30,50 L30,50 L40,2Z"
    inside = "".join(path("M%s,2 L%s,50" % (n(x), n(x * 0.75)), None, D, extra='opacity="0.45"') for x in (-24, -8, 8, 24))
    inside += path("M-50,30 H50 V60 H-50Z", None, extra=SHADE)
    frost = ("M-48,4 C-56,-4 -52,-16 -40,-16 C-44,-30 -28,-38 -18,-30 C-18,-46 4,-50 10,-38 "
             "C20,-44 36,-36 30,-24 C46,-22 52,-6 44,4 C30,10 -30,10 -48,4Z")
    fin = (path("M-40,-6 C-26,0 10,0 34,-8", None, D, extra='opacity="0.5"')
           + path("M-24,-24 C-12,-20 6,-20 18,-26", None, D, extra='opacity="0.5"'))
    sprinkles = "".join(shape("rect", c, None, x=x - 5, y=y - 2, width=10, height=4.5, rx=2.2,
                              transform="rotate(%s %s %s)" % (a, x, y))
                        for c, x, y, a in (("sunny", -26, -8, 30), ("blue", 20, -12, -25), ("white", -4, -2, 70),
                                           ("sunny", 8, -26, -60), ("teal", -30, -20, 10)))
    cherry = (path("M10,-52 C12,-60 18,-64 24,-66", None, 4.5) + shape("circle", "red", W, cx=6, cy=-46, r=10)
              + shape("circle", "white", None, cx=3, cy=-49, r=3))
    return g(filled_outline(p + "-liner", liner, "teal", inside)
             + filled_outline(p + "-frost", frost, "rose", fin + sprinkles
                              + path("M-36,-10 C-38,-16 -34,-20 -28,-20", None, 5, "white", 'opacity="0.6"'))
             + cherry, "translate(0,6)")


def cookie(p):
    # the round cookie with a bite out of its upper right
    d = ("M27.3,-44.7 A52,52 0 1,0 50.8,-11.1 A14,14 0 0,1 38,-18 A14,14 0 0,1 34,-28 "
         "A14,14 0 0,1 27.3,-44.7Z")
    inside = (path("M-60,20 C-40,56 30,60 58,14 L60,60 L-60,60Z", None, extra=SHADE)
              + "".join(path("M%s,%s c4,-4 10,-2 10,3 c0,6 -8,8 -11,4 c-2,-2 -1,-5 1,-7Z" % (x, y), "wood dark", None)
                        for x, y in ((-30, -24), (-4, -32), (-36, 8), (-10, 0), (16, 10), (-14, 28), (14, -14), (30, 24)))
              + path("M-36,-36 C-28,-44 -16,-48 -6,-48", None, 5, "white", 'opacity="0.5"'))
    crumbs = (shape("circle", "cookie", D, cx=52, cy=-32, r=4.5) + shape("circle", "cookie", D, cx=44, cy=-46, r=3))
    return g(filled_outline(p + "-cookie", d, "cookie", inside) + crumbs, "translate(-2,4)")


def sausage(p):
    s = "M-46,-18 C-28,0 28,0 46,-18 C56,-28 68,-10 60,2 C42,40 -42,40 -60,2 C-68,-10 -56,-28 -46,-18Z"
    inside = (path("M-64,12 C-30,44 30,44 64,12 L64,60 L-64,60Z", None, extra=SHADE)
              + "".join(path("M%s,%s l%s,%s" % (x, y, dx, dy), None, 5.5, extra='opacity="0.5"')
                        for x, y, dx, dy in ((-34, 0, 10, 16), (-12, 6, 8, 16), (12, 6, 6, 16), (34, 0, 4, 16)))
              + path("M-48,-8 C-30,8 26,8 46,-8", None, 5, "white", 'opacity="0.55"'))
    mustard = path("M-38,4 L-29,-3 L-20,10 L-10,1 L0,12 L10,1 L20,10 L29,-3 L38,4", None, 5.5, "sunny")
    ends = (path("M-60,-4 l-5,-7 M60,-4 l5,-7", None, D))
    return g(ends + filled_outline(p + "-s", s, "sausage", inside) + mustard, "translate(0,4) rotate(-8)")


def fried_egg(p):
    white = ("M-10,-46 C8,-54 30,-44 36,-30 C50,-30 60,-12 52,4 C62,20 46,44 24,40 "
             "C12,54 -18,52 -28,38 C-50,40 -62,18 -52,2 C-64,-14 -48,-36 -30,-32 C-26,-40 -18,-44 -10,-46Z")
    inside = path("M-60,20 C-40,44 20,56 60,20 L60,60 L-60,60Z", "foam shade")
    yolk_d = "M-4,-18 A22,22 0 1,1 -4,26 A22,22 0 1,1 -4,-18Z"
    return g(filled_outline(p + "-white", white, "white", inside)
             + clip(p + "-yolk", yolk_d) + path(yolk_d, "sunny")
             + clipped(p + "-yolk", path("M-30,10 C-20,30 10,34 24,14 L30,40 L-30,40Z", "orange dark"))
             + path(yolk_d, None, W)
             + shape("ellipse", "white", None, cx=-12, cy=-4, rx=7, ry=5, transform="rotate(-30 -12 -4)"), "translate(0,2)")


def salmon(p):
    top = "M-52,-14 C-40,-30 -6,-40 28,-34 C46,-30 58,-22 56,-10 C50,2 20,6 -8,6 C-30,6 -50,2 -52,-14Z"
    side = "M-52,-14 C-50,2 -30,6 -8,6 C20,6 50,2 56,-10 L54,10 C48,24 20,30 -8,30 C-32,30 -52,24 -54,8Z"
    stripes = "".join(path("M%s,%s c6,6 6,14 0,20" % (x, y), None, 5, "cream")
                      for x, y in ((-34, -22), (-16, -28), (2, -30), (20, -28), (36, -24)))
    leaf = (path("M30,-40 C44,-56 60,-52 62,-40 C50,-32 38,-32 30,-40Z", "leaf", D)
            + path("M32,-40 C42,-44 50,-44 58,-42", None, 3.5))
    lemon = (shape("circle", "sunny", W, cx=-38, cy=-34, r=16) + shape("circle", "pale gold", None, cx=-38, cy=-34, r=9)
             + path("M-38,-43 V-25 M-47,-34 H-29", None, 3.5, "sunny"))
    return g(path(side, "salmon", W) + path(side, None, extra=SHADE)
             + path("M-54,16 C-40,30 40,30 54,16 L54,10 C48,24 20,30 -8,30 C-32,30 -52,24 -54,8Z", "steel", None)
             + path(side, None, W)
             + clip(p + "-top", top) + path(top, "salmon") + clipped(p + "-top", stripes) + path(top, None, W)
             + lemon + leaf, "translate(0,14)")


def meatball_fork(p):
    # drawn standing up, then leant over: handle, a flat head, three tines, the ball on them
    r, cy = 27, -50
    tines = "".join(path("M%s,0 V%s" % (x, cy + 6), None, 11) + path("M%s,0 V%s" % (x, cy + 6), None, 4, "steel")
                    for x in (-10, 0, 10))
    handle = path("M0,66 V20", None, 17) + path("M0,66 V20", None, 8, "steel")
    head = path("M-15,-4 L15,-4 C15,10 8,20 0,24 C-8,20 -15,10 -15,-4Z", "steel", W)
    ball_d = "M0,%s A%s,%s 0 1,1 -0.1,%sZ" % (n(cy - r), r, r, n(cy - r))
    sauce = ("M-26,-58 C-20,-80 20,-82 26,-58 C25,-52 23,-50 21,-50 C18,-50 18,-56 15,-57 "
             "C11,-58 11,-46 6,-46 C1,-46 3,-56 -2,-57 C-7,-58 -8,-50 -13,-50 C-18,-50 -18,-56 -26,-58Z")
    inside = (path("M-30,-44 C-14,-20 14,-20 30,-44 L30,-10 L-30,-10Z", None, extra=SHADE)
              + "".join(shape("circle", "wood dark", None, cx=x, cy=y, r=2.8)
                        for x, y in ((-12, -42), (8, -36), (16, -46), (-2, -30), (-18, -54)))
              + path(sauce, "red") + path("M-14,-66 C-8,-72 2,-74 10,-73", None, 4.5, "white", 'opacity="0.6"'))
    body = (handle + tines + head + filled_outline(p + "-ball", ball_d, "meatball", inside)
            + path(sauce, None, D))
    return g(body, "translate(6,14) rotate(38) scale(0.92)")


def yoghurt(p):
    cup = "M-42,-18 L-32,48 C-30,54 30,54 32,48 L42,-18Z"
    inside = (path("M-44,4 L44,4 L44,30 L-44,30Z", "lavender")
              + path("M-4,10 C4,8 10,14 8,20 C6,26 -2,28 -6,22 C-10,16 -10,12 -4,10Z", "red", None)
              + path("M-6,10 l2,-5 l4,4", None, 3.5, "leaf")
              + path("M20,-30 L30,60 L60,60 L60,-30Z", None, extra=SHADE)
              + path("M-30,-10 L-22,42", None, 6, "white", 'opacity="0.8"'))
    lid = path("M10,-26 C16,-52 40,-58 56,-46 C58,-34 44,-20 26,-18Z", "steel", W)
    return g(filled_outline(p + "-cup", cup, "white", inside)
             + shape("ellipse", "white", W, cx=0, cy=-18, rx=44, ry=12)
             + shape("ellipse", "pink", D, cx=0, cy=-18, rx=35, ry=7)
             + path("M-20,-20 C-10,-23 0,-23 8,-22", None, 3.5, "white", 'opacity="0.8"')
             + lid + path("M20,-30 C26,-42 38,-46 48,-44", None, 3.5, "white"), "translate(0,4)")


def tuna_can(p):
    can = "M-48,-16 L-48,30 A48,14 0 0,0 48,30 L48,-16Z"
    inside = (path("M-50,-2 A50,14 0 0,0 50,-2 L50,20 A50,14 0 0,1 -50,20Z", "teal dark")
              # a small white fish on the label
              + path("M-12,10 C-4,2 10,2 16,10 C10,18 -4,18 -12,10Z M16,10 l8,-6 v12Z", "white", None)
              + shape("circle", "teal dark", None, cx=-5, cy=9, r=2)
              + path("M26,-20 L50,-20 L50,50 L26,50Z", None, extra=SHADE)
              + path("M-40,0 V36", None, 5, "white", 'opacity="0.6"'))
    lid = (shape("ellipse", "steel", W, cx=6, cy=-44, rx=42, ry=13, transform="rotate(-14 6 -44)")
           + shape("ellipse", None, D, cx=6, cy=-44, rx=32, ry=8, transform="rotate(-14 6 -44)",
                   extra='opacity="0.5"'))
    flakes = (path("M-36,-18 C-30,-26 -16,-24 -10,-20 C-4,-28 12,-26 16,-20 C22,-26 36,-22 36,-16 "
                   "C30,-10 -30,-10 -36,-18Z", "tuna", D)
              + path("M-20,-20 l6,2 M6,-20 l6,3 M22,-18 l4,2", None, 3.5, "salmon"))
    return g(lid + filled_outline(p + "-can", can, "steel", inside)
             + shape("ellipse", "steel", W, cx=0, cy=-16, rx=48, ry=14)
             + shape("ellipse", "tuna", D, cx=0, cy=-16, rx=39, ry=9) + flakes, "translate(0,10)")


def hot_pepper(p):
    pepper = ("M-26,-30 C-12,-34 0,-26 6,-12 C14,8 30,24 50,34 C58,38 56,46 46,46 "
              "C16,46 -18,34 -34,8 C-44,-8 -40,-26 -26,-30Z")
    inside = (path("M-50,0 C-40,30 0,46 60,44 L60,60 L-60,60Z", None, extra=SHADE)
              + path("M-28,-16 C-28,2 -14,20 10,32", None, 6, "white", 'opacity="0.6"'))
    stem = (path("M-34,-26 C-30,-40 -14,-40 -8,-30 C-14,-22 -28,-20 -34,-26Z", "leaf", W)
            + path("M-22,-36 C-24,-46 -20,-54 -12,-58", None, 12) + path("M-22,-36 C-24,-46 -20,-54 -12,-58", None, 5, "leaf"))
    flame = ('<g transform="translate(38,-30) scale(1.25) translate(-52,20)">'
             + path("M44,-6 C34,-16 40,-32 50,-44 C52,-34 60,-32 60,-22 C64,-28 64,-14 62,-8 C58,0 48,2 44,-6Z", "red", 4)
             + path("M48,-8 C44,-14 48,-24 52,-30 C54,-22 58,-20 58,-14 C58,-8 52,-4 48,-8Z", "sunny", None) + "</g>")
    heat = (path("M4,-34 c-4,-6 4,-10 0,-16", None, D, extra='opacity="0.7"')
            + path("M16,-24 c-4,-6 4,-10 0,-16", None, D, extra='opacity="0.7"'))
    return g(filled_outline(p + "-pepper", pepper, "chili", inside) + stem + flame + heat, "translate(-6,10)")


FOODS = [
    ("fish", fish), ("sardine tin", sardine_tin), ("chicken drumstick", drumstick),
    ("cheese wedge", cheese), ("milk bowl", milk_bowl), ("sushi rolls", sushi), ("shrimp", shrimp),
    ("cupcake", cupcake), ("cookie", cookie), ("sausage", sausage), ("fried egg", fried_egg),
    ("salmon steak", salmon), ("meatball on a fork", meatball_fork), ("yoghurt cup", yoghurt),
    ("tuna can", tuna_can),
]


def write_food(name, title, draw, prefix):
    body = '<g transform="translate(%s,%s)">%s</g>' % (n(HALF), n(HALF), draw(prefix))
    write("kitchen/%s.svg" % name, FOOD, FOOD, "kitchen food: %s. 0.7x0.7 world units, drawn round its centre." % title, body)


# ------------------------------------------------------------------ plate and effects

def plate():
    w, h = size(1.1, 0.35)
    cx, cy = w / 2, 30
    body = (shape("ellipse", "white", W, cx=cx, cy=cy + 9, rx=98, ry=26)
            + shape("ellipse", None, None, cx=cx, cy=cy + 9, rx=98, ry=26, extra=SHADE)
            + shape("ellipse", "white", W, cx=cx, cy=cy, rx=100, ry=25)
            + shape("ellipse", "teal", None, cx=cx, cy=cy, rx=88, ry=19)
            + shape("ellipse", "white", None, cx=cx, cy=cy, rx=82, ry=16)
            + shape("ellipse", "foam shade", D, cx=cx, cy=cy + 1, rx=62, ry=11)
            + path("M%s,%s A62,11 0 0,1 %s,%s" % (n(cx - 62), n(cy + 1), n(cx + 62), n(cy + 1)), None, 5, extra='opacity="0.18"')
            + path("M%s,%s C%s,%s %s,%s %s,%s" % (n(cx - 80), n(cy + 4), n(cx - 78), n(cy - 8), n(cx - 60), n(cy - 14), n(cx - 40), n(cy - 16)),
                   None, 5, "white"))
    write("kitchen/plate.svg", w, h, "kitchen: the plate under the food, seen from slightly above. 1.1x0.35 world units.", body)


def sparkle(x, y, r, colour="pale gold", width=6):
    k = r * 0.22
    d = ("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
        n(x), n(y - r), n(x + k), n(y - k), n(x + r), n(y), n(x + k), n(y + k), n(x), n(y + r),
        n(x - k), n(y + k), n(x - r), n(y), n(x - k), n(y - k), n(x), n(y - r)))
    return path(d, colour, width)


def sparkle_refill():
    w, h = size(0.8, 0.8)
    body = (sparkle(76.8, 74, 50, "pale gold", 7) + sparkle(76.8, 74, 20, "sunny", None)
            + sparkle(28, 30, 18, "pale gold", 5) + sparkle(128, 34, 22, "sunny", 5)
            + sparkle(126, 118, 15, "pale gold", 5) + sparkle(30, 120, 12, "sunny", 4.5)
            + shape("circle", "pale gold", 4, cx=108, cy=140, r=5) + shape("circle", "sunny", 4, cx=52, cy=10, r=4.5)
            + shape("circle", "pale gold", 4, cx=10, cy=76, r=4.5) + shape("circle", "sunny", 4, cx=146, cy=80, r=4))
    write("kitchen/sparkle_refill.svg", w, h, "kitchen: sparkles when the plate refills. 0.8x0.8 world units.", body)


def flame(x, y, s, outer, mid, core):
    o = ("M0,36 C-24,36 -36,18 -32,0 C-30,-12 -20,-18 -18,-30 C-10,-22 -8,-16 -8,-12 C-4,-28 6,-40 4,-56 "
         "C18,-44 26,-30 24,-14 C28,-18 30,-24 30,-28 C38,-16 40,0 34,14 C28,28 16,36 0,36Z")
    m = "M0,30 C-16,30 -24,18 -20,6 C-18,-2 -12,-6 -10,-14 C-4,-8 -2,-4 -2,0 C2,-12 8,-20 8,-30 C18,-20 22,-8 20,4 C24,2 26,0 26,-4 C30,8 26,30 0,30Z"
    c = "M0,28 C-10,28 -14,20 -12,12 C-10,6 -6,4 -4,-2 C0,4 2,8 2,10 C6,4 8,0 8,-6 C14,2 16,12 12,20 C8,26 4,28 0,28Z"
    t = 'transform="translate(%s,%s) scale(%s)"' % (n(x), n(y), n(s))
    return ('<g %s>' % t + path(o, outer, 8 / s) + path(m, mid) + path(c, core)
            + path("M-22,4 C-22,-4 -18,-10 -14,-14", None, 5 / s, "white", 'opacity="0.5"') + "</g>")


def puff(x, y, r, colour):
    return (shape("circle", colour, 6, cx=x, cy=y, r=r)
            + shape("circle", "white", None, cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.3, extra='opacity="0.5"'))


def pepper_flame():
    w, h = size(1, 1)
    body = (puff(30, 150, 14, "orange dark") + puff(164, 142, 11, "sunny") + puff(160, 40, 8, "red")
            + flame(50, 96, 0.95, "red", "orange dark", "sunny")
            + flame(142, 100, 0.9, "red", "orange dark", "sunny")
            + flame(96, 116, 1.45, "chili", "orange dark", "sunny")
            + shape("circle", "pale gold", None, cx=96, cy=146, r=8) + puff(40, 30, 7, "sunny"))
    write("kitchen/pepper_flame.svg", w, h, "kitchen: little fire puffs for the hot pepper. 1x1 world units.", body)


def main():
    for i, (title, draw) in enumerate(FOODS):
        write_food("food_%02d" % i, title, draw, "food-%02d" % i)
    write_food("food_hot", "the hot chili pepper", hot_pepper, "food-hot")
    plate()
    sparkle_refill()
    pepper_flame()


if __name__ == "__main__":
    main()
