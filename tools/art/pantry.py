#!/usr/bin/env python3
"""Generates the "Pantry Mouse_night" regular level (level 5): a pantry at night, lit by the moon
through a window and by a candle, with ten mice peeking from behind jars, sacks, cheese and crates.

Run from the project root: python3 tools/art/pantry.py
Writes content/levels/regular/05_pantry_mouse.json, content/pictures/regular/pantry/*.json and
content/sprites/regular/pantry/*.svg, plus two previews (/tmp/pantry_preview.svg and
/tmp/pantry_preview_red.svg, the second with every hidden mouse replaced by its red collider).
"""
import math
import os
import random
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (Art, fmt2 as f, leaf_path, LevelPicture, mix, PIC_H, PIC_W, shade, world)  # noqa: E402


# ---------------------------------------------------------------------------------------------
# Pantry: night light
# ---------------------------------------------------------------------------------------------

CANDLE = (1395, 480)          # flame, SVG units
WINDOW = (820, 110, 1180, 470)  # x0, y0, x1, y1
SHELVES_Y = (300, 560, 820)   # top surface of the shelf planks
LEFT_UNIT = (60, 700)
RIGHT_UNIT = (1300, 1940)
TABLE_Y = 820
FLOOR_Y = 1010


def in_beam(x, y):
    """Inside the moonbeam that falls from the window towards the floor on the left."""
    if y < WINDOW[3]:
        return 0.0
    t = (y - WINDOW[3]) / (PIC_H - WINDOW[3])
    left = WINDOW[0] + (640 - WINDOW[0]) * t
    right = WINDOW[2] + (1100 - WINDOW[2]) * t
    return 1.0 if left <= x <= right else 0.0


def lit(col, x, y):
    """A day colour as it looks at night at (x, y): blue and dim, warm near the candle, silver in the
    moonbeam."""
    d = math.hypot(x - CANDLE[0], y - CANDLE[1])
    warm = max(0.0, 1 - d / 520.0)
    c = mix(col, "#141d40", 0.5 - 0.36 * warm)
    if warm > 0:
        c = mix(c, "#ffb262", 0.3 * warm)
    if in_beam(x, y):
        c = mix(c, "#b8c8f0", 0.16)
    return c


def glass(a, x, bottom, w, h, fill_col, lid_col, label_col, px=None, py=None):
    """A glass jar with contents, a lid and a label, its bottom on a shelf; (px, py) is where it stands
    in the picture when it is drawn in its own sprite."""
    px = px if px is not None else x
    py = py if py is not None else bottom
    top = bottom - h
    content = a.lin([(0, shade(lit(fill_col, px, py), -0.15)), (0.45, lit(shade(fill_col, 0.15), px, py)),
                     (1, shade(lit(fill_col, px, py), -0.35))], 0, 0, 1, 0)
    a.rect(x - w / 2, top + h * 0.12, w, h * 0.88, lit("#9ab0c0", px, py), rx=w * 0.16, fill_opacity=0.45,
           stroke=lit("#c8d8e8", px, py), stroke_width=2)
    a.rect(x - w / 2 + 4, top + h * 0.3, w - 8, h * 0.68, content, rx=w * 0.13)
    a.rect(x - w * 0.44, top, w * 0.88, h * 0.14, lit(lid_col, px, py), rx=4,
           stroke=shade(lit(lid_col, px, py), -0.3), stroke_width=1.5)
    if label_col:
        a.rect(x - w * 0.36, top + h * 0.45, w * 0.72, h * 0.28, lit(label_col, px, py), rx=3)
        a.line(x - w * 0.24, top + h * 0.55, x + w * 0.24, top + h * 0.55, lit("#6a5a4a", px, py), 2)
        a.line(x - w * 0.18, top + h * 0.63, x + w * 0.18, top + h * 0.63, lit("#6a5a4a", px, py), 2)
    a.rect(x - w * 0.34, top + h * 0.2, w * 0.1, h * 0.7, "#ffffff", rx=3, fill_opacity=0.16)


def bottle(a, x, bottom, w, h, col):
    top = bottom - h
    g = a.lin([(0, shade(lit(col, x, bottom), -0.3)), (0.4, lit(shade(col, 0.2), x, bottom)),
               (1, shade(lit(col, x, bottom), -0.45))], 0, 0, 1, 0)
    a.path("M%s,%s L%s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s Q%s,%s %s,%s L%s,%s Z" %
           (f(x - w / 2), f(bottom), f(x - w / 2), f(top + h * 0.45), f(x - w / 2), f(top + h * 0.3),
            f(x - w * 0.16), f(top + h * 0.2), f(x - w * 0.16), f(top), f(x + w * 0.16), f(top), f(x + w * 0.16),
            f(top + h * 0.2), f(x + w / 2), f(top + h * 0.3), f(x + w / 2), f(top + h * 0.45), f(x + w / 2), f(bottom)),
           g, sil=True, stroke=shade(lit(col, x, bottom), -0.5), stroke_width=1.5)
    a.rect(x - w * 0.2, top - 6, w * 0.4, 10, lit("#8a6a4a", x, bottom), rx=2)
    a.rect(x - w * 0.3, top + h * 0.4, w * 0.09, h * 0.5, "#ffffff", rx=3, fill_opacity=0.14)


def cheese_wheel(a, x, bottom, r):
    side = a.lin([(0, lit("#e8b84a", x, bottom)), (1, lit("#b8862a", x, bottom))], 0, 0, 1, 0)
    a.rect(x - r, bottom - r * 0.7, 2 * r, r * 0.5, side)
    a.ellipse(x, bottom - r * 0.2, r, r * 0.28, lit("#b8862a", x, bottom))
    a.ellipse(x, bottom - r * 0.7, r, r * 0.28, a.rad([(0, lit("#f6d27a", x, bottom)),
                                                       (1, lit("#d8a444", x, bottom))]))
    a.rect(x - r, bottom - r * 0.5, 2 * r, r * 0.08, lit("#a03a2a", x, bottom), sil=False)


def cheese_wedge(a, x, bottom, w, h):
    face = a.lin([(0, lit("#f3cf6e", x, bottom)), (1, lit("#d6a443", x, bottom))], 0, 0, 1, 1)
    a.poly([(x - w / 2, bottom), (x + w / 2, bottom), (x + w / 2, bottom - h)], face,
           stroke=shade(lit("#b8862a", x, bottom), -0.2), stroke_width=2)
    a.poly([(x + w / 2, bottom), (x + w / 2 + w * 0.18, bottom - h * 0.1), (x + w / 2 + w * 0.18, bottom - h * 1.05),
            (x + w / 2, bottom - h)], lit("#c8923a", x, bottom))
    for hx, hy, hr in ((0.2, 0.25, 0.06), (0.32, 0.55, 0.05), (0.05, 0.12, 0.045)):
        a.ellipse(x + w * hx, bottom - h * hy, w * hr, w * hr * 0.8, lit("#b8862a", x, bottom), sil=False)


def sack(a, x, bottom, w, h, col="#d8ccb0", flour=True):
    top = bottom - h
    g = a.rad([(0, lit(shade(col, 0.2), x, bottom)), (0.7, lit(col, x, bottom)),
               (1, lit(shade(col, -0.35), x, bottom))], 0.4, 0.35, 0.7)
    a.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" %
           (f(x - w * 0.42), f(bottom), f(x - w * 0.62), f(bottom - h * 0.5), f(x - w * 0.3), f(top + h * 0.18),
            f(x - w * 0.2), f(top), f(x - w * 0.05), f(top + h * 0.06), f(x + w * 0.12), f(top - h * 0.04),
            f(x + w * 0.22), f(top), f(x + w * 0.28), f(top + h * 0.18), f(x + w * 0.62), f(top + h * 0.5),
            f(x + w * 0.42), f(bottom), f(x), f(bottom + 8), f(x - w * 0.42), f(bottom)),
           g, sil=True, stroke=lit(shade(col, -0.45), x, bottom), stroke_width=2)
    a.path("M%s,%s Q%s,%s %s,%s" % (f(x - w * 0.3), f(top + h * 0.2), f(x), f(top + h * 0.28), f(x + w * 0.3),
                                   f(top + h * 0.2)), stroke=lit("#8a6a44", x, bottom), stroke_width=4)
    for i in range(3):
        yy = top + h * (0.45 + i * 0.15)
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x - w * 0.35), f(yy), f(x), f(yy + 10), f(x + w * 0.35), f(yy)),
               stroke=lit(shade(col, -0.3), x, bottom), stroke_width=1.2, stroke_opacity=0.5)
    if flour:
        a.ellipse(x, bottom + 2, w * 0.55, 8, lit("#f2eee4", x, bottom), opacity=0.5)


def crate(a, x, bottom, w, h, rng, fruit=None):
    top = bottom - h
    wood = a.lin([(0, lit("#b08a5a", x, bottom)), (1, lit("#7a5a38", x, bottom))])
    if fruit:
        for i in range(5):
            a.circle(x - w * 0.36 + i * w * 0.18, top - 6 + rng.uniform(-3, 3), w * 0.1, lit(fruit, x, bottom))
    a.rect(x - w / 2, top, w, h, wood, stroke=lit("#4a3420", x, bottom), stroke_width=2)
    for k in (1, 2):
        a.line(x - w / 2, top + k * h / 3, x + w / 2, top + k * h / 3, lit("#5a3e24", x, bottom), 2.5)
    a.line(x - w / 2 + 8, top + 6, x + w / 2 - 8, bottom - 6, lit("#8a6a44", x, bottom), 7)


def bread(a, x, bottom, w, h):
    g = a.rad([(0, lit("#e8b070", x, bottom)), (0.7, lit("#c07a38", x, bottom)), (1, lit("#8a4e22", x, bottom))],
              0.45, 0.3, 0.7)
    a.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x - w / 2), f(bottom), f(x - w / 2), f(bottom - h * 1.3),
                                                   f(x), f(bottom - h * 1.05), f(x + w / 2), f(bottom - h * 1.3),
                                                   f(x + w / 2), f(bottom)), g, sil=True,
           stroke=lit("#6a3a18", x, bottom), stroke_width=1.5)
    for i in range(3):
        cx = x - w * 0.25 + i * w * 0.25
        a.path("M%s,%s Q%s,%s %s,%s" % (f(cx - 10), f(bottom - h * 0.55), f(cx), f(bottom - h * 0.8), f(cx + 10),
                                       f(bottom - h * 0.62)), stroke=lit("#f0d0a0", x, bottom), stroke_width=3)


def flower_pot(a, x, bottom):
    a.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x - 30), f(bottom - 58), f(x + 30), f(bottom - 58), f(x + 22),
                                              f(bottom), f(x - 22), f(bottom)),
           a.lin([(0, lit("#c0603a", x, bottom)), (1, lit("#8a3a22", x, bottom))], 0, 0, 1, 0), sil=True)
    a.rect(x - 34, bottom - 66, 68, 12, lit("#b05232", x, bottom), rx=3)
    for ang in (-60, -80, -100, -120, -40, -140, -90):
        rad = math.radians(ang)
        x2, y2 = x + math.cos(rad) * 60, bottom - 64 + math.sin(rad) * 60
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(bottom - 64), f((x + x2) / 2), f(bottom - 80), f(x2), f(y2)),
               stroke=lit("#5a8a4a", x, bottom), stroke_width=2.5)
        a.path(leaf_path(x2, y2, 26, ang, 0.35), lit("#6a9a52", x, bottom), sil=True)


def candle(a, x, bottom):
    a.ellipse(x, bottom - 4, 34, 8, lit("#a88a5a", x, bottom))
    a.rect(x - 12, bottom - 82, 24, 78, a.lin([(0, "#e8d8b0"), (0.5, "#fff2d4"), (1, "#c8b088")], 0, 0, 1, 0))
    a.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" % (f(x), f(bottom - 120), f(x + 12), f(bottom - 96), f(x),
                                                   f(bottom - 86), f(x - 12), f(bottom - 96), f(x), f(bottom - 120)),
           a.rad([(0, "#fffbe0"), (0.5, "#ffd060"), (1, "#ff8a20")], 0.5, 0.7, 0.6))
    a.line(x, bottom - 84, x, bottom - 92, "#3a2a1a", 2)


# ---------------------------------------------------------------------------------------------
# Pantry: mice
# ---------------------------------------------------------------------------------------------

FUR = {"grey": ("#8e9098", "#c8c4c0"), "brown": ("#8e6a4a", "#d2b08a"), "white": ("#ece8e0", "#fbf8f2")}


def mouse_colours(fur, x, y):
    body, belly = FUR[fur]
    return dict(body=lit(body, x, y), belly=lit(belly, x, y), ear=lit("#e2a0a0", x, y), nose=lit("#e88a94", x, y),
                line=lit(shade(body, -0.5), x, y), tail=lit("#c89090", x, y), white=lit("#ffffff", x, y))


def eye(a, x, y, r):
    a.circle(x, y, r, "#0c0a10", sil=False)
    a.circle(x - r * 0.35, y - r * 0.4, r * 0.38, "#ffffff", sil=False, opacity=0.9)


def mouse_side(name, fur, x, y):
    """A mouse sitting in profile, facing left, tail curled behind."""
    c = mouse_colours(fur, x, y)
    a = Art(name)
    a.path("M30,14 Q66,22 62,-4 Q58,-22 42,-18", stroke=c["tail"], stroke_width=4)
    body = a.rad([(0, shade(c["body"], 0.22)), (0.75, c["body"]), (1, shade(c["body"], -0.3))], 0.4, 0.3, 0.7)
    a.ellipse(6, 0, 32, 22, body, stroke=c["line"], stroke_width=1.5)
    a.ellipse(20, 6, 15, 15, shade(c["body"], -0.08), sil=False)
    a.ellipse(-6, 10, 18, 10, c["belly"], sil=False)
    a.ellipse(-24, -6, 21, 15, body, rot=-12, stroke=c["line"], stroke_width=1.5)
    a.poly([(-38, -12), (-54, -2), (-38, 4)], c["body"])
    a.circle(-14, -24, 13, c["body"], stroke=c["line"], stroke_width=1.5)
    a.circle(-14, -24, 8, c["ear"], sil=False)
    eye(a, -32, -9, 3.6)
    a.circle(-53, -2, 3.2, c["nose"])
    for dy in (-4, 0, 4):
        a.line(-50, -1, -66, -1 + dy * 2, c["white"], 0.8, opacity=0.7)
    a.ellipse(-20, 21, 7, 3.5, c["ear"], sil=False)
    a.ellipse(16, 21, 8, 3.5, c["ear"], sil=False)
    return a.finish()


def mouse_peek(name, fur, x, y):
    """Only a face with round ears and two paws, looking at the player over an edge."""
    c = mouse_colours(fur, x, y)
    a = Art(name)
    head = a.rad([(0, shade(c["body"], 0.25)), (0.75, c["body"]), (1, shade(c["body"], -0.25))], 0.45, 0.35, 0.7)
    for s in (-1, 1):
        a.circle(s * 22, -18, 15, c["body"], stroke=c["line"], stroke_width=1.5)
        a.circle(s * 22, -18, 9, c["ear"], sil=False)
    a.ellipse(0, 0, 24, 20, head, stroke=c["line"], stroke_width=1.5)
    a.ellipse(0, 9, 11, 7, c["belly"], sil=False)
    eye(a, -9, -3, 3.8)
    eye(a, 9, -3, 3.8)
    a.circle(0, 7, 3.4, c["nose"])
    for s in (-1, 1):
        for dy in (-3, 2):
            a.line(s * 5, 8, s * 26, 6 + dy * 2, c["white"], 0.8, opacity=0.7)
        a.ellipse(s * 13, 21, 7, 4.5, c["ear"], stroke=c["line"], stroke_width=1)
    return a.finish()


def mouse_front(name, fur, x, y):
    """A mouse sitting up, facing the player, holding its paws together; tail at the side."""
    c = mouse_colours(fur, x, y)
    a = Art(name)
    a.path("M16,40 Q40,44 42,26 Q44,12 34,8", stroke=c["tail"], stroke_width=4)
    body = a.rad([(0, shade(c["body"], 0.2)), (0.75, c["body"]), (1, shade(c["body"], -0.3))], 0.45, 0.35, 0.7)
    a.ellipse(0, 18, 24, 26, body, stroke=c["line"], stroke_width=1.5)
    a.ellipse(0, 22, 15, 18, c["belly"], sil=False)
    a.ellipse(-12, 44, 9, 4, c["ear"])
    a.ellipse(12, 44, 9, 4, c["ear"])
    for s in (-1, 1):
        a.circle(s * 20, -36, 13, c["body"], stroke=c["line"], stroke_width=1.5)
        a.circle(s * 20, -36, 8, c["ear"], sil=False)
    a.ellipse(0, -20, 21, 18, body, stroke=c["line"], stroke_width=1.5)
    a.ellipse(-5, 8, 5, 4, c["ear"], sil=False)
    a.ellipse(5, 8, 5, 4, c["ear"], sil=False)
    eye(a, -8, -23, 3.4)
    eye(a, 8, -23, 3.4)
    a.circle(0, -13, 3, c["nose"])
    for s in (-1, 1):
        for dy in (-3, 2):
            a.line(s * 4, -12, s * 24, -14 + dy * 2, c["white"], 0.8, opacity=0.7)
    return a.finish()


# ---------------------------------------------------------------------------------------------
# Pantry: scene
# ---------------------------------------------------------------------------------------------

def room_layer():
    a = Art("bg_room")
    rng = random.Random(5)
    a.rect(0, 0, PIC_W, PIC_H, a.lin([(0, "#141b36"), (0.6, "#1f2a4c"), (1, "#262f52")]))
    for _ in range(30):
        a.ellipse(rng.uniform(0, 2000), rng.uniform(0, 900), rng.uniform(40, 140), rng.uniform(20, 60),
                  rng.choice(["#2a3660", "#18203e"]), opacity=0.35)
    # ceiling beam
    a.rect(0, 0, PIC_W, 46, a.lin([(0, "#2a2234"), (1, "#3a3044")]))
    for x in range(0, 2000, 250):
        a.rect(x + 20, 30, 40, 36, "#2e2638", rx=4)
    # wainscot panelling under the shelves
    a.rect(0, 880, PIC_W, FLOOR_Y - 880, a.lin([(0, "#2e2a44"), (1, "#242036")]))
    for x in range(0, 2000, 160):
        a.rect(x + 12, 896, 136, FLOOR_Y - 912, "none", rx=4, stroke="#3a3452", stroke_width=3)
    # wooden floor in perspective
    a.rect(0, FLOOR_Y, PIC_W, PIC_H - FLOOR_Y, a.lin([(0, "#2c2434"), (1, "#3c3040")]))
    for i in range(-12, 13):
        a.line(1000 + i * 70, FLOOR_Y, 1000 + i * 170, PIC_H, "#221c2a", 3)
    for y in (1060, 1125):
        a.line(0, y, PIC_W, y, "#2a2232", 2)
    # the window: night sky, moon, stars, frame
    x0, y0, x1, y1 = WINDOW
    a.rect(x0 - 24, y0 - 24, x1 - x0 + 48, y1 - y0 + 48, "#2c2840", rx=6)
    a.rect(x0, y0, x1 - x0, y1 - y0, a.lin([(0, "#10204a"), (1, "#3a5a8c")]))
    a.circle(1090, 190, 120, a.rad([(0, "#dfe8ff", 0.6), (1, "#dfe8ff", 0)]))
    a.circle(1090, 190, 38, a.rad([(0, "#fffbe8"), (1, "#e6e2c8")], 0.4, 0.4, 0.6))
    a.circle(1078, 182, 8, "#d8d2b4", opacity=0.6)
    a.circle(1102, 204, 5, "#d8d2b4", opacity=0.6)
    for _ in range(26):
        sx, sy = rng.uniform(x0 + 8, x1 - 8), rng.uniform(y0 + 8, y1 - 90)
        a.circle(sx, sy, rng.uniform(1.2, 2.8), "#f4f0ff", opacity=rng.uniform(0.5, 1))
    a.path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s L%s,%s L%s,%s L%s,%s Z" %
           (f(x0), f(y1 - 60), f(x0 + 90), f(y1 - 110), f(x0 + 180), f(y1 - 70), f(x0 + 260), f(y1 - 120), f(x1 - 40),
            f(y1 - 80), f(x1), f(y1 - 100), f(x1), f(y1), f(x0), f(y1)), "#0e1830")
    frame = "#3e3654"
    a.rect(x0 + (x1 - x0) / 2 - 8, y0, 16, y1 - y0, frame)
    a.rect(x0, y0 + (y1 - y0) / 2 - 8, x1 - x0, 16, frame)
    a.rect(x0 - 40, y1, x1 - x0 + 80, 26, a.lin([(0, "#4a4060"), (1, "#2e2840")]), rx=4)
    # moonbeam on the wall and floor
    a.poly([(x0, y1 + 26), (x1, y1 + 26), (1100, PIC_H), (640, PIC_H)],
           a.lin([(0, "#c8d8ff", 0.2), (1, "#c8d8ff", 0.05)]))
    return a.finish((0, 0, PIC_W, PIC_H))


def shelf_unit(a, x0, x1):
    wood = a.lin([(0, lit("#7a5a3c", (x0 + x1) / 2, 500)), (1, lit("#5a4028", (x0 + x1) / 2, 500))], 0, 0, 1, 0)
    a.rect(x0 + 10, 60, x1 - x0 - 20, 820, lit("#3a2c30", (x0 + x1) / 2, 500))
    for y in SHELVES_Y:
        a.rect(x0 + 10, y - 250 + 14, x1 - x0 - 20, 240, lit("#2a2030", (x0 + x1) / 2, y), opacity=0.35)
    for x in (x0, x1 - 24):
        a.rect(x, 50, 24, FLOOR_Y - 50, wood, stroke=lit("#3a2818", x, 500), stroke_width=2)
    for y in SHELVES_Y:
        plank = a.lin([(0, lit("#a07a50", (x0 + x1) / 2, y)), (1, lit("#6a4a2c", (x0 + x1) / 2, y))])
        a.rect(x0 - 10, y, x1 - x0 + 20, 22, plank, stroke=lit("#3a2818", x0, y), stroke_width=2)
        a.rect(x0, y + 22, x1 - x0, 10, "#000000", opacity=0.25)


def shelves_layer():
    a = Art("bg_shelves")
    rng = random.Random(55)
    shelf_unit(a, *LEFT_UNIT)
    shelf_unit(a, *RIGHT_UNIT)
    s1, s2, s3 = SHELVES_Y
    # left unit, top shelf: a row of preserve jars
    for x, w, h, fc, lc in ((120, 70, 120, "#b8322a", "#e8dcc0"), (200, 62, 96, "#d89a2a", "#f0e6c8"),
                            (380, 78, 136, "#6a8a3a", "#e0d0a8"), (470, 60, 90, "#8a3a5a", None),
                            (560, 72, 118, "#d8a040", "#e8dcc0"), (640, 56, 84, "#b8322a", None)):
        glass(a, x, s1, w, h, fc, "#a08050", lc)
    bottle(a, 290, s1, 46, 150, "#3a6a4a")
    # left unit, middle shelf: cheese, bottles, a bowl stack
    cheese_wheel(a, 170, s2, 70)
    bottle(a, 280, s2, 44, 140, "#6a3a2a")
    bottle(a, 330, s2, 40, 120, "#3a5a6a")
    glass(a, 560, s2, 80, 110, "#e8e0c8", "#8a7050", "#d8c8a0")
    for i in range(4):
        a.ellipse(650, s2 - 10 - i * 14, 40, 9, lit(["#c8c0b0", "#a8b8c8"][i % 2], 650, s2),
                  stroke=lit("#6a6a7a", 650, s2), stroke_width=1.5)
    # left unit, bottom shelf: sacks and eggs
    sack(a, 160, s3, 130, 150, "#c8b890", False)
    crate(a, 330, s3, 120, 70, rng, "#f0e8d8")
    glass(a, 460, s3, 64, 100, "#c86a2a", "#a08050", "#e8dcc0")
    sack(a, 600, s3, 120, 130, "#b8a880", False)
    # right unit, top shelf
    for x, w, h, fc, lc in ((1380, 66, 110, "#8a5a2a", "#e8dcc0"), (1460, 60, 92, "#d8a040", None),
                            (1640, 74, 128, "#b8322a", "#f0e6c8"), (1730, 58, 86, "#6a8a3a", None),
                            (1850, 80, 140, "#e8e0c8", "#d8c8a0")):
        glass(a, x, s1, w, h, fc, "#a08050", lc)
    bottle(a, 1560, s1, 44, 146, "#5a3a6a")
    # right unit, middle shelf: the candle, cheese and bread
    candle(a, CANDLE[0], s2)
    cheese_wheel(a, 1560, s2, 64)
    cheese_wheel(a, 1560, s2 - 45, 54)
    cheese_wedge(a, 1690, s2, 90, 56)
    bread(a, 1830, s2, 150, 60)
    # right unit, bottom shelf
    crate(a, 1400, s3, 130, 80, rng, "#c88a3a")
    glass(a, 1540, s3, 70, 110, "#c8b070", "#8a7050", "#e8dcc0")
    glass(a, 1620, s3, 60, 84, "#8a3a5a", "#8a7050", None)
    sack(a, 1800, s3, 150, 150, "#c8b890", False)
    # onion braid hanging from the beam between the units
    for i in range(8):
        yy = 80 + i * 34
        a.line(760, yy - 30, 760 + (i % 2) * 4, yy, lit("#a08a5a", 760, yy), 4)
        a.ellipse(760 + (-14 if i % 2 else 14), yy, 17, 19, a.rad([(0, lit("#e0a860", 760, yy)),
                                                                  (1, lit("#a0602a", 760, yy))], 0.4, 0.3, 0.7))
    return a.finish((0, 0, PIC_W, PIC_H))


def table_layer():
    """The bench under the window with bread and cheese, the sacks of flour, crates on the floor and the
    candle glow over everything."""
    a = Art("bg_table")
    rng = random.Random(555)
    wood = a.lin([(0, lit("#8a6a48", 1000, TABLE_Y)), (1, lit("#5a4028", 1000, TABLE_Y))])
    for x in (800, 1176):
        a.rect(x, TABLE_Y, 24, FLOOR_Y + 40 - TABLE_Y, wood)
    a.rect(770, TABLE_Y, 460, 26, a.lin([(0, lit("#b08a5e", 1000, TABLE_Y)), (1, lit("#6e5034", 1000, TABLE_Y))]),
           stroke=lit("#3a2818", 1000, TABLE_Y), stroke_width=2)
    a.ellipse(1000, TABLE_Y - 4, 130, 10, lit("#e8e0d0", 1000, TABLE_Y), opacity=0.6)
    bread(a, 880, TABLE_Y, 160, 64)
    bread(a, 1110, TABLE_Y, 130, 54)
    cheese_wedge(a, 1180, TABLE_Y, 70, 46)
    a.circle(960, TABLE_Y - 10, 10, lit("#e8d8c0", 960, TABLE_Y))
    # flour sacks on the floor, spilled flour
    a.ellipse(1000, FLOOR_Y + 140, 260, 30, lit("#e8e4dc", 1000, FLOOR_Y + 140), opacity=0.35)
    sack(a, 880, FLOOR_Y + 130, 200, 220)
    sack(a, 1130, FLOOR_Y + 140, 180, 190, "#d0c4a4")
    sack(a, 1010, FLOOR_Y + 170, 170, 150, "#e0d8c4")
    # crates on the floor at both ends
    crate(a, 240, FLOOR_Y + 120, 220, 150, rng, "#b8503a")
    crate(a, 330, FLOOR_Y + 40, 160, 100, rng)
    crate(a, 1640, FLOOR_Y + 140, 200, 140, rng, "#c8a040")
    for i in range(6):
        a.circle(1800 + i * 26, FLOOR_Y + 150 - (i % 2) * 14, 18,
                 a.rad([(0, lit("#c89a5a", 1850, FLOOR_Y + 150)), (1, lit("#8a6030", 1850, FLOOR_Y + 150))],
                       0.4, 0.3, 0.7))
    return a.finish((0, 0, PIC_W, PIC_H))


# overlays --------------------------------------------------------------------------------------

def ov_jar(name, x, y, w, h, fc, lc):
    a = Art(name)
    glass(a, 0, 0, w, h, fc, "#a08050", lc, x, y)
    return a.finish()


def ov_sack(name, x, y, w, h, col):
    a = Art(name)
    # lit() depends on the place, so the sack is drawn with colours for (x, y)
    top = -h
    g = a.rad([(0, lit(shade(col, 0.2), x, y)), (0.7, lit(col, x, y)), (1, lit(shade(col, -0.35), x, y))],
              0.4, 0.35, 0.7)
    a.path("M%s,0 Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,0 Z" %
           (f(-w * 0.45), f(-w * 0.62), f(-h * 0.5), f(-w * 0.2), f(top), f(0), f(top + h * 0.1), f(w * 0.2), f(top),
            f(w * 0.62), f(-h * 0.5), f(w * 0.45)), g, stroke=lit(shade(col, -0.45), x, y), stroke_width=2)
    for i in range(3):
        yy = top + h * (0.35 + i * 0.2)
        a.path("M%s,%s Q0,%s %s,%s" % (f(-w * 0.4), f(yy), f(yy + 10), f(w * 0.4), f(yy)),
               stroke=lit(shade(col, -0.3), x, y), stroke_width=1.2, stroke_opacity=0.5)
    return a.finish()


def ov_with(name, draw, *args):
    a = Art(name)
    draw(a, *args)
    return a.finish()


def crate_board(a, x, y, w, rng=None):
    a.rect(-w / 2, 0, w, 46, a.lin([(0, lit("#b08a5a", x, y)), (1, lit("#7a5a38", x, y))]),
           stroke=lit("#4a3420", x, y), stroke_width=2)
    a.line(-w / 2, 23, w / 2, 23, lit("#5a3e24", x, y), 2.5)


def main():
    pic = LevelPicture("pantry", "05_pantry_mouse.json",
                  {"BaseName": "Pantry Mouse_night", "id": 5, "name": "level_5", "estimatedTime": 150,
                   "IsXReflected": False})
    pic.layer("room", room_layer())
    pic.layer("shelves", shelves_layer())
    pic.layer("table", table_layer())
    s1, s2, s3 = SHELVES_Y

    def on(name, sprite, x, bottom, rot=0, scale=(1, 1)):
        """An item standing with its sprite bottom on a surface at SVG (x, bottom)."""
        return pic.item(name, sprite, world(x, bottom - sprite.h * abs(scale[1]) / 2), rot, scale)

    def cover(name, sprite, x, bottom, order, scale=(1, 1)):
        pic.overlay(name, sprite, world(x, bottom - sprite.h * abs(scale[1]) / 2), order, 0, scale)

    def drawn(name, sprite_name, order, draw, *args):
        """An overlay drawn at its place in picture coordinates, so its light matches the scene."""
        a = Art(sprite_name)
        draw(a, *args)
        sp = a.finish()
        pic.overlay(name, sp, world(sp.box[0] + sp.w / 2, sp.box[1] + sp.h / 2), order)

    def jar_at(name, x, bottom, w, h, fc, lc, order):
        s = ov_jar("jar_" + name, x, bottom, w, h, fc, lc)
        # the sprite's bottom edge is the jar bottom plus the stroke pad
        cover(name, s, x, bottom + 2, order)

    # 1 grey mouse peeking past a jam jar on the left top shelf
    i = on("mouse_01", mouse_peek("peek_grey_l1", "grey", 330, s1), 330, s1 - 2, 0, (0.85, 0.85))
    jar_at("jar_01", 300, s1, 66, 70, "#b8322a", "#e8dcc0", i + 1)
    # 2 brown mouse behind the cheese wheel on the left middle shelf
    i = on("mouse_02", mouse_side("side_brown_l2", "brown", 430, s2), 430, s2, 0, (-0.85, 0.85))
    drawn("cheese_02", "wedge_l2", i + 1, cheese_wedge, 440, s2, 96, 50)
    # 3 grey mouse sitting up between the sacks of the left bottom shelf
    i = on("mouse_03", mouse_front("front_grey_l3", "grey", 500, s3), 525, s3, 0, (0.8, 0.8))
    pic.overlay("sack_03", ov_sack("sack_l3", 520, s3, 110, 60, "#c8b890"), world(520, s3 - 31), i + 1)
    # 4 brown mouse looking out of the crate on the floor, left
    i = on("mouse_04", mouse_peek("peek_brown_f", "brown", 240, FLOOR_Y), 200, FLOOR_Y - 22, 0, (0.9, 0.9))
    pic.overlay("crate_04", ov_with("crate_board_f", crate_board, 240, FLOOR_Y + 120, 220),
                world(240, FLOOR_Y - 30 + 24), i + 1)
    # 5 white mouse among the flour sacks in the moonlight
    i = on("mouse_05", mouse_side("side_white_f", "white", 1000, FLOOR_Y + 80), 1000, FLOOR_Y + 84, 0, (0.85, 0.85))
    pic.overlay("sack_05", ov_sack("sack_f", 1040, FLOOR_Y + 140, 150, 70, "#e0d8c4"), world(1040, FLOOR_Y + 105),
                i + 1)
    # 6 brown mouse between the loaves on the bench
    i = on("mouse_06", mouse_side("side_brown_t", "brown", 1000, TABLE_Y), 995, TABLE_Y, 0, (0.8, 0.8))
    drawn("bread_06", "loaf_t", i + 1, bread, 1035, TABLE_Y, 120, 48)
    # 7 grey mouse on the windowsill behind the flower pot
    i = on("mouse_07", mouse_front("front_grey_w", "grey", 880, WINDOW[3]), 890, WINDOW[3] + 2, 0, (-0.75, 0.75))
    drawn("pot_07", "pot_w", i + 1, flower_pot, 855, WINDOW[3])
    # 8 grey mouse behind a honey jar on the right top shelf
    i = on("mouse_08", mouse_front("front_grey_r1", "grey", 1805, s1), 1805, s1, 0, (0.8, 0.8))
    jar_at("jar_08", 1770, s1, 62, 80, "#d8a040", "#f0e6c8", i + 1)
    # 9 brown mouse nibbling the cheese by the candle, right middle shelf
    i = on("mouse_09", mouse_side("side_brown_r2", "brown", 1470, s2), 1470, s2, 0, (-0.8, 0.8))
    drawn("cheese_09", "wedge_r2", i + 1, cheese_wedge, 1440, s2, 84, 44)
    # 10 grey mouse peeking past the sack on the right bottom shelf
    i = on("mouse_10", mouse_peek("peek_grey_r3", "grey", 1700, s3), 1690, s3 - 36, 12, (-0.85, 0.85))
    pic.overlay("sack_10", ov_sack("sack_r3", 1720, s3, 110, 62, "#c8b890"), world(1720, s3 - 32), i + 1)
    # the candle's glow lies over everything near it, mice included
    glow = Art("candle_glow")
    glow.circle(0, 0, 440, glow.rad([(0, "#ffd890", 0.5), (0.35, "#ffb060", 0.22), (1, "#ffb060", 0)]))
    glow.circle(0, 0, 70, glow.rad([(0, "#fff4c8", 0.9), (1, "#fff4c8", 0)]))
    pic.overlay("candle_glow", glow.finish(), world(CANDLE[0], CANDLE[1]), 990)
    pic.write()


if __name__ == "__main__":
    main()
