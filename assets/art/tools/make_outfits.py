#!/usr/bin/env python3
"""Writes the cat's outfits, art/Odela/Textura0.svg ... Textura10.svg.

  make_outfits.py

An outfit is one overlay for the rig part Body: the same viewBox (394 x 449) and the same
cat-space translate as cat/body.svg, so the game draws it with the body's size, pivot and
position, just in front of the body. Everything is clipped to the body's outline and the outline
is drawn again on top, so a garment never spills past her silhouette and her edge stays one ink
line. The head hides the body above about y = -375 and the arms hang over x = 70..210 between
y = -330 and -130: what must be seen (bows, emblems, numbers) sits in the middle column.
Textura0 is "no outfit": the frame with nothing in it.
"""
import math, re

from propkit import SHADE, n, shape, path, write

VIEW_W, VIEW_H = 394, 449
TRANSLATE = "translate(197,449)"
BODY = ("M0,-442 C72,-442 122,-424 142,-372 C166,-306 192,-214 190,-138 C188,-66 124,-34 0,-34 "
        "C-124,-34 -188,-66 -190,-138 C-192,-214 -166,-306 -142,-372 C-122,-424 -72,-442 0,-442Z")
# the body's own shadow, low and round; garments darken in the same place
LOW = "M-200,-190 C-150,-90 -80,-60 0,-60 C80,-60 150,-90 200,-190 L200,0 L-200,0Z"
W = 8        # garment edges
D = 5        # seams, folds, stitches
FAR = 230    # past the body on every side; the body clip trims it
# The arms' shoulder caps are plain fur circles of radius 36 round their pivots, drawn over the
# outfit; a sleeve is a ring round them, so at any angle of the arm she wears short sleeves.
SHOULDERS = ((-104, -312), (104, -312))
CAP = 36


def mirror(d):
    """The same path reflected about x = 0 (numbers are written as x,y pairs after a command)."""
    out, tokens = [], re.findall(r"[A-Za-z]|-?[\d.]+", d)
    i, cmd, k = 0, "", 0
    while i < len(tokens):
        t = tokens[i]
        if t[0].isalpha():
            cmd, k = t, 0
            out.append(t)
            i += 1
            continue
        if cmd in ("H", "h"):
            out.append(n(-float(t)))
        elif cmd in ("V", "v"):
            out.append(t)
        elif cmd in ("A", "a"):
            # rx ry rot large sweep x y: flip the sweep and x
            arc = tokens[i:i + 7]
            out.append(" ".join([arc[0], arc[1], arc[2], arc[3], str(1 - int(arc[4])), n(-float(arc[5])), arc[6]]))
            i += 7
            continue
        else:
            out.append(n(-float(t)) if k % 2 == 0 else t)
            k += 1
        i += 1
    return " ".join(out)


class Outfit:
    def __init__(self, number):
        self.p = "textura%d" % number
        self.defs = ['<clipPath id="%s-body"><path d="%s"/></clipPath>' % (self.p, BODY)]
        self.parts = []
        self.count = 0

    def garment(self, d, colour, inner="", edge=W, low=True):
        """A piece of cloth: its fill, whatever is printed on it, the body's low shade, its edge."""
        self.count += 1
        cid = "%s-cloth%d" % (self.p, self.count)
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        shade = path(LOW, None, extra=SHADE) if low else ""
        self.parts.append(path(d, colour) + '<g clip-path="url(#%s)">%s%s</g>' % (cid, inner, shade)
                          + (path(d, None, edge) if edge else ""))

    def add(self, *items):
        self.parts.extend(items)

    def sleeves(self, colour, reach=12, trim=None, folds=0):
        """Short sleeves: a ring reach px wide round each shoulder cap, with an optional cuff trim."""
        for x, y in SHOULDERS:
            r = CAP + reach
            self.parts.append(shape("circle", colour, W, cx=x, cy=y, r=r))
            if folds:
                self.parts.append("".join(
                    path("M%s,%s L%s,%s" % (n(x + (CAP + 2) * math.cos(a)), n(y + (CAP + 2) * math.sin(a)),
                                           n(x + (r - 6) * math.cos(a)), n(y + (r - 6) * math.sin(a))), None, 4,
                         extra='opacity="0.4"')
                    for a in (math.radians(d) for d in range(-160, 20, 180 // folds))))
            if trim:
                self.parts.append(shape("circle", None, 6, trim, cx=x, cy=y, r=r - 7))

    def svg(self):
        return ('<g transform="%s">\n<defs>%s</defs>\n<g clip-path="url(#%s-body)">\n%s\n</g>\n%s\n</g>'
                % (TRANSLATE, "".join(self.defs), self.p, "\n".join(self.parts), path(BODY, None, 10)))


def hline(y, sag, colour, width, x=FAR, extra=""):
    return path("M%s,%s C%s,%s %s,%s %s,%s" % (n(-x), n(y), n(-x / 3), n(y + sag), n(x / 3), n(y + sag), n(x), n(y)),
                None, width, colour, extra)


def above(y_side, y_mid):
    """The part of the body above a hem that dips from y_side at the flanks to y_mid in the middle."""
    sag = (y_mid - y_side) * 4 / 3
    return "M%s,-460 H%s V%s C%s,%s %s,%s %s,%sZ" % (
        -FAR, FAR, n(y_side), FAR / 3, n(y_side + sag), -FAR / 3, n(y_side + sag), -FAR, n(y_side))


def button(x, y, r, colour):
    return (shape("circle", colour, 5, cx=x, cy=y, r=r)
            + shape("circle", "white", None, cx=x - r * 0.35, cy=y - r * 0.35, r=max(2.5, r * 0.3), extra='opacity="0.7"'))


def snowflake(x, y, r, width=6):
    arms = []
    for k in range(6):
        a = math.radians(90 + k * 60)
        ex, ey = x + r * math.cos(a), y - r * math.sin(a)
        arms.append("M%s,%s L%s,%s" % (n(x), n(y), n(ex), n(ey)))
        bx, by = x + r * 0.6 * math.cos(a), y - r * 0.6 * math.sin(a)
        for s in (-1, 1):
            b = a + s * math.radians(40)
            arms.append("M%s,%s L%s,%s" % (n(bx), n(by), n(bx + r * 0.32 * math.cos(b)), n(by - r * 0.32 * math.sin(b))))
    return path(" ".join(arms), None, width, "white")


def sparkle(x, y, r, colour):
    k = r * 0.25
    return path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
        n(x), n(y - r), n(x + k), n(y - k), n(x + r), n(y), n(x + k), n(y + k), n(x), n(y + r),
        n(x - k), n(y + k), n(x - r), n(y), n(x - k), n(y - k), n(x), n(y - r)), colour)


# ------------------------------------------------------------------ the outfits

def bow_tie(o):
    wing = "M-12,-358 L-60,-384 C-78,-378 -82,-324 -62,-310 L-12,-328Z"
    dots = ((-40, -354), (-62, -336), (-36, -326), (-58, -362))
    folds = "M-18,-346 C-30,-348 -40,-352 -48,-358 M-18,-338 C-30,-336 -40,-332 -50,-326"
    for sx in (1, -1):
        o.garment(wing if sx > 0 else mirror(wing), "red",
                  "".join(shape("circle", "white", None, cx=sx * x, cy=y, r=5) for x, y in dots)
                  + path("M-80,-322 L80,-322 L80,-290 L-80,-290Z", None, extra=SHADE), low=False)
        o.add(path(folds if sx > 0 else mirror(folds), None, D))
    o.garment("M-16,-358 C-16,-366 16,-366 16,-358 L16,-326 C16,-318 -16,-318 -16,-326Z", "red",
              path("M-20,-334 H20 V-310 H-20Z", None, extra=SHADE), low=False)
    o.add(path("M-8,-356 C-4,-358 4,-358 8,-356", None, 4, "white", 'opacity="0.8"'))


def sailor_top(o):
    stripes = "".join(hline(y, 14, "navy", 16) for y in range(-352, -170, 40))
    o.garment(above(-178, -150), "white", stripes + hline(-170, 28, "navy", 26))
    collar = "M-158,-410 L-150,-386 L0,-256 L150,-386 L158,-410 L104,-410 L0,-314 L-104,-410Z"
    o.sleeves("white", 12, trim="navy")
    o.garment(collar, "navy", path("M-138,-388 L0,-270 L138,-388", None, 5, "white"), low=False)
    # the neckerchief's knot and its two tails
    o.add(path("M-6,-262 L-30,-206 L-12,-210 L-4,-196 Z", "red", D), path("M6,-262 L26,-204 L10,-210 L2,-198 Z", "red", D),
          shape("rect", "red", D, x=-14, y=-280, width=28, height=24, rx=8),
          path("M-8,-276 H6", None, 3.5, "white", 'opacity="0.7"'))


def raincoat(o):
    inner = (path("M-60,-380 C-100,-300 -120,-200 -110,-80", None, 9, "white", 'opacity="0.45"')
             + path("M6,-372 V-40", None, D))
    o.garment(above(-92, -60), "sunny", inner)
    o.sleeves("sunny", 14, trim="sunny dark")
    for sx in (-1, 1):
        o.garment("M%s,-124 H%s V-90 C%s,-84 %s,-84 %s,-90Z" % (n(sx * 36), n(sx * 102), n(sx * 102), n(sx * 36), n(sx * 36)),
                  "sunny", path("M-200,-112 H200 V-90 H-200Z", None, extra=SHADE), low=False)
        o.add(path("M%s,-124 H%s V-110 C%s,-104 %s,-104 %s,-110Z" % (n(sx * 32), n(sx * 106), n(sx * 106), n(sx * 32), n(sx * 32)),
                   "sunny dark", D))
    o.garment("M-6,-384 L-74,-376 L-52,-320 Z", "sunny dark", low=False)
    o.garment("M6,-384 L74,-376 L52,-320 Z", "sunny dark", low=False)
    o.add(*(button(22, y, 10, "navy") for y in (-326, -262, -198, -134)))


def tutu(o):
    waist = -202

    def scallops(y, r, count=11):
        pts = "M%s,%s" % (-FAR, waist - 20)
        pts += " L%s,%s" % (-FAR, y)
        step = 2 * FAR / count
        for k in range(count):
            x0 = -FAR + k * step
            pts += " A%s,%s 0 0,0 %s,%s" % (n(step / 2), n(r), n(x0 + step), n(y))
        return pts + " L%s,%sZ" % (FAR, waist - 20)

    pleats = "".join(path("M%s,%s L%s,%s" % (n(x * 0.4), waist, n(x), -60), None, 5, "white", 'opacity="0.45"')
                     for x in range(-200, 201, 40))
    o.garment(scallops(-92, 22, 10), "pink", pleats)
    o.garment(scallops(-124, 20, 12), "rose", pleats.replace('opacity="0.45"', 'opacity="0.35"'))
    o.garment("M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%sZ" % (
        -FAR, waist - 14, -80, waist + 6, 80, waist + 6, FAR, waist - 14,
        FAR, waist + 12, 80, waist + 32, -80, waist + 32, -FAR, waist + 12), "rose",
        path("M-200,%s H200 V%s H-200Z" % (waist + 10, waist + 40), None, extra=SHADE), low=False)
    o.add(path("M0,-188 C-12,-206 -40,-210 -40,-190 C-40,-172 -12,-176 0,-188Z", "pink", D),
          path("M0,-188 C12,-206 40,-210 40,-190 C40,-172 12,-176 0,-188Z", "pink", D),
          shape("circle", "rose", D, cx=0, cy=-188, r=8),
          sparkle(-80, -150, 10, "white"), sparkle(70, -112, 9, "white"), sparkle(130, -160, 8, "white"),
          sparkle(-140, -120, 8, "white"), sparkle(10, -140, 7, "white"))


def superhero(o):
    left = "M-52,-384 C-86,-300 -122,-200 -140,-40 L%s,-40 L%s,-460 L-52,-460Z" % (-FAR, -FAR)
    fold = "M-160,-300 C-170,-220 -176,-140 -178,-60"
    o.garment(left, "chili", path(fold, None, D, extra='opacity="0.5"')
              + path("M-96,-330 C-110,-280 -126,-210 -136,-140", None, 8, "white", 'opacity="0.35"'))
    o.garment(mirror(left), "chili", path(mirror(fold), None, D, extra='opacity="0.5"'))
    o.add(path("M-40,-354 C-20,-344 20,-344 40,-354", None, 14), path("M-40,-354 C-20,-344 20,-344 40,-354", None, 6, "sunny dark"),
          button(-46, -356, 14, "sunny"), button(46, -356, 14, "sunny"))
    shield = "M0,-324 C18,-318 34,-314 50,-314 C52,-262 36,-226 0,-204 C-36,-226 -52,-262 -50,-314 C-34,-314 -18,-318 0,-324Z"
    o.garment(shield, "sunny", path("M0,-330 V-190 H60 V-330Z", None, extra=SHADE), low=False)
    o.add(path("M10,-306 L-20,-258 L-2,-258 L-12,-216 L22,-272 L4,-272 L16,-306Z", "chili", D),
          path("M-36,-304 C-38,-282 -34,-266 -26,-252", None, 5, "white", 'opacity="0.7"'))


def sweater(o):
    knit = path(" ".join("M%s,%s l6,8 l6,-8" % (x, y) for y in range(-340, -130, 30)
                         for x in range(-190 + (y // 30 % 2) * 14, 190, 28)), None, 4, extra='opacity="0.14"')
    band = (hline(-318, 10, "white", 6) + hline(-278, 10, "white", 6)
            + path(" ".join("M%s,%s l12,-12 l12,12" % (x, -292) for x in range(-200, 200, 24)), None, 6, "white"))
    flakes = (snowflake(0, -228, 26) + snowflake(-150, -232, 18, 5) + snowflake(150, -232, 18, 5)
              + snowflake(-44, -168, 12, 4.5) + snowflake(56, -178, 13, 4.5) + snowflake(-170, -150, 12, 4.5)
              + snowflake(170, -150, 12, 4.5))
    o.garment(above(-118, -90), "berry", knit + band + flakes)
    o.sleeves("berry", 14, folds=9)
    ribs = path(" ".join("M%s,-150 V-60" % x for x in range(-196, 200, 14)), None, 4, extra='opacity="0.25"')
    hem = "M%s,-138 C%s,-106 %s,-106 %s,-138 L%s,-118 C%s,-86 %s,-86 %s,-118Z" % (
        -FAR, -FAR / 3, FAR / 3, FAR, FAR, FAR / 3, -FAR / 3, -FAR)
    o.garment(hem, "berry", ribs + path("M-220,-160 H220 V-60 H-220Z", None, extra=SHADE), low=False)
    collar = "M-118,-392 C-70,-346 70,-346 118,-392 L118,-366 C70,-318 -70,-318 -118,-366Z"
    o.garment(collar, "berry", path(" ".join("M%s,-380 V-320" % x for x in range(-110, 120, 14)), None, 4, extra='opacity="0.25"')
              + path("M-130,-390 H130 V-310 H-130Z", None, extra=SHADE), low=False)


def doctor_coat(o):
    coat = above(-70, -52)
    o.sleeves("white", 14, trim="foam shade")
    o.garment(coat, "white", path("M-120,-372 C-150,-300 -160,-180 -150,-70", None, 10, "foam shade")
              + path("M6,-232 V-40", None, D))
    # the V at the chest shows her cream front, as a shirt would
    o.add(path("M-52,-420 L-52,-384 L0,-226 L52,-384 L52,-420Z", "cream"), path("M-52,-384 L0,-226 L52,-384", None, D))
    lapel = "M-54,-384 L-84,-374 L-66,-320 L-44,-330 L-20,-262 L0,-226Z"
    o.garment(lapel, "white", path("M-100,-340 H0 V-220 H-100Z", "foam shade", extra='opacity="0.9"'), low=False)
    o.garment(mirror(lapel), "white", path("M100,-340 H0 V-220 H100Z", "foam shade", extra='opacity="0.9"'), low=False)
    # pen pocket and a red cross on her right (screen left) chest
    o.garment("M24,-262 H64 V-236 C64,-226 24,-226 24,-236Z", "white", path("M0,-240 H80 V-220 H0Z", "foam shade"), edge=D, low=False)
    o.add(path("M34,-262 V-284", None, 12), path("M34,-262 V-284", None, 5, "blue"),
          path("M-40,-272 H-16 M-28,-284 V-260", None, 14), path("M-40,-272 H-16 M-28,-284 V-260", None, 6, "red"))
    for sx in (-1, 1):
        o.garment("M%s,-124 H%s V-94 C%s,-86 %s,-86 %s,-94Z" % (n(sx * 34), n(sx * 100), n(sx * 100), n(sx * 34), n(sx * 34)),
                  "white", path("M-200,-104 H200 V-80 H-200Z", "foam shade"), edge=D, low=False)
    o.add(button(18, -196, 8, "steel"), button(18, -140, 8, "steel"))
    # the stethoscope round her neck, its chest piece hanging in front
    tube = "M-70,-380 C-76,-330 -52,-290 -30,-262 C-18,-246 -14,-226 -16,-206"
    o.add(path(tube, None, 13), path(tube, None, 5, "navy"),
          path("M70,-380 C74,-346 66,-318 52,-300", None, 13), path("M70,-380 C74,-346 66,-318 52,-300", None, 5, "navy"),
          shape("circle", "steel", 6, cx=52, cy=-296, r=7),
          shape("circle", "steel", 6, cx=-16, cy=-196, r=15), shape("circle", "white", None, cx=-21, cy=-201, r=4))


def jersey(o):
    sides = (path("M-240,-400 H-166 C-160,-300 -160,-200 -168,-100 H-240Z", "white")
             + path("M240,-400 H166 C160,-300 160,-200 168,-100 H240Z", "white")
             + path("M-166,-400 C-160,-300 -160,-200 -168,-100 M166,-400 C160,-300 160,-200 168,-100", None, D))
    number = "M-26,-292 H28 L-4,-204"
    o.garment(above(-124, -100), "leaf", sides + hline(-130, 32, "white", 18)
              + path(number, None, 34) + path(number, None, 20, "white"))
    o.sleeves("leaf", 13, trim="white")
    o.add(path("M-80,-384 L0,-318 L80,-384", None, 24), path("M-80,-384 L0,-318 L80,-384", None, 12, "white"))


def princess(o):
    waist = "M%s,-222 C-120,-222 -40,-214 0,-196 C40,-214 120,-222 %s,-222" % (-FAR, FAR)
    gores = "".join(path("M%s,-206 L%s,-20 L%s,-20 L%s,-206Z" % (n(x), n(x * 3.2 - 30), n(x * 3.2 + 30), n(x + 10)), None,
                         extra='fill="#FFFFFF" opacity="0.22"')
                    for x in (-60, -20, 20, 60))
    dots = "".join(sparkle(x, y, 8, "pale gold") for x, y in ((-120, -150), (-40, -120), (60, -150), (130, -110),
                                                               (0, -80), (-90, -76), (100, -70)))
    o.garment("M%s,-222 C-120,-222 -40,-214 0,-196 C40,-214 120,-222 %s,-222 V0 H%sZ" % (-FAR, FAR, -FAR), "lavender",
              gores + dots + path("M-210,-120 C-150,-64 -80,-58 0,-58 C80,-58 150,-64 210,-120", None, 24)
              + path("M-210,-120 C-150,-64 -80,-58 0,-58 C80,-58 150,-64 210,-120", None, 14, "sunny")
              + path("M-210,-120 C-150,-64 -80,-58 0,-58 C80,-58 150,-64 210,-120", None, 5, "pale gold",
                     'stroke-dasharray="0.1 16"'))
    lace = path("M-40,-360 L40,-300 M40,-360 L-40,-300 M-40,-300 L36,-240 M40,-300 L-36,-240", None, 5, "pale gold")
    o.garment("M%s,-460 H%s V-222 C120,-222 40,-214 0,-196 C-40,-214 -120,-222 %s,-222Z" % (-FAR, FAR, -FAR), "violet",
              lace + path("M-120,-372 C-140,-320 -150,-270 -146,-230", None, 9, "white", 'opacity="0.3"'), low=False)
    o.sleeves("lilac", 26, folds=6)
    o.add(path(waist, None, 20), path(waist, None, 10, "sunny"),
          path("M0,-372 L14,-352 L0,-332 L-14,-352Z", "rose", D), path("M-4,-358 L0,-364", None, 3.5, "white"))


def pirate(o):
    left = ("M%s,-460 L-32,-460 L-32,-384 C-36,-320 -40,-250 -44,-196 L-70,-150 L-110,-172 L-150,-146 L%s,-146Z"
            % (-FAR, -FAR))
    trim = "M-32,-384 C-36,-320 -40,-250 -44,-196 L-70,-150"
    o.garment(left, "wood dark", path(trim, None, 18, "sunny dark") + path("M-120,-360 C-140,-300 -150,-240 -150,-180", None, 8, "white", 'opacity="0.18"'))
    o.garment(mirror(left), "wood dark", path(mirror(trim), None, 18, "sunny dark"))
    o.add(*(shape("circle", None, W, cx=x, cy=y, r=CAP + 4) for x, y in SHOULDERS))
    o.add(*(button(sx * x, y, 8, "sunny") for sx in (-1, 1) for x, y in ((54, -330), (58, -280), (62, -230))))
    sash = "M%s,-158 C-80,-140 80,-140 %s,-158 L%s,-106 C80,-88 -80,-88 %s,-106Z" % (-FAR, FAR, FAR, -FAR)
    o.garment(sash, "chili", hline(-136, 14, "ink", D, extra='opacity="0.4"') + hline(-118, 14, "ink", D, extra='opacity="0.4"'), low=False)
    o.add(path("M-92,-120 C-100,-96 -110,-70 -116,-40 L-92,-44 C-88,-70 -84,-94 -80,-116Z", "chili", D),
          path("M-84,-120 C-74,-96 -62,-74 -50,-50 L-30,-60 C-44,-82 -58,-102 -70,-124Z", "chili", D),
          shape("ellipse", "chili", W, cx=-84, cy=-126, rx=18, ry=15),
          path("M-90,-134 C-84,-138 -78,-138 -74,-134", None, 4, "white", 'opacity="0.6"'))


OUTFITS = [
    (None, "no outfit"), (bow_tie, "a red bow tie"), (sailor_top, "a striped sailor top"),
    (raincoat, "a yellow raincoat"), (tutu, "a pink tutu"), (superhero, "a superhero cape and emblem"),
    (sweater, "a knitted winter sweater"), (doctor_coat, "a doctor's coat"), (jersey, "a football jersey"),
    (princess, "a princess dress"), (pirate, "a pirate vest and sash"),
]


def main():
    for i, (draw, title) in enumerate(OUTFITS):
        if draw is None:
            body = '<g transform="%s"></g>' % TRANSLATE
        else:
            o = Outfit(i)
            draw(o)
            body = o.svg()
        write("Odela/Textura%d.svg" % i, VIEW_W, VIEW_H,
              "outfit %d, %s. An overlay for the part Body: same frame and cat space as cat/body.svg." % (i, title), body)


if __name__ == "__main__":
    main()
