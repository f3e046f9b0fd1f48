#!/usr/bin/env python3
"""Writes the play room's rewards into art/play/: the treasure chest shut and open, and three
little groups of wrapped gifts.

  make_play.py

Both chests are 1.2 x 1.0 world units with the box part in exactly the same place, so swapping
the shut file for the open one leaves the chest where it stood and only the lid moves.
"""
from propkit import C, SHADE, n, shape, path, write, size

W = 8
CW, CH = size(1.2, 1.0)
BOX = (22, 100, CW - 22, 182)      # the chest's box: left, top, right, bottom


def box(prefix):
    l, t, r, b = BOX
    d = "M%s,%s H%s V%s C%s,%s %s,%s %s,%s H%s C%s,%s %s,%s %s,%sZ" % (
        l, t, r, n(b - 12), r, n(b - 5), n(r - 5), b, n(r - 12), b, l + 12, l + 5, b, l, n(b - 5), l, n(b - 12))
    planks = "".join(path("M%s,%s H%s" % (l, y, r), None, 4, "wood dark", 'opacity="0.6"') for y in (128, 156))
    bands = "".join(shape("rect", "sunny", 6, x=x - 11, y=t - 2, width=22, height=b - t + 2, rx=4) for x in (l + 38, r - 38))
    rivets = "".join(shape("circle", "sunny dark", None, cx=x, cy=y, r=3.5) for x in (l + 38, r - 38) for y in (t + 14, b - 14))
    return ('<defs><clipPath id="%s-box"><path d="%s"/></clipPath></defs>' % (prefix, d)
            + path(d, "wood light") + '<g clip-path="url(#%s-box)">' % prefix + planks
            + path("M0,160 H%s V200 H0Z" % n(CW), None, extra=SHADE) + "</g>"
            + path(d, None, W) + bands + rivets)


def lock(y):
    cx = CW / 2
    return (shape("rect", "sunny", 6, x=cx - 20, y=y, width=40, height=44, rx=8)
            + path("M%s,%s a6,6 0 1,1 0.1,0 l4,14 h-8Z" % (n(cx - 0.05), n(y + 16)), "ink")
            + path("M%s,%s V%s" % (n(cx - 12), y + 8, y + 20), None, 4, "white", 'opacity="0.7"'))


def shut_lid():
    l, t, r, _ = BOX
    d = "M%s,%s V70 C%s,46 %s,34 %s,34 H%s C%s,34 %s,46 %s,70 V%sZ" % (
        l - 6, t + 4, l - 6, l + 16, l + 40, n(r - 40), n(r - 16), r + 6, r + 6, t + 4)
    bands = "".join(shape("rect", "sunny", 6, x=x - 11, y=36, width=22, height=t - 30, rx=4) for x in (l + 38, r - 38))
    return ('<defs><clipPath id="reward-chest-lid"><path d="%s"/></clipPath></defs>' % d
            + path(d, "wood") + '<g clip-path="url(#reward-chest-lid)">'
            + path("M%s,52 C%s,44 %s,40 %s,40" % (l + 6, l + 12, l + 24, l + 48), None, 7, "wood pale")
            + path("M0,%s H%s V%s H0Z" % (t - 8, n(CW), t + 6), None, extra=SHADE) + "</g>"
            + path(d, None, W) + bands)


def reward_chest():
    body = box("reward-chest") + shut_lid() + lock(84)
    write("play/reward_chest.svg", CW, CH, "play room: the reward chest, shut. 1.2x1.0 world units.", body)


def reward_chest_open():
    l, t, r, _ = BOX
    cx = CW / 2
    glow = ('<defs><radialGradient id="reward-chest-open-glow" cx="0.5" cy="0.75" r="0.6">'
            '<stop offset="0" stop-color="%s" stop-opacity="0.95"/><stop offset="0.6" stop-color="%s" stop-opacity="0.5"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>' % (C["white"], C["pale gold"], C["pale gold"]))
    rays = "".join(path("M%s,%s L%s,%s L%s,%sZ" % (n(cx - 8), t, n(cx + dx - 14), 0, n(cx + dx + 14), 0), None,
                        extra='fill="%s" opacity="0.55"' % C["pale gold"]) for dx in (-96, -48, 0, 48, 96))
    # the lid thrown back: its inside faces us, standing up behind the box
    lid_in = "M%s,%s V26 C%s,14 %s,8 %s,8 H%s C%s,8 %s,14 %s,26 V%sZ" % (
        l - 2, t - 4, l - 2, l + 14, l + 30, n(r - 30), n(r - 14), r + 2, r + 2, t - 4)
    lid = (path(lid_in, "wood dark", W) + path("M%s,%s H%s" % (l + 8, t - 14, r - 8), None, 5, "wood", 'opacity="0.9"')
           + "".join(shape("rect", "sunny dark", 6, x=x - 10, y=10, width=20, height=t - 14, rx=4) for x in (l + 38, r - 38)))
    # the hoard heaped above the rim
    coins = "".join(shape("ellipse", "sunny", 5, cx=x, cy=y, rx=15, ry=10) + path("M%s,%s h10" % (n(x - 5), n(y - 2)), None, 3.5, "sunny dark")
                    for x, y in ((56, 96), (84, 88), (118, 84), (150, 90), (178, 96), (100, 98), (136, 98)))
    gems = (path("M70,76 L82,64 L94,76 L82,94Z", "rose", 5) + path("M150,70 L164,60 L176,72 L164,90Z", "teal", 5)
            + shape("circle", "blue", 5, cx=120, cy=68, r=12) + shape("circle", "white", None, cx=116, cy=64, r=3.5))
    sparkle = "".join(path("M%s,%s q2,8 10,10 q-8,2 -10,10 q-2,-8 -10,-10 q8,-2 10,-10Z" % (x, y), "white", 3.5)
                      for x, y in ((40, 40), (196, 30), (120, 20)))
    body = (glow + lid + rays + shape("ellipse", None, None, cx=cx, cy=t - 10, rx=110, ry=70, extra='fill="url(#reward-chest-open-glow)"')
            + path("M%s,%s H%s V%s H%sZ" % (l, t - 6, r, t + 4, l), "wood dark")
            + coins + gems + box("reward-chest-open") + lock(104) + sparkle)
    write("play/reward_chest_open.svg", CW, CH, "play room: the reward chest, open and glowing. 1.2x1.0 world units.", body)


def parcel(x, y, w, h, paper, ribbon, bow=True, dots=None):
    """One wrapped box standing with its bottom at y: a lid band, a ribbon each way, a bow on top."""
    lid_h = max(14, h * 0.24)
    cx = x + w / 2
    out = (shape("rect", paper, 6, x=x, y=y - h, width=w, height=h, rx=7)
           + shape("rect", None, None, x=x + 3, y=y - h * 0.35, width=w - 6, height=h * 0.35 - 3, rx=4, extra=SHADE))
    if dots:
        out += "".join(shape("circle", dots, None, cx=x + w * fx, cy=y - h * fy, r=3.5)
                       for fx, fy in ((0.2, 0.3), (0.78, 0.5), (0.25, 0.68), (0.8, 0.22)))
    out += (shape("rect", paper, 6, x=x - 5, y=y - h - 4, width=w + 10, height=lid_h, rx=6)
            + shape("rect", ribbon, 5, x=cx - 7, y=y - h - 4, width=14, height=h + 4, rx=3)
            + path("M%s,%s H%s" % (n(x + 8), n(y - h + lid_h * 0.3), n(cx - 14)), None, 4, "white", 'opacity="0.6"'))
    if bow:
        top = y - h - 4
        out += (path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % (
                    n(cx), n(top), n(cx - 10), n(top - 22), n(cx - 28), n(top - 16), n(cx - 20), n(top - 4),
                    n(cx - 16), n(top), n(cx - 6), n(top + 1), n(cx), n(top)), ribbon, 5)
                + path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%sZ" % (
                    n(cx), n(top), n(cx + 10), n(top - 22), n(cx + 28), n(top - 16), n(cx + 20), n(top - 4),
                    n(cx + 16), n(top), n(cx + 6), n(top + 1), n(cx), n(top)), ribbon, 5)
                + shape("circle", ribbon, 5, cx=cx, cy=top, r=6))
    return out


GROUPS = [
    # (back parcel, front parcel, small one) as (x, bottom, w, h, paper, ribbon, dots)
    [(70, 176, 100, 96, "rose", "sunny", "pink"), (20, 182, 74, 62, "teal", "red", None), (136, 184, 44, 40, "sunny", "blue", None)],
    [(24, 172, 92, 110, "blue", "pale gold", "sky"), (100, 182, 74, 70, "sunny", "rose", None), (150, 184, 34, 32, "lavender", "sunny", None)],
    [(96, 170, 78, 120, "lavender", "teal", "lilac"), (18, 182, 90, 64, "coral", "pale gold", "pink"), (82, 184, 46, 42, "leaf", "sunny", None)],
]


def gift_group(i):
    w, h = size(1, 1)
    body = "".join(parcel(x, y, pw, ph, paper, ribbon, True, dots) for x, y, pw, ph, paper, ribbon, dots in GROUPS[i])
    write("play/gift_group_%d.svg" % i, w, h, "play room: a little group of wrapped gifts, colours %d. 1x1 world units." % i, body)


def main():
    reward_chest()
    reward_chest_open()
    for i in range(3):
        gift_group(i)


if __name__ == "__main__":
    main()
