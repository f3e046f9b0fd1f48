#!/usr/bin/env python3
"""Writes the small text tables and scenes the loader tests run on (next to this script).

Every entry says where it came from, so a test can tell which table and position a text was
filled from: English "en <family> <n>", Polish "pl <family> <n>", Thai "แมว <n>", Arabic
"قطة <n>" in logical order. The main and first-scene tables carry a scale on every entry,
0.5 + n/200 (entry 60 is 0.8). Polish stops after entry 39 and has no scale on entry 35, so
the fallbacks to English have something to do; the other languages have no tables at all.
"""
import json, os

HERE = os.path.dirname(os.path.abspath(__file__))

FAMILIES = {  # family tag: (path prefix, suffix, entries, with scale)
    "main": ("Lokalizacija/", "", 93, True),
    "first": ("Lokalizacija/Interfejs/", "", 226, True),
    "arcade": ("MiniGames/", "Interfejs", 99, False),
    "board": ("LokIksOksMasterMind/", "", 111, False),
}

def esc(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")

def text(lang, fam, n):
    if lang == "Engleski":
        s = f"en {fam} {n}"
        # The how-to-play lines are written on two lines; entry 91 of the main table too.
        if fam == "first" and 104 <= n <= 111: s += "\nline two"
        return s
    if lang == "Poljski": return f"pl {fam} {n}"
    if lang == "Tajlandski": return f"แมว {n}"
    if lang == "Arapski": return f"قطة {n}" + ("\nسلام" if fam == "main" and n == 91 else "")
    raise ValueError(lang)

def table(lang, fam):
    prefix, suffix, count, scaled = FAMILIES[fam]
    if lang == "Poljski": count = 40
    rows = []
    for n in range(count):
        attr = ""
        if scaled and not (lang == "Poljski" and n == 35):
            attr = f' s="{0.5 + n / 200:g}"'
        rows.append(f"  <t{attr}>{esc(text(lang, fam, n))}</t>")
    path = os.path.join(HERE, prefix + lang + suffix + ".xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write("<Tekstovi>\n" + "\n".join(rows) + "\n</Tekstovi>\n")

def obj(name, components=(), children=(), **extra):
    o = {"name": name, **extra}
    if components: o["components"] = list(components)
    if children: o["children"] = list(children)
    return o

def texts(parent, count, layer=None):
    kw = {"layer": layer} if layer else {}
    return [obj(f"{parent}{i}", [{"type": "TextRenderer", "text": "", "fontSize": 0.3}],
                position=[0, -0.1 * i, 0], **kw) for i in range(count)]

def cameras():
    return [
        obj("Main Camera", [{"type": "Camera", "orthographicSize": 5, "cullingMask": ["Default"]}],
            tag="MainCamera", position=[0, 0, -10]),
        obj("HudCamera", [{"type": "Camera", "orthographicSize": 5, "depth": 1, "cullingMask": ["UI"],
                           "clearColor": False}], position=[0, 0, -10]),
    ]

def write_scene(name, objects, note):
    with open(os.path.join(HERE, "scenes", name + ".json"), "w", encoding="utf-8") as f:
        f.write(f"// {note} Written by make_fixtures.py.\n")
        json.dump({"objects": objects}, f, ensure_ascii=False, indent=1)
        f.write("\n")

def main_scene():
    flags = [obj(f"Zastava{i}", layer="UI") for i in range(19)]
    settings = obj("Settings", [{
        "type": "PromenaJezika",
        "IkoniceJezici": [f"/Settings/Zastave/Zastava{i}" for i in range(19)],
        "ImeJezika": "/Settings/ImeJezika",
        "HudCamera": "/HudCamera",
        "kontrolaZvuka": "/ZvuciSve",
        "xmlParser": "/Loader",
    }], [
        obj("DuggmmeJezik", [{"type": "Collider", "size": [1.5, 0.8]}], layer="UI", position=[0, 2, 0]),
        obj("Zastave", children=flags, layer="UI"),
        obj("ImeJezika", [{"type": "TextRenderer", "text": "", "fontSize": 0.4}], layer="UI", position=[0, 1, 0]),
    ], active=False, layer="UI")
    sound = obj("ZvuciSve", [{"type": "ZvuciSve", "Zvuci": ["/ZvuciSve/Zvuk0:AudioSource"]}], [
        obj("Zvuk0", [{"type": "AudioSource", "clip": "sounds/button_click.json", "loop": False,
                       "playOnAwake": False}])])
    loader = obj("Loader", [{"type": "xmlParser", "Tekstovi": [f"/Tekstovi/T{i}" for i in range(74)]}])
    write_scene("glavnaJezici", cameras() + [sound, obj("Tekstovi", children=texts("T", 74)), loader, settings],
                "The main scene's loader with its 74 texts, and the settings screen's language button.")

def loaders_scene():
    loaders = {"XMLFood": 5, "XMLJump": 8, "XMLMini": 5, "XMLSpikes": 5, "XMLWatchOut": 8,
               "XMLMastermind2": 5, "XMLMastermind": 28, "IksOksXML": 9}
    objects = cameras()
    for kind, count in loaders.items():
        objects.append(obj(kind, [{"type": kind, "Tekstovi": [f"/{kind}/{kind}{i}" for i in range(count)]}],
                           texts(kind, count)))
    first = obj("PrvaScena", [{
        "type": "xmlPrvaScena", "TextMic": "/PrvaScena/Mic", "TextContinue": "/PrvaScena/Continue",
        "otherTexts": ["/PrvaScena/Drugi0", "/PrvaScena/Drugi1", "/PrvaScena/Drugi2"],
        "indexes": [5, 104, 224],
    }], [obj(n, [{"type": "TextRenderer", "text": ""}]) for n in ("Mic", "Continue", "Drugi0", "Drugi1", "Drugi2")])
    unique = obj("Unique", [{
        "type": "uniqueLocalization",
        "texts": [
            {"description": "a heading", "textTransform": "/Unique/Naslov", "xmlIndex": 60},
            {"description": "a how-to-play line", "textTransform": "/Unique/Uputstvo", "xmlIndex": 104},
            {"description": "not placed yet", "xmlIndex": 3},
        ],
    }], [obj("Naslov", [{"type": "TextRenderer", "text": ""}], scale=[2, 2, 1]),
         obj("Uputstvo", [{"type": "TextRenderer", "text": ""}], position=[0, -1, 0])])
    layered = obj("Natpis", [{"type": "TextRenderer", "text": "Natpis"},
                             {"type": "TextLayer", "NazivLayera": "TextMeni", "sortingOrder": 4}])
    layered2 = obj("Natpis2", [{"type": "TextRenderer", "text": "Natpis2"},
                               {"type": "textLayers", "sortingID": "UI", "sortingLayer": 9}])
    write_scene("sceneJezici", objects + [first, unique, layered, layered2],
                "Every per-scene loader with its texts, the first scene's loader and the list-driven one.")

if __name__ == "__main__":
    for lang in ("Engleski", "Poljski", "Tajlandski", "Arapski"):
        for fam in FAMILIES:
            table(lang, fam)
    os.makedirs(os.path.join(HERE, "scenes"), exist_ok=True)
    main_scene()
    loaders_scene()
