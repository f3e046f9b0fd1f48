#!/usr/bin/env python3
"""Writes rooms/piano_room.svg: a cosy music corner in the evening. An upright piano stands
at the back on the left, clear of the cat, under a window full of stars; a music stand and a
shelf with a metronome fill the right; a round rug lies where her feet go (y 1340).

  make_piano_room.py        (re)write the file
"""
from svgkit import *

LINE = 6            # room outlines, ink soft
WALL_END = 1160
SKIRT = (1126, 1166)
FEET_Y = 1340
PIANO_X0, PIANO_X1 = 350, 710   # its right end just meets the cat's cheek, never goes behind her body


def soft(fn, *a, **kw):
    kw.setdefault('stroke', INK_SOFT)
    kw.setdefault('w', LINE)
    return fn(*a, **kw)


def defs():
    diamonds = ('<pattern id="piano-room-diamonds" width="128" height="128" patternUnits="userSpaceOnUse">'
                '<polygon points="64,36 86,64 64,92 42,64" fill="%s"/>'
                '<circle cx="0" cy="0" r="8" fill="%s"/><circle cx="128" cy="0" r="8" fill="%s"/>'
                '<circle cx="0" cy="128" r="8" fill="%s"/><circle cx="128" cy="128" r="8" fill="%s"/>'
                '</pattern>' % ((PIANO_PATTERN,) * 5))
    light = ('<linearGradient id="piano-room-light" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="%s" stop-opacity="0"/>'
             '<stop offset="1" stop-color="%s" stop-opacity="0.12"/></linearGradient>' % (WHITE, INK_SOFT))
    floor = ('<linearGradient id="piano-room-floor" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="%s" stop-opacity="0.2"/>'
             '<stop offset="0.35" stop-color="%s" stop-opacity="0"/></linearGradient>' % (INK_SOFT, INK_SOFT))
    glow = ('<radialGradient id="piano-room-glow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="%s" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (PALE_GOLD, PALE_GOLD))
    return '<defs>\n%s\n%s\n%s\n%s\n</defs>' % (diamonds, light, floor, glow)


def wall():
    return '\n'.join([
        rect(0, 0, 1920, WALL_END, PIANO_WALL, stroke='none'),
        rect(0, 0, 1920, WALL_END, 'url(#piano-room-diamonds)', stroke='none'),
        # a panelled lower wall under a rail makes it a room for sitting in, not a hall
        rect(0, 880, 1920, WALL_END - 880, INK_SOFT, stroke='none', opacity=0.07),
        '\n'.join(soft(rect, x, 920, 300, 170, 'none', rx=14, opacity=0.35) for x in range(-100, 1920, 380)),
        soft(rect, -10, 862, 1940, 26, WOOD_PALE, rx=8),
        rect(0, 0, 1920, WALL_END, 'url(#piano-room-light)', stroke='none'),
    ])


def floor():
    out = [rect(0, WALL_END, 1920, 1920 - WALL_END, PIANO_FLOOR, stroke='none')]
    y, h, gap, shift = 1166.0, 58.0, 330.0, 0.0
    while y < 1920:
        y1 = y + h
        out.append(path('M0,%s H1920' % num(y1), stroke=PIANO_FLOOR_LINE, w=4))
        x = -150 + shift
        while x < 1920:
            if x > 0:
                out.append(path('M%s,%s V%s' % (num(x), num(y + 4), num(y1 - 4)), stroke=PIANO_FLOOR_LINE, w=4))
            x += gap
        # rows widen towards the viewer; joints step along like real boards
        y, h, gap, shift = y1, h * 1.19, gap * 1.08, (shift + gap * 0.45) % gap
    out.append(rect(0, WALL_END, 1920, 1920 - WALL_END, 'url(#piano-room-floor)', stroke='none'))
    out.append(soft(rect, -10, SKIRT[0], 1940, SKIRT[1] - SKIRT[0], BUTTON_FACE))
    return '\n'.join(out)


def window():
    x0, y0, x1, y1 = 440, 296, 690, 572
    stars = [(486, 344, 12), (530, 404, 7), (650, 470, 13), (500, 520, 10), (604, 536, 7), (470, 420, 6),
             (664, 328, 6)]
    out = [
        soft(rect, x0 - 12, y0 - 12, x1 - x0 + 24, y1 - y0 + 24, WHITE, rx=24),
        soft(rect, x0, y0, x1 - x0, y1 - y0, NIGHT_SKY, rx=12),
        circle(616, 364, 38, fill=PALE_GOLD, stroke='none'),
        circle(635, 352, 34, fill=NIGHT_SKY, stroke='none'),
    ]
    out += [star(x, y, r, fill=PALE_GOLD, stroke='none', turn=x % 30) for x, y, r in stars]
    out += [
        soft(rect, 556, y0, 18, y1 - y0, WHITE),
        soft(rect, x0, 425, x1 - x0, 18, WHITE),
        soft(rect, x0 - 36, y1 + 8, x1 - x0 + 72, 26, WHITE, rx=10),
        # coral curtains drawn back with sunny ties
        soft(path, 'M408,268 C416,400 440,490 400,630 L470,630 C460,490 470,390 476,268Z', fill=CORAL),
        soft(path, 'M722,268 C714,400 690,490 730,630 L660,630 C670,490 660,390 654,268Z', fill=CORAL),
        path('M440,300 C446,400 458,490 438,610', stroke=WHITE, w=8, opacity=0.35),
        path('M690,300 C684,400 672,490 692,610', stroke=WHITE, w=8, opacity=0.35),
        soft(rect, 400, 490, 74, 16, SUNNY, rx=8),
        soft(rect, 656, 490, 74, 16, SUNNY, rx=8),
        soft(rect, 370, 254, 390, 18, WOOD, rx=9),
        soft(circle, 370, 263, 15, WOOD),
        soft(circle, 760, 263, 15, WOOD),
    ]
    return group('\n'.join(out), 'translate(40,0)')


def piano():
    x0, x1, top, feet = PIANO_X0, PIANO_X1, 700, 1186
    m = (x0 + x1) // 2
    keys_y0, keys_y1 = 936, 1004
    out = [
        ellipse(m, feet + 4, (x1 - x0) // 2 + 30, 18, INK_SOFT, stroke='none', opacity=0.2),
        soft(rect, x0 + 10, top + 30, x1 - x0 - 20, feet - top - 40, WOOD_DARK, rx=14),
        # lid and the board behind the music rest
        soft(rect, x0 - 14, top, x1 - x0 + 28, 38, WOOD, rx=12),
        soft(rect, x0 + 34, top + 58, x1 - x0 - 68, 150, WOOD, rx=12),
        path('M%d,%d H%d' % (x0 + 56, top + 80, x0 + 200), stroke=WHITE, w=6, opacity=0.35),
        group('\n'.join([
            soft(path, 'M-78,902 L-68,790 L72,784 L78,900Z', fill=WHITE),
            path('M-60,814 L60,810 M-60,836 L60,832 M-60,858 L60,854 M-60,880 L32,877', stroke=INK_SOFT, w=3),
            circle(-28, 836, 8, fill=INK_SOFT, stroke='none'),
            circle(20, 826, 8, fill=INK_SOFT, stroke='none'),
        ]), 'translate(%d,0)' % m),
        soft(rect, x0, 902, x1 - x0, 34, WOOD_LIGHT, rx=8),
        soft(rect, x0 + 4, keys_y0, x1 - x0 - 8, keys_y1 - keys_y0, WHITE),
    ]
    n = 13
    kw = (x1 - x0 - 8) / n
    out.append(path(' '.join('M%s,%d V%d' % (num(x0 + 4 + i * kw), keys_y0, keys_y1) for i in range(1, n)),
                    stroke=INK_SOFT, w=3))
    for i in range(n - 1):
        if (i + 2) % 7 in (2, 6):
            continue  # no black key between E-F and B-C
        cx = x0 + 4 + (i + 1) * kw
        out.append(rect(cx - 9, keys_y0, 18, 40, INK_SOFT, rx=3, stroke='none'))
    out += [
        soft(rect, x0 - 6, keys_y1, x1 - x0 + 12, 26, WOOD, rx=8),
        soft(rect, x0 + 34, 1048, x1 - x0 - 68, 110, WOOD, rx=12),
        path('M%d,1066 H%d' % (x0 + 56, x0 + 160), stroke=WHITE, w=6, opacity=0.3),
        soft(rect, x0 - 6, 930, 24, feet - 930, WOOD_LIGHT, rx=8),
        soft(rect, x1 - 18, 930, 24, feet - 930, WOOD_LIGHT, rx=8),
        '\n'.join(soft(rect, m + dx - 9, 1162, 18, 16, SUNNY, rx=5, w=4) for dx in (-26, 0, 26)),
    ]
    # on the lid: a candle in a sunny holder and a small framed photo
    out += [
        group('\n'.join([
            ellipse(0, 660, 34, 40, 'url(#piano-room-glow)', stroke='none'),
            soft(rect, -12, 634, 24, 66, CREAM, rx=6),
            soft(path, 'M0,604 C12,618 10,632 0,636 C-10,632 -12,618 0,604Z', fill=SUNNY, w=4),
            soft(ellipse, 0, 698, 36, 10, SUNNY),
        ]), 'translate(%d,0)' % (x0 + 50)),
        group('\n'.join([
            soft(rect, -40, 628, 80, 74, WOOD_LIGHT, rx=8, transform='rotate(4 0 665)'),
            rect(-27, 641, 54, 48, SKY, rx=4, stroke='none', transform='rotate(4 0 665)'),
            heart(0, 666, 32, fill=ROSE, stroke=INK_SOFT, w=4, turn=4, shine=False),
        ]), 'translate(%d,0)' % (x1 - 76)),
    ]
    return '\n'.join(out)


def bench():
    return group('\n'.join([
        ellipse(510, 1250, 120, 12, INK_SOFT, stroke='none', opacity=0.2),
        path('M420,1090 L410,1246 M600,1090 L610,1246', stroke=INK_SOFT, w=26),
        path('M420,1090 L410,1246 M600,1090 L610,1246', stroke=WOOD_DARK, w=14),
        soft(rect, 396, 1066, 228, 34, WOOD),
        soft(rect, 404, 1036, 212, 40, ROSE, rx=18),
        path('M424,1048 H520', stroke=WHITE, w=6, opacity=0.5),
    ]), 'translate(%d,0)' % ((PIANO_X0 + PIANO_X1) // 2 - 510))


def music_stand():
    cx = 1372
    return '\n'.join([
        ellipse(cx, 1262, 80, 10, INK_SOFT, stroke='none', opacity=0.2),
        path('M%d,980 V1236 M%d,1236 L%d,1262 M%d,1236 L%d,1262 M%d,1236 V1256' % (
            cx, cx, cx - 64, cx, cx + 64, cx), stroke=INK_SOFT, w=20),
        path('M%d,980 V1236 M%d,1236 L%d,1262 M%d,1236 L%d,1262 M%d,1236 V1256' % (
            cx, cx, cx - 64, cx, cx + 64, cx), stroke=WOOD_DARK, w=8),
        soft(rect, cx - 88, 830, 176, 150, WOOD_LIGHT, rx=10),
        soft(path, 'M%d,804 L%d,800 L%d,958 L%d,962Z' % (cx - 76, cx + 72, cx + 76, cx - 72), fill=WHITE),
        path(' '.join('M%d,%d L%d,%d' % (cx - 60, y, cx + 58, y - 2) for y in (830, 850, 870, 890, 910)),
             stroke=INK_SOFT, w=3),
        ellipse(cx - 30, 884, 10, 8, ROSE, stroke=INK_SOFT, w=3, transform='rotate(-20 %d 884)' % (cx - 30)),
        path('M%d,882 V840' % (cx - 21), stroke=INK_SOFT, w=4),
        ellipse(cx + 20, 872, 10, 8, BLUE, stroke=INK_SOFT, w=3, transform='rotate(-20 %d 872)' % (cx + 20)),
        path('M%d,870 V828 Q%d,834 %d,846' % (cx + 29, cx + 40, cx + 44), stroke=INK_SOFT, w=4),
        soft(rect, cx - 96, 958, 192, 24, WOOD, rx=8),
    ])


def shelf():
    x0, x1, y = 1270, 1490, 586
    return '\n'.join([
        # a framed note above, the metronome and three music books on the board
        soft(rect, 1320, 310, 140, 170, WOOD_LIGHT, rx=10),
        rect(1338, 328, 104, 134, PALE_GOLD, rx=6, stroke='none'),
        path('M1402,436 V360 L1428,370', stroke=INK_SOFT, w=8),
        soft(ellipse, 1390, 438, 18, 14, CORAL, transform='rotate(-20 1390 438)'),
        soft(path, 'M1296,%d L1312,470 H1348 L1364,%dZ' % (y, y), fill=WOOD_PALE),
        path('M1330,566 L1346,486', stroke=STEEL, w=6),
        circle(1341, 510, 7, fill=SUNNY, stroke=INK_SOFT, w=4),
        soft(rect, 1384, 486, 28, 100, TEAL, rx=4),
        soft(rect, 1414, 496, 26, 90, LAVENDER, rx=4),
        soft(rect, 1444, 480, 30, 106, CORAL, rx=4, transform='rotate(6 1459 586)'),
        soft(rect, x0, y, x1 - x0, 22, WOOD, rx=8),
        soft(path, 'M%d,%d V%d L%d,%d' % (x0 + 30, y + 22, y + 62, x0 + 60, y + 22), fill=WOOD_DARK),
        soft(path, 'M%d,%d V%d L%d,%d' % (x1 - 30, y + 22, y + 62, x1 - 60, y + 22), fill=WOOD_DARK),
    ])


def lamp():
    return '\n'.join([
        ellipse(140, 720, 230, 230, 'url(#piano-room-glow)', stroke='none'),
        ellipse(140, 1236, 70, 10, INK_SOFT, stroke='none', opacity=0.2),
        path('M140,760 V1226', stroke=INK_SOFT, w=20),
        path('M140,760 V1226', stroke=WOOD_DARK, w=8),
        soft(ellipse, 140, 1230, 60, 14, WOOD_DARK),
        soft(path, 'M60,770 L220,770 L190,650 L90,650Z', fill=SUNNY),
        path('M110,668 L96,750', stroke=WHITE, w=8, opacity=0.6),
    ])


def plant():
    leaves = [(-60, 200, -30), (-30, 250, -12), (0, 270, 4), (34, 240, 18), (64, 190, 34)]
    out = [ellipse(1680, 1236, 110, 12, INK_SOFT, stroke='none', opacity=0.2)]
    for dx, length, ang in leaves:
        out.append(group(soft(path, 'M0,0 C-40,-%d -30,-%d 0,-%d C30,-%d 40,-%d 0,0Z' % (
            length * 0.3, length * 0.8, length, length * 0.8, length * 0.3), fill=LEAF) + '\n' +
            path('M0,-10 V-%d' % (length * 0.8), stroke=HILLS, w=5),
            'translate(%d,1080) rotate(%d)' % (1680 + dx * 0.4, ang)))
    out.append(soft(path, 'M1600,1070 H1760 L1738,1230 H1622Z', fill=CORAL))
    out.append(soft(rect, 1588, 1056, 184, 34, CORAL, rx=10))
    return '\n'.join(out)


def rug():
    return '\n'.join([
        ellipse(960, FEET_Y + 58, 446, 124, INK_SOFT, stroke='none', opacity=0.14),
        soft(ellipse, 960, FEET_Y + 50, 440, 118, VIOLET),
        ellipse(960, FEET_Y + 50, 404, 96, LAVENDER, stroke='none'),
        ellipse(960, FEET_Y + 50, 368, 76, 'none', stroke=PALE_GOLD, w=8, stroke_dasharray='4 26'),
    ])


def notes():
    # two notes drifting over her head from the piano
    out = []
    for x, y, s, col in ((900, 380, 0.9, ROSE), (1070, 330, 0.75, BLUE)):
        out.append(group('\n'.join([
            path('M14,0 V-64 L40,-50', stroke=INK_SOFT, w=8),
            soft(ellipse, 0, 2, 20, 15, col, transform='rotate(-20)'),
        ]), 'translate(%d,%d) scale(%s)' % (x, y, s)))
    return '\n'.join(out)


def main():
    body = '\n'.join([defs(), wall(), floor(), lamp(), window(), shelf(), piano(), bench(), music_stand(),
                      plant(), notes(), rug()])
    write('rooms/piano_room.svg', 1920, 1920,
          'Maca, room piano_room. 10x10 world units; portrait view x 420..1500; floor line y 1340.', body)


if __name__ == '__main__':
    main()
