#!/usr/bin/env python3
"""Generates the "Hillside Sheep" regular level (level 6): rolling green hills with stone walls, bushes,
a shepherd hut, clouds and flowers, with eight sheep blending into clouds, bushes and rocks.
The level config sets IsXReflected (the game mirrors the picture); it is drawn the normal way round.

Run from the project root: python3 tools/art/hillside.py
Writes content/levels/regular/06_hillside_sheep.json, content/pictures/regular/hillside/*.json and
content/sprites/regular/hillside/*.svg, plus two previews (/tmp/hillside_preview.svg and
/tmp/hillside_preview_red.svg, the second with every hidden sheep replaced by its red collider).
"""
import math
import os
import random
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (Art, blob_path, fmt2 as f, LevelPicture, mix, PIC_H, PIC_W, shade, world)  # noqa: E402


# ---------------------------------------------------------------------------------------------
# Hillside: palette and scenery pieces
# ---------------------------------------------------------------------------------------------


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


def main():
    pic = LevelPicture("hillside", "06_hillside_sheep.json",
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
