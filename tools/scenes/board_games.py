#!/usr/bin/env python3
"""Writes the two board-game scenes, "7Mastermind" and "8IksOks", from one description.

    python3 tools/scenes/board_games.py            # writes assets/scenes/7Mastermind.json, 8IksOks.json

The boards repeat the same objects many times (rows, slots, cells, marks); a script keeps
their places and the references between them in step.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from scene_tree import Obj, write, sprite, shape, text, box, circle, sound, click_anim  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), '..', '..')
ART = 'art/boardgames/'
MM = ART + 'mastermind/'
INK = '#4A2E2A'


def pill(name, pos, label_layer='UI', order=40, teal=False, w=3.2, h=0.9, label_size=0.36, icon=None):
    """A wide button with a label child "Tekst"; returns (button, label renderer object)."""
    b = Obj(name, pos, [sprite(ART + ('button_pill_teal.svg' if teal else 'button_pill.svg'), (w, h), label_layer, order),
                        box((w, h * 0.85)), click_anim()], layer='UI')
    lbl = b.add(Obj('Tekst', (0.2 if icon else 0, 0.03, -0.01), [text('', label_size, INK, label_layer, order + 2, w - 0.5, True)], layer='UI'))
    if icon:
        b.add(Obj('Ikona', (-w / 2 + 0.42, 0.02, -0.01), [sprite(icon, (0.5, 0.5), label_layer, order + 1)], layer='UI'))
    return b, lbl


def round_button(name, pos, icon, size=1.0, layer='UI', order=40):
    b = Obj(name, pos, [sprite('art/ui/button_round.svg', (size, size), layer, order), circle(size / 2), click_anim()], layer='UI')
    b.add(Obj('Ikona', (0, 0.02, -0.01), [sprite(icon, (size * 0.62, size * 0.62), layer, order + 1)], layer='UI'))
    return b


def panel(name, size=(5.2, 8.4), pos=(0, 0, -3), order=30, active=False):
    p = Obj(name, pos, [], active=active, layer='UI')
    p.add(Obj('Zaklon', (0, 0, 0.05), [shape('rect', (30, 40), [0.29, 0.18, 0.16, 0.45], 'UI', order - 2), box((30, 40))], layer='UI'))
    p.add(Obj('Pozadina', (0, 0, 0), [sprite(ART + 'panel_tall.svg', size, 'UI', order)], layer='UI'))
    return p


# ==== Mastermind ==========================================================================

BALLS = ['red', 'yellow', 'green', 'blue', 'violet', 'orange']
CX, CY = 0.35, 0.6  # where the camera looks: the board's middle


def mastermind():
    roots = []
    texts = [None] * 28      # XMLMastermind: the board-games table's texts, by the loader's order
    texts2 = [None] * 5      # XMLMastermind2: score, best and pause from the arcade table

    cam = Obj('Main Camera', (CX, CY, -10), [{'type': 'Camera', 'orthographicSize': 10.5, 'minHalfWidth': 5.9, 'backgroundColor': '#FCE6CC'}], tag='MainCamera')
    roots.append(cam)

    zvuci = Obj('ZvuciMaster')
    files = ['button_click', 'mastermind_button', 'mastermind_peg', 'mastermind_right', 'mastermind_won', 'mastermind_lost']
    srcs = [zvuci.add(Obj(f'Zvuk{i}', comps=[sound(f'sounds/{f}.json')])) for i, f in enumerate(files)]
    zvuci.comps.append({'type': 'ZvuciMaster', 'Zvuci': [s.ref('AudioSource') for s in srcs]})
    roots.append(zvuci)

    # The start menu component comes first: it then sees the back key before the instructions,
    # which may show the menu again in the same frame.
    pocetni = Obj('PocetniMastermind')
    roots.append(pocetni)

    # ---- the menu ----
    meni = Obj('Meni', (CX, CY, -1), layer='UI')
    meni.add(Obj('Pozadina', (0, 0, 0.5), [sprite(ART + 'panel_tall.svg', (7.4, 12.6), 'UI', 10)], layer='UI'))
    t = meni.add(Obj('Naslov', (0, 4.9, 0), [text('', 0.8, INK, 'UI', 15, 6.4, True)], layer='UI'))
    texts[0] = t
    for i, b in enumerate(BALLS[:4]):
        meni.add(Obj(f'Kugla{i}', (-2.1 + i * 1.4, 3.1, 0), [sprite(MM + f'ball_{i}_{b}.svg', (1.1, 1.1), 'UI', 12)], layer='UI'))
    for i, (x, kind) in enumerate(((-0.9, 'black'), (-0.3, 'white'), (0.3, 'black'), (0.9, 'white'))):
        meni.add(Obj(f'Tacka{i}', (x, 2.1, 0), [sprite(MM + f'peg_{kind}.svg', (0.45, 0.45), 'UI', 12)], layer='UI'))
    for k, (name, idx, y, teal) in enumerate((('PlayDugme', 5, 0.4, True), ('HowToDugme', 3, -1.1, False),
                                             ('LeaderboardDugme', 6, -2.6, False), ('ExitDugme', 7, -4.1, False))):
        b, lbl = pill(name, (0, y, -0.1), w=4.6, h=1.25, label_size=0.5, teal=teal, order=20)
        meni.add(b)
        texts[idx] = lbl
    roots.append(meni)

    najbolji = Obj('NajboljiPanel', (CX, CY, -2.5), active=False, layer='UI')
    najbolji.add(Obj('Zaklon', (0, 0, 0.05), [shape('rect', (30, 40), [0.29, 0.18, 0.16, 0.45], 'UI', 40), box((30, 40))], layer='UI'))
    najbolji.add(Obj('Pozadina', (0, 0, 0), [sprite(ART + 'panel_tall.svg', (5.6, 5.0), 'UI', 42)], layer='UI'))
    najbolji.add(Obj('Pehar', (0, 0.9, -0.01), [sprite(ART + 'trophy.svg', (1.8, 1.8), 'UI', 44)], layer='UI'))
    najbolji_txt = najbolji.add(Obj('Najbolji', (0, -0.9, -0.01), [text('0', 1.0, INK, 'UI', 45, 5, True)], layer='UI'))
    roots.append(najbolji)

    # ---- the instructions: three pages ----
    tut = Obj('Tutorijal', (CX, CY, -1.5), active=False, layer='UI')
    tut.add(Obj('Pozadina', (0, 0, 0.5), [sprite(ART + 'panel_tall.svg', (7.4, 14.0), 'UI', 10), box((30, 40))], layer='UI'))
    texts[1] = tut.add(Obj('Naslov', (0, 6.0, 0), [text('', 0.5, '#8E7CC3', 'UI', 15, 6.4, True)], layer='UI'))
    texts[4] = tut.add(Obj('Podnaslov', (0, 4.95, 0), [text('', 0.7, INK, 'UI', 15, 6.4, True)], layer='UI'))
    pages = []
    for p in range(3):
        page = tut.add(Obj(f'Tutorial{p + 1}', (0, 0, 0), active=(p == 0), layer='UI'))
        pages.append(page)
    # page 1: the hidden code
    texts[13] = pages[0].add(Obj('Naslov', (0, 3.7, 0), [text('', 0.6, INK, 'UI', 15, 6.4, True)], layer='UI'))
    pages[0].add(Obj('Poklopac', (0, 2.3, 0), [sprite(MM + 'code_cover.svg', (5.0, 1.25), 'UI', 12)], layer='UI'))
    texts[14] = pages[0].add(Obj('Tekst', (0, -0.2, 0), [text('', 0.48, INK, 'UI', 15, 6.4)], layer='UI'))
    for i, b in enumerate(('red', 'blue', 'red', 'green')):
        k = BALLS.index(b)
        pages[0].add(Obj(f'Kugla{i}', (-2.1 + i * 1.4, -2.6, 0), [sprite(MM + f'ball_{k}_{b}.svg', (1.0, 1.0), 'UI', 12)], layer='UI'))
    # page 2: a guess
    texts[15] = pages[1].add(Obj('Naslov', (0, 3.7, 0), [text('', 0.6, INK, 'UI', 15, 6.4, True)], layer='UI'))
    pages[1].add(Obj('Red', (0, 2.4, 0), [sprite(MM + 'row.svg', (6.4, 1.4), 'UI', 11)], layer='UI'))
    for i, b in enumerate(('yellow', 'blue', 'violet')):
        k = BALLS.index(b)
        pages[1].add(Obj(f'Kugla{i}', (-1.35 + i * 1.23, 2.4, 0), [sprite(MM + f'ball_{k}_{b}.svg', (0.8, 0.8), 'UI', 12)], layer='UI'))
    texts[16] = pages[1].add(Obj('Tekst', (0, 0.3, 0), [text('', 0.46, INK, 'UI', 15, 6.4)], layer='UI'))
    texts[19] = pages[1].add(Obj('Redovi', (0, -2.2, 0), [text('', 0.46, '#8E5A3A', 'UI', 15, 6.4, True)], layer='UI'))
    # page 3: the pegs
    texts[17] = pages[2].add(Obj('Naslov', (0, 3.7, 0), [text('', 0.6, INK, 'UI', 15, 6.4, True)], layer='UI'))
    pages[2].add(Obj('Crna', (-1.2, 2.6, 0), [sprite(MM + 'peg_black.svg', (0.8, 0.8), 'UI', 12)], layer='UI'))
    pages[2].add(Obj('Bela', (1.2, 2.6, 0), [sprite(MM + 'peg_white.svg', (0.8, 0.8), 'UI', 12)], layer='UI'))
    texts[18] = pages[2].add(Obj('Tekst', (0, -0.2, 0), [text('', 0.5, INK, 'UI', 15, 6.4)], layer='UI'))
    b, texts[24] = pill('DugmeBack', (-1.75, -5.7, -0.1), w=2.9, h=1.1, label_size=0.42, order=20, icon=ART + 'back_arrow.svg')
    tut.add(b)
    b, texts[23] = pill('DugmeForw', (1.75, -5.7, -0.1), w=2.9, h=1.1, label_size=0.42, order=20, teal=True, icon=ART + 'next_arrow.svg')
    tut.add(b)
    tut.comps.append({'type': 'Tutorial', 'Tutorial1': pages[0], 'Tutorial2': pages[1], 'Tutorial3': pages[2], 'HolderPrviMeni': meni})
    roots.append(tut)

    # ---- the pause and result panels (before the board: the board then never sees the key
    # or the tap that opened or closed them in the same frame) ----
    pauza = panel('HolderPauza', (5.6, 6.6), (CX, CY, -3))
    pauza.comps.append({'type': 'PauseScript', 'klik': srcs[0].ref('AudioSource')})
    texts2[4] = pauza.add(Obj('Naslov', (0, 2.3, -0.01), [text('', 0.75, INK, 'UI', 35, 5, True)], layer='UI'))
    pauza.add(Obj('Macka', (0, 0.9, -0.01), [sprite('art/arcade/sleepy_cat.svg', (2.0, 1.3), 'UI', 34)], layer='UI'))
    for name, x, icon, size in (('Restart', -1.6, 'restart', 1.2), ('Resume', 0, 'resume', 1.45), ('Quit', 1.6, 'home', 1.2)):
        pauza.add(round_button(name, (x, -1.4, -0.05), f'art/arcade/{icon}.svg', size, 'UI', 36))
    roots.append(pauza)

    kraj_refs = {}
    kod_panel = []
    for name, title_idx, foot_idx, score_i, best_i in (('KrajHolder', 9, 25, 0, 2), ('KrajHolder2', 10, 26, 1, 3)):
        p = panel(name, (5.8, 9.6), (CX, CY - 0.6, -3))
        # The shared end screen: restart, quit to the list, the best totals' board (index 5).
        p.comps += [{'type': 'KrajIgrice', 'KojaIgrica': 5, 'imeIgre': 'Kraj MasterMind', 'klik': srcs[0].ref('AudioSource')},
                    {'type': 'GameOver'}]
        texts[title_idx] = p.add(Obj('Naslov', (0, 3.75, -0.01), [text('', 0.8, INK, 'UI', 35, 5.2, True)], layer='UI'))
        if name == 'KrajHolder2':
            texts[11] = p.add(Obj('KodJe', (0, 2.75, -0.01), [text('', 0.42, '#8E5A3A', 'UI', 35, 5.2)], layer='UI'))
        else:
            p.add(Obj('Pehar', (0, 2.55, -0.01), [sprite(ART + 'trophy.svg', (1.3, 1.3), 'UI', 34)], layer='UI'))
        texts2[score_i] = p.add(Obj('ScoreLabel', (-1.3, 1.35, -0.01), [text('', 0.42, '#8E5A3A', 'UI', 35, 2.5)], layer='UI'))
        st = p.add(Obj('ScoreText', (-1.3, 0.6, -0.01), [text('0', 0.75, INK, 'UI', 35, 2.6, True)], layer='UI'))
        texts2[best_i] = p.add(Obj('BestLabel', (1.3, 1.35, -0.01), [text('', 0.42, '#8E5A3A', 'UI', 35, 2.5)], layer='UI'))
        ht = p.add(Obj('HighScoreText', (1.3, 0.6, -0.01), [text('0', 0.75, INK, 'UI', 35, 2.6, True)], layer='UI'))
        texts[foot_idx] = p.add(Obj('Poruka', (0, -0.9, -0.01), [text('', 0.42, INK, 'UI', 35, 5.0)], layer='UI'))
        # No leaderboard button: on the desktop the best total is right here on the panel.
        for bname, x, icon, size in (('Quit', -1.0, 'home', 1.15), ('Restart', 1.0, 'restart', 1.4)):
            p.add(round_button(bname, (x, -2.6, -0.05), f'art/arcade/{icon}.svg', size, 'UI', 36))
        if name == 'KrajHolder2':
            # The code, shown where the panel says what it was.
            kod_panel = [p.add(Obj(f'KodKugla{i}', ((i - 1.5) * 0.95, 2.05, -0.01), [sprite(MM + 'ball_0_red.svg', (0.8, 0.8), 'UI', 34)], layer='UI'))
                         for i in range(4)]
        kraj_refs[name] = (p, st, ht)
        roots.append(p)

    obj = Obj('ObjashnjenjeMaster', (CX, CY, -3), [{'type': 'ObjashnjenjeMaster'}], active=False, layer='UI')
    obj.add(Obj('Zaklon', (0, 0, 0.05), [shape('rect', (30, 40), [0.29, 0.18, 0.16, 0.45], 'UI', 28), box((30, 40))], layer='UI'))
    obj.add(Obj('Pozadina', (0, 0, 0), [sprite(ART + 'panel_tall.svg', (5.8, 6.4), 'UI', 30)], layer='UI'))
    texts[2] = obj.add(Obj('Naslov', (0, 2.2, -0.01), [text('', 0.6, INK, 'UI', 35, 5, True)], layer='UI'))
    crna = obj.add(Obj('Crna', (-1.9, 0.9, -0.01), [sprite(MM + 'peg_black.svg', (0.7, 0.7), 'UI', 34)], layer='UI'))
    texts[21] = obj.add(Obj('Tacno', (0.35, 0.9, -0.01), [text('', 0.45, INK, 'UI', 35, 3.6, anchor='middleCenter')], layer='UI'))
    bela = obj.add(Obj('Bela', (-1.9, -0.3, -0.01), [sprite(MM + 'peg_white.svg', (0.7, 0.7), 'UI', 34)], layer='UI'))
    texts[22] = obj.add(Obj('Pogresno', (0.35, -0.3, -0.01), [text('', 0.45, INK, 'UI', 35, 3.6)], layer='UI'))
    # Each peg and what it means are one sentence: read from the right, the peg comes first.
    legend = [crna, texts[21], bela, texts[22]]
    texts[20] = obj.add(Obj('Nastavi', (0, -2.1, -0.01), [text('', 0.38, '#8E5A3A', 'UI', 35, 5)], layer='UI'))
    roots.append(obj)

    # ---- the board ----
    master = Obj('Master', active=False)
    tabla = master.add(Obj('Tabla', (CX, 1.65, 1), [sprite(MM + 'board.svg', (8.8, 18.4), 'Default', 0),
                                                   {'type': 'Animation', 'clips': ['anim/boardgames/AnimacijaZaTablu.json'], 'playAutomatically': False}]))
    # The code's balls lie at x = i * 1.48 - 0.526, y = 9.808: the tray and its lid are centred there.
    kod_x, kod_y = 1.5 * 1.48 - 0.526, 9.808
    tabla.add(Obj('Leziste', (kod_x - CX, kod_y - 1.65, -0.1), [sprite(MM + 'code_tray.svg', (5.9, 1.5), 'Default', 2)]))
    tabla.add(Obj('Poklopac', (kod_x - CX, kod_y - 1.65, -0.6), [sprite(MM + 'code_cover.svg', (5.9, 1.5), 'Default', 8)]))
    linije = master.add(Obj('Linije'))
    rows = []
    for r in range(8):
        # The row's picture is centred on the board, its slots at the row's own x positions.
        row = linije.add(Obj(f'Linija{r}', (0, -6.225 + r * 1.98, 0)))
        row.add(Obj('Izgled', (0.35, 0, 0.1), [sprite(MM + 'row.svg', (8.2, 1.8), 'Default', 3)]))
        rows.append(row)
    kod = master.add(Obj('Kombinacija', (0, 0, -0.3)))
    tackice = master.add(Obj('Tackice', (0, 0, -0.2)))
    sabloni = master.add(Obj('Sabloni', active=False))
    prefabs = []
    for i, b in enumerate(BALLS):
        prefabs.append(sabloni.add(Obj(f'Kugla_{b}', comps=[sprite(MM + f'ball_{i}_{b}.svg', (1.12, 1.12), 'Default', 5), circle(0.56)])))
    crna = sabloni.add(Obj('CrnaTacka', comps=[sprite(MM + 'peg_black.svg', (0.52, 0.52), 'Default', 5)]))
    bela = sabloni.add(Obj('BelaTacka', comps=[sprite(MM + 'peg_white.svg', (0.52, 0.52), 'Default', 5)]))
    boje = master.add(Obj('Boje', (0, -8.75, -0.2)))
    buttons = []
    for i, b in enumerate(BALLS):
        x = CX + (i - 2.5) * 1.38
        btn = boje.add(Obj(f'Boja{i}', (x, 0, 0), [sprite('art/ui/button_round.svg', (1.3, 1.3), 'Default', 6), circle(0.65), click_anim()]))
        btn.add(Obj('Kugla', (0, 0.03, -0.01), [sprite(MM + f'ball_{i}_{b}.svg', (0.95, 0.95), 'Default', 7)]))
        buttons.append(btn)
    texts[27] = master.add(Obj('BirajBoju', (CX, -7.55, -0.2), [text('', 0.36, '#8E5A3A', 'Default', 9, 8)]))
    # OK sits in the row's peg holes beside the row being filled; its parent is the rows' holder
    # shifted so that row k is at local y = k * 1.98 - 1.3.
    okholder = master.add(Obj('OKHolder', (0, -6.225 + 1.3, -0.4)))
    dugme_ok = okholder.add(Obj('DugmeOK', (-3.06, -1.3, 0), [sprite(MM + 'check.svg', (1.45, 0.83), 'Default', 9), box((1.45, 0.8)), click_anim()], active=False))
    texts[8] = dugme_ok.add(Obj('Tekst', (0, 0.04, -0.01), [text('', 0.3, INK, 'Default', 10, 1.3, True)]))
    levo = master.add(Obj('Levo', (-4.75, 0, -0.3)))
    pauza_btn = levo.add(round_button('DugmePauza', (0, 9.75, 0), ART + 'pause.svg', 1.1, 'Default', 20))
    pomoc_btn = levo.add(round_button('DugmePomoc', (0, 8.45, 0), ART + 'help.svg', 1.1, 'Default', 20))
    texts[12] = levo.add(Obj('Ukupno', (0, 7.2, 0), [text('', 0.36, '#8E5A3A', 'Default', 20, 1.6, True)]))
    skor = levo.add(Obj('Skor', (0, 6.5, 0), [text('0', 0.55, INK, 'Default', 20, 1.7, True)]))
    won, won_score, won_high = kraj_refs['KrajHolder']
    lost, lost_score, lost_high = kraj_refs['KrajHolder2']
    master.comps.append({
        'type': 'Galavana',
        'dugmiciboje': buttons, 'prefabovi': prefabs, 'TatkoLinija': rows,
        'TatkoZaKombinaciju': kod, 'ParentZaTackice': tackice,
        'CrnaTackaPrefab': crna, 'BelaTackaPrefab': bela,
        'DugmeOK': dugme_ok, 'DugmePauza': pauza_btn, 'HolderPauza': pauza,
        'KrajHolder': won, 'KrajHolder2': lost, 'Tabla': tabla,
        'skor': skor.ref('TextRenderer'),
        'ScoreText': won_score.ref('TextRenderer'), 'HighScoreText': won_high.ref('TextRenderer'),
        'ScoreText2': lost_score.ref('TextRenderer'), 'HighScoreText2': lost_high.ref('TextRenderer'),
        'DugmePomoc': pomoc_btn, 'Objasnjenje': obj,
        'KodNaPanelu': [k.ref('SpriteRenderer') for k in kod_panel],
        'pocetni': pocetni.ref('PocetniMastermind'),
    })
    roots.append(master)

    pocetni.comps.append({'type': 'PocetniMastermind', 'Tutorijal': tut, 'Master': master, 'Meni': meni,
                          'NajboljiPanel': najbolji, 'NajboljiText': najbolji_txt.ref('TextRenderer')})

    assert all(texts) and all(texts2), (texts, texts2)
    loaders = Obj('Tekstovi', comps=[
        {'type': 'XMLMastermind', 'Tekstovi': [t.ref('TextRenderer') for t in texts], 'ZdesnaNalevo': legend},
        {'type': 'XMLMastermind2', 'Tekstovi': [t.ref('TextRenderer') for t in texts2]},
    ])
    roots.append(loaders)
    return roots

# ==== Tic-tac-toe =========================================================================

TT = ART + 'tictactoe/'
# Themes: what X and O wear. The first is the classic pair.
THEMES = [('x', 'o'), ('paw', 'fish'), ('heart', 'star'), ('mouse', 'yarn')]
BOARD_Y = 0.35
CELL = 1.5


def cell_pos(c):
    return ((c % 3 - 1) * CELL, BOARD_Y + (1 - c // 3) * CELL)


def tictactoe():
    roots = []
    znakovi_x, znakovi_o = [], []   # every picture of a mark: the themes dress them
    texts = [None] * 9              # IksOksXML
    stat_labels = [None] * 4        # a second IksOksXML: the difficulties' names on the statistics
    rtl_rows = []                   # pictures and texts read as one sentence: mirrored for Arabic

    roots.append(Obj('Main Camera', (0, 0, -10), [{'type': 'Camera', 'orthographicSize': 5, 'minHalfWidth': 2.8, 'backgroundColor': '#D6F0E1'}], tag='MainCamera'))
    zv = Obj('Zvuci')
    names = {'potez': 'tictactoe_mark', 'pobedio': 'tictactoe_won', 'izgubio': 'tictactoe_lost', 'dugme': 'button_click',
             'easy': 'tictactoe_level_easy', 'medium': 'tictactoe_level_medium', 'hard': 'tictactoe_level_hard'}
    z = {k: zv.add(Obj(k, comps=[sound(f'sounds/{f}.json')])).ref('AudioSource') for k, f in names.items()}
    roots.append(zv)

    start = Obj('Start')
    roots.append(start)
    roots.append(Obj('brojacAchivement', prefab='arcade/BrojacAchivement'))
    teme = Obj('Teme')
    roots.append(teme)

    glavni = Obj('GLAVNI')
    roots.append(glavni)

    def mark(kind, pos, size=1.15, order=12, active=False, name=None):
        o = Obj(name or ('X' if kind == 'x' else 'O'), pos, [sprite(TT + THEMES[0][0 if kind == 'x' else 1] + '.svg', (size, size), 'Default', order)], active=active)
        (znakovi_x if kind == 'x' else znakovi_o).append(o.ref('SpriteRenderer'))
        return o

    def counters(parent, y, o_icon):
        """Three counters: X wins, O wins, draws. Returns their texts."""
        row = parent.add(Obj('Rezultati', (0, y, 0)))
        out = []
        for i, (x, icon) in enumerate(((-1.75, 'x'), (0, o_icon), (1.75, 'draw'))):
            holder = row.add(Obj(f'Rezultat{i}', (x, 0, 0)))
            holder.add(Obj('Pozadina', (0.25, 0, 0.05), [sprite(ART + 'button_pill.svg', (1.65, 0.75), 'Default', 3)]))
            if icon in ('x', 'o'):
                holder.add(mark(icon, (-0.25, 0.02, 0), 0.5, 5, True, 'Ikona'))
            else:
                holder.add(Obj('Ikona', (-0.25, 0.02, 0), [sprite(TT + icon + '.svg', (0.5, 0.5), 'Default', 5)]))
            out.append(holder.add(Obj('Broj', (0.4, 0.02, 0), [text('0', 0.36, INK, 'Default', 6, 0.8, True)])))
        return out

    def board(name, active, multi):
        b = Obj(name, active=active)
        b.add(Obj('Tabla', (0, BOARD_Y, 1), [sprite(TT + 'board.svg', (4.9, 4.9), 'Default', 1)]))
        xs, os_ = [], []
        for c in range(9):
            x, y = cell_pos(c)
            p = b.add(Obj(f'Polje{c}', (x, y, 0), [box((1.45, 1.45))]))
            xs.append(p.add(mark('x', (0, 0, -0.1), name='X')))
            os_.append(p.add(mark('o', (0, 0, -0.1), name='O')))
        lines = []
        for l, (cells, rot) in enumerate((((0, 1, 2), 0), ((3, 4, 5), 0), ((6, 7, 8), 0), ((0, 3, 6), 90), ((1, 4, 7), 90),
                                          ((2, 5, 8), 90), ((0, 4, 8), -45), ((2, 4, 6), 45))):
            x, y = cell_pos(cells[1])
            o = b.add(Obj(f'Linija{l}', (x, y, -0.3), [sprite(TT + 'win_line.svg', (4.4 * (1.3 if rot in (45, -45) else 1), 0.36), 'Default', 20)], active=False))
            o.rotation = rot
            lines.append(o)
        b.add(round_button('ExitDugme', (-2.35, 4.35, -0.2), 'art/ui/close.svg', 0.85, 'Default', 30))
        b.add(round_button('1PL' if multi else '2PL', (-1.35, 4.35, -0.2), TT + ('one_player.svg' if multi else 'two_players.svg'), 0.85, 'Default', 30))
        rez = counters(b, -4.45, 'o')
        # The one-player board opens on its panel: its OK starts the first game.
        poruka = b.add(Obj('Poruka', (0, 0, -1), active=not multi))
        poruka.add(Obj('Zaklon', (0, BOARD_Y, 0), [box((4.9, 4.9))]))
        card = poruka.add(Obj('Kartica', (0, -3.0, 0)))
        card.add(Obj('Pozadina', (0, 0, 0.05), [sprite(TT + 'banner.svg', (5.0, 1.9), 'Default', 40), box((5.0, 1.8))]))
        px = card.add(mark('x', (-1.75, 0.05, 0), 1.0, 42, False, 'PorukaX'))
        py = card.add(mark('o', (-1.75, 0.05, 0), 1.0, 42, False, 'PorukaY'))
        pob = card.add(Obj('PobedioText', (-0.1, 0.05, 0), [text('', 0.55, INK, 'Default', 43, 2.4, True)], active=False))
        ner = card.add(Obj('NereshenoText', (-0.55, 0.05, 0), [text('', 0.6, INK, 'Default', 43, 3.0, True)], active=False))
        texts[5 if multi else 4] = pob
        texts[7 if multi else 6] = ner
        ok = card.add(round_button('OKDugme', (1.75, 0.05, -0.1), TT + 'play.svg', 1.15, 'Default', 44))
        # "X wins!" is the mark and its text: read from the right, the mark comes first.
        rtl_rows.extend([px, py, pob, ner, ok])
        return b, xs, os_, lines, rez, poruka, px, py, pob, ner

    ekran1 = glavni.add(Obj('Ekran1'))
    ekran1.add(Obj('Pozadina', (0, 0, 5), [shape('rect', (20, 12), '#D6F0E1', 'Zadnji', 0)]))
    single, sx, so, sl, srez, spor, spx, spy, spob, sner = board('Single', True, False)
    multi, mx, mo, ml, mrez, mpor, mpx, mpy, mpob, mner = board('Multi', False, True)
    ekran1.add(single, multi)

    gs = ekran1.add(Obj('GornjiSingle', (0, 3.45, -0.2)))
    tezine = []
    for i, n in enumerate(('Easy', 'Medium', 'Hard', 'Expert')):
        b = gs.add(Obj(n, ((i - 1.5) * 1.32, 0, 0), [sprite(ART + 'button_pill.svg', (1.22, 0.66), 'Default', 30), box((1.22, 0.62)), click_anim()]))
        texts[i] = b.add(Obj('Tekst', (0, 0.03, -0.01), [text('', 0.27, INK, 'Default', 32, 1.1, True)]))
        tezine.append(b)
    obelezi = gs.add(Obj('Obelezi', (0, 0, -0.05), [sprite(TT + 'frame.svg', (0.75, 0.8), 'Default', 33)]))
    gm = ekran1.add(Obj('GornjiMulti', (0, 3.45, -0.2), active=False))
    gm.add(Obj('Pozadina', (0, 0, 0.05), [sprite(ART + 'button_pill.svg', (3.4, 0.8), 'Default', 30)]))
    texts[8] = gm.add(Obj('Tekst', (-0.45, 0.03, 0), [text('', 0.34, INK, 'Default', 32, 2.0, True)]))
    tzx = gm.add(mark('x', (0.95, 0.02, 0), 0.6, 33, True, 'TurnZnakX'))
    tzy = gm.add(mark('o', (0.95, 0.02, 0), 0.6, 33, False, 'TurnZnakY'))
    rtl_rows.extend([texts[8], tzx, tzy])
    meni = ekran1.add(Obj('Meni', (0, 4.35, -0.2)))
    meni.add(round_button('Stats', (1.45, 0, 0), TT + 'stats.svg', 0.85, 'Default', 30))
    meni.add(round_button('Themes', (2.4, 0, 0), TT + 'themes.svg', 0.85, 'Default', 30))
    ekran1.comps.append({'type': 'GamePlay', 'Manager': single, 'DugmeZvuk': z['dugme']})

    single.comps.append({'type': 'Manager', 'PoljaXPolja': sx, 'PoljaYPolja': so, 'Linije': sl, 'Tezine': tezine, 'Obelezi': obelezi,
                         'Rezultati': [t.ref('TextRenderer') for t in srez], 'Poruka': spor, 'PobedioText': spob,
                         'NereshenoText': sner, 'PorukaX': spx, 'PorukaY': spy, 'Multiplayer': multi,
                         'GornjiSingle': gs, 'GornjiMulti': gm, 'zvukPotez': z['potez'], 'zvukPobedioSi': z['pobedio'],
                         'zvukIzgubioSi': z['izgubio'], 'DugmeZvuk': z['dugme'], 'ZvukEasy': z['easy'],
                         'ZvukMedium': z['medium'], 'ZvukHard': z['hard']})
    multi.comps.append({'type': 'Manager2P', 'PoljaXPolja': mx, 'PoljaYPolja': mo, 'Linije': ml, 'TurnZnakX': tzx, 'TurnZnakY': tzy,
                        'Rezultati': [t.ref('TextRenderer') for t in mrez], 'Poruka': mpor, 'PobedioText': mpob,
                        'NereshenoText': mner, 'PorukaX': mpx, 'PorukaY': mpy, 'Singleplayer': single,
                        'SingleGornji': gs, 'GornjiMulti': gm, 'zvukPotez': z['potez'], 'DugmeZvuk': z['dugme']})

    # ---- statistics ----
    ekran0 = glavni.add(Obj('Ekran0', active=False, comps=[{'type': 'StatsSkripta', 'DugmeZvuk': z['dugme']}]))
    ekran0.add(Obj('Pozadina', (0, 0, 5), [shape('rect', (20, 12), '#D6F0E1', 'Zadnji', 0)]))
    stat = ekran0.add(Obj('Statistika', active=False))
    stat.add(Obj('Kartica', (0, -0.2, 1), [sprite(ART + 'panel_tall.svg', (5.3, 8.6), 'Default', 1)]))
    stat.add(Obj('Naslov', (0, 3.55, 0), [sprite(TT + 'stats.svg', (0.9, 0.9), 'Default', 5)]))
    ekran0.add(round_button('CloseStats', (-2.35, 4.35, -0.2), ART + 'back_arrow.svg', 0.85, 'Default', 30))
    # The rows are spaced so that the two players' reset button sits inside the card, as the
    # one player's does.
    cols = (0.15, 1.15, 2.15)
    head = stat.add(Obj('Zaglavlje', (0, 2.65, 0)))
    head.add(mark('x', (cols[0], 0, 0), 0.5, 5, True, 'X'))
    head.add(Obj('Bot', (cols[1], 0, 0), [sprite(TT + 'robot.svg', (0.55, 0.55), 'Default', 5)]))
    head.add(Obj('Nereseno', (cols[2], 0, 0), [sprite(TT + 'draw.svg', (0.5, 0.5), 'Default', 5)]))
    groups = {}
    for r, g in enumerate(('Total', 'Easy', 'Medium', 'Hard', 'Expert')):
        y = 1.85 - r * 0.66
        row = stat.add(Obj(g, (0, y, 0)))
        if g == 'Total':
            row.add(Obj('Ikona', (-1.45, 0, 0), [sprite(ART + 'trophy.svg', (0.55, 0.55), 'Default', 5)]))
        else:
            stat_labels[r - 1] = row.add(Obj('Naziv', (-1.35, 0, 0), [text('', 0.3, INK, 'Default', 6, 1.9, True)]))
        groups[g] = [row.add(Obj(f'Broj{i}', (cols[i], 0, 0), [text('0', 0.36, INK, 'Default', 6, 0.9, g == 'Total')])) for i in range(3)]
    b, lbl = pill('DugmeReset1Play', (0, -1.65, -0.1), 'Default', 20, w=3.2, h=0.75, label_size=0.32, icon=TT + 'reset.svg')
    b.add(Obj('Ko', (0.35, 0.02, -0.01), [sprite(TT + 'one_player.svg', (0.55, 0.55), 'Default', 23)]))
    b.children.remove(lbl); lbl.parent = None
    stat.add(b)
    head2 = stat.add(Obj('Zaglavlje2', (0, -2.5, 0)))
    head2.add(Obj('Ikona', (-1.45, -0.7, 0), [sprite(TT + 'two_players.svg', (0.6, 0.6), 'Default', 5)]))
    head2.add(mark('x', (cols[0], 0, 0), 0.5, 5, True, 'X'))
    head2.add(mark('o', (cols[1], 0, 0), 0.5, 5, True, 'O'))
    head2.add(Obj('Nereseno', (cols[2], 0, 0), [sprite(TT + 'draw.svg', (0.5, 0.5), 'Default', 5)]))
    row = stat.add(Obj('TwoPlayers', (0, -3.2, 0)))
    groups['TwoPlayers'] = [row.add(Obj(f'Broj{i}', (cols[i], 0, 0), [text('0', 0.36, INK, 'Default', 6, 0.9)])) for i in range(3)]
    b, lbl = pill('DugmeReset2Play', (0, -3.95, -0.1), 'Default', 20, w=3.2, h=0.75, label_size=0.32, icon=TT + 'reset.svg')
    b.add(Obj('Ko', (0.35, 0.02, -0.01), [sprite(TT + 'two_players.svg', (0.55, 0.55), 'Default', 23)]))
    b.children.remove(lbl); lbl.parent = None
    ekran0.add(b)
    start.comps.append(dict({'type': 'StartScript', 'Statistika': stat},
                            **{g: [t.ref('TextRenderer') for t in ts] for g, ts in groups.items()}))

    # ---- themes ----
    ekran2 = glavni.add(Obj('Ekran2', active=False))
    ekran2.add(Obj('Pozadina', (0, 0, 5), [shape('rect', (20, 12), '#D6F0E1', 'Zadnji', 0)]))
    ekran2.add(Obj('Naslov', (0, 3.6, 0), [sprite(TT + 'themes.svg', (1.0, 1.0), 'Default', 5)]))
    ekran2.add(round_button('CloseThemes', (-2.35, 4.35, -0.2), ART + 'back_arrow.svg', 0.85, 'Default', 30))
    cards = []
    for i, (xs_, os2) in enumerate(THEMES):
        x, y = (-1.2 if i % 2 == 0 else 1.2), (1.35 if i < 2 else -1.6)
        c = ekran2.add(Obj(f'Tema{i}', (x, y, 0), [sprite(TT + 'card.svg', (1.9, 2.5), 'Default', 3), box((1.9, 2.5)), click_anim()]))
        c.add(Obj('X', (-0.35, 0.45, -0.01), [sprite(TT + xs_ + '.svg', (0.85, 0.85), 'Default', 5)]))
        c.add(Obj('O', (0.35, -0.45, -0.01), [sprite(TT + os2 + '.svg', (0.85, 0.85), 'Default', 5)]))
        cards.append(c)
    okvir = ekran2.add(Obj('Okvir', (cards[0].pos[0], cards[0].pos[1], -0.05), [sprite(TT + 'card_frame.svg', (2.1, 2.7), 'Default', 7)]))
    ekran2.comps.append({'type': 'TemeSkripta', 'Kartice': cards, 'Okvir': okvir, 'Teme': teme.ref('IksOksTeme'), 'DugmeZvuk': z['dugme']})
    teme.comps.append({'type': 'IksOksTeme', 'slikeX': [TT + a + '.svg' for a, _ in THEMES], 'slikeO': [TT + b + '.svg' for _, b in THEMES],
                       'ZnakoviX': znakovi_x, 'ZnakoviO': znakovi_o})

    glavni.comps.append({'type': 'GlavnaSve', 'Ekrani': [ekran0, ekran1, ekran2]})
    # The game screen's objects come first in the tree: its menu bar then sees a back key
    # before the screen that answered it shows the game screen again in the same frame.
    glavni.children = [ekran1, ekran0, ekran2]

    assert all(texts) and all(stat_labels)
    roots.append(Obj('Tekstovi', comps=[{'type': 'IksOksXML', 'Tekstovi': [t.ref('TextRenderer') for t in texts],
                                         'ZdesnaNalevo': rtl_rows},
                                        {'type': 'IksOksXML', 'Tekstovi': [t.ref('TextRenderer') for t in stat_labels]}]))
    return roots


def main():
    write(os.path.join(ROOT, 'assets/scenes/7Mastermind.json'),
          'Mastermind: the start menu, three pages of instructions, the board with its eight rows,\n'
          'the help overlay, and the pause and result panels.', mastermind())
    if 'tictactoe' in globals():
        write(os.path.join(ROOT, 'assets/scenes/8IksOks.json'),
              'Tic-tac-toe: the game screen with the one- and two-player boards, statistics and themes.', tictactoe())


if __name__ == '__main__':
    main()
