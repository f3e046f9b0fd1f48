#!/usr/bin/env python3
"""Writes the bare icons of the main screen into ui/: kiss, play, yarn, chest, video, back,
songs, glasses, outfit, language. Each sits inside the central 160x160 of a 192 box, so it
can go onto button_round at about 72 % or stand alone.

  make_main_icons.py        (re)write the files
"""
from svgkit import *


def comment(name):
    return 'Maca, interface: %s' % name


def kiss():
    lips = ('M24,114 C34,88 52,76 66,80 C74,82 80,88 82,92 C86,86 92,82 100,80 '
            'C114,76 132,88 140,114 C130,142 108,154 82,154 C56,154 34,142 24,114Z')
    return '\n'.join([
        path(lips, fill=RED),
        # the lower lip is the fuller, lighter one; the parting pinches into a pucker
        path('M30,114 C48,118 64,108 82,116 C100,108 116,118 134,114', w=7),
        path('M66,130 Q70,138 68,146 M82,134 V148 M98,130 Q94,138 96,146', stroke=MOUTH, w=4,
             opacity=0.45),
        path('M42,100 Q50,88 62,88', stroke=WHITE, w=8),
        path('M100,130 Q112,130 120,124', stroke=WHITE, w=6, opacity=0.8),
        heart(144, 56, 58, fill=ROSE, turn=14),
        sparkle(108, 34, 12, w=3),
    ])


def play():
    feathers = []
    for ang, col in ((-28, SUNNY), (28, TEAL), (0, ROSE)):
        feathers.append(group('\n'.join([
            path('M0,0 C-22,20 -20,58 0,78 C20,58 22,20 0,0Z', fill=col),
            path('M0,6 V66', stroke=INK, w=4, opacity=0.55),
            path('M-8,30 Q-4,26 0,30 M0,46 Q6,42 10,46', stroke=WHITE, w=4, opacity=0.8),
        ]), 'translate(134,88) rotate(%d) scale(1.15)' % ang))
    return '\n'.join([
        tube('M28,164 L82,34', WOOD_LIGHT, 12, outline=6),
        path('M34,146 L74,50', stroke=WHITE, w=4, opacity=0.6),
        path('M82,34 C116,22 136,46 134,84', stroke=INK, w=5),
        '\n'.join(feathers),
        circle(134, 86, 10, fill=VIOLET, w=6),
    ])


def yarn():
    ball = 'M88,38 A58,58 0 1,1 87.9,38Z'
    return '\n'.join([
        el('defs', body=el('clipPath', id='yarn-clip', body=el('circle', cx=88, cy=96, r=56))),
        circle(88, 96, 58, fill=LAVENDER, stroke='none'),
        group('\n'.join([
            path('M40,132 C70,124 110,92 122,42', stroke=INK, w=5),
            path('M52,148 C86,136 128,108 140,64', stroke=INK, w=5),
            path('M32,110 C56,104 84,76 94,40', stroke=INK, w=5),
            path('M40,64 C76,72 116,110 130,146', stroke=INK, w=5),
            path('M26,92 C32,128 52,150 74,154', stroke=INK, w=5),
            path('M88,154 C130,150 146,116 146,96 C140,140 112,160 74,156Z', fill=INK,
                 stroke='none', opacity=0.16),
        ]), clip_path='url(#yarn-clip)'),
        path(ball, fill='none'),
        # the loose end, a lavender tube that curls away along the floor
        tube('M136,124 C150,140 142,160 160,164 C172,166 176,156 170,150', LAVENDER, 8, outline=5),
        path('M54,62 Q64,50 78,48', stroke=WHITE, w=9),
    ])


def chest():
    return '\n'.join([
        # body and lid; the lid is a flat barrel so it reads as a chest, not a box
        rect(30, 88, 132, 72, WOOD, rx=12),
        path('M30,88 C30,58 50,42 96,42 C142,42 162,58 162,88Z', fill=WOOD_LIGHT),
        path('M36,124 H156', stroke=WOOD_DARK, w=5),
        path('M40,72 C60,62 132,62 152,72', stroke=WOOD_DARK, w=5, opacity=0.7),
        rect(34, 144, 124, 12, INK, rx=6, stroke='none', opacity=0.16),
        # sunny bands, front clasp and keyhole
        rect(44, 44, 18, 116, SUNNY, rx=5, w=6),
        rect(130, 44, 18, 116, SUNNY, rx=5, w=6),
        rect(28, 84, 136, 14, SUNNY, rx=6, w=6),
        rect(78, 80, 36, 44, SUNNY, rx=9, w=7),
        path('M96,94 V108', stroke=INK, w=7),
        circle(96, 94, 4, fill=INK, stroke='none'),
        path('M56,54 Q76,46 96,46', stroke=WHITE, w=6, opacity=0.8),
        sparkle(158, 38, 13, stroke='none', fill=PALE_GOLD),
        sparkle(158, 38, 13, fill='none', w=3),
    ])


def video():
    holes = []
    for x in (44, 72, 100, 128):
        holes.append(rect(x, 46, 16, 12, BUTTON_FACE, rx=4, stroke='none'))
        holes.append(rect(x, 134, 16, 12, BUTTON_FACE, rx=4, stroke='none'))
    return '\n'.join([
        rect(24, 34, 144, 124, RED, rx=22),
        '\n'.join(holes),
        rect(34, 66, 124, 60, INK, rx=10, stroke='none', opacity=0.2),
        path('M80,70 L126,96 L80,122Z', fill=PALE_GOLD, w=8),
        path('M38,56 Q38,44 50,44', stroke=WHITE, w=6, opacity=0.8),
    ])


def back():
    arrow = 'M30,96 L90,40 V72 H150 Q162,72 162,84 V108 Q162,120 150,120 H90 V152Z'
    return '\n'.join([
        path(arrow, fill=TEAL),
        path('M90,120 H150 Q162,120 162,108 V100 Q162,112 150,112 H90 V144 L38,96 L30,96 L90,152Z',
             fill=INK, stroke='none', opacity=0.18),
        path(arrow, fill='none'),
        path('M100,84 H146', stroke=WHITE, w=8),
    ])


def songs():
    staff = '\n'.join(path('M52,%d H140' % y, stroke=INK_SOFT, w=4) for y in (74, 90, 106, 122, 138))
    return group('\n'.join([
        path('M40,28 H124 L152,56 V164 H40Z', fill=WHITE),
        path('M124,28 V56 H152', fill=GLASS),
        path('M44,152 H148 V160 H44Z', fill=INK, stroke='none', opacity=0.1),
        staff,
        # a rising pair of notes, each with its own flag, unlike the beamed pair on music
        path('M82,128 V62 Q96,70 104,84', stroke=INK, w=7),
        ellipse(72, 130, 14, 11, ROSE, w=6, transform='rotate(-20 72 130)'),
        path('M128,104 V44 Q142,52 150,66', stroke=INK, w=7),
        ellipse(118, 106, 14, 11, BLUE, w=6, transform='rotate(-20 118 106)'),
    ]), 'rotate(-6 96 96)')


def glasses():
    lenses = ((63, 104), (129, 104))
    out = [circle(x, y, 29, fill=GLASS, stroke='none', opacity=0.85) for x, y in lenses]
    out += [path('M%d,98 Q%d,86 %d,82' % (x - 16, x - 12, x - 2), stroke=WHITE, w=7) for x, _ in lenses]
    out += [
        tube('M28,94 L22,90', CORAL, 6, outline=5),
        tube('M164,94 L170,90', CORAL, 6, outline=5),
        tube('M90,94 Q96,86 102,94', CORAL, 8, outline=6),
    ]
    out += [circle(x, y, 29, fill='none', stroke=INK, w=22) for x, y in lenses]
    out += [circle(x, y, 29, fill='none', stroke=CORAL, w=10) for x, y in lenses]
    out.append(path('M44,86 A27,27 0 0,1 58,77', stroke=WHITE, w=4, opacity=0.8))
    return '\n'.join(out)


def outfit():
    dress = ('M78,70 Q96,82 114,70 L124,76 L116,104 C132,126 150,144 156,162 '
             'Q96,176 36,162 C42,144 60,126 76,104 L68,76Z')
    dots = '\n'.join(circle(x, y, 5, fill=PALE_GOLD, stroke='none')
                     for x, y in ((70, 140), (96, 128), (122, 140), (84, 156), (110, 156), (56, 156), (136, 156)))
    return '\n'.join([
        path(dress, fill=ROSE),
        el('defs', body=el('clipPath', id='outfit-clip', body=el('path', d=dress))),
        group('\n'.join([
            dots,
            path('M120,104 C136,126 150,146 156,162 Q130,168 110,168 C128,150 124,128 116,104Z',
                 fill=INK, stroke='none', opacity=0.15),
        ]), clip_path='url(#outfit-clip)'),
        path(dress, fill='none'),
        rect(72, 100, 48, 12, SUNNY, rx=6, w=6),
        # hanger: a steel hook and a wooden bar that the straps hang from
        path('M96,48 V36 Q96,22 108,22 Q118,22 118,32', stroke=INK, w=14),
        path('M96,48 V36 Q96,22 108,22 Q118,22 118,32', stroke=STEEL, w=6),
        path('M30,76 L96,46 L162,76', stroke=INK, w=20),
        path('M30,76 L96,46 L162,76', stroke=WOOD_LIGHT, w=8),
        path('M84,112 L80,126 M108,112 L112,126', stroke=WHITE, w=5, opacity=0.7),
    ])


def language():
    globe_clip = el('defs', body=el('clipPath', id='language-clip', body=el('circle', cx=78, cy=112, r=50)))
    land = '\n'.join([
        path('M38,86 C50,76 66,80 70,92 C74,104 60,108 62,120 C64,132 50,138 42,128 '
             'C34,116 30,96 38,86Z', fill=LEAF, w=5),
        path('M88,70 C100,64 118,70 122,84 C110,88 100,84 94,92 C86,88 82,76 88,70Z', fill=LEAF, w=5),
        path('M94,122 C104,112 124,116 128,128 C124,146 108,156 96,150 C90,140 88,130 94,122Z',
             fill=LEAF, w=5),
        path('M96,160 C124,156 136,132 132,104 C140,128 132,160 96,164Z', fill=INK, stroke='none',
             opacity=0.16),
    ])
    bubble = ('M116,24 H164 Q178,24 178,38 V68 Q178,82 164,82 H138 L118,98 L124,82 H116 '
              'Q102,82 102,68 V38 Q102,24 116,24Z')
    return '\n'.join([
        globe_clip,
        circle(78, 112, 50, fill=BLUE, stroke='none'),
        group(land, clip_path='url(#language-clip)'),
        circle(78, 112, 50, fill='none'),
        path('M46,88 Q54,74 68,70', stroke=WHITE, w=7),
        path(bubble, fill=BUTTON_FACE),
        # a rounded letter A, drawn as strokes so no font is needed
        path('M126,70 L140,36 L154,70 M131,58 H149', stroke=INK, w=8),
    ])


ICONS = [kiss, play, yarn, chest, video, back, songs, glasses, outfit, language]


def main():
    for f in ICONS:
        write('ui/%s.svg' % f.__name__, 192, 192, comment(f.__name__), f())


if __name__ == '__main__':
    main()
