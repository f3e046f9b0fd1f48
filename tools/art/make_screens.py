#!/usr/bin/env python3
"""Writes the main scene's secondary panels (assets/prefabs/glavna/Ekran*.json): how to play,
share and contact, credits and the two rating screens, laid out on one grid so they look alike,
and the settings panel's rows below its language.
Their texts come from the main scene's loader (assets-src/texts/main.json). Run it again after
changing the layout here:

    python3 tools/art/make_screens.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
INK = "#4A2E2A"


def sprite(path, w, h, order, layer="TextMeni"):
    return {"type": "SpriteRenderer", "sprite": path, "size": [w, h], "sortingLayer": layer, "sortingOrder": order}


def text(name, x, y, size, width, order=35, bold=False, value=""):
    t = {"type": "TextRenderer", "text": value, "fontSize": size, "sortingLayer": "TextMeni", "sortingOrder": order,
         "color": INK, "maxWidth": width}
    if bold:
        t["bold"] = True
    return {"name": name, "layer": "UI", "position": [x, y, -0.01], "components": [t]}


def button(name, x, y, icon, size=0.98, icon_size=0.7, children=()):
    b = {"prefab": "DugmeSoba", "name": name, "position": [x, y, -0.02],
         "children": [{"name": "Ikona", "components": [{"type": "SpriteRenderer", "sprite": icon,
                                                        "size": [icon_size, icon_size], "sortingLayer": "TextMeni",
                                                        "sortingOrder": 33}]}] + list(children)}
    if size != 0.98:
        b["scale"] = [size / 0.98, size / 0.98, 1]
    # The round button itself is drawn over the panel.
    b["components"] = [{"type": "SpriteRenderer", "sortingLayer": "TextMeni", "sortingOrder": 32}]
    return b


def picture(name, x, y, path, w, h, order=33):
    return {"name": name, "layer": "UI", "position": [x, y, -0.01], "components": [sprite(path, w, h, order)]}


def panel(name, comment, components, w, h, cy, children, active=False):
    return comment, {"name": name, "layer": "UI", "active": active, "position": [0, 0, -2], "components": components,
                     "children": [{"name": "Pozadina", "layer": "UI", "position": [0, cy, 0],
                                   "components": [sprite("art/ui/panels/panel.svg", w, h, 30),
                                                  {"type": "Collider", "shape": "box", "size": [w, h]}]}] + children}


def write(file, comment, obj):
    out = ROOT / "assets/prefabs/glavna" / file
    lines = "".join(f"// {l}\n" for l in comment.split("\n"))
    out.write_text(lines + json.dumps(obj, indent=1, ensure_ascii=False) + "\n")


CAM = "/HudCamera:Camera"
SOUNDS = "/ZvuciSve:ZvuciSve"


def how_to_play():
    rows = []
    # The five needs: their icons in two rows, clear of the card's frame on the left and of the
    # text on the right.
    needs = [("kitchen", -2.06, 3.15), ("bathroom", -1.64, 3.15), ("bedroom", -1.22, 3.15),
             ("play", -1.85, 2.7), ("dressup", -1.43, 2.7)]
    for n, x, y in needs:
        rows.append(picture(f"Potreba_{n}", x, y, f"art/needs/{n}_need.svg", 0.4, 0.4))
    rows.append(text("TekstPotrebe", 0.55, 2.92, 0.24, 3.2))
    rows.append(picture("SlikaMazenje", -1.7, 1.5, "art/ui/screens/stroke.svg", 0.95, 0.95))
    rows.append(text("TekstMazenje", 0.55, 1.5, 0.24, 3.2))
    rows.append(picture("SlikaPricanje", -1.7, 0.1, "art/ui/microphone.svg", 0.9, 0.9))
    rows.append(text("TekstPricanje", 0.55, 0.1, 0.24, 3.2))
    rows.append(picture("SlikaPotrebna", -1.7, -1.3, "art/ui/hungry_bubble.svg", 1.05, 0.9))
    rows.append(text("TekstPotrebna", 0.55, -1.3, 0.24, 3.2))
    for name, x, icon, label in [("CetrvtiDeoPlayGames", -1.6, "art/ui/minigames.svg", "TekstIgrice"),
                                 ("PetiDeoPlayGames", 0, "art/ui/songs.svg", "TekstPesme"),
                                 ("PlayPiano", 1.6, "art/ui/piano.svg", "TekstKlavir")]:
        rows.append(button(name, x, -2.75, icon))
        rows.append(text(label, x, -3.55, 0.21, 1.5))
    rows.append(text("Naslov", -0.25, 4.05, 0.4, 3.4, bold=True))
    rows.append(button("HowToPlayDuugmmeClose", 1.95, 4.1, "art/ui/close.svg", icon_size=0.6))
    return panel("Ekran2", "How to play (panel 2): the needs, touching her, talking to her, a cat in need;\n"
                 "and three ways straight into the mini-games, the songs and the piano.",
                 [{"type": "howtoplayEkran", "HudCamera": CAM}], 5.2, 9.0, 0.2, rows)


def share():
    rows = [text("Naslov", -0.25, 2.75, 0.38, 3.4, bold=True),
            button("ContactDuugmmeClose", 1.95, 2.8, "art/ui/close.svg", icon_size=0.6)]
    for i, (name, icon, label) in enumerate([("1FaceLike", "like", "TekstLike"), ("2FollowUs", "follow", "TekstFollow"),
                                             ("3Share", "share", "TekstShare"), ("4MailUS", "mail", "TekstMail"),
                                             ("5RateUS", "rate", "TekstRate")]):
        y = 1.65 - i * 1.05
        row = {"name": f"Red{i + 1}", "layer": "UI", "position": [0, y, 0],
               "children": [button(name, -1.6, 0, f"art/ui/screens/{icon}.svg"), text(label, 0.5, 0, 0.28, 2.9)]}
        rows.append(row)
    # The share text is in the clipboard: said with pictures, the same in every language. Its place
    # is just under the panel, which the screen works out again for the rows that have pages.
    rows.append({"name": "Kopirano", "layer": "UI", "active": False, "position": [0, -4.25, -0.05],
                 "components": [sprite("art/ui/panels/song_bar.svg", 2.0, 0.8, 36),
                                {"type": "UgasiGameObjekatNaVreme", "vreme": 3}],
                 # its pictures over its bar
                 "children": [picture("Podeljeno", -0.4, 0, "art/ui/screens/share.svg", 0.55, 0.55, order=37),
                              picture("Kvacica", 0.4, 0, "art/ui/screens/check_on.svg", 0.55, 0.55, order=37)]})
    return panel("Ekran3", "Share and contact (panel 3): like, follow, share, mail and rate. A page with no\n"
                 "address in assets/config/linkovi.json has no row; sharing puts a short text in the\n"
                 "clipboard and says so just under the panel.",
                 [{"type": "shareContacrtEkran", "ctrlZvuka": SOUNDS, "HudCamera": CAM,
                   "FaceLike": "/Ekrani/Ekran3/Red1", "FollowUs": "/Ekrani/Ekran3/Red2",
                   "MailUs": "/Ekrani/Ekran3/Red4", "RateUs": "/Ekrani/Ekran3/Red5",
                   "Redovi": [f"/Ekrani/Ekran3/Red{i}" for i in range(1, 6)], "Pozadina": "/Ekrani/Ekran3/Pozadina", "Kopirano": "/Ekrani/Ekran3/Kopirano"}],
                 5.2, 6.8, -0.3, rows)


LIBRARIES = ("Made by the Maca developers.\n"
             "SFML (zlib), Box2D (MIT), SQLite (public domain), pugixml (MIT), FriBidi (LGPL 2.1), "
             "librsvg and cairo (LGPL 2.1), HarfBuzz (MIT), FreeType (FreeType licence), fontconfig (MIT), "
             "libvorbis (BSD), OpenAL Soft (LGPL 2), libcurl (curl licence), Xlib (MIT), nlohmann/json (MIT).\n"
             "Fonts: Noto Sans (SIL OFL 1.1), WenQuanYi Micro Hei (Apache 2.0).")


def credits():
    rows = [picture("Srce", 0, 2.95, "art/ui/screens/credits.svg", 0.9, 0.9),
            text("Naslov", 0, 2.05, 0.36, 4.2, bold=True),
            text("Tekst1", 0, 0.95, 0.26, 4.4),
            text("Tekst2", 0, -0.05, 0.26, 4.4),
            text("Biblioteke", 0, -2.0, 0.17, 4.5, value=LIBRARIES),
            button("CreditsDuugmmeClose", 1.95, 3.6, "art/ui/close.svg", icon_size=0.6)]
    return panel("Ekran9", "Credits (panel 9): thanks, who made the game, and every library and font it uses\n"
                 "with its licence (packaging/libraries.md says the same for the package).",
                 [{"type": "creditsEkran", "HudCamera": CAM}], 5.2, 7.8, -0.1, rows)


def rate():
    rows = [picture("Zvezda", 0, 1.9, "art/ui/screens/rate.svg", 1.0, 1.0),
            text("Pitanje", 0, 0.85, 0.32, 4.2, bold=True)]
    for name, x, icon in [("Sad", -1.5, "face_sad"), ("Normal", 0, "face_normal"), ("Happy", 1.5, "face_happy")]:
        rows.append(button(name, x, -0.6, f"art/ui/screens/{icon}.svg", icon_size=0.86))
    return panel("Ekran8", "The first rating screen (panel 8): how does the player like the game? Only the happy\n"
                 "face goes on to the second screen. When it opens is src/game/screens/ponuda_ocene.h.",
                 [{"type": "rateEkran", "EkranRate2": "/Rate2Ekran", "HUDCamera": CAM, "pustiZvuk": SOUNDS}],
                 5.0, 4.4, 0.6, rows)


def rate2():
    rows = [picture("Zvezde", 0, 1.95, "art/ui/screens/follow.svg", 1.0, 1.0),
            text("Pitanje", 0, 0.85, 0.3, 4.2, bold=True),
            button("Yes", -1.1, -0.55, "art/ui/screens/yes.svg", icon_size=0.86),
            text("TekstYes", -1.1, -1.3, 0.24, 1.8),
            button("No", 1.1, -0.55, "art/ui/screens/no.svg", icon_size=0.86),
            text("TekstNo", 1.1, -1.3, 0.24, 1.8)]
    return panel("Rate2Ekran", "The second rating screen: five stars in the store, now or not now.",
                 [{"type": "rate2Ekran", "HUDCamera": CAM, "pustiZvuk": SOUNDS}], 5.0, 4.6, 0.4, rows)


def main():
    for file, (comment, obj) in [("EkranKakoSeIgra.json", how_to_play()), ("EkranKontakt.json", share()),
                                 ("EkranZasluge.json", credits()), ("EkranOcena.json", rate()),
                                 ("EkranOcena2.json", rate2())]:
        write(file, comment, obj)
    settings()


# The settings panel's own top (title, close, language and its flags) is kept as the file has it;
# its background and the rows below the language come from here.
SETTINGS_FIRST_ROW = "DuggmmeHowToPlay"
SETTINGS_PANEL = (5.2, 9.3, -0.1)  # width, height, centre


def settings():
    out = ROOT / "assets/prefabs/glavna/EkranPodesavanja.json"
    lines = out.read_text().split("\n")
    comment = "\n".join(l[3:] for l in lines if l.startswith("// "))
    obj = json.loads("\n".join(l for l in lines if not l.startswith("//")))
    kids = obj["children"]
    first = next(i for i, c in enumerate(kids) if c.get("name") == SETTINGS_FIRST_ROW)
    obj["children"] = kids[:first] + settings_rows()
    w, h, cy = SETTINGS_PANEL
    back = next(c for c in obj["children"] if c.get("name") == "Pozadina")
    back["position"][1] = cy
    for comp in back["components"]:
        comp["size"] = [w, h]
    write(out.name, comment, obj)


def settings_rows():
    """The settings panel's rows below the language, in EkranPodesavanja.json."""
    rows = []
    step = 0.92  # seven rows between the language and the panel's foot
    y = [round(1.35 - k * step, 3) for k in range(7)]
    for i, (name, icon, label) in enumerate([("DuggmmeHowToPlay", "art/ui/screens/howtoplay.svg", "TekstKakoSeIgra"),
                                             ("DugmmeShareContact", "art/ui/screens/share.svg", "TekstKontakt"),
                                             ("DugmmeCredits", "art/ui/screens/credits.svg", "TekstZasluge")]):
        rows += [button(name, -1.7, y[i], icon), text(label, 0.5, y[i], 0.28, 3.0)]

    # The two switches: a check box on a round button, ticked or not, and what it switches.
    def switch(name, row, label):
        b = button(name, -1.7, y[row], "art/ui/screens/check_off.svg", icon_size=0.62)
        b["children"].append({"name": "CheckOn", "layer": "UI", "active": False, "position": [0, 0, -0.02],
                              "components": [sprite("art/ui/screens/check_on.svg", 0.62, 0.62, 34)]})
        return [b, text(label, 0.5, y[row], 0.26, 3.0)]
    rows += switch("DugmmeHead", 3, "TekstGlava")
    # Whether she may hear the player: the first launch asks once, and here the answer can change.
    rows += switch("DugmmeMikrofon", 4, "TekstMikrofon")
    # Labels that go with their button ride on it, so a hidden button takes its label along.
    def with_label(b, label, dx, size, width):
        t = text(label, dx, 0, size, width)
        t["position"][2] = -0.03
        b["children"].append(t)
        return b
    sign_out = with_label(button("SignOutGoogle", -1.7, y[5], "art/ui/screens/signin.svg"), "TekstOdjava", 2.2, 0.28, 3.0)
    sign_out["active"] = False
    rows += [with_label(button("SignInGoogle", -1.7, y[5], "art/ui/screens/signin.svg"), "TekstPrijava", 2.2, 0.28, 3.0),
             sign_out,
             with_label(button("DugmmeMoreGames", -1.7, y[6], "art/ui/minigames.svg"), "TekstIgre", 1.1, 0.22, 1.4),
             with_label(button("DugmmePrivacy", 0.55, y[6], "art/ui/screens/privacy.svg"), "TekstPrivatnost", 1.0, 0.22, 1.1)]
    return rows


if __name__ == "__main__":
    main()
