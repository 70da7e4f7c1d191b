#!/usr/bin/env python3
"""Generates the interface sprites: panels, buttons, icons, the menu background, the title banner and
the character progress pictures. Run from the project root:
    python3 tools/art/ui.py
Writes content/sprites/ui/<name>.svg and a contact sheet /tmp/ui_sheet.svg (never into content/).
A UI sprite's user units are canvas units of the 1080x1920 reference. Nine-sliceable sprites keep every
corner curve inside their border (BORDERS below) so the middle can stretch."""
import math
import os
import re
import sys

# The shared drawing kit lives next to this script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import fmt1_raw as n, poly, ROOT, smooth, Svg  # noqa: E402

OUT = os.path.join(ROOT, "content", "sprites", "ui")
LINE = "#5A3A22"

# Nine-slice borders, sprite units, [left, bottom, right, top]; sprites not listed are drawn simple.
BORDERS = {}


def hexrgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def mix(a, b, k):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return "#%02X%02X%02X" % (int(ra + (rb - ra) * k), int(ga + (gb - ga) * k), int(ba + (bb - ba) * k))


def light(c, k):
    return mix(c, "#FFFFFF", k) if k >= 0 else mix(c, "#000000", -k)


def circle_d(cx, cy, r, ccw=False):
    s = 1 if ccw else 0
    return "M%s %sA%s %s 0 1 %d %s %sA%s %s 0 1 %d %s %sZ" % (
        n(cx - r), n(cy), n(r), n(r), s, n(cx + r), n(cy), n(r), n(r), s, n(cx - r), n(cy))


def rrect_d(x, y, w, h, r):
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ" % (
        n(x + r), n(y), n(x + w - r), n(r), n(r), n(x + w), n(y + r), n(y + h - r), n(r), n(r), n(x + w - r), n(y + h),
        n(x + r), n(r), n(r), n(x), n(y + h - r), n(y + r), n(r), n(r), n(x + r), n(y)))


def star_pts(cx, cy, R, r, k=5, rot=-90):
    res = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180 / k)
        rr = R if i % 2 == 0 else r
        res.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return res


class UiSvg(Svg):
    """The kit's writer for one interface sprite: gradient ids come from the sprite's name, so every
    sprite can share the contact sheet, and stop offsets are written to one decimal."""

    def __init__(self, name, w, h):
        super().__init__(w, h, re.sub(r"[^a-z0-9]", "", name) + "g")
        self.name = name

    @staticmethod
    def _offset(o):
        return n(o) if o not in (0, 1) else o


SPRITES = []


def save(svg, border=None):
    if border:
        BORDERS[svg.name] = border
    SPRITES.append(svg)


def recolour(svg, name, fn):
    """A copy of a finished sprite with every colour passed through fn (inactive, disabled, empty looks)."""
    copy = UiSvg(name, svg.w, svg.h)
    sub = lambda m: fn(m.group(0))
    copy.defs = [re.sub(r"#[0-9A-Fa-f]{6}", sub, d).replace(svg.prefix, copy.prefix) for d in svg.defs]
    copy.body = [re.sub(r"#[0-9A-Fa-f]{6}", sub, b).replace("url(#" + svg.prefix, "url(#" + copy.prefix) for b in svg.body]
    copy.count = svg.count
    return copy


def toned(tint, lo=0.55, hi=1.12):
    """Maps a colour to `tint` scaled by its brightness: keeps the shading, drops the hue."""
    tr, tg, tb = hexrgb(tint)

    def fn(c):
        r, g, b = hexrgb(c)
        lum = (0.3 * r + 0.59 * g + 0.11 * b) / 255
        k = lo + (hi - lo) * lum
        if lum > 0.93:
            return mix(c, tint, 0.55)
        return "#%02X%02X%02X" % tuple(min(255, int(v * k)) for v in (tr, tg, tb))
    return fn


# ---------------------------------------------------------------- panels

def panel_dialog():
    s = UiSvg("panel_dialog", 240, 240)
    # The soft shadow rim: stacked translucent rounded rectangles (the rasteriser has no blur).
    for i, op in enumerate((0.06, 0.08, 0.1, 0.12)):
        s.rect(i * 2, 4 + i * 2, 240 - i * 4, 236 - i * 4, "#4A2E18", rx=36 - i * 2, op=op)
    s.rect(8, 6, 224, 222, s.lin([(0, "#F3D7A6"), (1, "#DDB47A")]), rx=28)
    s.rect(13, 11, 214, 210, s.lin([(0, "#FFFBF0"), (0.5, "#FFF4DC"), (1, "#FBE8C4")]), rx=21)
    s.rect(13, 11, 214, 210, "none", rx=21, stroke="#FFFFFF", sw=2, op=0.8)
    s.path("M38 14H202", stroke="#FFFFFF", sw=3, op=0.9)
    save(s, [40, 40, 40, 40])


def title_ribbon():
    s = UiSvg("title_ribbon", 360, 140)
    red, dark = "#E2574C", "#A8322C"
    for x0, sgn in ((0, 1), (360, -1)):
        tail = [(x0 + sgn * 2, 44), (x0 + sgn * 36, 44), (x0 + sgn * 36, 128), (x0 + sgn * 2, 128), (x0 + sgn * 16, 86)]
        s.path(poly(tail), fill=s.lin([(0, "#D24A40"), (1, "#B73A33")]), stroke=LINE, sw=3)
        fold = [(x0 + sgn * 24, 92), (x0 + sgn * 35, 92), (x0 + sgn * 35, 106)]
        s.path(poly(fold), fill="#7E2520")
    s.rect(24, 10, 312, 84, s.lin([(0, "#F27A66"), (0.45, red), (1, "#C8433A")]), stroke=LINE, sw=3)
    s.rect(24, 16, 312, 12, "#FFFFFF", op=0.22)
    s.path("M24 84H336", stroke=dark, sw=4, op=0.6)
    s.path("M24 20H336M24 84H336", stroke="#FFD9A8", sw=2, op=0.7)
    # The tails cut diagonally through every row, so the ribbon stretches in width only and scales in height.
    save(s, [40, 0, 40, 0])


def hud_pill():
    s = UiSvg("hud_pill", 200, 100)
    s.rect(2, 8, 196, 92, "#1E2A4A", rx=32, op=0.25)
    s.rect(2, 2, 196, 94, s.lin([(0, "#4E6FA8"), (1, "#2F4B7C")]), rx=34, stroke="#22355C", sw=4)
    s.rect(8, 8, 184, 82, s.lin([(0, "#3A5A92"), (1, "#2A4374")]), rx=28)
    s.rect(20, 12, 160, 22, "#FFFFFF", rx=11, op=0.16)
    save(s, [40, 40, 40, 40])


def tabbar_bg():
    s = UiSvg("tabbar_bg", 240, 240)
    s.rect(0, 0, 240, 240, "#3B2A1E", op=0.15)
    s.rect(0, 6, 240, 234, s.lin([(0, "#FFE3A8"), (0.12, "#F4C77A"), (1, "#D9A05A")]))
    s.rect(0, 6, 240, 6, "#FFF3D6", op=0.9)
    s.path("M0 240V6H240V240", stroke="#9A6636", sw=4)
    # Fine horizontal grain keeps the bar from reading as flat colour; it is straight, so it stretches.
    for y, op in ((60, 0.12), (110, 0.08), (170, 0.1), (210, 0.07)):
        s.path("M0 %dH240" % y, stroke="#A8743E", sw=3, op=op)
    save(s, [40, 40, 40, 40])


def tab_buttons():
    s = UiSvg("tab_button_active", 240, 240)
    s.rect(6, 10, 228, 226, "#4A2E18", rx=30, op=0.18)
    s.rect(6, 4, 228, 226, s.lin([(0, "#FFFBEA"), (1, "#FFE2A4")]), rx=30, stroke="#C98A40", sw=4)
    s.rect(20, 12, 200, 24, "#FFFFFF", rx=12, op=0.6)
    save(s, [40, 40, 40, 40])
    t = UiSvg("tab_button_inactive", 240, 240)
    t.rect(10, 12, 220, 220, "#8A5A2E", rx=28, op=0.3)
    t.rect(10, 8, 220, 220, t.lin([(0, "#EBBE7C"), (1, "#D8A25E")]), rx=28, stroke="#B07A3E", sw=3)
    save(t, [40, 40, 40, 40])


def card_frame():
    s = UiSvg("card_frame", 240, 240)
    s.rect(4, 10, 232, 228, "#4A2E18", rx=30, op=0.16)
    s.rect(6, 6, 228, 226, s.lin([(0, "#FFE08A"), (0.5, "#F2B94A"), (1, "#D68E2A")]), rx=30, stroke="#A8651E", sw=3)
    s.rect(18, 18, 204, 202, s.lin([(0, "#FFFFFF"), (1, "#F3ECFF")]), rx=20, stroke="#C98A2E", sw=2)
    s.rect(26, 24, 188, 20, "#FFFFFF", rx=10, op=0.7)
    save(s, [40, 40, 40, 40])


def progress_bars():
    s = UiSvg("progress_back", 240, 72)
    s.rect(4, 4, 232, 64, s.lin([(0, "#5E4632"), (1, "#7E6248")]), rx=28, stroke="#3E2A1A", sw=3)
    s.rect(10, 8, 220, 14, "#000000", rx=7, op=0.18)
    save(s, [32, 32, 32, 32])
    for name, base, hi, lo in (("progress_fill", "#6CC04A", "#B4EC7C", "#3E8E2C"),
                               ("redzone_fill", "#E8483C", "#FF9A82", "#A82420")):
        f = UiSvg(name, 240, 72)
        f.rect(10, 10, 220, 52, f.lin([(0, hi), (0.45, base), (1, lo)]), rx=22, stroke=light(lo, -0.2), sw=2)
        f.rect(22, 15, 196, 12, "#FFFFFF", rx=6, op=0.45)
        save(f, [32, 32, 32, 32])


# ---------------------------------------------------------------- buttons

BUTTON_TONES = {
    "green": ("#8EE05A", "#5DBB3A", "#3A8A22"),
    "orange": ("#FFC35A", "#F5962A", "#C0641A"),
    "blue": ("#7CC8FF", "#3C96E6", "#2263AE"),
    "grey": ("#D4D8DE", "#A9AFB8", "#7B818A"),
    # Neutral: the watch-ad button, tinted on or off by the game's palette (Colors), keeps its shading.
    "white": ("#FFFFFF", "#EEEEEE", "#B9B9B9"),
}


def candy(s, x, y, w, h, tone, r):
    hi, base, lo = BUTTON_TONES[tone]
    s.rect(x, y + 10, w, h, "#2A1A10", rx=r, op=0.2)
    s.rect(x, y + 8, w, h, lo, rx=r, stroke=light(lo, -0.3), sw=3)
    s.rect(x, y, w, h, s.lin([(0, hi), (0.55, base), (1, light(base, -0.08))]), rx=r, stroke=light(lo, -0.3), sw=3)
    s.rect(x + 12, y + 7, w - 24, min(28, h * 0.3), "#FFFFFF", rx=min(14, h * 0.15), op=0.35)


def buttons():
    for tone in BUTTON_TONES:
        s = UiSvg("button_" + tone, 240, 140)
        # Every corner curve ends inside the outer 40 units: body 4..128 with radius 28, lip and shadow below.
        candy(s, 4, 4, 232, 124, tone, 28)
        save(s, [40, 40, 40, 40])


def button_frame():
    """The rim of a watch-ad button: a ring over the button's body, white so the palette tints it."""
    s = UiSvg("button_frame", 240, 140)
    s.rect(7, 7, 226, 118, "none", rx=26, stroke="#FFFFFF", sw=8)
    s.rect(13, 13, 214, 106, "none", rx=21, stroke="#FFFFFF", sw=2, op=0.5)
    save(s, [40, 40, 40, 40])


def round_button(name, tone, r=56, size=128):
    s = UiSvg(name, size, size)
    c = size / 2
    hi, base, lo = BUTTON_TONES.get(tone, tone)
    s.circle(c, c + 6, r, "#2A1A10", op=0.22)
    s.circle(c, c + 3, r, lo, stroke=light(lo, -0.3), sw=3)
    s.circle(c, c - 1, r - 1, s.rad([(0, hi), (0.7, base), (1, light(base, -0.1))], 0.45, 0.3, 0.75), stroke=light(lo, -0.3), sw=3)
    s.ellipse(c, c - r * 0.55, r * 0.6, r * 0.25, "#FFFFFF", op=0.35)
    return s


def close_button():
    BUTTON_TONES["red"] = ("#FF8A7A", "#E8483C", "#A82420")
    s = round_button("button_close", "red")
    d = "M44 42L84 82M84 42L44 82"
    s.path(d, stroke="#8A1C18", sw=18, op=0.45, extra=' transform="translate(0 3)"')
    s.path(d, stroke="#FFFFFF", sw=15)
    save(s)


def house_path(s, cx, cy, k, body, roof, door, outline, sw=4):
    def P(pts):
        return [(cx + x * k, cy + y * k) for x, y in pts]
    s.path(poly(P([(14, -14), (14, -38), (26, -38), (26, -6)])), fill=roof, stroke=outline, sw=sw)
    s.path(poly(P([(-34, 2), (-34, 34), (34, 34), (34, 2), (0, -28)])), fill=body, stroke=outline, sw=sw)
    s.path(poly(P([(-44, 0), (0, -40), (44, 0), (36, 6), (0, -26), (-36, 6)])), fill=roof, stroke=outline, sw=sw)
    s.path(rrect_d(cx - 10 * k, cy + 8 * k, 20 * k, 26 * k, 6 * k), fill=door, stroke=outline, sw=sw * 0.8)


def home_button():
    s = round_button("button_home", "blue")
    house_path(s, 64, 66, 0.78, "#FFFFFF", "#FFFFFF", "#3C96E6", "#1E4E8C", sw=4)
    save(s)


def play_buttons():
    s = UiSvg("button_play", 440, 200)
    candy(s, 6, 4, 428, 170, "green", 60)
    s.circle(100, 90, 58, "#3A8A22", op=0.35)
    s.circle(100, 86, 56, s.rad([(0, "#A6EC72"), (1, "#4FA830")], 0.4, 0.3, 0.8), stroke="#3A8A22", sw=3)
    tri = [(82, 54), (82, 118), (134, 86)]
    s.path(poly([(x, y + 4) for x, y in tri]), fill="#2E6E1A", stroke="#2E6E1A", sw=10, op=0.5)
    s.path(poly(tri), fill="#FFFFFF", stroke="#FFFFFF", sw=10)
    save(s)
    r = round_button("button_play_round", "green", r=92, size=200)
    tri = [(80, 58), (80, 138), (144, 98)]
    r.path(poly([(x, y + 4) for x, y in tri]), fill="#2E6E1A", stroke="#2E6E1A", sw=12, op=0.5)
    r.path(poly(tri), fill="#FFFFFF", stroke="#FFFFFF", sw=12)
    save(r)


# ---------------------------------------------------------------- effects

def splash_blick():
    """The light streak that sweeps over a completed polaroid picture: white, fading to nothing at both
    ends and towards its edges, so it can be stretched along its length."""
    s = UiSvg("splash_blick", 480, 48)
    for h, op in ((48, 0.25), (28, 0.5), (10, 1)):
        s.rect(0, 24 - h / 2, 480, h, s.lin([(0, "#FFFFFF", 0), (0.5, "#FFFFFF"), (1, "#FFFFFF", 0)], 0, 0, 1, 0),
               rx=h / 2, op=op)
    save(s)


# ---------------------------------------------------------------- icons (128x128)

def icon_house(s):
    s.ellipse(64, 116, 44, 6, "#3B2A1E", op=0.18)
    house_path(s, 64, 74, 1.18, s.lin([(0, "#FFF4DC"), (1, "#F2D3A0")]), s.lin([(0, "#FF7A5E"), (1, "#D6453A")]),
               s.lin([(0, "#A8703E"), (1, "#7A4A26")]), LINE, sw=5)
    s.path(rrect_d(86, 76, 14, 14, 3), fill="#9FD8FF", stroke=LINE, sw=3)


def icon_magnifier(s, sparkle=False):
    s.path("M82 82L110 110", stroke=LINE, sw=22)
    s.path("M82 82L110 110", stroke=s.lin([(0, "#C98A4A"), (1, "#8A5428")], 0, 0, 1, 1), sw=14)
    s.circle(54, 54, 38, s.lin([(0, "#FFE08A"), (1, "#E8A030")]), stroke=LINE, sw=5)
    s.circle(54, 54, 27, s.rad([(0, "#F4FCFF"), (0.7, "#B8E4FF"), (1, "#7CC4F0")], 0.4, 0.35, 0.7), stroke=LINE, sw=3)
    s.path("M38 46A18 18 0 0 1 52 34", stroke="#FFFFFF", sw=5)
    if sparkle:
        sp = star_pts(104, 26, 16, 4, k=4, rot=-90)
        s.path(poly(sp), fill="#FFF3A0", stroke="#E8A030", sw=2)


def icon_bag(s):
    s.ellipse(64, 118, 44, 6, "#3B2A1E", op=0.18)
    s.path("M44 46V36A20 20 0 0 1 84 36V46", stroke=LINE, sw=10)
    s.path("M44 46V36A20 20 0 0 1 84 36V46", stroke="#F5962A", sw=5)
    s.path(poly([(24, 44), (104, 44), (112, 112), (16, 112)]), fill=s.lin([(0, "#8EE05A"), (1, "#3E9A2A")]), stroke=LINE, sw=5)
    s.path(poly([(24, 44), (104, 44), (106, 58), (22, 58)]), fill="#FFFFFF", op=0.3)
    s.circle(44, 58, 5, "#3A2A1E")
    s.circle(84, 58, 5, "#3A2A1E")
    s.path(poly(star_pts(64, 86, 16, 7)), fill="#FFE066", stroke="#C98A20", sw=2)


def icon_gift(s):
    s.ellipse(64, 118, 44, 6, "#3B2A1E", op=0.18)
    s.path("M64 38C50 14 26 18 36 34C42 42 56 40 64 38ZM64 38C78 14 102 18 92 34C86 42 72 40 64 38Z",
           fill="#FFD34A", stroke=LINE, sw=4)
    s.path(rrect_d(22, 56, 84, 56, 6), fill=s.lin([(0, "#B48CFF"), (1, "#7A4ED6")]), stroke=LINE, sw=5)
    s.path(rrect_d(16, 38, 96, 24, 6), fill=s.lin([(0, "#CDB0FF"), (1, "#9A6CEA")]), stroke=LINE, sw=5)
    s.rect(55, 38, 18, 74, s.lin([(0, "#FFE680"), (1, "#F2B52A")], 0, 0, 1, 0), stroke=LINE, sw=3)
    s.rect(26, 43, 76, 6, "#FFFFFF", rx=3, op=0.4)


def gear_path(cx, cy, R, r, hole, teeth=8):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth
        w = math.pi / teeth
        for da, rr in ((-w * 0.95, r), (-w * 0.55, R), (w * 0.55, R), (w * 0.95, r)):
            pts.append((cx + rr * math.cos(a0 + da), cy + rr * math.sin(a0 + da)))
    return poly(pts) + circle_d(cx, cy, hole, ccw=True)


def icon_gear(s):
    s.ellipse(64, 118, 40, 6, "#3B2A1E", op=0.18)
    s.path(gear_path(64, 62, 54, 42, 17), fill=s.lin([(0, "#8ED0FF"), (1, "#2F7FD0")]), stroke="#1E3E6E", sw=5,
           extra=' fill-rule="evenodd"')
    s.path(circle_d(64, 62, 32) + circle_d(64, 62, 17, ccw=True), fill="#FFFFFF", op=0.25, extra=' fill-rule="evenodd"')
    s.path("M38 44A32 32 0 0 1 60 30", stroke="#FFFFFF", sw=5, op=0.7)


HEART = "M64 112C24 84 8 60 14 40C20 18 46 12 64 34C82 12 108 18 114 40C120 60 104 84 64 112Z"


def icon_heart(s):
    s.path(HEART, fill=s.rad([(0, "#FF8A9A"), (0.6, "#F0405A"), (1, "#C0203A")], 0.4, 0.35, 0.7), stroke="#7A1424", sw=5)
    s.path("M30 40C32 30 42 26 50 32", stroke="#FFFFFF", sw=7, op=0.75)


def icon_star(s):
    pts = star_pts(64, 68, 58, 26)
    s.path(poly(pts), fill=s.rad([(0, "#FFF6A0"), (0.6, "#FFC82A"), (1, "#F0901A")], 0.45, 0.4, 0.65),
           stroke="#A05A10", sw=6)
    s.path(poly(star_pts(64, 68, 34, 15)), fill="#FFFFFF", op=0.2)
    s.path("M48 40L58 22", stroke="#FFFFFF", sw=6, op=0.8)


def clock_face(s, cx, cy, r):
    s.circle(cx, cy, r, s.lin([(0, "#7CC8FF"), (1, "#2263AE")]), stroke="#1E3E6E", sw=5)
    s.circle(cx, cy, r * 0.78, s.rad([(0, "#FFFFFF"), (1, "#E4F0FA")], 0.4, 0.35, 0.7), stroke="#1E3E6E", sw=3)
    for i in range(12):
        a = math.radians(i * 30)
        l = 0.66 if i % 3 == 0 else 0.7
        s.path("M%s %sL%s %s" % (n(cx + r * l * math.sin(a)), n(cy - r * l * math.cos(a)),
                                  n(cx + r * 0.74 * math.sin(a)), n(cy - r * 0.74 * math.cos(a))),
               stroke="#1E3E6E", sw=4 if i % 3 == 0 else 2)
    s.path("M%s %sL%s %sL%s %s" % (n(cx), n(cy - r * 0.52), n(cx), n(cy), n(cx + r * 0.36), n(cy + r * 0.12)),
           stroke="#3A2A1E", sw=6)
    s.circle(cx, cy, 5, "#E8483C")


def icon_clock(s):
    s.path("M30 22L22 14M98 22L106 14", stroke="#1E3E6E", sw=8)
    s.ellipse(64, 20, 12, 7, "#2263AE", stroke="#1E3E6E", sw=3)
    clock_face(s, 64, 68, 52)


def icon_infinity(s):
    d = "M64 64C50 40 18 40 18 64C18 88 50 88 64 64C78 40 110 40 110 64C110 88 78 88 64 64Z"
    s.path(d, stroke="#7A1424", sw=24)
    s.path(d, stroke="#F0405A", sw=16)
    s.path("M26 60C32 50 44 48 54 56M74 56C84 48 96 50 102 60", stroke="#FF9AAA", sw=5, op=0.9)


def icon_lock(s):
    s.path("M38 58V42A26 26 0 0 1 90 42V58", stroke="#3E4A5E", sw=18)
    s.path("M38 58V42A26 26 0 0 1 90 42V58", stroke=s.lin([(0, "#E4ECF4"), (1, "#8E9CB0")], 0, 0, 1, 0), sw=10)
    s.path(rrect_d(20, 54, 88, 64, 14), fill=s.lin([(0, "#FFE08A"), (0.5, "#F5B43A"), (1, "#D68E2A")]), stroke=LINE, sw=5)
    s.rect(30, 60, 68, 10, "#FFFFFF", rx=5, op=0.4)
    s.path(circle_d(64, 82, 9) + "M59 86L56 104H72L69 86Z", fill="#5A3A22")


def icon_add_time(s):
    clock_face(s, 56, 62, 48)
    s.circle(98, 96, 26, s.lin([(0, "#8EE05A"), (1, "#3A8A22")]), stroke="#2A5E18", sw=4)
    s.path("M98 82V110M84 96H112", stroke="#FFFFFF", sw=9)


def icon_coin(s):
    s.ellipse(64, 70, 52, 52, "#B06A10")
    s.circle(64, 64, 52, s.lin([(0, "#FFE680"), (0.5, "#FFC22A"), (1, "#E0901A")]), stroke="#8A5410", sw=5)
    s.circle(64, 64, 38, s.lin([(0, "#F0A424"), (1, "#FFD860")]), stroke="#B87A18", sw=3)
    s.path(poly(star_pts(64, 66, 24, 11)), fill="#FFE890", stroke="#B87A18", sw=3)
    s.path("M30 40A40 40 0 0 1 56 20", stroke="#FFFFFF", sw=6, op=0.7)


def icon_check(s):
    d = "M22 66L50 94L106 34"
    s.path(d, stroke="#1E5E12", sw=30)
    s.path(d, stroke=s.lin([(0, "#A6EC72"), (1, "#4FA830")]), sw=20)
    s.path("M26 64L48 86", stroke="#FFFFFF", sw=5, op=0.5)


def icon_no_ads(s):
    # A screen showing "AD", crossed out.
    s.path(rrect_d(14, 26, 100, 72, 12), fill=s.lin([(0, "#9EC8F0"), (1, "#4A7EC0")]), stroke="#22406A", sw=5)
    s.rect(24, 36, 80, 52, "#E8F4FF", rx=6)
    s.path("M52 112H76M64 98V112", stroke="#22406A", sw=7)
    s.path("M36 76L44 50L52 76M39 68H49", stroke="#4A7EC0", sw=6)
    s.path("M60 50V76H68A13 13 0 0 0 68 50Z", stroke="#4A7EC0", sw=6)
    s.circle(64, 62, 46, "none", stroke="#A82420", sw=14, op=0.35)
    s.circle(64, 62, 46, "none", stroke="#E8483C", sw=10)
    s.path("M32 94L96 30", stroke="#A82420", sw=14)
    s.path("M32 94L96 30", stroke="#E8483C", sw=9)


def alert_badge(s):
    # The attention mark on an offer widget.
    s.circle(64, 68, 50, "#2A1A10", op=0.22)
    s.circle(64, 64, 50, s.rad([(0, "#FF8A7A"), (0.7, "#E8483C"), (1, "#C8302A")], 0.45, 0.3, 0.75),
             stroke="#8A1C18", sw=5)
    s.path("M64 32V72", stroke="#FFFFFF", sw=16)
    s.circle(64, 92, 9, "#FFFFFF")
    s.ellipse(64, 36, 28, 10, "#FFFFFF", op=0.3)


def sale_burst(s):
    # The discount mark of a bundle on sale.
    s.path(poly(star_pts(64, 68, 60, 48, 14)), fill="#2A1A10", op=0.22)
    s.path(poly(star_pts(64, 64, 60, 48, 14)), fill=s.rad([(0, "#FFE680"), (0.6, "#FFB22A"), (1, "#E0701A")],
                                                           0.5, 0.4, 0.7), stroke="#9A4A10", sw=4)
    s.circle(64, 64, 40, "none", stroke="#FFFFFF", sw=3, op=0.6)


def icons():
    blue_grey = toned("#8A9CB8", 0.45, 1.1)
    for key, fn in (("rooms", icon_house), ("regular", icon_magnifier), ("market", icon_bag),
                    ("bonus", icon_gift), ("settings", icon_gear)):
        s = UiSvg("tab_%s_active" % key, 128, 128)
        fn(s)
        save(s)
        save(recolour(s, "tab_%s_inactive" % key, blue_grey))
    grey = toned("#9AA2AE", 0.5, 1.05)
    for key, fn in (("heart", icon_heart), ("star", icon_star)):
        s = UiSvg(key + "_full", 128, 128)
        fn(s)
        save(s)
        save(recolour(s, key + "_empty", grey))
    for key, fn in (("clock", icon_clock), ("infinity", icon_infinity), ("lock", icon_lock),
                    ("hint", lambda s: icon_magnifier(s, True)), ("add_time", icon_add_time),
                    ("coin", icon_coin), ("check", icon_check), ("no_ads", icon_no_ads),
                    ("alert_badge", alert_badge), ("sale_burst", sale_burst)):
        s = UiSvg(key, 128, 128)
        fn(s)
        save(s)


# ---------------------------------------------------------------- settings and no-internet dialogs

def toggles():
    """The settings switch: a green pill with the knob right when on, a grey one with it left when off."""
    for key, tone, knob_x in (("on", ("#9BE86A", "#3E9A24", "#25601A"), 140), ("off", ("#D6DCE4", "#8E98A8", "#58606E"), 60)):
        s = UiSvg("toggle_" + key, 200, 100)
        s.ellipse(100, 92, 84, 6, "#3B2A1E", op=0.18)
        s.path(rrect_d(6, 8, 188, 80, 40), fill=s.lin([(0, tone[0]), (1, tone[1])]), stroke=tone[2], sw=5)
        s.path(rrect_d(22, 16, 156, 18, 9), fill="#FFFFFF", op=0.3)
        s.circle(knob_x, 48, 34, s.rad([(0, "#FFFFFF"), (1, "#E2E6EC")], 0.4, 0.35, 0.7), stroke=tone[2], sw=4)
        save(s)


def icon_sound(s):
    s.path("M18 48H40L70 22V106L40 80H18Z", fill=s.lin([(0, "#8ED0FF"), (1, "#2F7FD0")]), stroke="#1E3E6E", sw=5)
    s.path("M84 44A26 26 0 0 1 84 84", stroke="#1E3E6E", sw=8)
    s.path("M96 30A44 44 0 0 1 96 98", stroke="#1E3E6E", sw=8)
    s.path("M24 54H40", stroke="#FFFFFF", sw=5, op=0.6)


def icon_music(s):
    s.path("M46 96V28L104 16V84", stroke="#1E3E6E", sw=10)
    s.path("M46 28L104 16V34L46 46Z", fill="#2F7FD0", stroke="#1E3E6E", sw=4)
    for cx, cy in ((34, 96), (92, 84)):
        s.ellipse(cx, cy, 16, 12, s.lin([(0, "#8ED0FF"), (1, "#2F7FD0")]), stroke="#1E3E6E", sw=5, rot=-20)


def icon_vibration(s):
    s.path(rrect_d(40, 14, 48, 100, 10), fill=s.lin([(0, "#8ED0FF"), (1, "#2F7FD0")]), stroke="#1E3E6E", sw=5)
    s.rect(48, 26, 32, 70, "#E4F0FA", rx=4)
    s.circle(64, 104, 4, "#1E3E6E")
    for x, d in ((26, -1), (102, 1)):
        s.path("M%s 40L%s 52L%s 64L%s 76L%s 88" % (x, x + 8 * d, x, x + 8 * d, x), stroke="#1E3E6E", sw=5)


def icon_no_internet(s):
    for r, w in ((50, 10), (34, 10), (18, 10)):
        s.path("M%s %sA%s %s 0 0 1 %s %s" % (n(64 - r), n(84 - r * 0.55), r, r, n(64 + r), n(84 - r * 0.55)),
               stroke="#8E98A8", sw=w)
    s.circle(64, 90, 9, "#8E98A8")
    s.path("M22 22L106 106", stroke="#FFFFFF", sw=18)
    s.path("M22 22L106 106", stroke="#E8483C", sw=10)


def dialog_icons():
    toggles()
    for key, fn in (("sound", icon_sound), ("music", icon_music), ("vibration", icon_vibration),
                    ("no_internet", icon_no_internet)):
        s = UiSvg("icon_" + key, 128, 128)
        fn(s)
        save(s)


# ---------------------------------------------------------------- menu background and logo

def hill(s, y0, amp, phase, fill, w=1080, h=1920, k=5, wave=1.0):
    pts = []
    for i in range(k + 1):
        x = -40 + (w + 80) * i / k
        pts.append((x, y0 + amp * math.sin(phase + i * wave)))
    d = smooth(pts, closed=False) + "L%s %sL%s %sZ" % (n(w + 40), n(h), n(-40), n(h))
    s.path(d, fill=fill)


def cloud(s, cx, cy, k, op=0.9):
    s.ellipse(cx, cy + 22 * k, 110 * k, 26 * k, "#C9DDF0", op=op * 0.6)
    for dx, dy, r in ((-60, 6, 36), (-20, -18, 50), (30, -8, 44), (72, 8, 30)):
        s.circle(cx + dx * k, cy + dy * k, r * k, "#FFFFFF", op=op)
    s.ellipse(cx + 4 * k, cy + 16 * k, 100 * k, 22 * k, "#FFFFFF", op=op)


def tree(s, x, y, k, leaf, trunk="#8A5A34"):
    s.rect(x - 7 * k, y - 30 * k, 14 * k, 34 * k, trunk, rx=4 * k)
    s.circle(x, y - 56 * k, 34 * k, leaf)
    s.circle(x - 20 * k, y - 40 * k, 22 * k, leaf)
    s.circle(x + 20 * k, y - 42 * k, 24 * k, light(leaf, -0.08))
    s.circle(x - 10 * k, y - 68 * k, 16 * k, light(leaf, 0.2), op=0.6)


def flower(s, x, y, c, k=1.0):
    s.path("M%s %sV%s" % (n(x), n(y), n(y - 18 * k)), stroke="#5E9A3A", sw=3 * k)
    for i in range(5):
        a = math.radians(i * 72)
        s.circle(x + 6 * k * math.cos(a), y - 20 * k + 6 * k * math.sin(a), 5 * k, c)
    s.circle(x, y - 20 * k, 4 * k, "#FFE066")


def menu_background():
    s = UiSvg("menu_background", 1080, 1920)
    s.rect(0, 0, 1080, 1920, s.lin([(0, "#7EC0EE"), (0.4, "#B8E0F6"), (0.62, "#FCEBCB"), (1, "#FCEBCB")]))
    s.circle(780, 980, 520, s.rad([(0, "#FFF6D8", 0.95), (0.35, "#FFEBB0", 0.55), (1, "#FFE0A0", 0)]))
    s.circle(780, 980, 90, "#FFF8E0", op=0.9)
    # Faint sun rays: long thin triangles at low opacity.
    for i in range(12):
        a = math.radians(i * 30 + 8)
        p = [(780, 980), (780 + 900 * math.cos(a - 0.05), 980 + 900 * math.sin(a - 0.05)),
             (780 + 900 * math.cos(a + 0.05), 980 + 900 * math.sin(a + 0.05))]
        s.path(poly(p), fill="#FFFFFF", op=0.05)
    for cx, cy, k, op in ((200, 300, 1.3, 0.85), (820, 520, 1.0, 0.75), (420, 760, 0.8, 0.65),
                          (960, 180, 0.9, 0.8), (120, 960, 0.7, 0.6)):
        cloud(s, cx, cy, k, op)
    hill(s, 1180, 40, 0.3, s.lin([(0, "#A8CDB8"), (1, "#C8DCC0")]), k=4, wave=1.3)
    hill(s, 1290, 50, 1.6, s.lin([(0, "#9CCB7E"), (1, "#B6D890")]), k=4, wave=1.1)
    for x, y, k in ((120, 1300, 0.9), (210, 1310, 0.7), (900, 1275, 0.85), (980, 1290, 0.65)):
        tree(s, x, y, k, "#7AB25A")
    hill(s, 1440, 60, 3.2, s.lin([(0, "#86C060"), (1, "#6EA84A")]), k=4, wave=1.2)
    for x, y, k in ((60, 1450, 1.4), (1010, 1460, 1.3), (780, 1440, 1.0)):
        tree(s, x, y, k, "#5E9E42")
    hill(s, 1620, 40, 0.9, s.lin([(0, "#78B452"), (1, "#5E9A3A")]), k=5, wave=0.9)
    # A winding path gives the meadow depth without drawing the eye away from the middle.
    s.path("M470 1920C500 1800 620 1720 560 1620C520 1560 580 1500 620 1470L660 1470C640 1510 600 1560 640 1620"
           "C720 1730 640 1820 660 1920Z", fill=s.lin([(0, "#E8D2A0"), (1, "#D4B47A")]), op=0.85)
    import random
    rnd = random.Random(7)
    for _ in range(40):
        x, y = rnd.uniform(20, 1060), rnd.uniform(1650, 1900)
        flower(s, x, y, rnd.choice(("#FFFFFF", "#FF9AB0", "#FFD060", "#C9A0FF")), rnd.uniform(0.8, 1.3))
    for _ in range(30):
        x, y = rnd.uniform(0, 1080), rnd.uniform(1500, 1900)
        s.path("M%s %sl-6 -16M%s %sl0 -20M%s %sl6 -16" % (n(x), n(y), n(x + 4), n(y), n(x + 8), n(y)),
               stroke="#4E8A30", sw=3, op=0.6)
    save(s)


def logo_banner():
    """A gently arched ribbon wide enough for a straight title, with tails, leaf sprigs and a star crest."""
    s = UiSvg("logo_banner", 900, 380)
    top = lambda x: 236 - 120 * (1 - ((x - 450) / 360.0) ** 2) * 0.5
    bot = lambda x: 340 - 120 * (1 - ((x - 450) / 380.0) ** 2) * 0.5
    # Tails behind the band ends.
    for sgn in (1, -1):
        X = lambda v: 450 + sgn * v
        tail = [(X(340), 250), (X(446), 262), (X(404), 310), (X(446), 362), (X(336), 352)]
        s.path(poly(tail), fill=s.lin([(0, "#C8433A"), (1, "#9A2C26")]), stroke=LINE, sw=5)
        s.path(poly([(X(336), 352), (X(360), 300), (X(376), 342)]), fill="#7E2520", stroke=LINE, sw=3)
    # Leaf sprigs behind the band's upper corners.
    for sgn in (1, -1):
        for dx, dy, rot in ((300, 150, -35), (340, 170, -10), (256, 140, -60)):
            s.ellipse(450 + sgn * dx, dy, 40, 15, s.lin([(0, "#9AD66A"), (1, "#4E9A32")]), stroke="#2E5E1A", sw=3,
                      rot=rot * sgn)
    xs = [90 + 720 * i / 40 for i in range(41)]
    xb = [70 + 760 * i / 40 for i in range(41)]
    band = "M" + "L".join("%s %s" % (n(x), n(top(x))) for x in xs)
    band += "L" + "L".join("%s %s" % (n(x), n(bot(x))) for x in reversed(xb)) + "Z"
    s.path(band, fill="#4A2E18", op=0.2, extra=' transform="translate(0 10)"')
    s.path(band, fill=s.lin([(0, "#F27A66"), (0.5, "#E2574C"), (1, "#B83A32")]), stroke=LINE, sw=6)
    gloss = "M" + "L".join("%s %s" % (n(x), n(top(x) + 12)) for x in xs[2:-2])
    s.path(gloss, stroke="#FFFFFF", sw=10, op=0.28)
    for off, f in ((18, top), (-16, bot)):
        line = "M" + "L".join("%s %s" % (n(x), n(f(x) + off)) for x in (xs if off > 0 else xb)[2:-2])
        s.path(line, stroke="#FFD9A8", sw=3, op=0.85, extra=' stroke-dasharray="14 10"')
    # The star crest on the band's top.
    s.path(poly(star_pts(450, 98, 62, 28)), fill="#4A2E18", op=0.2, extra=' transform="translate(0 6)"')
    for x, y, R in ((360, 124, 36), (540, 124, 36), (450, 96, 60)):
        s.path(poly(star_pts(x, y, R, R * 0.45)), fill=s.rad([(0, "#FFF6A0"), (0.6, "#FFC82A"), (1, "#F0901A")], 0.45, 0.4, 0.65),
               stroke="#A05A10", sw=4)
    s.path("M436 66L446 50", stroke="#FFFFFF", sw=5, op=0.8)
    for x, y in ((200, 110), (700, 110), (150, 200), (750, 200)):
        s.path(poly(star_pts(x, y, 12, 4, k=4)), fill="#FFF3A0", stroke="#E8A030", sw=2)
    save(s)


# ---------------------------------------------------------------- character progress pictures (600x600)

def round_frame_back(s, inner):
    s.circle(300, 308, 290, "#3B2A1E", op=0.2)
    s.circle(300, 300, 270, inner)


def round_frame_front(s):
    """The gold ring, drawn last so it covers whatever the scene lets spill past the disc."""
    ring = circle_d(300, 300, 290) + circle_d(300, 300, 262, ccw=True)
    s.path(ring, fill=s.lin([(0, "#FFE08A"), (0.5, "#F2B94A"), (1, "#C9802A")]), extra=' fill-rule="evenodd"')
    s.circle(300, 300, 290, "none", stroke=LINE, sw=6)
    s.circle(300, 300, 262, "none", stroke="#B87A18", sw=4)
    s.path("M96 150A250 250 0 0 1 250 38", stroke="#FFFFFF", sw=8, op=0.45)


def disc_below(s, top, fill, R=264):
    """The part of the picture's disc under the curve y = top(x), as one path (the rasteriser cannot clip)."""
    xs = []
    for i in range(1, 400):
        x = 300 - R + 2 * R * i / 400
        yc = 300 + math.sqrt(max(0.0, R * R - (x - 300) ** 2))
        yt = 300 - math.sqrt(max(0.0, R * R - (x - 300) ** 2))
        if yt <= top(x) <= yc:
            xs.append(x)
    xl, xr = xs[0], xs[-1]
    pts = [(xl + (xr - xl) * i / 40, top(xl + (xr - xl) * i / 40)) for i in range(41)]
    large = 1 if (pts[0][1] + pts[-1][1]) / 2 < 300 else 0
    d = "M" + "L".join("%s %s" % (n(x), n(y)) for x, y in pts)
    d += "A%s %s 0 %d 1 %s %sZ" % (n(R), n(R), large, n(pts[0][0]), n(pts[0][1]))
    s.path(d, fill=fill)


def scene_meadow(s, sky, ground):
    s.circle(300, 300, 266, s.lin([(0, sky), (0.7, "#FCEBCB")]))
    disc_below(s, lambda x: 360 + 22 * math.sin((x - 40) / 90.0), s.lin([(0, "#B6D890"), (1, "#86C060")]))
    disc_below(s, lambda x: 410 + 16 * math.sin((x + 60) / 70.0), ground)
    for x, c in ((100, "#FF9AB0"), (470, "#FFD060"), (140, "#FFFFFF"), (500, "#C9A0FF"), (180, "#FFD060")):
        flower(s, x, 440, c, 1.6)


def eyes(s, lx, rx, y, r, col="#2B2233"):
    for x in (lx, rx):
        s.circle(x, y, r, col)
        s.circle(x + r * 0.35, y - r * 0.4, r * 0.35, "#FFFFFF")
        s.circle(x - r * 0.3, y + r * 0.35, r * 0.15, "#FFFFFF", op=0.8)


def character_cat():
    s = UiSvg("character_1", 600, 600)
    round_frame_back(s, "#BFE4F8")
    scene_meadow(s, "#9ED2F2", s.lin([(0, "#9CCB7E"), (1, "#6EA84A")]))
    fur = s.rad([(0, "#FFC07A"), (0.7, "#F2A65A"), (1, "#D9843A")], 0.45, 0.35, 0.7)
    s.path("M400 470C470 450 500 380 470 330", stroke="#D9843A", sw=30)
    s.ellipse(300, 470, 130, 90, fur, stroke=LINE, sw=5)
    s.ellipse(300, 490, 70, 60, "#FFE6D0")
    s.path(poly([(180, 250), (196, 120), (270, 190)]), fill=fur, stroke=LINE, sw=5)
    s.path(poly([(420, 250), (404, 120), (330, 190)]), fill=fur, stroke=LINE, sw=5)
    s.path(poly([(200, 224), (206, 156), (250, 196)]), fill="#FFC0B8")
    s.path(poly([(400, 224), (394, 156), (350, 196)]), fill="#FFC0B8")
    s.ellipse(300, 290, 150, 124, fur, stroke=LINE, sw=5)
    s.path("M280 180L300 220L320 180", fill="#D9843A")
    s.path(poly([(256, 184), (266, 210), (276, 186)]), fill="#D9843A")
    s.path(poly([(324, 186), (334, 210), (344, 184)]), fill="#D9843A")
    s.path("M152 290L176 294M150 312L172 312M448 290L424 294M450 312L428 312", stroke="#D9843A", sw=7)
    s.ellipse(300, 334, 62, 42, "#FFE6D0")
    eyes(s, 246, 354, 284, 18)
    s.path(poly([(288, 318), (312, 318), (300, 332)]), fill="#E8647A", stroke="#A03A4A", sw=2)
    s.path("M276 342Q288 358 300 342Q312 358 324 342", stroke="#2B2233", sw=4)
    s.circle(208, 324, 18, "#FF9AA8", op=0.7)
    s.circle(392, 324, 18, "#FF9AA8", op=0.7)
    s.path("M170 322L230 330M172 344L230 340M430 322L370 330M428 344L370 340", stroke="#7A4A2A", sw=3)
    s.ellipse(240, 540, 34, 22, fur, stroke=LINE, sw=4)
    s.ellipse(360, 540, 34, 22, fur, stroke=LINE, sw=4)
    round_frame_front(s)
    save(s)


def character_rabbit():
    s = UiSvg("character_2", 600, 600)
    round_frame_back(s, "#F8E0C8")
    scene_meadow(s, "#F6C9A0", s.lin([(0, "#B6D890"), (1, "#86C060")]))
    fur = s.rad([(0, "#FFFFFF"), (0.7, "#E8E0DA"), (1, "#C8BCB4")], 0.45, 0.35, 0.7)
    s.ellipse(300, 480, 124, 92, fur, stroke=LINE, sw=5)
    s.ellipse(300, 500, 64, 56, "#FFF8F4")
    for sgn in (-1, 1):
        s.ellipse(300 + sgn * 56, 150, 36, 104, fur, stroke=LINE, sw=5, rot=sgn * 10)
        s.ellipse(300 + sgn * 56, 158, 18, 78, "#FFC0C8", rot=sgn * 10)
    s.ellipse(300, 310, 140, 118, fur, stroke=LINE, sw=5)
    s.ellipse(300, 356, 60, 40, "#FFFFFF")
    eyes(s, 248, 352, 300, 19)
    s.ellipse(300, 338, 14, 10, "#E8647A", stroke="#A03A4A", sw=2)
    s.path(rrect_d(291, 360, 18, 16, 4), fill="#FFFFFF", stroke="#8A7A70", sw=2)
    s.path("M300 348V360M282 358Q291 370 300 358Q309 370 318 358", stroke="#2B2233", sw=4)
    s.circle(212, 346, 18, "#FF9AA8", op=0.7)
    s.circle(388, 346, 18, "#FF9AA8", op=0.7)
    s.ellipse(244, 548, 36, 20, fur, stroke=LINE, sw=4)
    s.ellipse(356, 548, 36, 20, fur, stroke=LINE, sw=4)
    # A carrot held in front gives the rabbit something to do.
    s.path(poly([(380, 450), (420, 470), (330, 560)]), fill=s.lin([(0, "#FFA040"), (1, "#E8701A")]), stroke=LINE, sw=4)
    s.path("M400 458L420 420M404 462L440 440M396 456L392 418", stroke="#4E9A32", sw=8)
    round_frame_front(s)
    save(s)


def character_frog():
    s = UiSvg("character_3", 600, 600)
    round_frame_back(s, "#C8ECE0")
    s.circle(300, 300, 266, s.lin([(0, "#A8DCEC"), (0.6, "#D8F0E8")]))
    disc_below(s, lambda x: 330 + 10 * math.sin(x / 60.0), s.lin([(0, "#9CCB7E"), (1, "#6EA84A")]))
    disc_below(s, lambda x: 372 + 4 * math.sin(x / 40.0), s.lin([(0, "#6CB4D4"), (1, "#3E8EB4")]))
    s.path("M80 420Q300 380 520 420", stroke="#FFFFFF", sw=4, op=0.4)
    s.ellipse(300, 470, 200, 58, s.lin([(0, "#8ED46A"), (1, "#4E9A32")]), stroke="#2E5E1A", sw=5)
    s.path("M300 470L420 430", stroke="#2E5E1A", sw=4)
    for x in (110, 500):
        s.path("M%d 490Q%d 400 %d 300" % (x, x - 10, x + 10), stroke="#6E9A3A", sw=8)
        s.ellipse(x + 10, 300, 12, 30, "#8A5A34")
    skin = s.rad([(0, "#B8F08A"), (0.7, "#7CC850"), (1, "#4E9A32")], 0.45, 0.35, 0.7)
    s.ellipse(300, 420, 130, 80, skin, stroke="#2E5E1A", sw=5)
    s.ellipse(300, 440, 80, 50, "#E8F8C8")
    s.ellipse(300, 320, 150, 100, skin, stroke="#2E5E1A", sw=5)
    for x in (225, 375):
        s.circle(x, 240, 52, skin, stroke="#2E5E1A", sw=5)
        s.circle(x, 240, 36, "#FFFFFF")
    eyes(s, 228, 372, 244, 20)
    s.path("M210 340Q300 410 390 340", stroke="#2E5E1A", sw=6)
    s.path("M250 360Q300 392 350 360Q300 380 250 360Z", fill="#E8647A")
    s.circle(198, 330, 20, "#FF8AA0", op=0.75)
    s.circle(402, 330, 20, "#FF8AA0", op=0.75)
    s.circle(270, 300, 5, "#4E9A32")
    s.circle(330, 300, 5, "#4E9A32")
    for sgn in (-1, 1):
        x = 300 + sgn * 70
        s.ellipse(x, 492, 34, 16, skin, stroke="#2E5E1A", sw=4)
        for dx in (-18, 0, 18):
            s.circle(x + dx, 500, 6, "#B8F08A", stroke="#2E5E1A", sw=2)
    round_frame_front(s)
    save(s)


# ---------------------------------------------------------------- output

def contact_sheet():
    cell, cols = 260, 6
    items = []
    for sp in SPRITES:
        k = min(1.0, 220 / max(sp.w, sp.h)) if sp.w > 240 or sp.h > 240 else 1.0
        items.append((sp, k))
    rows = (len(items) + cols - 1) // cols
    W, H = cols * cell, rows * cell
    body = ['<rect width="%d" height="%d" fill="#D8D0E8"/>' % (W, H)]
    for i, (sp, k) in enumerate(items):
        x0, y0 = (i % cols) * cell, (i // cols) * cell
        body.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>' % (
            x0 + 2, y0 + 2, cell - 4, cell - 4, "#EEE8F6" if (i + i // cols) % 2 else "#E2DAEE"))
        tx = x0 + (cell - sp.w * k) / 2
        ty = y0 + (cell - sp.h * k) / 2
        body.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (n(tx), n(ty), k, sp.inner()))
    with open("/tmp/ui_sheet.svg", "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
                % (W, H, W, H, "".join(body)))


def character_greys():
    grey = toned("#A8A4B0", 0.35, 1.05)
    for i in (1, 2, 3):
        sp = next(x for x in SPRITES if x.name == "character_%d" % i)
        save(recolour(sp, "character_%d_grey" % i, grey))


# ---------------------------------------------------------------- tutorial and hints

SKIN, SKIN_DARK, SKIN_LINE = "#FFD9B8", "#E8A47A", "#8A4A2A"


def tutorial_hand():
    """A pointing hand, the index fingertip at the top left: the tutorial's pinch hands and palm hints."""
    s = UiSvg("tutorial_hand", 128, 176)
    skin = s.lin([(0, "#FFE6CF"), (1, SKIN_DARK)], 0, 0, 1, 0)
    s.path(rrect_d(22, 150, 92, 22, 8), fill=s.lin([(0, "#7CC8FF"), (1, "#2263AE")]), stroke="#1E3E6E", sw=4)
    # The fist: three curled fingers stacked on the right, the palm below.
    s.path("M30 92L56 84C66 78 80 78 88 84C100 84 110 92 110 104C114 112 112 124 106 130"
           "C102 146 90 152 74 152H54C38 152 26 140 26 122Z", fill=skin, stroke=SKIN_LINE, sw=5)
    s.path("M62 100C72 96 92 96 104 104M62 116C72 112 92 112 106 118M64 132C74 128 90 128 102 134",
           stroke=SKIN_LINE, sw=3, op=0.7)
    # The index finger, straight up.
    s.path("M28 104V24A15 15 0 0 1 58 24V100", fill=skin, stroke=SKIN_LINE, sw=5)
    s.path("M34 22A9 9 0 0 1 52 22", stroke="#FFFFFF", sw=5, op=0.7)
    s.path("M30 62H56", stroke=SKIN_LINE, sw=2, op=0.5)
    # The thumb folded over the curled fingers.
    s.path("M30 108C44 100 62 104 74 112C80 116 78 124 70 124C58 124 44 122 32 126", fill=skin, stroke=SKIN_LINE, sw=5)
    save(s)
    # Turned copies on a square canvas, the fingertip pointing the way the name says.
    for name, angle in (("down", 180), ("left", -90), ("up_left", -35), ("down_right", 145)):
        turned = UiSvg("tutorial_hand_" + name, 200, 200)
        turned.defs = [d.replace(s.prefix, turned.prefix) for d in s.defs]
        turned.count = s.count
        turned.add('<g transform="rotate(%d 100 100) translate(36 12)">' % angle)
        turned.body += [b.replace("url(#" + s.prefix, "url(#" + turned.prefix) for b in s.body]
        turned.add("</g>")
        save(turned)


def hint_arrow():
    """The navigator's arrow, pointing down at an item."""
    s = UiSvg("hint_arrow", 112, 144)
    d = "M56 138L8 84H36V10H76V84H104Z"
    s.path(d, fill=s.lin([(0, "#FFE27A"), (1, "#F08A1A")]), stroke="#7A3A10", sw=7)
    s.path("M44 18V88", stroke="#FFFFFF", sw=6, op=0.55)
    save(s)
    for name, angle in (("left", 90), ("right", -90)):
        turned = UiSvg("hint_arrow_" + name, 144, 144)
        turned.defs = [d.replace(s.prefix, turned.prefix) for d in s.defs]
        turned.count = s.count
        turned.add('<g transform="rotate(%d 72 72) translate(16 0)">' % angle)
        turned.body += [b.replace("url(#" + s.prefix, "url(#" + turned.prefix) for b in s.body]
        turned.add("</g>")
        save(turned)


def tutorial_place():
    """Where a finger of the pinch hint lands: a soft ring."""
    s = UiSvg("tutorial_place", 128, 128)
    s.circle(64, 64, 58, s.rad([(0, "#FFFFFF", 0.0), (0.7, "#FFFFFF", 0.25), (1, "#FFFFFF", 0.0)]))
    s.circle(64, 64, 40, "none", stroke="#FFFFFF", sw=8)
    s.circle(64, 64, 40, "none", stroke="#2263AE", sw=3, op=0.6)
    save(s)


def edge_glow():
    """Screen-edge glows: bright along the screen's edge, fading inwards; the round one is its core."""
    for name, x1, x2 in (("edge_glow", 0, 1), ("edge_glow_right", 1, 0)):
        s = UiSvg(name, 64, 256)
        s.rect(0, 0, 64, 256, s.lin([(0, "#FFFFFF", 0.9), (0.45, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.0)], x1, 0, x2, 0))
        save(s)
    s = UiSvg("edge_glow_round", 128, 128)
    s.circle(64, 64, 64, s.rad([(0, "#FFFFFF", 0.8), (1, "#FFFFFF", 0.0)]))
    save(s)


# ---------------------------------------------------------------- level effects and booster buttons

def vfx_cross():
    """The miss cross: a red X with a dark rim and a white edge so it reads on any picture."""
    s = UiSvg("vfx_cross", 128, 128)
    d = "M30 30L98 98M98 30L30 98"
    s.path(d, stroke="#FFFFFF", sw=34)
    s.path(d, stroke="#8A1414", sw=26)
    s.path(d, stroke=s.lin([(0, "#FF6A5A"), (1, "#D8262A")]), sw=18)
    s.path("M34 34L56 56", stroke="#FFFFFF", sw=5, op=0.5)
    save(s)


def vfx_cross_bar():
    """The touch-block bar under a cross: a dark track and a red fill that drains with the block."""
    s = UiSvg("vfx_bar_back", 120, 24)
    s.rect(0, 0, 120, 24, "#3A1A1A", rx=12, op=0.75)
    save(s, border=[12, 12, 12, 12])
    s = UiSvg("vfx_bar_fill", 120, 24)
    s.rect(2, 2, 116, 20, s.lin([(0, "#FF8A6A"), (1, "#D8262A")]), rx=10)
    s.rect(8, 5, 104, 5, "#FFFFFF", rx=2.5, op=0.45)
    save(s, border=[12, 12, 12, 12])


def vfx_shine():
    """The pop over a found animal: a soft golden glow with eight rays and a white core."""
    s = UiSvg("vfx_shine", 256, 256)
    s.circle(128, 128, 120, s.rad([(0, "#FFF6C0", 0.9), (0.55, "#FFD860", 0.45), (1, "#FFD860", 0)]))
    for k in range(8):
        a = math.radians(k * 45)
        r0, r1, w = 30, 122 if k % 2 == 0 else 92, 0.16
        pts = [(128 + r0 * math.cos(a - w), 128 + r0 * math.sin(a - w)), (128 + r1 * math.cos(a), 128 + r1 * math.sin(a)),
               (128 + r0 * math.cos(a + w), 128 + r0 * math.sin(a + w))]
        s.path(poly(pts), fill="#FFFFFF", op=0.8)
    s.circle(128, 128, 34, s.rad([(0, "#FFFFFF"), (1, "#FFF0A0", 0.6)]))
    save(s)


def booster_counters():
    """The count badges of a booster button: yellow while stocked, green when a free one can be
    fetched, grey when not; and the plus that stands in the badge of an empty stock."""
    for name, (top, bottom, rim) in (("counter_yellow", ("#FFE680", "#F5B21A", "#A86A10")),
                                     ("counter_green", ("#A6EC72", "#4FA830", "#2A5E18")),
                                     ("counter_gray", ("#E0E2E6", "#A9AFB8", "#6B717A"))):
        s = UiSvg(name, 64, 64)
        s.circle(32, 34, 28, rim)
        s.circle(32, 31, 27, s.lin([(0, top), (1, bottom)]), stroke=rim, sw=4)
        s.path("M16 22A18 18 0 0 1 30 11", stroke="#FFFFFF", sw=4, op=0.6)
        save(s)
    s = UiSvg("counter_plus", 64, 64)
    s.path("M32 16V48M16 32H48", stroke="#FFFFFF", sw=10)
    save(s)


def vfx_arrow():
    """The hint navigator's arrow: a fat golden arrow pointing down, with a dark rim and a white edge."""
    s = UiSvg("vfx_arrow", 128, 160)
    d = "M40 8H88V78H118L64 150L10 78H40Z"
    s.path(d, fill="#FFFFFF", stroke="#FFFFFF", sw=14)
    s.path(d, fill=s.lin([(0, "#FFE680"), (1, "#F5962A")]), stroke="#A8641A", sw=6)
    s.path("M50 18V84", stroke="#FFFFFF", sw=6, op=0.55)
    save(s)


def vfx_trail():
    """The flying star's streak and sparkles, white so the renderers tint them: a band soft across its
    height (the trail's width), and a small four-pointed glint in a round glow."""
    s = UiSvg("vfx_trail", 32, 64)
    s.rect(0, 0, 32, 64, s.lin([(0, "#FFFFFF", 0), (0.25, "#FFFFFF", 0.25), (0.5, "#FFFFFF", 1),
                                (0.75, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)]))
    save(s)
    s = UiSvg("vfx_sparkle", 64, 64)
    s.circle(32, 32, 32, s.rad([(0, "#FFFFFF", 0.7), (0.45, "#FFFFFF", 0.2), (1, "#FFFFFF", 0)]))
    s.path("M32 2Q35 29 62 32Q35 35 32 62Q29 35 2 32Q29 29 32 2Z", fill="#FFFFFF")
    save(s)


def main():
    for fn in (panel_dialog, title_ribbon, hud_pill, tabbar_bg, tab_buttons, card_frame, progress_bars, buttons,
               button_frame, close_button, home_button, play_buttons, splash_blick, icons, menu_background,
               logo_banner, character_cat, character_rabbit, character_frog, character_greys, tutorial_hand,
               hint_arrow, tutorial_place, edge_glow, vfx_cross, vfx_cross_bar,
               vfx_shine, booster_counters, vfx_arrow,
               vfx_trail):
        fn()
    dialog_icons()
    os.makedirs(OUT, exist_ok=True)
    for sp in SPRITES:
        with open(os.path.join(OUT, sp.name + ".svg"), "w", encoding="utf-8") as f:
            f.write(sp.text())
    contact_sheet()
    for sp in SPRITES:
        b = BORDERS.get(sp.name)
        print("sprites/ui/%-22s %4sx%-4s %s" % (sp.name, n(sp.w), n(sp.h), ("border %s" % b) if b else "simple"))


if __name__ == "__main__":
    main()
