#!/usr/bin/env python3
"""Writes the cat's thought bubble into art/bubbles/.

  make_bubbles.py

thought_bubble.svg (2.4 x 1.9 world units) is a cloud of overlapping puffs in button-face
cream with one 8 px ink outline round all of them, a soft shadow 8 px lower like the round
buttons', and two little puffs trailing off its bottom-left corner towards the cat's head. What
she thinks of is drawn on top of it by the scene (an icon, a native ad's picture and texts); the
cloud's calm middle, about x 60-400 and y 40-250, is where that goes.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from svgkit import BUTTON_FACE, INK, WHITE, circle, el, group, path, write, U  # noqa: E402

W, H = 2.4 * U, 1.9 * U
OUTLINE = 8

# (cx, cy, r) of the puffs; the last two trail off towards the bottom-left
PUFFS = [(120, 150, 92), (215, 108, 92), (320, 116, 88), (378, 175, 72), (300, 225, 80),
         (190, 230, 84), (100, 215, 66)]
TRAIL = [(62, 296, 24), (28, 336, 12)]


def cloud(puffs, fill, grow=0.0, **kw):
    return "\n".join(circle(x, y, r + grow, fill, stroke="none", **kw) for x, y, r in puffs)


def main():
    every = PUFFS + TRAIL
    shadow = group(cloud(every, INK, OUTLINE), "translate(0,8)", opacity="0.25")
    rim = cloud(every, INK, OUTLINE)
    face = cloud(every, BUTTON_FACE)
    shine = path("M%d,%d Q%d,%d %d,%d" % (150, 66, 178, 36, 226, 32), stroke=WHITE, w=10, opacity="0.8")
    body = "\n".join([shadow, rim, face, shine])
    write("bubbles/thought_bubble.svg", W, H,
          "Maca, bubbles: the cat's thought cloud, 2.4x1.9 world units; its trailing puffs point to the "
          "bottom left. Made by make_bubbles.py.", body)


if __name__ == "__main__":
    main()
