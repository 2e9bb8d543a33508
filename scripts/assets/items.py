"""Things for the dashboard and stickers for the glass, 200x200 each (the store previews them at 240).

Dashboard items stand on the bottom edge of their picture, as they stand on
the dashboard's top pad; a dark outline keeps each silhouette readable over
the road behind. Stickers are flat designs with a white die-cut margin.
"""
import math

from . import font
from .canvas import (WHITE, Canvas, arc_points, circle, cut, ellipse, grow, heart_points, inter, linear, polygon,
                     radial, rbox, rgb, ring, rotate, segment, shade, star, strokes, union)

S = 200
OUTLINE = rgb("#17181c")


def solid(c, shape, col, light=(-0.35, -0.45), outline=2.5, gloss=True):
    """A lit body: dark outline, a gradient from the light side, and a soft highlight."""
    x0, y0, x1, y1 = shape.box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    r = max(x1 - x0, y1 - y0) / 2
    if outline:
        c.fill(grow(shape, outline), OUTLINE)
    lx, ly = cx + light[0] * r, cy + light[1] * r
    c.fill(shape, radial(lx, ly, r * 2.1, [(0, shade(col, 1.35)), (0.5, col), (1, shade(col, 0.45))]))
    if gloss:
        hi = inter(shape, circle(lx, ly, r * 0.45))
        c.fill(hi, (1, 1, 1, 0.22), soft=r * 0.35)


def floor_shadow(c, cx, y, rx):
    c.fill(ellipse(cx, y, rx, rx * 0.16), (0, 0, 0, 0.35), soft=8)

# ------------------------------------------------------------- dash items


def bobblehead(c):
    floor_shadow(c, 100, 188, 50)
    solid(c, rbox(62, 168, 138, 190, 8), rgb("#3a3d42"))
    c.fill(segment(100, 150, 100, 110, 6), rgb("#9aa0a8"))  # the spring
    for k in range(5):
        c.fill(segment(92, 148 - k * 8, 108, 144 - k * 8, 2.5), rgb("#c7cbd1"))
    body = union(rbox(72, 120, 128, 172, 20), circle(100, 128, 22))
    solid(c, body, rgb("#2f6fd6"))  # overalls
    c.fill(rbox(88, 128, 112, 150, 5), shade(rgb("#2f6fd6"), 0.8))
    c.fill(circle(88, 130, 3), rgb("#f2c14e"))
    c.fill(circle(112, 130, 3), rgb("#f2c14e"))
    head = circle(100, 72, 44)
    solid(c, head, rgb("#f0b98d"))
    # Cap with its peak.
    cap = inter(circle(100, 70, 46), rbox(40, 20, 160, 62))
    solid(c, union(cap, rbox(96, 52, 156, 64, 6)), rgb("#e3261d"), outline=2)
    c.fill(circle(100, 26, 5), shade(rgb("#e3261d"), 0.7))
    c.fill(circle(84, 80, 6), OUTLINE)
    c.fill(circle(116, 80, 6), OUTLINE)
    c.fill(circle(86, 78, 2), WHITE)
    c.fill(circle(118, 78, 2), WHITE)
    c.fill(strokes([arc_points(100, 88, 16, 12, 20, 160, 10)], 3.5), OUTLINE)
    c.fill(circle(72, 92, 7), (1, 0.4, 0.4, 0.35), soft=6)
    c.fill(circle(128, 92, 7), (1, 0.4, 0.4, 0.35), soft=6)


def dice(c):
    floor_shadow(c, 100, 186, 80)
    c.fill(strokes([[(40, 4), (62, 70)], [(160, 4), (138, 84)]], 2.5), rgb("#e8e8e8"))

    def die(cx, cy, size, turn, col, pips):
        sq = rotate(rbox(cx - size, cy - size, cx + size, cy + size, size * 0.3), turn, cx, cy)
        solid(c, sq, col, outline=3)
        fur = rotate(rbox(cx - size + 4, cy - size + 4, cx + size - 4, cy + size - 4, size * 0.25), turn, cx, cy)
        c.fill(fur, (1, 1, 1, 0.08))
        for px, py in pips:
            a = math.radians(turn)
            x = cx + (px * math.cos(a) - py * math.sin(a)) * size * 0.55
            y = cy + (px * math.sin(a) + py * math.cos(a)) * size * 0.55
            c.fill(circle(x, y, size * 0.16), WHITE)
    die(66, 118, 40, -12, rgb("#e3261d"), [(-1, -1), (1, 1), (0, 0), (-1, 1), (1, -1)])
    die(136, 132, 36, 14, rgb("#1d1e21"), [(-1, -1), (1, 1), (0, 0)])


def hula(c):
    floor_shadow(c, 100, 188, 46)
    solid(c, ellipse(100, 178, 40, 12), rgb("#6b4a2a"))
    skirt = polygon([(70, 174), (78, 120), (122, 120), (130, 174)])
    solid(c, skirt, rgb("#4caf50"), gloss=False)
    c.fill(strokes([[(x, 124), (x + (x - 100) * 0.18, 172)] for x in range(80, 122, 7)], 2.2), rgb("#2e7d32"))
    torso = union(ellipse(100, 104, 20, 22), circle(100, 120, 18))
    solid(c, torso, rgb("#c98a5a"))
    c.fill(strokes([arc_points(100, 94, 22, 10, 10, 170, 10)], 5), rgb("#ff5fa2"))  # the lei
    c.fill(strokes([[(82, 96), (58, 70), (48, 56)], [(118, 96), (142, 70), (152, 56)]], 10), OUTLINE)
    c.fill(strokes([[(82, 96), (58, 70), (48, 56)], [(118, 96), (142, 70), (152, 56)]], 6), rgb("#c98a5a"))
    head = circle(100, 62, 24)
    solid(c, head, rgb("#c98a5a"))
    c.fill(cut(circle(100, 58, 27), rbox(70, 62, 130, 100)), rgb("#2a1a12"))
    c.fill(circle(124, 54, 8), rgb("#ff5fa2"))
    c.fill(circle(124, 54, 3), rgb("#ffd21a"))
    c.fill(circle(92, 66, 3), OUTLINE)
    c.fill(circle(108, 66, 3), OUTLINE)
    c.fill(strokes([arc_points(100, 72, 8, 5, 20, 160, 8)], 2.5), OUTLINE)


def tree(c):
    c.fill(strokes([[(100, 0), (100, 30)]], 2.5), rgb("#e8e8e8"))
    c.fill(ring(100, 34, 5, 8), rgb("#e8e8e8"))
    pts = [(100, 40), (122, 72), (112, 72), (136, 104), (122, 104), (150, 140), (110, 140), (110, 158), (90, 158),
           (90, 140), (50, 140), (78, 104), (64, 104), (88, 72), (78, 72)]
    shape = polygon(pts)
    c.fill(grow(shape, 3), OUTLINE)
    c.fill(shape, linear(60, 40, 140, 160, [(0, rgb("#7ddc5a")), (0.6, rgb("#2e9e3a")), (1, rgb("#17652a"))]))
    c.fill(rbox(90, 140, 110, 158), rgb("#8a5a2b"))
    c.fill(font.text("FRESH", 100, 116, 13, 0.16), WHITE)
    for x, y in ((96, 70), (116, 98), (80, 124)):
        c.fill(circle(x, y, 3), (1, 1, 1, 0.7))


def compass(c):
    floor_shadow(c, 100, 186, 64)
    solid(c, ellipse(100, 172, 64, 16), rgb("#2b2d31"))
    base = rbox(40, 120, 160, 172, 24)
    solid(c, base, rgb("#3a3d42"), gloss=False)
    c.fill(grow(circle(100, 104, 56), 2.5), OUTLINE)
    c.fill(circle(100, 104, 56), linear(40, 50, 160, 160, [(0, rgb("#f3f4f6")), (0.5, rgb("#8a8d93")),
                                                             (1, rgb("#e6e8eb"))]))
    c.fill(circle(100, 104, 46), rgb("#101216"))
    for k in range(16):
        a = math.radians(k * 22.5)
        r0 = 38 if k % 4 else 32
        c.fill(segment(100 + math.cos(a) * r0, 104 + math.sin(a) * r0, 100 + math.cos(a) * 44,
                       104 + math.sin(a) * 44, 2), rgb("#c7cbd1"))
    c.fill(polygon([(100, 70), (108, 104), (92, 104)]), rgb("#e3261d"))
    c.fill(polygon([(100, 138), (108, 104), (92, 104)]), rgb("#e8e8e8"))
    c.fill(circle(100, 104, 4), rgb("#c7cbd1"))
    c.fill(font.text("N", 132, 78, 9, 0.2), rgb("#ff6a5a"))
    c.fill(inter(circle(100, 104, 46), circle(80, 80, 40)), (1, 1, 1, 0.18), soft=20)


def toy_truck(c):
    floor_shadow(c, 100, 180, 84)
    col = rgb("#f2a516")
    cab = rbox(118, 82, 180, 156, 12)
    bed = rbox(18, 112, 124, 156, 6)
    solid(c, union(cab, bed), col)
    c.fill(rbox(130, 92, 170, 120, 6), linear(0, 92, 0, 120, [(0, rgb("#bfe6ff")), (1, rgb("#4a90c8"))]))
    c.fill(rbox(22, 104, 120, 114, 3), shade(col, 0.7))
    c.fill(rbox(172, 132, 186, 142, 3), rgb("#ffe08a"))
    c.fill(rbox(14, 146, 186, 156, 4), rgb("#3a3d42"))
    for x in (52, 150):
        c.fill(circle(x, 162, 22), OUTLINE)
        c.fill(circle(x, 162, 18), rgb("#2a2b2e"))
        c.fill(circle(x, 162, 9), linear(x - 9, 153, x + 9, 171, [(0, rgb("#f3f4f6")), (1, rgb("#8a8d93"))]))
    c.fill(rbox(112, 60, 130, 70, 4), rgb("#e3261d"))  # beacon
    c.fill(rbox(118, 70, 124, 84), rgb("#3a3d42"))


def cactus(c):
    floor_shadow(c, 100, 190, 50)
    pot = polygon([(62, 142), (138, 142), (128, 190), (72, 190)])
    solid(c, pot, rgb("#c8643a"), gloss=False)
    c.fill(rbox(56, 136, 144, 152, 5), shade(rgb("#c8643a"), 1.15))
    green = rgb("#3f9e4a")
    body = union(rbox(84, 40, 116, 144, 16), rbox(52, 72, 74, 114, 11), rbox(52, 100, 90, 116, 8),
                 rbox(126, 56, 148, 100, 11), rbox(110, 88, 148, 104, 8))
    solid(c, body, green)
    for x in (92, 100, 108):
        c.fill(segment(x, 50, x, 136, 1.6), shade(green, 0.7))
    for x, y in ((86, 60), (114, 80), (86, 100), (114, 120), (56, 84), (144, 70), (100, 46)):
        c.fill(segment(x - 3, y - 3, x + 3, y + 3, 1.4), rgb("#f3f0d8"))
        c.fill(segment(x + 3, y - 3, x - 3, y + 3, 1.4), rgb("#f3f0d8"))
    c.fill(circle(100, 36, 9), rgb("#ff5fa2"))
    c.fill(circle(100, 36, 3.5), rgb("#ffd21a"))


def clock(c):
    floor_shadow(c, 100, 188, 60)
    c.fill(strokes([[(62, 150), (48, 184)], [(138, 150), (152, 184)]], 9), OUTLINE)
    c.fill(strokes([[(62, 150), (48, 184)], [(138, 150), (152, 184)]], 5), rgb("#8a8d93"))
    for x in (58, 142):
        solid(c, circle(x, 42, 20), rgb("#d9dce1"))
    c.fill(segment(100, 22, 100, 40, 5), rgb("#8a8d93"))
    solid(c, circle(100, 104, 66), rgb("#2f6fd6"))
    c.fill(circle(100, 104, 54), rgb("#fbfbf6"))
    for k in range(12):
        a = math.radians(k * 30 - 90)
        if k % 3 == 0:
            c.fill(font.text(str(k or 12), 100 + math.cos(a) * 41, 104 + math.sin(a) * 41, 13, 0.17), OUTLINE)
        else:
            c.fill(circle(100 + math.cos(a) * 44, 104 + math.sin(a) * 44, 2.2), OUTLINE)
    c.fill(segment(100, 104, 100 + 24 * math.cos(math.radians(-150)), 104 + 24 * math.sin(math.radians(-150)), 5),
           OUTLINE)
    c.fill(segment(100, 104, 100 + 36 * math.cos(math.radians(-45)), 104 + 36 * math.sin(math.radians(-45)), 3.5),
           OUTLINE)
    c.fill(segment(100, 104, 100 + 40 * math.cos(math.radians(60)), 104 + 40 * math.sin(math.radians(60)), 1.6),
           rgb("#e3261d"))
    c.fill(circle(100, 104, 4), rgb("#e3261d"))


def flag(c):
    floor_shadow(c, 100, 188, 40)
    solid(c, ellipse(100, 180, 34, 10), rgb("#3a3d42"))
    c.fill(rbox(95, 20, 103, 182, 3), OUTLINE)
    c.fill(rbox(97, 22, 101, 180, 2), linear(97, 0, 101, 0, [(0, rgb("#f3f4f6")), (1, rgb("#8a8d93"))]))
    c.fill(circle(99, 18, 7), rgb("#f2c14e"))

    def wave(x, y):
        return y + 7 * math.sin((x - 101) / 18)
    cloth = polygon([(101, wave(101, 26))] + [(x, wave(x, 26)) for x in range(110, 191, 10)] +
                    [(x, wave(x, 110)) for x in range(190, 100, -10)] + [(101, wave(101, 110))])
    c.fill(grow(cloth, 2.5), OUTLINE)

    def checker(x, y):
        yy = y - 7 * math.sin((x - 101) / 18)
        dark = (int((x - 101) // 14.5) + int((yy - 26) // 14)) % 2
        k = 0.85 + 0.15 * math.cos((x - 101) / 18)
        return shade(rgb("#1a1a1d") if dark else rgb("#f8f8f8"), k)
    c.fill(cloth, checker)


DASH_ITEMS = [bobblehead, dice, hula, tree, compass, toy_truck, cactus, clock, flag]

# --------------------------------------------------------------- stickers


def sticker_base(c, shape, margin=9):
    c.shadow(grow(shape, margin), 2, 4, 8, 0.35)
    c.fill(grow(shape, margin), WHITE)


def flame(c):
    pts = [(100, 12), (118, 52), (138, 30), (142, 78), (166, 66), (160, 120), (150, 168), (120, 188), (80, 188),
           (50, 168), (40, 120), (38, 76), (62, 94), (66, 44), (84, 70)]
    outer = polygon(pts)
    sticker_base(c, outer)
    c.fill(outer, linear(0, 12, 0, 188, [(0, rgb("#ffd21a")), (0.5, rgb("#ff7a1a")), (1, rgb("#e3261d"))]))
    inner = polygon([(100, 80), (114, 112), (126, 100), (132, 140), (122, 172), (78, 172), (68, 140), (76, 110),
                     (88, 120)])
    c.fill(inner, linear(0, 80, 0, 172, [(0, rgb("#fff6a0")), (1, rgb("#ffc21a"))]))


def star_sticker(c):
    s = polygon(star(100, 104, 88, 40, 5))
    sticker_base(c, s)
    c.fill(s, radial(80, 70, 130, [(0, rgb("#fff1a0")), (0.5, rgb("#ffc81a")), (1, rgb("#e8900a"))]))
    c.fill(polygon(star(100, 104, 60, 27, 5)), (1, 1, 1, 0.18))
    for x in (84, 116):
        c.fill(ellipse(x, 100, 6, 9), rgb("#3a2a10"))
    c.fill(strokes([arc_points(100, 116, 14, 9, 20, 160, 8)], 4), rgb("#3a2a10"))


def lightning(c):
    bolt = polygon([(120, 8), (50, 112), (94, 112), (70, 192), (152, 78), (106, 78), (134, 8)])
    sticker_base(c, bolt)
    c.fill(bolt, linear(50, 8, 150, 192, [(0, rgb("#fff36a")), (1, rgb("#ffb000"))]))
    c.fill(strokes([[(120, 8), (50, 112), (94, 112), (70, 192)]], 5), (1, 1, 1, 0.5))


def checker_flag(c):
    cloth = polygon([(40, 30), (90, 20), (140, 40), (184, 28), (184, 120), (140, 132), (90, 112), (40, 122)])
    pole = rbox(24, 20, 38, 190, 6)
    sticker_base(c, union(cloth, pole))
    c.fill(pole, linear(24, 0, 38, 0, [(0, rgb("#5d6168")), (0.5, rgb("#e6e8eb")), (1, rgb("#5d6168"))]))

    def check(x, y):
        t = (x - 40) / 144
        top = 30 - 10 * math.sin(t * math.pi * 2) * 0.9
        v = (y - top) / 92
        dark = (int(t * 8) + int(v * 5)) % 2
        return rgb("#17181c") if dark else rgb("#fafafa")
    c.fill(cloth, check)


def number_badge(c):
    shape = circle(100, 100, 84)
    sticker_base(c, shape)
    c.fill(shape, radial(80, 70, 140, [(0, rgb("#4fa3ff")), (1, rgb("#0d3f8a"))]))
    c.fill(ring(100, 100, 66, 72), WHITE)
    c.fill(font.text("77", 100, 98, 68, 0.16, slant=0.12), WHITE)
    for k in range(5):
        c.fill(polygon(star(64 + k * 18, 152, 6, 2.6, 5)), rgb("#ffd21a"))


def paw(c):
    pad = union(ellipse(100, 128, 46, 38), circle(52, 78, 20), circle(82, 48, 21), circle(118, 48, 21),
                circle(148, 78, 20))
    sticker_base(c, pad, 10)
    col = rgb("#ff7aa8")
    c.fill(ellipse(100, 128, 46, 38), col)
    for x, y in ((52, 78), (82, 48), (118, 48), (148, 78)):
        c.fill(circle(x, y, 20), col)
        c.fill(circle(x - 5, y - 6, 6), (1, 1, 1, 0.35), soft=5)
    c.fill(ellipse(88, 116, 14, 9), (1, 1, 1, 0.3), soft=8)


def heart(c):
    shape = heart_shape(100, 104, 82)
    sticker_base(c, shape)
    c.fill(shape, radial(72, 64, 150, [(0, rgb("#ff7a8a")), (0.5, rgb("#e3263d")), (1, rgb("#9e0f24"))]))
    c.fill(ellipse(70, 70, 16, 10), (1, 1, 1, 0.45), soft=10)


def heart_shape(cx, cy, r):
    return polygon(heart_points(cx, cy, r))


def rainbow(c):
    outer = union(cut(circle(100, 130, 86), rbox(-50, 130, 250, 400)), rbox(14, 120, 186, 150, 12))
    sticker_base(c, outer)
    cols = ["#e3261d", "#ff8c1a", "#ffd21a", "#3ddc5a", "#2f6fd6", "#8a3df0"]
    for k, col in enumerate(cols):
        r1 = 86 - k * 10
        c.fill(cut(ring(100, 130, r1 - 10, r1), rbox(-50, 131, 250, 400)), rgb(col))
    for x in (40, 160):
        c.fill(union(circle(x - 14, 136, 16), circle(x + 6, 130, 20), circle(x + 22, 140, 13),
                     rbox(x - 26, 136, x + 32, 156, 10)), WHITE)
        c.fill(rbox(x - 26, 150, x + 32, 156, 3), rgb("#d9e4f0"))


def smiley(c):
    shape = circle(100, 100, 86)
    sticker_base(c, shape)
    c.fill(shape, radial(76, 66, 150, [(0, rgb("#fff27a")), (0.6, rgb("#ffd21a")), (1, rgb("#f0a500"))]))
    shades = union(rbox(42, 70, 96, 98, 12), rbox(104, 70, 158, 98, 12), rbox(90, 74, 110, 80, 2))
    c.fill(shades, rgb("#17181c"))
    c.fill(rbox(50, 74, 66, 80, 3), (1, 1, 1, 0.5))
    c.fill(rbox(112, 74, 128, 80, 3), (1, 1, 1, 0.5))
    c.fill(strokes([arc_points(100, 116, 40, 26, 15, 165, 16)], 8), rgb("#17181c"))


STICKERS = [flame, star_sticker, lightning, checker_flag, number_badge, paw, heart, rainbow, smiley]


def dash_item(index):
    c = Canvas(S, S)
    DASH_ITEMS[index](c)
    return c


def sticker(index):
    c = Canvas(S, S)
    STICKERS[index](c)
    return c


def pictures():
    out = {}
    for i in range(9):
        out["sprites/dashitems/dashitem_%02d.png" % i] = (dash_item, i)
        out["sprites/stickers/sticker_%02d.png" % i] = (sticker, i)
    return out


__all__ = ["pictures"]
