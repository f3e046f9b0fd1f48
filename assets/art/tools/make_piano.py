#!/usr/bin/env python3
"""Writes the piano's sprites into art/piano/: white and black keys, each plain and lit, the
keyboard's case and the note that flies up when a key sounds.

  make_piano.py

The case is 6 x 2.9 world units and leaves a 5.46 x 2.0 window open at its bottom, 0.27 in
from either side: thirteen white keys of 0.42 fill it edge to edge. A key's top runs out past
its viewBox so keys show no outline where they go in under the case.
"""
from propkit import SHADE, n, shape, path, write, size

KEY_LINE = 4    # two keys side by side make one 8 px divider, the case's own outline width
W = 8


def white_key(lit):
    w, h = size(0.42, 2.0)
    face = "pale gold" if lit else "white"
    lip = "sunny" if lit else "foam shade"
    key = "M2,-12 H%s V%s C%s,%s %s,%s %s,%s H12 C6,%s 2,%s 2,%sZ" % (
        n(w - 2), n(h - 12), n(w - 2), n(h - 6), n(w - 6), n(h - 2), n(w - 12), n(h - 2), n(h - 2), n(h - 6), n(h - 12))
    body = ('<defs><clipPath id="key-white%s-clip"><path d="%s"/></clipPath></defs>' % ("-lit" if lit else "", key)
            + path(key, face) + '<g clip-path="url(#key-white%s-clip)">' % ("-lit" if lit else "")
            + shape("rect", lip, None, x=0, y=h - 30, width=w, height=30)
            + path("M0,%s H%s" % (n(h - 30), n(w)), None, 3, extra='opacity="0.35"'))
    if lit:
        body += (shape("rect", None, 14, "sunny", x=2, y=-20, width=w - 4, height=h + 6, rx=10, extra='opacity="0.55"')
                 + path("M16,40 V%s" % n(h - 60), None, 8, "white", 'opacity="0.8"')
                 + path("M40.3,%s l0,-14 M33.3,%s l14,0" % (n(h - 70), n(h - 77)), None, 4, "white"))
    body += "</g>" + path(key, None, KEY_LINE)
    name = "key_white_lit" if lit else "key_white"
    write("piano/%s.svg" % name, w, h, "piano: a white key%s. 0.42x2.0 world units; its top goes in under the case." % (
        ", lit" if lit else ""), body)


def black_key(lit):
    w, h = size(0.26, 1.2)
    face = "sunny dark" if lit else "pupil"
    bevel = "pale gold" if lit else "ink soft"
    key = "M2,-12 H%s V%s C%s,%s %s,%s %s,%s H10 C5,%s 2,%s 2,%sZ" % (
        n(w - 2), n(h - 10), n(w - 2), n(h - 5), n(w - 5), n(h - 2), n(w - 10), n(h - 2), n(h - 2), n(h - 5), n(h - 10))
    cid = "key-black%s-clip" % ("-lit" if lit else "")
    body = ('<defs><clipPath id="%s"><path d="%s"/></clipPath></defs>' % (cid, key) + path(key, face)
            + '<g clip-path="url(#%s)">' % cid
            + shape("rect", bevel, None, x=0, y=h - 26, width=w, height=26, rx=0)
            + path("M0,%s H%s" % (n(h - 26), n(w)), None, 3, extra='opacity="0.5"')
            + path("M12,10 V%s" % n(h - 40), None, 6, bevel, 'opacity="0.8"'))
    if lit:
        body += shape("rect", None, 10, "pale gold", x=1, y=-20, width=w - 2, height=h + 4, rx=8, extra='opacity="0.6"')
    body += "</g>" + path(key, None, KEY_LINE)
    name = "key_black_lit" if lit else "key_black"
    write("piano/%s.svg" % name, w, h, "piano: a black key%s. 0.26x1.2 world units; its top goes in under the case." % (
        ", lit" if lit else ""), body)


def piano_body():
    w, h = size(6, 2.9)
    side = size(0.27, 0)[0]
    win_top = size(0, 0.9)[1]
    win = (side, win_top, w - side, h)
    outer = "M4,60 C4,40 20,28 40,28 H%s C%s,28 %s,40 %s,60 V%s C%s,%s %s,%s %s,%s H24 C12,%s 4,%s 4,%sZ" % (
        n(w - 40), n(w - 20), n(w - 4), n(w - 4), n(h - 22), n(w - 4), n(h - 10), n(w - 12), n(h - 4), n(w - 24), n(h - 4),
        n(h - 4), n(h - 10), n(h - 22))
    window = "M%s,%s V%s H%s V%sZ" % (n(win[0]), n(win[1]), n(h + 8), n(win[2]), n(win[1]))
    case = outer + " " + window
    stand_l, stand_r = 150, w - 150
    # the sheet of music on the stand: five ink lines and a few notes, drawn as shapes
    sheet = (shape("rect", "white", 5, x=w / 2 - 150, y=68, width=300, height=84, rx=6)
             + "".join(path("M%s,%s H%s" % (n(w / 2 - 136), y, n(w / 2 + 136)), None, 2.5, "ink soft") for y in (86, 98, 110, 122, 134))
             + "".join(shape("ellipse", "ink", None, cx=w / 2 + x, cy=y, rx=8, ry=6, transform="rotate(-20 %s %s)" % (n(w / 2 + x), y))
                       + path("M%s,%s V%s" % (n(w / 2 + x + 7), y - 2, y - 30), None, 3.5)
                       for x, y in ((-100, 122), (-60, 110), (-20, 128), (30, 104), (70, 116), (110, 98))))
    body = ('<defs><clipPath id="piano-case-clip"><path clip-rule="evenodd" d="%s"/></clipPath></defs>' % case
            + path(case, "violet", extra='fill-rule="evenodd"')
            + '<g clip-path="url(#piano-case-clip)">'
            # light on the upper left of each cheek, shade low down
            + path("M14,%s V%s" % (n(win_top + 20), n(h - 40)), None, 10, "lavender")
            + path("M%s,%s V%s" % (n(w - side + 14), n(win_top + 20), n(h - 40)), None, 10, "lavender")
            + shape("rect", None, None, x=0, y=h - 70, width=w, height=70, extra=SHADE)
            # the felt strip the keys go in under
            + shape("rect", "berry", None, x=side - 4, y=win_top - 22, width=w - 2 * side + 8, height=22)
            + path("M%s,%s H%s" % (n(side), n(win_top - 22), n(w - side)), None, 5)
            + "</g>"
            + path(case, None, W)
            # the music-stand strip with its sheet
            + shape("rect", "lilac", W, x=stand_l, y=58, width=stand_r - stand_l, height=104, rx=14)
            + path("M%s,72 H%s" % (n(stand_l + 20), n(stand_r - 20)), None, 6, "white", 'opacity="0.5"')
            + sheet
            # the lid over everything
            + shape("rect", "violet", W, x=4, y=4, width=w - 8, height=44, rx=18)
            + shape("rect", None, None, x=8, y=30, width=w - 16, height=14, rx=7, extra=SHADE)
            + path("M36,18 H%s" % n(w - 36), None, 7, "lavender")
            + shape("circle", "sunny", 5, cx=w / 2, cy=26, r=9))
    write("piano/piano_body.svg", w, h, "piano: the keyboard's case, lid and music stand; a 5.46x2.0 window for 13 white keys "
          "at the bottom. 6x2.9 world units.", body)


def note_particle():
    w, h = size(0.3, 0.3)
    stem = "M36,44 V10"
    flag = "M36,8 C44,12 52,20 50,34 C48,28 44,24 36,22Z"
    body = (path(stem, None, 12) + path(flag, "white", 5) + path(stem, None, 4, "white")
            + shape("ellipse", "white", 5, cx=25, cy=44, rx=13, ry=10, transform="rotate(-22 25 44)"))
    write("piano/note_particle.svg", w, h, "piano: a flying note, white so the game can tint it. 0.3x0.3 world units.", body)


def main():
    white_key(False)
    white_key(True)
    black_key(False)
    black_key(True)
    piano_body()
    note_particle()


if __name__ == "__main__":
    main()
