#!/usr/bin/env python3
"""Writes the dialog cards and the songs-menu pieces into ui/panels/: panel (5x6 world units),
panel_wide (5x3), song_bar (4.6x0.8), song_row (4.6x0.75) and arrow_down (0.5x0.5).

The cards are plain on purpose: titles, texts and buttons are laid over them by the scene.

  make_main_panels.py       (re)write the files
"""
from svgkit import *


def comment(name):
    return 'Maca, interface: %s' % name


def rounded(x0, y0, x1, y1, r):
    return ('M%s,%s H%s A%s,%s 0 0,1 %s,%s V%s A%s,%s 0 0,1 %s,%s H%s A%s,%s 0 0,1 %s,%s V%s '
            'A%s,%s 0 0,1 %s,%sZ' % tuple(num(v) for v in (
                x0 + r, y0, x1 - r, r, r, x1, y0 + r, y1 - r, r, r, x1 - r, y1, x0 + r, r, r,
                x0, y1 - r, y0 + r, r, r, x0 + r, y0)))


def card(w, h):
    """Orange rim round a cream face, a soft shadow under it, a shine on the rim's top left."""
    m, rim, r = 16, 36, 80
    outer = rounded(m, m - 4, w - m, h - m - 8, r)
    inner = rounded(m + rim, m - 4 + rim, w - m - rim, h - m - 8 - rim, r - rim + 6)
    shine_r = r - rim / 2
    x, y = m + rim / 2, m - 4 + rim / 2
    return '\n'.join([
        path(outer, fill=INK, stroke='none', opacity=0.25, transform='translate(0,12)'),
        path(outer, fill=ORANGE),
        path(inner, fill=BUTTON_FACE, w=6),
        path('M%s,%s V%s A%s,%s 0 0,1 %s,%s H%s' % tuple(num(v) for v in (
            x, y + min(h * 0.3, 300), y + shine_r, shine_r, shine_r, x + shine_r, y,
            x + min(w * 0.28, 300))), stroke=WHITE, w=10),
        path('M%s,%s H%s' % tuple(num(v) for v in (x + w * 0.28 + 30, y, x + w * 0.28 + 44)),
             stroke=WHITE, w=10),
    ])


def song_bar():
    w, h = 4.6 * U, 0.8 * U
    outer = rounded(8, 6, w - 8, h - 14, (h - 20) / 2)
    inner = rounded(24, 22, w - 24, h - 30, (h - 52) / 2)
    return '\n'.join([
        path(outer, fill=INK, stroke='none', opacity=0.25, transform='translate(0,8)'),
        path(outer, fill=ORANGE),
        path(inner, fill=BUTTON_FACE, w=6),
        path('M%s,14.5 H%s' % (num(h * 0.62), num(h * 0.62 + 110)), stroke=WHITE, w=5),
    ])


def song_row():
    w, h = 4.6 * U, 0.75 * U
    body = rounded(10, 10, w - 10, h - 16, (h - 26) / 2)
    return '\n'.join([
        path(body, fill=INK, stroke='none', opacity=0.16, transform='translate(0,6)'),
        path(body, fill=PALE_GOLD, w=6),
        path('M%s,26 H%s' % (num(h * 0.5), num(w * 0.5)), stroke=WHITE, w=6, opacity=0.8),
    ])


def arrow_down():
    d = 'M24,36 L48,60 L72,36'
    return '\n'.join([
        path(d, stroke=INK, w=32, transform='translate(0,3)', opacity=0.25),
        path(d, stroke=INK, w=32),
        path(d, stroke=ORANGE_DARK, w=16),
    ])


def main():
    write('ui/panels/panel.svg', 5 * U, 6 * U, comment('panel'), card(5 * U, 6 * U))
    write('ui/panels/panel_wide.svg', 5 * U, 3 * U, comment('panel_wide'), card(5 * U, 3 * U))
    write('ui/panels/song_bar.svg', 4.6 * U, 0.8 * U, comment('song_bar'), song_bar())
    write('ui/panels/song_row.svg', 4.6 * U, 0.75 * U, comment('song_row'), song_row())
    write('ui/panels/arrow_down.svg', 0.5 * U, 0.5 * U, comment('arrow_down'), arrow_down())


if __name__ == '__main__':
    main()
