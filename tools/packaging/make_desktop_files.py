#!/usr/bin/env python3
"""Writes the desktop entry and the AppStream metainfo of the game, in every language of the
text catalogue that has the texts they use.

    make_desktop_files.py --out DIR --id ID --version V --date YYYY-MM-DD --web URL

The texts come from assets-src/texts (the same catalogue the game's tables are made from), so
the menu says what the game's own how-to-play panel says, in the same words.
"""
import argparse
import json
import pathlib
import sys
from xml.sax.saxutils import escape

ROOT = pathlib.Path(__file__).resolve().parents[2]

# The catalogue's language keys and the locale each stands for.
LOCALES = {
    "Engleski": None,  # the untranslated default
    "Francuski": "fr", "Spanski": "es", "Ruski": "ru", "Nemacki": "de", "Portugalski": "pt",
    "Arapski": "ar", "Holandski": "nl", "Srpski": "sr@latin", "Hrvatski": "hr", "Malezijski": "ms",
    "Turski": "tr", "Italijanski": "it", "Indonezanski": "id", "Vietnamski": "vi", "Grcki": "el",
    "Danski": "da", "Tajlandski": "th", "Poljski": "pl",
}

# Positions of the main table.
HOW_TO_PLAY = [46, 48]            # the first paragraph: the needs, and touching her
TALKING = [49, 61]                # talking to her, and a cat in need
MINI_GAMES_TITLE = 5
MINI_GAMES = [29, 30, 31, 32, 34, 35, 36]
SHOTS = [  # (file name, caption position)
    ("play-room", 0), ("kitchen", 4), ("bathroom", 6), ("mini-games", 5),
]


def load_main():
    family = json.loads((ROOT / "assets-src/texts/main.json").read_text(encoding="utf-8"))
    return {e["pos"]: e["texts"] for e in family["entries"]}


def one_line(text):
    return " ".join(part.strip() for part in text.split("\n"))


def texts(main, positions):
    """The joined texts at positions, by language, for the languages that have all of them."""
    out = {}
    for key in LOCALES:
        parts = [main.get(p, {}).get(key, "").strip() for p in positions]
        if all(parts) and not any(p == "-" for p in parts):
            out[key] = " ".join(one_line(p) for p in parts)
    if "Engleski" not in out:
        sys.exit(f"make_desktop_files: the catalogue has no English text at {positions}")
    return out


def desktop_entry(main, app_id):
    comment = texts(main, [HOW_TO_PLAY[0]])
    lines = [
        "[Desktop Entry]",
        "Type=Application",
        "Name=Maca",
        "GenericName=Virtual Pet",
        f"Comment={comment['Engleski']}",
    ]
    for key, locale in LOCALES.items():
        if locale and key in comment:
            lines.append(f"Comment[{locale}]={comment[key]}")
    lines += [
        "Exec=maca",
        f"Icon={app_id}",
        "Terminal=false",
        "Categories=Game;Simulation;",
        "Keywords=cat;kitten;pet;virtual pet;",
        # The window's class, so that the task bar puts the running game under this entry.
        "StartupWMClass=Maca",
        "",
    ]
    return "\n".join(lines)


def translated(tag, by_language, indent):
    out = [f"{indent}<{tag}>{escape(by_language['Engleski'])}</{tag}>"]
    for key, locale in LOCALES.items():
        if locale and key in by_language:
            out.append(f'{indent}<{tag} xml:lang="{locale}">{escape(by_language[key])}</{tag}>')
    return out


def metainfo(main, app_id, version, date, web):
    web = web.rstrip("/")
    x = ['<?xml version="1.0" encoding="UTF-8"?>',
         "<!-- Made by tools/packaging/make_desktop_files.py from the text catalogue. -->",
         '<component type="desktop-application">',
         f"  <id>{app_id}</id>",
         "  <metadata_license>CC0-1.0</metadata_license>",
         "  <project_license>LicenseRef-proprietary</project_license>",
         "  <name>Maca</name>"]
    x += translated("summary", {"Engleski": "Look after a cat in her little house"}, "  ")
    x.append("  <description>")
    x += translated("p", texts(main, HOW_TO_PLAY), "    ")
    x += translated("p", texts(main, TALKING), "    ")
    x += translated("p", texts(main, [MINI_GAMES_TITLE]), "    ")
    x.append("    <ul>")
    for pos in MINI_GAMES:
        x += translated("li", texts(main, [pos]), "      ")
    x.append("    </ul>")
    x.append("  </description>")
    x += [f'  <launchable type="desktop-id">{app_id}.desktop</launchable>',
          f'  <url type="homepage">{escape(web)}/</url>',
          "  <developer_name>The Maca team</developer_name>",
          "  <provides>",
          "    <binary>maca</binary>",
          "  </provides>",
          "  <recommends>",
          "    <control>pointing</control>",
          "    <control>keyboard</control>",
          "  </recommends>",
          "  <screenshots>"]
    for i, (name, pos) in enumerate(SHOTS):
        kind = ' type="default"' if i == 0 else ""
        x.append(f"    <screenshot{kind}>")
        x += translated("caption", texts(main, [pos]), "      ")
        x.append(f'      <image type="source" width="540" height="960">{escape(web)}/screenshots/{name}.png</image>')
        x.append("    </screenshot>")
    x += ["  </screenshots>",
          # Cartoon monsters are jumped on in one mini-game; nothing else of the rating applies:
          # no purchases, no advertising on the desktop, nothing shared with other people.
          '  <content_rating type="oars-1.1">',
          '    <content_attribute id="violence-cartoon">mild</content_attribute>',
          "  </content_rating>",
          "  <releases>",
          f'    <release version="{escape(version)}" date="{escape(date)}"/>',
          "  </releases>",
          "</component>",
          ""]
    return "\n".join(x)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--id", required=True)
    ap.add_argument("--version", required=True)
    ap.add_argument("--date", required=True)
    ap.add_argument("--web", required=True)
    a = ap.parse_args()
    table = load_main()
    out = pathlib.Path(a.out)
    out.mkdir(parents=True, exist_ok=True)
    (out / f"{a.id}.desktop").write_text(desktop_entry(table, a.id), encoding="utf-8")
    (out / f"{a.id}.metainfo.xml").write_text(metainfo(table, a.id, a.version, a.date, a.web), encoding="utf-8")


if __name__ == "__main__":
    main()
