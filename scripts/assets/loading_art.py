"""The loading screens' picture: a low-poly town at dusk, a work truck on the street in front.

Laid out on a 960x540 grid (half the canvas) and drawn larger, side on, so the title sits in the sky and the progress bar and the tip
line sit on the dark road below the truck. Buildings are flat-faced blocks with a darker side face and lit
windows; the sky runs from night blue to a low orange sun behind the roofs.
"""
import math

from .canvas import Canvas, Zoomed, circle, ellipse, hash01, linear, mix, polygon, radial, rbox, rgb, segment, shade, shift, union

W, H = 960, 540
HORIZON = 352  # where the buildings stand
KERB = 372     # the pavement's front edge; the road runs below


def sky(c):
    c.fill(rbox(0, 0, W, H), linear(0, 0, 0, HORIZON, [
        (0.0, rgb("#1c2557")), (0.32, rgb("#4a3c86")), (0.58, rgb("#b4527e")),
        (0.8, rgb("#f2874e")), (1.0, rgb("#ffc56c"))]), soft=1)
    for i in range(70):  # a few early stars high up
        x, y = hash01(i, 1, 7) * W, hash01(i, 2, 7) * 150
        c.fill(circle(x, y, 0.6 + hash01(i, 3, 7) * 0.9), (1, 1, 1, 0.35 + 0.5 * (1 - y / 150)))
    sun_x, sun_y = 560, 232
    c.fill(circle(sun_x, sun_y, 190), radial(sun_x, sun_y, 190, [(0, rgb("#ffe2a0", 0.55)), (1, rgb("#ffb060", 0))]),
           soft=1)
    c.fill(circle(sun_x, sun_y, 44), linear(0, sun_y - 44, 0, sun_y + 44, [(0, rgb("#fff3c4")), (1, rgb("#ffc978"))]))
    # Faceted clouds lit from below.
    for k, (cx, cy, s) in enumerate(((130, 210, 1.0), (520, 170, 1.3), (800, 235, 0.9), (640, 262, 0.7))):
        pts = [(cx - 90 * s, cy + 8 * s), (cx - 55 * s, cy - 6 * s), (cx - 20 * s, cy - 16 * s), (cx + 25 * s, cy - 12 * s),
               (cx + 70 * s, cy - 2 * s), (cx + 100 * s, cy + 8 * s)]
        c.fill(polygon(pts), linear(0, cy - 16 * s, 0, cy + 8 * s, [(0, rgb("#9a5f9a", 0.75)), (1, rgb("#ff9f86", 0.85))]),
               soft=1.5)


def hills(c):
    pts = [(0, HORIZON + 10)]
    for i in range(13):
        x = i * W / 12
        pts.append((x, 268 + 40 * hash01(i, 5, 3)))
    pts += [(W, HORIZON + 10)]
    c.fill(polygon(pts), rgb("#7a4f86"), soft=1)
    # A lighter facet on each slope that faces the sun.
    for i in range(12):
        x0, x1 = i * W / 12, (i + 1) * W / 12
        y0, y1 = pts[i + 1][1], pts[i + 2][1]
        if y1 < y0:
            continue
        c.fill(polygon([(x0, y0), (x1, y1), ((x0 + x1) / 2, HORIZON + 10)]), rgb("#8c5a90", 0.8), soft=1)


def window_grid(c, x0, y0, x1, y1, seed, lit_share, cols, rows):
    cw, rh = (x1 - x0) / cols, (y1 - y0) / rows
    for i in range(cols):
        for j in range(rows):
            lit = hash01(i + seed * 31, j, seed) < lit_share
            colour = rgb("#ffd67e") if lit else rgb("#2f2c4a", 0.85)
            wx, wy = x0 + i * cw + cw * 0.22, y0 + j * rh + rh * 0.2
            c.fill(rbox(wx, wy, wx + cw * 0.56, wy + rh * 0.6, 0.8), colour, soft=0.8)


def far_town(c):
    x, i = -10, 0
    while x < W:
        w = 34 + 40 * hash01(i, 9, 4)
        h = 50 + 110 * hash01(i, 10, 4)
        c.fill(rbox(x, HORIZON - h, x + w - 2, HORIZON + 4), rgb("#4b3b6f"), soft=1)
        window_grid(c, x + 3, HORIZON - h + 6, x + w - 5, HORIZON - 6, 100 + i, 0.28, max(2, int(w / 10)),
                    max(3, int(h / 12)))
        x += w + 6 * hash01(i, 11, 4)
        i += 1
    # A tower crane over the building site on the right.
    mast_x, top = 760, 110
    c.fill(rbox(mast_x - 4, top, mast_x + 4, HORIZON), rgb("#3a2f5c"), soft=1)
    for k in range(int((HORIZON - top) / 14)):
        y = top + k * 14
        c.fill(segment(mast_x - 4, y, mast_x + 4, y + 14, 1.4), rgb("#3a2f5c"), soft=1)
    c.fill(rbox(mast_x - 150, top - 6, mast_x + 70, top + 2), rgb("#3a2f5c"), soft=1)
    c.fill(union(segment(mast_x, top - 26, mast_x - 150, top - 4, 1.6), segment(mast_x, top - 26, mast_x + 70, top - 4, 1.6),
                 rbox(mast_x - 2, top - 28, mast_x + 2, top)), rgb("#3a2f5c"), soft=1)
    c.fill(rbox(mast_x + 48, top + 2, mast_x + 68, top + 14), rgb("#3a2f5c"), soft=1)  # counterweight
    c.fill(segment(mast_x - 110, top + 2, mast_x - 110, top + 70, 1), rgb("#3a2f5c"), soft=1)
    c.fill(rbox(mast_x - 118, top + 70, mast_x - 102, top + 78), rgb("#3a2f5c"), soft=1)
    c.fill(circle(mast_x, top - 28, 2.5), rgb("#ff5040"), soft=1)  # the warning light on top


NEAR_TONES = ("#b86b4b", "#c99a5b", "#8f6a8a", "#a4574f", "#d1a26a", "#7f8a9c")


def near_town(c):
    x, i = -20, 0
    while x < W + 20:
        w = 70 + 60 * hash01(i, 12, 6)
        h = 70 + 120 * hash01(i, 13, 6)
        base = rgb(NEAR_TONES[int(hash01(i, 14, 6) * len(NEAR_TONES)) % len(NEAR_TONES)])
        top = HORIZON - h
        side = 12
        # The side face that turns from the sun, then the front lit warm from the left.
        c.fill(polygon([(x + w, top + 4), (x + w + side, top - 4), (x + w + side, HORIZON), (x + w, HORIZON)]),
               shade(base, 0.45), soft=1)
        c.fill(rbox(x, top, x + w, HORIZON), linear(x, 0, x + w, 0, [(0, shade(base, 0.92)), (1, shade(base, 0.7))]),
               soft=1)
        c.fill(polygon([(x - 2, top), (x + side - 2, top - 8), (x + w + side + 2, top - 8), (x + w + 2, top)]),
               shade(base, 1.15), soft=1)  # the roof, seen from a little above
        c.fill(rbox(x - 2, top, x + w + 2, top + 4), shade(base, 1.25), soft=1)  # parapet catching the sun
        if h > 100:
            window_grid(c, x + 6, top + 12, x + w - 6, HORIZON - 26, 200 + i, 0.45, max(2, int(w / 16)),
                        max(3, int((h - 38) / 18)))
        # A shop front with its awning at street level.
        awning = mix(rgb("#d8362a"), base, 0.3) if i % 2 else mix(rgb("#2fa43a"), base, 0.35)
        c.fill(rbox(x + 6, HORIZON - 22, x + w - 6, HORIZON - 2), rgb("#ffcf7a", 0.9), soft=1)
        c.fill(polygon([(x + 2, HORIZON - 24), (x + w - 2, HORIZON - 24), (x + w - 6, HORIZON - 16), (x + 6, HORIZON - 16)]),
               awning, soft=1)
        x += w + side + 4
        i += 1


def street(c):
    c.fill(rbox(0, HORIZON, W, KERB), linear(0, HORIZON, 0, KERB, [(0, rgb("#8d7f92")), (1, rgb("#6f6477"))]), soft=1)
    c.fill(rbox(0, KERB - 3, W, KERB + 1), rgb("#b9adb8"), soft=1)  # the kerb's lit edge
    c.fill(rbox(0, KERB, W, H), linear(0, KERB, 0, H, [(0, rgb("#5a5a68")), (0.45, rgb("#44454f")),
                                                       (1, rgb("#26272f"))]), soft=1)
    c.fill(rbox(0, KERB + 8, W, KERB + 11), rgb("#f3c23a", 0.9), soft=1)  # the yellow edge line
    for k in range(-1, 14):
        x = k * 80 + 10
        c.fill(rbox(x, 482, x + 44, 486), (1, 1, 1, 0.5), soft=1)  # the centre dashes, in the truck's shadow side
    # Street lamps along the pavement, glowing.
    for k in range(6):
        x = 60 + k * 176
        c.fill(circle(x + 14, HORIZON - 58, 40), radial(x + 14, HORIZON - 58, 40, [(0, rgb("#ffe9a8", 0.5)),
                                                                               (1, rgb("#ffe9a8", 0))]), soft=1)
        c.fill(union(rbox(x - 2, HORIZON - 60, x + 2, KERB - 4), rbox(x - 2, HORIZON - 62, x + 16, HORIZON - 59)),
               rgb("#2d2a3c"), soft=1)
        c.fill(rbox(x + 9, HORIZON - 59, x + 19, HORIZON - 55, 1.5), rgb("#fff1c0"), soft=1)
        c.fill(ellipse(x + 14, KERB + 4, 26, 5), rgb("#ffe9a8", 0.12), soft=6)


def wheel(c, cx, cy, r):
    c.fill(circle(cx, cy, r), rgb("#1b1c22"), soft=1)
    c.fill(circle(cx, cy, r * 0.56), linear(0, cy - r, 0, cy + r, [(0, rgb("#e4e8ee")), (1, rgb("#8b929c"))]), soft=1)
    c.fill(circle(cx, cy, r * 0.42), rgb("#a9b0ba"), soft=1)
    for k in range(5):
        a = k * 2 * math.pi / 5
        c.fill(circle(cx + math.cos(a) * r * 0.3, cy + math.sin(a) * r * 0.3, r * 0.06), rgb("#6c737d"), soft=1)
    c.fill(circle(cx, cy, r * 0.14), rgb("#5d636c"), soft=1)


class Raised:
    """Draws on a canvas moved up by dy pixels, paints and all."""

    def __init__(self, canvas, dy):
        self.canvas, self.dy = canvas, dy

    def fill(self, shape, paint, soft=1.0, opacity=1.0):
        dy = self.dy
        moved = paint if not callable(paint) else (lambda x, y: paint(x, y + dy))
        self.canvas.fill(shift(shape, 0, -dy), moved, soft=soft, opacity=opacity)


def truck(c):
    """A utility truck, side on and heading right: orange cab, white tool body, amber light bar."""
    ground = 462
    c.fill(ellipse(742, ground, 200, 11), (0, 0, 0, 0.5), soft=8)
    # Headlight beam on the road ahead.
    c.fill(polygon([(906, 398), (W + 40, 372), (W + 40, 452), (906, 410)]), rgb("#fff2c0", 0.22), soft=10)
    c.fill(rbox(588, 418, 900, 440, 4), rgb("#24262e"), soft=1)  # chassis
    body = rbox(586, 322, 770, 426, 9)
    c.fill(body, linear(0, 322, 0, 426, [(0, rgb("#f4f6f9")), (0.6, rgb("#dfe4ea")), (1, rgb("#b9c1cc"))]), soft=1)
    c.fill(rbox(586, 322, 770, 328, 4), rgb("#ffffff", 0.8), soft=1)
    for k in range(3):  # the tool lockers
        x0 = 598 + k * 57
        c.fill(rbox(x0, 336, x0 + 50, 408, 4), rgb("#c4ccd6"), soft=1)
        c.fill(rbox(x0 + 2, 338, x0 + 48, 406, 3), linear(0, 338, 0, 406, [(0, rgb("#eef1f5")), (1, rgb("#ccd3dc"))]),
               soft=1)
        c.fill(rbox(x0 + 20, 366, x0 + 30, 371, 2), rgb("#7d8794"), soft=1)
    c.fill(rbox(586, 396, 770, 402), rgb("#f08a0c"), soft=1)  # a stripe in the cab's colour
    c.fill(rbox(588, 408, 596, 420, 2), rgb("#ff3b30"), soft=1)  # tail light
    # Ladder on the roof rack.
    c.fill(union(rbox(600, 308, 756, 311), rbox(600, 316, 756, 319)), rgb("#c3cad4"), soft=1)
    for k in range(9):
        c.fill(rbox(604 + k * 18, 308, 607 + k * 18, 319), rgb("#c3cad4"), soft=1)
    c.fill(union(rbox(612, 318, 616, 324), rbox(740, 318, 744, 324)), rgb("#7d8794"), soft=1)
    cab = polygon([(772, 430), (772, 318), (782, 306), (838, 306), (872, 352), (898, 358), (908, 370), (908, 430)])
    c.fill(cab, linear(0, 306, 0, 430, [(0, rgb("#ffc23a")), (0.45, rgb("#f59a1c")), (1, rgb("#c46a08"))]), soft=1)
    c.fill(polygon([(784, 318), (834, 318), (862, 354), (784, 354)]),
           linear(784, 318, 862, 354, [(0, rgb("#9fd3ff")), (0.55, rgb("#4f86bf")), (1, rgb("#2b4d7a"))]), soft=1)
    c.fill(polygon([(800, 318), (812, 318), (792, 354), (780, 354)]), (1, 1, 1, 0.35), soft=1)  # reflection
    c.fill(segment(842, 318, 842, 420, 1.2), rgb("#a85400"), soft=1)  # door seam
    c.fill(rbox(848, 366, 860, 370, 2), rgb("#a85400"), soft=1)  # handle
    c.fill(rbox(862, 340, 870, 352, 2), rgb("#2a2d36"), soft=1)  # mirror
    c.fill(rbox(896, 372, 908, 384, 2), rgb("#fff6d0"), soft=1)  # headlight
    c.fill(rbox(896, 388, 908, 394, 1.5), rgb("#ffb000"), soft=1)  # indicator
    c.fill(rbox(888, 408, 914, 420, 4), linear(0, 408, 0, 420, [(0, rgb("#c3cad4")), (1, rgb("#6c737d"))]), soft=1)
    # Amber light bar with its glow.
    c.fill(circle(808, 302, 46), radial(808, 302, 46, [(0, rgb("#ffb000", 0.45)), (1, rgb("#ffb000", 0))]), soft=1)
    c.fill(rbox(784, 296, 834, 306, 3), linear(0, 296, 0, 306, [(0, rgb("#ffd24a")), (1, rgb("#e08a00"))]), soft=1)
    for cx in (640, 852):  # arches, then wheels
        c.fill(circle(cx, 436, 32), rgb("#1d1f26"), soft=1)
        wheel(c, cx, 436, 27)


SCALE = 1.6  # drawn in the units above onto 1536x864, near enough the canvas's 1920x1080 not to blur


def picture():
    out = Canvas(int(W * SCALE), int(H * SCALE), rgb("#000000"))
    c = Zoomed(out, SCALE, 0, 0)
    sky(c)
    hills(c)
    far_town(c)
    c.fill(rbox(0, 200, W, HORIZON), linear(0, 200, 0, HORIZON, [(0, rgb("#f2874e", 0)), (1, rgb("#f2874e", 0.25))]))
    near_town(c)
    street(c)
    truck(Raised(c, 22))  # clear of the bar below it
    # Darker at the foot so the bar and the tip line read, a touch darker at the head for the title.
    c.fill(rbox(0, 440, W, H), linear(0, 440, 0, H, [(0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.55))]), soft=1)
    c.fill(rbox(0, 0, W, 120), linear(0, 0, 0, 120, [(0, (0, 0, 0, 0.35)), (1, (0, 0, 0, 0))]), soft=1)
    return out


def pictures():
    return {"sprites/ui/loading_art.png": (picture, None)}
