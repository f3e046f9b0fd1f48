#!/usr/bin/env python3
"""Compose the cat parts into one SVG the way the rig says, optionally posed, to look at the
assembly outside the game (rsvg-convert turns the result into a PNG).

  assemble_cat.py OUT.svg [--pose Part.rot=DEG] [--pose Part.scale=SX,SY] [--pose Part.move=DX,DY]
                  [--rest] [--room ROOM] [--png OUT.png --px HEIGHT]

Angles are degrees counter-clockwise, moves are world units, all in the parent's frame, the
same way the game's transforms read. --rest applies the rig's restScale values (lids open,
mouth shut); without it every part is drawn at scale 1. --room puts the cat on a room
background with her feet on its floor line.
"""
import argparse, json, math, os, re, subprocess

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.dirname(ART)
U = 192.0          # viewBox px per world unit
FLOOR_Y = 1340     # the rooms' floor line in their 1920 viewBox


def mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def rotate(deg):
    r = math.radians(deg)
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


def scale(sx, sy):
    return (sx, 0, 0, sy, 0, 0)


def part_body(path, prefix):
    text = open(path).read()
    vb = [float(v) for v in re.search(r'viewBox="([^"]+)"', text).group(1).split()]
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    inner = re.sub(r'<!--.*?-->', '', inner, flags=re.S)
    # ids are only unique within a file; keep them apart in the composite
    inner = re.sub(r'id="([^"]+)"', lambda m: 'id="%s-%s"' % (prefix, m.group(1)), inner)
    inner = re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s-%s)' % (prefix, m.group(1)), inner)
    return vb, inner


def compose(rig, poses, rest):
    parts = {p['name']: p for p in rig['parts']}
    world = {}

    def local(p):
        pose = poses.get(p['name'], {})
        sx, sy = pose.get('scale', p.get('restScale', [1, 1]) if rest else [1, 1])
        dx, dy = pose.get('move', [0, 0])
        x, y = p['position']
        # SVG y points down, the rig's y points up
        m = translate((x + dx) * U, -(y + dy) * U)
        m = mul(m, rotate(-pose.get('rot', 0.0)))
        return mul(m, scale(sx, sy))

    def resolve(name):
        if name not in world:
            p = parts[name]
            base = resolve(p['parent']) if p['parent'] else (1, 0, 0, 1, 0, 0)
            world[name] = mul(base, local(p))
        return world[name]

    out = []
    for p in sorted(rig['parts'], key=lambda q: q['order']):
        m = resolve(p['name'])
        sx, sy = p.get('restScale', [1, 1]) if rest and p['name'] not in poses else (1, 1)
        vb, inner = part_body(os.path.join(ASSETS, p['file']), p['name'])
        w, h = p['size'][0] * U, p['size'][1] * U
        # put the part's pivot on the local origin, sized as the rig says
        place = mul(translate(-p['pivot'][0] * w, -(1 - p['pivot'][1]) * h), scale(w / vb[2], h / vb[3]))
        full = mul(m, place)
        if abs(full[0] * full[3] - full[1] * full[2]) < 1e-9:
            continue  # a part squashed to nothing draws nothing
        out.append('<g id="%s" transform="matrix(%s)">%s</g>' % (
            p['name'], ' '.join('%.4f' % v for v in full), inner))
    return '\n'.join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('out')
    ap.add_argument('--pose', action='append', default=[])
    ap.add_argument('--rest', action='store_true')
    ap.add_argument('--room')
    ap.add_argument('--png')
    ap.add_argument('--px', type=int, default=960)
    a = ap.parse_args()
    rig = json.load(open(os.path.join(ART, 'cat', 'rig.json')))
    poses = {}
    for entry in a.pose:
        key, val = entry.split('=')
        name, what = key.split('.')
        nums = [float(v) for v in val.split(',')]
        poses.setdefault(name, {})[what] = nums[0] if what == 'rot' else nums
    cat = compose(rig, poses, a.rest)
    if a.room:
        room = open(os.path.join(ART, 'rooms', a.room + '.svg')).read()
        room_inner = room[room.index('>', room.index('<svg')) + 1:room.rindex('</svg>')]
        body = '%s\n<g transform="translate(960,%d)">%s</g>' % (room_inner, FLOOR_Y, cat)
        vb = '0 0 1920 1920'
        wpx = hpx = a.px
    else:
        body = cat
        vb = '-560 -900 1120 960'
        wpx, hpx = int(a.px * 1120 / 960), a.px
    with open(a.out, 'w') as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="%s" width="%d" height="%d">\n%s\n</svg>\n'
                 % (vb, wpx, hpx, body))
    if a.png:
        subprocess.run(['rsvg-convert', '-w', str(wpx), '-h', str(hpx), '-b', '#DDE6EE' if not a.room else 'white',
                        '-o', a.png, a.out], check=True)


if __name__ == '__main__':
    main()
