"""Small helpers shared by the scripts that write the interface and room drawings: the palette
from STYLE.md, element writers that always round joins and caps, and a few stock shapes
(stars, sparkles, hearts, tubes) so every file draws them the same way.
"""
import math, os, re

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
U = 192.0  # viewBox px per world unit

# palette (STYLE.md section 2); nothing outside these names goes into a drawing
INK = "#4A2E2A"
INK_SOFT = "#7A5A50"
PUPIL = "#2B1D22"
FUR = "#F4A259"
FUR_SHADE = "#E0873F"
FUR_STRIPE = "#D2702F"
CREAM = "#FFF3E0"
PINK = "#F7A1AE"
BLUSH = "#FF7F8A"
WHITE = "#FFFFFF"
MOUTH = "#8A2C43"
SUNNY = "#FFD45C"
PALE_GOLD = "#FFF3B0"
CORAL = "#F28B82"
RED = "#F26B6B"
ROSE = "#F27D91"
TEAL = "#8FD0CA"
TEAL_DARK = "#6CB3AD"
BLUE = "#7FB3F5"
LAVENDER = "#B48CE0"
LILAC = "#B993DD"
VIOLET = "#8E7CC3"
ORANGE = "#F6B95E"
ORANGE_DARK = "#F0A247"
WOOD = "#B9784A"
WOOD_LIGHT = "#C98A55"
WOOD_PALE = "#D9A06B"
WOOD_DARK = "#8E5A3A"
STEEL = "#B8C6D0"
GLASS = "#EAF7FD"
SKY = "#BFE6F7"
HILLS = "#A7D98B"
LEAF = "#7CC47F"
NIGHT_SKY = "#3E4C8A"
BUTTON_FACE = "#FFF6EA"
STINK_GREEN = "#A9C85A"
MOUSE_GREY = "#BDB3AE"
MOUSE_GREY_DARK = "#9C918D"
PLAY_WALL = "#FCE6CC"
PLAY_STRIPE = "#F8DBBB"
PIANO_WALL = "#DDE8CF"
PIANO_PATTERN = "#CCDCBA"
PIANO_FLOOR = "#C9936A"
PIANO_FLOOR_LINE = "#AE7A52"


def num(v):
    """Short decimal form: 12.0 -> 12, 3.14159 -> 3.1."""
    if isinstance(v, str):
        return v
    r = round(v, 1)
    return str(int(r)) if r == int(r) else str(r)


def el(tag, **attrs):
    """One element. Underscores in names become hyphens; anything stroked gets round joins
    and caps, the house line style."""
    if 'stroke' in attrs and attrs['stroke'] != 'none':
        attrs.setdefault('stroke_linejoin', 'round')
        attrs.setdefault('stroke_linecap', 'round')
    body = attrs.pop('body', None)
    parts = ['%s="%s"' % (k.rstrip('_').replace('_', '-'), num(v)) for k, v in attrs.items()]
    head = '<%s %s' % (tag, ' '.join(parts))
    return head + ('>%s</%s>' % (body, tag) if body is not None else '/>')


def path(d, fill='none', stroke=INK, w=8, **kw):
    if stroke == 'none':
        return el('path', d=d, fill=fill, **kw)
    return el('path', d=d, fill=fill, stroke=stroke, stroke_width=w, **kw)


def circle(cx, cy, r, fill, stroke=INK, w=8, **kw):
    if stroke == 'none':
        return el('circle', cx=cx, cy=cy, r=r, fill=fill, **kw)
    return el('circle', cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=w, **kw)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, w=8, **kw):
    if stroke == 'none':
        return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)
    return el('ellipse', cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=w, **kw)


def rect(x, y, w_, h, fill, rx=0, stroke=INK, w=8, **kw):
    if stroke == 'none':
        return el('rect', x=x, y=y, width=w_, height=h, rx=rx, fill=fill, **kw)
    return el('rect', x=x, y=y, width=w_, height=h, rx=rx, fill=fill, stroke=stroke,
              stroke_width=w, **kw)


def tube(d, colour, width, outline=8, ink=INK):
    """A line drawn as a coloured tube with an ink rim: a wide ink stroke under a narrower
    coloured one, which gives an even outline at every bend."""
    return (path(d, stroke=ink, w=width + 2 * outline) + '\n' +
            path(d, stroke=colour, w=width))


def group(body, transform=None, **kw):
    if transform:
        kw['transform'] = transform
    return el('g', body='\n' + body + '\n', **kw)


def star_points(cx, cy, r_out, r_in, n=5, turn=0.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(-90 + turn + i * 180.0 / n)
        pts.append('%s,%s' % (num(cx + r * math.cos(a)), num(cy + r * math.sin(a))))
    return ' '.join(pts)


def star(cx, cy, r, fill=PALE_GOLD, stroke=INK, w=5, turn=0.0, **kw):
    """A plump five-point star (inner radius a little over half the outer)."""
    pts = star_points(cx, cy, r, r * 0.52, 5, turn)
    if stroke == 'none':
        return el('polygon', points=pts, fill=fill, **kw)
    return el('polygon', points=pts, fill=fill, stroke=stroke, stroke_width=w, **kw)


def sparkle_d(cx, cy, r, waist=0.16):
    """A four-point twinkle with curved sides; waist is how fat its middle is (0 = needle thin)."""
    k = r * waist
    return ('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ' % tuple(num(v) for v in (
        cx, cy - r,
        cx + k, cy - k, cx + r, cy,
        cx + k, cy + k, cx, cy + r,
        cx - k, cy + k, cx - r, cy,
        cx - k, cy - k, cx, cy - r)))


def sparkle(cx, cy, r, fill=PALE_GOLD, stroke=INK, w=4, **kw):
    return path(sparkle_d(cx, cy, r), fill=fill, stroke=stroke, w=w, **kw)


# the heart of ui/heart.svg, centred on its own middle and one unit wide
_HEART = [(0, 156), (-30, 134), (-66, 108), (-62, 76), (-58, 48), (-20, 40), (0, 70), (20, 40),
          (58, 48), (62, 76), (66, 108), (30, 134), (0, 156)]


def heart_d(cx, cy, width):
    s = width / 132.0
    p = [(cx + x * s, cy + (y - 98) * s) for x, y in _HEART]
    f = lambda q: '%s,%s' % (num(q[0]), num(q[1]))
    return ('M%s C%s %s %s C%s %s %s C%s %s %s C%s %s %sZ' %
            (f(p[0]), f(p[1]), f(p[2]), f(p[3]), f(p[4]), f(p[5]), f(p[6]),
             f(p[7]), f(p[8]), f(p[9]), f(p[10]), f(p[11]), f(p[12])))


def heart(cx, cy, width, fill=RED, stroke=INK, w=8, turn=0.0, shine=True):
    out = path(heart_d(cx, cy, width), fill=fill, stroke=stroke, w=w)
    if shine and width >= 40:
        s = width / 132.0
        out += '\n' + path('M%s,%s Q%s,%s %s,%s' % tuple(num(v) for v in (
            cx - 42 * s, cy - 22 * s, cx - 38 * s, cy - 42 * s, cx - 20 * s, cy - 44 * s)),
            stroke=WHITE, w=max(4, 10 * s))
    if turn:
        out = group(out, 'rotate(%s %s %s)' % (num(turn), num(cx), num(cy)))
    return out


def svg_inner(relpath):
    """The drawing inside another of our files, without its comment, for reuse."""
    text = open(os.path.join(ART, relpath)).read()
    inner = text[text.index('>', text.index('<svg')) + 1:text.rindex('</svg>')]
    return re.sub(r'<!--.*?-->', '', inner, flags=re.S).strip()


def write(relpath, width, height, comment, body):
    """Writes one drawing; width and height are viewBox px (192 per world unit)."""
    w, h = num(width), num(height)
    text = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 %s %s" '
            'width="%s" height="%s">\n<!-- %s -->\n%s\n</svg>\n' % (w, h, w, h, comment, body.strip()))
    full = os.path.join(ART, relpath)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, 'w') as fh:
        fh.write(text)
    return full
