#!/usr/bin/env python3
"""Generates the "Pond Frog_2" regular level (level 3): a lily pond with reeds, stones and a jetty.

Writes the level config, the background and items pictures and every sprite under content/, plus two
composite previews under /tmp (pond_preview.svg and pond_preview_red.svg, the second with the hidden
frogs painted bright red). Run from the project root: python3 tools/art/pond.py

Units, pivot-centred sprites and colliders follow the kit's Doc conventions (artkit.py).
"""
import math
import os
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (daisy_field, Doc, DocLevel, flower, fmt1 as f, grass_blades, PIC_H as H, PIC_W as W,
                    PoseBuilder, Rand, smooth_d, to_svg)  # noqa: E402


PICTURE = "pond"


# ----------------------------------------------------------------------------------------------------
# Frogs. The builder keeps the generic names of its palette: base, dark, light, stripe (spots),
# patch (belly) and eye.

FURS = {
    "green": dict(base="#6FA23A", dark="#3B5E1E", light="#B2D468", stripe="#3E6A24", patch="#E3E7A8", eye="#D9A936"),
    "olive": dict(base="#8A8F3E", dark="#4E5222", light="#C2C27A", stripe="#5A5C26", patch="#DCD6A2", eye="#C98E2E"),
    "brown": dict(base="#8C6A42", dark="#4E3A22", light="#C4A070", stripe="#5E4428", patch="#E2D2A8", eye="#D4A040"),
    "deep": dict(base="#4F7E3A", dark="#2A4A1E", light="#86B05E", stripe="#2E5222", patch="#CFDCA0", eye="#E0B840"),
}


class Builder(PoseBuilder):
    """A frog: the kit's builder plus toe pads, bulging eyes, spots and free line work."""

    PALETTES = FURS

    def toes(self, x, y, spread, angle, r=3.2):
        """Three round toe pads fanned about angle (degrees, 90 = down)."""
        fur = self.fur
        for k in (-1, 0, 1):
            a = math.radians(angle + k * spread)
            self.ellipse(x + math.cos(a) * 7, y + math.sin(a) * 7, r, r, fill=fur["light"], outline=True)

    def frog_eye(self, x, y, r):
        fur = self.fur
        self.ellipse(x, y, r + 4, r + 3.5, fill=self.grad_fill(x, y, r + 4))

        def op(doc, ox, oy):
            cx, cy = x + ox, y + oy
            doc.circle(cx, cy, r, "#1E1A10")
            doc.circle(cx, cy, r * 0.86, doc.rad([(0, "#F6DC7A"), (1, fur["eye"])], cx, cy, r))
            doc.ellipse(cx, cy, r * 0.62, r * 0.3, "#120E08")
            doc.circle(cx - r * 0.35, cy - r * 0.4, r * 0.22, "#FFFFFF", fill_opacity=0.9)
        self.ops.append(op)

    def spots(self, spots):
        fur = self.fur

        def op(doc, ox, oy):
            for (x, y, r) in spots:
                doc.ellipse(x + ox, y + oy, r, r * 0.8, fur["stripe"], fill_opacity=0.8)
        self.ops.append(op)

    def lines(self, d_fn, color, width, opacity=1.0):
        def op(doc, ox, oy):
            doc.path(d_fn(ox, oy), "none", stroke=color, stroke_width=width, stroke_linecap="round", stroke_opacity=opacity)
        self.ops.append(op)


def frog_sit(fur):
    b = Builder(fur)
    F = b.fur
    b.ellipse(-33, 16, 20, 13, -25, fill=b.grad_fill(-33, 16, 20))
    b.ellipse(33, 16, 20, 13, 25, fill=b.grad_fill(33, 16, 20))
    b.toes(-46, 30, 30, 150)
    b.toes(46, 30, 30, 30)
    body = [(-30, -2), (-35, 16), (-25, 32), (0, 36), (25, 32), (35, 16), (30, -2), (18, -13), (0, -16), (-18, -13)]
    b.shape(body, fill=b.grad_fill(0, 8, 36))
    b.ellipse(0, 22, 17, 11, fill=F["patch"], outline=False, sample=False, opacity=0.9)
    b.spots([(-20, 6, 4), (18, 2, 3.5), (-8, -6, 3), (24, 14, 3)])
    b.ellipse(-17, 26, 5.5, 10, 12, fill=b.grad_fill(-17, 26, 10))
    b.ellipse(17, 26, 5.5, 10, -12, fill=b.grad_fill(17, 26, 10))
    b.toes(-19, 35, 35, 110, 2.8)
    b.toes(19, 35, 35, 70, 2.8)
    b.frog_eye(-16, -17, 7.5)
    b.frog_eye(16, -17, 7.5)
    b.lines(lambda ox, oy: "M%s %s Q%s %s %s %s" % (f(-24 + ox), f(-1 + oy), f(ox), f(9 + oy), f(24 + ox), f(-1 + oy)), F["dark"], 2)
    b.lines(lambda ox, oy: "M%s %s L%s %s M%s %s L%s %s" % (f(-4 + ox), f(-8 + oy), f(-3.5 + ox), f(-8 + oy),
                                                            f(4 + ox), f(-8 + oy), f(3.5 + ox), f(-8 + oy)), F["dark"], 2.2)
    return b


def frog_side(fur):
    b = Builder(fur)
    F = b.fur
    b.ellipse(28, 24, 26, 6, 4, fill=b.grad_fill(28, 24, 20))
    b.toes(4, 30, 25, 170, 3)
    body = [(-42, -2), (-32, -15), (-8, -19), (18, -14), (36, 0), (34, 18), (14, 25), (-16, 23), (-34, 13)]
    b.shape(body, fill=b.grad_fill(-4, 2, 40))
    b.ellipse(-10, 17, 22, 6, fill=F["patch"], outline=False, sample=False, opacity=0.85)
    b.ellipse(20, 8, 22, 14, -18, fill=b.grad_fill(20, 8, 22))
    b.spots([(0, -10, 4), (14, -6, 3.5), (-14, -12, 3), (24, 4, 3), (8, 4, 3)])
    b.lines(lambda ox, oy: "M%s %s Q%s %s %s %s" % (f(-30 + ox), f(-14 + oy), f(-6 + ox), f(-20 + oy), f(22 + ox), f(-10 + oy)),
            F["light"], 2.2, 0.8)
    b.ellipse(-22, 19, 5, 10, 18, fill=b.grad_fill(-22, 19, 10))
    b.toes(-25, 28, 35, 110, 2.6)
    b.ellipse(-10, -6, 5.5, 5.5, fill=F["dark"], outline=False, sample=False, opacity=0.5)
    b.frog_eye(-24, -17, 7)
    b.lines(lambda ox, oy: "M%s %s Q%s %s %s %s" % (f(-43 + ox), f(oy), f(-30 + ox), f(8 + oy), f(-14 + ox), f(3 + oy)), F["dark"], 2)
    return b


def frog_peek(fur):
    """Only the eyes and the top of the head above the water line."""
    b = Builder(fur)
    F = b.fur
    head = [(-36, 12), (-30, 0), (-14, -6), (0, -7), (14, -6), (30, 0), (36, 12)]
    b.shape(head, fill=b.grad_fill(0, 4, 36), sharp=(0, 6))
    b.spots([(-6, 2, 3), (8, 4, 3)])
    b.frog_eye(-17, -8, 8)
    b.frog_eye(17, -8, 8)
    b.lines(lambda ox, oy: "M%s %s L%s %s M%s %s L%s %s" % (f(-4 + ox), f(6 + oy), f(-3.5 + ox), f(6 + oy),
                                                            f(4 + ox), f(6 + oy), f(3.5 + ox), f(6 + oy)), F["dark"], 2.2)
    return b


def frog_top(fur):
    """Seen from above, legs spread on a lily pad."""
    b = Builder(fur)
    F = b.fur
    for s in (-1, 1):
        b.stroke((s * 10, 14), (s * 34, 12), (s * 42, 30), (s * 24, 40), 10, fill_c(F))
        b.toes(s * 26, 44, 32, 90 - s * 40)
        b.stroke((s * 12, -10), (s * 24, -12), (s * 30, -4), (s * 30, 4), 7, fill_c(F))
        b.toes(s * 31, 8, 32, 90 - s * 20, 2.6)
    b.ellipse(0, 6, 20, 27, fill=b.grad_fill(0, 4, 26))
    b.lines(lambda ox, oy: "M%s %s L%s %s" % (f(ox), f(-12 + oy), f(ox), f(28 + oy)), F["light"], 3, 0.8)
    b.spots([(-9, 2, 4), (9, 10, 4), (-7, 18, 3.5), (8, -4, 3)])
    b.ellipse(0, -20, 17, 13, fill=b.grad_fill(0, -20, 17))
    b.frog_eye(-11, -24, 5.5)
    b.frog_eye(11, -24, 5.5)
    return b


def fill_c(F):
    return F["base"]


POSES = {"sit": frog_sit, "side": frog_side, "peek": frog_peek, "top": frog_top}


# ----------------------------------------------------------------------------------------------------
# The pond scene. Lily pads are listed in world units so the frogs can sit exactly on them.

PADS = [(-5.6, -0.85, 0.62, 20), (-4.6, -0.35, 0.35, 200), (-0.6, -0.75, 0.6, 120), (0.3, -0.35, 0.3, 300),
        (3.0, -3.45, 0.78, 60), (2.0, -2.95, 0.38, 240), (-1.8, 0.6, 0.4, 10), (4.2, 0.2, 0.42, 150),
        (-7.8, 0.55, 0.34, 80), (1.9, 0.9, 0.3, 330), (-2.6, -3.3, 0.45, 180), (5.2, -2.2, 0.36, 280),
        (-0.2, 1.35, 0.25, 40)]


def pad_path(cx, cy, rx, notch_deg=40, a0=0):
    """A lily pad in perspective (squashed ellipse) with its wedge notch, as an arc path."""
    ry = rx * 0.42
    h = math.radians(notch_deg / 2)
    a1, a2 = math.radians(a0) + h, math.radians(a0) - h + 2 * math.pi
    p1 = (cx + rx * math.cos(a1), cy + ry * math.sin(a1))
    p2 = (cx + rx * math.cos(a2), cy + ry * math.sin(a2))
    return "M%s %s L%s %s A%s %s 0 1 1 %s %s Z" % (f(cx), f(cy), f(p1[0]), f(p1[1]), f(rx), f(ry), f(p2[0]), f(p2[1]))


def draw_pad(d, cx, cy, rx, a0):
    ry = rx * 0.42
    d.ellipse(cx + 3, cy + 4, rx, ry, "#1E3A34", fill_opacity=0.35)
    d.path(pad_path(cx, cy, rx, 40, a0), d.rad([(0, "#9CC65A"), (0.7, "#6A9A3A"), (1, "#4A7430")], cx - rx * 0.3, cy - ry * 0.5, rx * 1.2),
           stroke="#3E6428", stroke_width=1.5)
    for k in range(7):
        a = math.radians(a0 + 30 + k * 45)
        d.line(cx, cy, cx + rx * 0.8 * math.cos(a), cy + ry * 0.8 * math.sin(a), "#4E7E30", 1, stroke_opacity=0.6)


def reed_blades(d, x0, x1, ybase, hmin, hmax, n, seed, cols=("#5E7E34", "#7A9A44", "#8FAE54", "#4E6C2C"), width=5.0,
                cattails=0):
    r = Rand(seed)
    grass_blades(d, x0, x1, ybase, hmin, hmax, list(cols), n, seed, width, 14)
    for i in range(cattails):
        x = x0 + (x1 - x0) * r.next()
        h = hmin + (hmax - hmin) * (0.6 + 0.4 * r.next())
        lean = (r.next() - 0.5) * 16
        d.path("M%s %s Q%s %s %s %s" % (f(x), f(ybase), f(x + lean * 0.3), f(ybase - h * 0.5), f(x + lean), f(ybase - h)),
               "none", stroke="#6A7E3A", stroke_width=2.5)
        top = (x + lean, ybase - h)
        d.ellipse(top[0] - lean * 0.08, top[1] + 22, 6.5, 20, d.lin([(0, "#9A6A3C"), (1, "#6A4024")], top[0] - 6, 0, top[0] + 6, 0),
                  math.degrees(math.atan2(lean, h)) * -0.6)
        d.line(top[0], top[1] + 2, top[0] + lean * 0.05, top[1] - 12, "#7A8A4A", 1.6)


def sky_layer():
    d = Doc(W, H, "s")
    d.rect(0, 0, W, H, d.lin([(0, "#9FC9E4"), (0.3, "#D6E6E6"), (0.38, "#F7E4C0"), (1, "#F7E4C0")], 0, 0, 0, 460))
    d.circle(560, 150, 240, d.rad([(0, "#FFF3D0", 0.9), (0.3, "#FFE7B0", 0.45), (1, "#FFE3A0", 0)], 560, 150, 240))
    d.circle(560, 150, 50, "#FFF4D4")
    for cx, cy, s in ((1250, 110, 0.9), (1720, 200, 0.6), (200, 230, 0.5)):
        g = d.lin([(0, "#FFFFFF", 0.95), (1, "#F1DCC8", 0.85)], 0, cy - 40 * s, 0, cy + 40 * s)
        for dx, dy, rx, ry in ((-70, 10, 60, 30), (-20, -12, 55, 40), (40, -4, 60, 34), (90, 12, 50, 26), (10, 18, 110, 24)):
            d.ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s, g)
    d.path(smooth_d([(-20, 380), (300, 330), (600, 360), (900, 310), (1300, 350), (1650, 300), (2020, 340), (2020, 460), (-20, 460)],
                    True, sharp=(6, 7, 8)), d.lin([(0, "#A6BFA8"), (1, "#B9C8A4")], 0, 300, 0, 460))
    r = Rand(4)
    for i in range(44):  # far woods along the bank
        x = i * 47 + r.next() * 20
        y = 380 + 18 * math.sin(i * 0.5) + r.next() * 10
        s = 30 + r.next() * 24
        d.circle(x, y, s, d.rad([(0, "#9DBA7C"), (1, "#6E8E5A")], x + s * 0.3, y - s * 0.4, s * 1.2))
    # far bank
    d.path(smooth_d([(-20, 410), (400, 400), (900, 418), (1400, 402), (2020, 412), (2020, 460), (-20, 460)], True, sharp=(4, 5, 6)),
           d.lin([(0, "#9AB864"), (1, "#7C9C48")], 0, 400, 0, 460))
    # water: deep blue-green, lighter toward the horizon where it mirrors the sky
    d.rect(0, 440, W, 760, d.lin([(0, "#CFE0D6"), (0.12, "#8FB8B4"), (0.5, "#5E9494"), (1, "#3E7478")], 0, 440, 0, 1200))
    for i in range(44):  # mirrored woods
        x = i * 47 + r.next() * 20
        d.ellipse(x, 470 + r.next() * 10, 26, 36, "#6E8E5A", fill_opacity=0.22)
    for i in range(26):  # the sun's glitter path on the water
        y = 450 + i * 14 + r.next() * 8
        hw = 20 + i * 2.5 + r.next() * 20
        d.line(560 - hw + r.next() * 20, y, 560 + hw - r.next() * 20, y, "#FFF3D0", 2.5, stroke_opacity=0.55 - i * 0.018)
    for i in range(70):  # shimmer
        x = r.next() * W
        y = 460 + r.next() * 700
        ln = 20 + r.next() * 60 * (y / 700.0)
        d.line(x, y, x + ln, y, "#FFFFFF", 1.5 + y / 600.0, stroke_opacity=0.25)
    for cx, cy, rx in ((1200, 760, 60), (-100, 0, 0), (700, 980, 80)):
        if rx:
            for k in range(3):
                d.ellipse(cx, cy, rx * (1 + k * 0.5), rx * 0.3 * (1 + k * 0.5), "none", stroke="#FFFFFF", stroke_width=1.5,
                          stroke_opacity=0.35 - k * 0.1)
    return d


def willow_layer():
    w, h = 500, 690
    d = Doc(w, h, "w")
    trunk = d.lin([(0, "#5A4234"), (0.5, "#8A6A50"), (1, "#54402F")], 90, 0, 200, 0)
    d.path(smooth_d([(70, 690), (100, 560), (110, 400), (80, 250), (120, 240), (150, 330), (190, 220), (220, 230), (180, 400),
                     (180, 560), (220, 690)], True, sharp=(0, 10)), trunk, stroke="#3E2E22", stroke_width=3)
    r = Rand(12)
    for i in range(30):  # crown mass
        a = r.next() * 2 * math.pi
        x = 200 + math.cos(a) * r.next() * 230
        y = 160 + math.sin(a) * r.next() * 110
        s = 50 + r.next() * 40
        d.circle(x, y, s, d.rad([(0, "#B4CC6A"), (0.6, "#7FA246"), (1, "#587A30")], x + s * 0.3, y - s * 0.4, s * 1.2))
    for i in range(34):  # drooping fronds
        x = 10 + r.next() * 470
        top = 120 + r.next() * 120
        ln = 200 + r.next() * 280
        if top + ln > 680:
            ln = 680 - top
        bend = (r.next() - 0.3) * 30
        col = ["#7FA246", "#98B85A", "#6A8E3A"][i % 3]
        d.path("M%s %s Q%s %s %s %s" % (f(x), f(top), f(x + bend), f(top + ln * 0.6), f(x + bend * 1.3), f(top + ln)), "none",
               stroke=col, stroke_width=4)
        for k in range(int(ln / 18)):
            t = k / (ln / 18.0)
            px = x + bend * (2 * t * (1 - t) + t * t * 1.3)
            py = top + ln * t
            d.ellipse(px + (3 if k % 2 else -3), py, 3, 8, col, 20 if k % 2 else -20)
    return d


def lilies_layer():
    w, h = 2000, 800
    d = Doc(w, h, "p")
    oy = (H - h) / 2  # picture Y of this layer's top
    for x, y, rx, a0 in sorted(PADS, key=lambda p: -p[1]):
        X, Y = to_svg(x, y)
        draw_pad(d, X, Y - oy, rx * 100, a0)
    r = Rand(6)
    for i in range(16):  # small pads in the distance
        X = r.next() * 2000
        Y = 470 + r.next() * 60 - oy
        draw_pad(d, X, Y, 14 + r.next() * 10, r.next() * 360)
    return d


def stones_layer():
    w, h = 760, 300
    d = Doc(w, h, "k")
    # a big flat stone in the water with a small one beside it (a frog sits on the big one)
    for cx, cy, rx, ry in ((230, 150, 110, 50), (340, 180, 60, 30), (120, 190, 50, 24)):
        d.ellipse(cx, cy + ry * 0.55, rx * 1.1, ry * 0.5, "#2E5C5C", fill_opacity=0.4)
        d.ellipse(cx, cy, rx, ry, d.rad([(0, "#D8D0C0"), (0.6, "#9C9486"), (1, "#5E584E")], cx - rx * 0.3, cy - ry * 0.6, rx * 1.2))
        d.ellipse(cx - rx * 0.25, cy - ry * 0.45, rx * 0.35, ry * 0.18, "#FFFFFF", fill_opacity=0.25)
        d.ellipse(cx, cy + ry * 0.75, rx * 1.15, ry * 0.35, "none", stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.4)
    d.ellipse(200, 122, 30, 10, "#7E9A4A", fill_opacity=0.8)
    # stepping stones toward the bank
    for cx, cy, rx, ry in ((520, 240, 50, 20), (640, 270, 44, 18)):
        d.ellipse(cx, cy, rx, ry, d.rad([(0, "#CFC7B6"), (1, "#6E685E")], cx - rx * 0.3, cy - ry * 0.6, rx * 1.2))
    return d


def jetty_layer():
    w, h = 580, 300
    d = Doc(w, h, "j")
    wood = d.lin([(0, "#B08A5E"), (1, "#8A6A44")], 0, 60, 0, 110)
    # posts into the water with their reflections
    for x in (30, 170, 330, 490):
        d.rect(x, 90, 24, 160, d.lin([(0, "#6E5034"), (0.5, "#9A7450"), (1, "#5E4430")], x, 0, x + 24, 0))
        d.rect(x - 4, 250, 32, 40, "#4E3A2A", fill_opacity=0.35)
        d.ellipse(x + 12, 250, 22, 6, "none", stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.5)
    # shadow on the water under the deck
    d.rect(0, 110, 580, 110, d.lin([(0, "#1E3A3C", 0.6), (1, "#1E3A3C", 0)], 0, 110, 0, 220))
    # deck top (seen from above) and its front beam
    d.poly([(20, 60), (580, 40), (580, 96), (0, 100)], wood, stroke="#5E4430", stroke_width=2)
    for k in range(1, 14):
        x = k * 43
        d.line(x - 6 * (1 - x / 580.0), 58 - 18 * x / 580.0, x, 98 - 4 * x / 580.0, "#6E5034", 1.5, stroke_opacity=0.7)
    d.poly([(0, 100), (580, 96), (580, 116), (0, 120)], "#6E5034", stroke="#4E3A2A", stroke_width=1.5)
    d.rect(60, 10, 18, 60, "#7E5E40", stroke="#4E3A2A", stroke_width=1.5)  # mooring post with rope
    d.ellipse(69, 30, 12, 5, "none", stroke="#D9C89A", stroke_width=3)
    return d


def banks_layer():
    w, h = 2000, 560
    d = Doc(w, h, "b")
    g = d.lin([(0, "#9CBA58"), (0.5, "#7EA244"), (1, "#5A7E30")], 0, 0, 0, 560)
    # left bank, rising toward the willow; right bank under the jetty
    d.path(smooth_d([(0, 20), (150, 40), (300, 130), (420, 270), (560, 420), (700, 562), (0, 562)], True, sharp=(0, 5, 6)), g)
    d.path(smooth_d([(2000, 150), (1840, 170), (1700, 260), (1560, 400), (1420, 562), (2000, 562)], True, sharp=(0, 4, 5)), g)
    # muddy water edge
    d.path(smooth_d([(0, 20), (150, 40), (300, 130), (420, 270), (560, 420), (700, 562), (680, 562), (540, 430), (400, 285),
                     (280, 150), (140, 62), (0, 44)], True, sharp=(0, 5, 6, 11)), "#8A7A52", fill_opacity=0.7)
    d.path(smooth_d([(2000, 150), (1840, 170), (1700, 260), (1560, 400), (1420, 562), (1444, 562), (1580, 416), (1720, 278),
                     (1852, 190), (2000, 172)], True, sharp=(0, 4, 5, 9)), "#8A7A52", fill_opacity=0.7)
    grass_blades(d, 0, 520, 560, 40, 110, ["#4F7A2A", "#5F8C34", "#6E9A3C", "#83AD4A"], 110, 5, 4.5, 12)
    grass_blades(d, 1500, 2000, 560, 40, 110, ["#4F7A2A", "#5F8C34", "#6E9A3C", "#83AD4A"], 110, 6, 4.5, 12)
    daisy_field(d, 20, 420, 330, 520, 26, 3, 1.1)
    daisy_field(d, 1600, 1980, 330, 520, 26, 4, 1.1)
    r = Rand(11)
    for i in range(18):  # pebbles along the edge
        t = r.next()
        x, y = 150 + t * 520, 60 + t * 480
        d.ellipse(x + r.next() * 30, y, 8 + r.next() * 8, 5 + r.next() * 4, ["#B8B0A0", "#9A9284", "#CFC7B6"][i % 3])
    return d


def far_reeds_layer():
    w, h = 2000, 200
    d = Doc(w, h, "r")
    reed_blades(d, 0, 560, 200, 40, 120, 80, 7, cattails=6, width=3.5)
    reed_blades(d, 1350, 2000, 200, 40, 130, 90, 8, cattails=8, width=3.5)
    reed_blades(d, 700, 1100, 200, 20, 60, 30, 9, width=3)
    return d


# ---------- overlays (drawn above the frogs)


def reeds_sprite(seed, w=170, h=280, cattails=2):
    d = Doc(w, h, "o")
    reed_blades(d, 10, w - 10, h, h * 0.4, h * 0.97, int(w / 5), seed, cattails=cattails, width=4)
    return d


def lily_flower_sprite():
    w, h = 150, 80
    d = Doc(w, h, "l")
    draw_pad(d, 75, 56, 70, 300)
    for k, (a, s) in enumerate(((-60, 1), (-20, 1.1), (20, 1.1), (60, 1), (-40, 0.8), (40, 0.8), (0, 0.9))):
        col = "#F4B6C8" if k < 4 else "#FBD8E2"
        d.path("M75 48 Q%s %s %s %s Q%s %s 75 48 Z" % (
            f(75 + math.sin(math.radians(a)) * 14 * s - 8), f(48 - 12 * s), f(75 + math.sin(math.radians(a)) * 26 * s), f(48 - 30 * s * math.cos(math.radians(a))),
            f(75 + math.sin(math.radians(a)) * 14 * s + 8), f(48 - 12 * s)), col, stroke="#D27E98", stroke_width=1)
    d.circle(75, 42, 6, "#F2C53D")
    return d


def pad_sprite():
    w, h = 150, 70
    d = Doc(w, h, "q")
    draw_pad(d, 75, 32, 70, 110)
    return d


def water_sprite():
    w, h = 180, 50
    d = Doc(w, h, "v")
    d.ellipse(90, 26, 88, 22, d.rad([(0, "#4E8888", 0.88), (0.7, "#5E9494", 0.7), (1, "#5E9494", 0)], 90, 26, 88))
    for k in range(3):
        d.ellipse(90, 20, 40 + k * 20, 7 + k * 4, "none", stroke="#FFFFFF", stroke_width=1.6, stroke_opacity=0.45 - k * 0.12)
    return d


def stone_sprite():
    w, h = 130, 60
    d = Doc(w, h, "t")
    d.ellipse(65, 36, 62, 22, d.rad([(0, "#D8D0C0"), (0.6, "#9C9486"), (1, "#5E584E")], 45, 24, 70))
    d.ellipse(48, 26, 18, 6, "#7E9A4A", fill_opacity=0.85)
    grass_blades(d, 20, 110, 40, 8, 22, ["#6E8A3A", "#86A24A"], 12, 7, 2.5, 4)
    return d


def post_sprite(in_water):
    w, h = 34, 150 if in_water else 110
    d = Doc(w, h, "u")
    d.rect(5, 4, 24, h - 10, d.lin([(0, "#6E5034"), (0.5, "#9A7450"), (1, "#5E4430")], 5, 0, 29, 0), stroke="#4E3A2A", stroke_width=1.5)
    d.ellipse(17, 4, 12, 4, "#B08A5E")
    if in_water:
        d.ellipse(17, 144, 17, 5, "none", stroke="#FFFFFF", stroke_width=1.5, stroke_opacity=0.5)
    return d


def tuft_sprite(seed, w=180, h=110, flowers=0):
    d = Doc(w, h, "g")
    grass_blades(d, 6, w - 6, h, h * 0.35, h * 0.98, ["#4F7A2A", "#5F8C34", "#6E9A3C", "#83AD4A"], int(w / 4.5), seed, 4.0, w * 0.06)
    r = Rand(seed + 100)
    for i in range(flowers):
        flower(d, 16 + r.next() * (w - 32), 12 + r.next() * (h * 0.5), 7, ["#FFFFFF", "#F7D24A", "#B89BE0"][i % 3], "#F2C53D", 5,
               r.next() * 72)
    return d


def main():
    level = DocLevel(PICTURE)
    sprite, ov = level.sprite, level.overlay

    level.layer("sky", sky_layer(), 0, 0)
    level.layer("far_reeds", far_reeds_layer(), 0, 2.0)
    level.layer("willow", willow_layer(), -7.5, 2.55)
    level.layer("lilies", lilies_layer(), 0, 0)
    level.layer("stones", stones_layer(), -2.6, -1.6)
    level.layer("jetty", jetty_layer(), 7.1, -1.2)
    level.layer("banks", banks_layer(), 0, -3.2)
    level.check_layers()

    # (pose, colour, position, rotation, mirrored, scale)
    level.hide("frog", POSES, [
        ("sit", "deep", (-7.6, 0.82), 0, False, 0.75),     # on a small pad under the willow fronds
        ("sit", "green", (-5.55, -0.68), 0, False, 0.9),   # on a pad by a water lily
        ("sit", "olive", (-4.05, -1.1), -4, False, 0.85),   # on the big stone
        ("sit", "deep", (-0.55, -0.55), 0, True, 0.9),     # on a pad near the middle
        ("side", "olive", (8.6, 1.75), 0, False, 0.8),     # among the cattails, far right
        ("side", "brown", (5.3, -0.45), 0, True, 0.85),    # on the jetty deck, by the mooring post
        ("peek", "brown", (7.78, -2.0), 0, False, 0.95),   # under the jetty, only the eyes out
        ("side", "green", (0.9, -2.45), 8, False, 0.95),   # half in the water
        ("top", "green", (3.0, -3.35), 20, False, 0.9),    # spread out on the big pad
        ("sit", "brown", (-7.2, -4.6), 0, True, 0.95),     # in the grass of the near bank
    ])

    reeds_a = sprite("ov_reeds_a", reeds_sprite(3))
    reeds_b = sprite("ov_reeds_b", reeds_sprite(8, 130, 230, 3))
    reeds_c = sprite("ov_reeds_c", reeds_sprite(15, 220, 320, 4))
    lily = sprite("ov_lily_flower", lily_flower_sprite())
    pad = sprite("ov_pad", pad_sprite())
    water = sprite("ov_water", water_sprite())
    stone = sprite("ov_stone", stone_sprite())
    post = sprite("ov_mooring_post", post_sprite(False))
    post_w = sprite("ov_jetty_post", post_sprite(True))
    tuft = sprite("ov_tuft", tuft_sprite(4, flowers=3))
    tuft_b = sprite("ov_tuft_b", tuft_sprite(9, 220, 130))

    ov("willow_reeds", reeds_b, -7.95, 0.95, 25, 0, [-0.6, 0.45])
    ov("lily_left", lily, -5.05, -0.85, 35, 0, [0.9, 0.9])
    ov("pad_left", pad, -5.95, -0.95, 35, 0, [-0.7, 0.7])
    ov("stone_front", stone, -3.7, -1.45, 35, 0, [0.6, 0.6])
    ov("middle_lily", lily, -0.05, -0.75, 55, 0, [-0.8, 0.8])
    ov("middle_reeds", reeds_a, -1.0, -0.55, 55, -4, [0.6, 0.5])
    ov("cattails_right", reeds_c, 8.3, 1.7, 65, 0, [0.8, 0.55])
    ov("mooring_post", post, 5.62, -0.42, 65)
    ov("jetty_post", post_w, 7.52, -1.55, 75)
    ov("jetty_water", water, 7.85, -2.25, 75, 0, [0.8, 0.8])
    ov("water_swirl", water, 0.9, -2.7, 95, 0, [0.95, 1.0])
    ov("big_pad_lily", lily, 3.65, -3.75, 105, 0, [0.85, 0.85])
    ov("pad_edge", pad, 2.35, -3.7, 105, 0, [0.8, 0.7])
    ov("bank_tuft", tuft, -7.35, -5.0, 115, 0, [1.0, 0.9])
    ov("bank_tuft_2", tuft_b, -6.4, -4.95, 115, 0, [-0.8, 0.8])
    ov("front_reeds_left", reeds_c, -9.2, -4.6, 600, 0, [1.0, 0.9])
    ov("front_reeds_right", reeds_c, 9.1, -4.7, 600, 0, [-1.0, 0.95])
    ov("front_reeds_mid", reeds_a, 6.2, -4.9, 600, 6, [0.8, 0.75])

    level.write("03_pond_frog.json", "Pond Frog_2", 3, 150)


if __name__ == "__main__":
    main()

