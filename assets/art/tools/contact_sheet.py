#!/usr/bin/env python3
"""Lays drawings out on one sheet at their true screen size, to look at them together the
way a phone shows them.

  contact_sheet.py OUT.png FILE.svg... [--scale 96] [--width 1400] [--bg '#E8E0D8'] [--on-button]

--scale is screen px per world unit (96 at the default window, so 1x); every file is drawn
at its viewBox / 192 world units times that. --on-button also shows each 192 px icon at 72 %
on button_round, the way the game puts bare icons on buttons.
"""
import argparse, base64, os, subprocess, re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)


def view_box(text):
    return [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]


def data_uri(text):
    return 'data:image/svg+xml;base64,' + base64.b64encode(text.encode()).decode()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('out')
    ap.add_argument('files', nargs='+')
    ap.add_argument('--scale', type=float, default=96)
    ap.add_argument('--width', type=int, default=1400)
    ap.add_argument('--bg', default='#E8E0D8')
    ap.add_argument('--on-button', action='store_true')
    a = ap.parse_args()
    button = open(os.path.join(ART, 'ui', 'button_round.svg')).read()
    pad, label = 14, 18
    x = y = pad
    row_h = 0
    items = []
    for f in a.files:
        text = open(f).read()
        vb = view_box(text)
        w, h = vb[2] / 192 * a.scale, vb[3] / 192 * a.scale
        cells = [(text, w, h)]
        if a.on_button and vb[2] == 192 and vb[3] == 192:
            cells.append(('button', w, h))
        cell_w = sum(c[1] for c in cells) + pad * (len(cells) - 1)
        cell_w = max(cell_w, 7 * len(os.path.basename(f)))
        if x + cell_w > a.width - pad and x > pad:
            x, y = pad, y + row_h + label + pad
            row_h = 0
        cx = x
        for what, cw, ch in cells:
            items.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" '
                         'stroke="#B8ADA4" stroke-dasharray="3 3"/>' % (cx, y, cw, ch))
            if what == 'button':
                items.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="%s"/>'
                             % (cx, y, cw, ch, data_uri(button)))
                s = 0.72
                items.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" href="%s"/>'
                             % (cx + cw * (1 - s) / 2, y + ch * (1 - s) / 2 - ch * 2 / 192, cw * s, ch * s,
                                data_uri(text)))
            else:
                items.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" '
                             'preserveAspectRatio="none" href="%s"/>' % (cx, y, cw, ch, data_uri(what)))
            cx += cw + pad
        items.append('<text x="%.1f" y="%.1f" font-family="sans-serif" font-size="12" fill="#4A2E2A">'
                     '%s</text>' % (x, y + h + 14, os.path.basename(f)))
        x += cell_w + pad
        row_h = max(row_h, h)
    total_h = y + row_h + label + pad
    sheet = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">\n<rect width="100%%" '
             'height="100%%" fill="%s"/>\n%s\n</svg>\n' % (a.width, total_h, a.bg, '\n'.join(items)))
    tmp = a.out + '.svg'
    with open(tmp, 'w') as fh:
        fh.write(sheet)
    subprocess.run(['rsvg-convert', '-o', a.out, tmp], check=True)


if __name__ == '__main__':
    main()
