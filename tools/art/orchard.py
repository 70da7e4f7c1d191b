#!/usr/bin/env python3
"""Generates the "Orchard Bird" regular level (level 4): an apple orchard in autumn light with twelve
birds hidden among leaves, branches, baskets and a bird house.

Run from the project root: python3 tools/art/orchard.py
Writes content/levels/regular/04_orchard_bird.json, content/pictures/regular/orchard/*.json and
content/sprites/regular/orchard/*.svg, plus two previews (/tmp/orchard_preview.svg and
/tmp/orchard_preview_red.svg, the second with every hidden bird replaced by its red collider).
"""
import math
import os
import random
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (Art, blob_path, fmt2 as f, leaf_path, LevelPicture, PIC_H, PIC_W, world)  # noqa: E402


# ---------------------------------------------------------------------------------------------
# Orchard: birds
# ---------------------------------------------------------------------------------------------

SPECIES = {
    # back, belly, breast, wing, head, cap, cheek, beak, tail
    "robin": dict(back="#8a6a43", belly="#eadcc2", breast="#d8672a", wing="#6d5234", head="#8a6a43",
                  cap=None, cheek=None, beak="#3b2c22", tail="#6a4f33", face=True),
    "sparrow": dict(back="#9b7347", belly="#d2c3a6", breast="#c2ae8c", wing="#6e4b2a", head="#7d6b5c",
                    cap="#8a5a34", cheek="#dcd0b8", beak="#5a4632", tail="#6e4b2a", streaks=True),
    "bluetit": dict(back="#8f9e55", belly="#e6cf55", breast="#e3c444", wing="#5884b8", head="#f2eee0",
                    cap="#4b7cc0", cheek="#f5f2e6", beak="#2f2a28", tail="#4f74a5", stripe="#283a5a"),
    "greattit": dict(back="#7e8f4b", belly="#e2cd52", breast="#dcc141", wing="#6b7a86", head="#2a2a2c",
                     cap="#2a2a2c", cheek="#f4f1e6", beak="#2a2624", tail="#5c6770"),
    "wren": dict(back="#8a5d38", belly="#c9a57c", breast="#b88c5e", wing="#6c4427", head="#8a5d38",
                 cap=None, cheek=None, beak="#4a3424", tail="#6c4427", streaks=True, up_tail=True),
    "nuthatch": dict(back="#7a8ea0", belly="#e8d8bd", breast="#d39a5e", wing="#62778a", head="#7a8ea0",
                     cap=None, cheek="#f0e6d2", beak="#3a3a40", tail="#5d6f80", stripe="#1e2228"),
    "chaffinch": dict(back="#8d6748", belly="#e2b59a", breast="#c67a5f", wing="#5a4a3e", head="#7b8ba3",
                      cap="#7286a3", cheek="#c67a5f", beak="#8e8c80", tail="#4e4036", bars=True),
    "greenfinch": dict(back="#7f8e3c", belly="#c8c66a", breast="#a9ad4b", wing="#5d6a2c", head="#7f8e3c",
                       cap=None, cheek=None, beak="#c9a98a", tail="#59642a", bars=True),
}


def shade(hex_col, k):
    """Lighter (k > 0) or darker (k < 0) version of a colour."""
    r, g, b = int(hex_col[1:3], 16), int(hex_col[3:5], 16), int(hex_col[5:7], 16)
    if k >= 0:
        r, g, b = (int(c + (255 - c) * k) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + k)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


def bird_eye(a, x, y, r=3.8):
    a.circle(x, y, r + 1.2, "#f3ead8", sil=False, opacity=0.55)
    a.circle(x, y, r, "#17120f", sil=False)
    a.circle(x - r * 0.35, y - r * 0.4, r * 0.36, "#ffffff", sil=False)


def mix(c1, c2, k):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(x + (y - x) * k) for x, y in zip(a, b))


def palette(sp, tint):
    """The species colours pulled toward the tone of the spot where the bird sits."""
    c = dict(SPECIES[sp])
    if tint:
        for k, v in c.items():
            if isinstance(v, str) and v.startswith("#"):
                c[k] = mix(v, tint[0], tint[1])
    return c


def bird_side(name, sp, tint=None):
    """A perched bird in profile facing left, feet at the bottom of the sprite."""
    c = palette(sp, tint)
    a = Art(name)
    back = a.rad([(0, shade(c["back"], 0.25)), (0.7, c["back"]), (1, shade(c["back"], -0.25))], 0.4, 0.3, 0.7)
    belly = a.rad([(0, shade(c["belly"], 0.3)), (1, c["belly"])], 0.4, 0.4, 0.6)
    wing = a.lin([(0, shade(c["wing"], 0.15)), (1, shade(c["wing"], -0.25))], 0, 0, 1, 1)
    tail = c["tail"]
    if c.get("up_tail"):
        a.poly([(22, -8), (40, -42), (50, -38), (32, 2)], tail, stroke=shade(tail, -0.3), stroke_width=1.5)
    else:
        a.poly([(26, -2), (64, 16), (60, 26), (22, 10)], tail, stroke=shade(tail, -0.3), stroke_width=1.5)
    # legs behind the body
    for lx in (-6, 6):
        a.line(lx, 18, lx - 2, 32, "#6b4f40", 2.6)
        a.line(lx - 2, 32, lx - 9, 34, "#6b4f40", 2.2)
        a.line(lx - 2, 32, lx + 4, 34, "#6b4f40", 2.2)
    a.ellipse(0, 0, 34, 23, back, rot=-14, stroke=shade(c["back"], -0.35), stroke_width=1.5)
    a.ellipse(-10, 8, 24, 14, belly, rot=-22, sil=False)
    if c.get("face"):
        a.ellipse(-22, -4, 17, 16, c["breast"], rot=-20, sil=False)
    else:
        a.ellipse(-20, 2, 15, 12, c["breast"], rot=-25, sil=False, opacity=0.85)
    if c.get("streaks"):
        for i in range(5):
            a.path("M%s,%s Q%s,%s %s,%s" % (f(-2 + i * 7), f(-10 + i), f(2 + i * 7), f(-4 + i), f(4 + i * 7),
                                           f(2 + i)), stroke=shade(c["wing"], -0.3), stroke_width=1.6)
    a.path("M-8,-12 Q18,-22 44,4 Q24,14 -4,8 Z", wing, stroke=shade(c["wing"], -0.4), stroke_width=1.2)
    for i in range(3):
        a.path("M%s,%s Q%s,%s %s,%s" % (f(8 + i * 8), f(-8 + i * 3), f(20 + i * 6), f(-2 + i * 3),
                                       f(34 + i * 2), f(4)), stroke=shade(c["wing"], -0.45), stroke_width=1.2)
    if c.get("bars"):
        a.path("M0,-6 Q14,-12 28,-2", stroke=shade(c["wing"], 0.6), stroke_width=3)
    # head
    head = a.rad([(0, shade(c["head"], 0.25)), (1, c["head"])], 0.4, 0.35, 0.65)
    a.circle(-28, -20, 17, head, stroke=shade(c["head"], -0.35), stroke_width=1.5)
    if c.get("face"):
        a.path("M-43,-20 Q-40,-8 -28,-4 Q-18,-6 -16,-14 Q-26,-12 -32,-20 Z", c["breast"])
    if c.get("cap"):
        a.path("M-44,-24 Q-40,-40 -26,-38 Q-14,-36 -11,-24 Q-28,-30 -44,-24 Z", c["cap"])
    if c.get("cheek"):
        a.ellipse(-26, -15, 8, 5.5, c["cheek"], sil=False)
    if c.get("stripe"):
        a.path("M-44,-23 Q-32,-24 -16,-18", stroke=c["stripe"], stroke_width=3)
    bird_eye(a, -34, -22)
    a.poly([(-43, -24), (-56, -19), (-43, -15)], c["beak"], stroke=shade(c["beak"], -0.4), stroke_width=1)
    return a.finish()


def bird_front(name, sp, tint=None):
    """A fluffed bird facing the viewer, feet at the bottom."""
    c = palette(sp, tint)
    a = Art(name)
    back = a.rad([(0, shade(c["back"], 0.2)), (1, shade(c["back"], -0.2))], 0.5, 0.3, 0.7)
    belly = a.rad([(0, shade(c["belly"], 0.35)), (1, c["belly"])], 0.5, 0.4, 0.6)
    a.poly([(-8, 30), (8, 30), (12, 46), (-12, 46)], c["tail"])
    for lx in (-9, 9):
        a.line(lx, 30, lx, 44, "#6b4f40", 2.6)
        a.line(lx, 44, lx - 6, 46, "#6b4f40", 2.2)
        a.line(lx, 44, lx + 6, 46, "#6b4f40", 2.2)
    a.ellipse(0, 6, 31, 30, back, stroke=shade(c["back"], -0.35), stroke_width=1.5)
    a.ellipse(0, 12, 22, 22, belly, sil=False)
    a.ellipse(0, -2, 18, 11, c["breast"], sil=False)
    wing = a.lin([(0, shade(c["wing"], 0.1)), (1, shade(c["wing"], -0.3))])
    a.path("M-30,-4 Q-36,18 -20,32 Q-22,10 -14,-8 Z", wing)
    a.path("M30,-4 Q36,18 20,32 Q22,10 14,-8 Z", wing)
    head = a.rad([(0, shade(c["head"], 0.25)), (1, c["head"])], 0.45, 0.35, 0.65)
    a.circle(0, -24, 19, head, stroke=shade(c["head"], -0.35), stroke_width=1.5)
    if c.get("face"):
        a.ellipse(0, -16, 14, 10, c["breast"], sil=False)
    if c.get("cap"):
        a.path("M-17,-30 Q-14,-46 0,-44 Q14,-46 17,-30 Q0,-36 -17,-30 Z", c["cap"])
    if c.get("cheek"):
        a.ellipse(-10, -19, 6, 5, c["cheek"], sil=False)
        a.ellipse(10, -19, 6, 5, c["cheek"], sil=False)
    bird_eye(a, -7, -27, 3.4)
    bird_eye(a, 7, -27, 3.4)
    a.poly([(-4, -22), (4, -22), (0, -14)], c["beak"])
    return a.finish()


def bird_head(name, sp, tint=None):
    """Only a head and shoulders, for a bird peeking from a hole or between leaves (faces left)."""
    c = palette(sp, tint)
    a = Art(name)
    back = a.rad([(0, shade(c["back"], 0.2)), (1, shade(c["back"], -0.25))], 0.5, 0.3, 0.7)
    a.ellipse(6, 22, 30, 16, back)
    a.ellipse(-2, 24, 16, 10, c["breast"], sil=False)
    head = a.rad([(0, shade(c["head"], 0.25)), (1, c["head"])], 0.4, 0.35, 0.65)
    a.circle(0, 0, 22, head, stroke=shade(c["head"], -0.35), stroke_width=1.5)
    if c.get("face"):
        a.path("M-20,2 Q-14,20 2,20 Q10,14 8,6 Q-4,8 -12,-2 Z", c["breast"])
    if c.get("cap"):
        a.path("M-21,-4 Q-16,-24 0,-23 Q16,-22 21,-6 Q0,-12 -21,-4 Z", c["cap"])
    if c.get("cheek"):
        a.ellipse(3, 6, 11, 7.5, c["cheek"], sil=False)
    if c.get("stripe"):
        a.path("M-20,-3 Q-6,-4 14,3", stroke=c["stripe"], stroke_width=3.5)
    bird_eye(a, -7, -3, 4.4)
    a.poly([(-18, -6), (-34, 0), (-18, 4)], c["beak"], stroke=shade(c["beak"], -0.4), stroke_width=1)
    return a.finish()


# ---------------------------------------------------------------------------------------------
# Orchard: scene
# ---------------------------------------------------------------------------------------------

LEAF_TONES = ["#6f8a36", "#86993d", "#a3a041", "#c0a040", "#c98a35", "#9a7a32", "#5f7a30"]
APPLE_TONES = [("#d8452c", "#f1a04a"), ("#c8322a", "#e8804a"), ("#e0a43a", "#f5d46a"), ("#b93a2a", "#e86a3a")]
TREES = [(270, 1130, 370, 300), (1000, 1140, 350, 330), (1730, 1130, 380, 300)]  # trunk x, base y, crown cy, r
BIRDHOUSE = (1885, 770)  # centre of the front board with the hole
LADDER = ((1190, 1165), (1075, 470))  # bottom and top centre


def apple(a, x, y, r, tones, sil=False):
    g = a.rad([(0, tones[1]), (0.55, tones[0]), (1, shade(tones[0], -0.35))], 0.35, 0.3, 0.75)
    a.circle(x, y, r, g, sil=sil)
    a.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y - r * 0.7), f(x + r * 0.1), f(y - r * 1.2), f(x + r * 0.35),
                                   f(y - r * 1.35)), stroke="#5a3d22", stroke_width=max(1.5, r * 0.14))
    a.circle(x - r * 0.35, y - r * 0.3, r * 0.2, "#ffffff", sil=False, opacity=0.35)


def leaf(a, rng, x, y, length, angle, tone=None):
    tone = tone or rng.choice(LEAF_TONES)
    g = a.lin([(0, shade(tone, 0.25)), (1, shade(tone, -0.2))], 0, 0, 1, 1)
    a.path(leaf_path(x, y, length, angle), g, sil=True, stroke=shade(tone, -0.35), stroke_width=1)
    rad = math.radians(angle)
    a.path("M%s,%s L%s,%s" % (f(x), f(y), f(x + math.cos(rad) * length * 0.85), f(y + math.sin(rad) * length * 0.85)),
           stroke=shade(tone, -0.3), stroke_width=0.9, stroke_opacity=0.7)


def sky_layer():
    a = Art("bg_sky")
    rng = random.Random(4)
    a.rect(0, 0, PIC_W, PIC_H, a.lin([(0, "#9fc3d3"), (0.35, "#d9dcc0"), (0.55, "#f6d9a2"), (0.6, "#f2c98a"),
                                      (1, "#f0c080")]))
    a.circle(1580, 250, 420, a.rad([(0, "#fff6d6", 0.95), (0.3, "#ffe7a6", 0.55), (1, "#ffd98a", 0)]))
    a.circle(1580, 250, 60, "#fff3cf", opacity=0.9)
    for cx, cy, r in ((380, 140, 90), (520, 110, 70), (1180, 170, 80), (1290, 150, 60), (860, 60, 55)):
        a.path(blob_path(cx, cy, r, 9, rng, 0.25), "#fff8e8", opacity=0.55)
    # far hills in autumn haze
    a.path("M0,600 Q200,500 420,560 Q640,610 860,540 Q1080,480 1300,560 Q1520,620 1760,540 Q1900,500 2000,530 "
           "L2000,700 L0,700 Z", a.lin([(0, "#c9b88a"), (1, "#b2a470")]))
    a.path("M0,640 Q260,580 520,630 Q800,680 1100,610 Q1400,560 1700,630 Q1880,660 2000,620 L2000,720 L0,720 Z",
           a.lin([(0, "#b6ad6a"), (1, "#a39c58")]))
    # distant tree row
    for i in range(34):
        x = i * 61 + rng.uniform(-15, 15)
        y = 640 + rng.uniform(-8, 12) + 20 * math.sin(i * 0.7)
        r = rng.uniform(22, 36)
        tone = rng.choice(["#9c9a58", "#a99a4e", "#b2934a", "#8f9152"])
        a.path(blob_path(x, y - r * 0.6, r, 7, rng, 0.2), tone, opacity=0.85)
    # the ground of the orchard
    a.rect(0, 680, PIC_W, 520, a.lin([(0, "#b7ae52"), (0.3, "#9da446"), (1, "#6f8634")]))
    for i in range(26):
        x = rng.uniform(0, 2000)
        y = rng.uniform(720, 1180)
        a.ellipse(x, y, rng.uniform(60, 160), rng.uniform(8, 18), "#5f7a2e", opacity=0.18)
    # a worn path through the grass
    a.path("M760,1200 Q860,980 980,860 Q1060,780 1180,720 L1240,720 Q1150,800 1110,880 Q1020,1040 1000,1200 Z",
           a.lin([(0, "#d7c18a", 0.6), (1, "#c2a56c", 0.85)]))
    return a.finish((0, 0, PIC_W, PIC_H))


def back_layer():
    """Young trees further back and a wooden fence across the orchard."""
    a = Art("bg_back")
    rng = random.Random(40)
    for x, y, r in ((600, 640, 80), (1370, 650, 75), (120, 660, 60), (1560, 655, 55), (860, 645, 50)):
        a.path("M%s,%s L%s,%s" % (f(x), f(y + 70), f(x), f(y - r * 0.3)), stroke="#6a5238", stroke_width=10)
        crown = a.rad([(0, "#b6a24c"), (1, "#8a8a3c")], 0.4, 0.35, 0.7)
        a.path(blob_path(x, y - r * 0.6, r, 9, rng, 0.16), crown)
        for _ in range(6):
            a.circle(x + rng.uniform(-r * 0.7, r * 0.7), y - r * 0.6 + rng.uniform(-r * 0.5, r * 0.5), 5,
                     rng.choice(["#c8553a", "#d89a3a"]), opacity=0.8)
    # fence: posts and two rails
    rail = a.lin([(0, "#a58358"), (1, "#7a5c3a")])
    for y in (690, 725):
        a.path("M0,%d Q500,%d 1000,%d Q1500,%d 2000,%d L2000,%d Q1500,%d 1000,%d Q500,%d 0,%d Z" %
               (y, y - 6, y, y + 6, y, y + 9, y + 15, y + 9, y + 3, y + 9), rail, stroke="#5e4530", stroke_width=1)
    post = a.lin([(0, "#9c7a50"), (0.5, "#b89466"), (1, "#6e5234")], 0, 0, 1, 0)
    for i in range(11):
        x = 40 + i * 192
        a.rect(x - 9, 660, 18, 95, post, rx=3, stroke="#5a4230", stroke_width=1.2)
        a.path("M%d,660 L%d,652 L%d,660 Z" % (x - 9, x, x + 9), "#8a6a44")
    for _ in range(80):
        x = rng.uniform(0, 2000)
        a.path("M%s,760 Q%s,%s %s,%s" % (f(x), f(x + rng.uniform(-6, 6)), f(745), f(x + rng.uniform(-10, 10)),
                                         f(rng.uniform(722, 740))), stroke=rng.choice(["#7a8d38", "#9a9c44"]),
               stroke_width=2.5)
    return a.finish((0, 0, PIC_W, PIC_H))


def tree_layer():
    """The three big apple trees: trunks, branches, leafy crowns and apples."""
    a = Art("bg_trees")
    rng = random.Random(400)
    bark = a.lin([(0, "#5d4330"), (0.35, "#8a6a4a"), (0.7, "#6e523a"), (1, "#4a3424")], 0, 0, 1, 0)
    for (tx, base, cy, r) in TREES:
        a.ellipse(tx - 40, base - 20, r * 1.0, 55, "#3e5020", opacity=0.3)
        # crown backdrop
        a.path(blob_path(tx, cy, r * 1.02, 14, rng, 0.12),
               a.rad([(0, "#7d8a38"), (1, "#4f6326")], 0.5, 0.55, 0.6))
        # trunk and main limbs
        a.path("M%s,%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s Z" %
               (f(tx - 42), f(base), f(tx - 20), f(cy + r * 0.6), f(tx - 14), f(cy + r * 0.25),
                f(tx + 14), f(cy + r * 0.25), f(tx + 22), f(cy + r * 0.6), f(tx + 46), f(base)),
               bark, stroke="#3f2c1e", stroke_width=2)
        for i in range(5):
            yy = base - 40 - i * 70
            a.path("M%s,%s Q%s,%s %s,%s" % (f(tx - 10 + rng.uniform(-6, 6)), f(yy), f(tx - 4), f(yy - 30),
                                           f(tx - 12), f(yy - 60)), stroke="#3f2c1e", stroke_width=2,
                   stroke_opacity=0.6)
        # roots
        for dx in (-70, -40, 50, 80):
            a.path("M%s,%s Q%s,%s %s,%s" % (f(tx + dx * 0.3), f(base - 30), f(tx + dx * 0.7), f(base - 8),
                                           f(tx + dx), f(base + 4)), stroke="#5d4330", stroke_width=12)
        for ang in (-150, -120, -60, -30, -95):
            rad = math.radians(ang)
            x1, y1 = tx, cy + r * 0.3
            x2, y2 = tx + math.cos(rad) * r * 0.85, cy + r * 0.3 + math.sin(rad) * r * 0.75
            a.path("M%s,%s Q%s,%s %s,%s" % (f(x1), f(y1), f((x1 + x2) / 2 + rng.uniform(-20, 20)),
                                           f((y1 + y2) / 2 + 20), f(x2), f(y2)), stroke="#5d4330",
                   stroke_width=14, stroke_linecap="round")
        # leaf masses, back to front, darker to lighter
        for layer, (n, rr, tones) in enumerate(((9, 0.42, ["#5f7a2e", "#6c8433"]),
                                                (11, 0.34, ["#7f9238", "#98993c", "#a5943a"]),
                                                (10, 0.26, ["#a8a040", "#c3a042", "#c98a35", "#9fae48"]))):
            for i in range(n):
                ang = 2 * math.pi * i / n + layer * 0.4
                dist = r * rng.uniform(0.25, 0.62)
                bx, by = tx + math.cos(ang) * dist, cy + math.sin(ang) * dist * 0.8
                tone = rng.choice(tones)
                g = a.rad([(0, shade(tone, 0.22)), (0.7, tone), (1, shade(tone, -0.2))], 0.4, 0.3, 0.75)
                a.path(blob_path(bx, by, r * rr * rng.uniform(0.8, 1.1), 10, rng, 0.2), g)
        a.ellipse(tx + r * 0.3, cy - r * 0.35, r * 0.55, r * 0.4, a.rad([(0, "#ffe6a0", 0.45), (1, "#ffe6a0", 0)]),
                  sil=False)
        for _ in range(60):
            ang = rng.uniform(0, 2 * math.pi)
            dist = r * math.sqrt(rng.uniform(0, 1)) * 0.95
            leaf(a, rng, tx + math.cos(ang) * dist, cy + math.sin(ang) * dist * 0.85, rng.uniform(16, 24),
                 rng.uniform(0, 360))
        for _ in range(16):
            ang = rng.uniform(0, 2 * math.pi)
            dist = r * math.sqrt(rng.uniform(0.05, 1)) * 0.85
            apple(a, tx + math.cos(ang) * dist, cy + math.sin(ang) * dist * 0.8, rng.uniform(11, 15),
                  rng.choice(APPLE_TONES))
    # perches that stick out of the crowns (the birds sit on them)
    for (x1, y1, x2, y2, w) in ((440, 500, 640, 455, 11), (1560, 585, 1385, 545, 11), (1250, 360, 1385, 320, 8)):
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x1), f(y1), f((x1 + x2) / 2), f((y1 + y2) / 2 - 10), f(x2), f(y2)),
               stroke="#5d4330", stroke_width=w, stroke_linecap="round")
        leaf(a, rng, x2, y2, 22, -30)
        leaf(a, rng, x2, y2, 20, 40)
    return a.finish((0, 0, PIC_W, PIC_H))


def basket(a, x, y, w, h, tilt=0, rng=None):
    wicker = a.lin([(0, "#c89a58"), (0.5, "#a87a3e"), (1, "#7e5a2c")])
    g = '<g transform="rotate(%s %s %s)">' % (f(tilt), f(x), f(y))
    a.raw(g)
    for i in range(6):
        apple(a, x - w * 0.38 + i * w * 0.15, y - h * 0.5 - (6 if i % 2 else 0), w * 0.09,
              APPLE_TONES[(i + (rng.randint(0, 3) if rng else 0)) % 4])
    a.path("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" %
           (f(x - w / 2), f(y - h / 2), f(x + w / 2), f(y - h / 2), f(x + w * 0.44), f(y + h / 2),
            f(x + w * 0.3), f(y + h / 2), f(x - w * 0.3), f(y + h / 2 + 4), f(x - w / 2), f(y - h / 2)),
           wicker, stroke="#5e4020", stroke_width=2)
    for i in range(1, 4):
        yy = y - h / 2 + i * h / 4
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x - w * 0.47), f(yy), f(x), f(yy + 6), f(x + w * 0.47), f(yy)),
               stroke="#6e4c24", stroke_width=2, stroke_opacity=0.7)
    a.rect(x - w / 2 - 4, y - h / 2 - 6, w + 8, 12, "#b98a4c", rx=6, stroke="#5e4020", stroke_width=1.5)
    a.raw("</g>")


def ladder(a):
    (bx, by), (tx, ty) = LADDER
    dx, dy = tx - bx, ty - by
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * 42, dx / length * 42
    wood = "#b58a56"
    for s in (-1, 1):
        a.line(bx + nx * s, by + ny * s, tx + nx * s, ty + ny * s, "#6e4e2e", 15)
        a.line(bx + nx * s, by + ny * s, tx + nx * s, ty + ny * s, wood, 10)
    for i in range(1, 11):
        t = i / 11.0
        px, py = bx + dx * t, by + dy * t
        a.line(px - nx, py - ny, px + nx, py + ny, "#6e4e2e", 10)
        a.line(px - nx, py - ny, px + nx, py + ny, "#c49a62", 6)


def birdhouse_board(a, x, y):
    """The front board of the bird house with its round hole (even-odd), centred at (x, y)."""
    board = a.lin([(0, "#b08a5a"), (1, "#8a6a42")], 0, 0, 1, 0)
    d = ("M%s,%s L%s,%s L%s,%s L%s,%s Z M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z" %
         (f(x - 58), f(y - 70), f(x + 58), f(y - 70), f(x + 58), f(y + 80), f(x - 58), f(y + 80),
          f(x - 27), f(y - 12), f(x - 27), f(y - 39), f(x), f(y - 39), f(x + 27), f(y - 39), f(x + 27), f(y - 12),
          f(x + 27), f(y + 15), f(x), f(y + 15), f(x - 27), f(y + 15), f(x - 27), f(y - 12)))
    a.path(d, board, fill_rule="evenodd", stroke="#5a3e24", stroke_width=2)
    a.path("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x - 58), f(y + 30), f(x + 58), f(y + 30), f(x - 58), f(y + 55),
                                            f(x + 58), f(y + 55)), stroke="#6e5032", stroke_width=1.5)
    a.line(x - 8, y + 40, x + 8, y + 40, "#6e4e2e", 5)


def crate(a, x, y, w, h, rng):
    for i in range(4):
        apple(a, x - w * 0.33 + i * w * 0.22, y - h / 2 - 4, w * 0.1, APPLE_TONES[rng.randint(0, 3)])
    a.rect(x - w / 2, y - h / 2, w, h, a.lin([(0, "#c49a62"), (1, "#8e6a3e")]), stroke="#5e4020", stroke_width=2)
    for k in (1, 2):
        a.line(x - w / 2, y - h / 2 + k * h / 3, x + w / 2, y - h / 2 + k * h / 3, "#6e4e2e", 2)
    a.line(x - w / 2 + 6, y - h / 2 + 4, x + w / 2 - 6, y + h / 2 - 4, "#7a5a34", 5)


def wheelbarrow(a, x, y):
    a.line(x + 40, y + 10, x + 150, y + 40, "#6e4e2e", 8)
    a.line(x - 60, y + 20, x - 70, y + 62, "#5a4230", 6)
    a.circle(x - 80, y + 58, 26, "#4a3a2e", stroke="#2e241c", stroke_width=3)
    a.circle(x - 80, y + 58, 8, "#8a7a64")
    a.path("M%s,%s L%s,%s L%s,%s L%s,%s Z" % (f(x - 110), f(y - 30), f(x + 70), f(y - 30), f(x + 40), f(y + 30),
                                              f(x - 80), f(y + 30)),
           a.lin([(0, "#a04a34"), (1, "#6e3224")]), stroke="#3e1e14", stroke_width=2)
    for i in range(5):
        apple(a, x - 80 + i * 32, y - 36 - (i % 2) * 6, 15, APPLE_TONES[i % 4])


def front_layer():
    a = Art("bg_front")
    rng = random.Random(4000)
    # dappled light and mid-ground grass tufts give the lawn some depth
    for _ in range(14):
        a.ellipse(rng.uniform(0, 2000), rng.uniform(780, 1050), rng.uniform(60, 140), rng.uniform(10, 22),
                  "#f0e08a", opacity=0.12)
    for _ in range(70):
        x, y = rng.uniform(0, 2000), rng.uniform(760, 1080)
        k = (y - 700) / 500.0
        for j in range(5):
            a.path("M%s,%s Q%s,%s %s,%s" % (f(x + j * 4 * k), f(y), f(x + j * 4 * k), f(y - 14 * k),
                                           f(x + (j - 2) * 8 * k), f(y - 30 * k)),
                   stroke=rng.choice(["#6f8a34", "#86993d", "#5c7a2e"]), stroke_width=2)
    crate(a, 1530, 930, 110, 70, rng)
    crate(a, 1590, 980, 110, 70, rng)
    wheelbarrow(a, 470, 880)
    ladder(a)
    basket(a, 640, 1075, 170, 100, 0, rng)
    basket(a, 1430, 1110, 150, 86, -8, rng)
    # the bird house on its post
    hx, hy = BIRDHOUSE
    a.rect(hx - 9, hy + 70, 18, 460, a.lin([(0, "#6e5234"), (0.5, "#9a7a52"), (1, "#5a4230")], 0, 0, 1, 0))
    a.rect(hx - 62, hy - 70, 124, 150, "#7a5a38")
    a.circle(hx, hy - 12, 27, "#1c120c")
    birdhouse_board(a, hx, hy)
    a.path("M%s,%s L%s,%s L%s,%s Z" % (f(hx - 82), f(hy - 62), f(hx), f(hy - 140), f(hx + 82), f(hy - 62)),
           a.lin([(0, "#a0503a"), (1, "#6e3224")]), stroke="#4a2418", stroke_width=2)
    # fallen apples, leaves, flowers, stones and grass along the front
    for _ in range(22):
        apple(a, rng.uniform(60, 1960), rng.uniform(1110, 1185), rng.uniform(10, 14), rng.choice(APPLE_TONES))
    for _ in range(40):
        leaf(a, rng, rng.uniform(0, 2000), rng.uniform(880, 1190), rng.uniform(14, 20), rng.uniform(0, 360),
             rng.choice(["#c98a35", "#c0a040", "#b86a2e", "#a3a041"]))
    for sx, sy, sr in ((120, 1150, 34), (1560, 1160, 28), (820, 1170, 24), (1990, 1150, 30)):
        a.ellipse(sx, sy, sr * 1.4, sr, a.rad([(0, "#c9bfa8"), (1, "#857a68")], 0.4, 0.3, 0.7))
    for _ in range(230):
        x = rng.uniform(0, 2000)
        y = 1200 - rng.uniform(0, 30)
        h = rng.uniform(25, 70)
        a.path("M%s,%s Q%s,%s %s,%s" % (f(x), f(y), f(x + rng.uniform(-8, 8)), f(y - h * 0.6),
                                       f(x + rng.uniform(-22, 22)), f(y - h)),
               stroke=rng.choice(["#6f8a34", "#86993d", "#a3a444", "#5c7a2e"]), stroke_width=3)
    for _ in range(26):
        x, y = rng.uniform(30, 1970), rng.uniform(1120, 1170)
        col = rng.choice(["#9a7ac8", "#e8d05a", "#f2efe0", "#c86aa0"])
        a.line(x, y, x, y + 40, "#6a8a34", 2.5)
        for k in range(7):
            ang = k * 2 * math.pi / 7
            a.ellipse(x + 7 * math.cos(ang), y + 7 * math.sin(ang), 6, 3, col, rot=math.degrees(ang))
        a.circle(x, y, 4, "#e8a030")
    return a.finish((0, 0, PIC_W, PIC_H))


# overlays -------------------------------------------------------------------------------------

def leaf_cluster(name, seed, tones, apples=0, twig=True):
    a = Art(name)
    rng = random.Random(seed)
    if twig:
        a.path("M-70,8 Q-10,-6 60,10", stroke="#5d4330", stroke_width=6, stroke_linecap="round")
    for i in range(15):
        ang = rng.uniform(0, 360)
        x, y = rng.uniform(-55, 50), rng.uniform(-20, 20)
        leaf(a, rng, x, y, rng.uniform(26, 38), ang, rng.choice(tones))
    for i in range(apples):
        apple(a, -20 + i * 34, 22 + (i % 2) * 8, 14, APPLE_TONES[(seed + i) % 4])
    return a.finish()


def grass_tuft(name, seed, tones, width=140, height=70):
    a = Art(name)
    rng = random.Random(seed)
    for i in range(24):
        x = rng.uniform(-width / 2 + 10, width / 2 - 10)
        h = rng.uniform(height * 0.5, height)
        a.path("M%s,0 Q%s,%s %s,%s" % (f(x), f(x + rng.uniform(-5, 5)), f(-h * 0.6), f(x + rng.uniform(-18, 18)),
                                       f(-h)), stroke=rng.choice(tones), stroke_width=3.5)
    return a.finish()


def apple_heap(name):
    a = Art(name)
    for i, (x, y) in enumerate(((-30, 4), (0, 0), (30, 5), (-14, -16), (16, -14))):
        apple(a, x, y, 17, APPLE_TONES[i % 4])
    return a.finish()


def rail_piece(name):
    a = Art(name)
    a.line(0, -80, 0, 80, "#6e4e2e", 15)
    a.line(0, -80, 0, 80, "#b58a56", 10)
    return a.finish()


def board_piece(name):
    a = Art(name)
    birdhouse_board(a, 0, 0)
    return a.finish()


def main():
    pic = LevelPicture("orchard", "04_orchard_bird.json",
                  {"BaseName": "Orchard Bird", "id": 4, "name": "level_4", "estimatedTime": 180,
                   "IsXReflected": False})
    pic.layer("sky", sky_layer())
    pic.layer("back_trees", back_layer())
    pic.layer("apple_trees", tree_layer())
    pic.layer("front", front_layer())

    green = ["#6f8a36", "#86993d", "#7f9238", "#5f7a30"]
    autumn = ["#a8a040", "#c3a042", "#c98a35", "#9fae48", "#b86a2e"]
    leaves_a = leaf_cluster("leaves_green", 1, green, 1)
    leaves_b = leaf_cluster("leaves_autumn", 2, autumn, 2)
    leaves_c = leaf_cluster("leaves_mixed", 3, green + autumn, 0, twig=False)
    tuft = grass_tuft("grass_tuft", 5, ["#6f8a34", "#86993d", "#a3a444", "#5c7a2e"])
    heap = apple_heap("apple_heap")
    rail = rail_piece("ladder_rail")
    board = board_piece("birdhouse_board")

    def place(name, sprite, sx, sy, rot=0, scale=(1, 1)):
        return pic.item(name, sprite, world(sx, sy), rot, scale)

    def cover(name, sprite, sx, sy, order, rot=0, scale=(1, 1)):
        pic.overlay(name, sprite, world(sx, sy), order, rot, scale)

    leafy = ("#8a9438", 0.3)
    bark = ("#6e523a", 0.3)
    earth = ("#9a8a4a", 0.25)
    # 1 robin on the branch that leaves the left crown
    i = place("bird_01", bird_side("robin_side", "robin", leafy), 560, 430, 0, (-0.9, 0.9))
    cover("leaves_01", leaves_b, 520, 445, i + 1, 10)
    # 2 blue tit peeking out between the leaves of the left crown
    i = place("bird_02", bird_head("bluetit_head", "bluetit", leafy), 170, 250, -10, (0.9, 0.9))
    cover("leaves_02", leaves_a, 180, 285, i + 1, -5)
    # 3 wren among the roots of the left tree
    i = place("bird_03", bird_side("wren_side", "wren", earth), 345, 1085, 0, (-0.8, 0.8))
    cover("grass_03", tuft, 335, 1130, i + 1)
    # 4 sparrow on the basket rim, apples in front of its feet
    i = place("bird_04", bird_side("sparrow_side", "sparrow", earth), 655, 995, 0, (0.9, 0.9))
    cover("apples_04", heap, 675, 1022, i + 1)
    # 5 chaffinch on the fence between the trees, a twig of leaves in front
    i = place("bird_05", bird_side("chaffinch_side", "chaffinch", earth), 625, 655, 0, (-0.75, 0.75))
    cover("leaves_05", leaves_c, 585, 690, i + 1, 15, (0.8, 0.8))
    # 6 blue tit inside the middle crown
    i = place("bird_06", bird_side("bluetit_side", "bluetit", leafy), 870, 270, 8, (0.85, 0.85))
    cover("leaves_06", leaves_b, 895, 300, i + 1, -20)
    # 7 nuthatch climbing head first down the middle trunk
    i = place("bird_07", bird_side("nuthatch_side", "nuthatch", bark), 1003, 830, 80, (0.8, 0.8))
    cover("leaves_07", leaves_c, 1012, 880, i + 1, 70, (0.6, 0.6))
    # 8 sparrow on a ladder rung, half behind the left rail
    i = place("bird_08", bird_front("sparrow_front", "sparrow", bark), 1100, 790, 0, (0.85, 0.85))
    cover("rail_08", rail, 1088, 802, i + 1, 9.4)
    # 9 robin pecking among the fallen apples
    i = place("bird_09", bird_side("robin_side", "robin", leafy), 1275, 1110, 18, (0.85, 0.85))
    cover("grass_09", tuft, 1285, 1160, i + 1, 0, (1.1, 0.9))
    # 10 greenfinch in the right crown
    i = place("bird_10", bird_front("greenfinch_front", "greenfinch", leafy), 1820, 320, -6, (0.85, 0.85))
    cover("leaves_10", leaves_a, 1810, 360, i + 1, 5, (-1, 1))
    # 11 sparrow on the branch leaving the right crown
    i = place("bird_11", bird_side("sparrow_side", "sparrow", earth), 1420, 505, 0, (0.9, 0.9))
    cover("leaves_11", leaves_c, 1470, 535, i + 1, -12)
    # 12 great tit looking out of the bird house hole
    hx, hy = BIRDHOUSE
    i = place("bird_12", bird_head("greattit_head", "greattit"), hx + 2, hy - 8, 0, (-0.9, 0.9))
    bx, by = board.box[0] + board.w / 2, board.box[1] + board.h / 2
    cover("birdhouse_12", board, hx + bx, hy + by, i + 1)
    pic.write()


if __name__ == "__main__":
    main()
