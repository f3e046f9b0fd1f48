#!/usr/bin/env python3
"""Writes ui/splash.svg, the start-up cover (1080x1920, scaled to fill the portrait screen):
the play room's striped wall, the name "Maca" in fat rounded letters made of strokes (no font),
and Maca's own face, composed from the rig's part files so it always matches the cat in game.

Screens taller than 16:9 crop the sides when the cover fills them (a 19.5:9 phone sees about
x 100..980), so the letters and the face stay inside that.

  make_splash.py            (re)write the file
"""
import json, os
from svgkit import *
import assemble_cat as rig_tools

W, H = 1080, 1920
FACE = ['EarLeft', 'EarRight', 'Head', 'EyeLeft', 'EyeRight', 'BrowLeft', 'BrowRight', 'Mouth',
        'MouthClosed', 'Nose', 'WhiskersLeft', 'WhiskersRight']
# a happy face: mouth a little open, brows lifted, head tipped as if saying hello
POSE = {'Mouth': {'scale': [1, 0.4]}, 'Head': {'rot': -4},
        'BrowLeft': {'move': [0, 0.04], 'rot': -8}, 'BrowRight': {'move': [0, 0.04], 'rot': 8}}


def face():
    """The face parts in cat space (192 px per world unit, feet at the origin, y down)."""
    rig = json.load(open(os.path.join(ART, 'cat', 'rig.json')))
    parts = {p['name']: p for p in rig['parts']}
    world = {}

    def local(p):
        pose = POSE.get(p['name'], {})
        sx, sy = pose.get('scale', p.get('restScale', [1, 1]))
        dx, dy = pose.get('move', [0, 0])
        x, y = p['position']
        m = rig_tools.translate((x + dx) * U, -(y + dy) * U)
        m = rig_tools.mul(m, rig_tools.rotate(-pose.get('rot', 0.0)))
        return rig_tools.mul(m, rig_tools.scale(sx, sy))

    def resolve(name):
        if name not in world:
            p = parts[name]
            base = resolve(p['parent']) if p['parent'] else (1, 0, 0, 1, 0, 0)
            world[name] = rig_tools.mul(base, local(p))
        return world[name]

    out = []
    for p in sorted(rig['parts'], key=lambda q: q['order']):
        if p['name'] not in FACE:
            continue
        m = resolve(p['name'])
        vb, inner = rig_tools.part_body(os.path.join(os.path.dirname(ART), p['file']),
                                        'splash-' + p['name'].lower())
        w, h = p['size'][0] * U, p['size'][1] * U
        place = rig_tools.mul(rig_tools.translate(-p['pivot'][0] * w, -(1 - p['pivot'][1]) * h),
                              rig_tools.scale(w / vb[2], h / vb[3]))
        full = rig_tools.mul(m, place)
        out.append('<g transform="matrix(%s)">%s</g>' % (' '.join('%.4f' % v for v in full), inner.strip()))
    return '\n'.join(out)


R = 74          # bowl radius of a and c
GAP = 90        # between letters' centre lines; the tube is 76 wide, so 14 px of wall shows
BASE = 240      # baseline; M and the stems of a stand from it, bowls sit on it


def letters():
    """Centre lines of M, a, c, a with each letter's own middle, for its tilt."""
    def a(cx):
        cy = BASE - R
        return ('M%s,%s A%d,%d 0 1,1 %s,%s M%s,%s V%s' % (
            num(cx - R), cy, R, R, num(cx - R), cy + 0.1, num(cx + R + 6), cy - R - 4, BASE + 4), cx)

    def c(cx):
        cy = BASE - R
        return ('M%s,%s A%d,%d 0 1,0 %s,%s' % (num(cx + R * 0.72), num(cy - R * 0.7), R, R,
                                                num(cx + R * 0.72), num(cy + R * 0.7)), cx)
    m = ('M0,%d L22,4 L112,150 L202,4 L224,%d' % (BASE, BASE), 112)
    a1 = a(224 + GAP + R)
    c1 = c(a1[1] + R + 6 + GAP + R)
    a2 = a(c1[1] + R * 0.72 + GAP + R)
    # each letter its own small tilt and bob, as if written by hand
    return [(m, -3, 0), (a1, 5, 10), (c1, -6, -2), (a2, 5, 8)], a2[1] + R + 6


def word(cx, top, width):
    items, right = letters()
    s = width / float(right + 76)
    place = 'translate(%s,%s) scale(%.4f) translate(38,38)' % (num(cx - width / 2), num(top), s)
    layers = []
    # drop shadow, ink rim, then a fur tube with a darker stripe left showing along its lower edge
    for colour, wide, dy, extra in ((INK, 76, 14, dict(opacity=0.22)), (INK, 76, 0, {}),
                                    (FUR_STRIPE, 52, 0, {}), (FUR, 40, -5, {})):
        for (d, mid), tilt, bob in items:
            layers.append(path(d, stroke=colour, w=wide, transform='translate(0,%d) rotate(%d %s 150)' % (
                bob + dy, tilt, num(mid)), **extra))
    (d, mid), tilt, bob = items[0]
    layers.append(path('M16,170 L24,60', stroke=WHITE, w=12, opacity=0.9,
                       transform='translate(0,%d) rotate(%d %s 150)' % (bob - 5, tilt, num(mid))))
    return group('\n'.join(layers), place)


def background():
    return '\n'.join([
        '<defs>',
        '<pattern id="splash-stripe" width="96" height="96" patternUnits="userSpaceOnUse">'
        '<rect x="0" y="0" width="40" height="96" fill="%s"/></pattern>' % PLAY_STRIPE,
        '<linearGradient id="splash-light" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s" stop-opacity="0"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0.14"/></linearGradient>' % (WHITE, INK_SOFT),
        '<radialGradient id="splash-glow" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0" stop-color="%s" stop-opacity="0.95"/>'
        '<stop offset="0.7" stop-color="%s" stop-opacity="0.6"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % (PALE_GOLD, PALE_GOLD, PALE_GOLD),
        '</defs>',
        rect(0, 0, W, H, PLAY_WALL, stroke='none'),
        rect(0, 0, W, H, 'url(#splash-stripe)', stroke='none'),
        rect(0, 0, W, H, 'url(#splash-light)', stroke='none'),
    ])


def confetti():
    out = []
    for x, y, kind, size, col in ((170, 250, 'star', 30, SUNNY), (900, 230, 'heart', 56, ROSE),
                                  (140, 820, 'heart', 48, RED), (955, 810, 'star', 34, SUNNY),
                                  (120, 1540, 'star', 26, PALE_GOLD), (960, 1520, 'heart', 44, ROSE),
                                  (300, 1720, 'sparkle', 26, PALE_GOLD), (780, 1740, 'sparkle', 30, WHITE),
                                  (540, 180, 'sparkle', 24, WHITE), (930, 690, 'sparkle', 22, PALE_GOLD),
                                  (220, 650, 'sparkle', 20, WHITE)):
        if kind == 'star':
            out.append(star(x, y, size, fill=col, w=6, turn=x % 20))
        elif kind == 'heart':
            out.append(heart(x, y, size, fill=col, w=7, turn=(x % 30) - 15))
        else:
            out.append(sparkle(x, y, size, fill=col, w=4))
    return '\n'.join(out)


def main():
    face_cx, face_cy, s = 540, 1250, 1.55
    body = '\n'.join([
        background(),
        ellipse(face_cx, face_cy - 40, 500, 470, 'url(#splash-glow)', stroke='none'),
        confetti(),
        word(540, 360, 820),
        # shadow under the chin so the face sits on the wall rather than floating
        ellipse(face_cx, face_cy + 310, 350, 42, INK, stroke='none', opacity=0.12),
        group(face(), 'translate(%d,%d) scale(%s) translate(0,560)' % (face_cx, face_cy, s)),
    ])
    write('ui/splash.svg', W, H, 'Maca, interface: splash, the start-up cover; 1080x1920 viewBox, '
          'scaled to fill the portrait screen.', body)


if __name__ == '__main__':
    main()
