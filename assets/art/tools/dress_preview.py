#!/usr/bin/env python3
"""Dresses the cat to check that outfits and glasses sit where the game puts them.

  dress_preview.py OUT.svg [--look OUTFIT:GLASSES ...] [--pose Part.rot=DEG ...] [--room ROOM]
                   [--png OUT.png --px HEIGHT]

Each --look draws one cat, side by side: OUTFIT is the number of Odela/TexturaN.svg (0 is no
outfit), GLASSES the number of glasses/glasses_N.svg or '-' for none. Without --look it draws
every outfit once with the glasses cycling through. Poses read as in assemble_cat.py.

The outfit hangs from Body with the body's own size, pivot and position, drawn just in front of
it; the glasses hang from Head, centred between the eyes, in front of the eyes and lids but
behind the brows so a raised or frowning brow still shows over the frame.
"""
import argparse, copy, json, os, subprocess, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import assemble_cat  # noqa: E402

ART = assemble_cat.ART
U = assemble_cat.U
OUTFITS = 11
GLASSES = 5
# where the game puts each pair: size in world units, centre relative to the head's pivot
GLASSES_SIZE = [2.5, 1.25]
GLASSES_POSITION = [0.0, 0.9167]
GLASSES_ORDER = 10.5   # after LidRight (10), before BrowLeft (11)
OUTFIT_ORDER = 3.5     # after Body (3), before the ears and head


def dressed_rig(rig, outfit, glasses):
    rig = copy.deepcopy(rig)
    body = next(p for p in rig["parts"] if p["name"] == "Body")
    if outfit is not None:
        rig["parts"].append({"name": "Odelo", "parent": "Body", "file": "art/Odela/Textura%d.svg" % outfit,
                             "size": body["size"], "pivot": body["pivot"], "position": [0.0, 0.0],
                             "order": OUTFIT_ORDER})
    if glasses is not None:
        rig["parts"].append({"name": "Naocare", "parent": "Head", "file": "art/glasses/glasses_%d.svg" % glasses,
                             "size": GLASSES_SIZE, "pivot": [0.5, 0.5], "position": GLASSES_POSITION,
                             "order": GLASSES_ORDER})
    return rig


def parse_look(text):
    o, g = text.split(":")
    return int(o), (None if g in ("-", "") else int(g))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("out")
    ap.add_argument("--look", action="append", default=[])
    ap.add_argument("--pose", action="append", default=[])
    ap.add_argument("--room")
    ap.add_argument("--png")
    ap.add_argument("--px", type=int, default=480)
    a = ap.parse_args()
    looks = [parse_look(t) for t in a.look] or [(i, (i - 1) % GLASSES if i else None) for i in range(OUTFITS)]
    poses = {}
    for entry in a.pose:
        key, val = entry.split("=")
        name, what = key.split(".")
        nums = [float(v) for v in val.split(",")]
        poses.setdefault(name, {})[what] = nums[0] if what == "rot" else nums
    rig = json.load(open(os.path.join(ART, "cat", "rig.json")))

    cell_w, cell_h = 1120, 960     # one cat, as assemble_cat frames her: x -560..560, y -900..60
    groups = []
    for i, (outfit, glasses) in enumerate(looks):
        cat = assemble_cat.compose(dressed_rig(rig, outfit, glasses), poses, True)
        # ids only have to be unique per cat; keep cats apart
        cat = cat.replace('id="', 'id="look%d-' % i).replace("url(#", "url(#look%d-" % i)
        if a.room:
            room = open(os.path.join(ART, "rooms", a.room + ".svg")).read()
            inner = room[room.index(">", room.index("<svg")) + 1:room.rindex("</svg>")]
            inner = inner.replace('id="', 'id="look%d-' % i).replace("url(#", "url(#look%d-" % i)
            # the room is 1920 wide; show its middle 1120 round the cat
            groups.append('<g transform="translate(%d,0)"><svg x="0" y="0" width="%d" height="%d" viewBox="400 480 1120 960">'
                          '%s<g transform="translate(960,%d)">%s</g></svg></g>'
                          % (i * cell_w, cell_w, cell_h, inner, assemble_cat.FLOOR_Y, cat))
        else:
            groups.append('<g transform="translate(%d,900)">%s</g>' % (i * cell_w + 560, cat))
    w, h = cell_w * len(looks), cell_h
    with open(a.out, "w") as fh:
        fh.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %d %d" width="%d" height="%d">\n%s\n</svg>\n'
                 % (w, h, w * a.px // h, a.px, "\n".join(groups)))
    if a.png:
        subprocess.run(["rsvg-convert", "-w", str(w * a.px // h), "-h", str(a.px), "-b", "#F3E6EC",
                        "-o", a.png, a.out], check=True)


if __name__ == "__main__":
    main()
