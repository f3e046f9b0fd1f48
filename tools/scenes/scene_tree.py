"""A small tree of scene objects that writes the engine's scene JSON.

Objects know their paths, so references are made from the objects themselves and cannot go
stale when the tree changes.
"""
import json


class Obj:
    def __init__(self, name, pos=(0, 0, 0), comps=None, active=True, layer=None, scale=None, tag=None, prefab=None):
        self.name, self.pos, self.comps = name, list(pos), list(comps or [])
        self.active, self.layer, self.scale, self.tag, self.prefab = active, layer, scale, tag, prefab
        self.children, self.parent = [], None
        self.rotation = 0

    def add(self, *kids):
        for k in kids:
            k.parent = self
            self.children.append(k)
        return kids[0] if len(kids) == 1 else kids

    @property
    def path(self):
        return (self.parent.path if self.parent else '') + '/' + self.name

    def ref(self, typ=None):
        return Ref(self, typ)

    def to_json(self):
        d = {'prefab': self.prefab} if self.prefab else {}
        d['name'] = self.name
        if self.tag: d['tag'] = self.tag
        if self.layer: d['layer'] = self.layer
        if not self.active: d['active'] = False
        if any(self.pos): d['position'] = [round(v, 4) for v in self.pos]
        if self.rotation: d['rotation'] = self.rotation
        if self.scale is not None: d['scale'] = self.scale
        if self.comps: d['components'] = [resolve(c) for c in self.comps]
        if self.children: d['children'] = [c.to_json() for c in self.children]
        return d


class Ref:
    def __init__(self, obj, typ):
        self.obj, self.typ = obj, typ

    def __str__(self):
        return self.obj.path + (':' + self.typ if self.typ else '')


def resolve(v):
    if isinstance(v, Ref): return str(v)
    if isinstance(v, Obj): return v.path
    if isinstance(v, dict): return {k: resolve(x) for k, x in v.items()}
    if isinstance(v, (list, tuple)): return [resolve(x) for x in v]
    return v


def write(path, comment, roots, settings=None):
    doc = {}
    if settings: doc['settings'] = settings
    doc['objects'] = [r.to_json() for r in roots]
    with open(path, 'w') as f:
        f.write('// ' + comment.replace('\n', '\n// ') + '\n// Written by tools/scenes/board_games.py; edit that, not this.\n')
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write('\n')


# ---- components -----------------------------------------------------------------------

def sprite(path, size, layer='Default', order=0, color=None):
    d = {'type': 'SpriteRenderer', 'sprite': path, 'size': list(size), 'sortingLayer': layer, 'sortingOrder': order}
    if color: d['color'] = color
    return d


def shape(kind, size, color, layer='Default', order=0, radius=None):
    d = {'type': 'SpriteRenderer', 'shape': kind, 'size': list(size), 'color': color, 'sortingLayer': layer, 'sortingOrder': order}
    if radius is not None: d['cornerRadius'] = radius
    return d


def text(t='', size=0.4, color='#4A2E2A', layer='Default', order=5, width=0, bold=False, anchor=None, align=None):
    d = {'type': 'TextRenderer', 'text': t, 'fontSize': size, 'color': color, 'sortingLayer': layer, 'sortingOrder': order}
    if width: d['maxWidth'] = width
    if bold: d['bold'] = True
    if anchor: d['anchor'] = anchor
    if align: d['alignment'] = align
    return d


def box(size):
    return {'type': 'Collider', 'shape': 'box', 'size': list(size)}


def circle(r):
    return {'type': 'Collider', 'shape': 'circle', 'radius': r}


def sound(clip, volume=None):
    d = {'type': 'AudioSource', 'clip': clip, 'loop': False, 'playOnAwake': False}
    if volume is not None: d['volume'] = volume
    return d


def click_anim():
    return {'type': 'Animation', 'clips': ['anim/ui/click_Button.json'], 'playAutomatically': False}
