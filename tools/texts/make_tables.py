#!/usr/bin/env python3
"""Writes the game's text tables from the text catalogue.

The catalogue (assets-src/texts/*.json, one file per table family) is the only place where the
game's texts are edited. Each family file names its resource path, its root element, the number of
entries the table must have, the loaders that read it with the positions they read, and one entry
per position that something shows, with its text in every language of
src/game/localization/jezici.h.

The tables are addressed by position, so every position up to the family's size is written; the
ones nothing reads get a "-" so that the file stays addressable. Every entry carries its text scale
as its first attribute ("s", written with a point). An entry's scale is its "scale" (1 when not
given), made smaller where a language's longest line is wider than the entry's "fit" (in
characters), so that a long translation still fits its button or bubble.

    make_tables.py            write the tables under assets/
    make_tables.py --check    write nothing; exit 1 when the tables on disk differ from the catalogue
    make_tables.py --list     print, per family, every read position and what it shows
"""

import argparse
import json
import math
import re
import sys
import unicodedata
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
ENTRY = "Tekst"
PLACEHOLDER = "-"
# A text scaled down further than this no longer reads well on a phone: shorten it instead.
SMALLEST_SCALE = 0.6
# In the families whose loaders leave the scale alone the scene's size is all a text gets, so a
# line wider than its place is only allowed this much overhang before the catalogue is refused.
OVERHANG = 1.35


class CatalogueError(Exception):
    pass


def languages(repo):
    """The language keys in the settings screen's order, as the game itself lists them."""
    header = (repo / "src/game/localization/jezici.h").read_text(encoding="utf-8")
    block = re.search(r"kJezici\s*\{\{(.*?)\}\};", header, re.S)
    keys = re.findall(r'\{\s*"(\w+)"\s*,\s*"', block.group(1)) if block else []
    if len(keys) != 19 or len(set(keys)) != 19:
        raise CatalogueError(f"jezici.h: expected the nineteen language keys, found {keys}")
    return keys


def width(line):
    """Characters that take room on a line: marks that sit on another letter (Thai vowels and
    tone marks, combining accents) and invisible format characters do not."""
    return sum(1 for c in line if not unicodedata.combining(c) and unicodedata.category(c) not in ("Mn", "Me", "Cf"))


def widest(text):
    return max(width(line) for line in text.split("\n"))


def scale_of(entry, text):
    base = float(entry.get("scale", 1))
    fit = entry.get("fit")
    if fit is None:
        return base
    w = widest(text)
    if w <= fit:
        return base
    # Rounded down to a twentieth so that small edits do not churn the files.
    return math.floor(base * fit / w * 20) / 20


def format_scale(s):
    text = f"{s:.2f}".rstrip("0").rstrip(".")
    return text if text else "0"


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


ARABIC_PRESENTATION = re.compile("[\ufb50-\ufdff\ufe70-\ufeff]")
THAI = re.compile("[\u0e00-\u0e7f]")


def check_family(fam, keys, name):
    """Refuses a family that would give the game a table it cannot use."""
    problems = []
    for field in ("path", "root", "size", "readers", "entries"):
        if field not in fam:
            problems.append(f"no '{field}'")
    if problems:
        raise CatalogueError(f"{name}: " + "; ".join(problems))
    size = fam["size"]
    by_pos = {}
    for e in fam["entries"]:
        p = e.get("pos")
        if not isinstance(p, int) or not 0 <= p < size:
            problems.append(f"position {p!r} outside 0..{size - 1}")
            continue
        if p in by_pos:
            problems.append(f"position {p} listed twice")
        by_pos[p] = e
        texts = e.get("texts", {})
        if list(texts) != keys:
            missing = [k for k in keys if k not in texts]
            extra = [k for k in texts if k not in keys]
            if missing or extra:
                problems.append(f"position {p}: languages missing {missing}, unknown {extra}")
            else:
                problems.append(f"position {p}: languages not in the order of jezici.h")
        for k, t in texts.items():
            where = f"position {p}, {k}"
            if not isinstance(t, str) or not t.strip():
                problems.append(f"{where}: empty")
                continue
            if t != t.strip() or any(line != line.strip() for line in t.split("\n")):
                problems.append(f"{where}: spaces at the start or end of a line")
            if "\r" in t or "\t" in t:
                problems.append(f"{where}: a carriage return or tab")
            if t == PLACEHOLDER:
                problems.append(f"{where}: the filler of unread positions")
            if k == "Arapski" and ARABIC_PRESENTATION.search(t):
                problems.append(f"{where}: Arabic in presentation forms; the game shapes it itself")
            if k == "Tajlandski" and not THAI.search(t):
                problems.append(f"{where}: no Thai letters")
            if "contains" in e and t.count(e["contains"]) != 1:
                problems.append(f"{where}: must hold {e['contains']!r} exactly once")
            s = scale_of(e, t)
            if s < SMALLEST_SCALE:
                problems.append(f"{where}: {widest(t)} characters wide for a place of {e['fit']}; shorten it")
            if not reads_scale(fam, p) and "fit" in e and widest(t) > e["fit"] * OVERHANG:
                problems.append(f"{where}: {widest(t)} characters wide for a place of {e['fit']}; break the line")
    for r in fam["readers"]:
        for p in r["texts"]:
            if p not in by_pos:
                problems.append(f"{r['name']} reads position {p}, which has no entry")
    if problems:
        raise CatalogueError(f"{name}:\n  " + "\n  ".join(problems))
    return by_pos


def reads_scale(fam, pos):
    return any(r.get("scale") and pos in r["texts"] for r in fam["readers"])


def load_catalogue(catalogue_dir, keys):
    families = []
    files = sorted(catalogue_dir.glob("*.json"))
    if not files:
        raise CatalogueError(f"no catalogue files in {catalogue_dir}")
    for f in files:
        try:
            fam = json.loads(f.read_text(encoding="utf-8"))
        except json.JSONDecodeError as err:
            raise CatalogueError(f"{f.name}: not JSON: {err}") from None
        by_pos = check_family(fam, keys, f.name)
        families.append((f.name, fam, by_pos))
    paths = [fam["path"] for _, fam, _ in families]
    if len(set(paths)) != len(paths):
        raise CatalogueError(f"two families share a resource path: {paths}")
    return families


def table(fam, by_pos, key):
    """One language's table, exactly as the game reads it: the root first, then every position."""
    lines = [f"<{fam['root']}>"]
    for p in range(fam["size"]):
        e = by_pos.get(p)
        if e is None:
            lines.append(f'  <{ENTRY} s="1">{PLACEHOLDER}</{ENTRY}>')
        else:
            t = e["texts"][key]
            lines.append(f'  <{ENTRY} s="{format_scale(scale_of(e, t))}">{escape(t)}</{ENTRY}>')
    lines.append(f"</{fam['root']}>")
    return ("\n".join(lines) + "\n").encode("utf-8")


def expected_files(families, keys, assets):
    files = {}
    for _, fam, by_pos in families:
        for k in keys:
            files[assets / (fam["path"].replace("{jezik}", k) + ".xml")] = table(fam, by_pos, k)
    return files


def strays(families, keys, assets, expected):
    """Tables in a family's folder that the catalogue does not make (a renamed language, say)."""
    found = []
    for _, fam, _ in families:
        pattern = fam["path"].replace("{jezik}", "*") + ".xml"
        for f in sorted(assets.glob(pattern)):
            if f not in expected:
                found.append(f)
    return found


def list_positions(families, keys):
    for name, fam, by_pos in families:
        print(f"== {fam.get('family', name)}: {fam['path']} ({fam['size']} entries)")
        readers = {}
        for r in fam["readers"]:
            for k, p in enumerate(r["texts"]):
                readers.setdefault(p, []).append(f"{r['name']} {k}")
        for p in sorted(readers):
            e = by_pos[p]
            flags = []
            if e.get("button"):
                flags.append("button")
            if reads_scale(fam, p):
                flags.append("scale")
            en = e["texts"][keys[0]].replace("\n", " / ")
            print(f"{p:4}  {e['what']}  [{', '.join(readers[p])}]{' (' + ', '.join(flags) + ')' if flags else ''}")
            print(f"      \"{en}\"")


def main(argv=None):
    ap = argparse.ArgumentParser(description="Write the text tables from the text catalogue.")
    ap.add_argument("--check", action="store_true", help="compare with the tables on disk, write nothing")
    ap.add_argument("--list", action="store_true", help="print every read position and what it shows")
    ap.add_argument("--catalogue", type=Path, default=REPO / "assets-src/texts")
    ap.add_argument("--assets", type=Path, default=REPO / "assets")
    args = ap.parse_args(argv)

    try:
        keys = languages(REPO)
        families = load_catalogue(args.catalogue, keys)
    except CatalogueError as err:
        print(f"make_tables: {err}", file=sys.stderr)
        return 2

    if args.list:
        list_positions(families, keys)
        return 0

    expected = expected_files(families, keys, args.assets)
    if args.check:
        bad = []
        for path, data in sorted(expected.items()):
            if not path.exists():
                bad.append(f"missing: {path.relative_to(args.assets)}")
            elif path.read_bytes() != data:
                bad.append(f"differs from the catalogue: {path.relative_to(args.assets)}")
        for path in strays(families, keys, args.assets, expected):
            bad.append(f"not made by the catalogue: {path.relative_to(args.assets)}")
        if bad:
            print("make_tables: the tables are not what the catalogue gives; run tools/texts/make_tables.py",
                  file=sys.stderr)
            for line in bad:
                print(f"  {line}", file=sys.stderr)
            return 1
        print(f"make_tables: {len(expected)} tables match the catalogue")
        return 0

    written = 0
    for path, data in sorted(expected.items()):
        if path.exists() and path.read_bytes() == data:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        written += 1
    print(f"make_tables: {len(expected)} tables, {written} written")
    for path in strays(families, keys, args.assets, expected):
        print(f"make_tables: warning: {path.relative_to(args.assets)} is not made by the catalogue", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
