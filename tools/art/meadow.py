#!/usr/bin/env python3
"""Generates the "Meadow Cat" regular level (level 1, the tutorial level).

Writes the level config, the background and items pictures and every sprite under content/, plus two
composite previews under /tmp (meadow_preview.svg and meadow_preview_red.svg, the second with the hidden
cats painted bright red). Run from the project root: python3 tools/art/meadow.py

Units, pivot-centred sprites and colliders follow the kit's Doc conventions (artkit.py).
"""
import math
import os
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (daisy_field, Doc, DocLevel, flower, fmt1 as f, grass_blades, PIC_H as H, PIC_W as W,
                    PoseBuilder, Rand, smooth_d)  # noqa: E402


PICTURE = "meadow"


# ----------------------------------------------------------------------------------------------------
# Cats

FURS = {
    "ginger": dict(base="#D98C45", dark="#9E5A26", light="#F4C58A", stripe="#B06A2E", patch=None, eye="#9BBF3A"),
    "grey": dict(base="#9C968F", dark="#615C57", light="#CFCAC2", stripe=None, patch=None, eye="#D9B23A"),
    "tabby": dict(base="#A8875E", dark="#65492F", light="#D8C097", stripe="#5A412A", patch=None, eye="#C9C43E"),
    "bw": dict(base="#35302E", dark="#1C1918", light="#58504C", stripe=None, patch="#F1ECE2", eye="#B7D34A"),
    "cream": dict(base="#E4C48E", dark="#A8834E", light="#F8E6C2", stripe="#C39A5E", patch=None, eye="#8FB544"),
}


class CatBuilder(PoseBuilder):
    """A cat: the kit's builder plus pointed ears, eyes, nose and whiskers, stripes and patches."""

    OUTLINE_OPACITY = 0.7
    PALETTES = FURS

    def ear(self, tip, base_out, base_in):
        fur = self.fur
        self.shape([base_out, tip, base_in], sharp=(1,), fill=fur["base"])
        cx = (tip[0] + base_out[0] + base_in[0]) / 3
        cy = (tip[1] + base_out[1] + base_in[1]) / 3
        inner = [((p[0] - cx) * 0.55 + cx, (p[1] - cy) * 0.55 + cy + 2) for p in (base_out, tip, base_in)]
        self.shape(inner, sharp=(1,), fill="#E3A2A0", outline=False, sample=False, opacity=0.85)

    def eyes(self, centres, r=5.0, closed=False, round_pupil=False):
        fur = self.fur

        def op(doc, ox, oy):
            for (x, y) in centres:
                x, y = x + ox, y + oy
                if closed:
                    doc.path("M%s %s Q%s %s %s %s" % (f(x - r), f(y), f(x), f(y + r * 0.8), f(x + r), f(y)),
                             "none", stroke=fur["dark"] if not fur["patch"] else "#111111", stroke_width=1.8, stroke_linecap="round")
                    continue
                doc.ellipse(x, y, r * 1.1, r * 0.9, "#1A1410")
                doc.ellipse(x, y, r, r * 0.82, fur["eye"])
                if round_pupil:
                    doc.ellipse(x, y, r * 0.55, r * 0.65, "#120D0A")
                else:
                    doc.ellipse(x, y, r * 0.28, r * 0.72, "#120D0A")
                doc.circle(x - r * 0.35, y - r * 0.35, r * 0.26, "#FFFFFF", fill_opacity=0.9)
        self.ops.append(op)

    def nose(self, x, y, s=1.0, whiskers=True, dirx=0):
        fur = self.fur
        wcol = "#F4EFE6" if fur["patch"] or fur["base"] in ("#35302E",) else fur["light"]

        def op(doc, ox, oy):
            cx, cy = x + ox, y + oy
            doc.poly([(cx - 3 * s, cy - 1.5 * s), (cx + 3 * s, cy - 1.5 * s), (cx, cy + 1.8 * s)], "#D9837F")
            doc.path("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % (
                f(cx), f(cy + 1.8 * s), f(cx - 1.5 * s), f(cy + 4.5 * s), f(cx - 4 * s), f(cy + 4 * s),
                f(cx), f(cy + 1.8 * s), f(cx + 1.5 * s), f(cy + 4.5 * s), f(cx + 4 * s), f(cy + 4 * s)),
                "none", stroke=fur["dark"], stroke_width=1.1, stroke_linecap="round")
            if whiskers:
                for side in (-1, 1):
                    for k in (-1, 0, 1):
                        doc.line(cx + side * 5 * s, cy + 1 * s + k * 1.5 * s, cx + side * 19 * s, cy - 1 * s + k * 4.5 * s,
                                 wcol, 0.8, stroke_opacity=0.85)
        self.ops.append(op)

    def stripes(self, curves, width=3.0):
        fur = self.fur
        if not fur["stripe"]:
            return

        def op(doc, ox, oy):
            for c in curves:
                q = [(p[0] + ox, p[1] + oy) for p in c]
                doc.path("M%s %s Q%s %s %s %s" % (f(q[0][0]), f(q[0][1]), f(q[1][0]), f(q[1][1]), f(q[2][0]), f(q[2][1])),
                         "none", stroke=fur["stripe"], stroke_width=width, stroke_linecap="round", stroke_opacity=0.75)
        self.ops.append(op)

    def patch(self, cx, cy, rx, ry, rot=0):
        """White patch of a black-and-white cat, or a light chest on the others."""
        fur = self.fur
        col = fur["patch"] or fur["light"]
        op_ = 1.0 if fur["patch"] else 0.7

        def op(doc, ox, oy):
            doc.ellipse(cx + ox, cy + oy, rx, ry, col, rot, fill_opacity=op_)
        self.ops.append(op)


def cat_sit(fur):
    c = CatBuilder(fur)
    F = c.fur
    c.stroke((18, 40), (46, 42), (50, 8), (38, -6), 9)  # tail up the side, behind the body
    body = [(-17, -14), (-25, 6), (-31, 30), (-26, 46), (0, 49), (26, 46), (31, 30), (25, 6), (17, -14)]
    c.shape(body, fill=c.grad_fill(0, 20, 38))
    c.patch(0, 12, 11, 19)
    c.stripes([((-26, 18), (-18, 22), (-14, 30)), ((26, 18), (18, 22), (14, 30)), ((-28, 32), (-20, 34), (-18, 42)),
               ((28, 32), (20, 34), (18, 42))])
    c.ellipse(-10, 45, 8.5, 5.5, fill=F["patch"] or F["light"])
    c.ellipse(10, 45, 8.5, 5.5, fill=F["patch"] or F["light"])
    c.ear((-20, -62), (-24, -36), (-6, -46))
    c.ear((20, -62), (24, -36), (6, -46))
    c.ellipse(0, -29, 25, 21, fill=c.grad_fill(0, -29, 25))
    if F["patch"]:
        c.patch(0, -20, 10, 11)
    c.stripes([((-7, -48), (-4, -40), (-5, -36)), ((0, -49), (0, -42), (0, -37)), ((7, -48), (4, -40), (5, -36)),
               ((-24, -28), (-18, -26), (-15, -22)), ((24, -28), (18, -26), (15, -22))], 2.4)
    c.eyes([(-9, -31), (9, -31)], 5.2)
    c.nose(0, -22)
    return c


def cat_curl(fur):
    c = CatBuilder(fur)
    F = c.fur
    c.ellipse(4, 4, 48, 27, fill=c.grad_fill(4, 0, 50))
    if F["patch"]:
        c.patch(16, -6, 18, 10, -10)
    c.stripes([((-6, -20), (0, -6), (-4, 8)), ((10, -22), (16, -6), (12, 10)), ((26, -18), (32, -4), (28, 10)),
               ((40, -10), (46, 0), (42, 12))], 3.2)
    c.stroke((48, 12), (46, 40), (-14, 44), (-36, 22), 11)  # tail wrapped round the front
    c.ellipse(-22, 20, 9, 6, fill=F["patch"] or F["light"])
    c.ear((-50, -36), (-52, -12), (-38, -18))
    c.ear((-24, -40), (-34, -20), (-16, -16))
    c.ellipse(-33, -4, 22, 18, fill=c.grad_fill(-33, -4, 22))
    if F["patch"]:
        c.patch(-34, 4, 10, 8)
    c.stripes([((-40, -20), (-37, -15), (-38, -11)), ((-31, -21), (-30, -15), (-31, -11))], 2.2)
    c.eyes([(-41, -5), (-27, -5)], 4.5, closed=True)
    c.nose(-34, 3, 0.8, whiskers=True)
    return c


def cat_peek(fur):
    c = CatBuilder(fur)
    F = c.fur
    c.ellipse(-17, 26, 10, 7, fill=F["patch"] or F["light"])
    c.ellipse(17, 26, 10, 7, fill=F["patch"] or F["light"])
    c.ear((-23, -40), (-27, -8), (-7, -20))
    c.ear((23, -40), (27, -8), (7, -20))
    c.ellipse(0, 0, 29, 24, fill=c.grad_fill(0, 0, 29))
    if F["patch"]:
        c.patch(0, 10, 12, 12)
    c.stripes([((-8, -22), (-5, -14), (-6, -9)), ((0, -23), (0, -15), (0, -10)), ((8, -22), (5, -14), (6, -9)),
               ((-28, 2), (-21, 4), (-17, 8)), ((28, 2), (21, 4), (17, 8))], 2.6)
    c.eyes([(-10, -2), (10, -2)], 6.2, round_pupil=True)
    c.nose(0, 8)
    return c


def cat_lie(fur):
    c = CatBuilder(fur)
    F = c.fur
    c.stroke((46, 14), (66, 20), (72, -4), (62, -16), 9)
    c.ellipse(6, 8, 46, 23, fill=c.grad_fill(6, 4, 46))
    if F["patch"]:
        c.patch(-6, 16, 16, 9)
    c.stripes([((0, -14), (6, -2), (2, 10)), ((16, -14), (22, -2), (18, 12)), ((32, -10), (38, 0), (34, 14))], 3.2)
    c.ellipse(-30, 26, 11, 5.5, fill=F["patch"] or F["light"])
    c.ellipse(-12, 28, 11, 5.5, fill=F["patch"] or F["light"])
    c.ear((-52, -42), (-54, -16), (-40, -24))
    c.ear((-26, -46), (-36, -26), (-16, -20))
    c.ellipse(-36, -8, 22, 19, fill=c.grad_fill(-36, -8, 22))
    if F["patch"]:
        c.patch(-36, 2, 10, 8)
    c.stripes([((-42, -25), (-40, -19), (-41, -15)), ((-33, -26), (-32, -20), (-33, -15))], 2.2)
    c.eyes([(-44, -9), (-28, -9)], 4.6)
    c.nose(-36, -1, 0.85)
    return c


POSES = {"sit": cat_sit, "curl": cat_curl, "peek": cat_peek, "lie": cat_lie}


# ----------------------------------------------------------------------------------------------------
# Scene sprites (background layers and overlays). Each returns a Doc in its own box.


def sky_layer():
    d = Doc(W, H, "s")
    d.rect(0, 0, W, H, d.lin([(0, "#8EC3E6"), (0.45, "#CFE3EC"), (0.62, "#F8E7C4"), (1, "#F3D9A0")], 0, 0, 0, 700))
    d.circle(1480, 170, 260, d.rad([(0, "#FFF6D8", 0.9), (0.25, "#FFEAB0", 0.5), (1, "#FFE3A0", 0)], 1480, 170, 260))
    d.circle(1480, 170, 58, "#FFF5D6")
    for cx, cy, s in ((330, 140, 1.0), (820, 90, 0.7), (1150, 240, 0.55), (1820, 120, 0.8)):
        g = d.lin([(0, "#FFFFFF", 0.95), (1, "#F1DCC8", 0.85)], 0, cy - 40 * s, 0, cy + 40 * s)
        for dx, dy, rx, ry in ((-70, 10, 60, 30), (-20, -12, 55, 40), (40, -4, 60, 34), (90, 12, 50, 26), (10, 18, 110, 24)):
            d.ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, g)
    # far hills, bluish then greener toward us
    d.path(smooth_d([(-20, 520), (200, 430), (420, 470), (700, 400), (980, 455), (1250, 395), (1560, 440), (1800, 410),
                     (2020, 450), (2020, 700), (-20, 700)], True, sharp=(9, 10)),
           d.lin([(0, "#A9C3B4"), (1, "#C6D3B0")], 0, 400, 0, 600))
    r = Rand(3)
    for i in range(36):  # distant tree line
        x = 40 + i * 56 + r.next() * 30
        y = 470 + 20 * math.sin(i * 0.7) + r.next() * 10
        d.ellipse(x, y, 24 + r.next() * 14, 30 + r.next() * 14, "#8FAE8E", fill_opacity=0.8)
    d.path(smooth_d([(-20, 560), (300, 500), (640, 530), (1000, 490), (1350, 520), (1700, 480), (2020, 510), (2020, 720),
                     (-20, 720)], True, sharp=(6, 7)), d.lin([(0, "#9CBF6E"), (1, "#86AE55")], 0, 480, 0, 700))
    # the meadow itself, warm green with sunlit bands
    d.path(smooth_d([(-20, 620), (400, 590), (900, 610), (1400, 585), (2020, 600), (2020, 1220), (-20, 1220)], True,
                    sharp=(4, 5, 6)), d.lin([(0, "#A7C567"), (0.35, "#8DB54E"), (0.7, "#6F9C3C"), (1, "#557F2E")], 0, 600, 0, 1200))
    d.ellipse(1300, 820, 620, 110, d.rad([(0, "#D6DE7A", 0.55), (1, "#D6DE7A", 0)], 1300, 820, 620))
    d.ellipse(420, 1000, 520, 120, d.rad([(0, "#C9D56C", 0.4), (1, "#C9D56C", 0)], 420, 1000, 520))
    # a worn footpath winding to the farmhouse door
    d.path(smooth_d([(160, 752), (300, 790), (600, 870), (900, 980), (1080, 1210), (1300, 1210), (1050, 960), (720, 850),
                     (400, 770), (250, 750)], True, sharp=(4, 5, 9, 0)), d.lin([(0, "#D8BE8A"), (1, "#C7A36C")], 0, 700, 0, 1200),
           fill_opacity=0.85)
    for cx, cy, rx, ry in ((330, 752, 300, 22), (1690, 842, 300, 26), (1330, 872, 200, 20), (530, 722, 180, 12)):
        d.ellipse(cx, cy, rx, ry, d.rad([(0, "#3F5E22", 0.5), (1, "#3F5E22", 0)], cx, cy, rx))
    grass_blades(d, 0, W, 640, 10, 22, ["#7FA447", "#94B857", "#6E9440"], 160, 11, 2.5, 5)
    daisy_field(d, 20, 1980, 640, 760, 90, 5, 0.6)
    return d


def farmhouse_layer():
    w, h = 640, 620
    d = Doc(w, h, "f")
    # plastered walls with a warm shading toward the sunlit right
    wall = d.lin([(0, "#D9C3A0"), (1, "#F3E2C2")], 40, 0, 600, 0)
    d.rect(60, 250, 520, 350, wall, stroke="#9C7F5C", stroke_width=3)
    d.rect(60, 560, 520, 40, "#B8A083")  # plinth
    for i in range(9):  # stone plinth
        d.rect(62 + i * 58, 566, 52, 28, "#A38C70", rx=6, stroke="#8A7459", stroke_width=1.5)
    # roof
    roof = d.lin([(0, "#B5502F"), (1, "#8C3A22")], 0, 60, 0, 270)
    d.poly([(20, 270), (320, 40), (620, 270)], roof, stroke="#6E2E1A", stroke_width=4, stroke_linejoin="round")
    for i in range(1, 8):  # tile rows
        y = 40 + i * 29
        half = (y - 40) / 230.0 * 300
        d.line(320 - half, y, 320 + half, y, "#7A321D", 2, stroke_opacity=0.7)
    for i in range(-9, 10):
        d.line(320 + i * 1.6, 52, 320 + i * 32, 268, "#7A321D", 1.2, stroke_opacity=0.35)
    d.poly([(20, 270), (620, 270), (600, 285), (40, 285)], "#6E2E1A", fill_opacity=0.5)
    # door
    d.rect(120, 380, 110, 185, d.lin([(0, "#7C5234"), (1, "#5D3B24")], 0, 380, 0, 565), stroke="#4A2E1B", stroke_width=4, rx=6)
    d.line(175, 385, 175, 560, "#4A2E1B", 2)
    d.circle(212, 480, 5, "#E2B85A")
    d.rect(106, 560, 138, 14, "#9C8C78")
    # window with dark interior (a cat peeks from its flower box)
    for wx in (310, 450):
        d.rect(wx, 330, 100, 120, d.lin([(0, "#3D4A52"), (1, "#5E6E73")], 0, 330, 0, 450), stroke="#F5EEE0", stroke_width=8)
        d.line(wx + 50, 330, wx + 50, 450, "#F5EEE0", 5)
        d.line(wx, 390, wx + 100, 390, "#F5EEE0", 5)
        d.path("M%s 335 L%s 380 L%s 335 Z" % (f(wx + 6), f(wx + 20), f(wx + 40)), "#FFFFFF", fill_opacity=0.18)
        d.rect(wx - 15, 330, 14, 120, "#6E8F5A")  # shutters
        d.rect(wx + 101, 330, 14, 120, "#6E8F5A")
    # climbing rose on the left wall
    r = Rand(8)
    for i in range(26):
        x = 62 + r.next() * 40
        y = 260 + r.next() * 300
        d.ellipse(x, y, 14, 9, "#5E8A3A", r.next() * 180)
    for i in range(10):
        flower(d, 62 + r.next() * 40, 270 + r.next() * 280, 6, "#D8556A", "#F7D2A0", 5, r.next() * 70)
    return d


def barn_layer():
    w, h = 560, 700
    d = Doc(w, h, "b")
    wall = d.lin([(0, "#8E3B2C"), (0.6, "#B24E37"), (1, "#9C4230")], 20, 0, 540, 0)
    d.poly([(30, 250), (280, 80), (530, 250), (530, 690), (30, 690)], wall, stroke="#5E2418", stroke_width=4, stroke_linejoin="round")
    for i in range(1, 19):  # boards
        x = 30 + i * 27.8
        d.line(x, 250 - (170 * (1 - abs(x - 280) / 250.0)) + 6 if abs(x - 280) < 250 else 250, x, 688, "#6E2A1D", 1.5, stroke_opacity=0.55)
    d.poly([(10, 262), (280, 60), (550, 262), (530, 270), (280, 84), (30, 270)], "#4C2E2A")  # roof edge
    d.poly([(0, 262), (280, 50), (560, 262), (546, 262), (280, 66), (14, 262)], "#6F5A52")
    # hay loft window, dark inside with hay on the sill
    d.rect(210, 170, 140, 130, d.lin([(0, "#2A211C"), (1, "#4A3A2C")], 0, 170, 0, 300), stroke="#F1E6D2", stroke_width=8)
    d.path(smooth_d([(214, 300), (230, 272), (262, 280), (290, 268), (320, 278), (346, 300)], True, sharp=(0, 5)), "#D9B45C")
    # big doors with the white X bracing
    for dx in (120, 280):
        d.rect(dx, 420, 160, 268, "#A2432F", stroke="#F1E6D2", stroke_width=8)
        d.line(dx + 4, 424, dx + 156, 684, "#F1E6D2", 7)
        d.line(dx + 156, 424, dx + 4, 684, "#F1E6D2", 7)
    d.rect(120, 420, 320, 22, "#F1E6D2")
    d.rect(276, 470, 8, 218, "#2A1A14")  # the gap between the doors
    d.rect(30, 640, 500, 50, d.lin([(0, "#5E2418", 0), (1, "#3E1810", 0.5)], 0, 640, 0, 690))
    return d


def tree_layer():
    w, h = 720, 860
    d = Doc(w, h, "t")
    trunk = d.lin([(0, "#5E4030"), (0.5, "#8A6446"), (1, "#5A3C2C")], 300, 0, 420, 0)
    d.path(smooth_d([(300, 860), (320, 700), (330, 520), (300, 400), (250, 330), (280, 320), (350, 420), (380, 330), (430, 250),
                     (450, 262), (410, 380), (400, 520), (410, 700), (440, 860)], True, sharp=(0, 13)), trunk,
           stroke="#4A3022", stroke_width=3)
    # roots spreading into the grass
    for pts in ([(306, 790), (270, 830), (210, 852), (222, 860), (300, 852), (330, 840)],
                [(410, 790), (440, 830), (520, 850), (512, 860), (430, 856), (396, 840)]):
        d.path(smooth_d(pts, True, sharp=(2, 3)), trunk, stroke="#4A3022", stroke_width=2)
    for i in range(8):  # bark lines
        x = 330 + i * 10
        d.path("M%s 850 Q%s 640 %s 460" % (f(x), f(x + 8 * math.sin(i)), f(x - 4)), "none", stroke="#4A3022", stroke_width=1.5, stroke_opacity=0.45)
    # a low branch reaching right (a cat lies on it)
    d.path(smooth_d([(380, 470), (470, 430), (560, 420), (660, 400), (668, 414), (560, 440), (470, 455), (392, 500)], True,
                    sharp=(3, 4)), trunk, stroke="#4A3022", stroke_width=3)
    # canopy: many soft clumps, darker behind, lit from the upper right
    r = Rand(21)
    clumps = []
    for i in range(46):
        a = r.next() * 2 * math.pi
        rr = math.sqrt(r.next())
        clumps.append((360 + math.cos(a) * rr * 300, 250 + math.sin(a) * rr * 190, 60 + r.next() * 50))
    clumps.sort(key=lambda c: c[1] - c[0] * 0.3)
    for x, y, s in clumps:
        g = d.rad([(0, "#A8C75A"), (0.6, "#6F9A3A"), (1, "#4C7229")], x + s * 0.3, y - s * 0.35, s * 1.2)
        d.circle(x, y, s, g)
    for i in range(70):  # leaf glints
        x = 100 + r.next() * 520
        y = 80 + r.next() * 360
        d.ellipse(x, y, 7, 4, "#C7DC7A", r.next() * 180, fill_opacity=0.7)
    for i in range(9):  # red apples
        x = 150 + r.next() * 430
        y = 160 + r.next() * 240
        d.circle(x, y, 9, d.rad([(0, "#F07A5A"), (1, "#B02E22")], x - 3, y - 3, 11))
    return d


def haystack_layer():
    w, h = 420, 330
    d = Doc(w, h, "h")
    body = d.rad([(0, "#F4D68A"), (0.6, "#DDB25A"), (1, "#A87B32")], 250, 110, 260)
    d.path(smooth_d([(10, 325), (30, 200), (110, 70), (210, 20), (310, 70), (390, 200), (410, 325)], True, sharp=(0, 6)), body,
           stroke="#9A7030", stroke_width=3)
    r = Rand(14)
    for i in range(170):
        x = 40 + r.next() * 340
        y = 40 + r.next() * 280
        dx = (r.next() - 0.5) * 30
        col = ["#B88A3A", "#F7E2A2", "#C9993F"][i % 3]
        d.line(x, y, x + dx, y + 14 + r.next() * 10, col, 1.6, stroke_opacity=0.8)
    d.ellipse(210, 326, 220, 10, "#4F6E2A", fill_opacity=0.45)
    # a pitchfork leaning on it
    d.line(340, 320, 392, 90, "#8A6446", 6)
    d.path("M380 96 L400 50 M390 98 L412 54 M400 100 L424 58", "none", stroke="#7A7A78", stroke_width=3, stroke_linecap="round")
    return d


def fence_layer():
    w, h = 1200, 170
    d = Doc(w, h, "n")
    wood = d.lin([(0, "#B89067"), (1, "#8A6646")], 0, 0, 0, 170)
    d.rect(0, 40, w, 18, wood, stroke="#6B4D33", stroke_width=2)
    d.rect(0, 100, w, 18, wood, stroke="#6B4D33", stroke_width=2)
    for i in range(9):
        x = 20 + i * 145
        d.poly([(x, 20), (x + 15, 4), (x + 30, 20), (x + 30, 168), (x, 168)], wood, stroke="#6B4D33", stroke_width=2)
        d.line(x + 9, 30, x + 9, 160, "#6B4D33", 1.2, stroke_opacity=0.5)
    grass_blades(d, 0, w, 170, 12, 40, ["#6E9440", "#85AB4B"], 120, 17, 3, 6)
    return d


def front_layer():
    """Foreground meadow detail along the bottom edge (stones, big flowers); drawn under the cats."""
    w, h = 2000, 360
    d = Doc(w, h, "q")
    grass_blades(d, 0, w, 360, 30, 90, ["#4F7A2A", "#5F8C34", "#6E9A3C", "#83AD4A"], 380, 31, 4.5, 14)
    daisy_field(d, 10, 1990, 150, 330, 70, 9, 1.4)
    return d


# ---------- overlays (drawn above the cats)


def tuft_sprite(seed, w=180, h=110, cols=("#4F7A2A", "#5F8C34", "#6E9A3C", "#83AD4A", "#96BC55"), flowers=0):
    d = Doc(w, h, "o")
    grass_blades(d, 6, w - 6, h, h * 0.35, h * 0.98, list(cols), int(w / 4.5), seed, 4.0, w * 0.06)
    r = Rand(seed + 100)
    for i in range(flowers):
        x = 16 + r.next() * (w - 32)
        y = 12 + r.next() * (h * 0.5)
        flower(d, x, y, 7 + r.next() * 3, ["#FFFFFF", "#E77C8E", "#F7D24A", "#B89BE0"][i % 4], "#F2C53D", 5, r.next() * 72)
    return d


def stones_sprite():
    w, h = 260, 130
    d = Doc(w, h, "k")
    for cx, cy, rx, ry, col in ((80, 80, 78, 48, "#A59C8E"), (180, 92, 70, 38, "#948B7E"), (130, 104, 54, 26, "#B5AC9C")):
        d.ellipse(cx, cy, rx, ry, d.rad([(0, "#D9D2C4"), (0.6, col), (1, "#6F685E")], cx - rx * 0.3, cy - ry * 0.5, rx * 1.2))
        d.ellipse(cx - rx * 0.3, cy - ry * 0.45, rx * 0.3, ry * 0.15, "#FFFFFF", fill_opacity=0.25)
    d.ellipse(60, 52, 18, 8, "#8EA65A", fill_opacity=0.8)  # moss
    grass_blades(d, 0, w, h, 14, 46, ["#4F7A2A", "#6E9A3C"], 30, 41, 3.5, 6)
    return d


def post_sprite():
    w, h = 44, 180
    d = Doc(w, h, "p")
    d.poly([(6, 20), (22, 4), (38, 20), (38, 178), (6, 178)], d.lin([(0, "#9C7650"), (0.5, "#C29C70"), (1, "#8A6646")], 6, 0, 38, 0),
           stroke="#6B4D33", stroke_width=2)
    d.line(16, 30, 16, 170, "#6B4D33", 1.2, stroke_opacity=0.5)
    d.ellipse(26, 90, 4, 7, "#6B4D33", fill_opacity=0.6)
    return d


def sill_sprite(w=160, h=40, col="#F1E6D2", hay=True):
    d = Doc(w, h, "w")
    if hay:
        d.path(smooth_d([(0, 40), (10, 8), (40, 16), (70, 2), (100, 14), (130, 4), (160, 20), (160, 40)], True, sharp=(0, 7)), "#D9B45C")
        r = Rand(5)
        for i in range(30):
            x = 5 + r.next() * 150
            d.line(x, 10 + r.next() * 14, x + (r.next() - 0.5) * 24, 2 + r.next() * 10, "#F2DA8C", 1.4)
    d.rect(0, 26, w, 14, col, stroke="#B9A98F", stroke_width=1.5)
    return d


def flowerbox_sprite():
    w, h = 150, 80
    d = Doc(w, h, "x")
    r = Rand(77)
    for i in range(16):
        d.ellipse(10 + r.next() * 130, 20 + r.next() * 30, 12, 7, "#5E8A3A", r.next() * 180)
    for i in range(9):
        flower(d, 12 + r.next() * 126, 12 + r.next() * 30, 8, ["#D8556A", "#F29A3A", "#F7D24A"][i % 3], "#FBE6B0", 5, r.next() * 72)
    d.rect(0, 48, w, 32, d.lin([(0, "#8C5A3A"), (1, "#6A4028")], 0, 48, 0, 80), stroke="#4A2E1B", stroke_width=2, rx=3)
    return d


def leaves_sprite(seed, w=200, h=150):
    d = Doc(w, h, "l")
    r = Rand(seed)
    for i in range(16):
        x = 30 + r.next() * (w - 60)
        y = 30 + r.next() * (h - 60)
        s = 30 + r.next() * 22
        d.circle(x, y, s, d.rad([(0, "#A8C75A"), (0.6, "#6F9A3A"), (1, "#4C7229")], x + s * 0.3, y - s * 0.35, s * 1.2))
    for i in range(18):
        d.ellipse(20 + r.next() * (w - 40), 20 + r.next() * (h - 40), 7, 4, "#C7DC7A", r.next() * 180, fill_opacity=0.7)
    return d


def straw_sprite():
    w, h = 200, 80
    d = Doc(w, h, "y")
    d.path(smooth_d([(0, 70), (20, 30), (60, 20), (100, 8), (140, 22), (180, 30), (200, 70), (170, 62), (140, 76), (100, 66),
                     (60, 78), (30, 64)], True), d.lin([(0, "#F1D489"), (1, "#E7C46E")], 0, 0, 0, 80))
    r = Rand(9)
    for i in range(60):
        x = 10 + r.next() * 180
        y = 14 + r.next() * 60
        d.line(x, y, x + (r.next() - 0.5) * 30, y - 10 - r.next() * 14, ["#B88A3A", "#F7E2A2", "#C9993F"][i % 3], 1.6)
    return d


def door_sprite():
    w, h = 168, 276
    d = Doc(w, h, "d")
    d.rect(4, 4, 160, 268, d.lin([(0, "#8E3B2C"), (1, "#A2432F")], 4, 0, 164, 0), stroke="#F1E6D2", stroke_width=8)
    for i in range(1, 6):
        d.line(4 + i * 27, 8, 4 + i * 27, 268, "#6E2A1D", 1.5, stroke_opacity=0.55)
    d.line(8, 8, 160, 268, "#F1E6D2", 7)
    d.line(160, 8, 8, 268, "#F1E6D2", 7)
    d.rect(0, 0, 168, 22, "#F1E6D2")
    return d


def chimney_sprite():
    # the foot is cut along the roof's slope so it stands on the tiles
    w, h = 70, 170
    d = Doc(w, h, "m")
    d.poly([(8, 14), (62, 14), (62, 170), (8, 129)], d.lin([(0, "#8A4230"), (1, "#A65840")], 8, 0, 62, 0), stroke="#6E2E1A",
           stroke_width=3, stroke_linejoin="round")
    d.rect(0, 4, 70, 18, "#7E3A26")
    for i in range(6):
        y = 34 + i * 16
        d.line(10, y, 60, y, "#6E2E1A", 1.2, stroke_opacity=0.6)
    d.poly([(8, 129), (62, 170), (62, 160), (8, 119)], "#5A2616", fill_opacity=0.5)
    return d


def pot_sprite():
    w, h = 110, 120
    d = Doc(w, h, "z")
    r = Rand(31)
    for i in range(12):
        d.ellipse(20 + r.next() * 70, 14 + r.next() * 40, 12, 6, "#5E8A3A", r.next() * 180)
    for i in range(6):
        flower(d, 20 + r.next() * 70, 10 + r.next() * 36, 7, "#F2A0B8", "#FBE6B0", 5, r.next() * 72)
    d.path("M10 54 L100 54 L88 118 L22 118 Z", d.lin([(0, "#C8673E"), (1, "#9A4826")], 10, 0, 100, 0), stroke="#7A3A20", stroke_width=2)
    d.rect(6, 50, 98, 14, "#B45A34", stroke="#7A3A20", stroke_width=2, rx=3)
    return d


# ----------------------------------------------------------------------------------------------------
# Composition


def main():
    level = DocLevel(PICTURE)
    sprite, layer, ov = level.sprite, level.layer, level.overlay

    # Background layers, back to front. The sky covers the whole picture; the rest sit inside it.
    layer("sky", sky_layer(), 0, 0)
    layer("barn", barn_layer(), 6.9, 1.1)
    layer("farmhouse", farmhouse_layer(), -6.6, 1.6)
    layer("tree", tree_layer(), 3.0, 1.6)
    layer("haystack", haystack_layer(), -1.2, 0.15)
    layer("fence", fence_layer(), -1.0, -0.95)
    layer("front", front_layer(), 0, -4.2)
    level.check_layers()

    # Hidden cats: (pose, fur, position, rotation, mirrored, scale)
    level.hide("cat", POSES, [
        ("peek", "bw", (6.9, 3.05), 0, False, 0.95),      # in the barn's hay loft window
        ("lie", "tabby", (4.7, 2.0), 4, False, 0.8),    # along the low tree branch
        ("curl", "ginger", (-5.02, 3.3), -36, False, 0.8),   # curled on the warm roof by the chimney
        ("peek", "grey", (-5.4, 1.55), 0, False, 0.8),    # in the flower box of the farmhouse window
        ("curl", "cream", (-1.3, 1.6), 12, False, 0.85),  # dozing on top of the haystack
        ("sit", "tabby", (-4.55, -0.55), 0, True, 0.85),  # behind a fence post
        ("curl", "grey", (-7.85, -4.35), -6, False, 0.9),  # among the stones, bottom left
        ("peek", "ginger", (-4.0, -4.75), 10, False, 0.85),  # in the flowers, bottom
        ("lie", "tabby", (6.3, -4.3), 0, True, 0.9),      # in the tall grass, bottom right
        ("peek", "bw", (6.68, -2.0), 0, True, 0.8),    # out of the barn door gap
        ("sit", "tabby", (3.55, -1.75), 0, False, 0.8),    # among the tree roots
        ("lie", "grey", (1.9, -3.6), 6, False, 0.85),      # in the meadow grass
        ("sit", "ginger", (0.55, -0.9), 0, False, 0.95),  # tutorial: by the haystack, near the centre
        ("curl", "tabby", (-7.7, -0.85), 0, True, 0.85),  # on the doorstep beside a flower pot
    ])
    overlay_docs = {}

    def osprite(name, maker):
        if name not in overlay_docs:
            overlay_docs[name] = sprite(name, maker())
        return overlay_docs[name]

    sill = osprite("ov_loft_sill", sill_sprite)
    tuft_a = osprite("ov_tuft_a", lambda: tuft_sprite(3, flowers=3))
    tuft_b = osprite("ov_tuft_b", lambda: tuft_sprite(7, 220, 130, flowers=0))
    tuft_c = osprite("ov_tuft_c", lambda: tuft_sprite(12, 150, 90, flowers=4))
    stones = osprite("ov_stones", stones_sprite)
    post = osprite("ov_fence_post", post_sprite)
    box = osprite("ov_flower_box", flowerbox_sprite)
    leaves = osprite("ov_leaves", lambda: leaves_sprite(5))
    leaves2 = osprite("ov_leaves_small", lambda: leaves_sprite(9, 140, 110))
    straw = osprite("ov_straw", straw_sprite)
    chimney = osprite("ov_chimney", chimney_sprite)
    pot = osprite("ov_flower_pot", pot_sprite)
    door = osprite("ov_barn_door", door_sprite)

    ov("loft_sill", sill, 6.9, 2.72, 15)
    ov("branch_leaves", leaves, 5.65, 2.45, 25, 0, [0.9, 0.9])
    ov("branch_leaves_2", leaves2, 3.75, 2.35, 25, 0, [0.8, 0.8])
    ov("chimney", chimney, -4.35, 3.22, 35)
    ov("window_box", box, -5.4, 1.32, 45, 0, [0.95, 0.95])
    ov("haystack_straw", straw, -1.25, 1.38, 55, 0, [0.9, 0.9])
    ov("fence_post", post, -4.25, -0.72, 65)
    ov("fence_tuft", tuft_c, -4.65, -0.95, 65, 0, [0.9, 0.9])
    ov("corner_stones", stones, -7.75, -4.55, 75)
    ov("corner_tuft", tuft_b, -8.45, -4.45, 75, 8, [-0.8, 0.8])
    ov("front_flowers", tuft_a, -4.0, -5.2, 85, 0, [1.1, 1.0])
    ov("tall_grass_right", tuft_b, 6.1, -4.6, 95, 0, [1.2, 1.1])
    ov("tall_grass_right_2", tuft_c, 6.95, -4.55, 95, -6, [-1.0, 1.0])
    ov("barn_door", door, 7.7, -0.94, 105)
    ov("barn_tuft", tuft_c, 6.5, -2.25, 105, 0, [0.8, 0.5])
    ov("root_tuft", tuft_a, 3.3, -2.2, 115, 0, [-0.9, 0.8])
    ov("meadow_tuft", tuft_b, 1.75, -3.85, 125, 0, [1.0, 0.9])
    ov("tutorial_flowers", tuft_c, 0.25, -1.35, 135, 0, [0.7, 0.6])
    ov("door_pot", pot, -7.1, -0.95, 145)
    ov("door_tuft", tuft_c, -8.15, -1.15, 145, 0, [0.8, 0.7])
    # front grass that frames the bottom edge over everything
    ov("front_grass_l", tuft_b, -9.1, -5.5, 600, 0, [1.0, 1.0])
    ov("front_grass_r", tuft_a, 9.2, -5.5, 600, 0, [-1.0, 1.0])

    tut = level.items[12]
    assert math.hypot(*tut["position"]) <= 2.0 and -4.0 < tut["position"][1] < 4.5

    level.write("01_meadow_cat.json", "Meadow Cat", 1, 180)


if __name__ == "__main__":
    main()
