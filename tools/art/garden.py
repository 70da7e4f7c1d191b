#!/usr/bin/env python3
"""Generates the garden room of the hidden-stuff mode: the pictures garden_shed and garden_pond,
the room picture, its entry sprites and the garden polaroid. Run from the project root:
    python3 tools/art/garden.py
Writes into content/ and previews into /tmp (<picture>_preview.svg and <picture>_preview_red.svg)."""
import math
import os
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (ell_pts, fmt1_raw as n, lighten, poly, room_entry, smooth, StuffPicture, Svg,
                    write_room)  # noqa: E402


# ---- shapes (user units, y down, about the pivot)
def scaled(parts, k):
    res = []
    for p in parts:
        if p[0] in ("blob", "poly"):
            res.append((p[0], p[1], p[2], [(x * k, y * k) for x, y in p[3]]))
        elif p[0] in ("ell", "ring"):
            res.append(p[:3] + tuple(v * k for v in p[3:7]))
        elif p[0] in ("line", "col"):
            res.append((p[0], [(x * k, y * k) for x, y in p[1]]))
        elif p[0] == "shine":
            res.append(("shine", p[1], [(x * k, y * k) for x, y in p[2]]))
    return res


STEEL, WOOD = "#A9B2BA", "#A8703A"


def hammer():
    return [
        ("poly", 1, WOOD, [(-60, -5), (40, -7), (40, 7), (-60, 6)]),
        ("poly", 0, "#6E7880", [(34, -14), (58, -20), (62, -20), (62, 20), (58, 20), (34, 14)]),
        ("blob", 0, "#6E7880", [(34, -14), (20, -30), (30, -34), (40, -20)]),
        ("line", [(-44, -5), (-44, 6)]),
        ("line", [(-50, -5), (-50, 6)]),
        ("col", [(-62, -7), (34, -9), (20, -32), (31, -37), (42, -22), (63, -22), (63, 22), (34, 16), (34, 9), (-62, 8)]),
    ]


def saw():
    blade = [(-40, -14), (80, -4), (80, 14)]
    for k in range(15):
        x = 76 - k * 8
        blade += [(x, 21), (x - 4, 14)]
    return [
        ("poly", 0, STEEL, blade + [(-40, 14)]),
        ("blob", 1, "#B5503C", [(-86, -20), (-40, -22), (-34, 0), (-40, 22), (-86, 20), (-92, 0)]),
        ("line", [(-78, -8), (-50, -8)]),
        ("line", [(-78, 8), (-50, 8)]),
    ]


def screwdriver():
    return [
        ("blob", 1, "#E8B030", [(-56, -11), (-10, -13), (0, -8), (0, 8), (-10, 13), (-56, 11), (-62, 0)]),
        ("poly", 0, STEEL, [(0, -4), (50, -4), (58, -2), (58, 2), (50, 4), (0, 4)]),
        ("line", [(-46, -4), (-14, -4)]),
        ("line", [(-46, 4), (-14, 4)]),
    ]


def wrench():
    return [
        ("blob", 0, STEEL, [(-40, -8), (30, -8), (40, -22), (58, -24), (52, -12), (60, -4), (66, 8), (60, 20), (46, 22), (34, 10), (-40, 8)]),
        ("ring", 0, STEEL, -50, 0, 18, 9),
    ]


def axe():
    return [
        ("blob", 1, WOOD, [(-70, -5), (0, -8), (40, -9), (46, 0), (40, 9), (0, 8), (-70, 6), (-74, 0)]),
        ("blob", 0, "#7E8890", [(18, 12), (46, 12), (48, -14), (62, -52), (50, -62), (34, -63), (16, -61), (4, -52), (16, -14)]),
        ("line", [(8, -50), (34, -54), (58, -50)]),
        ("col", [(-76, -7), (8, -10), (3, -52), (16, -63), (50, -64), (64, -52), (49, -14), (47, 13), (17, 13), (-76, 8)]),
    ]


def pliers():
    return [
        ("blob", 1, "#C8463C", [(-54, -28), (-10, -8), (-6, -2), (-48, -16)]),
        ("blob", 1, "#C8463C", [(-54, 28), (-10, 8), (-6, 2), (-48, 16)]),
        ("blob", 0, STEEL, [(-10, -10), (10, -6), (48, -6), (52, 0), (48, 4), (10, 6), (-10, 10)]),
        ("ell", 0, "#8A939B", 0, 0, 7, 7),
        ("line", [(12, 0), (48, 0)]),
    ]


def shell():
    parts = [("blob", 0, "#F4C8A8", [(-38, 18), (-36, -6), (-20, -26), (0, -32), (20, -26), (36, -6), (38, 18), (14, 24), (0, 30), (-14, 24)]),
             ("poly", 0, "#F4C8A8", [(-12, 22), (12, 22), (8, 36), (-8, 36)])]
    for a in (-60, -36, -12, 12, 36, 60):
        r = math.radians(a)
        parts.append(("line", [(0, 28), (math.sin(r) * 34, 24 - math.cos(r) * 52)]))
    return parts


def comb():
    teeth = []
    for k in range(12):
        x = -44 + k * 8
        teeth += [(x, 6), (x, 26), (x + 5, 26), (x + 5, 6)]
    return [("poly", 0, "#D8A06A", [(-48, -10), (48, -10), (48, 6)] + list(reversed(teeth)) + [(-48, 6)]),
            ("shine", 0, [(-40, -6), (40, -6), (40, -2), (-40, -2)])]


def lollypop():
    parts = [("poly", 1, "#F6F0E4", [(-3, 20), (3, 20), (3, 80), (-3, 80)]),
             ("ell", 0, "#E8677A", 0, -12, 34, 34)]
    d = []
    for k in range(30):
        a = k * 0.6
        r = 3 + k * 1.0
        d.append((math.cos(a) * r, -12 + math.sin(a) * r))
    parts.append(("line", d))
    parts.append(("shine", 0, ell_pts(-14, -26, 8, 5, 8, -30)))
    parts.append(("col", [(-36, -12), (-25, -37), (0, -48), (25, -37), (36, -12), (25, 13), (5, 21), (5, 82), (-5, 82), (-5, 21), (-25, 13)]))
    return parts


def duck():
    return [
        ("blob", 0, "#F2E2B0", [(-54, 6), (-60, -14), (-40, -6), (-10, -4), (20, -10), (40, 0), (40, 24), (10, 34), (-30, 30), (-50, 20)]),
        ("blob", 1, "#3E7A4A", [(14, -8), (16, -36), (30, -52), (50, -48), (56, -34), (44, -22), (34, -4)]),
        ("blob", 2, "#E8A030", [(52, -40), (74, -40), (76, -32), (54, -30)]),
        ("ell", 1, "#2E2E2E", 40, -40, 3.5, 3.5),
        ("line", [(-30, 6), (-6, 14), (20, 10)]),
    ]


def pigeon():
    return [
        ("blob", 0, "#9AA4B4", [(-56, -2), (-30, -14), (0, -16), (20, -30), (36, -34), (46, -24), (40, -8), (30, 14), (0, 26), (-30, 20), (-60, 10)]),
        ("blob", 1, "#6E7A8E", [(-40, -6), (-6, -8), (14, 6), (-20, 12)]),
        ("poly", 2, "#D87A5A", [(-4, 24), (-2, 40), (-10, 44), (4, 44), (4, 24)]),
        ("poly", 2, "#D87A5A", [(12, 20), (14, 40), (8, 44), (20, 44), (18, 20)]),
        ("poly", 2, "#4A4A4A", [(46, -24), (56, -20), (44, -16)]),
        ("ell", 0, "#2E2E2E", 36, -24, 3, 3),
        ("line", [(24, -10), (34, -6)]),
    ]


def mushroom():
    return [
        ("blob", 1, "#F6EEDA", [(-14, 0), (14, 0), (16, 30), (18, 44), (-18, 44), (-16, 30)]),
        ("blob", 0, "#C8463C", [(-52, 6), (-44, -20), (-20, -38), (0, -42), (20, -38), (44, -20), (52, 6), (0, 2)]),
        ("shine", 0, ell_pts(-24, -18, 8, 6, 8)),
        ("shine", 0, ell_pts(14, -26, 7, 5, 8)),
        ("shine", 0, ell_pts(32, -6, 6, 4, 8)),
    ]


def ladybug():
    return [
        ("ell", 1, "#2E2E2E", 0, -22, 14, 11),
        ("ell", 0, "#D7261E", 0, 4, 28, 26),
        ("line", [(0, -18), (0, 30)]),
        ("line", [(-12, -28), (-20, -40)]),
        ("line", [(12, -28), (20, -40)]),
        ("ell", 1, "#2E2E2E", -12, 0, 6, 6),
        ("ell", 1, "#2E2E2E", 12, 0, 6, 6),
        ("ell", 1, "#2E2E2E", -10, 18, 5, 5),
        ("ell", 1, "#2E2E2E", 10, 18, 5, 5),
    ]


def clover():
    parts = [("poly", 0, "#3E8A3A", [(-2, 6), (2, 6), (10, 56), (6, 58)])]
    for a in (-90, 30, 150):
        r = math.radians(a)
        cx, cy = math.cos(r) * 20, math.sin(r) * 20
        parts.append(("blob", 0, "#4E9A3E", [(0, 0), (cx * 0.6 + cy * 0.9, cy * 0.6 - cx * 0.9), (cx * 1.7, cy * 1.7), (cx * 0.6 - cy * 0.9, cy * 0.6 + cx * 0.9)]))
        parts.append(("line", [(0, 0), (cx * 1.2, cy * 1.2)]))
    return parts


def butterfly():
    return [
        ("blob", 0, "#F08A3A", [(0, -4), (-20, -40), (-52, -46), (-56, -20), (-30, 0)]),
        ("blob", 0, "#F08A3A", [(0, -4), (20, -40), (52, -46), (56, -20), (30, 0)]),
        ("blob", 0, "#F08A3A", [(0, 2), (-30, 6), (-42, 30), (-20, 40), (-4, 20)]),
        ("blob", 0, "#F08A3A", [(0, 2), (30, 6), (42, 30), (20, 40), (4, 20)]),
        ("blob", 1, "#3A2A1E", [(0, -26), (5, -10), (4, 26), (0, 32), (-4, 26), (-5, -10)]),
        ("line", [(0, -26), (-10, -46)]),
        ("line", [(0, -26), (10, -46)]),
        ("shine", 0, ell_pts(-34, -28, 8, 6, 8)),
        ("shine", 0, ell_pts(34, -28, 8, 6, 8)),
    ]


def shoe():
    return [
        ("blob", 0, "#6A4AA8", [(-60, 20), (-62, -10), (-40, -20), (-20, -12), (10, -4), (46, 0), (62, 14), (60, 24), (0, 26)]),
        ("poly", 1, "#F6F0E4", [(-64, 20), (64, 20), (62, 30), (-62, 30)]),
        ("line", [(-14, -12), (-4, -2)]),
        ("line", [(-2, -10), (8, -1)]),
        ("line", [(-46, -16), (-48, 12), (20, 14)]),
    ]


# ---------------------------------------------------------------- scene pieces
def planks_h(s, x, y, w, h, base, ph=80):
    s.rect(x, y, w, h, base)
    i = 0
    yy = y
    while yy < y + h:
        hh = min(ph, y + h - yy)
        s.rect(x, yy, w, hh, lighten(base, [0.06, -0.06, 0.02, -0.1, 0.04][i % 5]), op=0.7)
        for k in range(2):
            gy = yy + hh * (0.35 + 0.3 * k)
            s.path("M%s %sC%s %s %s %s %s %s" % (x, n(gy), n(x + w * 0.3), n(gy - 6), n(x + w * 0.6), n(gy + 6), x + w, n(gy)),
                   stroke=lighten(base, -0.3), sw=2, op=0.35)
        s.rect(x, yy - 2, w, 4, lighten(base, -0.45), op=0.8)
        for nx in (x + 30, x + w - 30):
            s.ellipse(nx, yy + hh / 2, 4, 4, "#5A5A5A")
        i += 1
        yy += hh


def grass_tuft(s, x, y, h=60, col="#5E9A3E", blades=7, spread=50):
    for k in range(blades):
        t = k / max(1, blades - 1) - 0.5
        tipx = x + t * spread * 1.6 + (7 if k % 2 else -7)
        tipy = y - h * (0.7 + 0.3 * ((k * 37) % 10) / 10)
        bx = x + t * spread * 0.6
        s.path("M%s %sQ%s %s %s %sQ%s %s %s %sZ" % (n(bx - 6), y, n(bx - 2), n(y - h * 0.5), n(tipx), n(tipy), n(bx + 4), n(y - h * 0.5), n(bx + 7), y),
               fill=lighten(col, [0.0, 0.12, -0.12, 0.06, -0.06][k % 5]), stroke=lighten(col, -0.45), sw=1)


def stone(s, cx, cy, rx, ry, col="#9A968A"):
    g = s.rad([(0, lighten(col, 0.3)), (0.7, col), (1, lighten(col, -0.35))], 0.4, 0.3, 0.75)
    s.path(smooth([(cx - rx, cy + ry * 0.5), (cx - rx * 0.8, cy - ry * 0.6), (cx - rx * 0.1, cy - ry), (cx + rx * 0.7, cy - ry * 0.7), (cx + rx, cy + ry * 0.3), (cx + rx * 0.4, cy + ry * 0.9), (cx - rx * 0.5, cy + ry)]),
           fill=g, stroke=lighten(col, -0.5), sw=2)


def flower(s, x, y, col, r=12, stem=60):
    s.path("M%s %sQ%s %s %s %s" % (x, y + stem, x - 6, y + stem / 2, x, y), stroke="#4E8A2E", sw=3)
    s.ellipse(x - 10, y + stem * 0.6, 10, 4, "#5E9A3E")
    for k in range(5):
        a = k * 2 * math.pi / 5
        s.ellipse(x + math.cos(a) * r, y + math.sin(a) * r, r * 0.8, r * 0.8, col, stroke=lighten(col, -0.35), sw=1)
    s.ellipse(x, y, r * 0.55, r * 0.55, "#E9A83A")


def pegboard(s, x, y, w, h):
    s.rect(x + 10, y + 10, w, h, "#000000", op=0.25)
    s.rect(x, y, w, h, s.lin([(0, "#D2A874"), (1, "#B08050")]), rx=6, stroke="#7A5230", sw=4)
    for yy in range(int(y) + 30, int(y + h) - 10, 40):
        for xx in range(int(x) + 30, int(x + w) - 10, 40):
            s.ellipse(xx, yy, 5, 5, "#6A4420", op=0.8)


def peg(s, x, y):
    s.path("M%s %sL%s %sQ%s %s %s %s" % (x, y, x, y + 14, x, y + 24, x + 10, y + 24), stroke="#5A5A5A", sw=5)


def flower_pot(s, cx, base, w=90, h=80, col="#C0653A"):
    g = s.lin([(0, lighten(col, 0.2)), (1, lighten(col, -0.3))], 0, 0, 1, 0)
    s.path(poly([(cx - w / 2, base - h + 18), (cx + w / 2, base - h + 18), (cx + w * 0.38, base), (cx - w * 0.38, base)]), fill=g, stroke=lighten(col, -0.45), sw=2)
    s.rect(cx - w / 2 - 6, base - h, w + 12, 22, lighten(col, 0.05), rx=4, stroke=lighten(col, -0.45), sw=2)


def sky(s, W, H, top="#7EB8E0", bottom="#F4E6C0"):
    s.rect(0, 0, W, H, s.lin([(0, top), (1, bottom)]))


def cloud(s, cx, cy, k=1.0):
    for dx, dy, r in ((-50, 10, 40), (0, -10, 55), (55, 8, 42), (20, 20, 40), (-20, 22, 36)):
        s.ellipse(cx + dx * k, cy + dy * k, r * k, r * 0.8 * k, "#FFFFFF", op=0.85)


def tree(s, cx, base, h=400, col="#4E7E32"):
    s.path(poly([(cx - 20, base), (cx - 12, base - h * 0.5), (cx + 12, base - h * 0.5), (cx + 20, base)]), fill=s.lin([(0, "#5A3A22"), (1, "#8A6040")], 0, 0, 1, 0))
    f = h / 400
    for dx, dy, r, k in ((-70, -0.55, 90, 0), (70, -0.6, 90, 1), (0, -0.8, 110, 2), (-40, -0.95, 80, 1), (40, -0.95, 80, 0)):
        c = lighten(col, [0, 0.1, -0.1][k])
        s.ellipse(cx + dx * f, base + dy * h, r * f, r * 0.9 * f, s.rad([(0, lighten(c, 0.25)), (1, lighten(c, -0.2))], 0.4, 0.35, 0.7))


def reeds(s, x, base, h=220, count=5):
    for k in range(count):
        bx = x + (k - count / 2) * 14
        tx = bx + (k - count / 2) * 10
        s.path("M%s %sQ%s %s %s %s" % (bx, base, bx, base - h * 0.5, tx, base - h * (0.8 + 0.04 * (k % 3))), stroke=["#6E8E3A", "#5E7E32", "#7E9E4A"][k % 3], sw=6)
        if k % 2 == 0:
            s.ellipse(tx, base - h * (0.8 + 0.04 * (k % 3)) - 20, 9, 26, "#7A4A2A", stroke="#4A2A14", sw=1.5)


def lily_pad(s, cx, cy, r, col="#5E9A3E", flower_col=None):
    pts = [(cx, cy)]
    for k in range(25):
        a = math.radians(-10 + 340 * k / 24)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * 0.45))
    s.path(poly(pts), fill=s.rad([(0, lighten(col, 0.2)), (1, lighten(col, -0.2))]), stroke=lighten(col, -0.45), sw=2)
    for k in range(5):
        a = math.radians(40 + 60 * k)
        s.path("M%s %sL%s %s" % (cx, cy, n(cx + math.cos(a) * r * 0.8), n(cy + math.sin(a) * r * 0.36)), stroke=lighten(col, -0.25), sw=1.5, op=0.6)
    if flower_col:
        for k in range(8):
            a = k * math.pi / 4
            s.ellipse(cx + math.cos(a) * 16, cy - 10 + math.sin(a) * 7, 14, 7, flower_col, stroke=lighten(flower_col, -0.3), sw=1)
        s.ellipse(cx, cy - 12, 8, 5, "#E9C83A")


def gloves(s, x, y):
    for dx, col in ((0, "#D8B040"), (36, "#C8A030")):
        gx = x + dx
        s.path(smooth([(gx - 24, y + 110), (gx - 28, y + 40), (gx - 34, y + 10), (gx - 26, y - 4), (gx - 14, y + 20), (gx - 14, y - 20), (gx - 4, y - 24), (gx + 2, y + 10), (gx + 8, y - 22), (gx + 18, y - 18), (gx + 16, y + 14), (gx + 28, y - 8), (gx + 34, y), (gx + 26, y + 50), (gx + 24, y + 110)]),
               fill=s.rad([(0, lighten(col, 0.3)), (1, lighten(col, -0.2))], 0.4, 0.35, 0.8), stroke=lighten(col, -0.5), sw=2)
        s.rect(gx - 26, y + 90, 52, 22, "#5A7A9A", rx=4)


def trowel(s, x, y):
    s.rect(x - 9, y, 18, 90, s.lin([(0, "#5A8A4A"), (1, "#3E6A32")], 0, 0, 1, 0), rx=8, stroke="#2A4A22", sw=1.5)
    s.path(smooth([(x - 4, y + 90), (x - 30, y + 120), (x - 26, y + 200), (x, y + 240), (x + 26, y + 200), (x + 30, y + 120), (x + 4, y + 90)]),
           fill=s.lin([(0, "#8A949C"), (0.5, "#D8DEE2"), (1, "#7A848C")], 0, 0, 1, 0), stroke="#4A5258", sw=2)


def rope(s, x, y):
    for k in range(6):
        s.ellipse(x + k * 2, y + k * 3, 60 - k * 2, 70 - k * 2, "none", stroke=["#C8A870", "#B8965A"][k % 2], sw=8)


def watering_can(s, cx, base, col="#5E9A8A"):
    g = s.lin([(0, lighten(col, -0.2)), (0.4, lighten(col, 0.3)), (1, lighten(col, -0.3))], 0, 0, 1, 0)
    s.path("M%s %sL%s %sL%s %s" % (cx + 60, base - 60, cx + 150, base - 150, cx + 170, base - 160), stroke=lighten(col, -0.3), sw=14)
    s.path("M%s %sQ%s %s %s %s" % (cx - 50, base - 150, cx, base - 220, cx + 50, base - 150), stroke=lighten(col, -0.3), sw=12)
    s.rect(cx - 70, base - 160, 140, 160, g, rx=14, stroke=lighten(col, -0.5), sw=2)
    s.ellipse(cx, base - 160, 70, 12, lighten(col, 0.1), stroke=lighten(col, -0.5), sw=2)


def seedlings(s, cx, base, w=200):
    s.rect(cx - w / 2, base - 50, w, 50, s.lin([(0, "#6A4A2A"), (1, "#3E2A18")]), rx=4)
    s.rect(cx - w / 2, base - 54, w, 12, "#8A6A4A", rx=3)
    for k in range(6):
        x = cx - w / 2 + 20 + k * (w - 40) / 5
        s.path("M%s %sL%s %s" % (n(x), base - 50, n(x), base - 90), stroke="#5E9A3E", sw=3)
        s.ellipse(x - 10, base - 92, 12, 6, "#6BAA48")
        s.ellipse(x + 10, base - 96, 12, 6, "#5E9A3E")


# ---------------------------------------------------------------- garden shed
BENCH = 1110


def garden_shed():
    W, H = 1200, 1600
    front = Svg(W, H, "gsf")
    planks_h(front, 0, 0, W, H, "#8FA888", 90)
    front.rect(0, 0, W, H, front.rad([(0, "#FFE8B0", 0.3), (1, "#1E2A18", 0.4)], 0.7, 0.2, 0.95))
    # window with a garden view
    wx, wy, ww, wh = 800, 110, 320, 300
    front.rect(wx - 20, wy - 20, ww + 40, wh + 40, "#F2EEE2", rx=6, stroke="#8A8A7A", sw=2)
    front.rect(wx, wy, ww, wh, front.lin([(0, "#8CC4E8"), (1, "#E8F2E0")]))
    cloud(front, wx + 100, wy + 70, 0.7)
    front.path("M%s %sQ%s %s %s %sL%s %sL%s %sZ" % (wx, wy + 200, wx + 160, wy + 150, wx + ww, wy + 190, wx + ww, wy + wh, wx, wy + wh), fill="#6E9E44")
    tree(front, wx + 220, wy + 250, 200)
    for k in range(5):
        flower(front, wx + 30 + k * 60, wy + 250, ["#F4D04A", "#E8677A", "#FFFFFF", "#9A7ED8", "#F4A04A"][k], 8, 40)
    front.rect(wx + ww / 2 - 8, wy, 16, wh, "#F2EEE2")
    front.rect(wx, wy + wh / 2 - 8, ww, 16, "#F2EEE2")
    front.rect(wx - 30, wy + wh + 10, ww + 60, 26, front.lin([(0, "#E8E2D2"), (1, "#B8B2A2")]))
    flower_pot(front, wx + 70, wy + wh + 12, 70, 60)
    for k in range(3):
        flower(front, wx + 55 + k * 16, wy + wh - 70 + (k % 2) * 12, "#E8677A", 9, 30)
    flower_pot(front, wx + 240, wy + wh + 12, 60, 50, "#B8583A")
    grass_tuft(front, wx + 240, wy + wh - 34, 50, "#5E9A3E", 6, 30)
    # pegboard with scenery tools
    px, py, pw, ph = 80, 120, 660, 820
    pegboard(front, px, py, pw, ph)
    for x, y in ((630, 200), (160, 800), (380, 540), (700, 800)):
        peg(front, x, y)
    rope(front, 640, 260)
    gloves(front, 150, 820)
    trowel(front, 380, 560)
    trowel(front, 680, 810)
    # a shelf under the window with jars of screws and seed packets
    sy = 640
    front.rect(780, sy + 30, 380, 50, front.lin([(0, "#000000", 0.3), (1, "#000000", 0)]))
    front.rect(780, sy - 20, 380, 20, "#C89A6A")
    for k, col in enumerate(("#C8A040", "#8A949C", "#B5503C")):
        x = 820 + k * 70
        front.rect(x - 26, sy - 100, 52, 96, front.lin([(0, "#FFFFFF", 0.3), (1, "#A0B8C0", 0.3)], 0, 0, 1, 0), rx=8, stroke="#8FA6AC", sw=2)
        front.rect(x - 22, sy - 60, 44, 54, col, op=0.7, rx=4)
        for j in range(6):
            front.ellipse(x - 14 + (j % 3) * 14, sy - 50 + (j // 3) * 20, 5, 5, lighten(col, -0.3))
        front.rect(x - 28, sy - 110, 56, 14, "#6A6A6A", rx=3)
    for k, col in enumerate(("#E8677A", "#F4D04A", "#6BAA48")):
        x = 1040 + k * 36
        front.path(poly([(x - 24, sy - 4), (x - 20, sy - 120), (x + 20, sy - 124), (x + 22, sy - 4)]), fill=col, stroke=lighten(col, -0.45), sw=2)
        front.ellipse(x, sy - 70, 12, 12, "#FFFFFF", op=0.8)
    # a second shelf with a tin and paint pots
    sy2 = 900
    front.rect(780, sy2 + 30, 380, 50, front.lin([(0, "#000000", 0.3), (1, "#000000", 0)]))
    front.rect(780, sy2 - 20, 380, 20, "#C89A6A")
    for k, col in enumerate(("#3F6FB0", "#E8822A")):
        x = 850 + k * 110
        front.rect(x - 40, sy2 - 100, 80, 96, front.lin([(0, lighten(col, -0.2)), (0.4, lighten(col, 0.3)), (1, lighten(col, -0.3))], 0, 0, 1, 0), rx=6, stroke=lighten(col, -0.5), sw=2)
        front.ellipse(x, sy2 - 100, 40, 8, "#D8DEE2", stroke="#6A7078", sw=2)
        front.path("M%s %sQ%s %s %s %s" % (x - 36, sy2 - 96, x, sy2 - 150, x + 36, sy2 - 96), stroke="#6A7078", sw=3)
    front.rect(1040, sy2 - 60, 90, 56, "#C8A870", rx=4, stroke="#8A6A40", sw=2)
    # the workbench
    front.rect(0, BENCH - 40, W, 40, front.lin([(0, "#B8895A"), (1, "#D8A874")]))
    watering_can(front, 180, BENCH - 30)
    flower_pot(front, 430, BENCH - 24, 110, 100)
    flower_pot(front, 430, BENCH - 104, 100, 60, "#B8583A")
    seedlings(front, 980, BENCH - 26)
    for k, col in enumerate(("#F4D04A", "#9A7ED8")):
        front.rect(760 + k * 40, BENCH - 150, 36, 124, "#F2EEE2", rx=3, stroke="#A89C88", sw=1.5, op=1)
        front.ellipse(778 + k * 40, BENCH - 100, 13, 13, col)
    # pencil jar back
    jx = 640
    for k, col in enumerate(("#E8B030", "#3F6FB0", "#6BAA48", "#C8463C")):
        x = jx - 24 + k * 16
        front.path(poly([(x - 5, BENCH - 30), (x - 5 + (k - 1.5) * 10, BENCH - 170), (x + 5 + (k - 1.5) * 10, BENCH - 170), (x + 5, BENCH - 30)]), fill=col, stroke=lighten(col, -0.5), sw=1.5)
    # under the bench
    front.rect(0, BENCH + 40, W, H - BENCH - 40, front.lin([(0, "#3A2A1A"), (1, "#5A4A32")]))
    for lx in (40, 1130):
        front.rect(lx, BENCH + 40, 36, H, front.lin([(0, "#8A6040"), (1, "#5A3A22")], 0, 0, 1, 0))
    front.path(smooth([(200, H), (190, 1380), (240, 1290), (330, 1270), (420, 1290), (460, 1380), (450, H)]), fill=front.rad([(0, "#B89A6A"), (1, "#7A6040")]), stroke="#4A3A22", sw=2)
    front.rect(270, 1380, 120, 60, "#E8D8A8", rx=4)
    front.rect(640, 1330, 300, 270, front.lin([(0, "#C89A5A"), (1, "#8A5A2A")]), stroke="#5A3A1A", sw=3)
    for k in range(3):
        front.rect(640, 1350 + k * 80, 300, 14, "#6A4420", op=0.6)
    for bx in (1000, 1060):
        front.path(smooth([(bx, 1600), (bx - 6, 1440), (bx + 10, 1400), (bx + 40, 1400), (bx + 44, 1540), (bx + 70, 1570), (bx + 72, 1600)]), fill="#3E6A32", stroke="#1E3A18", sw=2)

    mask = Svg(W, H, "gsm")
    mask.rect(0, BENCH, W, 40, mask.lin([(0, "#C89A6A"), (1, "#8A6040")]))
    mask.path("M0 %sL1200 %s" % (BENCH + 1, BENCH + 1), stroke="#E8C89A", sw=2)
    mask.rect(780, 640, 380, 30, mask.lin([(0, "#C89A6A"), (1, "#8A6040")]))
    mask.rect(780, 900, 380, 30, mask.lin([(0, "#C89A6A"), (1, "#8A6040")]))
    mask.rect(770, 436, 380, 14, "#A8A292")
    g = mask.lin([(0, "#FFFFFF", 0.35), (0.5, "#C8DCE0", 0.3), (1, "#8FA6AC", 0.5)], 0, 0, 1, 0)
    mask.rect(jx - 44, BENCH - 110, 88, 110, "#7A9AA8", rx=10, op=0.5)
    mask.rect(jx - 44, BENCH - 110, 88, 110, g, rx=10, stroke="#5A7A84", sw=2)
    mask.rect(jx - 36, BENCH - 96, 10, 80, "#FFFFFF", rx=4, op=0.5)
    flower_pot(mask, 900, BENCH + 4, 84, 70, "#C0653A")
    for x, y in ((200, 372), (330, 212), (500, 212), (600, 372), (650, 590), (335, 546), (490, 616)):
        peg(mask, x, y)

    p = StuffPicture("garden_shed")
    tool = "item.stuff.tool"
    p.item("saw_1", tool + ".saw", tool, scaled(saw(), 1.9), 400, 250)
    p.item("hammer_1", tool + ".hammer", tool, scaled(hammer(), 1.7), 200, 470, rot=90)
    p.item("screwdriver_1", tool + ".screwdriver", tool, scaled(screwdriver(), 1.6), 600, 470, rot=-90)
    p.item("axe_1", tool + ".axe", tool, scaled(axe(), 1.6), 320, 690, rot=80)
    p.item("wrench_1", tool + ".wrench", tool, scaled(wrench(), 1.5), 650, 690, rot=-85)
    p.item("pliers_1", tool + ".pliers", tool, scaled(pliers(), 1.6), 490, 720, rot=-90)
    p.item("comb_1", "item.stuff.jewelry.comb", "item.stuff.jewelry", comb(), 1000, 880, rot=8)
    p.item("lollypop_1", "item.stuff.candy.lollypop", "item.stuff.candy", lollypop(), 662, BENCH - 150, rot=-12)
    p.item("shell_1", "item.stuff.shell.shell", "item.stuff.shell", shell(), 860, BENCH - 40, rot=10)
    goals = [["hammer_1"], ["saw_1"], ["screwdriver_1"], ["wrench_1"], ["axe_1"], ["pliers_1"], ["shell_1"]]
    p.build(front, mask, goals, silhouette=True)


# ---------------------------------------------------------------- garden pond
def garden_pond():
    W, H = 1200, 1600
    front = Svg(W, H, "gpf")
    sky(front, W, 520)
    cloud(front, 260, 120, 1.1)
    cloud(front, 880, 190, 0.8)
    # far hills and a line of trees
    front.path("M0 420Q300 330 600 400Q900 460 1200 360L1200 620L0 620Z", fill=front.lin([(0, "#9CC46A"), (1, "#7AA84A")]))
    for k, x in enumerate(range(-40, 1300, 150)):
        tree(front, x, 470 + (k % 3) * 12, 260 + (k % 2) * 60, ["#4E7E32", "#5E8E3A", "#3E6E2A"][k % 3])
    front.rect(0, 480, W, H - 480, front.lin([(0, "#8CBA58"), (0.5, "#6EA040"), (1, "#5A8A34")]))
    # the pond, its stones and reflections
    front.ellipse(600, 1000, 560, 350, "#4A6A3A", op=0.6)
    front.ellipse(600, 1000, 530, 320, front.lin([(0, "#7EB8C8"), (0.5, "#4E8EA8"), (1, "#2E6A86")]))
    front.ellipse(600, 900, 420, 150, front.rad([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]))
    for k in range(9):
        y = 760 + k * 60
        w = 300 - abs(k - 4) * 40
        front.path("M%s %sQ%s %s %s %s" % (600 - w, y, 600, y + 12, 600 + w, y), stroke="#FFFFFF", sw=3, op=0.3)
    for k in range(22):
        a = k * 2 * math.pi / 22
        stone(front, 600 + math.cos(a) * 540, 1000 + math.sin(a) * 330, 46 + (k * 7) % 20, 26 + (k * 5) % 12, ["#9A968A", "#A8A090", "#8A8678", "#B0A898"][k % 4])
    stone(front, 980, 790, 110, 62, "#A8A090")
    stone(front, 250, 1200, 90, 50, "#9A968A")
    for x, y, r, fl in ((300, 900, 70, "#F6C8D8"), (420, 1110, 80, None), (760, 1180, 66, "#FFFFFF"), (880, 1000, 60, None),
                        (520, 820, 50, None), (640, 1240, 56, None), (200, 1040, 56, "#F6C8D8")):
        lily_pad(front, x, y, r, "#5E9A3E", fl)
    # reeds and cattails on both banks
    for x, y, h in ((90, 900, 260), (150, 1000, 220), (1080, 880, 280), (1130, 1000, 240), (1020, 1240, 220)):
        reeds(front, x, y, h, 6)
    # flowers and grass on the banks
    for k in range(16):
        x = 40 + k * 75
        flower(front, x, 560 + (k * 37) % 60, ["#F4D04A", "#E8677A", "#FFFFFF", "#9A7ED8", "#F4A04A"][k % 5], 9, 40)
    for k in range(10):
        grass_tuft(front, 60 + k * 120, 640 + (k % 3) * 10, 50, "#5E9A3E", 6, 40)
    front.path("M0 1330Q600 1420 1200 1330L1200 1600L0 1600Z", fill=front.lin([(0, "#6EA040"), (1, "#4E7E2E")]))
    for k in range(7):
        flower(front, 120 + k * 160, 1480 + (k % 2) * 40, ["#F4D04A", "#FFFFFF", "#E8677A"][k % 3], 10, 50)
    flower(front, 200, 690, "#F4A04A", 16, 80)

    mask = Svg(W, H, "gpm")
    for x, y, h, c in ((110, 1600, 120, "#5E9A3E"), (250, 1600, 140, "#4E8A32"), (420, 1600, 100, "#6EAA48"), (620, 1600, 110, "#5E9A3E"),
                       (800, 1600, 130, "#4E8A32"), (980, 1600, 120, "#6EAA48"), (1140, 1600, 140, "#5E9A3E"),
                       (230, 1450, 70, "#5E9A3E"), (880, 1470, 60, "#6EAA48")):
        grass_tuft(mask, x, y, h, c, 9, 80)
    stone(mask, 520, 1560, 110, 50, "#A8A090")
    stone(mask, 1040, 1330, 80, 40, "#9A968A")
    lily_pad(mask, 690, 1010, 56, "#6EAA48")
    mask.path("M560 990Q660 1004 760 990", stroke="#FFFFFF", sw=4, op=0.6)
    reeds(mask, 1070, 1260, 180, 4)

    p = StuffPicture("garden_pond")
    birds, single = "item.stuff.birds", "item.stuff.single"
    p.item("duck_1", birds + ".duck", birds, scaled(duck(), 1.4), 660, 960, flip=True)
    p.item("pigeon_1", birds + ".pigeon", birds, scaled(pigeon(), 1.2), 990, 700)
    p.item("butterfly_1", "item.stuff.butterfly.butterfly", "item.stuff.butterfly", butterfly(), 200, 640, rot=15)
    p.item("ladybug_1", single + ".ladybug", single, scaled(ladybug(), 0.8), 430, 1100, rot=-30)
    p.item("shoe_1", "item.stuff.shoes.shoe", "item.stuff.shoes", scaled(shoe(), 1.2), 1040, 1230, rot=-12)
    p.item("mushroom_1", "item.stuff.mushroom.mushroom", "item.stuff.mushroom", mushroom(), 240, 1400)
    p.item("clover_1", "item.stuff.leaf.clover", "item.stuff.leaf", scaled(clover(), 1.4), 880, 1420, rot=10)
    goals = [["duck_1", "pigeon_1"], ["mushroom_1"], ["ladybug_1"], ["clover_1"], ["butterfly_1"]]
    p.build(front, mask, goals)


# ---------------------------------------------------------------- the room, its entries and the polaroid
def shed_sprite():
    s = Svg(440, 500, "rgs")
    s.path(poly([(40, 190), (400, 190), (400, 500), (40, 500)]), fill="#8FA888")
    planks = Svg(360, 310, "rgsp")
    planks_h(planks, 0, 0, 360, 310, "#8FA888", 50)
    s.defs.extend(planks.defs)
    s.add('<g transform="translate(40 190)">%s</g>' % "".join(planks.body))
    s.path(poly([(0, 200), (220, 20), (440, 200), (410, 220), (220, 64), (30, 220)]), fill=s.lin([(0, "#C0583A"), (1, "#8A3A22")]), stroke="#5A2414", sw=3)
    s.path(poly([(60, 200), (220, 70), (380, 200)]), fill="#B5A07A", stroke="#6A5A3A", sw=2)
    s.ellipse(220, 150, 30, 30, "#F6F0E4", stroke="#6A5A3A", sw=4)
    s.path("M220 120L220 180M190 150L250 150", stroke="#6A5A3A", sw=4)
    s.rect(250, 300, 110, 200, s.lin([(0, "#A8703A"), (1, "#7A4A26")], 0, 0, 1, 0), rx=4, stroke="#4A2A14", sw=3)
    s.path("M255 310L355 490M355 310L255 490", stroke="#5A3418", sw=6, op=0.7)
    s.ellipse(340, 400, 7, 7, "#D8B040")
    s.rect(80, 290, 130, 100, "#F2EEE2", rx=4)
    s.rect(90, 300, 110, 80, s.lin([(0, "#8CC4E8"), (1, "#E8F2E0")]))
    s.path("M145 300L145 380M90 340L200 340", stroke="#F2EEE2", sw=6)
    s.rect(72, 390, 146, 30, "#A8703A", rx=4, stroke="#5A3418", sw=2)
    for k in range(6):
        flower(s, 86 + k * 24, 384 - (k % 2) * 8, ["#F4D04A", "#E8677A", "#FFFFFF"][k % 3], 8, 14)
    return s


def pond_sprite():
    s = Svg(560, 320, "rgp")
    s.ellipse(280, 170, 270, 140, "#4A6A3A", op=0.6)
    s.ellipse(280, 170, 250, 124, s.lin([(0, "#7EB8C8"), (1, "#2E6A86")]))
    s.ellipse(280, 130, 180, 50, s.rad([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)]))
    for k in range(16):
        a = k * 2 * math.pi / 16
        stone(s, 280 + math.cos(a) * 256, 170 + math.sin(a) * 130, 28 + (k * 7) % 10, 16 + (k * 3) % 6, ["#9A968A", "#A8A090", "#8A8678"][k % 3])
    lily_pad(s, 200, 180, 44, "#5E9A3E", "#F6C8D8")
    lily_pad(s, 350, 140, 36, "#5E9A3E")
    lily_pad(s, 330, 220, 40, "#5E9A3E", "#FFFFFF")
    reeds(s, 60, 170, 160, 5)
    reeds(s, 500, 190, 150, 4)
    return s


def garden_room():
    W, H = 1200, 1600
    room = Svg(W, H, "gr")
    sky(room, W, 700)
    cloud(room, 250, 150, 1.2)
    cloud(room, 900, 230, 0.9)
    room.path("M0 560Q300 450 620 520Q900 580 1200 470L1200 800L0 800Z", fill=room.lin([(0, "#9CC46A"), (1, "#7AA84A")]))
    for k, x in enumerate(range(0, 1300, 220)):
        tree(room, x, 640 + (k % 2) * 20, 300, ["#4E7E32", "#5E8E3A"][k % 2])
    room.rect(0, 650, W, 950, room.lin([(0, "#8CBA58"), (1, "#5A8A34")]))
    # a picket fence
    room.rect(0, 700, W, 14, "#F2EEE2")
    room.rect(0, 760, W, 14, "#F2EEE2")
    for x in range(10, W, 50):
        room.path(poly([(x, 810), (x, 680), (x + 15, 662), (x + 30, 680), (x + 30, 810)]), fill=room.lin([(0, "#FFFFFF"), (1, "#D8D2C2")], 0, 0, 1, 0), stroke="#A8A292", sw=1.5)
    for k in range(16):
        flower(room, 30 + k * 76, 800 + (k % 3) * 14, ["#F4D04A", "#E8677A", "#FFFFFF", "#9A7ED8"][k % 4], 11, 50)
    # a winding path
    room.path("M520 1600C520 1400 760 1300 700 1160C660 1060 460 1040 420 960L520 960C580 1040 800 1060 840 1180C880 1320 680 1420 700 1600Z",
              fill=room.lin([(0, "#D8C29A"), (1, "#B8A07A")]), stroke="#8A7650", sw=2)
    for k in range(14):
        t = k / 13
        room.ellipse(600 + math.sin(t * 5) * 90, 980 + t * 600, 22, 12, "#A8906A", op=0.6)
    # bushes, a big tree and a wheelbarrow
    for x, y, r in ((80, 1000, 110), (1120, 960, 100), (60, 1500, 120), (1160, 1560, 110)):
        room.ellipse(x, y, r, r * 0.8, room.rad([(0, "#7AB04A"), (1, "#3E6E2A")], 0.4, 0.35, 0.7))
        for k in range(5):
            room.ellipse(x - r * 0.5 + k * r * 0.25, y - r * 0.2 + (k % 2) * 20, 9, 9, ["#E8677A", "#FFFFFF"][k % 2])
    tree(room, 1020, 900, 700, "#4E7E32")
    room.path("M180 1380L330 1380L300 1450L200 1450Z", fill=room.lin([(0, "#5E9A8A"), (1, "#3E6A5E")]), stroke="#1E3A32", sw=2)
    room.ellipse(250, 1470, 28, 28, "#3A3A3A")
    room.path("M330 1380L400 1340M200 1450L160 1500", stroke="#8A6040", sw=8)
    for k in range(3):
        room.ellipse(230 + k * 30, 1372, 22, 16, ["#E8822A", "#D8352A", "#B9C94A"][k])
    shed, pond = shed_sprite(), pond_sprite()
    entries = []
    for name, spr, sx, sy, radius in (("garden_shed", shed, 80, 470, 2.6), ("garden_pond", pond, 560, 1200, 2.6)):
        room.ellipse(sx + spr.w / 2, sy + spr.h - 4, spr.w * 0.55, 24, "#000000", op=0.18)
        entries.append(room_entry(room, "garden", name, spr, sx, sy, radius))
    for x, y in ((120, 1200), (420, 1320), (480, 1540), (900, 1080), (1100, 1300)):
        grass_tuft(room, x, y, 60, "#5E9A3E", 7, 50)
    write_room(room, "garden", entries)


if __name__ == "__main__":
    garden_shed()
    garden_pond()
    garden_room()
