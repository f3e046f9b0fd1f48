"""Writes the jump game's drawings under art/jump/: the platforms of every kind, the pickups and
what she wears when she takes them, the monster, the bone, the scenery of the climb and the
game's buttons. Run it from anywhere; it rewrites the files each time.
"""
import math
from svgkit import *

U = 192


def plate(w, h, top, body, shade, extra='', crack=None):
    """A floating platform: a rounded body with a lighter top band and a soft shadow."""
    r = h * 0.45
    out = [rect(6, 10, w - 12, h - 14, INK, rx=r, stroke='none', opacity=0.18),
           rect(6, 4, w - 12, h - 14, body, rx=r),
           path('M%s,%s H%s' % (num(6 + r), num(h - 18), num(w - 6 - r)), stroke=shade, w=6, opacity=0.7),
           rect(10, 6, w - 20, (h - 14) * 0.42, top, rx=r * 0.7, stroke='none'),
           path('M%s,%s H%s' % (num(20), num(14), num(w * 0.45)), stroke=WHITE, w=5, opacity=0.7)]
    if extra:
        out.append(extra)
    return '\n'.join(out)


def obicna():
    w, h = 184, 60
    tufts = ''.join(path('M%s,%s q6,-12 12,0' % (num(x), num(8)), stroke=LEAF, w=5) for x in (30, 70, 118, 150))
    body = plate(w, h, LEAF, WOOD_LIGHT, WOOD_DARK, tufts)
    dots = '\n'.join(circle(x, 36, 4, WOOD_DARK, stroke='none', opacity=0.5) for x in (48, 96, 140))
    write('jump/obicna.svg', w, h, 'Maca, jump game: ordinary platform', body + '\n' + dots)


def lazna_pola(side):
    """One half of the cracked platform; the two halves meet on a jagged crack."""
    w, h = 92, 60
    if side == 'l':
        outline = 'M18,4 H78 L70,18 L84,30 L72,44 L80,52 H18 A16,16 0 0,1 4,38 V18 A16,16 0 0,1 18,4Z'
        cracks = path('M30,30 L44,24 L52,34', stroke=INK, w=4, opacity=0.7)
    else:
        outline = 'M14,4 H74 A16,16 0 0,1 88,18 V38 A16,16 0 0,1 74,52 H8 L0,44 L12,30 L-2,18 Z'
        outline = outline.replace('L-2,18', 'L2,18')
        cracks = path('M42,22 L54,32 L66,26', stroke=INK, w=4, opacity=0.7)
    body = '\n'.join([
        path(outline, fill=INK, stroke='none', opacity=0.18, transform='translate(0,6)'),
        path(outline, fill=WOOD_PALE),
        path(outline.split('L')[0] + 'H%s' % (74 if side == 'l' else 70), stroke=ORANGE, w=10, opacity=0.8),
        cracks,
        circle(30 if side == 'l' else 60, 42, 3, WOOD_DARK, stroke='none', opacity=0.6),
    ])
    write('jump/lazna_%s.svg' % side, w, h, 'Maca, jump game: cracked platform, %s half' % ('left' if side == 'l' else 'right'), body)


def levo_desno():
    w, h = 184, 60
    write('jump/levo_desno.svg', w, h, 'Maca, jump game: platform that slides sideways',
          plate(w, h, GLASS, TEAL, TEAL_DARK))


def gore_dole():
    w, h = 184, 60
    write('jump/gore_dole.svg', w, h, 'Maca, jump game: platform that rides up and down',
          plate(w, h, PALE_GOLD, LAVENDER, VIOLET))


def prekidac():
    w, h = 184, 60
    rail = '\n'.join(circle(x, 34, 7, WHITE if i == 1 else ORANGE_DARK, w=4) for i, x in enumerate((60, 92, 124)))
    write('jump/prekidac.svg', w, h, 'Maca, jump game: switch platform (all switches slide together)',
          plate(w, h, PALE_GOLD, SUNNY, SUNNY_DARK if 'SUNNY_DARK' in globals() else ORANGE_DARK, rail))


def strelice_lr():
    """Motion chevrons laid over a sliding platform, at its two ends."""
    w, h = 240, 60
    ch = lambda x, d: path('M%s,18 L%s,30 L%s,42' % (num(x), num(x + 12 * d), num(x)), stroke=WHITE, w=7)
    out = '\n'.join([path('M20,18 L8,30 L20,42', stroke=INK, w=13), ch(20, -1),
                     path('M220,18 L232,30 L220,42', stroke=INK, w=13), ch(220, 1)])
    write('jump/strelice_lr.svg', w, h, 'Maca, jump game: sideways motion hint', out)


def strelice_gd():
    w, h = 60, 150
    out = '\n'.join([path('M18,22 L30,8 L42,22', stroke=INK, w=13), path('M18,22 L30,8 L42,22', stroke=WHITE, w=7),
                     path('M18,128 L30,142 L42,128', stroke=INK, w=13), path('M18,128 L30,142 L42,128', stroke=WHITE, w=7)])
    write('jump/strelice_gd.svg', w, h, 'Maca, jump game: up-and-down motion hint', out)


def feder():
    w, h = 90, 84
    coils = '\n'.join(path('M18,%s Q45,%s 72,%s' % (num(y), num(y - 10), num(y)), stroke=INK, w=14) + '\n' +
                      path('M18,%s Q45,%s 72,%s' % (num(y), num(y - 10), num(y)), stroke=STEEL, w=7)
                      for y in (70, 56, 42))
    top = rect(8, 10, 74, 20, RED, rx=10) + '\n' + path('M18,16 H50', stroke=WHITE, w=4, opacity=0.8)
    base = rect(14, 72, 62, 10, STEEL_DARK if 'STEEL_DARK' in globals() else MOUSE_GREY_DARK, rx=5)
    write('jump/feder.svg', w, h, 'Maca, jump game: spring', '\n'.join([base, coils, top]))


def trampolina():
    w, h = 160, 70
    out = '\n'.join([
        path('M24,34 L12,66 M136,34 L148,66 M56,36 L50,66 M104,36 L110,66', stroke=INK, w=9),
        ellipse(80, 30, 72, 18, BLUE),
        ellipse(80, 26, 58, 10, GLASS, stroke='none'),
        path('M30,26 Q80,12 130,26', stroke=WHITE, w=4, opacity=0.8),
    ])
    write('jump/trampolina.svg', w, h, 'Maca, jump game: trampoline', out)


def elisa():
    """A propeller beanie: the pickup, and what she wears while it carries her."""
    w, h = 120, 100
    out = '\n'.join([
        path('M14,88 A46,40 0 0,1 106,88 Z', fill=BLUE),
        path('M60,50 V88', stroke=RED, w=12, opacity=0.9),
        path('M22,80 A40,32 0 0,1 40,60', stroke=WHITE, w=5, opacity=0.7),
        rect(56, 28, 8, 22, STEEL, rx=3, w=5),
        path('M60,26 C40,16 14,18 8,26 C14,34 40,34 60,26Z', fill=SUNNY),
        path('M60,26 C80,16 106,18 112,26 C106,34 80,34 60,26Z', fill=CORAL),
        circle(60, 26, 7, RED, w=5),
    ])
    write('jump/elisa.svg', w, h, 'Maca, jump game: propeller beanie', out)


def raketa():
    w, h = 80, 140
    out = '\n'.join([
        path('M12,118 L20,84 L28,112Z', fill=BLUE),
        path('M68,118 L60,84 L52,112Z', fill=BLUE),
        path('M40,6 C64,26 66,70 58,120 H22 C14,70 16,26 40,6Z', fill=RED),
        path('M30,26 C26,44 26,70 28,96', stroke=WHITE, w=5, opacity=0.6),
        circle(40, 56, 12, GLASS, w=6),
        circle(37, 53, 4, WHITE, stroke='none'),
        rect(24, 118, 32, 12, STEEL, rx=4, w=6),
    ])
    write('jump/raketa.svg', w, h, 'Maca, jump game: rocket', out)


def plamen():
    w, h = 70, 110
    out = '\n'.join([
        path('M35,104 C10,80 12,40 22,8 C30,26 40,26 48,8 C58,40 60,80 35,104Z', fill=ORANGE_DARK),
        path('M35,92 C22,76 22,48 28,30 C32,40 38,40 42,30 C48,48 48,76 35,92Z', fill=SUNNY, stroke='none'),
        path('M35,78 C30,68 30,56 35,46 C40,56 40,68 35,78Z', fill=PALE_GOLD, stroke='none'),
    ])
    # the flame points down from the rocket's nozzle
    write('jump/plamen.svg', w, h, 'Maca, jump game: rocket flame', group(out, 'rotate(180 35 55)'))


def stit():
    w, h = 100, 112
    d = 'M50,8 L90,22 C90,64 76,90 50,104 C24,90 10,64 10,22 Z'
    out = '\n'.join([path(d, fill=BLUE), path('M50,20 L78,30 C78,62 68,82 50,92Z', fill=GLASS, stroke='none', opacity=0.6),
                     star(50, 54, 20, fill=SUNNY)])
    write('jump/stit.svg', w, h, 'Maca, jump game: shield pickup', out)


def stit_mehur():
    w, h = 320, 320
    out = '\n'.join([circle(160, 160, 148, BLUE, stroke='none', opacity=0.18),
                     circle(160, 160, 148, 'none', stroke=BLUE, w=10, opacity=0.8),
                     path('M70,100 A110,110 0 0,1 130,48', stroke=WHITE, w=12, opacity=0.8),
                     path('M250,210 A110,110 0 0,1 220,250', stroke=WHITE, w=8, opacity=0.5)])
    write('jump/stit_mehur.svg', w, h, 'Maca, jump game: shield bubble round her', out)


def magnet():
    w, h = 100, 100
    d = 'M20,20 V56 A30,30 0 0,0 80,56 V20'
    out = '\n'.join([path(d, stroke=INK, w=36), path(d, stroke=RED, w=22),
                     rect(8, 8, 24, 18, STEEL, rx=4, w=6), rect(68, 8, 24, 18, STEEL, rx=4, w=6),
                     path('M30,70 A20,20 0 0,0 50,78', stroke=WHITE, w=5, opacity=0.7)])
    write('jump/magnet.svg', w, h, 'Maca, jump game: magnet', out)


def magnet_polje():
    w, h = 480, 480
    rings = '\n'.join(circle(240, 240, r, 'none', stroke=RED, w=6, opacity=o, stroke_dasharray='18 22')
                      for r, o in ((228, 0.35), (170, 0.5)))
    write('jump/magnet_polje.svg', w, h, 'Maca, jump game: the magnet field round her', rings)


def dupli():
    w, h = 100, 100
    out = '\n'.join([circle(50, 52, 42, ORANGE_DARK), circle(50, 50, 32, SUNNY, w=5),
                     path('M34,38 L48,62 M48,38 L34,62', stroke=INK, w=7),
                     path('M56,40 Q66,32 70,42 Q72,50 56,62 H72', stroke=INK, w=7),
                     path('M26,34 A30,30 0 0,1 44,22', stroke=WHITE, w=5, opacity=0.8)])
    write('jump/dupli.svg', w, h, 'Maca, jump game: double points coin', out)


def dupli_sjaj():
    w, h = 240, 120
    out = '\n'.join([sparkle(30, 40, 22), sparkle(210, 52, 18), sparkle(120, 18, 14),
                     rect(78, 58, 84, 52, SUNNY, rx=26, w=6),
                     path('M96,70 L112,96 M112,70 L96,96', stroke=INK, w=7),
                     path('M122,72 Q134,62 140,74 Q142,84 122,96 H142', stroke=INK, w=7)])
    write('jump/dupli_sjaj.svg', w, h, 'Maca, jump game: double points glow over her head', out)


def monster():
    w, h = 176, 150
    body = 'M24,120 C8,90 14,40 50,26 C70,18 106,18 126,26 C162,40 168,90 152,120 C140,140 36,140 24,120Z'
    out = '\n'.join([
        ellipse(88, 138, 64, 10, INK, stroke='none', opacity=0.2),
        path('M46,34 L34,6 L64,24Z M130,34 L142,6 L112,24Z', fill=CREAM),
        path(body, fill=VIOLET),
        path('M34,100 C40,122 136,122 142,100', stroke=LAVENDER, w=10, opacity=0.6),
        ellipse(88, 64, 30, 28, WHITE, w=6),
        circle(92, 68, 13, PUPIL, stroke='none'),
        circle(96, 62, 5, WHITE, stroke='none'),
        path('M58,42 L76,48 M118,42 L100,48', stroke=INK, w=7),
        path('M54,100 Q88,118 122,100', fill=MOUTH),
        path('M64,102 L70,112 L76,106 M100,106 L106,112 L112,102', fill=WHITE, stroke=INK, w=4),
        path('M22,92 L6,84 M154,92 L170,84', stroke=INK, w=9),
    ])
    write('jump/monster.svg', w, h, 'Maca, jump game: monster', out)


def koska():
    w, h = 100, 48
    d = ('M24,16 C16,4 2,8 4,20 C2,24 2,28 6,30 C2,40 16,46 24,34 H76 C84,46 98,40 94,30 '
         'C98,28 98,24 96,20 C98,8 84,4 76,16 Z')
    out = '\n'.join([path(d, fill=CREAM), path('M26,22 H70', stroke=WHITE, w=5, opacity=0.9)])
    write('jump/koska.svg', w, h, 'Maca, jump game: bone', out)


def hover():
    w, h = 300, 300
    out = '\n'.join([circle(150, 150, 140, PALE_GOLD, stroke='none', opacity=0.35),
                     circle(150, 150, 104, PALE_GOLD, stroke='none', opacity=0.45),
                     sparkle(60, 70, 20), sparkle(240, 90, 16), sparkle(220, 240, 22), sparkle(70, 230, 14)])
    write('jump/hover.svg', w, h, 'Maca, jump game: glow of the revive', out)


def oblak(n):
    w, h = 420, 190
    if n == 1:
        d = 'M60,160 C10,160 10,100 60,96 C58,50 120,36 150,70 C170,20 250,20 268,70 C300,40 360,60 350,104 C400,104 404,160 356,160Z'
    else:
        d = 'M80,160 C30,160 34,110 76,108 C80,70 130,60 160,86 C190,40 260,50 270,92 C320,80 370,110 340,160Z'
    out = '\n'.join([path(d, fill=WHITE, stroke=GLASS, w=8), path('M80,148 H330', stroke=SKY, w=10, opacity=0.6)])
    write('jump/oblak%d.svg' % n, w, h, 'Maca, jump game: cloud', out)


def balon():
    w, h = 120, 220
    out = '\n'.join([path('M60,150 C56,170 66,190 58,214', stroke=INK_SOFT, w=4),
                     path('M60,150 C10,130 4,40 60,20 C116,40 110,130 60,150Z', fill=CORAL, stroke=INK_SOFT, w=6),
                     path('M60,150 L52,160 H68Z', fill=CORAL, stroke=INK_SOFT, w=5),
                     path('M34,60 C36,44 46,36 56,34', stroke=WHITE, w=7, opacity=0.7)])
    write('jump/balon.svg', w, h, 'Maca, jump game: balloon far behind', out)


def planeta():
    w, h = 300, 200
    out = '\n'.join([path('M30,120 C60,150 240,150 270,110', stroke=SUNNY, w=14, opacity=0.9),
                     circle(150, 100, 62, LAVENDER, stroke=INK_SOFT, w=6),
                     path('M104,80 Q150,60 196,86', stroke=VIOLET, w=10, opacity=0.7),
                     path('M98,112 Q150,100 204,120', stroke=VIOLET, w=8, opacity=0.6),
                     path('M30,120 C10,94 90,76 150,78 C210,80 290,84 270,110', stroke=SUNNY, w=14, opacity=0.9)])
    write('jump/planeta.svg', w, h, 'Maca, jump game: ringed planet high above', out)


def zvezde():
    """A field of stars for the night sky, 6 x 10 units, drawn once and repeated."""
    import random
    rnd = random.Random(7)
    w, h = 6 * U, 10 * U
    stars = []
    for _ in range(46):
        x, y = rnd.uniform(20, w - 20), rnd.uniform(20, h - 20)
        if rnd.random() < 0.3:
            stars.append(sparkle(x, y, rnd.uniform(10, 18), fill=PALE_GOLD, stroke='none'))
        else:
            stars.append(circle(x, y, rnd.uniform(3, 6), PALE_GOLD, stroke='none', opacity=rnd.uniform(0.6, 1)))
    write('jump/zvezde.svg', w, h, 'Maca, jump game: night stars', '\n'.join(stars))


def brda():
    w, h = 7 * U, 2 * U
    out = '\n'.join([path('M0,120 C200,30 420,40 640,110 C860,20 1140,30 %d,100 V%d H0Z' % (w, h), fill=HILLS, stroke=INK_SOFT, w=6),
                     path('M0,200 C260,120 520,130 760,190 C980,130 1200,130 %d,170 V%d H0Z' % (w, h), fill=LEAF, stroke=INK_SOFT, w=6)])
    write('jump/brda.svg', w, h, 'Maca, jump game: hills at the foot of the climb', out)


def okrugli(name, comment, icon):
    w = h = 192
    base = svg_inner('ui/button_round.svg')
    write('jump/%s.svg' % name, w, h, comment, base + '\n' + icon)


def dugmad():
    okrugli('pauza', 'Maca, jump game: pause button',
            rect(66, 56, 22, 78, RED, rx=8, w=6) + '\n' + rect(104, 56, 22, 78, RED, rx=8, w=6))
    okrugli('nastavi', 'Maca, jump game: resume button', path('M76,54 L138,94 L76,134Z', fill=LEAF, w=8))
    okrugli('ponovo', 'Maca, jump game: play again button',
            path('M136,94 A40,40 0 1,1 118,60', stroke=INK, w=22) + '\n' +
            path('M136,94 A40,40 0 1,1 118,60', stroke=BLUE, w=12) + '\n' +
            path('M104,46 L134,52 L124,80Z', fill=BLUE, w=6))
    okrugli('kuca', 'Maca, jump game: back to the hub button',
            path('M52,96 L96,54 L140,96', stroke=INK, w=22) + '\n' + path('M52,96 L96,54 L140,96', stroke=CORAL, w=12) + '\n' +
            rect(66, 92, 60, 44, CORAL, rx=6, w=7) + '\n' + rect(88, 106, 18, 30, WOOD, rx=4, w=5))
    # the steering buttons: big, soft and see-through so the climb shows behind them
    w, h = 230, 230
    out = '\n'.join([circle(115, 115, 100, BUTTON_FACE, stroke=INK, w=8, opacity=0.55),
                     path('M136,62 L82,115 L136,168', stroke=INK, w=30, opacity=0.85),
                     path('M136,62 L82,115 L136,168', stroke=ORANGE, w=16, opacity=0.9)])
    write('jump/strelica.svg', w, h, 'Maca, jump game: steer left (flipped: right)', out)


def ploca():
    w, h = 2.3 * U, 0.8 * U
    out = '\n'.join([rect(8, 14, w - 16, h - 20, INK, rx=60, stroke='none', opacity=0.2),
                     rect(8, 6, w - 16, h - 20, BUTTON_FACE, rx=60, w=7)])
    write('jump/ploca.svg', w, h, 'Maca, jump game: plate behind the score', out)
    w = h = 96
    write('jump/ikona_visina.svg', w, h, 'Maca, jump game: height icon',
          path('M10,86 L40,30 L56,56 L66,42 L88,86Z', fill=HILLS, w=6) + '\n' +
          path('M40,30 V8 L60,14 L40,20', fill=RED, w=5))
    write('jump/ikona_poeni.svg', w, h, 'Maca, jump game: score icon', star(48, 50, 40, fill=SUNNY, w=6))


def tabla():
    """The tutorial's sign boards: how to steer, and what the pickups do, told in pictures."""
    w, h = 2.6 * U, 1.5 * U
    board = '\n'.join([rect(233, 200, 34, 88, WOOD_DARK, rx=6, w=6),
                       rect(10, 10, w - 20, 200, WOOD_PALE, rx=28, w=8),
                       rect(26, 24, w - 52, 172, BUTTON_FACE, rx=20, stroke='none', opacity=0.6)])
    arrows = '\n'.join([path('M130,72 L86,110 L130,148', stroke=INK, w=24), path('M130,72 L86,110 L130,148', stroke=ORANGE, w=12),
                        path('M370,72 L414,110 L370,148', stroke=INK, w=24), path('M370,72 L414,110 L370,148', stroke=ORANGE, w=12),
                        group(svg_inner('jump/feder.svg'), 'translate(205,60) scale(1)')])
    write('jump/tabla_upravljanje.svg', w, h, 'Maca, jump game: tutorial sign, steering', board + '\n' + arrows)
    pick = '\n'.join([group(svg_inner('jump/raketa.svg'), 'translate(60,36) scale(1)'),
                      group(svg_inner('jump/elisa.svg'), 'translate(150,60) scale(1)'),
                      group(svg_inner('jump/stit.svg'), 'translate(290,52) scale(1)'),
                      group(svg_inner('jump/monster.svg'), 'translate(388,78) scale(0.6)'),
                      path('M380,70 L470,170 M470,70 L380,170', stroke=RED, w=10, opacity=0.0)])
    write('jump/tabla_pomoci.svg', w, h, 'Maca, jump game: tutorial sign, pickups', board + '\n' + pick)


if __name__ == '__main__':
    obicna(); lazna_pola('l'); lazna_pola('d'); levo_desno(); gore_dole(); prekidac()
    strelice_lr(); strelice_gd(); feder(); trampolina(); elisa(); raketa(); plamen(); stit(); stit_mehur()
    magnet(); magnet_polje(); dupli(); dupli_sjaj(); monster(); koska(); hover(); oblak(1); oblak(2)
    balon(); planeta(); zvezde(); brda(); dugmad(); ploca(); tabla()
