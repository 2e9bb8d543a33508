"""The game's icon: a cement mixer on the road against the sky, on a rounded
tile, drawn at every size the desktop's icon theme asks for (and the window
shows). Drawn on a 512-unit grid and scaled, so each size has its own
anti-aliased edges; the smallest drop the road's dashes, and 16 px the drum's bands.
"""
from .canvas import Canvas, Zoomed, circle, ellipse, inter, linear, polygon, rbox, rgb, rotate

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
GRID = 512


def icon(size):
    c = Canvas(size, size)
    z = Zoomed(c, size / GRID, 0, 0)

    tile = rbox(32, 32, 480, 480, 96)
    face = rbox(40, 40, 472, 472, 88)
    z.fill(tile, rgb("#24559c"))
    z.fill(face, linear(0, 40, 0, 472, [(0, rgb("#9ad6ff")), (0.7, rgb("#4a98e8")), (1, rgb("#3a7fd0"))]))
    z.fill(inter(face, rbox(0, 372, GRID, GRID)), rgb("#3b4350"))
    if size >= 32:
        for x in (64, 196, 328):
            z.fill(rbox(x, 426, x + 88, 438, 6), (1, 1, 1, 0.85))
    z.fill(ellipse(262, 374, 206, 16), (0, 0, 0, 0.35), soft=max(1.0, size / 40))

    z.fill(rbox(72, 316, 448, 352, 10), rgb("#2b2f38"))  # the chassis
    drum = rotate(ellipse(194, 232, 130, 86), -14, 194, 232)
    z.fill(drum, linear(0, 150, 0, 320, [(0, rgb("#ffffff")), (1, rgb("#98a2ae"))]))
    if size >= 22:
        for x in (150, 236):
            z.fill(inter(drum, rotate(rbox(x - 16, 120, x + 16, 340), 24, x, 232)), rgb("#f06a1e"))
    z.fill(inter(drum, ellipse(170, 188, 92, 34)), (1, 1, 1, 0.35), soft=max(1.0, size / 24))
    for x0, x1 in ((86, 112), (296, 326)):  # the drum's stands
        z.fill(rbox(x0, 284, x1, 320, 4), rgb("#5a6270"))

    z.fill(rbox(320, 174, 446, 332, 28), linear(0, 174, 0, 332, [(0, rgb("#ffd65a")), (1, rgb("#f08a0c"))]))
    z.fill(polygon([(340, 196), (410, 196), (430, 262), (340, 262)]),
           linear(0, 196, 0, 262, [(0, rgb("#e4f5ff")), (1, rgb("#7cc2ee"))]))
    z.fill(rbox(420, 302, 456, 324, 7), rgb("#c3cad4"))  # the bumper
    z.fill(circle(436, 284, 11), rgb("#fff3b0"))  # the headlight

    for x in (136, 240, 386):
        z.fill(circle(x, 352, 46), rgb("#1d2129"))
        z.fill(circle(x, 352, 24), rgb("#c9d0d8"))
        z.fill(circle(x, 352, 9), rgb("#5a6270"))
    return c


def pictures():
    return {"icons/worktruck_%d.png" % s: (icon, s) for s in SIZES}
