"""Vehicle paints: the garage's finishes (paint_N) and the plain factory colours (stock_N).

Every face of a body box shows the whole texture, so a pattern is laid out
to read on one face: stripes down the middle, a two-tone split, flames
rising from the lower edge.
"""
import math

from .canvas import Canvas, fbm, hash01, linear, mix, noise, polygon, radial, rbox, rgb, shade

S = 256
STOCK = rgb("#ced0d2")  # the depot's factory grey


def everything():
    return rbox(-2, -2, S + 2, S + 2)


def sheen(c, strength=0.22):
    """Clear-coat: a soft light band across the upper part, darker towards the bottom."""
    c.fill(everything(), linear(0, 0, 0, S, [(0, (1, 1, 1, strength)), (0.35, (1, 1, 1, 0.0)),
                                             (0.75, (0, 0, 0, 0.0)), (1, (0, 0, 0, strength * 0.8))]))


def flake(base):
    def paint(x, y):
        h = hash01(int(x), int(y), 5)
        k = 1.0 + (0.55 if h > 0.985 else 0.25 if h > 0.95 else 0.0)
        n = noise(x / 24, y / 24, 2)
        return shade(base, (0.85 + 0.25 * n) * k if k == 1.0 else k)
    return paint


def red_flake():
    c = Canvas(S, S)
    c.fill(everything(), flake(rgb("#c82828")))
    sheen(c, 0.25)
    return c


def two_tone():
    c = Canvas(S, S)
    c.fill(everything(), rgb("#1e64c8"))
    c.fill(rbox(-2, -2, S + 2, 118), linear(0, 0, 0, 118, [(0, rgb("#eaf2ff")), (1, rgb("#c9dcf5"))]))
    c.fill(rbox(-2, 118, S + 2, 128), rgb("#0f2f66"))
    c.fill(rbox(-2, 134, S + 2, 139), rgb("#eaf2ff"))
    sheen(c)
    return c


def camo():
    c = Canvas(S, S)
    cols = [rgb("#4f6b2f"), rgb("#28963c"), rgb("#2f4a1f"), rgb("#8a7a4a")]

    def paint(x, y):
        n = fbm(x / 46, y / 46, 21, 3)
        m = fbm(x / 30 + 7, y / 30 + 3, 33, 2)
        if n > 0.62:
            return cols[2]
        if m > 0.64:
            return cols[3]
        return cols[1] if n > 0.45 else cols[0]
    c.fill(everything(), paint)
    sheen(c, 0.12)
    return c


def checker():
    c = Canvas(S, S)
    c.fill(everything(), rgb("#f0aa1e"))
    cell = 32

    def paint(x, y):
        return rgb("#17181c") if (int(x // cell) + int((y - 176) // cell)) % 2 else rgb("#fafafa")
    c.fill(rbox(-2, 176, S + 2, S + 2), paint)
    c.fill(rbox(-2, 168, S + 2, 176), rgb("#17181c"))
    sheen(c)
    return c


def pearl():
    c = Canvas(S, S)

    def paint(x, y):
        t = (x + y) / (2 * S) + 0.08 * math.sin(x / 30) + 0.06 * math.sin(y / 23)
        return mix(mix(rgb("#783caa"), rgb("#c45ab8"), max(0, math.sin(t * math.pi * 2)) ** 2), rgb("#4a5ad0"),
                   max(0, math.cos(t * math.pi * 2 + 1)) ** 2 * 0.6)
    c.fill(everything(), paint)
    c.fill(everything(), radial(80, 60, 200, [(0, (1, 1, 1, 0.3)), (1, (1, 1, 1, 0.0))]))
    sheen(c)
    return c


def carbon_fibre():
    c = Canvas(S, S)
    cell = 8

    def paint(x, y):
        cx, cy = int(x // cell), int(y // cell)
        fx, fy = (x % cell) / cell, (y % cell) / cell
        t = math.sin(math.pi * (fx if (cx + cy) % 2 else fy))
        return mix(rgb("#0c0c0e"), rgb("#46484e"), 0.1 + 0.75 * t)
    c.fill(everything(), paint)
    sheen(c, 0.3)
    return c


def stripes():
    c = Canvas(S, S)
    c.fill(everything(), rgb("#fafafa"))
    for x0 in (92, 140):
        c.fill(rbox(x0, -2, x0 + 24, S + 2), rgb("#1e50b4"))
    c.fill(rbox(-2, 220, S + 2, 230), rgb("#e3261d"))
    sheen(c, 0.15)
    return c


def flames():
    c = Canvas(S, S)
    c.fill(everything(), rgb("#e66e14"))
    c.fill(rbox(-2, 150, S + 2, S + 2), linear(0, 150, 0, S, [(0, rgb("#e66e14")), (1, rgb("#a83a08"))]))

    def tongues(top, amp, phase):
        pts = [(-4, S + 4)]
        for k in range(0, 65):
            x = k * S / 64
            u = (x / S * 5 + phase) % 1
            y = top + amp * math.sin(u * math.pi) ** 0.7 - 10 * math.sin(x / 19)
            pts.append((x, y))
        pts.append((S + 4, S + 4))
        return polygon(pts)
    c.fill(tongues(70, 110, 0.0), rgb("#e3261d"))
    c.fill(tongues(110, 90, 0.3), rgb("#ff9a1a"))
    c.fill(tongues(150, 70, 0.6), rgb("#ffd23a"))
    sheen(c)
    return c


PAINTS = [red_flake, two_tone, camo, checker, pearl, carbon_fibre, stripes, flames]


def paint_picture(index):
    return PAINTS[index]()


def stock_picture(index):
    # Plain, as the vehicles leave the depot; small, since it is one colour.
    return Canvas(32, 32, STOCK)


def pictures():
    out = {}
    for i in range(8):
        out["textures/paint/paint_%d.png" % i] = (paint_picture, i)
        out["textures/paint/stock_%d.png" % i] = (stock_picture, i)
    return out


__all__ = ["pictures"]
