# Writes assets/prefabs/NagradniSnimak.json: the desktop's reward clip (run from the repository).
import json
INK = "#4A2E2A"
L = "Snimak"
def sprite(svg=None, size=(1, 1), layer="TextMeni", order=0, shape=None, color=None):
    c = {"type": "SpriteRenderer", "size": list(size), "sortingLayer": layer, "sortingOrder": order}
    if svg: c["sprite"] = svg
    if shape: c["shape"] = shape
    if color: c["color"] = color
    return c
def obj(name, pos=(0, 0, 0), comps=(), children=(), scale=None, **kw):
    o = {"name": name, "layer": L, "position": list(pos)}
    if scale is not None: o["scale"] = scale
    if comps: o["components"] = list(comps)
    if children: o["children"] = list(children)
    o.update(kw)
    return o
songs = [obj("Pesma%d" % i, comps=[{"type": "AudioSource", "clip": "sounds/songs/pesma%d.json" % i, "loop": False,
                                  "playOnAwake": False, "preload": False, "ignoreListenerVolume": True}]) for i in range(1, 7)]
notes = [obj("Nota%d" % i, (0, 0, -0.5), [sprite("art/ui/note_%s.svg" % ("pink" if i % 2 else "blue"), (0.6, 0.6), "TextMeni", 6)])
         for i in range(4)]
root = {
 "name": "NagradniSnimak", "layer": L,
 "components": [{"type": "NagradniSnimak", "kamera": "/NagradniSnimak/Kamera:Camera",
                 "odbrojavanje": "/NagradniSnimak/Odbrojavanje/Broj:TextRenderer",
                 "dugmeZatvori": "/NagradniSnimak/ZatvoriSnimakDugme", "macka": "/NagradniSnimak/Macka",
                 "traka": "/NagradniSnimak/Napredak/Traka",
                 "pesme": ["/NagradniSnimak/Pesme/Pesma%d:AudioSource" % i for i in range(1, 7)],
                 "note": ["/NagradniSnimak/Nota%d" % i for i in range(4)], "trajanje": 15}],
 "children": [
  obj("Kamera", (0, 0, -10), [{"type": "Camera", "orthographicSize": 5, "depth": 20, "cullingMask": [L],
                                "backgroundColor": "#5B3F7A", "ambientLit": False}]),
  # Every touch below the clip lands here first.
  obj("Zastor", (0, 0, 2), [sprite("art/reward/stage.svg", (10, 10), "Zadnji", 0),
                             {"type": "Collider", "shape": "box", "size": [40, 40]}]),
  dict(obj("Macka", (0, -2.2, 0), scale=0.95), prefab="Macka"),
  *notes,
  obj("Odbrojavanje", (-2.1, 4.15, -1), [sprite("art/ui/button_round.svg", (0.95, 0.95), "TextMeni", 10)],
      [obj("Broj", (0, 0.03, -0.01), [{"type": "TextRenderer", "text": "15", "fontSize": 0.42, "bold": True,
                                       "color": INK, "sortingLayer": "TextMeni", "sortingOrder": 12}])]),
  obj("Nagrada", (0, 4.15, -1), [sprite("art/ui/potion.svg", (0.8, 0.8), "TextMeni", 10)]),
  obj("ZatvoriSnimakDugme", (2.1, 4.15, -1), [sprite("art/ui/button_round.svg", (0.95, 0.95), "TextMeni", 10),
                                              {"type": "Collider", "shape": "circle", "radius": 0.48}],
      [obj("Ikona", (0, 0.02, -0.01), [sprite("art/ui/close.svg", (0.55, 0.55), "TextMeni", 11)])]),
  obj("Napredak", (0, -4.4, -1), [], [
      obj("Okvir", (0, 0, 0), [sprite("art/first/bar_frame.svg", (4.3, 0.44), "TextMeni", 10)]),
      obj("Traka", (-1.95, 0.02, -0.01), [], [obj("Ispuna", (1.95, 0, 0), [sprite(None, (3.9, 0.3), "TextMeni", 11, "rect", "#FFD45C")])],
          scale=[0, 1, 1])]),
  obj("Pesme", children=songs),
 ]}
out = "// The desktop's reward clip: the cat sings one of her six songs on a little stage, a countdown and\n// a close button. Written by assets-src/scenes/make_nagradni_snimak.py.\n"
open("assets/prefabs/NagradniSnimak.json", "w").write(out + json.dumps(root, ensure_ascii=False, indent=1) + "\n")
