#!/usr/bin/env python3
"""Writes the effects and small props of the main screen into ui/: the kiss mark, a sleeping
Z, the thought and speech bubbles, the pointing paw, the fly and its stink, the three gifts,
the potion's star burst, a sparkle and two notes. Sizes are in world units (192 px each).

  make_main_effects.py      (re)write the files
"""
import math
from svgkit import *


def comment(name):
    return 'Maca, interface: %s' % name


def shadow_of(d, dy=8):
    """The soft drop shadow every card and bubble casts (ink at 25 %, a little lower)."""
    return path(d, fill=INK, stroke='none', opacity=0.25, transform='translate(0,%d)' % dy)


def kiss_effect():
    upper = ('M60,176 C92,118 140,100 168,114 Q184,122 192,136 Q200,122 216,114 '
             'C244,100 292,118 324,176 C280,168 236,172 192,182 C148,172 104,168 60,176Z')
    lower = ('M66,194 C108,188 150,194 192,200 C234,194 276,188 318,194 '
             'C296,258 250,290 192,290 C134,290 88,258 66,194Z')
    creases = []
    # lipstick leaves fine creases, fanning out from the parting
    for x in range(96, 300, 22):
        lean = (x - 192) * 0.18
        creases.append('M%d,%d q%s,-22 %s,-40' % (x, 170 if abs(x - 192) > 60 else 176,
                                                   num(lean * 0.4), num(lean)))
        creases.append('M%d,%d q%s,22 %s,44' % (x + 6, 210, num(lean * 0.4), num(lean)))
    lips = group('\n'.join([
        el('defs', body=el('clipPath', id='kiss-effect-clip', body=el('path', d=upper + ' ' + lower))),
        path(upper, fill=RED),
        path(lower, fill=RED),
        group('\n'.join([
            path(' '.join(creases), stroke=MOUTH, w=5, opacity=0.35),
            path('M214,268 C248,262 280,240 296,214 C290,252 256,282 210,286Z', fill=INK,
                 stroke='none', opacity=0.15),
        ]), clip_path='url(#kiss-effect-clip)'),
        path(upper, fill='none'),
        path(lower, fill='none'),
        path('M100,152 Q118,126 146,120', stroke=WHITE, w=12),
        path('M120,222 Q140,236 164,240', stroke=WHITE, w=9, opacity=0.75),
    ]), 'rotate(-10 192 200)')
    return '\n'.join([
        lips,
        heart(70, 82, 62, fill=ROSE, turn=-16),
        heart(318, 76, 48, fill=RED, turn=14),
        heart(326, 306, 54, fill=ROSE, turn=18),
        sparkle(42, 300, 16, w=4),
        sparkle(258, 40, 12, w=3.5),
    ])


def zzz():
    z = 'M24,24 H70 L26,72 H72'
    return '\n'.join([
        path(z, stroke=INK, w=36, transform='rotate(-8 48 48)'),
        path(z, stroke=PALE_GOLD, w=22, transform='rotate(-8 48 48)'),
        path('M26,20 H50', stroke=WHITE, w=6, transform='rotate(-8 48 48)'),
    ])


def cloud_d(cx, cy, rx, ry, lumps, bulge=0.62, phase=0.0):
    """A thought cloud: points round an ellipse joined by outward arcs, one lump each."""
    pts = []
    for i in range(lumps):
        a = math.radians(phase + i * 360.0 / lumps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    d = 'M%s,%s' % (num(pts[0][0]), num(pts[0][1]))
    for i in range(lumps):
        p, q = pts[i], pts[(i + 1) % lumps]
        r = math.hypot(q[0] - p[0], q[1] - p[1]) * bulge
        d += ' A%s,%s 0 0,1 %s,%s' % (num(r), num(r), num(q[0]), num(q[1]))
    return d + 'Z'


def fish(cx, cy, length, body=BLUE, fin=SUNNY, w=7):
    """A round cartoon fish looking left; length is nose to tail tip."""
    s = length / 130.0
    t = 'translate(%s,%s) scale(%.3f)' % (num(cx), num(cy), s)
    return group('\n'.join([
        path('M36,-4 L66,-30 Q72,-2 66,26Z', fill=fin, w=w / s),
        path('M-14,-30 Q4,-50 22,-32', fill=fin, w=w / s),
        path('M-64,0 C-50,-40 10,-46 40,-4 C10,40 -50,36 -64,0Z', fill=body, w=w / s),
        path('M-2,-30 Q8,-4 -2,24', stroke=WHITE, w=6 / s, opacity=0.9),
        path('M10,-26 Q18,-4 10,20', stroke=WHITE, w=5 / s, opacity=0.6),
        circle(-38, -8, 9, fill=WHITE, w=5 / s),
        circle(-40, -8, 4, fill=PUPIL, stroke='none'),
        path('M-58,10 Q-50,16 -42,12', stroke=INK, w=5 / s),
        path('M-40,22 C-10,32 20,20 36,2 C22,28 -14,40 -40,22Z', fill=INK, stroke='none', opacity=0.15),
    ]), t)


def hungry_bubble():
    cloud = cloud_d(172, 114, 118, 86, 10, phase=8)
    return '\n'.join([
        shadow_of(cloud),
        circle(58, 226, 20, fill=INK, stroke='none', opacity=0.25),
        circle(30, 252, 13.5, fill=INK, stroke='none', opacity=0.25),
        path(cloud, fill=BUTTON_FACE),
        circle(58, 220, 16, fill=BUTTON_FACE),
        circle(30, 248, 10, fill=BUTTON_FACE, w=7),
        path('M96,62 Q114,48 138,48', stroke=WHITE, w=9),
        # a fish on a plate: what she is dreaming of
        ellipse(172, 156, 88, 26, WHITE, w=7),
        ellipse(172, 152, 60, 14, GLASS, stroke='none'),
        path('M104,164 Q172,186 240,164', stroke=STEEL, w=5),
        fish(170, 118, 140),
    ])


def speech_bubble_d(x0, y0, x1, y1, r):
    """A rounded card with a tail leaving its bottom edge near the left, tip down and left."""
    return ('M%s,%s H%s A%s,%s 0 0,1 %s,%s V%s A%s,%s 0 0,1 %s,%s H%s Q%s,%s %s,%s Q%s,%s %s,%s '
            'H%s A%s,%s 0 0,1 %s,%s V%s A%s,%s 0 0,1 %s,%sZ' % tuple(num(v) for v in (
                x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1,
                x0 + 128, x0 + 88, y1 + 22, x0 + 38, y1 + 44, x0 + 70, y1 + 24, x0 + 76, y1,
                x0 + r, r, r, x0, y1 - r, y0 + r, r, r, x0 + r, y0)))


HINT_W, HINT_H = 2.2 * U, 1.3 * U
HINT_BOX = (10, 8, HINT_W - 10, 190)


def hint_bubble_body():
    d = speech_bubble_d(*HINT_BOX, 56)
    return '\n'.join([
        shadow_of(d),
        path(d, fill=BUTTON_FACE),
        path('M40,60 Q44,24 82,20 H132', stroke=WHITE, w=10),
    ])


def hint_with(icon_file):
    # the icon sits in the middle of the card, a little smaller than on a button face
    x0, y0, x1, y1 = HINT_BOX
    cx, cy, s = (x0 + x1) / 2, (y0 + y1) / 2, 0.86
    t = 'translate(%s,%s) scale(%s) translate(-96,-96)' % (num(cx), num(cy), s)
    return hint_bubble_body() + '\n' + group(svg_inner(icon_file), t)


def pointing_hand():
    # drawn pointing left in a 192 box, then turned so the finger points down and left
    hand = '\n'.join([
        tube('M150,88 L168,88', FUR, 44, outline=8),
        path('M162,70 Q166,88 162,106 M176,74 Q180,88 176,102', stroke=FUR_STRIPE, w=9),
        path('M100,62 H138 Q158,62 158,88 V104 Q158,128 134,128 H104 Q84,128 84,108 V82 Q84,62 100,62Z',
             fill=CREAM),
        path('M116,66 Q104,44 88,50 Q78,56 90,70', fill=CREAM),
        path('M96,64 H40 Q24,64 24,78 Q24,92 40,92 H96', fill=CREAM),
        circle(35, 78, 8, fill=PINK, stroke='none'),
        path('M92,92 H70 Q60,92 60,102 Q60,112 72,112 H88', fill=CREAM),
        path('M88,112 H74 Q64,112 64,121 Q64,130 76,130 H96', fill=CREAM, w=8),
        path('M112,128 C130,124 146,118 156,100 C156,122 146,128 134,128Z', fill=INK, stroke='none',
             opacity=0.15),
        path('M46,70 H84', stroke=WHITE, w=6, opacity=0.85),
    ])
    s = 0.9
    return group(hand, 'scale(%s) translate(96,96) rotate(-45) translate(-110,-88)' % s)


def fly():
    return '\n'.join([
        el('ellipse', cx=20, cy=18, rx=8, ry=13, fill=GLASS, fill_opacity=0.8, stroke=INK,
           stroke_width=3.5, transform='rotate(-28 20 18)'),
        el('ellipse', cx=38, cy=18, rx=8, ry=13, fill=GLASS, fill_opacity=0.8, stroke=INK,
           stroke_width=3.5, transform='rotate(28 38 18)'),
        path('M22,44 l-5,7 M29,46 v7 M36,44 l5,7', stroke=INK, w=3),
        ellipse(29, 34, 15, 12, INK_SOFT, w=4),
        circle(23, 31, 5.5, fill=WHITE, w=2.5),
        circle(35, 31, 5.5, fill=WHITE, w=2.5),
        circle(24, 32, 2.4, fill=PUPIL, stroke='none'),
        circle(36, 32, 2.4, fill=PUPIL, stroke='none'),
        path('M25,40 Q29,43 33,40', stroke=INK, w=2.5),
    ])


def stink():
    lines = []
    for x, top, phase in ((22, 60, 1), (48, 18, -1), (74, 48, 1)):
        a = 9 * phase
        d = 'M%d,160 C%d,146 %d,134 %d,120' % (x, x + a, x + a, x)
        y = 120
        while y - 40 >= top:
            a = -a
            d += ' S%d,%d %d,%d' % (x + a, y - 26, x, y - 40)
            y -= 40
        lines.append(tube(d, STINK_GREEN, 9, outline=5))
    return '\n'.join(lines)


def gift_sparkles(spots):
    return '\n'.join(sparkle(x, y, r, w=3.5) for x, y, r in spots)


def gift_fish():
    return '\n'.join([
        gift_sparkles(((34, 44, 16), (196, 52, 12), (188, 190, 14))),
        fish(118, 120, 176, body=BLUE, fin=SUNNY, w=8),
        path('M52,150 Q44,162 36,160', stroke=INK, w=5),
        sparkle(78, 96, 9, fill=WHITE, stroke='none'),
    ])


def gift_mouse():
    body = 'M34,136 C42,96 80,72 122,76 C166,80 190,112 186,146 C182,164 166,170 146,170 H62 C44,170 30,156 34,136Z'
    return '\n'.join([
        gift_sparkles(((200, 38, 14), (30, 60, 12), (208, 190, 11))),
        # the tail is a piece of string with a bobble at the end
        path('M184,152 C214,150 210,110 190,104 C176,100 172,118 186,122', stroke=INK, w=7),
        circle(186, 124, 6, fill=RED, w=4),
        path(body, fill=MOUSE_GREY),
        path('M150,168 C172,166 184,152 184,138 C176,156 160,162 120,164Z', fill=MOUSE_GREY_DARK,
             stroke='none'),
        path(body, fill='none'),
        # ears, eye, nose and whiskers
        circle(96, 74, 26, fill=MOUSE_GREY),
        circle(96, 76, 14, fill=PINK, stroke='none'),
        circle(130, 72, 20, fill=MOUSE_GREY),
        circle(130, 74, 10, fill=PINK, stroke='none'),
        circle(70, 116, 7, fill=PUPIL, stroke='none'),
        circle(72, 114, 2.5, fill=WHITE, stroke='none'),
        circle(36, 136, 9, fill=PINK, w=5),
        path('M42,124 L16,114 M42,134 L14,136', stroke=INK, w=3.5),
        path('M92,166 V178 M132,166 V178', stroke=INK, w=6),
        path('M70,96 Q86,86 104,88', stroke=WHITE, w=7, opacity=0.8),
        path('M112,118 Q126,112 140,118 M120,134 Q134,128 148,134', stroke=MOUSE_GREY_DARK, w=5),
    ])


def gift_ball():
    return '\n'.join([
        gift_sparkles(((30, 46, 15), (202, 60, 12), (196, 196, 14), (34, 190, 10))),
        circle(115, 118, 74, fill=RED),
        path('M170,68 A74,74 0 0,1 62,170 A80,80 0 0,0 170,68Z', fill=INK, stroke='none', opacity=0.15),
        star(115, 118, 38, fill=SUNNY, w=7, turn=4),
        path('M62,90 Q72,62 100,52', stroke=WHITE, w=12),
        circle(58, 112, 5, fill=WHITE, stroke='none'),
        circle(115, 118, 74, fill='none'),
    ])


def potion_stars():
    c = 144
    out = [circle(c, c, 120, fill=PALE_GOLD, stroke='none', opacity=0.45),
           circle(c, c, 70, fill=PALE_GOLD, stroke='none', opacity=0.55)]
    # stars and twinkles on two rings, fanned so none lines up with the next
    for i in range(8):
        a = math.radians(-90 + i * 45 + (8 if i % 2 else -4))
        r = 100 if i % 2 == 0 else 72
        x, y = c + r * math.cos(a), c + r * math.sin(a)
        if i % 2 == 0:
            out.append(star(x, y, 26 - (i % 4) * 2, fill=PALE_GOLD if i % 4 else SUNNY, w=5, turn=i * 7))
        else:
            out.append(sparkle(x, y, 16, fill=WHITE, w=3.5))
    out.append(sparkle(c, c, 42, fill=PALE_GOLD, w=5))
    out.append(sparkle(c, c, 20, fill=WHITE, stroke='none'))
    for x, y in ((60, 70), (226, 220), (232, 92), (56, 216)):
        out.append(circle(x, y, 5, fill=WHITE, stroke='none', opacity=0.9))
    return '\n'.join(out)


def one_sparkle():
    c = 0.4 * U / 2
    return '\n'.join([
        path(sparkle_d(c, c, 34, 0.2), fill=PALE_GOLD, w=3.5),
        path(sparkle_d(c, c, 17, 0.2), fill=WHITE, stroke='none'),
    ])


def note(colour):
    return '\n'.join([
        path('M46,72 V14 Q66,20 70,44', stroke=INK, w=8),
        ellipse(32, 74, 17, 13, colour, w=6, transform='rotate(-20 32 74)'),
        path('M22,70 Q26,64 32,63', stroke=WHITE, w=4),
    ])


FILES = [
    ('kiss_effect', 2.0, 2.0, kiss_effect),
    ('zzz', 0.5, 0.5, zzz),
    ('hungry_bubble', 1.6, 1.4, hungry_bubble),
    ('hint_bubble', 2.2, 1.3, hint_bubble_body),
    ('hint_lamp', 2.2, 1.3, lambda: hint_with('ui/lamp_on.svg')),
    ('hint_games', 2.2, 1.3, lambda: hint_with('ui/minigames.svg')),
    ('hint_piano', 2.2, 1.3, lambda: hint_with('ui/piano.svg')),
    ('pointing_hand', 0.9, 0.9, pointing_hand),
    ('fly', 0.3, 0.3, fly),
    ('stink', 0.5, 0.9, stink),
    ('gift_fish', 1.2, 1.2, gift_fish),
    ('gift_mouse', 1.2, 1.2, gift_mouse),
    ('gift_ball', 1.2, 1.2, gift_ball),
    ('potion_stars', 1.5, 1.5, potion_stars),
    ('sparkle', 0.4, 0.4, one_sparkle),
    ('note_pink', 0.4, 0.5, lambda: note(ROSE)),
    ('note_blue', 0.4, 0.5, lambda: note(BLUE)),
]


def main():
    for name, w, h, draw in FILES:
        write('ui/%s.svg' % name, w * U, h * U, comment(name), draw())


if __name__ == '__main__':
    main()
