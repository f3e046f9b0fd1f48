#!/usr/bin/env python3
"""Writes the five pairs of glasses, art/glasses/glasses_0.svg ... glasses_4.svg.

  make_glasses.py

All five share one frame, 480 x 240 px (2.5 x 1.25 world units), drawn in cat space and centred
on the point between the eyes (0, -578), so the game places every pair the same way: a child of
Head, pivot at the file's centre, 0.9167 world units above the head's pivot. The eyes (centres
+-104, outline 150 x 166 with its ink) must stay inside the lenses, so lids and pupils show
through; the arms stop at the head's outline (x about +-228) as if they went behind it.
"""
import math

from propkit import C, n, shape, path, write

VIEW_W, VIEW_H = 480, 240
EYE_Y = -578
TRANSLATE = "translate(240,%d)" % (-EYE_Y + VIEW_H // 2)
EYES = (-104, 104)
HEAD_EDGE = 226


def tinted(d, colour, opacity):
    return path(d, None, extra='fill="%s" opacity="%s"' % (C[colour], opacity))


def shine(x, y, size=1.0):
    """Two short strokes on the upper left of a lens, where the room's light comes from."""
    return (path("M%s,%s L%s,%s" % (n(x - 40 * size), n(y - 8 * size), n(x - 12 * size), n(y - 36 * size)), None, 9 * size, "white", 'opacity="0.75"')
            + path("M%s,%s L%s,%s" % (n(x - 36 * size), n(y + 14 * size), n(x - 28 * size), n(y + 6 * size)), None, 7 * size, "white", 'opacity="0.75"'))


def banded(d, colour, band):
    """A frame band with ink on both edges: a wide ink stroke under a narrower coloured one."""
    return path(d, None, band + 10) + path(d, None, band, colour)


def arms(y, colour, band, start):
    return "".join(banded("M%s,%s L%s,%s" % (sx * start, y, sx * HEAD_EDGE, y - 10), colour, band) for sx in (-1, 1))


def ellipse_d(cx, cy, rx, ry):
    return "M%s,%s A%s,%s 0 1,0 %s,%s A%s,%s 0 1,0 %s,%sZ" % (
        n(cx - rx), n(cy), n(rx), n(ry), n(cx + rx), n(cy), n(rx), n(ry), n(cx - rx), n(cy))


def nerd():
    rx, ry = 90, 96
    out = [arms(EYE_Y - 20, "pupil", 14, 180)]
    for x in EYES:
        d = ellipse_d(x, EYE_Y, rx, ry)
        out.append(tinted(d, "glass", 0.3) + shine(x, EYE_Y - 30))
        out.append(banded(d, "pupil", 16))
    out.append(banded("M-24,%s C-10,%s 10,%s 24,%s" % (EYE_Y - 14, EYE_Y - 26, EYE_Y - 26, EYE_Y - 14), "pupil", 14))
    # a strip of tape holding the bridge together
    out.append(shape("rect", "white", 5, x=-13, y=EYE_Y - 40, width=26, height=32, rx=4))
    out.append(path("M-6,%s H6 M-6,%s H6" % (EYE_Y - 30, EYE_Y - 18), None, 3, "steel"))
    return "".join(out)


def heart_d(cx, cy, s=1.0):
    pts = [(0, -80), (-16, -110), (-100, -118), (-100, -46), (-100, 14), (-42, 60), (0, 96),
           (42, 60), (100, 14), (100, -46), (100, -118), (16, -110), (0, -80)]
    p = ["%s,%s" % (n(cx + x * s), n(cy + y * s)) for x, y in pts]
    return "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ" % tuple(p)


def hearts():
    out = [arms(EYE_Y - 36, "rose", 12, 190)]
    for x in EYES:
        d = heart_d(x, EYE_Y)
        out.append(tinted(d, "red", 0.45) + shine(x - 6, EYE_Y - 36, 0.9))
        out.append(banded(d, "rose", 14))
    out.append(banded("M-20,%s C-8,%s 8,%s 20,%s" % (EYE_Y - 46, EYE_Y - 56, EYE_Y - 56, EYE_Y - 46), "rose", 10))
    return "".join(out)


def star_d(cx, cy, r_out, r_in, turn, soft=0.18):
    """A five-point star with slightly rounded tips and sharp dips."""
    pts = []
    for k in range(10):
        a = math.radians(turn + k * 36)
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d = []
    for k in range(10):
        p = pts[k]
        if k % 2:
            d.append("L%s,%s" % (n(p[0]), n(p[1])))
            continue
        q0, q2 = pts[k - 1], pts[(k + 1) % 10]
        a = (p[0] + (q0[0] - p[0]) * soft, p[1] + (q0[1] - p[1]) * soft)
        b = (p[0] + (q2[0] - p[0]) * soft, p[1] + (q2[1] - p[1]) * soft)
        d.append(("M" if k == 0 else "L") + "%s,%s Q%s,%s %s,%s" % (n(a[0]), n(a[1]), n(p[0]), n(p[1]), n(b[0]), n(b[1])))
    return " ".join(d) + "Z"


def sparkle(x, y, r, colour):
    k = r * 0.25
    return path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
        n(x), n(y - r), n(x + k), n(y - k), n(x + r), n(y), n(x + k), n(y + k), n(x), n(y + r),
        n(x - k), n(y + k), n(x - r), n(y), n(x - k), n(y - k), n(x), n(y - r)), colour, 4)


def stars():
    out = [arms(EYE_Y - 16, "rose", 12, 196)]
    for sx, x in ((-1, EYES[0]), (1, EYES[1])):
        lens = ellipse_d(x, EYE_Y, 86, 92)
        out.append(tinted(lens, "lavender", 0.22) + shine(x, EYE_Y - 28, 0.9) + banded(lens, "rose", 12))
        # a big star stuck on each rim's outer top corner: the party part, clear of the eyes
        cx, cy = x + sx * 70, EYE_Y - 74
        turn = -90 + sx * 12
        out.append(path(star_d(cx, cy, 58, 27, turn, 0.1), "sunny", 7)
                   + path("M%s,%s L%s,%s" % (n(cx - 22), n(cy - 6), n(cx - 10), n(cy - 22)), None, 6, "white", 'opacity="0.8"'))
    out.append(banded("M-20,%s C-8,%s 8,%s 20,%s" % (EYE_Y - 14, EYE_Y - 24, EYE_Y - 24, EYE_Y - 14), "rose", 10))
    out.append(path(star_d(0, EYE_Y - 40, 24, 11, -90, 0.1), "sunny", 5))
    out.append(sparkle(-214, EYE_Y + 30, 12, "pale gold") + sparkle(214, EYE_Y + 60, 12, "pale gold")
               + sparkle(-30, EYE_Y + 100, 9, "pale gold") + sparkle(40, EYE_Y - 106, 9, "pale gold"))
    return "".join(out)


def aviator_d(cx, cy, outer):
    """A teardrop lens: a flat top, a full round outer side, tapering down towards the nose."""
    s = outer
    pts = [(-10, -84), (40, -92), (92, -84), (96, -30), (98, 24), (70, 88), (10, 88),
           (-50, 88), (-92, 40), (-94, -20), (-96, -66), (-60, -82), (-10, -84)]
    p = ["%s,%s" % (n(cx + x * s), n(cy + y)) for x, y in pts]
    return "M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ" % tuple(p)


def aviators():
    out = ['<defs><linearGradient id="glasses-3-tint" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="%s" stop-opacity="0.85"/><stop offset="1" stop-color="%s" stop-opacity="0.45"/>'
           '</linearGradient></defs>' % (C["pupil"], C["night sky"])]
    out.append(arms(EYE_Y - 70, "sunny dark", 6, 186))
    for sx, x in ((-1, EYES[0]), (1, EYES[1])):
        d = aviator_d(x, EYE_Y + 2, -sx)
        out.append(path(d, None, extra='fill="url(#glasses-3-tint)"') + shine(x - 4, EYE_Y - 30))
        out.append(banded(d, "sunny dark", 6))
    out.append(banded("M-18,%s C-6,%s 6,%s 18,%s" % (EYE_Y - 60, EYE_Y - 70, EYE_Y - 70, EYE_Y - 60), "sunny dark", 6))
    out.append(banded("M-22,%s H22" % (EYE_Y - 84), "sunny dark", 6))
    return "".join(out)


def pince_nez():
    r = 88
    out = []
    for x in EYES:
        d = ellipse_d(x, EYE_Y, r, r + 4)
        out.append(tinted(d, "glass", 0.3) + shine(x, EYE_Y - 30))
        out.append(banded(d, "sunny dark", 7))
    # the sprung bridge that pinches the nose instead of arms over the ears
    out.append(banded("M-20,%s C-20,%s 20,%s 20,%s" % (EYE_Y - 40, EYE_Y - 76, EYE_Y - 76, EYE_Y - 40), "sunny dark", 7))
    out.append(shape("circle", "sunny", 5, cx=-20, cy=EYE_Y - 34, r=7) + shape("circle", "sunny", 5, cx=20, cy=EYE_Y - 34, r=7))
    # a chain from the outer rim, looping down the way a monocle's does
    chain = "M%s,%s C%s,%s %s,%s %s,%s" % (194, EYE_Y + 10, 226, EYE_Y + 60, 214, EYE_Y + 100, 176, EYE_Y + 110)
    out.append(path(chain, None, 11) + path(chain, None, 5, "sunny", 'stroke-dasharray="0.1 9"'))
    out.append(shape("circle", "sunny", 5, cx=194, cy=EYE_Y + 8, r=7) + shape("circle", "sunny dark", 5, cx=172, cy=EYE_Y + 110, r=8))
    return "".join(out)


PAIRS = [(nerd, "round nerd glasses"), (hearts, "heart sunglasses"), (stars, "star party glasses"),
         (aviators, "aviator sunglasses"), (pince_nez, "monocle-style pince-nez")]


def main():
    for i, (draw, title) in enumerate(PAIRS):
        body = '<g transform="%s">%s</g>' % (TRANSLATE, draw())
        write("glasses/glasses_%d.svg" % i, VIEW_W, VIEW_H,
              "glasses %d, %s. 2.5x1.25 world units, drawn in cat space round the point between the eyes; "
              "child of Head, centre 0.9167 wu above its pivot." % (i, title), body)


if __name__ == "__main__":
    main()
