"""Small shared helpers for the scripts that write the props, foods, outfits and glasses
(make_kitchen.py, make_outfits.py, make_glasses.py, make_bathroom.py, make_piano.py,
make_play.py): the palette by its STYLE.md names, outlines with round joins and caps, and
writing a file with the house header. The shapes themselves live in each script.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
U = 192.0  # viewBox px per world unit

# Names as in STYLE.md's palette; a colour used here must have its row there.
C = {
    "ink": "#4A2E2A", "ink soft": "#7A5A50", "pupil": "#2B1D22",
    "fur": "#F4A259", "fur shade": "#E0873F", "fur stripe": "#D2702F", "cream": "#FFF3E0",
    "pink": "#F7A1AE", "white": "#FFFFFF",
    "sunny": "#FFD45C", "sunny dark": "#F0B83C", "pale gold": "#FFF3B0", "coral": "#F28B82",
    "red": "#F26B6B", "rose": "#F27D91", "teal": "#8FD0CA", "teal dark": "#6CB3AD",
    "blue": "#7FB3F5", "lavender": "#B48CE0", "lilac": "#B993DD", "violet": "#8E7CC3",
    "orange": "#F6B95E", "orange dark": "#F0A247",
    "wood": "#B9784A", "wood light": "#C98A55", "wood pale": "#D9A06B", "wood dark": "#8E5A3A",
    "steel": "#B8C6D0", "glass": "#EAF7FD", "sky": "#BFE6F7", "hills": "#A7D98B", "leaf": "#7CC47F",
    "night sky": "#3E4C8A",
    # props, foods and outfits
    "chili": "#E5483E", "salmon": "#FF9E7E", "nori": "#3D5C4C", "roast": "#D98A4A",
    "sausage": "#D0674E", "cookie": "#E5AE6A", "meatball": "#A9653F", "tuna": "#F2B49A",
    "navy": "#46609E", "berry": "#D9546A", "foam shade": "#DDEEF7",
}
SHADE = 'fill="#4A2E2A" opacity="0.18"'      # the cel shade: ink at 18 %, flat, inside the outline


def n(v):
    """A number as short as it can be written."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def fill(name):
    return 'fill="%s"' % C[name]


def line(width, colour="ink"):
    return ('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
            % (C[colour], n(width)))


def shape(tag, fill_name, stroke_w=None, colour="ink", extra="", **geom):
    """One element: geometry keywords (cx=.., d=..), a palette fill (or None) and an outline."""
    parts = ['%s="%s"' % (k.replace("_", "-"), n(v) if isinstance(v, (int, float)) else v)
             for k, v in geom.items()]
    if fill_name:
        parts.append(fill(fill_name))
    elif 'fill=' not in extra:
        parts.append('fill="none"')
    if stroke_w:
        parts.append(line(stroke_w, colour))
    if extra:
        parts.append(extra)
    return "<%s %s/>" % (tag, " ".join(parts))


def path(d, fill_name=None, stroke_w=None, colour="ink", extra=""):
    return shape("path", fill_name, stroke_w, colour, extra, d=d)


def write(rel, w, h, comment, body):
    """Writes ART/rel with viewBox 0 0 w h (192 per world unit) and the one-line header."""
    out = os.path.join(ART, rel)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w") as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" viewBox="0 0 %s %s" '
                 'width="%s" height="%s">\n' % (n(w), n(h), n(w), n(h)))
        fh.write("<!-- Maca, %s -->\n" % comment)
        fh.write(body.strip() + "\n</svg>\n")
    return out


def size(w_wu, h_wu):
    return w_wu * U, h_wu * U
