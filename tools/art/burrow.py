#!/usr/bin/env python3
"""Generates the "Burrow Rabbit" regular level (level 2): a woodland edge with burrows, roots and ferns.

Writes the level config, the background and items pictures and every sprite under content/, plus two
composite previews under /tmp (burrow_preview.svg and burrow_preview_red.svg, the second with the hidden
rabbits painted bright red). Run from the project root: python3 tools/art/burrow.py

Units, pivot-centred sprites and colliders follow the kit's Doc conventions (artkit.py).
"""
import math
import os
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import (Doc, DocLevel, flower, fmt1 as f, grass_blades, PIC_H as H, PIC_W as W, PoseBuilder, Rand,
                    smooth_d, to_svg)  # noqa: E402


PICTURE = "burrow"


# ----------------------------------------------------------------------------------------------------
# Rabbits. Palette: base, dark (outline), light (sunlit fur), belly, patch (brown patches of the
# white rabbit, else None), eye.

FURS = {
    "brown": dict(base="#9A7350", dark="#5E432C", light="#C9A47C", belly="#E6D3B4", patch=None, eye="#2A1A10"),
    "grey": dict(base="#8E8A84", dark="#55524E", light="#BEB9B1", belly="#E2DED6", patch=None, eye="#1E1A18"),
    "white": dict(base="#EEE8DC", dark="#9C8E7C", light="#FFFFFF", belly="#FFFFFF", patch="#A8764A", eye="#3A2418"),
    "sandy": dict(base="#B08A5C", dark="#6A5034", light="#DCBC8C", belly="#EEDDBE", patch=None, eye="#2A1A10"),
}


class Builder(PoseBuilder):
    """A rabbit: the kit's builder plus long ears, eyes, a twitching nose and fur patches."""

    GRAD_MID, GRAD_SPREAD = 0.6, 1.2
    PALETTES = FURS

    def ear(self, base_x, base_y, length, width, rot):
        """A long ear rising from (base_x, base_y), tilted rot degrees from straight up."""
        a = math.radians(rot)
        c, s = math.cos(a), math.sin(a)

        def at(u, v):  # u across, v up
            return (base_x + u * c + v * s, base_y - v * c + u * s)
        outer = [at(-width * 0.5, 0), at(-width * 0.62, length * 0.45), at(-width * 0.3, length * 0.9), at(0, length),
                 at(width * 0.3, length * 0.9), at(width * 0.62, length * 0.45), at(width * 0.5, 0)]
        self.shape(outer, fill=self.grad_fill(base_x, base_y - length * 0.5, length * 0.6))
        inner = [at(-width * 0.22, length * 0.12), at(-width * 0.32, length * 0.5), at(0, length * 0.86), at(width * 0.32, length * 0.5),
                 at(width * 0.22, length * 0.12)]
        self.shape(inner, fill="#E8B0A8", outline=False, sample=False, opacity=0.85)

    def eye(self, x, y, r):
        fur = self.fur

        def op(doc, ox, oy):
            cx, cy = x + ox, y + oy
            doc.ellipse(cx, cy, r * 1.05, r * 1.15, fur["eye"])
            doc.ellipse(cx + r * 0.1, cy + r * 0.1, r * 0.55, r * 0.6, "#4A2E1E", fill_opacity=0.8)
            doc.circle(cx - r * 0.3, cy - r * 0.4, r * 0.32, "#FFFFFF", fill_opacity=0.95)
        self.ops.append(op)

    def nose(self, x, y, s=1.0, side=0):
        """side 0: seen from the front (whiskers both ways); -1: profile facing left."""
        fur = self.fur
        wcol = "#FFFFFF" if fur["patch"] is None else fur["dark"]

        def op(doc, ox, oy):
            cx, cy = x + ox, y + oy
            doc.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (f(cx - 3 * s), f(cy - 1.5 * s), f(cx), f(cy - 3 * s), f(cx + 3 * s),
                                                          f(cy - 1.5 * s), f(cx), f(cy + 2.5 * s), f(cx - 3 * s), f(cy - 1.5 * s)),
                     "#D98A8E")
            doc.path("M%s %s L%s %s M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % (
                f(cx), f(cy + 2 * s), f(cx), f(cy + 4.5 * s), f(cx), f(cy + 4.5 * s), f(cx - 2 * s), f(cy + 6.5 * s), f(cx - 4 * s),
                f(cy + 5.5 * s), f(cx), f(cy + 4.5 * s), f(cx + 2 * s), f(cy + 6.5 * s), f(cx + 4 * s), f(cy + 5.5 * s)),
                "none", stroke=fur["dark"], stroke_width=1.1, stroke_linecap="round")
            sides = (-1, 1) if side == 0 else (-side,)
            for sd in sides:
                for k in (-1, 0, 1):
                    doc.line(cx + sd * 4 * s, cy + 2 * s + k * 1.2 * s, cx + sd * 17 * s, cy + k * 4 * s, wcol, 0.7, stroke_opacity=0.8)
        self.ops.append(op)

    def patches(self, blobs):
        fur = self.fur
        if not fur["patch"]:
            return

        def op(doc, ox, oy):
            for (x, y, rx, ry, rot) in blobs:
                doc.ellipse(x + ox, y + oy, rx, ry, fur["patch"], rot, fill_opacity=0.9)
        self.ops.append(op)


def rabbit_sit(fur):
    """Side view, sitting, facing left."""
    b = Builder(fur)
    F = b.fur
    b.ellipse(36, 30, 10, 9, fill="#FFFFFF")  # tail puff
    body = [(-14, -14), (-24, 4), (-26, 26), (-16, 44), (10, 48), (34, 40), (40, 20), (30, 0), (10, -12)]
    b.shape(body, fill=b.grad_fill(6, 18, 40))
    b.ellipse(-14, 26, 11, 16, 10, fill=F["belly"], outline=False, sample=False, opacity=0.8)
    b.patches([(16, 14, 16, 12, -20), (28, 34, 10, 8, 0)])
    b.ellipse(18, 30, 20, 16, -10, fill=b.grad_fill(18, 30, 20))  # haunch
    b.ellipse(4, 45, 20, 5, fill=F["light"])  # hind foot
    b.ellipse(-20, 44, 8, 4.5, fill=F["light"])  # fore paw
    b.ear(-12, -36, 46, 14, 22)
    b.ear(-24, -38, 42, 13, 8)
    b.ellipse(-28, -24, 19, 16, -15, fill=b.grad_fill(-28, -24, 19))
    b.patches([(-20, -30, 8, 6, 0)])
    b.eye(-30, -28, 3.8)
    b.nose(-45, -20, 0.8, side=-1)
    return b


def rabbit_front(fur):
    """Sitting, facing the viewer."""
    b = Builder(fur)
    F = b.fur
    body = [(-18, -10), (-28, 12), (-30, 36), (-20, 50), (0, 52), (20, 50), (30, 36), (28, 12), (18, -10)]
    b.shape(body, fill=b.grad_fill(0, 22, 36))
    b.ellipse(0, 28, 14, 19, fill=F["belly"], outline=False, sample=False, opacity=0.85)
    b.patches([(-18, 24, 10, 14, 10), (20, 36, 9, 10, 0)])
    b.ellipse(-22, 46, 11, 7, fill=b.grad_fill(-22, 46, 11))
    b.ellipse(22, 46, 11, 7, fill=b.grad_fill(22, 46, 11))
    b.ellipse(-8, 48, 6, 4.5, fill=F["light"])
    b.ellipse(8, 48, 6, 4.5, fill=F["light"])
    b.ear(-8, -44, 44, 14, -10)
    b.ear(8, -44, 44, 14, 12)
    b.ellipse(0, -26, 21, 19, fill=b.grad_fill(0, -26, 21))
    b.ellipse(-9, -17, 9, 7, fill=F["belly"], outline=False, sample=False, opacity=0.7)
    b.ellipse(9, -17, 9, 7, fill=F["belly"], outline=False, sample=False, opacity=0.7)
    b.patches([(8, -34, 8, 7, 0)])
    b.eye(-10, -29, 3.6)
    b.eye(10, -29, 3.6)
    b.nose(0, -19, 0.9)
    return b


def rabbit_peek(fur):
    """Only the head and ears, as out of a burrow."""
    b = Builder(fur)
    F = b.fur
    b.ear(-9, -14, 50, 15, -14)
    b.ear(9, -14, 50, 15, 10)
    b.ellipse(0, 4, 23, 20, fill=b.grad_fill(0, 4, 23))
    b.ellipse(-10, 14, 10, 7, fill=F["belly"], outline=False, sample=False, opacity=0.7)
    b.ellipse(10, 14, 10, 7, fill=F["belly"], outline=False, sample=False, opacity=0.7)
    b.patches([(-10, -2, 9, 8, 0)])
    b.eye(-10, 1, 4)
    b.eye(10, 1, 4)
    b.nose(0, 11, 0.9)
    return b


def rabbit_crouch(fur):
    """Crouched low in side view, ears laid back, facing left."""
    b = Builder(fur)
    F = b.fur
    b.ellipse(48, 8, 9, 8, fill="#FFFFFF")
    b.ellipse(12, 10, 40, 22, fill=b.grad_fill(12, 6, 40))
    b.ellipse(0, 22, 24, 8, fill=F["belly"], outline=False, sample=False, opacity=0.7)
    b.patches([(20, 4, 16, 10, -10), (36, 14, 8, 6, 0)])
    b.ellipse(30, 16, 17, 14, fill=b.grad_fill(30, 16, 17))
    b.ellipse(20, 31, 20, 4.5, fill=F["light"])
    b.ellipse(-26, 30, 8, 4, fill=F["light"])
    b.ear(-14, -14, 42, 13, 70)
    b.ellipse(-28, 2, 18, 15, -10, fill=b.grad_fill(-28, 2, 18))
    b.patches([(-22, -4, 7, 6, 0)])
    b.eye(-31, -2, 3.6)
    b.nose(-44, 6, 0.8, side=-1)
    return b


POSES = {"sit": rabbit_sit, "front": rabbit_front, "peek": rabbit_peek, "crouch": rabbit_crouch}


# ----------------------------------------------------------------------------------------------------
# The woodland edge. Burrow mouths are listed in world units so the rabbits can sit in them.

BURROWS = [(-6.35, -2.2, 0.62), (0.3, -2.0, 0.55), (3.9, -2.35, 0.55), (-1.6, -1.45, 0.38)]


def canopy(d, cx, cy, rx, ry, n, seed, cols=("#B8C65A", "#7E9A3E", "#56742C")):
    r = Rand(seed)
    clumps = []
    for i in range(n):
        a = r.next() * 2 * math.pi
        rr = math.sqrt(r.next())
        clumps.append((cx + math.cos(a) * rr * rx, cy + math.sin(a) * rr * ry, 50 + r.next() * 50))
    clumps.sort(key=lambda c: c[1])
    for x, y, s in clumps:
        d.circle(x, y, s, d.rad([(0, cols[0]), (0.6, cols[1]), (1, cols[2])], x + s * 0.3, y - s * 0.35, s * 1.2))
    for i in range(n):
        d.ellipse(cx + (r.next() - 0.5) * rx * 1.8, cy + (r.next() - 0.5) * ry * 1.6, 7, 4, "#E2D884", r.next() * 180, fill_opacity=0.55)


def trunk(d, x, ybot, ytop, wbot, wtop, seed, col=("#5A4234", "#8A6A50", "#4E3A2C")):
    g = d.lin([(0, col[0]), (0.45, col[1]), (1, col[2])], x - wbot / 2, 0, x + wbot / 2, 0)
    d.path(smooth_d([(x - wbot / 2 - 30, ybot), (x - wbot / 2, ybot - 50), (x - wtop / 2, ytop), (x + wtop / 2, ytop),
                     (x + wbot / 2, ybot - 50), (x + wbot / 2 + 30, ybot)], True, sharp=(0, 2, 3, 5)), g, stroke="#3E2E22", stroke_width=2)
    r = Rand(seed)
    for i in range(7):
        xx = x - wbot * 0.35 + i * wbot * 0.11
        d.path("M%s %s Q%s %s %s %s" % (f(xx), f(ybot - 20), f(xx + (r.next() - 0.5) * 14), f((ybot + ytop) / 2), f(xx * 0.9 + x * 0.1),
                                         f(ytop + 10)), "none", stroke="#3E2E22", stroke_width=1.4, stroke_opacity=0.45)


def burrow_hole(d, X, Y, rx):
    ry = rx * 0.62
    d.ellipse(X, Y + ry * 0.15, rx * 1.25, ry * 1.3, d.rad([(0, "#7A5434"), (1, "#7A5434", 0)], X, Y, rx * 1.3))
    d.ellipse(X, Y, rx, ry, d.rad([(0, "#120C08"), (0.7, "#2A1C12"), (1, "#4A3220")], X, Y + ry * 0.3, rx))


def sky_layer():
    d = Doc(W, H, "s")
    d.rect(0, 0, W, H, d.lin([(0, "#9CC4DC"), (0.3, "#E6DCC0"), (0.45, "#F6D6A0"), (1, "#F6D6A0")], 0, 0, 0, 560))
    d.circle(1180, 330, 280, d.rad([(0, "#FFF0C8", 0.9), (0.3, "#FFE2A0", 0.45), (1, "#FFDC9A", 0)], 1180, 330, 280))
    # distant woodland in layers of haze
    for base, amp, col, seed, op in ((430, 40, "#A9B89A", 2, 1.0), (480, 30, "#8EA27A", 3, 1.0)):
        r = Rand(seed)
        for i in range(50):
            x = i * 42 + r.next() * 20
            s = 30 + r.next() * 30
            d.circle(x, base - amp * r.next(), s, col, fill_opacity=op)
        d.rect(0, base - 10, W, 120, col)
    # the clearing: warm grass, sunlit in the middle
    d.path(smooth_d([(-20, 540), (500, 520), (1000, 545), (1500, 520), (2020, 535), (2020, 1220), (-20, 1220)], True, sharp=(4, 5, 6)),
           d.lin([(0, "#B6C06A"), (0.3, "#96A84C"), (0.7, "#7A8C3A"), (1, "#5E6E2C")], 0, 520, 0, 1200))
    d.ellipse(1150, 640, 600, 90, d.rad([(0, "#E6D67A", 0.55), (1, "#E6D67A", 0)], 1150, 640, 600))
    # back trunks at the woodland edge
    for x, w, top in ((80, 60, -10), (560, 40, 60), (760, 30, 120), (1540, 36, 80), (1960, 70, -10)):
        trunk(d, x, 560, top, w * 1.2, w * 0.8, int(x), ("#6E6258", "#8E8274", "#5E544C"))
    canopy(d, 600, 60, 420, 150, 30, 5, ("#A8B868", "#809446", "#5E7434"))
    canopy(d, 1800, 60, 300, 140, 22, 6, ("#A8B868", "#809446", "#5E7434"))
    # the earth bank across the middle, with grass on its crest
    earth = d.lin([(0, "#9CAE50"), (0.2, "#869A42"), (0.3, "#7A7A3A"), (0.36, "#94704A"), (0.7, "#82603E"), (1, "#6E4E32")],
                  0, 680, 0, 1000)
    d.path(smooth_d([(560, 1000), (640, 820), (760, 740), (900, 690), (1100, 680), (1300, 700), (1460, 760), (1560, 860), (1620, 1000)],
                    True, sharp=(0, 8)), earth)
    r = Rand(9)
    for i in range(40):  # pebbles and roots in the earth
        x = 680 + r.next() * 860
        y = 760 + r.next() * 220
        d.ellipse(x, y, 4 + r.next() * 6, 3 + r.next() * 3, ["#B8986C", "#6E4E32", "#C8A878"][i % 3], fill_opacity=0.8)
    # grass overhanging the earth face, and grass round the foot of the bank
    for k, (x0, x1) in enumerate(((700, 900), (900, 1300), (1300, 1480))):
        grass_blades(d, x0, x1, 800 - (14 if k == 1 else 0), 10, 30, ["#7A8C3A", "#96A84C", "#6E7E34"], 40, 13 + k, 3.5, 6)
    for i in range(9):  # roots hanging out of the earth face
        x = 760 + i * 85
        d.path("M%s 792 q%s 14 %s 26" % (f(x), f(6 + (i % 3) * 4), f(-2 + (i % 2) * 8)), "none", stroke="#5E4430", stroke_width=2,
               stroke_linecap="round", stroke_opacity=0.5)
    grass_blades(d, 540, 1640, 1004, 14, 44, ["#6E7E34", "#7A8C3A", "#5E6E2C"], 120, 14, 4, 8)
    for x, y, rx in BURROWS[1:]:
        X, Y = to_svg(x, y)
        burrow_hole(d, X, Y, rx * 100)
    grass_blades(d, 0, W, 560, 10, 26, ["#8A9A44", "#A6B45A"], 140, 3, 3, 5)
    for i in range(40):  # flowers dotting the clearing
        x = r.next() * W
        y = 570 + r.next() * 120
        if 560 < x < 1640 and y > 660:
            continue
        flower(d, x, y, 3 + r.next() * 2, ["#FFFFFF", "#F7D24A", "#A88AD0"][i % 3], "#F2D04A", 5, r.next() * 72)
    return d


def oak_layer():
    w, h = 700, 860
    d = Doc(w, h, "o")
    # world x -10..-3, y -2.6..6; burrow between the roots at local (365, 790)
    bark = d.lin([(0, "#4E3A2C"), (0.45, "#7E5E44"), (1, "#44322A")], 260, 0, 470, 0)
    d.path(smooth_d([(120, 850), (200, 800), (270, 720), (290, 520), (270, 300), (200, 180), (250, 170), (320, 250), (360, 160),
                     (420, 170), (400, 300), (440, 520), (450, 720), (520, 800), (620, 850)], True, sharp=(0, 14)), bark,
           stroke="#33261C", stroke_width=3)
    for i in range(9):
        x = 300 + i * 16
        d.path("M%s 790 Q%s 600 %s 300" % (f(x), f(x + 10 * math.sin(i * 1.3)), f(x + (i - 4) * 3)), "none", stroke="#33261C",
               stroke_width=1.6, stroke_opacity=0.5)
    X, Y = to_svg(*BURROWS[0][:2])
    burrow_hole(d, X - (-10 * 100 + W / 2) + 0, Y - (H / 2 - 6.0 * 100) + 0, BURROWS[0][2] * 100)
    # roots over the burrow's sides
    for pts in ([(250, 760), (200, 810), (120, 846), (150, 852), (230, 830), (290, 790)],
                [(440, 760), (500, 812), (600, 846), (570, 854), (480, 830), (420, 790)]):
        d.path(smooth_d(pts, True, sharp=(2, 3)), bark, stroke="#33261C", stroke_width=2)
    d.ellipse(330, 560, 26, 38, "#2A1E16")  # knot hole
    d.ellipse(330, 566, 18, 28, "#140E0A")
    canopy(d, 350, 160, 330, 150, 40, 11)
    # ivy up the trunk
    r = Rand(4)
    for i in range(22):
        x = 290 + r.next() * 40
        y = 380 + r.next() * 380
        d.ellipse(x, y, 9, 6, ["#4E7A2E", "#6A9A3C"][i % 2], r.next() * 180)
    return d


def right_tree_layer():
    w, h = 500, 760
    d = Doc(w, h, "t")
    # a birch: pale bark with dark marks
    g = d.lin([(0, "#B8B0A0"), (0.5, "#F0EAE0"), (1, "#A8A090")], 200, 0, 290, 0)
    d.path(smooth_d([(170, 760), (205, 700), (215, 400), (225, 120), (260, 120), (275, 400), (290, 700), (330, 760)], True, sharp=(0, 7)),
           g, stroke="#6E665C", stroke_width=2)
    r = Rand(8)
    for i in range(16):
        y = 160 + r.next() * 560
        x = 212 + r.next() * 50
        d.path("M%s %s q%s %s %s %s" % (f(x), f(y), f(10), f(-4), f(20 + r.next() * 12), f(0)), "none", stroke="#2E2A26", stroke_width=3,
               stroke_linecap="round", stroke_opacity=0.85)
    canopy(d, 250, 150, 230, 130, 28, 15, ("#D0D46A", "#9AAE48", "#6E8434"))
    return d


def front_layer():
    """Leaf litter and ground ferns along the bottom, drawn under the rabbits."""
    w, h = 2000, 300
    d = Doc(w, h, "q")
    r = Rand(21)
    for i in range(70):
        x = r.next() * w
        y = 150 + r.next() * 150
        d.ellipse(x, y, 6 + r.next() * 4, 2.5 + r.next() * 1.5, ["#A86A34", "#C08A44", "#7E5A30", "#B09048"][i % 4], r.next() * 180,
                  fill_opacity=0.6)
    grass_blades(d, 0, w, 300, 20, 70, ["#5E6E2C", "#6E7E34", "#7A8C3A"], 200, 22, 4, 10)
    for i in range(34):  # wood anemones and violets
        x = r.next() * w
        y = 160 + r.next() * 130
        d.line(x, y, x + 2, y + 16, "#4E6A2A", 1.5)
        flower(d, x, y, 5 + r.next() * 3, ["#FFFFFF", "#F4EEF8", "#A88AD0"][i % 3], "#F2D04A", 6 if i % 3 < 2 else 5, r.next() * 60)
    return d


# ---------- overlays (drawn above the rabbits)


def fern_sprite(seed, w=260, h=200):
    d = Doc(w, h, "f")
    r = Rand(seed)
    for i in range(7):
        bx = w / 2 + (r.next() - 0.5) * 30
        ang = math.radians(-160 + i * 23 + (r.next() - 0.5) * 10)
        ln = h * (0.7 + 0.28 * r.next())
        tip = (bx + math.cos(ang) * ln * 0.95, h - 4 + math.sin(ang) * ln * 0.85)
        mid = (bx + math.cos(ang) * ln * 0.5, h - 4 + math.sin(ang) * ln * 0.7 - 20)
        col = ["#5E8A34", "#6E9A3C", "#4E7A2C"][i % 3]
        d.path("M%s %s Q%s %s %s %s" % (f(bx), f(h - 4), f(mid[0]), f(mid[1]), f(tip[0]), f(tip[1])), "none", stroke=col, stroke_width=3)
        for k in range(1, 12):
            t = k / 12.0
            px = (1 - t) ** 2 * bx + 2 * (1 - t) * t * mid[0] + t * t * tip[0]
            py = (1 - t) ** 2 * (h - 4) + 2 * (1 - t) * t * mid[1] + t * t * tip[1]
            s = 16 * (1 - t) + 4
            for sd in (-1, 1):
                a = ang + sd * 1.2
                d.ellipse(px + math.cos(a) * s * 0.6, py + math.sin(a) * s * 0.6, s * 0.6, s * 0.22, col, math.degrees(a))
    return d


def rim_sprite(w=150, h=50):
    """The lower lip of a burrow, a crescent of earth with grass at its ends, drawn over a peeking head.
    Its top corners sit at the height of the burrow's centre (local y 0 of the inner arc)."""
    d = Doc(w, h, "r")
    lip = "M0 6 Q75 62 150 6 L133 2 Q75 46 17 2 Z"
    d.path(lip, d.lin([(0, "#A07A50"), (1, "#6E4E32")], 0, 0, 0, 40))
    d.path("M17 2 Q75 46 133 2", "none", stroke="#C09A6C", stroke_width=2.5, stroke_opacity=0.8)
    grass_blades(d, 0, 26, 14, 8, 14, ["#6E7E34", "#7A8C3A"], 6, 3, 2.5, 4)
    grass_blades(d, 124, 150, 14, 8, 14, ["#6E7E34", "#7A8C3A"], 6, 4, 2.5, 4)
    grass_blades(d, 30, 120, 40, 4, 10, ["#6E7E34", "#7A8C3A"], 14, 5, 2.5, 4)
    for i in range(5):
        d.ellipse(40 + i * 18, 26 + (i % 2) * 4, 4, 2.5, "#C0A070", fill_opacity=0.8)
    return d


def root_rim_sprite():
    """The lip of the burrow under the oak, with a root arching across it."""
    w, h = 200, 60
    d = Doc(w, h, "k")
    d.path("M0 8 Q100 76 200 8 L164 2 Q100 54 36 2 Z", d.lin([(0, "#8A6440"), (1, "#5E4430")], 0, 0, 0, 44))
    d.path("M4 10 Q70 58 130 40 T198 14", "none", stroke="#5E4432", stroke_width=13, stroke_linecap="round")
    d.path("M4 10 Q70 58 130 40 T198 14", "none", stroke="#8E6C4E", stroke_width=4, stroke_linecap="round", stroke_opacity=0.7)
    grass_blades(d, 0, 40, 16, 8, 16, ["#6E7E34", "#7A8C3A"], 8, 5, 2.5, 4)
    grass_blades(d, 160, 200, 16, 8, 16, ["#6E7E34", "#7A8C3A"], 8, 6, 2.5, 4)
    return d


def log_sprite():
    w, h = 520, 140
    d = Doc(w, h, "l")
    bark = d.lin([(0, "#8A6A4C"), (0.4, "#6E5038"), (1, "#4A3426")], 0, 20, 0, 130)
    d.ellipse(280, 128, 250, 12, "#3A3A1A", fill_opacity=0.35)
    d.path(smooth_d([(60, 22), (440, 28), (468, 16), (476, 40), (500, 48), (486, 72), (506, 96), (478, 106), (470, 126), (60, 124)],
                    True, sharp=(0, 2, 4, 6, 8, 9)), bark, stroke="#33261C", stroke_width=2)
    for i in range(10):
        y = 40 + i * 9
        d.path("M%s %s Q%s %s %s %s" % (f(80), f(y), f(260), f(y + 4 * math.sin(i)), f(470), f(y + 2)), "none", stroke="#3E2E22",
               stroke_width=1.3, stroke_opacity=0.45)
    # the cut end with rings
    d.ellipse(60, 73, 34, 51, d.rad([(0, "#E2C290"), (0.8, "#C49A64"), (1, "#8A6440")], 60, 73, 52), stroke="#5E4430", stroke_width=3)
    for k in range(1, 5):
        d.ellipse(60, 73, 34 * k / 5.0, 51 * k / 5.0, "none", stroke="#A07A4E", stroke_width=1.2)
    # moss and a few mushrooms on top
    r = Rand(3)
    for i in range(24):
        d.ellipse(120 + r.next() * 340, 26 + r.next() * 10, 10 + r.next() * 10, 5, ["#7E9A3E", "#98B04A"][i % 2], fill_opacity=0.9)
    for x in (380, 404, 420):
        mushroom(d, x, 30, 9 + (x % 7), "#D8A050")
    return d


def mushroom(d, x, y, s, cap="#C8443A", spots=True):
    d.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (f(x - s * 0.25), f(y), f(x - s * 0.3), f(y - s * 0.6), f(x - s * 0.2),
                                                          f(y - s * 0.9), f(x + s * 0.2), f(y - s * 0.9), f(x + s * 0.3), f(y - s * 0.6),
                                                          f(x + s * 0.25), f(y)), "#F2E8D4", stroke="#A89A80", stroke_width=1)
    d.path("M%s %s Q%s %s %s %s Z" % (f(x - s), f(y - s * 0.8), f(x), f(y - s * 2.1), f(x + s), f(y - s * 0.8)),
           d.rad([(0, "#FFFFFF", 0.0), (0.2, cap), (1, cap)], x - s * 0.3, y - s * 1.6, s * 1.3), stroke="#6E2A22", stroke_width=1)
    if spots and cap == "#C8443A":
        for dx, dy in ((-0.5, -1.1), (0.2, -1.5), (0.55, -1.0)):
            d.circle(x + dx * s, y + dy * s, s * 0.14, "#FFFFFF")


def mushrooms_sprite(seed, w=150, h=90, cap="#C8443A"):
    d = Doc(w, h, "m")
    grass_blades(d, 0, w, h, 10, 34, ["#5E6E2C", "#6E7E34"], 18, seed, 3, 5)
    r = Rand(seed)
    for i in range(5):
        mushroom(d, 20 + r.next() * (w - 40), h - 4 - r.next() * 12, 14 + r.next() * 12, cap)
    return d


def tuft_sprite(seed, w=180, h=100):
    d = Doc(w, h, "g")
    grass_blades(d, 6, w - 6, h, h * 0.35, h * 0.98, ["#6E7E34", "#7A8C3A", "#96A84C", "#5E6E2C"], int(w / 4.5), seed, 4.0, w * 0.06)
    return d


def sapling_sprite():
    w, h = 60, 300
    d = Doc(w, h, "y")
    d.path("M22 300 Q18 160 28 0 L36 0 Q32 160 40 300 Z", d.lin([(0, "#6E5A44"), (0.5, "#9A8266"), (1, "#5E4A38")], 20, 0, 40, 0),
           stroke="#3E2E22", stroke_width=1.5)
    r = Rand(6)
    for i in range(8):
        y = 30 + r.next() * 200
        sd = -1 if i % 2 else 1
        d.ellipse(30 + sd * 14, y, 12, 6, ["#7E9A3E", "#98B04A"][i % 2], sd * 30)
    return d


def main():
    level = DocLevel(PICTURE)
    sprite, ov = level.sprite, level.overlay

    level.layer("sky", sky_layer(), 0, 0)
    level.layer("birch", right_tree_layer(), 7.4, 2.2)
    level.layer("oak", oak_layer(), -6.5, 1.7)
    level.layer("front", front_layer(), 0, -4.5)
    level.check_layers()

    # (pose, fur, position, rotation, mirrored, scale)
    level.hide("rabbit", POSES, [
        ("sit", "grey", (2.4, 0.35), 0, False, 0.6),        # far off in the clearing, in the grass
        ("front", "grey", (-3.55, 0.1), 0, False, 0.75),    # behind a sapling at the woodland edge
        ("peek", "white", (-1.6, -1.24), 0, False, 0.7),     # out of the small burrow on the bank's crest
        ("peek", "brown", (0.3, -1.72), 0, False, 0.95),   # out of the big burrow in the bank
        ("peek", "grey", (3.9, -2.08), 8, False, 0.9),      # out of the right burrow
        ("peek", "brown", (-6.35, -1.88), -6, False, 1.0),  # between the oak roots
        ("sit", "sandy", (7.0, -2.05), 0, True, 0.85),      # by the mushrooms under the birch
        ("sit", "white", (-3.9, -2.98), 0, True, 0.8),      # behind the fallen log
        ("sit", "brown", (-8.3, -4.1), 0, False, 0.95),     # in the ferns, bottom left
        ("crouch", "brown", (5.4, -4.35), 0, True, 1.0),    # in the leaf litter, bottom right
    ])

    fern_a = sprite("ov_fern_a", fern_sprite(3))
    fern_b = sprite("ov_fern_b", fern_sprite(7, 200, 160))
    rim = sprite("ov_burrow_rim", rim_sprite())
    root_rim = sprite("ov_root_rim", root_rim_sprite())
    log = sprite("ov_log", log_sprite())
    shrooms = sprite("ov_mushrooms", mushrooms_sprite(5))
    shrooms_b = sprite("ov_mushrooms_brown", mushrooms_sprite(9, 120, 70, "#B07A44"))
    tuft = sprite("ov_tuft", tuft_sprite(4))
    sapling = sprite("ov_sapling", sapling_sprite())

    ov("clearing_tuft", tuft, 2.35, 0.05, 15, 0, [0.7, 0.6])
    ov("sapling", sapling, -3.35, 0.6, 25)
    ov("sapling_tuft", tuft, -3.55, -0.3, 25, 0, [0.7, 0.5])
    ov("sapling_fern", fern_b, -3.8, -0.2, 25, 0, [0.55, 0.55])
    ov("crest_rim", rim, -1.6, -1.45 - 0.23 * 0.68, 35, 0, [0.68, 0.68])
    ov("bank_rim", rim, 0.3, -2.0 - 0.23, 45)
    ov("right_rim", rim, 3.9, -2.35 - 0.23, 55, 6, [-1.0, 1.0])
    ov("right_mushrooms", shrooms_b, 3.3, -2.6, 55, 0, [0.8, 0.8])
    ov("oak_roots", root_rim, -6.35, -2.2 - 0.26, 65, 0, [1.05, 1.0])
    ov("birch_mushrooms", shrooms, 6.75, -2.45, 75, 0, [1.0, 1.0])
    ov("birch_tuft", tuft, 7.45, -2.5, 75, 0, [-0.7, 0.6])
    ov("birch_fern", fern_b, 7.25, -2.35, 75, 0, [-0.75, 0.7])
    ov("fallen_log", log, -3.3, -3.55, 85)
    ov("log_ferns", fern_b, -5.7, -3.4, 85, 0, [-0.8, 0.8])
    ov("ferns_left", fern_a, -8.35, -4.45, 95, 0, [1.25, 1.2])
    ov("ferns_left_3", fern_b, -8.9, -4.5, 95, 0, [0.9, 1.0])
    ov("ferns_left_2", fern_b, -7.4, -4.8, 95, 0, [-0.9, 0.9])
    ov("litter_ferns", fern_b, 5.45, -4.55, 105, 0, [1.15, 0.95])
    ov("litter_mushrooms", shrooms, 4.75, -4.75, 105, 0, [0.9, 0.9])
    ov("front_ferns_right", fern_a, 9.0, -4.95, 600, 0, [-1.0, 1.0])
    ov("front_ferns_mid", fern_b, 1.6, -5.2, 600, 0, [1.0, 0.9])

    level.write("02_burrow_rabbit.json", "Burrow Rabbit", 2, 150)


if __name__ == "__main__":
    main()

