#!/usr/bin/env python3
"""Turns the cat's rig (art/cat/rig.json) into the prefab the scenes use (prefabs/Macka.json).

Run it again whenever the rig changes; the prefab is generated, do not edit it by hand.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))

# Touch areas over the parts they name, in the part's own frame (world units).
COLLIDERS = {
    "Head": ("GlavaKol", [0.0, 0.9], [2.2, 1.5]),
    "Body": ("StomakKol", [0.0, 1.0], [1.3, 1.2]),
    "LegLeft": ("NogaKol", [0.0, -0.3], [0.6, 0.5]),
    "PawFrontLeft": ("LevaRukaKol", [0.0, -0.5], [0.6, 0.6]),
    "PawFrontRight": ("DesnaRukaKol", [0.0, -0.5], [0.6, 0.6]),
}


def main():
    with open(os.path.join(ASSETS, "art", "cat", "rig.json")) as f:
        rig = json.load(f)
    parts = {p["name"]: p for p in rig["parts"]}
    children = {}
    for p in rig["parts"]:
        children.setdefault(p["parent"], []).append(p["name"])

    def build(name):
        p = parts[name]
        obj = {
            "name": name,
            "position": [round(p["position"][0], 4), round(p["position"][1], 4), 0],
            "components": [{
                "type": "SpriteRenderer",
                "sprite": p["file"],
                "size": p["size"],
                "pivot": p["pivot"],
                "sortingLayer": "Macka",
                "sortingOrder": p["order"],
            }],
        }
        if "restScale" in p:
            obj["scale"] = [p["restScale"][0], p["restScale"][1], 1]
        kids = [build(c) for c in children.get(name, [])]
        if name in COLLIDERS:
            cname, offset, size = COLLIDERS[name]
            kids.append({"name": cname, "position": [offset[0], offset[1], -0.1],
                         "components": [{"type": "Collider", "shape": "box", "size": size}]})
        if kids:
            obj["children"] = kids
        return obj

    roots = [build(n) for n in children.get(None, [])]
    prefab = {"name": "Macka", "children": roots}
    out = os.path.join(ASSETS, "prefabs", "Macka.json")
    with open(out, "w") as f:
        f.write("// Generated from art/cat/rig.json by art/tools/rig_to_prefab.py; do not edit by hand.\n")
        json.dump(prefab, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
