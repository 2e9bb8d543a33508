"""Cockpit pictures: dashboards, the needle of their gauges, steering wheels and shifters.

The dashboard is drawn at the size the cockpit shows it (1024x320). The cockpit
puts the steering wheel over its left end, the shifter over its right end and
the dashboard item and the sticker on its top pad, so the gauges, lamps and
vents sit in the space between.
"""
import math

from . import font
from .canvas import (WHITE, Canvas, Zoomed, alpha, arc_points, circle, cut, fbm, grow, inter, linear, mix, noise,
                     polygon, radial, rbox, regular, rgb, ring, segment, shade, star, strokes, union)

# ------------------------------------------------------------------ trims


def wood(base, dark):
    def paint(x, y):
        g = fbm(x / 160, y / 18, 7, 3)
        t = 0.5 + 0.5 * math.sin((y + 26 * g) * 0.45 + 9 * g)
        k = 0.55 + 0.45 * t * t
        return mix(dark, base, k)
    return paint


def carbon(light, dark, cell=7):
    def paint(x, y):
        cx, cy = int(x // cell), int(y // cell)
        fx, fy = (x % cell) / cell, (y % cell) / cell
        t = math.sin(math.pi * (fx if (cx + cy) % 2 else fy))
        return mix(dark, light, 0.15 + 0.7 * t)
    return paint


def brushed(base, k=0.1):
    def paint(x, y):
        n = noise(x / 60, y * 0.9, 3) - 0.5
        return shade(base, 1 + n * k * 2) if n < 0 else shade(base, 1 + n * k)
    return paint


def grain(base, k=0.06, scale=2.2, seed=11):
    """Fine leather or textured plastic."""
    def paint(x, y):
        n = noise(x / scale, y / scale, seed) - 0.5
        return shade(base, 1 + n * k)
    return paint


def gloss(top, bottom, y0, y1):
    return linear(0, y0, 0, y1, [(0, top), (0.45, mix(top, bottom, 0.4)), (1, bottom)])


def chrome_stops(k=1.0):
    return [(0, shade((0.93, 0.94, 0.96, 1), k)), (0.45, shade((0.55, 0.57, 0.6, 1), k)),
            (0.55, shade((0.3, 0.31, 0.34, 1), k)), (1, shade((0.82, 0.84, 0.87, 1), k))]


# Each dashboard: its pad, fascia and trim, the gauge rings, faces and marks (the needles are one picture for all).
THEMES = [
    dict(name="work", pad=rgb("#2b2d31"), fascia=rgb("#3a3d42"), trim=lambda: grain(rgb("#55585e"), 0.12),
         bezel=chrome_stops(0.8), face=(rgb("#15171a"), rgb("#23262b")), mark=rgb("#f2f2f2"),
         glow=rgb("#ffb347"), stitch=None),
    dict(name="walnut", pad=rgb("#3a2a22"), fascia=rgb("#4a362b"), trim=lambda: wood(rgb("#a8683a"), rgb("#4a2412")),
         bezel=[(0, rgb("#fff1c9")), (0.5, rgb("#b88a3a")), (0.55, rgb("#6b4a1a")), (1, rgb("#e6c27a"))],
         face=(rgb("#f4ecd8"), rgb("#d9ccb0")), mark=rgb("#2a1d14"), glow=rgb("#ffe2a0"),
         stitch=rgb("#c9a36a")),
    dict(name="carbon", pad=rgb("#1d1e21"), fascia=rgb("#26272b"),
         trim=lambda: carbon(rgb("#5a5d63"), rgb("#101113")), bezel=chrome_stops(0.9),
         face=(rgb("#0c0d0f"), rgb("#1b1d21")), mark=rgb("#e8f0ff"), glow=rgb("#8fd3ff"),
         stitch=rgb("#d62828")),
    dict(name="chrome", pad=rgb("#34373c"), fascia=rgb("#45484e"), trim=lambda: brushed(rgb("#b9bdc4"), 0.12),
         bezel=chrome_stops(1.05), face=(rgb("#e9ecef"), rgb("#c3c8cf")), mark=rgb("#17191c"),
         glow=rgb("#ffffff"), stitch=None),
    dict(name="sport", pad=rgb("#1f1f22"), fascia=rgb("#2a2a2e"),
         trim=lambda: gloss(rgb("#ff4a3d"), rgb("#9e0f0b"), 228, 292),
         bezel=[(0, rgb("#ff7a6a")), (0.5, rgb("#c0160f")), (0.55, rgb("#6e0906")), (1, rgb("#ff5242"))],
         face=(rgb("#131315"), rgb("#24242a")), mark=rgb("#ffffff"), glow=rgb("#ff5a4a"),
         stitch=rgb("#ff3b30")),
    dict(name="ocean", pad=rgb("#1c2838"), fascia=rgb("#233349"),
         trim=lambda: gloss(rgb("#4fa3ff"), rgb("#0d3f8a"), 228, 292), bezel=chrome_stops(1.0),
         face=(rgb("#0b1a2e"), rgb("#16304f")), mark=rgb("#dff1ff"), glow=rgb("#5fd0ff"),
         stitch=rgb("#7cc4ff")),
    dict(name="luxury", pad=rgb("#5a4636"), fascia=rgb("#e6d8bf"), trim=lambda: grain(rgb("#efe3cc"), 0.08),
         bezel=[(0, rgb("#fff4c2")), (0.5, rgb("#d4a437")), (0.55, rgb("#8a6412")), (1, rgb("#f7d774"))],
         face=(rgb("#fbf7ee"), rgb("#e8dcc4")), mark=rgb("#3b2a16"), glow=rgb("#ffe9a8"),
         stitch=rgb("#b58a3c")),
    dict(name="night", pad=rgb("#121317"), fascia=rgb("#1a1c22"),
         trim=lambda: gloss(rgb("#2a2d36"), rgb("#0b0c10"), 228, 292), bezel=chrome_stops(0.55),
         face=(rgb("#05060a"), rgb("#0d1018")), mark=rgb("#46f0ff"), glow=rgb("#46f0ff"),
         stitch=rgb("#46f0ff")),
]

W, H = 1024, 320
SPEEDO = (305, 200, 98)
TACHO = (585, 200, 98)


def gauge(c, cx, cy, r, th, top, step, major, labels, unit, red_from=None, scale=None, odometer=None):
    """A round gauge: bezel, face, ticks, numbers, a red zone and its unit. Its needle is a picture of
    its own (needle()) that the game turns about the gauge's centre: 0 sits 135 degrees anticlockwise
    from straight up, the full mark 135 degrees clockwise."""
    c.shadow(circle(cx, cy, r + 12), 4, 7, 14, 0.6)
    c.fill(circle(cx, cy, r + 12), linear(cx - r, cy - r, cx + r * 0.6, cy + r, th["bezel"]))
    c.fill(circle(cx, cy, r + 3), shade(th["fascia"], 0.35))
    c.fill(circle(cx, cy, r), radial(cx, cy - r * 0.3, r * 1.3, [(0, th["face"][1]), (1, th["face"][0])]))
    mark = th["mark"]

    def angle(v):
        return math.radians(135 + 270 * v / top)
    if red_from is not None:
        pts = arc_points(cx, cy, r - 10, r - 10, 135 + 270 * red_from / top, 405, 24)
        c.fill(strokes([pts], 9), rgb("#e3261d"))
    v = 0
    ticks = []
    bold = []
    while v <= top + 1e-6:
        a = angle(v)
        is_major = abs(v / major - round(v / major)) < 1e-6
        r0 = r - (19 if is_major else 12)
        seg = [(cx + math.cos(a) * (r - 5), cy + math.sin(a) * (r - 5)), (cx + math.cos(a) * r0, cy + math.sin(a) * r0)]
        (bold if is_major else ticks).append(seg)
        v += step
    c.fill(strokes(ticks, 1.6), alpha(mark, 0.8))
    c.fill(strokes(bold, 3.4), mark)
    for v in labels:
        a = angle(v)
        txt = str(v if scale is None else v // scale)
        rr = r - 36 - 2 * len(txt)
        c.fill(font.text(txt, cx + math.cos(a) * rr, cy + math.sin(a) * rr, 15, 0.15), mark)
    if odometer:
        c.fill(rbox(cx - 29, cy + 68, cx + 29, cy + 84, 4), rgb("#0b0d0c"))
        c.fill(font.text(odometer, cx, cy + 76, 10, 0.15), th["glow"])
    for n, line in enumerate(unit):
        c.fill(font.text(line, cx, cy + 52 + n * 14, 10 if n else 12, 0.16), alpha(mark, 0.75))
    # Glass: a soft sheen across the upper part.
    c.fill(inter(circle(cx, cy, r), circle(cx - r * 0.35, cy - r * 0.9, r * 1.05)), (1, 1, 1, 0.07))


NEEDLE_W, NEEDLE_H = 32, 128
NEEDLE_PIVOT = (16, 104)  # pixels from the top left; the cockpit scene places the picture by this point
NEEDLE_LENGTH, NEEDLE_TAIL = SPEEDO[2] - 10, 18
NEEDLE_COLOUR = rgb("#ff5a1f")


def needle():
    """The gauges' needle, pointing straight up from its pivot, with the hub cap over it. The game
    turns it about the pivot, so its shading and shadow are the same all round."""
    c = Canvas(NEEDLE_W, NEEDLE_H)
    px, py = NEEDLE_PIVOT
    blade = polygon([(px - 4, py + NEEDLE_TAIL), (px - 1, py - NEEDLE_LENGTH), (px + 1, py - NEEDLE_LENGTH),
                     (px + 4, py + NEEDLE_TAIL)])
    c.shadow(blade, 0, 0, 4, 0.55)
    # A darker edge keeps it readable on the light faces as on the dark ones.
    c.fill(grow(blade, 0.8), shade(NEEDLE_COLOUR, 0.45))
    c.fill(blade, linear(px - 4, 0, px + 4, 0, [(0, shade(NEEDLE_COLOUR, 0.8)), (0.5, shade(NEEDLE_COLOUR, 1.25)),
                                                (1, shade(NEEDLE_COLOUR, 0.8))]))
    c.shadow(circle(px, py, 11), 0, 0, 4, 0.5)
    c.fill(circle(px, py, 11), radial(px, py, 12, [(0, rgb("#8a8d93")), (1, rgb("#1c1d20"))]))
    c.fill(circle(px, py, 4), shade(NEEDLE_COLOUR, 0.7))
    return c


def lamp_battery(c, x, y, col):
    c.fill(rbox(x - 11, y - 6, x + 11, y + 8, 2), col)
    c.fill(rbox(x - 8, y - 9, x - 3, y - 5, 1), col)
    c.fill(rbox(x + 3, y - 9, x + 8, y - 5, 1), col)
    dark = rgb("#101010")
    c.fill(union(segment(x - 8, y + 1, x - 3, y + 1, 1.6)), dark)
    c.fill(union(segment(x + 3, y + 1, x + 8, y + 1, 1.6), segment(x + 5.5, y - 1.5, x + 5.5, y + 3.5, 1.6)), dark)


def lamp_beam(c, x, y, col):
    c.fill(cut(circle(x + 1, y, 8), rbox(x - 12, y - 10, x - 1, y + 10)), col)
    c.fill(rbox(x - 1, y - 8, x + 1.5, y + 8), col)
    c.fill(strokes([[(x - 13, y - 6), (x - 4, y - 6)], [(x - 13, y - 2), (x - 4, y - 2)],
                    [(x - 13, y + 2), (x - 4, y + 2)], [(x - 13, y + 6), (x - 4, y + 6)]], 2), col)


def lamp_alert(c, x, y, col):
    c.fill(strokes([regular(x, y + 2, 11, 3) + [regular(x, y + 2, 11, 3)[0]]], 2.4), col)
    c.fill(segment(x, y - 3, x, y + 3, 2.4), col)
    c.fill(circle(x, y + 7, 1.4), col)


def lamp_fuel(c, x, y, col):
    c.fill(rbox(x - 9, y - 9, x + 3, y + 10, 2), col)
    c.fill(rbox(x - 6, y - 6, x, y - 1, 1), rgb("#101010"))
    c.fill(strokes([[(x + 3, y - 4), (x + 8, y - 1), (x + 8, y + 6), (x + 10, y + 6), (x + 10, y - 6)]], 2), col)


def lamp_arrow(c, x, y, col, left):
    k = -1 if left else 1
    c.fill(polygon([(x + k * 10, y), (x + k * 1, y - 8), (x + k * 1, y - 3), (x - k * 8, y - 3), (x - k * 8, y + 3),
                    (x + k * 1, y + 3), (x + k * 1, y + 8)]), col)


def vent(c, x0, y0, x1, y1, th):
    housing = rbox(x0, y0, x1, y1, 14)
    c.shadow(housing, 2, 4, 8, 0.5)
    c.fill(housing, linear(0, y0, 0, y1, th["bezel"]))
    c.fill(rbox(x0 + 5, y0 + 5, x1 - 5, y1 - 5, 10), rgb("#0c0d0f"))
    n = 5
    for k in range(n):
        yy = y0 + 12 + (y1 - y0 - 24) * (k + 0.5) / n
        slat = rbox(x0 + 9, yy - 4, x1 - 9, yy + 4, 3)
        c.fill(slat, linear(0, yy - 4, 0, yy + 4, [(0, shade(th["fascia"], 1.5)), (1, shade(th["fascia"], 0.55))]))
    knob = rbox((x0 + x1) / 2 - 8, (y0 + y1) / 2 - 7, (x0 + x1) / 2 + 8, (y0 + y1) / 2 + 7, 3)
    c.fill(knob, linear(0, (y0 + y1) / 2 - 7, 0, (y0 + y1) / 2 + 7, th["bezel"]))


def radio(c, x0, y0, x1, y1, th):
    body = rbox(x0, y0, x1, y1, 10)
    c.shadow(body, 2, 4, 8, 0.5)
    c.fill(body, linear(0, y0, 0, y1, [(0, rgb("#2c2e33")), (1, rgb("#141518"))]))
    screen = rbox(x0 + 10, y0 + 9, x1 - 10, y0 + 42, 5)
    c.fill(screen, linear(0, y0 + 9, 0, y0 + 42, [(0, rgb("#0c2a2e")), (1, rgb("#06171a"))]))
    c.fill(font.text("FM 101.5", (x0 + x1) / 2, y0 + 26, 16, 0.14), th["glow"])
    for k in range(4):
        bx = x0 + 14 + k * ((x1 - x0 - 28) / 4)
        b = rbox(bx + 2, y0 + 50, bx + (x1 - x0 - 28) / 4 - 2, y0 + 64, 4)
        c.fill(b, linear(0, y0 + 50, 0, y0 + 64, [(0, rgb("#5a5d63")), (1, rgb("#2a2c30"))]))
    for kx in (x0 + 22, x1 - 22):
        c.fill(circle(kx, y1 - 16, 11), linear(kx - 11, y1 - 27, kx + 11, y1 - 5, th["bezel"]))
        c.fill(circle(kx, y1 - 16, 6), rgb("#1a1b1e"))


def dashboard(index):
    th = THEMES[index]
    c = Canvas(W, H)
    body = rbox(0, 8, W, H + 40, 46)
    # The padded top, with its brow over the gauges.
    c.fill(body, linear(0, 8, 0, 90, [(0, shade(th["pad"], 1.25)), (1, th["pad"])]))
    fascia = rbox(0, 78, W, H + 40, 30)
    c.fill(fascia, linear(0, 78, 0, H, [(0, shade(th["fascia"], 1.18)), (1, shade(th["fascia"], 0.7))]))
    c.fill(segment(30, 80, W - 30, 80, 3), (0, 0, 0, 0.45), soft=4)
    if th["stitch"]:
        dashes = [[(x, 66), (x + 7, 66)] for x in range(40, W - 40, 14)]
        c.fill(strokes(dashes, 1.8), th["stitch"])
    c.fill(segment(40, 16, W - 40, 16, 2), (1, 1, 1, 0.12), soft=3)
    # The demister grille along the top of the pad.
    c.fill(strokes([[(x, 31), (x + 14, 31)] for x in range(230, 680, 22)], 2), (1, 1, 1, 0.1))
    c.fill(strokes([[(x, 29), (x + 14, 29)] for x in range(230, 680, 22)], 4), (0, 0, 0, 0.5))
    # The trim strip across the fascia.
    strip = rbox(-10, 232, W + 10, 290, 0)
    c.fill(strip, th["trim"]())
    c.fill(linear_band(232, 290), linear(0, 232, 0, 290, [(0, (1, 1, 1, 0.22)), (0.3, (1, 1, 1, 0.0)),
                                                              (0.85, (0, 0, 0, 0.0)), (1, (0, 0, 0, 0.35))]))
    c.fill(segment(-5, 231, W + 5, 231, 2), (0, 0, 0, 0.5))
    c.fill(segment(-5, 291, W + 5, 291, 2), (1, 1, 1, 0.12))
    # The instrument cluster in its hood.
    hood = rbox(168, 84, 722, 312, 56)
    c.shadow(hood, 0, 8, 20, 0.55)
    c.fill(hood, linear(0, 84, 0, 312, [(0, shade(th["pad"], 0.9)), (1, shade(th["pad"], 0.55))]))
    c.fill(rbox(180, 98, 710, 304, 48), linear(0, 98, 0, 304, [(0, rgb("#08090b")), (1, rgb("#17181c"))]))
    gauge(c, *SPEEDO, th, 200, 10, 20, [40, 80, 120, 160, 200], ["KM/H"], odometer="048213")
    gauge(c, *TACHO, th, 8, 0.5, 1, [0, 1, 2, 3, 4, 5, 6, 7, 8], ["RPM", "x1000"], red_from=6.5)
    # Lamps between the gauges.
    mx = (SPEEDO[0] + TACHO[0]) / 2
    lamp_arrow(c, mx - 14, 124, rgb("#3ddc5a"), True)
    lamp_arrow(c, mx + 14, 124, rgb("#3ddc5a"), False)
    lamp_beam(c, mx, 164, rgb("#3a8dff"))
    lamp_battery(c, mx, 202, rgb("#ff3b30"))
    lamp_alert(c, mx, 240, rgb("#ffb020"))
    lamp_fuel(c, mx, 278, rgb("#ffb020"))
    # Vent and radio on the right; a vent on the left, outside the wheel.
    vent(c, 748, 128, 916, 214, th)
    radio(c, 752, 228, 912, 310, th)
    vent(c, 124, 118, 160, 220, th)
    # Hazard switch beside the cluster.
    c.fill(rbox(690, 70, 740, 96, 8), linear(0, 70, 0, 96, th["bezel"]))
    c.fill(strokes([regular(715, 85, 7, 3) + [regular(715, 85, 7, 3)[0]]], 2), rgb("#e3261d"))
    # An edge light along the top.
    c.fill(segment(60, 9, W - 60, 9, 1.5), alpha(th["glow"], 0.18), soft=3)
    return c


def linear_band(y0, y1):
    return rbox(-10, y0, W + 10, y1, 0)

# --------------------------------------------------------------- steering


STEERING = [
    # rim, rim edge, spokes, spoke count, hub, accent (top marker), grips
    dict(rim=rgb("#2a2b2e"), spoke=rgb("#3b3d42"), spokes=3, hub=rgb("#1f2023"), accent=None, grip=True,
         emblem=rgb("#c9ccd2")),
    dict(rim="wood", spoke=rgb("#c7cbd1"), spokes=3, hub=rgb("#30231b"), accent=None, grip=False,
         emblem=rgb("#e6c27a")),
    dict(rim=rgb("#c81d16"), spoke=rgb("#2b2b2f"), spokes=3, hub=rgb("#1c1c1f"), accent=rgb("#ffd21a"), grip=True,
         emblem=rgb("#ff4a3d")),
    dict(rim="carbon", spoke=rgb("#3a3c41"), spokes=2, hub=rgb("#141517"), accent=rgb("#e3261d"), grip=True,
         emblem=rgb("#e3261d")),
    dict(rim=rgb("#1f5fbf"), spoke=rgb("#c7cbd1"), spokes=4, hub=rgb("#15243a"), accent=None, grip=True,
         emblem=rgb("#8fd3ff")),
    dict(rim=rgb("#efe6d2"), spoke=rgb("#d9dce1"), spokes=4, hub=rgb("#efe6d2"), accent=None, grip=False,
         emblem=rgb("#b58a3c")),
    dict(rim=rgb("#9aa0a8"), spoke=rgb("#dfe3e8"), spokes=2, hub=rgb("#50545b"), accent=None, grip=False,
         emblem=rgb("#ffffff")),
    dict(rim=rgb("#3f5a2a"), spoke=rgb("#2b2d2a"), spokes=3, hub=rgb("#262a22"), accent=rgb("#ff8c1a"), grip=True,
         emblem=rgb("#ffb347")),
    dict(rim=rgb("#141414"), spoke=rgb("#d4a437"), spokes=3, hub=rgb("#141414"), accent=rgb("#d4a437"), grip=False,
         emblem=rgb("#f7d774")),
]


def horn(c, x, y, s, col):
    """The horn emblem: a trumpet with sound lines."""
    c.fill(polygon([(x - s * 0.9, y - s * 0.22), (x - s * 0.1, y - s * 0.22), (x + s * 0.45, y - s * 0.62),
                    (x + s * 0.45, y + s * 0.62), (x - s * 0.1, y + s * 0.22), (x - s * 0.9, y + s * 0.22)]), col)
    c.fill(rbox(x - s * 1.0, y - s * 0.34, x - s * 0.8, y + s * 0.34, s * 0.06), col)
    for k in (0.7, 1.0):
        pts = arc_points(x + s * 0.35, y, s * k, s * k, -35, 35, 8)
        c.fill(strokes([pts], max(1.5, s * 0.12)), col)


def steering(index):
    """A wheel the game turns about its centre, so its shadows fall evenly all round."""
    st = STEERING[index]
    size, cx, cy = 256, 128.0, 128.0
    c = Canvas(size, size)
    r_mid, half = 110.0, 13.0
    rim = ring(cx, cy, r_mid - half, r_mid + half)
    if st["rim"] == "wood":
        base = wood(rgb("#b0703c"), rgb("#4a2412"))
        rim_paint = lambda x, y: base(math.atan2(y - cy, x - cx) * 60, math.hypot(x - cx, y - cy) * 3)  # noqa: E731
    elif st["rim"] == "carbon":
        cb = carbon(rgb("#5a5d63"), rgb("#101113"), 5)
        rim_paint = cb
    else:
        rim_paint = grain(st["rim"], 0.1, 1.6)

    def tube(x, y):
        d = math.hypot(x - cx, y - cy)
        t = (d - r_mid) / half
        light = 1 + 0.35 * (-(y - cy) / r_mid) * 0.6 - 0.45 * t * t
        return shade(rim_paint(x, y), max(0.2, light)) if light < 1 else shade(rim_paint(x, y), 1 + (light - 1) * 0.5)
    # Spokes first, under the rim.
    spoke_col = st["spoke"]
    n = st["spokes"]
    angles = {2: [0, 180], 3: [0, 90, 180], 4: [35, 145, 215, 325]}[n]
    for a in angles:
        ra = math.radians(a)
        ux, uy = math.cos(ra), math.sin(ra)
        sp = polygon([(cx + ux * 30 - uy * 20, cy + uy * 30 + ux * 20), (cx + ux * (r_mid - 4) - uy * 13,
                                                                         cy + uy * (r_mid - 4) + ux * 13),
                      (cx + ux * (r_mid - 4) + uy * 13, cy + uy * (r_mid - 4) - ux * 13),
                      (cx + ux * 30 + uy * 20, cy + uy * 30 - ux * 20)])
        c.shadow(sp, 0, 0, 6, 0.4)
        c.fill(sp, linear(cx - uy * 20, cy + ux * 20, cx + uy * 20, cy - ux * 20,
                          [(0, shade(spoke_col, 0.6)), (0.5, shade(spoke_col, 1.2)), (1, shade(spoke_col, 0.7))]))
        c.fill(strokes([[(cx + ux * 42, cy + uy * 42), (cx + ux * (r_mid - 18), cy + uy * (r_mid - 18))]], 3),
               shade(spoke_col, 0.55))
    c.shadow(rim, 0, 0, 8, 0.45)
    c.fill(rim, tube)
    if st["grip"]:
        # Thumb grips at ten to two: ridged, a little thicker.
        for a0 in (210, 330):
            for k in range(-5, 6):
                a = math.radians(a0 + k * 4.5)
                p0 = (cx + math.cos(a) * (r_mid - half + 2), cy + math.sin(a) * (r_mid - half + 2))
                p1 = (cx + math.cos(a) * (r_mid + half - 2), cy + math.sin(a) * (r_mid + half - 2))
                c.fill(segment(*p0, *p1, 1.6), (0, 0, 0, 0.35))
    if st["accent"]:
        mark = inter(ring(cx, cy, r_mid - half - 1, r_mid + half + 1), rbox(cx - 6, 0, cx + 6, 40))
        c.fill(mark, st["accent"])
    # The hub with its horn pad.
    hub_col = st["hub"]
    c.shadow(circle(cx, cy, 40), 0, 0, 10, 0.5)
    c.fill(circle(cx, cy, 40), radial(cx - 12, cy - 14, 60, [(0, shade(hub_col, 1.35)), (1, shade(hub_col, 0.6))]))
    c.fill(ring(cx, cy, 36, 40), linear(cx - 40, cy - 40, cx + 40, cy + 40, chrome_stops(0.9)))
    pad = rbox(cx - 26, cy - 19, cx + 26, cy + 19, 12)
    c.fill(pad, linear(0, cy - 19, 0, cy + 19, [(0, shade(hub_col, 1.25)), (1, shade(hub_col, 0.8))]))
    horn(c, cx + 1, cy, 15, st["emblem"])
    return c

# ---------------------------------------------------------------- shifters


def shifter(index):
    s = 200
    c = Canvas(s, s)
    cx = 100.0
    boots = [rgb("#1d1e21"), rgb("#3a2a22"), rgb("#1c1c1f"), rgb("#2a2b2f"), rgb("#1a1a1d"), rgb("#2a2238"),
             rgb("#15243a"), rgb("#1a1a1a"), rgb("#262a22")]
    boot = boots[index]
    # The gate plate and the boot.
    plate = rbox(cx - 70, 150, cx + 70, 194, 12)
    c.shadow(plate, 2, 4, 8, 0.5)
    c.fill(plate, linear(0, 150, 0, 194, chrome_stops(0.85)))
    c.fill(rbox(cx - 62, 156, cx + 62, 188, 8), rgb("#121316"))
    if index % 3 == 0:
        # An H gate cut in the plate.
        c.fill(strokes([[(cx - 44, 160), (cx - 44, 184)], [(cx, 160), (cx, 184)], [(cx + 44, 160), (cx + 44, 184)],
                        [(cx - 44, 172), (cx + 44, 172)]], 4), rgb("#000000"))
    boot_shape = polygon([(cx - 52, 176), (cx - 14, 92), (cx + 14, 92), (cx + 52, 176)])
    c.fill(boot_shape, linear(cx - 52, 0, cx + 52, 0, [(0, shade(boot, 0.6)), (0.4, shade(boot, 1.5)),
                                                      (1, shade(boot, 0.5))]))
    for k in range(4):
        y = 110 + k * 18
        wob = (y - 92) / 84 * 38 + 14
        c.fill(strokes([arc_points(cx, y - 6, wob, 8, 20, 160, 10)], 2), (0, 0, 0, 0.45))
        c.fill(strokes([arc_points(cx, y - 4, wob, 8, 30, 150, 10)], 1.2), (1, 1, 1, 0.1))
    c.fill(rbox(cx - 16, 88, cx + 16, 98, 4), linear(0, 88, 0, 98, chrome_stops(1.0)))
    # The lever.
    lever = rbox(cx - 7, 60, cx + 7, 92, 3)
    c.fill(lever, linear(cx - 7, 0, cx + 7, 0, [(0, rgb("#5d6168")), (0.4, rgb("#eef0f3")), (1, rgb("#3a3d42"))]))
    knob_fns[index](Zoomed(c, 1.3, cx, 52), cx, 52)
    return c


def knob_ball(col, mark, pattern=None, number=None):
    def draw(c, x, y):
        r = 36
        c.shadow(circle(x, y, r), 3, 6, 10, 0.5)
        c.fill(circle(x, y, r), radial(x - 12, y - 14, r * 1.7, [(0, shade(col, 1.6)), (0.45, col), (1, shade(col, 0.35))]))
        if pattern:
            pts = [[(x - 14, y - 14), (x - 14, y + 12)], [(x, y - 14), (x, y + 12)], [(x + 14, y - 14), (x + 14, y + 12)],
                   [(x - 14, y - 1), (x + 14, y - 1)]]
            c.fill(strokes(pts, 3), mark)
            for k, t in enumerate("135"):
                c.fill(font.text(t, x - 14 + k * 14, y - 21, 7, 0.2), mark)
        if number:
            c.fill(circle(x, y - 2, 17), rgb("#fbfbf6"))
            c.fill(font.text(number, x, y - 2, 20, 0.16), rgb("#111111"))
        c.fill(circle(x - 12, y - 15, 9), (1, 1, 1, 0.35), soft=8)
    return draw


def knob_wood(c, x, y):
    r = 36
    c.shadow(circle(x, y, r), 3, 6, 10, 0.5)
    base = wood(rgb("#b4733e"), rgb("#4a2412"))
    c.fill(circle(x, y, r), lambda px, py: shade(base(px * 3, py * 1.5), 1.25 - 0.6 * math.hypot(px - x + 12, py - y + 14) / (r * 2)))
    c.fill(rbox(x - 12, y + 31, x + 12, y + 39, 3), linear(x - 12, 0, x + 12, 0, chrome_stops(1.0)))
    c.fill(circle(x - 12, y - 15, 9), (1, 1, 1, 0.35), soft=8)


def knob_cylinder(c, x, y):
    col = rgb("#d4201a")
    body = rbox(x - 24, y - 34, x + 24, y + 30, 12)
    c.shadow(body, 3, 6, 10, 0.5)
    c.fill(body, linear(x - 24, 0, x + 24, 0, [(0, shade(col, 0.45)), (0.35, shade(col, 1.5)), (1, shade(col, 0.4))]))
    c.fill(rbox(x - 24, y - 34, x + 24, y - 20, 8), linear(0, y - 34, 0, y - 20, [(0, rgb("#ff7a6a")), (1, col)]))
    for k in range(3):
        c.fill(rbox(x - 24, y + k * 9 - 4, x + 24, y + k * 9 - 1), (0, 0, 0, 0.35))
    c.fill(font.text("R", x, y - 27, 9, 0.2), WHITE)


def knob_t(c, x, y):
    bar = rbox(x - 44, y - 16, x + 44, y + 4, 10)
    c.shadow(bar, 3, 6, 10, 0.5)
    c.fill(rbox(x - 10, y, x + 10, y + 26, 4), linear(x - 10, 0, x + 10, 0, chrome_stops(1.0)))
    c.fill(bar, linear(0, y - 16, 0, y + 4, chrome_stops(1.05)))
    c.fill(rbox(x - 40, y - 12, x - 26, y, 5), rgb("#1b1b1e"))
    c.fill(rbox(x + 26, y - 12, x + 40, y, 5), rgb("#1b1b1e"))


def knob_gem(c, x, y):
    col = rgb("#8a3df0")
    pts = regular(x, y, 36, 8, math.pi / 8)
    c.shadow(polygon(pts), 3, 6, 10, 0.5)
    for k in range(8):
        a, b = pts[k], pts[(k + 1) % 8]
        light = 0.55 + 0.8 * (0.5 + 0.5 * math.cos(math.atan2((a[1] + b[1]) / 2 - y, (a[0] + b[0]) / 2 - x) + 2.2))
        c.fill(polygon([(x, y), a, b]), shade(col, light))
    c.fill(polygon(regular(x, y, 18, 8, math.pi / 8)), shade(col, 1.45))
    c.fill(circle(x - 8, y - 10, 6), (1, 1, 1, 0.6), soft=5)


def knob_pistol(c, x, y):
    col = rgb("#1f5fbf")
    grip = union(circle(x, y - 10, 28), rbox(x - 22, y - 10, x + 22, y + 30, 14))
    c.shadow(grip, 3, 6, 10, 0.5)
    c.fill(grip, radial(x - 10, y - 20, 70, [(0, shade(col, 1.6)), (0.5, col), (1, shade(col, 0.35))]))
    c.fill(rbox(x + 18, y - 18, x + 30, y + 8, 6), rgb("#e6e9ee"))
    for k in range(3):
        c.fill(segment(x - 14, y + 4 + k * 8, x + 10, y + 4 + k * 8, 2.5), (0, 0, 0, 0.35))


def knob_gold(c, x, y):
    col = rgb("#d4a437")
    c.shadow(circle(x, y, 34), 3, 6, 10, 0.5)
    c.fill(circle(x, y, 34), radial(x - 12, y - 14, 60, [(0, rgb("#fff4c2")), (0.4, col), (1, rgb("#5a3e08"))]))
    c.fill(circle(x, y, 20), rgb("#141414"))
    c.fill(polygon(star_pts(x, y, 14, 6)), col)


def star_pts(x, y, r, inner):
    return star(x, y, r, inner, 5)


def knob_hex(c, x, y):
    col = rgb("#4a8a2a")
    hexa = polygon(regular(x, y, 36, 6, 0))
    c.shadow(hexa, 3, 6, 10, 0.5)
    c.fill(hexa, linear(x - 36, y - 36, x + 36, y + 36, [(0, shade(col, 1.6)), (0.5, col), (1, shade(col, 0.4))]))
    c.fill(circle(x, y, 18), rgb("#1f2a16"))
    c.fill(ring(x, y, 18, 22), chrome_stops(1.0)[0][1])
    c.fill(font.text("4X4", x, y, 10, 0.18), rgb("#ffb347"))


knob_fns = [
    knob_ball(rgb("#1d1e21"), rgb("#e8e8e8"), pattern=True),
    knob_wood,
    knob_cylinder,
    knob_t,
    knob_ball(rgb("#111111"), None, number="8"),
    knob_gem,
    knob_pistol,
    knob_gold,
    knob_hex,
]


def pictures():
    out = {}
    for i in range(8):
        out["sprites/dashboards/dash_%02d.png" % i] = (dashboard, i)
    for i in range(9):
        out["sprites/steering/steering_%02d.png" % i] = (steering, i)
        out["sprites/shifters/shifter_%02d.png" % i] = (shifter, i)
    out["sprites/ui/gauge_needle.png"] = (needle, None)
    return out


__all__ = ["pictures", "dashboard", "steering", "shifter", "needle"]
