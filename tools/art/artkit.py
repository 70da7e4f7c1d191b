#!/usr/bin/env python3
"""The shared kit of the art generators in this folder (standard library only).

Three families of generator use it, each with its own drawing vocabulary:
  * regular levels drawn with Art/Sprite/LevelPicture (orchard, pantry, hillside): numbers to two
    decimals (fmt2), convex-hull colliders, LevelPicture writes the level, its pictures and previews;
  * regular levels drawn with Doc (meadow, pond, burrow): numbers to one decimal (fmt1), each hidden
    animal a PoseBuilder subclass with star-shaped colliders, DocLevel writes the level, its pictures
    and previews;
  * hidden-stuff rooms and interface sprites drawn with Svg (kitchen, garden, ui): numbers to one
    decimal keeping "-0" (fmt1_raw), items as part lists, StuffPicture writes a picture and its previews.
The families format numbers and JSON differently; their helpers keep separate names so every generator
writes exactly what it wrote when it carried its own copy. A generator imports it after putting its own
folder on sys.path, so `python3 tools/art/<name>.py` works from the project root.
"""
import json
import math
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CONTENT = os.path.join(ROOT, "content")
# A regular level's picture in SVG user units (100 per world unit).
PIC_W, PIC_H = 2000, 1200
# The line-art colour of hidden-stuff items.
ROOM_LINE = "#3B2A1E"


# ---------------------------------------------------------------------------------------------
# Regular levels drawn with Art (orchard, pantry, hillside)
# ---------------------------------------------------------------------------------------------

def fmt2(v):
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
                       (fmt2(off), col, (' stop-opacity="%s"' % fmt2(op) if op != 1 else "")))
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self._gid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        u = (fmt2) if user else (lambda v: fmt2(v * 100) + "%")
        return self._grad(gid, '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>' %
                          (gid, u(x1), u(y1), u(x2), u(y2), units, self._stops(stops)))

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
        gid = self._gid()
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        # the rasteriser reads bounding-box fractions only when written as percentages
        u = (fmt2) if user else (lambda v: fmt2(v * 100) + "%")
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
            out.append('%s="%s"' % (k.replace("_", "-"), fmt2(v) if isinstance(v, (int, float)) else v))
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
        tr = ' transform="rotate(%s %s %s)"' % (fmt2(rot), fmt2(cx), fmt2(cy)) if rot else ""
        self.els.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s %s/>' %
                        (fmt2(cx), fmt2(cy), fmt2(rx), fmt2(ry), fill, tr, self._attrs(kw)))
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
        tr = ' transform="rotate(%s %s %s)"' % (fmt2(rot), fmt2(cx), fmt2(cy)) if rot else ""
        self.els.append('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s %s/>' %
                        (fmt2(x), fmt2(y), fmt2(w), fmt2(h), (' rx="%s"' % fmt2(rx)) if rx else "", fill, tr,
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
                        (" ".join("%s,%s" % (fmt2(x), fmt2(y)) for x, y in pts), fill, self._attrs(kw)))
        self.bounds.extend(pts)
        if sil:
            self.outline.extend(pts)

    def line(self, x1, y1, x2, y2, stroke, width, cap="round", **kw):
        self.pad = max(self.pad, width / 2 + 1)
        self.els.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                        'stroke-linecap="%s" %s/>' % (fmt2(x1), fmt2(y1), fmt2(x2), fmt2(y2), stroke, fmt2(width), cap,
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
                (w, h, w, h, self.defs, fmt2(-x0), fmt2(-y0), self.body))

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


class LevelPicture:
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
        ordered["CameraBorders"] = camera_borders(PIC_W / 100, PIC_H / 100)
        dump_json(os.path.join(pdir, "background.json"), bg)
        dump_json(os.path.join(pdir, "items.json"), items)
        dump_json(os.path.join(ldir, self.level_file), ordered)
        self.preview("/tmp/%s_preview.svg" % self.picture, False)
        self.preview("/tmp/%s_preview_red.svg" % self.picture, True)

    def _place(self, s, pos, rot, scale):
        x0, y0, w, h = s.box
        return ('<g transform="translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)">%s</g>' %
                (fmt2(pos[0] * 100 + PIC_W / 2), fmt2(PIC_H / 2 - pos[1] * 100), fmt2(-rot), scale[0], scale[1],
                 fmt2(-w / 2 - x0), fmt2(-h / 2 - y0), s.body))

    def preview(self, path, red):
        defs = "".join(s.defs for s in self.sprites.values())
        parts = [self._place(s, p, 0, (1, 1)) for _, s, p in self.layers]
        drawn = []
        for name, iid, s, pos, rot, scale in self.items:
            if red:
                pts = " ".join("%s,%s" % (fmt2(x * 100), fmt2(-y * 100)) for x, y in s.collider())
                body = ('<g transform="translate(%s %s) rotate(%s) scale(%s %s)"><polygon points="%s" '
                        'fill="#FF0000" stroke="#FFFF00" stroke-width="3"/></g>' %
                        (fmt2(pos[0] * 100 + PIC_W / 2), fmt2(PIC_H / 2 - pos[1] * 100), fmt2(-rot), scale[0],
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


def camera_borders(width, height):
    """A picture's CameraBorders in world units: its rectangle, centred on the origin, and its size."""
    whole = lambda v: int(v) if float(v).is_integer() else v
    w, h = whole(width), whole(height)
    return {"Rect": [whole(-width / 2), whole(-height / 2), w, h], "ImageSize": [w, h]}


def dump_json(path, data):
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
    d = "M%s,%s" % (fmt2((pts[0][0] + pts[-1][0]) / 2), fmt2((pts[0][1] + pts[-1][1]) / 2))
    for i in range(n):
        p, q = pts[i], pts[(i + 1) % n]
        bulge = 1.25
        ctrl = (cx + (p[0] - cx) * bulge, cy + (p[1] - cy) * bulge)
        d += " Q%s,%s %s,%s" % (fmt2(ctrl[0]), fmt2(ctrl[1]), fmt2((p[0] + q[0]) / 2), fmt2((p[1] + q[1]) / 2))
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
    return "M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (fmt2(x), fmt2(y), fmt2(c1[0]), fmt2(c1[1]), fmt2(tx), fmt2(ty),
                                                 fmt2(c2[0]), fmt2(c2[1]), fmt2(x), fmt2(y))


def mix(c1, c2, k):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    k = max(0.0, min(1.0, k))
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * k) for x, y in zip(a, b))


def shade(hex_col, k):
    return mix(hex_col, "#ffffff", k) if k >= 0 else mix(hex_col, "#000000", -k)



def world(x, y):
    return ((x - PIC_W / 2) / 100.0, (PIC_H / 2 - y) / 100.0)


# ---------------------------------------------------------------------------------------------
# Regular levels drawn with Doc (meadow, pond, burrow)
# ---------------------------------------------------------------------------------------------
# SVG user units: 100 per world unit. Sprite drawings are authored in local coordinates centred on the
# sprite pivot (y down, as in SVG); colliders are derived from the same sampled geometry, so what the
# player sees and what the tap tests agree.

def fmt1(v):
    s = "%.1f" % v
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def pts_attr(pts):
    return " ".join(fmt1(x) + "," + fmt1(y) for x, y in pts)


def smooth_d(pts, closed=True, sharp=(), t=1.0):
    """Catmull-Rom spline through pts as cubic Beziers; indices in sharp keep a corner."""
    n = len(pts)
    if n < 3:
        return "M" + " L".join(fmt1(x) + " " + fmt1(y) for x, y in pts)
    d = ["M%s %s" % (fmt1(pts[0][0]), fmt1(pts[0][1]))]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        k1 = 0 if i in sharp else t / 6.0
        k2 = 0 if ((i + 1) % n) in sharp else t / 6.0
        c1 = (p1[0] + (p2[0] - p0[0]) * k1, p1[1] + (p2[1] - p0[1]) * k1)
        c2 = (p2[0] - (p3[0] - p1[0]) * k2, p2[1] - (p3[1] - p1[1]) * k2)
        d.append("C%s %s %s %s %s %s" % (fmt1(c1[0]), fmt1(c1[1]), fmt1(c2[0]), fmt1(c2[1]), fmt1(p2[0]), fmt1(p2[1])))
    if closed:
        d.append("Z")
    return " ".join(d)


def stops_xml(stops):
    out = []
    for s in stops:
        off, col = s[0], s[1]
        op = s[2] if len(s) > 2 else 1.0
        extra = ' stop-opacity="%s"' % fmt1(op) if op < 1.0 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (("%.3f" % off).rstrip("0").rstrip(".") or "0", col, extra))
    return "".join(out)


class Doc:
    """One SVG file: gradient defs plus body elements, in its own user space."""

    def __init__(self, w, h, prefix="g"):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self.n = 0
        self.prefix = prefix

    def _id(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)

    def lin(self, stops, x1, y1, x2, y2):
        gid = self._id()
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt1(x1), fmt1(y1), fmt1(x2), fmt1(y2), stops_xml(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self._id()
        foc = ""
        if fx is not None:
            foc = ' fx="%s" fy="%s"' % (fmt1(fx), fmt1(fy))
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>'
                         % (gid, fmt1(cx), fmt1(cy), fmt1(r), foc, stops_xml(stops)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def path(self, d, fill="none", **kw):
        self.add('<path d="%s" fill="%s"%s/>' % (d, fill, attrs(kw)))

    def ellipse(self, cx, cy, rx, ry, fill, rot=0, **kw):
        tr = ' transform="rotate(%s %s %s)"' % (fmt1(rot), fmt1(cx), fmt1(cy)) if rot else ""
        self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (fmt1(cx), fmt1(cy), fmt1(rx), fmt1(ry), fill, tr, attrs(kw)))

    def circle(self, cx, cy, r, fill, **kw):
        self.add('<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (fmt1(cx), fmt1(cy), fmt1(r), fill, attrs(kw)))

    def rect(self, x, y, w, h, fill, rx=0, **kw):
        r = ' rx="%s"' % fmt1(rx) if rx else ""
        self.add('<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s/>' % (fmt1(x), fmt1(y), fmt1(w), fmt1(h), r, fill, attrs(kw)))

    def poly(self, pts, fill, **kw):
        self.add('<polygon points="%s" fill="%s"%s/>' % (pts_attr(pts), fill, attrs(kw)))

    def line(self, x1, y1, x2, y2, stroke, width=1, **kw):
        self.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
                 % (fmt1(x1), fmt1(y1), fmt1(x2), fmt1(y2), stroke, fmt1(width), attrs(kw)))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (fmt1(self.w), fmt1(self.h), fmt1(self.w), fmt1(self.h))
                + ("<defs>%s</defs>" % "".join(self.defs) if self.defs else "")
                + "".join(self.body) + "</svg>\n")


def attrs(kw):
    out = []
    for k, v in kw.items():
        out.append(' %s="%s"' % (k.replace("_", "-"), v if isinstance(v, str) else fmt1(v) if isinstance(v, float) else v))
    return "".join(out)


def write_file(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)


def json_text(obj):
    """JSON with two-space indents and each vector on one line."""
    text = json.dumps(obj, indent=2)
    return re.sub(r"\[\s+([-\d.,\s]+?)\s+\]", lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)


def write_doc_sprite(picture, name, doc):
    """Writes a Doc as content/sprites/regular/<picture>/<name>.svg and returns its content key."""
    write_file(os.path.join(CONTENT, "sprites", "regular", picture, name + ".svg"), doc.svg())
    return "sprites/regular/" + picture + "/" + name


# ----------------------------------------------------------------------------------------------------
# Geometry sampling (for tight sprite boxes and colliders)


def sample_ellipse(cx, cy, rx, ry, rot=0, n=28):
    c, s = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        out.append((cx + x * c - y * s, cy + x * s + y * c))
    return out


def bez(p0, p1, p2, p3, t):
    u = 1 - t
    return (u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
            u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1])


def sample_stroke(p0, p1, p2, p3, width, n=14):
    out = []
    for i in range(n + 1):
        t = i / n
        a = bez(p0, p1, p2, p3, max(0, t - 0.01))
        b = bez(p0, p1, p2, p3, min(1, t + 0.01))
        p = bez(p0, p1, p2, p3, t)
        dx, dy = b[0] - a[0], b[1] - a[1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln * width / 2, dx / ln * width / 2
        out += [(p[0] + nx, p[1] + ny), (p[0] - nx, p[1] - ny)]
    return out


def star_collider(points, bins=13):
    """A simple counter-clockwise polygon (world units, y up) around the sampled outline: per angular
    bin about the centroid, the farthest sampled point. Star-shaped, so never self-crossing."""
    wp = [(x / 100.0, -y / 100.0) for x, y in points]
    cx = sum(p[0] for p in wp) / len(wp)
    cy = sum(p[1] for p in wp) / len(wp)
    best = {}
    for x, y in wp:
        a = math.atan2(y - cy, x - cx)
        b = int((a + math.pi) / (2 * math.pi) * bins) % bins
        r = math.hypot(x - cx, y - cy)
        if b not in best or r > best[b][0]:
            best[b] = (r, x, y)
    poly = [(round(best[b][1], 3), round(best[b][2], 3)) for b in sorted(best)]
    area = 0.0
    for i in range(len(poly)):
        x1, y1 = poly[i]
        x2, y2 = poly[(i + 1) % len(poly)]
        area += x1 * y2 - x2 * y1
    assert 6 <= len(poly) <= 14 and area > 0, (len(poly), area)
    return [[p[0], p[1]] for p in poly]




def grass_blades(doc, x0, x1, ybase, hmin, hmax, cols, n, seed, width=4.0, lean=8):
    r = Rand(seed)
    for i in range(n):
        x = x0 + (x1 - x0) * r.next()
        h = hmin + (hmax - hmin) * r.next()
        bend = (r.next() - 0.5) * 2 * lean
        w = width * (0.6 + 0.8 * r.next())
        col = cols[int(r.next() * len(cols)) % len(cols)]
        d = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            fmt1(x - w), fmt1(ybase), fmt1(x - w * 0.3 + bend * 0.4), fmt1(ybase - h * 0.6), fmt1(x + bend), fmt1(ybase - h),
            fmt1(x + w * 0.3 + bend * 0.4), fmt1(ybase - h * 0.6), fmt1(x + w), fmt1(ybase))
        doc.path(d, col)


class Rand:
    def __init__(self, seed):
        self.s = seed * 2654435761 % 4294967296 or 1

    def next(self):
        self.s = (1103515245 * self.s + 12345) % 2147483648
        return self.s / 2147483648.0


def flower(doc, x, y, r, petal, centre="#F2C53D", n=5, rot=0):
    for i in range(n):
        a = math.radians(rot + 360.0 * i / n)
        doc.ellipse(x + math.cos(a) * r * 0.9, y + math.sin(a) * r * 0.9, r * 0.75, r * 0.45, petal, rot + 360.0 * i / n)
    doc.circle(x, y, r * 0.45, centre)


def daisy_field(doc, x0, x1, y0, y1, n, seed, scale=1.0):
    r = Rand(seed)
    cols = [("#FFFFFF", "#F2C53D"), ("#F7D24A", "#C97E1E"), ("#E77C8E", "#F7E28B"), ("#B89BE0", "#F7E28B"),
            ("#F4A04A", "#8A4A1E")]
    for i in range(n):
        x = x0 + (x1 - x0) * r.next()
        y = y0 + (y1 - y0) * r.next()
        k = (y - y0) / max(1, (y1 - y0))
        rr = (3 + 5 * k) * scale * (0.8 + 0.4 * r.next())
        pc, cc = cols[int(r.next() * len(cols)) % len(cols)]
        doc.path("M%s %s Q%s %s %s %s" % (fmt1(x), fmt1(y), fmt1(x + 2), fmt1(y + rr * 2), fmt1(x - 1), fmt1(y + rr * 3.5)), "none",
                 stroke="#4E7A2E", stroke_width=max(1, rr * 0.25))
        flower(doc, x, y, rr, pc, cc, 5, r.next() * 72)




def to_svg(x, y):
    return x * 100 + PIC_W / 2, PIC_H / 2 - y * 100


def write_preview(layers, items, overlays, sprites, path, red):
    entries = [(0, i, n, False) for i, n in enumerate(layers)]
    entries += [(it["id"], 1000 + i, it, True) for i, it in enumerate(items)]
    entries += [(o["sortingOrder"], 2000 + i, o, False) for i, o in enumerate(overlays)]
    entries.sort(key=lambda e: (e[0], e[1]))
    defs, body = [], []
    for n, (_, _, node, is_item) in enumerate(entries):
        doc = sprites[node["sprite"]]
        x, y = to_svg(*node["position"])
        sx, sy = node.get("scale", [1, 1])[:2]
        rot = node.get("rotation", 0)
        inner = "".join(doc.body)
        d = "".join(doc.defs)
        # gradient ids are only unique per file; make them unique in the composite
        pre = "e%d_" % n
        inner = inner.replace("url(#", "url(#" + pre)
        d = d.replace('id="', 'id="' + pre)
        defs.append(d)
        if red and is_item:
            inner = re.sub(r'fill="(?!none)[^"]*"', 'fill="#FF0000"', inner)
            col = node["collider"]
            cp = " ".join("%s,%s" % (fmt1(px * 100 + doc.w / 2), fmt1(doc.h / 2 - py * 100)) for px, py in col)
            inner += '<polygon points="%s" fill="none" stroke="#FFFF00" stroke-width="3"/>' % cp
        body.append('<g transform="translate(%s %s) rotate(%s) scale(%s %s) translate(%s %s)">%s</g>' % (
            fmt1(x), fmt1(y), fmt1(-rot), sx, sy, fmt1(-doc.w / 2), fmt1(-doc.h / 2), inner))
    write_file(path, '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s</svg>\n'
          % (PIC_W, PIC_H, PIC_W, PIC_H, "".join(defs), "".join(body)))


class PoseBuilder:
    """Collects the drawing commands of one hidden animal in pivot-centred coordinates (y down, as in
    SVG) and the outline points they sample, so the sprite box and the collider come from the very
    geometry the player sees. A generator subclasses it per animal, names its palette table in PALETTES
    and adds the features of that animal:

        class Builder(PoseBuilder):
            PALETTES = FURS
        b = Builder("grey"); b.ellipse(0, 0, 20, 14, fill=b.grad_fill(0, 0, 20)); doc, collider = b.build()

    The class numbers below are the look each picture was drawn with; they are attributes, not
    arguments, because one animal keeps one look in every pose. Commands run only in build(), once the
    box is known, so they are kept as callables taking (doc, ox, oy)."""

    PALETTES = {}
    # Stop of the palette base colour in the fur gradient, and the gradient radius against the shape's.
    GRAD_MID, GRAD_SPREAD = 0.55, 1.15
    OUTLINE_OPACITY = 0.75

    def __init__(self, fur):
        self.fur = self.PALETTES[fur]
        self.ops = []
        self.points = []

    def grad_fill(self, cx, cy, r):
        fur = self.fur

        def make(doc, ox, oy):
            return doc.rad([(0, fur["light"]), (self.GRAD_MID, fur["base"]), (1, fur["dark"])],
                           cx + ox - r * 0.25, cy + oy - r * 0.35, r * self.GRAD_SPREAD)
        return make

    def _fill(self, fill, doc, ox, oy):
        return fill(doc, ox, oy) if callable(fill) else (fill or self.fur["base"])

    def ellipse(self, cx, cy, rx, ry, rot=0, fill=None, outline=True, sample=True, opacity=None):
        fur = self.fur

        def op(doc, ox, oy):
            kw = dict(stroke=fur["dark"], stroke_width=2, stroke_opacity=self.OUTLINE_OPACITY) if outline else {}
            if opacity is not None:
                kw["fill_opacity"] = opacity
            doc.ellipse(cx + ox, cy + oy, rx, ry, self._fill(fill, doc, ox, oy), rot, **kw)
        self.ops.append(op)
        if sample:
            self.points += sample_ellipse(cx, cy, rx, ry, rot)

    def shape(self, pts, fill=None, sharp=(), outline=True, sample=True, opacity=None):
        fur = self.fur

        def op(doc, ox, oy):
            fl = self._fill(fill, doc, ox, oy)
            moved = [(x + ox, y + oy) for x, y in pts]
            kw = dict(stroke=fur["dark"], stroke_width=2, stroke_opacity=self.OUTLINE_OPACITY,
                      stroke_linejoin="round") if outline else {}
            if opacity is not None:
                kw["fill_opacity"] = opacity
            doc.path(smooth_d(moved, True, sharp), fl, **kw)
        self.ops.append(op)
        if sample:
            self.points += pts

    def stroke(self, p0, p1, p2, p3, width, color=None, sample=True, opacity=None, outline=True):
        """A round-capped cubic limb or tail, drawn over a darker, wider copy as its outline."""
        fur = self.fur

        def op(doc, ox, oy):
            q = [(p[0] + ox, p[1] + oy) for p in (p0, p1, p2, p3)]
            d = "M%s %s C%s %s %s %s %s %s" % (fmt1(q[0][0]), fmt1(q[0][1]), fmt1(q[1][0]), fmt1(q[1][1]),
                                               fmt1(q[2][0]), fmt1(q[2][1]), fmt1(q[3][0]), fmt1(q[3][1]))
            if outline:
                doc.path(d, "none", stroke=fur["dark"], stroke_width=width + 3, stroke_linecap="round",
                         stroke_opacity=0.8)
            kw = dict(stroke=color or fur["base"], stroke_width=width, stroke_linecap="round")
            if opacity is not None:
                kw["stroke_opacity"] = opacity
            doc.path(d, "none", **kw)
        self.ops.append(op)
        if sample:
            self.points += sample_stroke(p0, p1, p2, p3, width + 3)

    def raw(self, fn):
        """A drawing command that adds nothing to the outline (markings, highlights)."""
        self.ops.append(fn)

    def build(self, margin=3):
        """The sprite, sized to the sampled outline plus margin, and its collider about the box centre."""
        xs = [p[0] for p in self.points]
        ys = [p[1] for p in self.points]
        x0, x1, y0, y1 = min(xs) - margin, max(xs) + margin, min(ys) - margin, max(ys) + margin
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        doc = Doc(math.ceil(x1 - x0), math.ceil(y1 - y0), "c")
        ox, oy = doc.w / 2 - cx, doc.h / 2 - cy
        for op in self.ops:
            op(doc, ox, oy)
        collider = star_collider([(x - cx, y - cy) for x, y in self.points])
        return doc, collider


class DocLevel:
    """Assembles one regular level drawn with Doc: its sprites, background layers, hidden animals and
    overlays, then writes the level config, both picture files and the two previews.

        level = DocLevel("pond")           # removes the picture's old sprite files first
        level.layer("sky", sky_layer(), 0, 0)
        level.check_layers()
        level.hide("frog", POSES, [("sit", "green", (1.0, -2.0), 0, False, 0.9)])
        level.overlay("reeds", level.sprite("ov_reeds", reeds_sprite(3)), 1.2, -2.1, 25)
        level.write("03_pond_frog.json", "Pond Frog_2", 3, 150)

    Old sprite files go first so a sprite that was renamed or dropped does not linger in content/.
    Items get ids 10, 20, ... in the order they are hidden; the preview draws them in that order."""

    def __init__(self, picture):
        self.picture = picture
        self.sprites = {}  # content key -> Doc, for the previews
        self.layers, self.items, self.overlays = [], [], []
        sprite_dir = os.path.join(CONTENT, "sprites", "regular", picture)
        if os.path.isdir(sprite_dir):
            for name in os.listdir(sprite_dir):
                if name.endswith(".svg"):
                    os.remove(os.path.join(sprite_dir, name))

    def sprite(self, name, doc):
        key = write_doc_sprite(self.picture, name, doc)
        self.sprites[key] = doc
        return key

    def layer(self, name, doc, x, y, scale=None):
        node = {"name": name, "sprite": self.sprite("bg_" + name, doc), "position": [round(x, 3), round(y, 3)]}
        if scale:
            node["scale"] = scale
        self.layers.append(node)

    def check_layers(self):
        """Every background layer lies inside the 20 x 12 picture."""
        for node in self.layers:
            doc = self.sprites[node["sprite"]]
            x, y = node["position"]
            assert -10.001 <= x - doc.w / 200.0 and x + doc.w / 200.0 <= 10.001, node["name"]
            assert -6.001 <= y - doc.h / 200.0 and y + doc.h / 200.0 <= 6.001, node["name"]

    def hide(self, kind, poses, placements):
        """Adds one item per (pose, palette, position, rotation, mirrored, scale); a pose in a palette is
        drawn once and its sprite shared by every placement of it."""
        made = {}
        for pose, palette, pos, rot, mirror, scale in placements:
            name = "%s_%s_%s" % (kind, pose, palette)
            if name not in made:
                doc, collider = poses[pose](palette).build()
                made[name] = (self.sprite(name, doc), collider)
            key, collider = made[name]
            n = len(self.items) + 1
            item = {"objectName": "%s_%02d" % (kind, n), "id": 10 * n, "position": [pos[0], pos[1]]}
            if rot:
                item["rotation"] = rot
            if mirror or scale != 1:
                item["scale"] = [-scale if mirror else scale, scale]
            item["sprite"] = key
            item["collider"] = collider
            self.items.append(item)

    def overlay(self, name, key, x, y, order, rot=0, scale=None):
        node = {"name": name, "sprite": key, "position": [round(x, 3), round(y, 3)]}
        if rot:
            node["rotation"] = rot
        if scale:
            node["scale"] = scale
        node["sortingOrder"] = order
        self.overlays.append(node)

    def write(self, level_file, base_name, level_id, estimated_time, x_reflected=False):
        base = "pictures/regular/%s/" % self.picture
        config = {"BaseName": base_name, "id": level_id, "name": "level_%d" % level_id,
                  "BackgroundKey": base + "background", "ItemsKey": base + "items",
                  "estimatedTime": estimated_time, "IsXReflected": x_reflected,
                  "CameraBorders": camera_borders(PIC_W / 100, PIC_H / 100)}
        write_file(os.path.join(CONTENT, "levels", "regular", level_file), json_text(config) + "\n")
        pdir = os.path.join(CONTENT, "pictures", "regular", self.picture)
        write_file(os.path.join(pdir, "background.json"), json_text({"layers": self.layers}) + "\n")
        write_file(os.path.join(pdir, "items.json"),
                   json_text({"levelItems": self.items, "overlays": self.overlays}) + "\n")
        for suffix, red in (("", False), ("_red", True)):
            write_preview(self.layers, self.items, self.overlays, self.sprites,
                          "/tmp/%s_preview%s.svg" % (self.picture, suffix), red=red)
        print("%s: %d items, %d overlays, %d sprites" % (self.picture, len(self.items), len(self.overlays),
                                                        len(self.sprites)))


# ---------------------------------------------------------------------------------------------
# Hidden-stuff rooms and interface sprites drawn with Svg (kitchen, garden, ui)
# ---------------------------------------------------------------------------------------------

def fmt1_raw(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def lighten(hexc, k):
    r, g, b = int(hexc[1:3], 16), int(hexc[3:5], 16), int(hexc[5:7], 16)
    if k >= 0:
        r, g, b = r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k
    else:
        r, g, b = r * (1 + k), g * (1 + k), b * (1 + k)
    return "#%02X%02X%02X" % (int(r), int(g), int(b))


def smooth(pts, closed=True):
    """Catmull-Rom through the points as cubic Beziers."""
    m = len(pts)
    out = "M%s %s" % (fmt1_raw(pts[0][0]), fmt1_raw(pts[0][1]))
    rng = range(m) if closed else range(m - 1)
    for i in rng:
        p0 = pts[(i - 1) % m] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % m]
        p3 = pts[(i + 2) % m] if closed or i + 2 < m else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out += "C%s %s %s %s %s %s" % (fmt1_raw(c1[0]), fmt1_raw(c1[1]), fmt1_raw(c2[0]), fmt1_raw(c2[1]), fmt1_raw(p2[0]), fmt1_raw(p2[1]))
    return out + ("Z" if closed else "")


def poly(pts):
    return "M" + "L".join("%s %s" % (fmt1_raw(x), fmt1_raw(y)) for x, y in pts) + "Z"


def ell_pts(cx, cy, rx, ry, k=16, rot=0.0):
    """sample_ellipse with the rooms' argument order and their coarser default of 16 points."""
    return sample_ellipse(cx, cy, rx, ry, rot, k)


class Svg:
    """A small SVG writer; gradient ids carry a prefix so several sprites can share one preview.
    Gradient stop offsets are written as given; a subclass may round them (_offset)."""

    def __init__(self, w, h, prefix):
        self.w, self.h, self.prefix = w, h, prefix
        self.defs, self.body, self.count = [], [], 0

    def _id(self):
        self.count += 1
        return "%s%d" % (self.prefix, self.count)

    @staticmethod
    def _offset(o):
        return o

    def _stops(self, stops):
        out = ""
        for s in stops:
            o, c = s[0], s[1]
            a = s[2] if len(s) > 2 else 1
            out += '<stop offset="%s" stop-color="%s"%s/>' % (self._offset(o), c, (' stop-opacity="%s"' % a) if a < 1 else "")
        return out

    # Bounding-box fractions are written as percentages: the game's rasteriser reads bare numbers as user units.
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self._id()
        pc = lambda v: "%g%%" % (v * 100)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
            gid, pc(x1), pc(y1), pc(x2), pc(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._id()
        pc = lambda v: "%g%%" % (v * 100)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (
            gid, pc(cx), pc(cy), pc(r), self._stops(stops)))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    @staticmethod
    def _paint(stroke, sw, op):
        a = ""
        if stroke:
            a += ' stroke="%s" stroke-width="%s"' % (stroke, fmt1_raw(sw))
        if op is not None:
            a += ' opacity="%s"' % op
        return a

    def path(self, d, fill="none", stroke=None, sw=2, op=None, extra=""):
        a = '<path d="%s" fill="%s"' % (d, fill)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (stroke, fmt1_raw(sw))
        if op is not None:
            a += ' opacity="%s"' % op
        self.add(a + extra + "/>")

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=2, op=None):
        a = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"' % (fmt1_raw(x), fmt1_raw(y), fmt1_raw(w), fmt1_raw(h), fill)
        if rx:
            a += ' rx="%s"' % fmt1_raw(rx)
        self.add(a + self._paint(stroke, sw, op) + "/>")

    def circle(self, cx, cy, r, fill, stroke=None, sw=2, op=None):
        a = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (fmt1_raw(cx), fmt1_raw(cy), fmt1_raw(r), fill)
        self.add(a + self._paint(stroke, sw, op) + "/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=2, op=None, rot=0):
        a = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt1_raw(cx), fmt1_raw(cy), fmt1_raw(rx), fmt1_raw(ry), fill)
        a += self._paint(stroke, sw, op)
        if rot:
            a += ' transform="rotate(%s %s %s)"' % (fmt1_raw(rot), fmt1_raw(cx), fmt1_raw(cy))
        self.add(a + "/>")

    def group(self, transform, fn):
        self.add('<g transform="%s">' % transform)
        fn()
        self.add("</g>")

    def inner(self):
        return "<defs>%s</defs>%s" % ("".join(self.defs), "".join(self.body))

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s</svg>\n'
                % (fmt1_raw(self.w), fmt1_raw(self.h), fmt1_raw(self.w), fmt1_raw(self.h), self.inner()))


def write_content(rel, text):
    path = os.path.join(CONTENT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---------------------------------------------------------------- items
# An item is a list of parts in user units around its pivot (y down). Part kinds:
#   ("blob", layer, colour, points)  smooth closed shape        ("poly", layer, colour, points) sharp shape
#   ("ell", layer, colour, cx, cy, rx, ry)                       ("ring", layer, colour, cx, cy, R, r)
#   ("line", points) a line-art detail only                      ("shine", layer, points) a soft highlight
#   ("col", points) a hand-traced collider outline, used instead of the hull of the drawn shapes
# Fills get a soft radial shading from their colour; the outline layer strokes every shape and line.

def part_path(p):
    k = p[0]
    if k == "blob":
        return smooth(p[3])
    if k == "poly":
        return poly(p[3])
    if k == "ell":
        cx, cy, rx, ry = p[3:7]
        return "M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (
            fmt1_raw(cx - rx), fmt1_raw(cy), fmt1_raw(rx), fmt1_raw(ry), fmt1_raw(cx + rx), fmt1_raw(cy), fmt1_raw(rx), fmt1_raw(ry), fmt1_raw(cx - rx), fmt1_raw(cy))
    if k == "ring":
        cx, cy, R, r = p[3:7]
        return ("M%s %sA%s %s 0 1 0 %s %sA%s %s 0 1 0 %s %sZ" % (fmt1_raw(cx - R), fmt1_raw(cy), fmt1_raw(R), fmt1_raw(R), fmt1_raw(cx + R), fmt1_raw(cy), fmt1_raw(R), fmt1_raw(R), fmt1_raw(cx - R), fmt1_raw(cy)) +
                "M%s %sA%s %s 0 1 1 %s %sA%s %s 0 1 1 %s %sZ" % (fmt1_raw(cx - r), fmt1_raw(cy), fmt1_raw(r), fmt1_raw(r), fmt1_raw(cx + r), fmt1_raw(cy), fmt1_raw(r), fmt1_raw(r), fmt1_raw(cx - r), fmt1_raw(cy)))
    raise ValueError(k)


def part_points(p):
    k = p[0]
    if k in ("blob", "poly"):
        return list(p[3])
    if k == "ell":
        return ell_pts(*p[3:7])
    if k == "ring":
        return ell_pts(p[3], p[4], p[5], p[5])
    if k == "line":
        return list(p[1])
    return []


def hull(points):
    pts = sorted(set((round(x, 2), round(y, 2)) for x, y in points))
    if len(pts) < 3:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def area(poly_pts):
    return sum(poly_pts[i][0] * poly_pts[(i + 1) % len(poly_pts)][1] - poly_pts[(i + 1) % len(poly_pts)][0] * poly_pts[i][1]
               for i in range(len(poly_pts))) / 2


def collider(parts):
    """The convex outline of the drawn shapes, 6 to 14 points, counter-clockwise in world units."""
    pts = []
    for p in parts:
        pts += part_points(p)
    own = [p[1] for p in parts if p[0] == "col"]
    # A concave outline traced on the drawn shapes beats the hull for T-shaped tools.
    h = list(own[0]) if own else hull(pts)
    while len(h) > 14:
        best, bi = None, 0
        for i in range(len(h)):
            a, b, c = h[i - 1], h[i], h[(i + 1) % len(h)]
            t = abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]))
            if best is None or t < best:
                best, bi = t, i
        h.pop(bi)
    while len(h) < 6:
        li = max(range(len(h)), key=lambda i: math.dist(h[i], h[(i + 1) % len(h)]))
        a, b = h[li], h[(li + 1) % len(h)]
        h.insert(li + 1, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2))
    w = [(round(x / 100, 3), round(-y / 100, 3)) for x, y in h]
    if area(w) < 0:
        w.reverse()
    return [list(p) for p in w]


def extent(parts, pad=4):
    pts = []
    for p in parts:
        pts += part_points(p)
    hx = max(abs(x) for x, _ in pts) + pad
    hy = max(abs(y) for _, y in pts) + pad
    return math.ceil(hx), math.ceil(hy)


def _item_canvas(parts, prefix):
    """A sprite just big enough for the item, with a group open that puts the item's pivot at its
    centre; the caller draws into it and closes the group."""
    hx, hy = extent(parts)
    s = Svg(2 * hx, 2 * hy, prefix)
    s.add('<g transform="translate(%s %s)">' % (hx, hy))
    return s


def item_fill_svg(parts, layer, prefix, red=False):
    s = _item_canvas(parts, prefix)
    for p in parts:
        if p[0] in ("line", "col"):
            continue
        if p[0] == "shine":
            if p[1] == layer and not red:
                s.path(smooth(p[2]), fill="#FFFFFF", op=0.45)
            continue
        if p[1] != layer:
            continue
        col = p[2]
        fill = "#FF0000" if red else s.rad([(0, lighten(col, 0.35)), (0.55, col), (1, lighten(col, -0.3))], 0.35, 0.3, 0.85)
        extra = ' fill-rule="evenodd"' if p[0] == "ring" else ""
        s.path(part_path(p), fill=fill, extra=extra)
    s.add("</g>")
    return s


def item_line_svg(parts, prefix):
    s = _item_canvas(parts, prefix)
    for p in parts:
        if p[0] in ("shine", "col"):
            continue
        if p[0] == "line":
            s.path(smooth(p[1], closed=False) if len(p[1]) > 2 else "M%s %sL%s %s" % (fmt1_raw(p[1][0][0]), fmt1_raw(p[1][0][1]), fmt1_raw(p[1][1][0]), fmt1_raw(p[1][1][1])),
                   stroke=ROOM_LINE, sw=3)
        else:
            s.path(part_path(p), stroke=ROOM_LINE, sw=4, extra=' fill-rule="evenodd"' if p[0] == "ring" else "")
    s.add("</g>")
    return s


def layers_of(parts):
    return sorted(set(p[1] for p in parts if p[0] not in ("line", "shine", "col")))


def colours_of(parts):
    res = []
    for layer in layers_of(parts):
        res.append(next(p[2] for p in parts if p[0] not in ("line", "shine", "col") and p[1] == layer))
    return res


# ---------------------------------------------------------------- picture assembly
def world_to_svg(x, y, W, H):
    return x * 100 + W / 2, H / 2 - y * 100


class StuffPicture:
    def __init__(self, pid, W=1200, H=1600):
        self.id, self.W, self.H = pid, W, H
        self.items = []

    def item(self, name, key, group, shape, sx, sy, rot=0, flip=False):
        """Places an item by its SVG position (sx, sy) in the picture."""
        x, y = (sx - self.W / 2) / 100, (self.H / 2 - sy) / 100
        self.items.append(dict(objectName=name, key=key, group=group, parts=shape, x=round(x, 2), y=round(y, 2), rot=rot, flip=flip))

    def build(self, front, mask, goals, step=False, silhouette=False):
        pid, base = self.id, "stuff/%s/" % self.id
        write_content("sprites/%sfront.svg" % base, front.text())
        write_content("sprites/%smask.svg" % base, mask.text())
        level_items, prev, prev_red = [], [], []
        for i, it in enumerate(self.items, start=1):
            nm = it["objectName"]
            parts = it["parts"]
            line = item_line_svg(parts, "%sl" % nm)
            write_content("sprites/%s%s_line.svg" % (base, nm), line.text())
            fills = []
            for layer in layers_of(parts):
                fsvg = item_fill_svg(parts, layer, "%sf%d" % (nm, layer))
                write_content("sprites/%s%s_fill%d.svg" % (base, nm, layer), fsvg.text())
                fills.append((fsvg, item_fill_svg(parts, layer, "%sr%d" % (nm, layer), red=True)))
            entry = {"objectName": nm, "id": i, "position": [it["x"], it["y"]]}
            if it["rot"]:
                entry["rotation"] = it["rot"]
            if it["flip"]:
                entry["scale"] = [-1, 1]
            entry["name"] = {"text": it["key"], "isId": True}
            entry["Group"] = {"text": it["group"], "isId": True}
            entry["colors"] = {"fill": colours_of(parts)}
            entry["outlines"] = [{"sprite": "sprites/%s%s_line" % (base, nm)}]
            entry["renderers"] = [{"sprite": "sprites/%s%s_fill%d" % (base, nm, layer)} for layer in layers_of(parts)]
            entry["collider"] = collider(parts)
            level_items.append(entry)
            sx, sy = world_to_svg(it["x"], it["y"], self.W, self.H)
            tr = 'translate(%s %s) rotate(%s) scale(%s 1) translate(%s %s)' % (
                fmt1_raw(sx), fmt1_raw(sy), fmt1_raw(-it["rot"]), -1 if it["flip"] else 1, fmt1_raw(-line.w / 2), fmt1_raw(-line.h / 2))
            prev.append('<g transform="%s">%s%s</g>' % (tr, "".join(f.inner() for f, _ in fills), line.inner()))
            prev_red.append('<g transform="%s">%s%s</g>' % (tr, "".join(r.inner() for _, r in fills), line.inner()))
        names = set(it["objectName"] for it in self.items)
        for g in goals:
            assert g and all(x in names for x in g), g
            if silhouette:
                assert len(g) == 1
        doc = {"Id": pid, "spawnOffset": [0, 0], "isStepByStep": step, "isSilhouette": silhouette,
               "front": {"sprite": "sprites/%sfront" % base}, "mask": {"sprite": "sprites/%smask" % base},
               "glitter": True, "CameraBorders": camera_borders(self.W / 100, self.H / 100),
               "levelItems": level_items, "goals": goals}
        write_content("pictures/stuff/%s.json" % pid, json.dumps(doc, indent=2, ensure_ascii=False) + "\n")
        for suffix, items in (("", prev), ("_red", prev_red)):
            svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s%s%s</svg>\n'
                   % (self.W, self.H, self.W, self.H, front.inner(), "".join(items), mask.inner()))
            with open("/tmp/%s_preview%s.svg" % (pid, suffix), "w") as f:
                f.write(svg)
        return level_items


def embed(target, sprite, x, y):
    """Draws a sprite into a bigger picture with its top-left corner at (x, y)."""
    target.defs.extend(sprite.defs)
    target.add('<g transform="translate(%s %s)">%s</g>' % (fmt1_raw(x), fmt1_raw(y), "".join(sprite.body)))


def polaroid(room, name):
    s = Svg(600, 700, "pol" + name)
    k = 520 / room.w
    s.defs.extend(room.defs)
    s.add('<g transform="translate(40 0) scale(%s)">%s</g>' % ("%.4f" % k, "".join(room.body)))
    s.add('<rect x="40" y="40" width="520" height="540" fill="#FFE8B0" opacity="0.12"/>')
    s.path("M0 0L600 0L600 700L0 700ZM40 40L40 580L560 580L560 40Z", fill="#FBF8F0", extra=' fill-rule="evenodd"')
    s.path("M40 40L560 40L560 580L40 580Z", stroke="#C8BEAA", sw=2)
    s.path("M1 1L599 1L599 699L1 699Z", stroke="#C8BEAA", sw=2)
    s.rect(220, -4, 160, 44, "#F4E6B0", op=0.75)
    write_content("sprites/rooms/%s_polaroid.svg" % name, s.text())


def room_entry(room, room_id, name, spr, x, y, radius):
    """Draws the entry sprite of the hidden-stuff level `name` ("<room>_<key>") into its room with the
    top-left corner at (x, y), writes it as sprites/rooms/<room>/<key>.svg and returns the room's item
    for it, placed at the sprite's centre in world units. The shadow under it is the caller's, as each
    room lights its entries its own way."""
    embed(room, spr, x, y)
    key = name.split("_")[1]
    write_content("sprites/rooms/%s/%s.svg" % (room_id, key), spr.text())
    cx, cy = (x + spr.w / 2 - room.w / 2) / 100, (room.h / 2 - y - spr.h / 2) / 100
    return {"objectName": name, "Level": "pictures/stuff/" + name, "position": [round(cx, 2), round(cy, 2)],
            "sprite": "sprites/rooms/%s/%s" % (room_id, key), "radius": radius}


def write_room(room, room_id, entries):
    """Writes a finished room: its picture, its config listing the entries, a preview under /tmp and
    the polaroid the room list shows."""
    write_content("sprites/rooms/%s/room.svg" % room_id, room.text())
    doc = {"Id": room_id, "size": [12, 20], "center": [0, 0], "centerOffset": [0, 0.5],
           "layers": [{"name": "room", "sprite": "sprites/rooms/%s/room" % room_id, "position": [0, 0]}],
           "levelItems": entries}
    write_content("rooms/%s.json" % room_id, json.dumps(doc, indent=2) + "\n")
    with open("/tmp/%s_room_preview.svg" % room_id, "w") as f:
        f.write(room.text())
    polaroid(room, room_id)
