#!/usr/bin/env python3
"""Generates the kitchen room of the hidden-stuff mode: the pictures kitchen_shelf and kitchen_table,
the room picture, its entry sprites and the kitchen polaroid. Run from the project root:
    python3 tools/art/kitchen.py
Writes into content/ and previews into /tmp (<picture>_preview.svg and <picture>_preview_red.svg)."""
import json
import math
import os
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (ell_pts, fmt1_raw as n, lighten, poly, room_entry, smooth, StuffPicture, Svg,
                    write_content, write_room)  # noqa: E402


# ---- shapes (user units, y down, about the pivot)
def blueberry():
    parts = []
    for cx, cy, r in ((-15, 8, 17), (15, 9, 16), (0, -13, 16)):
        parts.append(("ell", 0, "#3D4E9E", cx, cy, r, r))
    for cx, cy, r in ((-15, 8, 17), (15, 9, 16), (0, -13, 16)):
        parts.append(("line", [(cx - 4, cy - 3), (cx + 4, cy + 3)]))
        parts.append(("line", [(cx + 4, cy - 3), (cx - 4, cy + 3)]))
        parts.append(("shine", 0, ell_pts(cx - r * 0.4, cy - r * 0.45, r * 0.25, r * 0.15, 8)))
    return parts


def currant():
    berries = [(-18, 6), (2, 12), (20, 4), (-6, 28), (14, 27), (2, -8)]
    parts = [("blob", 1, "#5E8A33", [(-2, -40), (8, -46), (12, -34), (4, -26)])]
    parts += [("ell", 0, "#C21B34", x, y, 11, 11) for x, y in berries]
    parts.append(("line", [(4, -30), (2, -14), (0, 0), (-2, 14)]))
    for x, y in berries:
        parts.append(("shine", 0, ell_pts(x - 4, y - 4, 3, 2, 6)))
    return parts


def cherry():
    return [
        ("blob", 1, "#4E8A2E", [(2, -36), (18, -46), (34, -42), (20, -32)]),
        ("ell", 0, "#C0142A", -18, 18, 19, 18),
        ("ell", 0, "#C0142A", 18, 24, 18, 17),
        ("line", [(-16, 0), (-8, -20), (2, -36)]),
        ("line", [(16, 7), (10, -16), (2, -36)]),
        ("shine", 0, ell_pts(-25, 10, 6, 4, 8)),
        ("shine", 0, ell_pts(11, 17, 5, 3, 8)),
    ]


def cup(col, band):
    return [
        ("ell", 1, lighten(col, 0.4), 0, 30, 56, 11),
        ("ring", 0, col, 40, -2, 20, 11),
        ("blob", 0, col, [(-42, -30), (0, -32), (42, -30), (38, 4), (24, 26), (-24, 26), (-38, 4)]),
        ("line", [(-40, -14), (0, -12), (40, -14)]),
        ("blob", 1, band, [(-40, -22), (0, -24), (40, -22), (40, -17), (0, -19), (-40, -17)]),
        ("shine", 0, [(-32, -22), (-26, -22), (-22, 10), (-28, 10)]),
    ]


def apple():
    return [
        ("blob", 0, "#D8352A", [(0, -24), (22, -34), (40, -14), (38, 18), (18, 38), (0, 32), (-18, 38), (-38, 18), (-40, -14), (-22, -34)]),
        ("blob", 1, "#5A9A35", [(4, -34), (20, -48), (34, -46), (20, -36)]),
        ("line", [(0, -24), (2, -36), (6, -46)]),
        ("shine", 0, ell_pts(-22, -12, 8, 12, 8, 20)),
    ]


def pear():
    return [
        ("blob", 0, "#B9C94A", [(0, -44), (12, -38), (16, -16), (34, 8), (32, 34), (0, 46), (-32, 34), (-34, 8), (-16, -16), (-12, -38)]),
        ("blob", 1, "#5A9A35", [(4, -48), (18, -58), (28, -54), (16, -46)]),
        ("line", [(0, -42), (2, -52), (-2, -60)]),
        ("shine", 0, ell_pts(-16, 12, 6, 12, 8, 15)),
    ]


def carrot():
    return [
        ("blob", 0, "#EE7A1E", [(-70, 0), (-30, -8), (30, -18), (44, -6), (38, 12), (-30, 8)]),
        ("blob", 1, "#4F9A3A", [(40, -12), (62, -34), (70, -26), (50, -6), (74, -10), (72, 2), (48, 2), (60, 22), (52, 26), (40, 6)]),
        ("line", [(-20, -6), (-14, 2)]),
        ("line", [(0, -12), (4, -3)]),
        ("line", [(18, -14), (22, -2)]),
    ]


def peach():
    return [
        ("blob", 0, "#F4A46A", [(0, -32), (24, -36), (40, -12), (36, 20), (14, 38), (-14, 38), (-36, 20), (-40, -12), (-24, -36)]),
        ("blob", 1, "#5A9A35", [(0, -32), (-14, -48), (-30, -46), (-16, -36)]),
        ("line", [(0, -30), (-8, -6), (-6, 20), (0, 36)]),
        ("shine", 0, ell_pts(16, -14, 8, 10, 8)),
    ]


def pumpkin():
    c = "#E8822A"
    return [
        ("ell", 0, c, -36, 10, 28, 38),
        ("ell", 0, c, 36, 10, 28, 38),
        ("ell", 0, c, -16, 10, 28, 42),
        ("ell", 0, c, 16, 10, 28, 42),
        ("poly", 1, "#6B7B2E", [(-6, -28), (-4, -50), (8, -56), (10, -50), (4, -46), (6, -28)]),
        ("shine", 0, ell_pts(-18, -10, 5, 14, 8)),
    ]


def eggplant():
    return [
        ("blob", 0, "#5B2C6F", [(-64, 10), (-50, -12), (-10, -14), (30, -24), (50, -16), (46, 4), (20, 14), (-30, 26), (-58, 24)]),
        ("blob", 1, "#5E8C3A", [(30, -24), (44, -30), (58, -30), (72, -34), (66, -22), (56, -10), (46, 4), (40, -8)]),
        ("shine", 0, [(-50, 0), (-20, -6), (10, -12), (-20, 0)]),
    ]


def key():
    return [
        ("ring", 0, "#C9A13B", -36, 0, 22, 11),
        ("poly", 0, "#C9A13B", [(-16, -6), (52, -6), (52, 6), (46, 6), (46, 20), (38, 20), (38, 6), (30, 6), (30, 16), (22, 16), (22, 6), (-16, 6)]),
    ]


def alarm_clock():
    return [
        ("poly", 0, "#B02A2A", [(-30, 30), (-40, 50), (-32, 52), (-20, 36)]),
        ("poly", 0, "#B02A2A", [(30, 30), (40, 50), (32, 52), (20, 36)]),
        ("ell", 0, "#D23B3B", -28, -38, 18, 14),
        ("ell", 0, "#D23B3B", 28, -38, 18, 14),
        ("ell", 0, "#D23B3B", 0, 4, 44, 44),
        ("ell", 1, "#FFF6E0", 0, 4, 33, 33),
        ("line", [(0, 4), (0, -20)]),
        ("line", [(0, 4), (16, 12)]),
        ("line", [(0, -26), (0, -31)]),
        ("line", [(0, 34), (0, 29)]),
        ("line", [(-30, 4), (-25, 4)]),
        ("line", [(30, 4), (25, 4)]),
    ]


def hourglass():
    return [
        ("blob", 1, "#CFE8F0", [(-24, -46), (24, -46), (20, -20), (4, -2), (20, 20), (24, 46), (-24, 46), (-20, 20), (-4, -2), (-20, -20)]),
        ("blob", 2, "#E2B868", [(-16, 24), (0, 14), (16, 24), (20, 44), (-20, 44)]),
        ("poly", 0, "#8B5A2B", [(-34, -58), (34, -58), (34, -46), (-34, -46)]),
        ("poly", 0, "#8B5A2B", [(-34, 46), (34, 46), (34, 58), (-34, 58)]),
        ("poly", 0, "#8B5A2B", [(-30, -46), (-26, -46), (-26, 46), (-30, 46)]),
        ("poly", 0, "#8B5A2B", [(26, -46), (30, -46), (30, 46), (26, 46)]),
    ]


def avocado():
    return [
        ("blob", 0, "#3E6B2A", [(0, -50), (18, -40), (30, 0), (30, 30), (0, 50), (-30, 30), (-30, 0), (-18, -40)]),
        ("blob", 1, "#D6E27A", [(0, -40), (12, -32), (22, 2), (22, 26), (0, 42), (-22, 26), (-22, 2), (-12, -32)]),
        ("ell", 2, "#8A5230", 0, 14, 15, 17),
        ("shine", 2, ell_pts(-5, 8, 4, 5, 8)),
    ]


def chili():
    return [
        ("blob", 0, "#D7261E", [(-60, 20), (-30, 2), (10, -10), (40, -14), (46, -2), (20, 10), (-20, 22)]),
        ("blob", 1, "#4E8A2E", [(38, -16), (50, -20), (56, -34), (62, -30), (56, -14), (48, -2)]),
        ("shine", 0, [(-30, 6), (0, -4), (20, -8), (0, 0)]),
    ]


# ---------------------------------------------------------------- scene pieces
def wood_wall(s, x, y, w, h, base, plank=150, seed=1):
    """Vertical planks with grain lines and knots."""
    g = s.lin([(0, lighten(base, 0.12)), (1, lighten(base, -0.12))], 0, 0, 0, 1)
    s.rect(x, y, w, h, g)
    i = 0
    px = x
    while px < x + w:
        pw = min(plank, x + w - px)
        shade = [0.06, -0.05, 0.02, -0.08, 0.04][(i + seed) % 5]
        s.rect(px, y, pw, h, lighten(base, shade), op=0.55)
        for k in range(3):
            gx = px + pw * (0.2 + 0.3 * k) + ((i * 7 + k * 13) % 11)
            d = "M%s %s" % (n(gx), n(y))
            yy = y
            while yy < y + h:
                yy2 = min(yy + 120, y + h)
                d += "Q%s %s %s %s" % (n(gx + (9 if (yy // 120 + k) % 2 else -9)), n(yy + 60), n(gx), n(yy2))
                yy = yy2
            s.path(d, stroke=lighten(base, -0.3), sw=2, op=0.35)
        ky = y + ((i * 337 + seed * 91) % max(1, int(h - 60))) + 30
        s.ellipse(px + pw * 0.55, ky, 9, 16, lighten(base, -0.35), op=0.5)
        s.ellipse(px + pw * 0.55, ky, 16, 26, "none", stroke=lighten(base, -0.3), sw=2, op=0.3)
        s.rect(px - 2, y, 4, h, lighten(base, -0.45), op=0.7)
        px += pw
        i += 1


def jar(s, cx, base, w, h, content, lid="#B5503C", label=True):
    x = cx - w / 2
    glass = s.lin([(0, "#FFFFFF", 0.35), (0.3, "#E8F4F6", 0.15), (0.8, "#FFFFFF", 0.1), (1, "#A0B8C0", 0.35)], 0, 0, 1, 0)
    fill = s.lin([(0, lighten(content, 0.15)), (1, lighten(content, -0.25))], 0, 0, 1, 0)
    s.ellipse(cx, base, w / 2 + 6, 8, "#000000", op=0.18)
    s.rect(x + 4, base - h * 0.72, w - 8, h * 0.72 - 4, fill, rx=10)
    s.rect(x, base - h + 14, w, h - 14, glass, rx=14, stroke="#8FA6AC", sw=2)
    s.rect(x + 8, base - h + 26, 8, h - 50, "#FFFFFF", rx=4, op=0.5)
    lg = s.lin([(0, lighten(lid, 0.25)), (1, lighten(lid, -0.3))], 0, 0, 0, 1)
    s.rect(x - 4, base - h, w + 8, 22, lg, rx=5)
    if label:
        s.rect(x + w * 0.18, base - h * 0.55, w * 0.64, h * 0.26, "#F4E7C8", rx=3, stroke="#B09870", sw=1.5)
        s.path("M%s %sL%s %s" % (n(x + w * 0.28), n(base - h * 0.44), n(x + w * 0.72), n(base - h * 0.44)), stroke="#9A7F58", sw=3)


def bottle(s, cx, base, w, h, col):
    g = s.lin([(0, lighten(col, -0.2)), (0.35, lighten(col, 0.3)), (1, lighten(col, -0.35))], 0, 0, 1, 0)
    d = "M%s %sL%s %sQ%s %s %s %sL%s %sL%s %sL%s %sQ%s %s %s %sL%s %sZ" % (
        n(cx - w / 2), n(base), n(cx - w / 2), n(base - h * 0.55), n(cx - w / 2), n(base - h * 0.7), n(cx - w * 0.16), n(base - h * 0.78),
        n(cx - w * 0.16), n(base - h), n(cx + w * 0.16), n(base - h), n(cx + w * 0.16), n(base - h * 0.78),
        n(cx + w / 2), n(base - h * 0.7), n(cx + w / 2), n(base - h * 0.55), n(cx + w / 2), n(base))
    s.ellipse(cx, base, w / 2 + 4, 7, "#000000", op=0.2)
    s.path(d, fill=g, stroke=lighten(col, -0.5), sw=2)
    s.rect(cx - w * 0.2, base - h - 10, w * 0.4, 16, "#A0724A", rx=3)
    s.rect(cx - w * 0.36, base - h * 0.45, w * 0.72, h * 0.22, "#F1E4C4", rx=2)


def plates(s, cx, base, r, col, count=4):
    for i in range(count):
        y = base - 6 - i * 9
        s.ellipse(cx, y, r, 10, lighten(col, -0.15 + 0.05 * (i % 2)), stroke=lighten(col, -0.4), sw=1.5)
    s.ellipse(cx, base - 6 - (count - 1) * 9 - 2, r * 0.7, 6, lighten(col, 0.2))


def standing_plate(s, cx, base, r, col, rim):
    s.ellipse(cx + 8, base - r + 6, r, r, "#000000", op=0.15)
    g = s.rad([(0, lighten(col, 0.3)), (1, lighten(col, -0.1))], 0.45, 0.4, 0.6)
    s.ellipse(cx, base - r, r, r, g, stroke=lighten(rim, -0.3), sw=2)
    s.ellipse(cx, base - r, r * 0.82, r * 0.82, "none", stroke=rim, sw=5)
    s.ellipse(cx, base - r, r * 0.5, r * 0.5, "none", stroke=rim, sw=2, op=0.6)
    for k in range(8):
        a = k * math.pi / 4
        s.ellipse(cx + math.cos(a) * r * 0.66, base - r + math.sin(a) * r * 0.66, 5, 5, rim, op=0.8)


def pot_plant(s, cx, base, col="#C0653A"):
    for i, (dx, dy, rot) in enumerate([(-30, -80, -30), (0, -100, 0), (30, -82, 28), (-14, -60, -60), (18, -60, 55), (4, -120, 8)]):
        lx, ly = cx + dx, base - 40 + dy
        c, sn = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts = [(0, 40), (14, 10), (0, -36), (-14, 10)]
        pts = [(lx + x * c - y * sn, ly + x * sn + y * c) for x, y in pts]
        s.path(smooth(pts), fill=["#5E9A3E", "#4C8436", "#6BAA48"][i % 3], stroke="#2F5A24", sw=1.5)
    g = s.lin([(0, lighten(col, 0.2)), (1, lighten(col, -0.3))], 0, 0, 1, 0)
    s.path(poly([(cx - 44, base - 66), (cx + 44, base - 66), (cx + 34, base), (cx - 34, base)]), fill=g, stroke=lighten(col, -0.45), sw=2)
    s.rect(cx - 50, base - 76, 100, 18, lighten(col, 0.05), rx=4, stroke=lighten(col, -0.45), sw=2)


def shelf_board(s, x, w, top, depth=24, lip=40, col="#9C6A3C"):
    """Board top (seen from above a little) and the shadow it casts; returns the lip rect."""
    s.rect(x, top + lip, w, 60, s.lin([(0, "#000000", 0.35), (1, "#000000", 0)]))
    s.rect(x, top - depth, w, depth, s.lin([(0, lighten(col, -0.1)), (1, lighten(col, 0.25))]))


def shelf_lip(s, x, w, top, lip=40, col="#9C6A3C"):
    s.rect(x, top, w, lip, s.lin([(0, lighten(col, 0.2)), (0.5, col), (1, lighten(col, -0.3))]))
    s.path("M%s %sL%s %s" % (n(x), n(top + 1), n(x + w), n(top + 1)), stroke=lighten(col, 0.45), sw=2)
    for k in range(3):
        yy = top + 10 + 10 * k
        s.path("M%s %sC%s %s %s %s %s %s" % (n(x), n(yy), n(x + w * 0.3), n(yy - 4), n(x + w * 0.6), n(yy + 5), n(x + w), n(yy)),
               stroke=lighten(col, -0.35), sw=1.5, op=0.5)


def lace(s, x, w, top, col="#FBF3E4"):
    d = "M%s %s" % (n(x), n(top))
    k = int(w // 40)
    step = w / k
    for i in range(k):
        d += "Q%s %s %s %s" % (n(x + step * (i + 0.5)), n(top + 36), n(x + step * (i + 1)), n(top))
    s.path(d + "Z", fill=col, stroke="#D8C6A8", sw=1.5)
    for i in range(k):
        s.ellipse(x + step * (i + 0.5), top + 14, 5, 5, "#D8C6A8", op=0.8)


def hanging(s, x, top):
    for k, dx in enumerate((-40, 0, 40)):
        ln = 150 + 30 * (k % 2)
        s.ellipse(x + dx, top + 6, 6, 6, "#5A4A3A")
        g = s.lin([(0, "#C8CDD2"), (0.5, "#F2F4F6"), (1, "#8A9096")], 0, 0, 1, 0)
        s.rect(x + dx - 5, top + 10, 10, ln, g, rx=4, stroke="#5A6068", sw=1.5)
        if k == 1:
            s.ellipse(x + dx, top + ln + 24, 26, 22, g, stroke="#5A6068", sw=2)
        else:
            s.path(smooth([(x + dx - 12, top + ln), (x + dx + 12, top + ln), (x + dx + 14, top + ln + 28), (x + dx, top + ln + 44), (x + dx - 14, top + ln + 28)]), fill=g, stroke="#5A6068", sw=2)


def garlic(s, x, top):
    s.path("M%s %sL%s %s" % (x, top, x, top + 220), stroke="#C8A870", sw=5)
    for k in range(5):
        gx, gy = x + (14 if k % 2 else -14), top + 40 + k * 38
        g = s.rad([(0, "#FFFDF4"), (1, "#D8CDB4")], 0.4, 0.35, 0.7)
        s.path(smooth([(gx, gy - 26), (gx + 20, gy), (gx + 14, gy + 20), (gx - 14, gy + 20), (gx - 20, gy)]), fill=g, stroke="#A89878", sw=1.5)
        s.path("M%s %sQ%s %s %s %s" % (gx, gy - 20, gx - 6, gy, gx, gy + 18), stroke="#C8B898", sw=1.5)


def herbs(s, x, top):
    s.path("M%s %sL%s %s" % (x, top, x, top + 40), stroke="#8A6A4A", sw=3)
    for k in range(7):
        a = math.radians(-40 + k * 13)
        ex, ey = x + math.sin(a) * 130, top + 40 + math.cos(a) * 130
        s.path("M%s %sL%s %s" % (x, top + 40, n(ex), n(ey)), stroke="#6A7A3A", sw=3)
        for j in range(3):
            t = 0.4 + 0.25 * j
            lx, ly = x + (ex - x) * t, top + 40 + (ey - top - 40) * t
            s.ellipse(lx + 8, ly, 10, 5, ["#7D8F4A", "#8E9E5A", "#6E8040"][j], op=0.9)
            s.ellipse(lx - 8, ly + 4, 10, 5, ["#8E9E5A", "#6E8040", "#7D8F4A"][j], op=0.9)
    s.rect(x - 10, top + 36, 20, 14, "#B5503C", rx=3)


def eggs(s, cx, base):
    for dx, dy in ((-40, 0), (0, -6), (40, 0), (-20, -30), (20, -32)):
        g = s.rad([(0, "#FFF8EC"), (1, "#E2C8A0")], 0.4, 0.3, 0.7)
        s.ellipse(cx + dx, base - 60 + dy, 22, 28, g, stroke="#B89A70", sw=1.5)
    bg = s.lin([(0, "#7FA6D8"), (1, "#3F6FB0")])
    s.path("M%s %sQ%s %s %s %sZ" % (cx - 80, base - 56, cx, base + 24, cx + 80, base - 56), fill=bg, stroke="#2C4F86", sw=2)


def onions(s, cx, base):
    for dx, dy, col in ((-40, 0, "#C98A3A"), (30, 0, "#B8642A"), (-4, -40, "#D49A4A")):
        g = s.rad([(0, lighten(col, 0.3)), (1, lighten(col, -0.25))], 0.4, 0.35, 0.7)
        x, y = cx + dx, base - 36 + dy
        s.path(smooth([(x, y - 42), (x + 10, y - 24), (x + 36, y - 4), (x + 30, y + 28), (x, y + 36), (x - 30, y + 28), (x - 36, y - 4), (x - 10, y - 24)]), fill=g, stroke=lighten(col, -0.5), sw=1.5)
        s.path("M%s %sQ%s %s %s %s" % (x, y - 30, x + 14, y, x + 4, y + 30), stroke=lighten(col, -0.4), sw=1.5, op=0.7)


def tin(s, cx, base, col, w=56, h=70):
    g = s.lin([(0, lighten(col, -0.25)), (0.35, lighten(col, 0.35)), (1, lighten(col, -0.35))], 0, 0, 1, 0)
    s.rect(cx - w / 2, base - h, w, h, g, rx=5, stroke=lighten(col, -0.55), sw=2)
    s.ellipse(cx, base - h, w / 2, 7, lighten(col, 0.15), stroke=lighten(col, -0.55), sw=2)
    s.rect(cx - w / 2 + 5, base - h * 0.62, w - 10, h * 0.32, "#F1E4C4", rx=2)


def mug(s, cx, base, col="#E8B84A"):
    g = s.lin([(0, lighten(col, -0.25)), (0.35, lighten(col, 0.3)), (1, lighten(col, -0.35))], 0, 0, 1, 0)
    s.path("M%s %sQ%s %s %s %s" % (cx + 34, base - 66, cx + 64, base - 40, cx + 34, base - 18), stroke=lighten(col, -0.4), sw=12)
    s.rect(cx - 38, base - 80, 76, 80, g, rx=8, stroke=lighten(col, -0.55), sw=2)
    for k in range(4):
        s.ellipse(cx - 20 + k * 14, base - 40, 5, 5, "#FFFFFF", op=0.8)


# ---------------------------------------------------------------- kitchen shelf
SHELVES = [390, 770, 1150, 1530]


def kitchen_shelf():
    W, H = 1200, 1600
    front = Svg(W, H, "ksf")
    wood_wall(front, 0, 0, W, H, "#B07A48", 150, 2)
    # warm light from the upper left
    front.rect(0, 0, W, H, front.rad([(0, "#FFE2A8", 0.35), (1, "#3A1E0A", 0.35)], 0.3, 0.2, 0.9))
    for i, top in enumerate(SHELVES):
        shelf_board(front, 40, W - 80, top)
    # cabinet sides
    for x in (0, W - 44):
        front.rect(x, 0, 44, H, front.lin([(0, "#7A4A26"), (0.5, "#93603A"), (1, "#6A3E1E")], 0, 0, 1, 0))
    front.rect(0, 0, W, 36, front.lin([(0, "#6A3E1E"), (1, "#8A5A34")]))
    # shelf 1 (top): jars, a stack of plates and a standing plate
    s1 = SHELVES[0]
    standing_plate(front, 200, s1 - 6, 105, "#F6F0E4", "#3F6FB0")
    jar(front, 420, s1 - 4, 110, 170, "#E6D9B8", "#7C8F3A")
    jar(front, 560, s1 - 4, 90, 130, "#A83A4A", "#C9A13B")
    bottle(front, 960, s1 - 4, 80, 240, "#5C8A4A")
    plates(front, 1060, s1 - 4, 70, "#EDE4D2", 6)
    # shelf 2: honey, pasta jars, a bowl with lemons, a herb pot
    s2 = SHELVES[1]
    jar(front, 140, s2 - 4, 120, 200, "#D99A2A", "#B5503C")
    jar(front, 280, s2 - 4, 100, 150, "#E9D28C", "#4A6FA0")
    pot_plant(front, 1030, s2 - 4)
    bowl = front.lin([(0, "#F2E6CC"), (1, "#B8A07A")], 0, 0, 0, 1)
    for lx, ly in ((620, s2 - 72), (680, s2 - 80), (650, s2 - 110)):
        front.ellipse(lx, ly, 34, 28, front.rad([(0, "#FFF59A"), (1, "#E4C02A")], 0.4, 0.35, 0.7), stroke="#A88A1A", sw=1.5)
    front.path("M560 %sQ650 %s 740 %sL720 %sQ650 %s 580 %sZ" % (s2 - 74, s2 + 6, s2 - 74, s2 - 74, s2 - 60, s2 - 74), fill=bowl, stroke="#8A7250", sw=2)
    front.ellipse(650, s2 - 74, 90, 12, "#D9C8A6", stroke="#8A7250", sw=2)
    front.path("M560 %sQ650 %s 740 %sQ650 %s 560 %sZ" % (s2 - 74, s2 + 10, s2 - 74, s2 - 30, s2 - 74), fill=bowl, stroke="#8A7250", sw=2)
    # shelf 3: spice tins, a teapot, a bread loaf
    s3 = SHELVES[2]
    for i, (tx, col) in enumerate(((120, "#B5503C"), (190, "#4A6FA0"), (260, "#C9A13B"))):
        g = front.lin([(0, lighten(col, -0.2)), (0.4, lighten(col, 0.3)), (1, lighten(col, -0.3))], 0, 0, 1, 0)
        front.rect(tx - 30, s3 - 110, 60, 106, g, rx=6, stroke=lighten(col, -0.5), sw=2)
        front.rect(tx - 32, s3 - 116, 64, 16, lighten(col, -0.15), rx=4)
        front.rect(tx - 22, s3 - 80, 44, 30, "#F1E4C4", rx=2)
    tg = front.rad([(0, "#F8F2E6"), (1, "#C9B898")], 0.35, 0.3, 0.8)
    front.ellipse(700, s3 - 70, 100, 70, tg, stroke="#8A7A5A", sw=2)
    front.path("M790 %sQ860 %s 880 %s" % (s3 - 90, s3 - 120, s3 - 150), stroke="#C9B898", sw=16)
    front.path("M610 %sQ540 %s 600 %s" % (s3 - 110, s3 - 60, s3 - 30), stroke="#C9B898", sw=12)
    front.ellipse(700, s3 - 138, 50, 12, "#E7DCC6", stroke="#8A7A5A", sw=2)
    front.ellipse(700, s3 - 152, 12, 10, "#3F6FB0")
    for k in range(5):
        front.ellipse(640 + k * 30, s3 - 70, 8, 8, "#3F6FB0", op=0.8)
    bg = front.rad([(0, "#E9B36A"), (1, "#A8652A")], 0.4, 0.3, 0.8)
    front.path(smooth([(920, s3 - 6), (900, s3 - 70), (960, s3 - 110), (1080, s3 - 110), (1140, s3 - 70), (1120, s3 - 6)]), fill=bg, stroke="#7A4A1E", sw=2)
    for k in range(4):
        front.path("M%s %sq20 -12 40 0" % (950 + k * 45, s3 - 80), stroke="#F6D9A0", sw=4)
    # shelf 4: a basket, a flour sack, a jug
    s4 = SHELVES[3]
    sg = front.rad([(0, "#F3EAD6"), (1, "#C8B690")], 0.4, 0.3, 0.8)
    front.path(smooth([(120, s4 - 4), (96, s4 - 120), (130, s4 - 210), (180, s4 - 226), (230, s4 - 210), (262, s4 - 120), (240, s4 - 4)]), fill=sg, stroke="#8A7650", sw=2)
    front.path("M140 %sQ180 %s 222 %s" % (s4 - 196, s4 - 184, s4 - 196), stroke="#8A7650", sw=4)
    front.rect(140, s4 - 130, 80, 40, "#E6D2A8", rx=3)
    kg = front.lin([(0, "#C89A5A"), (1, "#8A5A2A")])
    front.path(poly([(480, s4 - 120), (720, s4 - 120), (690, s4 - 4), (510, s4 - 4)]), fill=kg, stroke="#5A3A1A", sw=2)
    for k in range(5):
        front.path("M%s %sL%s %s" % (n(492 + k * 4), s4 - 100 + k * 22, n(708 - k * 4), s4 - 100 + k * 22), stroke="#6A4420", sw=3, op=0.7)
    for k in range(9):
        front.path("M%s %sL%s %s" % (500 + k * 25, s4 - 120, 515 + k * 21, s4 - 4), stroke="#6A4420", sw=2, op=0.5)
    front.path("M500 %sQ600 %s 700 %s" % (s4 - 120, s4 - 250, s4 - 120), stroke="#8A5A2A", sw=10)
    jg = front.lin([(0, "#3F6FB0"), (0.4, "#7FA6D8"), (1, "#2C4F86")], 0, 0, 1, 0)
    front.path(smooth([(920, s4 - 4), (900, s4 - 90), (930, s4 - 170), (924, s4 - 200), (1016, s4 - 200), (1010, s4 - 170), (1040, s4 - 90), (1020, s4 - 4)]), fill=jg, stroke="#1E3760", sw=2)
    front.path("M1030 %sQ1090 %s 1032 %s" % (s4 - 160, s4 - 110, s4 - 60), stroke="#2C4F86", sw=12)
    for k in range(3):
        front.ellipse(970, s4 - 120 + k * 36, 40 - k * 4, 8, "#FFFFFF", op=0.3)
    # things hanging under the shelves: ladles, a garlic string, dried herbs
    for hx, top in ((120, SHELVES[0]), (1090, SHELVES[1]), (600, SHELVES[2])):
        hanging(front, hx, top + 40)
    garlic(front, 860, SHELVES[0] + 40)
    herbs(front, 330, SHELVES[1] + 40)
    herbs(front, 1000, SHELVES[2] + 40)
    eggs(front, 560, SHELVES[2] - 4)
    onions(front, 400, SHELVES[3] - 4)
    jar(front, 850, SHELVES[0] - 4, 70, 100, "#6A2A5A", "#F6F0E4")
    jar(front, 490, SHELVES[1] - 4, 80, 110, "#C9502A", "#F2E6CC")
    front.rect(0, SHELVES[3] + 40, W, H, "#4A2C16")
    # the mask: the shelf lips with lace over the items, and the cabinet sides
    mask = Svg(W, H, "ksm")
    for top in SHELVES:
        shelf_lip(mask, 40, W - 80, top)
        if top != SHELVES[3]:
            lace(mask, 40, W - 80, top + 40)
    for x in (0, W - 44):
        mask.rect(x, 0, 44, H, mask.lin([(0, "#7A4A26"), (0.5, "#93603A"), (1, "#6A3E1E")], 0, 0, 1, 0))
    mask.rect(0, 0, W, 36, mask.lin([(0, "#6A3E1E"), (1, "#8A5A34")]))
    mask.rect(0, SHELVES[3] + 40, W, H - SHELVES[3] - 40, "#4A2C16")
    tin(mask, 250, SHELVES[3] + 6, "#B5503C")
    tin(mask, 745, SHELVES[3] + 6, "#3F6FB0", 46, 50)
    mug(mask, 975, SHELVES[2] + 4)

    p = StuffPicture("kitchen_shelf")
    s1, s2, s3, s4 = SHELVES
    berries, cups, single = "item.stuff.berries", "item.stuff.cups", "item.stuff.single"
    p.item("pumpkin_1", single + ".pumpkin", single, pumpkin(), 760, s1 - 46)
    p.item("cup_1", cups + ".cup", cups, cup("#6FA8DC", "#F6F0E4"), 320, s1 - 34)
    p.item("blueberry_1", berries + ".blueberry", berries, blueberry(), 560, s1 - 150)
    p.item("apple_1", single + ".apple", single, apple(), 410, s2 - 34, rot=-8)
    p.item("currant_1", berries + ".currant", berries, currant(), 730, s2 - 120, rot=20)
    p.item("eggplant_1", single + ".eggplant", single, eggplant(), 860, s2 - 20, rot=4)
    p.item("pear_1", single + ".pear", single, pear(), 450, s3 - 42)
    p.item("cup_2", cups + ".cup", cups, cup("#E39AA4", "#FFFFFF"), 860, s3 - 34, flip=True)
    p.item("cherry_1", berries + ".cherry", berries, cherry(), 1010, s3 - 128, rot=-10)
    p.item("carrot_1", single + ".carrot", single, carrot(), 330, s4 - 18, rot=6)
    p.item("peach_1", single + ".peach", single, peach(), 800, s4 - 36)
    goals = [["blueberry_1", "currant_1", "cherry_1"], ["cup_1", "cup_2"], ["apple_1"], ["pear_1"], ["carrot_1"], ["peach_1"]]
    p.build(front, mask, goals)


# ---------------------------------------------------------------- kitchen table
TABLE_BACK, TABLE_FRONT = 660, 1240


def wallpaper(s, W, H, base="#F3E3C3", stripe="#D9C89A", dot="#C97A6A"):
    s.rect(0, 0, W, H, s.lin([(0, lighten(base, 0.1)), (1, lighten(base, -0.1))]))
    for x in range(0, W, 80):
        s.rect(x + 30, 0, 18, H, stripe, op=0.5)
    for y in range(40, H, 90):
        for x in range(0, W + 40, 80):
            ox = 40 if (y // 90) % 2 else 0
            cx, cy = x + ox - 20, y
            for k in range(4):
                a = k * math.pi / 2
                s.ellipse(cx + math.cos(a) * 6, cy + math.sin(a) * 6, 5, 5, dot, op=0.6)
            s.ellipse(cx, cy, 3, 3, "#E9B84A", op=0.8)


def window(s, x, y, w, h, sill=True):
    s.rect(x - 16, y - 16, w + 32, h + 32, "#F6F0E4", rx=6, stroke="#B8A888", sw=2)
    sky = s.lin([(0, "#8CC4E8"), (0.7, "#CDE8F2"), (1, "#F4E8C8")])
    s.rect(x, y, w, h, sky)
    hills = s.lin([(0, "#8DBA5A"), (1, "#5E8E3A")])
    s.path("M%s %sQ%s %s %s %sQ%s %s %s %sL%s %sL%s %sZ" % (x, y + h * 0.72, x + w * 0.3, y + h * 0.55, x + w * 0.55, y + h * 0.7,
                                                          x + w * 0.8, y + h * 0.6, x + w, y + h * 0.66, x + w, y + h, x, y + h), fill=hills)
    for tx in (0.2, 0.7):
        s.ellipse(x + w * tx, y + h * 0.58, 40, 46, "#4E7E32")
        s.rect(x + w * tx - 5, y + h * 0.62, 10, 40, "#6A4A2A")
    s.ellipse(x + w * 0.25, y + h * 0.2, 60, 18, "#FFFFFF", op=0.8)
    s.ellipse(x + w * 0.32, y + h * 0.16, 40, 20, "#FFFFFF", op=0.8)
    s.rect(x + w / 2 - 8, y, 16, h, "#F6F0E4", stroke="#B8A888", sw=1.5)
    s.rect(x, y + h / 2 - 8, w, 16, "#F6F0E4", stroke="#B8A888", sw=1.5)


def curtain(s, x, y, w, h, col, left=True):
    g = s.lin([(0, lighten(col, -0.2)), (0.25, lighten(col, 0.15)), (0.5, lighten(col, -0.15)), (0.75, lighten(col, 0.15)), (1, lighten(col, -0.2))], 0, 0, 1, 0)
    if left:
        d = "M%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (x, y, x + w, y, x + w * 0.5, y + h * 0.5, x + w * 0.7, y + h, x + w * 0.3, y + h * 1.02, x, y + h)
    else:
        d = "M%s %sL%s %sL%s %sQ%s %s %s %sQ%s %s %s %sZ" % (x + w, y, x, y, x, y, x + w * 0.5, y + h * 0.5, x + w * 0.3, y + h, x + w * 0.7, y + h * 1.02, x + w, y + h)
    s.path(d, fill=g, stroke=lighten(col, -0.4), sw=2)
    for k in range(1, 6):
        s.path("M%s %sQ%s %s %s %s" % (n(x + w * k / 6), y, n(x + w * (0.5 + (k / 6 - 0.5) * 0.5)), n(y + h * 0.5), n(x + w * (0.5 + (k / 6 - 0.5) * 0.8)), n(y + h)),
               stroke="#FFFFFF", sw=5, op=0.35)


def gingham(s, x0b, x1b, yb, x0f, x1f, yf, col="#C8463C"):
    s.path(poly([(x0b, yb), (x1b, yb), (x1f, yf), (x0f, yf)]), fill="#FBF6EC")
    rows = 12
    for i in range(rows):
        if i % 2:
            continue
        t0, t1 = (i / rows) ** 1.15, ((i + 1) / rows) ** 1.15
        ya, yb2 = yb + (yf - yb) * t0, yb + (yf - yb) * t1
        xa0, xa1 = x0b + (x0f - x0b) * t0, x1b + (x1f - x1b) * t0
        xb0, xb1 = x0b + (x0f - x0b) * t1, x1b + (x1f - x1b) * t1
        s.path(poly([(xa0, ya), (xa1, ya), (xb1, yb2), (xb0, yb2)]), fill=col, op=0.45)
    cols = 20
    for j in range(0, cols, 2):
        a0, a1 = j / cols, (j + 1) / cols
        s.path(poly([(x0b + (x1b - x0b) * a0, yb), (x0b + (x1b - x0b) * a1, yb), (x0f + (x1f - x0f) * a1, yf), (x0f + (x1f - x0f) * a0, yf)]), fill=col, op=0.45)
    s.path(poly([(x0b, yb), (x1b, yb), (x1f, yf), (x0f, yf)]), fill=s.lin([(0, "#5A3A1A", 0.25), (0.4, "#FFFFFF", 0), (1, "#5A3A1A", 0.15)]))


def fruit_bowl(s, cx, base):
    for dx, dy, col, r in ((-50, -60, "#E0442A", 36), (40, -58, "#F0B030", 34), (-6, -92, "#8DB83A", 34), (10, -52, "#E8722A", 34)):
        s.ellipse(cx + dx, base + dy, r, r * 0.95, s.rad([(0, lighten(col, 0.35)), (1, lighten(col, -0.25))], 0.4, 0.35, 0.7), stroke=lighten(col, -0.5), sw=1.5)
    s.path("M%s %sQ%s %s %s %sZ" % (cx - 110, base - 50, cx, base + 40, cx + 110, base - 50), fill=s.lin([(0, "#F2E6CC"), (1, "#A88A5A")]), stroke="#7A6040", sw=2)
    s.ellipse(cx, base - 50, 110, 12, "none", stroke="#7A6040", sw=2)


def vase(s, cx, base):
    for k, (dx, dy, col) in enumerate(((-50, -230, "#F4D04A"), (0, -270, "#E8677A"), (50, -236, "#FFFFFF"), (-20, -200, "#9A7ED8"), (30, -196, "#F4A04A"))):
        fx, fy = cx + dx, base + dy
        s.path("M%s %sQ%s %s %s %s" % (cx, base - 100, (cx + fx) / 2, fy + 60, fx, fy), stroke="#4E8A2E", sw=4)
        for j in range(6):
            a = j * math.pi / 3
            s.ellipse(fx + math.cos(a) * 14, fy + math.sin(a) * 14, 11, 11, col, stroke=lighten(col, -0.35), sw=1)
        s.ellipse(fx, fy, 8, 8, "#E9A83A")
    g = s.lin([(0, "#2E6E8E"), (0.4, "#6EB0D0"), (1, "#1E4E6E")], 0, 0, 1, 0)
    s.path(smooth([(cx - 36, base), (cx - 58, base - 60), (cx - 30, base - 110), (cx - 22, base - 130), (cx + 22, base - 130), (cx + 30, base - 110), (cx + 58, base - 60), (cx + 36, base)]), fill=g, stroke="#163A50", sw=2)


def kitchen_table():
    W, H = 1200, 1600
    front = Svg(W, H, "ktf")
    wallpaper(front, W, TABLE_FRONT)
    front.rect(0, 560, W, TABLE_FRONT - 560, front.lin([(0, "#A8744A"), (1, "#7A4A2A")]))
    for x in range(0, W, 100):
        front.rect(x + 8, 580, 84, TABLE_FRONT - 600, "none", stroke="#6A3E20", sw=3, op=0.5)
    front.rect(0, 548, W, 20, "#8A5A34")
    window(front, 360, 90, 480, 360)
    curtain(front, 250, 50, 190, 480, "#C8463C", True)
    curtain(front, 760, 50, 190, 480, "#C8463C", False)
    front.rect(220, 36, 760, 20, "#8A5A34", rx=8)
    front.rect(330, 466, 540, 34, front.lin([(0, "#FFFFFF"), (1, "#CFC2A8")]), stroke="#B8A888", sw=2)
    pot_plant(front, 760, 470, "#D07A4A")
    # a hook rail with a towel and a small picture
    front.rect(40, 250, 170, 22, front.lin([(0, "#B07A48"), (1, "#7A4A26")]), rx=5)
    for hx in (70, 125, 180):
        front.path("M%s 262Q%s 300 %s 292" % (hx, hx + 4, hx + 16), stroke="#5A4A3A", sw=5)
    front.path(smooth([(60, 270), (100, 270), (112, 420), (96, 470), (52, 462), (44, 400)]), fill=front.lin([(0, "#F6F0E4"), (1, "#D8CBB0")], 0, 0, 1, 0), stroke="#A89878", sw=2)
    for k in range(3):
        front.rect(48, 330 + 40 * k, 60, 8, "#3F6FB0", op=0.7)
    front.rect(1010, 160, 140, 180, "#8A5A34", rx=4)
    front.rect(1024, 174, 112, 152, front.lin([(0, "#F4E8C8"), (1, "#E8C89A")]))
    front.ellipse(1080, 250, 34, 44, "#E8677A", op=0.8)
    front.path("M1080 294L1080 326", stroke="#4E8A2E", sw=4)
    # table and cloth
    front.rect(0, TABLE_BACK - 10, W, 20, "#000000", op=0.12)
    front.rect(0, TABLE_FRONT, W, H - TABLE_FRONT, front.lin([(0, "#8A6040"), (1, "#5A3A22")]))
    for x in range(-40, W, 160):
        front.path(poly([(x, 1480), (x + 150, 1480), (x + 190, H), (x + 20, H)]), fill="#7A5032", op=0.5)
    for lx in (120, 1080):
        front.rect(lx - 20, 1400, 40, 200, front.lin([(0, "#6A4020"), (0.5, "#9A6A40"), (1, "#5A3418")], 0, 0, 1, 0))
    hem = "M0 %s" % TABLE_FRONT + "L1200 %sL1200 1420" % TABLE_FRONT
    for k in range(12, 0, -1):
        hem += "Q%s 1470 %s 1420" % (k * 100 - 50, (k - 1) * 100)
    front.path(hem + "Z", fill="#FBF6EC", stroke="#B8A08A", sw=2)
    for j in range(0, 24, 2):
        front.rect(j * 50, TABLE_FRONT, 50, 182, "#C8463C", op=0.45)
    for i in range(2):
        front.rect(0, TABLE_FRONT + 30 + i * 100, W, 50, "#C8463C", op=0.45)
    front.path(hem + "Z", fill=front.lin([(0, "#000000", 0.05), (1, "#000000", 0.3)]))
    gingham(front, 60, 1140, TABLE_BACK, 0, 1200, TABLE_FRONT)
    # what stands on the table
    vase(front, 190, 820)
    fruit_bowl(front, 900, 800)
    tg = front.rad([(0, "#F8F2E6"), (1, "#C9B898")], 0.35, 0.3, 0.8)
    front.ellipse(580, 820, 90, 64, tg, stroke="#8A7A5A", sw=2)
    front.path("M660 800Q730 770 750 730", stroke="#C9B898", sw=14)
    front.path("M500 780Q430 830 490 860", stroke="#C9B898", sw=10)
    front.ellipse(580, 760, 44, 10, "#E7DCC6", stroke="#8A7A5A", sw=2)
    front.ellipse(580, 748, 10, 9, "#C8463C")
    for k in range(4):
        front.ellipse(540 + k * 27, 820, 7, 7, "#C8463C", op=0.8)
    # a bread board with a loaf
    front.path(poly([(230, 1010), (560, 990), (590, 1110), (250, 1130)]), fill=front.lin([(0, "#D8A86A"), (1, "#A8703A")]), stroke="#6A4420", sw=2)
    front.ellipse(560, 1050, 36, 14, "#A8703A", stroke="#6A4420", sw=2)
    front.path(smooth([(270, 1080), (280, 1020), (360, 1000), (450, 1006), (480, 1060), (440, 1090), (300, 1096)]), fill=front.rad([(0, "#EAB46A"), (1, "#A8652A")], 0.4, 0.3, 0.8), stroke="#7A4A1E", sw=2)
    for k in range(3):
        front.path("M%s 1030q22 -10 40 6" % (310 + k * 50), stroke="#F6D9A0", sw=4)
    # plates with cutlery
    for px, py in ((800, 1010), (1030, 1120)):
        front.ellipse(px + 6, py + 8, 110, 44, "#000000", op=0.15)
        front.ellipse(px, py, 110, 44, front.rad([(0, "#FFFFFF"), (1, "#D8D0C0")], 0.45, 0.4, 0.6), stroke="#A89C88", sw=2)
        front.ellipse(px, py, 74, 28, "none", stroke="#3F6FB0", sw=3)
        front.rect(px + 120, py - 50, 12, 100, "#B8BEC4", rx=5, stroke="#6A7078", sw=1.5)
    # a napkin and a jam jar
    front.path(poly([(620, 1150), (760, 1130), (790, 1210), (640, 1226)]), fill="#F4D04A", stroke="#B8962A", sw=2)
    front.path("M630 1188L780 1170", stroke="#B8962A", sw=2)
    jar(front, 1000, 900, 80, 110, "#A83A4A", "#F6F0E4")
    jar(front, 370, 880, 70, 90, "#D99A2A", "#C8463C")
    for sx2, col in ((1080, "#FFFFFF"), (1120, "#5A4A3A")):
        front.path(smooth([(sx2 - 16, 1000), (sx2 - 18, 960), (sx2 - 10, 930), (sx2 + 10, 930), (sx2 + 18, 960), (sx2 + 16, 1000)]), fill=front.lin([(0, "#D8DEE2"), (1, "#9AA2A8")], 0, 0, 1, 0), stroke="#5A6068", sw=1.5)
        front.rect(sx2 - 12, 922, 24, 14, "#B8BEC4", rx=4)
        front.rect(sx2 - 10, 960, 20, 30, col, op=0.8)
    front.ellipse(700, 1120, 70, 26, front.rad([(0, "#FFFFFF"), (1, "#C8C0B0")]), stroke="#8A8070", sw=2)
    for k in range(3):
        front.ellipse(680 + k * 20, 1112 - (k % 2) * 6, 16, 9, "#8A5A2A", stroke="#5A3A1A", sw=1)

    mask = Svg(W, H, "ktm")
    mask.rect(330, 466, 540, 34, mask.lin([(0, "#FFFFFF"), (1, "#CFC2A8")]), stroke="#B8A888", sw=2)
    mask.path(poly([(0, TABLE_FRONT - 26), (1200, TABLE_FRONT - 26), (1200, TABLE_FRONT + 8), (0, TABLE_FRONT + 8)]), fill=mask.lin([(0, "#FBF6EC"), (1, "#E8DCC8")]))
    for j in range(0, 24, 2):
        mask.rect(j * 50, TABLE_FRONT - 26, 50, 34, "#C8463C", op=0.45)
    mask.path("M0 %sL1200 %s" % (TABLE_FRONT + 8, TABLE_FRONT + 8), stroke="#B8A08A", sw=2)
    # a cup in front of the hourglass and the fruit bowl's rim
    mug(mask, 770, 905, "#6FA8DC")
    tin(mask, 150, 1232, "#3F6FB0", 50, 62)

    p = StuffPicture("kitchen_table")
    single, clock = "item.stuff.single", "item.stuff.clock"
    p.item("alarmclock_1", clock + ".alarmclock", clock, alarm_clock(), 470, 432)
    p.item("key_1", "item.stuff.key.key", "item.stuff.key", key(), 125, 320, rot=-70)
    p.item("hourglass_1", clock + ".hourglass", clock, hourglass(), 690, 850)
    p.item("avocado_1", single + ".avocado", single, avocado(), 520, 1060, rot=70)
    p.item("chili_1", single + ".chili", single, chili(), 900, 1196, rot=-8)
    goals = [["key_1"], ["alarmclock_1", "hourglass_1"], ["avocado_1"]]
    p.build(front, mask, goals, step=True)


# ---------------------------------------------------------------- the room, its entries and the polaroid


def shelf_sprite():
    s = Svg(340, 470, "rks")
    s.rect(0, 0, 340, 470, s.lin([(0, "#8A5A34"), (1, "#6A3E1E")]), rx=6)
    wood_wall(s, 18, 18, 304, 434, "#B07A48", 76, 3)
    for i, top in enumerate((150, 290, 430)):
        s.rect(18, top + 10, 304, 20, s.lin([(0, "#000000", 0.3), (1, "#000000", 0)]))
        if i == 0:
            jar(s, 80, top, 60, 90, "#D99A2A", "#B5503C")
            jar(s, 150, top, 50, 70, "#A83A4A", "#C9A13B")
            standing_plate(s, 250, top, 50, "#F6F0E4", "#3F6FB0")
        elif i == 1:
            for k, col in enumerate(("#E8822A", "#D8352A", "#B9C94A")):
                s.ellipse(70 + k * 44, top - 24, 22, 22, s.rad([(0, lighten(col, 0.35)), (1, lighten(col, -0.25))], 0.4, 0.35, 0.7), stroke=lighten(col, -0.5), sw=1.5)
            jar(s, 230, top, 70, 110, "#E6D9B8", "#7C8F3A")
        else:
            plates(s, 90, top, 56, "#EDE4D2", 5)
            bottle(s, 200, top, 44, 120, "#5C8A4A")
            tin(s, 270, top, "#3F6FB0", 44, 60)
        shelf_lip(s, 10, 320, top, 20)
    return s


def table_sprite():
    s = Svg(480, 300, "rkt")
    for lx in (50, 430):
        s.rect(lx - 12, 180, 24, 120, s.lin([(0, "#6A4020"), (0.5, "#9A6A40"), (1, "#5A3418")], 0, 0, 1, 0))
    gingham(s, 40, 440, 60, 0, 480, 150)
    hem = "M0 150L480 150L480 210"
    for k in range(8, 0, -1):
        hem += "Q%s 234 %s 210" % (k * 60 - 30, (k - 1) * 60)
    s.path(hem + "Z", fill="#FBF6EC", stroke="#B8A08A", sw=2)
    for j in range(0, 16, 2):
        s.rect(j * 30, 150, 30, 60, "#C8463C", op=0.45)
    s.rect(0, 166, 480, 24, "#C8463C", op=0.45)
    jar(s, 120, 110, 60, 80, "#A83A4A", "#F6F0E4")
    fruit_bowl(s, 300, 110)
    return s


def kitchen_room():
    W, H = 1200, 1600
    room = Svg(W, H, "kr")
    wallpaper(room, W, 1100, "#F6E6C6", "#E2CFA2", "#D08A6A")
    # floor
    room.rect(0, 1100, W, 500, room.lin([(0, "#C89A6A"), (1, "#8A5A34")]))
    for r in range(5):
        y0, y1 = 1100 + r * 100, 1200 + r * 100
        for c in range(-2, 14):
            if (r + c) % 2:
                continue
            xa, xb = c * 100, (c + 1) * 100
            sk = lambda x, y: 600 + (x - 600) * (0.8 + 0.4 * (y - 1100) / 500)
            room.path(poly([(sk(xa, y0), y0), (sk(xb, y0), y0), (sk(xb, y1), y1), (sk(xa, y1), y1)]), fill="#F2E6CC", op=0.6)
    room.rect(0, 1090, W, 16, "#6A3E1E")
    room.ellipse(740, 1480, 300, 60, "#B5503C", op=0.5)
    room.ellipse(740, 1480, 250, 44, "none", stroke="#F4D04A", sw=6, op=0.6)
    # tiles behind the stove
    for ty in range(640, 1100, 60):
        for tx in range(640, 1200, 60):
            room.rect(tx + 2, ty + 2, 56, 56, ["#F4F0E6", "#DDEBF0"][(tx // 60 + ty // 60) % 2], rx=4, stroke="#B8C4C8", sw=1.5)
    window(room, 720, 140, 360, 300)
    curtain(room, 660, 110, 140, 380, "#C8463C", True)
    curtain(room, 1000, 110, 140, 380, "#C8463C", False)
    room.rect(640, 96, 520, 18, "#8A5A34", rx=8)
    room.rect(700, 452, 400, 26, room.lin([(0, "#FFFFFF"), (1, "#CFC2A8")]), stroke="#B8A888", sw=2)
    pot_plant(room, 1020, 456, "#D07A4A")
    # a clock and hanging pans
    room.ellipse(470, 200, 70, 70, room.rad([(0, "#FFFFFF"), (1, "#E8DCC0")]), stroke="#8A5A34", sw=10)
    room.path("M470 200L470 150M470 200L505 220", stroke="#3B2A1E", sw=6)
    room.rect(360, 330, 260, 14, "#5A4A3A", rx=6)
    for k, (px, r) in enumerate(((400, 46), (490, 56), (580, 40))):
        room.path("M%s 337L%s %s" % (px, px, 380), stroke="#5A4A3A", sw=5)
        room.ellipse(px, 380 + r, r, r, room.rad([(0, "#F0A070"), (1, "#A8502A")], 0.4, 0.35, 0.7), stroke="#6A3018", sw=2)
    # the stove with a kettle
    room.rect(680, 820, 480, 380, room.lin([(0, "#F2EEE6"), (1, "#C8C0B0")]), rx=10, stroke="#8A8070", sw=3)
    room.rect(720, 940, 400, 220, room.lin([(0, "#3A3A3A"), (1, "#1E1E1E")]), rx=8)
    room.rect(740, 960, 360, 180, "#F4A04A", rx=6, op=0.25)
    for k in range(4):
        room.ellipse(740 + k * 120, 870, 22, 22, "#3A3A3A")
    room.rect(680, 790, 480, 40, "#2E2E2E", rx=6)
    room.ellipse(820, 720, 90, 70, room.rad([(0, "#8FD0C8"), (1, "#3E8A82")], 0.4, 0.35, 0.7), stroke="#1E4A44", sw=3)
    room.path("M745 700Q690 670 700 630", stroke="#3E8A82", sw=16)
    room.path("M760 660Q820 590 880 660", stroke="#1E4A44", sw=10)
    # a chair by the table
    cg = room.lin([(0, "#B07A48"), (1, "#7A4A26")], 0, 0, 1, 0)
    for lx in (250, 390):
        room.rect(lx, 1000, 18, 380, cg, rx=4)
    room.rect(250, 1000, 158, 24, cg, rx=6)
    room.rect(250, 1070, 158, 18, cg, rx=6)
    room.path(poly([(220, 1230), (430, 1230), (450, 1262), (200, 1262)]), fill=cg, stroke="#5A3418", sw=2)
    room.rect(200, 1262, 250, 20, "#6A3E1E")
    for lx in (212, 420):
        room.rect(lx, 1280, 18, 170, cg, rx=4)
    room.path(smooth([(240, 1226), (260, 1196), (390, 1196), (412, 1226)]), fill="#C8463C", stroke="#8A2A22", sw=2)
    # the entries, drawn into the room where their levels open
    shelf, table = shelf_sprite(), table_sprite()
    entries = []
    for name, spr, sx, sy, radius in (("kitchen_shelf", shelf, 60, 560, 2.6), ("kitchen_table", table, 500, 1230, 2.4)):
        room.ellipse(sx + spr.w / 2, sy + spr.h, spr.w * 0.55, 22, "#000000", op=0.2)
        entries.append(room_entry(room, "kitchen", name, spr, sx, sy, radius))
    write_room(room, "kitchen", entries)


if __name__ == "__main__":
    kitchen_shelf()
    kitchen_table()
    kitchen_room()
    write_content("rooms/catalogue.lock.json", json.dumps({"ids": ["kitchen_shelf", "kitchen_table", "garden_shed", "garden_pond"]}) + "\n")
