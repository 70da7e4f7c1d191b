#!/usr/bin/env python3
"""Generates the "Hillside Sheep" regular level (level 6): rolling green hills with stone walls, bushes,
a shepherd hut, clouds and flowers, with eight sheep blending into clouds, bushes and rocks.
The level config sets IsXReflected (the game mirrors the picture); it is drawn the normal way round.

Run from the project root: python3 tools/art/hillside.py
Writes content/levels/regular/06_hillside_sheep.json, content/pictures/regular/hillside/*.json and
content/sprites/regular/hillside/*.svg, plus two previews (/tmp/hillside_preview.svg and
/tmp/hillside_preview_red.svg, the second with every hidden sheep replaced by its red collider).
"""
import json
import math
import os
import random
import re

# ---------------------------------------------------------------------------------------------
# Drawing helpers (kept in each generator so that every script stands alone).
# ---------------------------------------------------------------------------------------------

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
PIC_W, PIC_H = 2000, 1200


def f(v):
    """Short number text for SVG attributes."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


class Art:
    """Accumulates SVG elements, the bounds of what is drawn and the outline points of the shapes
    that make up the silhouette (used for colliders)."""

    def __init__(self, name):
        self.name = name
        self.defs = []
        self.els = []
        self.bounds = []
        self.outline = []
        self.pad = 1.0
        self.ngrad = 0

    # gradients (objectBoundingBox units unless told otherwise, so they shade each shape)
    def _gid(self):
        self.ngrad += 1
        return "%s_g%d" % (self.name, self.ngrad)

    def _grad(self, gid, text):
        """Adds a gradient definition, reusing an identical earlier one to keep the file small."""
        cache = self.__dict__.setdefault("_cache", {})
        key = text.replace('id="%s"' % gid, "")
        if key not in cache:
            self.defs.append(text)
            cache[key] = gid
        else:
            self.ngrad -= 1
        return "url(#%s)" % cache[key]

    @staticmethod
    def _stops(stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>' %
                       (f(off), col, (' stop-opacity="%s"' % f(op) if op != 1 else "")))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._gid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        u = (lambda v: f(v)) if user else (lambda v: f(v * 100) + "%")
        return self._grad(gid, '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' %
                          (gid, u(x1), u(y1), u(x2), u(y2), units, self._stops(stops)))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._gid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        # the rasteriser reads bounding-box fractions only when written as percentages
        u = (lambda v: f(v)) if user else (lambda v: f(v * 100) + "%")
        fxy = ""
        if fx is not None:
            fxy = ' fx="%s" fy="%s"' % (u(fx), u(fy))
        return self._grad(gid, '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>%s</radialGradient>' %
                          (gid, u(cx), u(cy), u(r), fxy, units, self._stops(stops)))

    @staticmethod
    def _attrs(kw):
        out = []
        for k, v in kw.items():
            if v is None:
                continue
            out.append('%s="%s"' % (k.replace("_", "-"), f(v) if isinstance(v, (int, float)) else v))
        return " ".join(out)

    def _sw(self, kw):
        sw = kw.get("stroke_width")
        if sw and kw.get("stroke"):
            self.pad = max(self.pad, sw / 2 + 1)

    def raw(self, text, bounds=()):
        self.els.append(text)
        self.bounds.extend(bounds)

    def ellipse(self, cx, cy, rx, ry, fill, rot=0, sil=True, **kw):
        self._sw(kw)
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.els.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s %s/>' %
                        (f(cx), f(cy), f(rx), f(ry), fill, tr, self._attrs(kw)))
        a = math.radians(rot)
        pts = []
        for i in range(24):
            t = 2 * math.pi * i / 24
            x, y = rx * math.cos(t), ry * math.sin(t)
            pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
        self.bounds.extend(pts)
        if sil:
            self.outline.extend(pts)

    def circle(self, cx, cy, r, fill, sil=True, **kw):
        self.ellipse(cx, cy, r, r, fill, 0, sil, **kw)

    def rect(self, x, y, w, h, fill, rx=0, rot=0, sil=True, **kw):
        self._sw(kw)
        cx, cy = x + w / 2, y + h / 2
        tr = ' transform="rotate(%s %s %s)"' % (f(rot), f(cx), f(cy)) if rot else ""
        self.els.append('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s %s/>' %
                        (f(x), f(y), f(w), f(h), (' rx="%s"' % f(rx)) if rx else "", fill, tr,
                         self._attrs(kw)))
        a = math.radians(rot)
        pts = []
        for (px, py) in ((x, y), (x + w, y), (x + w, y + h), (x, y + h)):
            dx, dy = px - cx, py - cy
            pts.append((cx + dx * math.cos(a) - dy * math.sin(a), cy + dx * math.sin(a) + dy * math.cos(a)))
        self.bounds.extend(pts)
        if sil:
            self.outline.extend(pts)

    def poly(self, pts, fill, sil=True, **kw):
        self._sw(kw)
        self.els.append('<polygon points="%s" fill="%s" %s/>' %
                        (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), fill, self._attrs(kw)))
        self.bounds.extend(pts)
        if sil:
            self.outline.extend(pts)

    def line(self, x1, y1, x2, y2, stroke, width, cap="round", **kw):
        self.pad = max(self.pad, width / 2 + 1)
        self.els.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                        'stroke-linecap="%s" %s/>' % (f(x1), f(y1), f(x2), f(y2), stroke, f(width), cap,
                                                      self._attrs(kw)))
        self.bounds.extend([(x1, y1), (x2, y2)])

    def path(self, d, fill="none", sil=False, **kw):
        """A path written with absolute commands only (M L C Q Z), so its number pairs bound it."""
        self._sw(kw)
        self.els.append('<path d="%s" fill="%s" %s/>' % (d, fill, self._attrs(kw)))
        nums = [float(t) for t in d.replace(",", " ").replace("M", " ").replace("L", " ").replace(
            "C", " ").replace("Q", " ").replace("Z", " ").split()]
        pts = list(zip(nums[0::2], nums[1::2]))
        self.bounds.extend(pts)
        if sil:
            self.outline.extend(pts)

    def finish(self, box=None):
        if box is None:
            xs = [p[0] for p in self.bounds]
            ys = [p[1] for p in self.bounds]
            x0, y0 = math.floor(min(xs) - self.pad), math.floor(min(ys) - self.pad)
            w, h = math.ceil(max(xs) + self.pad) - x0, math.ceil(max(ys) + self.pad) - y0
            box = (x0, y0, w, h)
        return Sprite(self.name, box, "".join(self.defs), "".join(self.els), self.outline)


class Sprite:
    def __init__(self, name, box, defs, body, outline):
        self.name, self.box, self.defs, self.body, self.outline = name, box, defs, body, outline

    @property
    def w(self):
        return self.box[2]

    @property
    def h(self):
        return self.box[3]

    def svg(self):
        x0, y0, w, h = self.box
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                '<defs>%s</defs><g transform="translate(%s %s)">%s</g></svg>\n' %
                (w, h, w, h, self.defs, f(-x0), f(-y0), self.body))

    def collider(self, max_points=12):
        """Convex outline of the silhouette shapes in local world units (y up), counter-clockwise."""
        x0, y0, w, h = self.box
        cx, cy = x0 + w / 2, y0 + h / 2
        pts = sorted(set(((x - cx) / 100.0, (cy - y) / 100.0) for x, y in self.outline))
        hull = convex_hull(pts)
        if len(hull) > max_points:
            picked = []
            for i in range(max_points):
                a = 2 * math.pi * i / max_points
                d = (math.cos(a), math.sin(a))
                best = max(hull, key=lambda p: p[0] * d[0] + p[1] * d[1])
                if best not in picked:
                    picked.append(best)
            hull = [p for p in hull if p in picked]
        return [[round(x, 3), round(y, 3)] for x, y in hull]


def convex_hull(pts):
    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 1e-9:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 1e-9:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def poly_area(pts):
    return 0.5 * sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1]
                     for i in range(len(pts)))


class Picture:
    """Collects the sprites, layers, items and overlays of one picture and writes everything."""

    def __init__(self, picture, level_file, config):
        self.picture = picture
        self.level_file = level_file
        self.config = config
        self.sprites = {}
        self.layers = []
        self.items = []
        self.overlays = []

    def key(self, sprite):
        return "sprites/regular/%s/%s" % (self.picture, sprite.name)

    def add_sprite(self, sprite):
        old = self.sprites.get(sprite.name)
        if old is not None and old.svg() != sprite.svg():
            raise ValueError("two different sprites named " + sprite.name)
        self.sprites[sprite.name] = sprite

    @staticmethod
    def _node(d, pos, rot, scale):
        if pos != (0, 0):
            d["position"] = [round(pos[0], 3), round(pos[1], 3)]
        if rot:
            d["rotation"] = rot
        if tuple(scale) != (1, 1):
            d["scale"] = list(scale)
        return d

    def layer(self, name, sprite, pos=(0, 0)):
        self.add_sprite(sprite)
        self.layers.append((name, sprite, pos))

    def item(self, name, sprite, pos, rot=0, scale=(1, 1)):
        self.add_sprite(sprite)
        iid = 10 * (len(self.items) + 1)
        self.items.append((name, iid, sprite, pos, rot, scale))
        return iid

    def overlay(self, name, sprite, pos, order, rot=0, scale=(1, 1)):
        self.add_sprite(sprite)
        self.overlays.append((name, sprite, pos, rot, scale, order))

    def check(self):
        x0 = min(p[0] - s.w / 200.0 for _, s, p in self.layers)
        x1 = max(p[0] + s.w / 200.0 for _, s, p in self.layers)
        y0 = min(p[1] - s.h / 200.0 for _, s, p in self.layers)
        y1 = max(p[1] + s.h / 200.0 for _, s, p in self.layers)
        assert abs(x0 + 10) < 0.01 and abs(x1 - 10) < 0.01 and abs(y0 + 6) < 0.01 and abs(y1 - 6) < 0.01
        ids = [i[1] for i in self.items]
        assert ids == sorted(set(ids)) and all(1 <= i <= 999 for i in ids)
        names = [i[0] for i in self.items]
        assert len(set(names)) == len(names)
        onames = [o[0] for o in self.overlays]
        assert len(set(onames)) == len(onames), "overlay names repeat"
        for o in self.overlays:
            assert 1 <= o[5] <= 999
        for name, _, s, pos, _, _ in self.items:
            c = s.collider()
            assert 6 <= len(c) <= 14, (name, len(c))
            assert poly_area(c) > 0, name
            size = max(s.w, s.h)
            assert 60 <= size <= 140, (name, s.w, s.h)
            assert abs(pos[0]) < 10 and abs(pos[1]) < 6, name
        for s in self.sprites.values():
            if s.name.startswith("bg_"):
                assert len(s.svg()) < 200000, (s.name, len(s.svg()))

    def write(self):
        self.check()
        sdir = os.path.join(CONTENT, "sprites", "regular", self.picture)
        pdir = os.path.join(CONTENT, "pictures", "regular", self.picture)
        ldir = os.path.join(CONTENT, "levels", "regular")
        for d in (sdir, pdir, ldir):
            os.makedirs(d, exist_ok=True)
        for old in os.listdir(sdir):
            if old.endswith(".svg") and old[:-4] not in self.sprites:
                os.remove(os.path.join(sdir, old))
        for s in self.sprites.values():
            with open(os.path.join(sdir, s.name + ".svg"), "w") as fh:
                fh.write(s.svg())
        bg = {"layers": [self._node({"name": n, "sprite": self.key(s)}, p, 0, (1, 1))
                         for n, s, p in self.layers]}
        items = {"colliderSizePercent": 1.2, "levelItems": [], "overlays": []}
        for name, iid, s, pos, rot, scale in self.items:
            d = self._node({"objectName": name, "id": iid}, pos, rot, scale)
            d["sprite"] = self.key(s)
            d["collider"] = s.collider()
            items["levelItems"].append(d)
        for name, s, pos, rot, scale, order in self.overlays:
            d = self._node({"name": name, "sprite": self.key(s)}, pos, rot, scale)
            d["sortingOrder"] = order
            items["overlays"].append(d)
        base = "pictures/regular/%s/" % self.picture
        cfg = dict(self.config)
        cfg["BackgroundKey"] = base + "background"
        cfg["ItemsKey"] = base + "items"
        ordered = {k: cfg[k] for k in ("BaseName", "id", "name", "BackgroundKey", "ItemsKey",
                                       "estimatedTime", "IsXReflected")}
        dump(os.path.join(pdir, "background.json"), bg)
        dump(os.path.join(pdir, "items.json"), items)
        dump(os.path.join(ldir, self.level_file), ordered)
        self.preview("/tmp/%s_preview.svg" % self.picture, False)
        self.preview("/tmp/%s_preview_red.svg" % self.picture, True)

    def _place(self, s, pos, rot, scale):
        x0, y0, w, h = s.box
        return ('<g transform="translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)">%s</g>' %
                (f(pos[0] * 100 + PIC_W / 2), f(PIC_H / 2 - pos[1] * 100), f(-rot), scale[0], scale[1],
                 f(-w / 2 - x0), f(-h / 2 - y0), s.body))

    def preview(self, path, red):
        defs = "".join(s.defs for s in self.sprites.values())
        parts = [self._place(s, p, 0, (1, 1)) for _, s, p in self.layers]
        drawn = []
        for name, iid, s, pos, rot, scale in self.items:
            if red:
                pts = " ".join("%s,%s" % (f(x * 100), f(-y * 100)) for x, y in s.collider())
                body = ('<g transform="translate(%s %s) rotate(%s) scale(%s %s)"><polygon points="%s" '
                        'fill="#FF0000" stroke="#FFFF00" stroke-width="3"/></g>' %
                        (f(pos[0] * 100 + PIC_W / 2), f(PIC_H / 2 - pos[1] * 100), f(-rot), scale[0],
                         scale[1], pts))
            else:
                body = self._place(s, pos, rot, scale)
            drawn.append((iid, 0, body))
        for i, (name, s, pos, rot, scale, order) in enumerate(self.overlays):
            drawn.append((order, 1 + i, self._place(s, pos, rot, scale)))
        drawn.sort(key=lambda t: (t[0], t[1]))
        parts += [b for _, _, b in drawn]
        with open(path, "w") as fh:
            fh.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                     '<defs>%s</defs>%s</svg>\n' % (PIC_W, PIC_H, PIC_W, PIC_H, defs, "".join(parts)))


def dump(path, data):
    """Indented JSON with number lists kept on one line."""
    text = json.dumps(data, indent=1)
    text = re.sub(r"\[\s+([-0-9.eE,\s]+?)\s+\]", lambda m: "[" + ", ".join(
        t.strip() for t in m.group(1).split(",")) + "]", text)
    text = re.sub(r"\[\s+((?:\[[^\[\]]*\],?\s*)+)\]", lambda m: "[" + ", ".join(
        t.strip().rstrip(",") for t in re.findall(r"\[[^\[\]]*\],?", m.group(1))) + "]", text)
    with open(path, "w") as fh:
        fh.write(text + "\n")


def blob_path(cx, cy, r, n, rng, wobble=0.18):
    """A closed soft lumpy outline (leaf crowns, bushes, clouds) as absolute quadratic curves."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.85))
    d = "M%s,%s" % (f((pts[0][0] + pts[-1][0]) / 2), f((pts[0][1] + pts[-1][1]) / 2))
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        bulge = 1.25
        ctrl = (cx + (p[0] - cx) * bulge, cy + (p[1] - cy) * bulge)
        d += " Q%s,%s %s,%s" % (f(ctrl[0]), f(ctrl[1]), f((p[0] + q[0]) / 2), f((p[1] + q[1]) / 2))
    return d + " Z"


def leaf_path(x, y, length, angle, width=0.42):
    """One pointed leaf from its stem end (x, y)."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tx, ty = x + ux * length, y + uy * length
    w = length * width
    c1 = (x + ux * length * 0.5 + nx * w, y + uy * length * 0.5 + ny * w)
    c2 = (x + ux * length * 0.5 - nx * w, y + uy * length * 0.5 - ny * w)
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x), f(y), f(c1[0]), f(c1[1]), f(tx), f(ty),
                                                 f(c2[0]), f(c2[1]), f(x), f(y))




# ---------------------------------------------------------------------------------------------
# Hillside: palette and scenery pieces
# ---------------------------------------------------------------------------------------------

def mix(c1, c2, k):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    k = max(0.0, min(1.0, k))
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * k) for x, y in zip(a, b))


def shade(hex_col, k):
    return mix(hex_col, "#ffffff", k) if k >= 0 else mix(hex_col, "#000000", -k)


def haze(col, y):
    """Aerial perspective: the further up the picture (the further away), the bluer and paler."""
    k = max(0.0, min(1.0, (900 - y) / 600.0))
    return mix(col, "#c8d8e0", 0.55 * k)


def ridge(y0, amp, phase, wl=700):
    """A rolling hill line as a list of points across the picture."""
    pts = []
    for i in range(0, 41):
        x = i * 50
        y = y0 + amp * math.sin(x / wl * 2 * math.pi + phase) + amp * 0.4 * math.sin(x / (wl * 0.43) + phase * 2)
        pts.append((x, y))
    return pts


def ridge_y(pts, x):
    i = min(len(pts) - 2, max(0, int(x // 50)))
    (x0, y0), (x1, y1) = pts[i], pts[i + 1]
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0)


def hill_path(pts, bottom=PIC_H):
    d = "M0,%s" % f(bottom) + " L%s,%s" % (f(pts[0][0]), f(pts[0][1]))
    for i in range(1, len(pts)):
        px, py = pts[i - 1]
        x, y = pts[i]
        d += " Q%s,%s %s,%s" % (f(px), f(py), f((px + x) / 2), f((py + y) / 2))
    d += " L%s,%s L%s,%s Z" % (f(pts[-1][0]), f(pts[-1][1]), f(PIC_W), f(bottom))
    return d


def stone(a, x, y, r, rng, col="#b8b4a8", sil=True):
    g = a.rad([(0, shade(col, 0.35)), (0.6, col), (1, shade(col, -0.35))], 0.35, 0.3, 0.75)
    a.ellipse(x, y, r * rng.uniform(1.0, 1.4), r * rng.uniform(0.7, 0.9), g, rot=rng.uniform(-15, 15), sil=sil,
              stroke=shade(col, -0.45), stroke_width=1.2)


def wall(a, pts, rng, size, col="#b8b4a8"):
    """A dry stone wall along a polyline: two courses of stones and a capping row."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = max(1, int(math.hypot(x1 - x0, y1 - y0) / (size * 1.9)))
        for i in range(n):
            t = (i + 0.5) / n
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            for row in range(3):
                stone(a, x + rng.uniform(-2, 2) + (size * 0.9 if row == 1 else 0), y - row * size * 1.2,
                      size * rng.uniform(0.85, 1.1), rng, mix(col, rng.choice(["#a8a498", "#c8c2b0", "#9a968c"]), 0.5))


def bush(a, x, y, r, rng, col="#5f8a3a", flowers=None, sil=True):
    for i in range(9):
        ang = math.pi + i * math.pi / 8
        bx, by = x + math.cos(ang) * r * 0.6, y + math.sin(ang) * r * 0.45
        g = a.rad([(0, shade(col, 0.25)), (0.7, col), (1, shade(col, -0.3))], 0.4, 0.3, 0.7)
        a.path(blob_path(bx, by, r * rng.uniform(0.45, 0.6), 8, rng, 0.15), g, sil=sil)
    g = a.rad([(0, shade(col, 0.3)), (0.7, col), (1, shade(col, -0.25))], 0.4, 0.3, 0.7)
    a.path(blob_path(x, y - r * 0.25, r * 0.6, 9, rng, 0.15), g, sil=sil)
    if flowers:
        for _ in range(int(r / 5)):
            fx, fy = x + rng.uniform(-r * 0.9, r * 0.9), y - rng.uniform(0, r * 0.8)
            a.circle(fx, fy, rng.uniform(3, 5), rng.choice(flowers), sil=False)


def flowers(a, rng, x0, x1, y0, y1, n, cols, size=1.0):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = size * (0.6 + (y - 600) / 900.0)
        a.line(x, y, x + rng.uniform(-3, 3), y + 18 * s, "#4f7a2e", 1.8 * s)
        col = rng.choice(cols)
        for k in range(5):
            ang = k * 2 * math.pi / 5
            a.circle(x + 4.5 * s * math.cos(ang), y + 4.5 * s * math.sin(ang), 3.6 * s, col)
        a.circle(x, y, 2.6 * s, "#f0c030")


def cloud(a, x, y, r, rng, opacity=0.95):
    g = a.lin([(0, "#ffffff"), (0.6, "#f4f4f0"), (1, "#cdd8e2")])
    for i in range(7):
        cx = x + (i - 3) * r * 0.45
        cy = y - math.sin(i / 6 * math.pi) * r * 0.45
        a.circle(cx, cy, r * (0.45 + 0.2 * math.sin(i / 6 * math.pi)), g, opacity=opacity)
    a.ellipse(x, y + r * 0.1, r * 1.55, r * 0.32, g, opacity=opacity)


# ---------------------------------------------------------------------------------------------
# Hillside: sheep
# ---------------------------------------------------------------------------------------------

WOOL = {"white": ("#f2efe6", "#3a302c"), "cream": ("#e8e0cc", "#f0e2d0"), "black": ("#4a4248", "#2a2426")}


def fleece(a, cx, cy, rx, ry, wool, n=14, sil=True):
    g = a.rad([(0, shade(wool, 0.5)), (0.6, wool), (1, shade(wool, -0.22))], 0.4, 0.3, 0.75)
    a.ellipse(cx, cy, rx, ry, g, sil=sil)
    for i in range(n):
        ang = 2 * math.pi * i / n
        a.circle(cx + math.cos(ang) * rx * 0.92, cy + math.sin(ang) * ry * 0.9, min(rx, ry) * 0.42, g, sil=sil,
                 stroke=shade(wool, -0.18), stroke_width=1)
    for i in range(6):
        a.circle(cx + (i - 2.5) * rx * 0.3, cy - ry * 0.2 + (i % 2) * ry * 0.3, min(rx, ry) * 0.36, g, sil=False)


def sheep_face(a, x, y, face, wool, rot=0, scale=1.0):
    """A sheep's head at (x, y), looking left and a little at the viewer."""
    s = scale
    for side in (-1, 1):
        a.ellipse(x + side * 15 * s, y - 12 * s, 11 * s, 5 * s, shade(face, 0.08), rot=side * 25 + rot)
    g = a.rad([(0, shade(face, 0.25)), (1, face)], 0.4, 0.3, 0.7)
    a.ellipse(x, y, 13 * s, 18 * s, g, rot=rot + 15)
    a.circle(x + 1 * s, y - 17 * s, 10 * s, wool, stroke=shade(wool, -0.18), stroke_width=1)
    eyec = "#f6f2e8" if face != "#f0e2d0" else "#2a2020"
    a.circle(x - 6 * s, y - 4 * s, 3.4 * s, eyec, sil=False)
    a.circle(x + 6 * s, y - 4 * s, 3.4 * s, eyec, sil=False)
    if eyec != "#2a2020":
        a.circle(x - 6 * s, y - 4 * s, 1.8 * s, "#1a1414", sil=False)
        a.circle(x + 6 * s, y - 4 * s, 1.8 * s, "#1a1414", sil=False)
    a.ellipse(x - 1 * s, y + 10 * s, 6 * s, 3.5 * s, shade(face, -0.3), sil=False)


def sheep_standing(name, kind, grazing=False):
    wool, face = WOOL[kind]
    a = Art(name)
    legc = face if kind != "cream" else "#c8b8a0"
    for lx in (-30, -14, 14, 30):
        a.rect(lx - 4, 14, 8, 30, legc, rx=3)
        a.rect(lx - 5, 40, 10, 6, shade(legc, -0.3), rx=2)
    fleece(a, 4, 0, 44, 24, wool)
    a.circle(44, -6, 8, wool)
    if grazing:
        sheep_face(a, -44, 18, face, wool, rot=40)
    else:
        sheep_face(a, -46, -16, face, wool)
    return a.finish()


def sheep_lying(name, kind):
    wool, face = WOOL[kind]
    a = Art(name)
    fleece(a, 6, 4, 46, 20, wool, 16)
    a.ellipse(-22, 22, 12, 4, face, sil=False)
    sheep_face(a, -42, -14, face, wool)
    return a.finish()


def sheep_peek(name, kind):
    """Head and the top of the back, for a sheep behind a wall or bush."""
    wool, face = WOOL[kind]
    a = Art(name)
    fleece(a, 12, 8, 36, 14, wool, 12)
    sheep_face(a, -28, -4, face, wool, scale=1.15)
    return a.finish()


def lamb(name, kind, lying=False):
    wool, face = WOOL[kind]
    a = Art(name)
    if not lying:
        for lx in (-20, -9, 9, 20):
            a.rect(lx - 3, 10, 6, 26, face if kind != "cream" else "#c8b8a0", rx=3)
    fleece(a, 4, 0, 30, 17 if not lying else 14, wool, 12)
    sheep_face(a, -30, -14, face, wool, scale=0.85)
    return a.finish()


# ---------------------------------------------------------------------------------------------
# Hillside: scene
# ---------------------------------------------------------------------------------------------

FAR = ridge(520, 30, 0.6, 900)
MID = ridge(660, 45, 2.2, 800)
NEAR = ridge(860, 40, 4.0, 1000)
HUT = (1380, None)  # x on the middle hill


def sky_layer():
    a = Art("bg_sky")
    rng = random.Random(6)
    a.rect(0, 0, PIC_W, PIC_H, a.lin([(0, "#6fa6d8"), (0.45, "#b4d4ea"), (0.7, "#f0e6c8"), (1, "#f0e0b8")]))
    a.circle(300, 160, 300, a.rad([(0, "#fff8e0", 0.9), (0.25, "#fff2c8", 0.5), (1, "#fff2c8", 0)]))
    a.circle(300, 160, 54, "#fffbea")
    for x, y, r in ((760, 170, 80), (1180, 110, 70), (1620, 200, 95), (1900, 120, 60), (520, 330, 55),
                    (1460, 380, 70)):
        cloud(a, x, y, r, rng)
    # far blue hills, and a low cloud resting on them behind the sheep on the ridge
    a.path(hill_path(ridge(430, 26, 1.7, 1100)), a.lin([(0, "#9ab8c4"), (1, "#b8ccc8")]))
    cloud(a, 1010, 478, 80, rng)
    a.path(hill_path(FAR), a.lin([(0, "#9cc08a"), (1, "#b4c894")]))
    # patchwork fields and hedges on the far hill
    for i in range(9):
        x = 80 + i * 230 + rng.uniform(-30, 30)
        y = ridge_y(FAR, x) + 30
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x - 110), f(y + 20), f(x), f(y - 10), f(x + 110), f(y + 25)),
               stroke=haze("#4f7a3a", y), stroke_width=6)
        a.path(blob_path(x + 60, y + 4, 20, 7, rng, 0.2), haze("#3f6a30", y))
    return a.finish((0, 0, PIC_W, PIC_H))


def hut(a, x, base):
    """The shepherd's stone hut with a turf roof and a wooden door."""
    body = a.lin([(0, "#d8d0bc"), (1, "#a8a090")], 0, 0, 1, 0)
    a.rect(x - 110, base - 130, 220, 130, body, stroke="#6a6458", stroke_width=2)
    rng = random.Random(61)
    for r in range(5):
        for c in range(7):
            if c * 31 + (r % 2) * 15 + 28 > 216:
                continue
            a.rect(x - 108 + c * 31 + (r % 2) * 15, base - 128 + r * 26, 28, 22, "none", rx=6, stroke="#8a8476",
                   stroke_width=1.5, stroke_opacity=0.7)
    a.path("M%s,%s L%s,%s L%s,%s Z" % (f(x - 135), f(base - 124), f(x), f(base - 220), f(x + 135),
                                      f(base - 124)), a.lin([(0, "#7a9a4a"), (1, "#4f6a30")]),
           stroke="#3e5426", stroke_width=2)
    a.rect(x - 40, base - 92, 46, 92, a.lin([(0, "#7a5a38"), (1, "#5a4028")]), rx=4, stroke="#3a2818", stroke_width=2)
    a.rect(x + 40, base - 100, 44, 36, "#2e3a40", stroke="#5a4a38", stroke_width=4)
    a.rect(x + 60, base - 250, 22, 60, "#a8a090", stroke="#6a6458", stroke_width=2)
    for i in range(3):
        cloud(a, x + 82 + i * 26, base - 280 - i * 34, 12 + i * 5, rng, 0.6)


def hills_layer():
    a = Art("bg_hills")
    rng = random.Random(66)
    a.path(hill_path(MID), a.lin([(0, "#8cbc5c"), (1, "#6a9a44")]))
    # hedgerow trees on the middle hill
    for x in (140, 240, 620, 1010, 1090, 1760, 1850):
        y = ridge_y(MID, x) + 12
        a.rect(x - 5, y - 30, 10, 32, "#5a4a34")
        a.path(blob_path(x, y - 52, 34, 9, rng, 0.18), a.rad([(0, "#7aa050"), (1, "#3f6a30")], 0.4, 0.3, 0.7))
    # a path winding up to the hut
    hx = HUT[0]
    hb = ridge_y(MID, hx) + 46
    a.path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" % (f(hx - 30), f(hb), f(hx - 120), f(hb + 150), f(900), f(1200),
                                                        f(1060), f(1200), f(hx - 40), f(hb + 160), f(hx + 10), f(hb)),
           a.lin([(0, "#d8c89a"), (1, "#c8b07a")]), opacity=0.8)
    hut(a, hx, hb)
    # stone wall along the middle hill
    wall(a, [(0, 800), (300, 770), (700, 800), (1100, 760)], rng, 9)
    wall(a, [(1500, 790), (1800, 770), (2000, 790)], rng, 9)
    flowers(a, rng, 0, 2000, 720, 840, 60, ["#f4f0e0", "#f0d040", "#e890a8"], 0.7)
    # the near hill
    a.path(hill_path(NEAR), a.lin([(0, "#7cb450"), (0.5, "#5e9a3c"), (1, "#4a8230")]))
    for i in range(30):
        x = rng.uniform(0, 2000)
        y = rng.uniform(ridge_y(NEAR, x) + 20, 1180)
        a.ellipse(x, y, rng.uniform(40, 120), rng.uniform(6, 14), "#3e7428", opacity=0.2)
    return a.finish((0, 0, PIC_W, PIC_H))


def front_layer():
    a = Art("bg_front")
    rng = random.Random(666)
    # bushes and rocks on the near hill
    for x, y, r, fl in ((160, 930, 80, None), (560, 900, 60, ["#f4f0e0", "#f8f4ea"]), (1220, 930, 70, ["#e890a8"]),
                        (1900, 920, 90, ["#f4f0e0"]), (1620, 1050, 60, None)):
        bush(a, x, y, r, rng, rng.choice(["#5f8a3a", "#4f7a34", "#6a9440"]), fl)
    for x, y, r in ((760, 980, 34), (800, 995, 22), (720, 1000, 20), (1450, 940, 28), (1480, 955, 18), (330, 1080, 30)):
        stone(a, x, y, r, rng, "#c8c4b8")
    # the front stone wall across the lower picture
    wall(a, [(0, 1120), (420, 1090), (820, 1110), (1300, 1080), (2000, 1110)], rng, 16)
    flowers(a, rng, 0, 2000, 900, 1190, 150, ["#f4f0e0", "#f0d040", "#e890a8", "#a890e0", "#f06a5a"], 1.3)
    for _ in range(140):
        x = rng.uniform(0, 2000)
        y = 1200 - rng.uniform(0, 20)
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f(x + rng.uniform(-6, 6)), f(y - 20), f(x + rng.uniform(-15, 15)),
                                       f(y - rng.uniform(30, 55))),
               stroke=rng.choice(["#4a8230", "#5e9a3c", "#7cb450"]), stroke_width=3)
    return a.finish((0, 0, PIC_W, PIC_H))


def world(x, y):
    return ((x - PIC_W / 2) / 100.0, (PIC_H / 2 - y) / 100.0)


def main():
    pic = Picture("hillside", "06_hillside_sheep.json",
                  {"BaseName": "Hillside Sheep", "id": 6, "name": "level_6", "estimatedTime": 120,
                   "IsXReflected": True})
    pic.layer("sky", sky_layer())
    pic.layer("hills", hills_layer())
    pic.layer("front", front_layer())

    def on(name, sprite, x, bottom, rot=0, scale=(1, 1)):
        return pic.item(name, sprite, world(x, bottom - sprite.h * abs(scale[1]) / 2), rot, scale)

    def drawn(name, sprite_name, order, draw, *args):
        a = Art(sprite_name)
        draw(a, *args)
        sp = a.finish()
        pic.overlay(name, sp, world(sp.box[0] + sp.w / 2, sp.box[1] + sp.h / 2), order)

    rng = random.Random(6666)
    # 1 a sheep lying on the far ridge, in front of a low cloud
    x = 1000
    i = on("sheep_01", sheep_lying("lying_white", "white"), x, ridge_y(FAR, x) + 10, 0, (0.62, 0.62))
    drawn("grass_01", "tuft_far", i + 1, lambda a: bush(a, x + 20, ridge_y(FAR, x) + 16, 26, rng, "#8ab070"))
    # 2 a sheep grazing behind the middle wall, only its back and head over the stones
    x = 300
    i = on("sheep_02", sheep_peek("peek_white", "white"), x, 772, 0, (0.75, 0.75))
    drawn("wall_02", "wall_mid_piece", i + 1, wall, [(x - 70, 782), (x + 70, 776)], random.Random(2), 9)
    # 3 the black sheep by the hut door, half behind a dark bush
    hx = HUT[0]
    hb = ridge_y(MID, hx) + 46
    i = on("sheep_03", sheep_standing("standing_black", "black"), hx + 150, hb + 10, 0, (0.72, 0.72))
    drawn("bush_03", "bush_hut", i + 1, bush, hx + 130, hb + 16, 40, random.Random(3), "#4f7a34")
    # 4 a lamb among the pale rocks
    i = on("sheep_04", lamb("lamb_cream", "cream"), 770, 990, 0, (-1, 1))
    drawn("rocks_04", "rocks_front", i + 1, lambda a: [stone(a, 745 + k * 30, 1000 - (k % 2) * 6, 22 - k * 3,
                                                             random.Random(40 + k), "#c8c4b8") for k in range(3)])
    # 5 a sheep in the flowering bush on the left
    i = on("sheep_05", sheep_standing("standing_white", "white", True), 560, 905, 0, (0.85, 0.85))
    drawn("bush_05", "bush_flowers", i + 1, bush, 600, 915, 46, random.Random(5), "#6a9440", ["#f4f0e0", "#f8f4ea"])
    # 6 a sheep behind the front wall, peeking over it
    i = on("sheep_06", sheep_peek("peek_white", "white"), 1120, 1052, -8, (-1.05, 1.05))
    drawn("wall_06", "wall_front_piece", i + 1, wall, [(1020, 1090), (1230, 1084)], random.Random(6), 16)
    # 7 a lamb lying in the flowers by the right bush
    i = on("sheep_07", lamb("lamb_lying", "white", True), 1790, 945, 0, (0.9, 0.9))
    drawn("flowers_07", "flowers_right", i + 1, flowers, random.Random(7), 1730, 1850, 930, 960, 14,
          ["#f4f0e0", "#f0d040", "#e890a8"], 1.3)
    # 8 a sheep resting against the big bush on the left
    i = on("sheep_08", sheep_lying("lying_white", "white"), 230, 955, 6, (-0.95, 0.95))
    drawn("bush_08", "bush_left", i + 1, bush, 180, 960, 44, random.Random(8), "#5f8a3a")
    pic.write()


if __name__ == "__main__":
    main()
