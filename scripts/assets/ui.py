"""Interface pictures: the sliced panel and buttons, the cash coin, confetti, icons, the pedals and the gear lever.

Icons are white on clear with a soft shadow, so they read on any button and
take a tint; sliced frames keep their corners inside the borders written to
sprites/borders.json.
"""
import math

from . import font
from .canvas import (WHITE, Canvas, arc_points, circle, cut, ellipse, grow, heart_points, hsv, inter, linear, polygon,
                     radial, rbox, regular, rgb, ring, rotate, segment, shift, star, strokes, union)

# ------------------------------------------------------------ frames


PANEL_SIZE, PANEL_RADIUS, PANEL_BORDER = 72, 18, 22


def panel():
    s, r = PANEL_SIZE, PANEL_RADIUS
    c = Canvas(s, s)
    outer = rbox(0.5, 0.5, s - 0.5, s - 0.5, r)
    c.fill(outer, rgb("#9fb4d6", 0.85))
    inner = rbox(3, 3, s - 3, s - 3, r - 2.5)
    c.fill(inner, linear(0, 3, 0, s - 3, [(0, rgb("#2d3a56", 0.94)), (0.5, rgb("#222c43", 0.94)),
                                           (1, rgb("#171e30", 0.95))]))
    # A thin inner light along the top edge.
    c.fill(cut(inner, rbox(3, 5, s - 3, s + 20, r - 2.5)), (1, 1, 1, 0.25))
    return c


BUTTON_W, BUTTON_H, BUTTON_R, BUTTON_BORDER = 96, 72, 22, 26
BUTTONS = {
    "button": ("#ffc23a", "#f08a0c", "#a85400"),        # amber, the main action colour
    "button_green": ("#6fdc6a", "#2fa43a", "#17692a"),
    "button_blue": ("#6fb4ff", "#2f6fd6", "#163f8a"),
    "button_red": ("#ff7a6a", "#d8362a", "#861a12"),
    "button_grey": ("#c3cad4", "#7d8794", "#46505c"),
    "button_purple": ("#c78bff", "#8e44ad", "#552070"),
}


def button(top, bottom, lip):
    w, h, r = BUTTON_W, BUTTON_H, BUTTON_R
    c = Canvas(w, h)
    c.fill(rbox(1, 4, w - 1, h - 1, r), (0, 0, 0, 0.35), soft=3)
    c.fill(rbox(1, 1, w - 1, h - 4, r), rgb(lip))  # the lip under the face
    face = rbox(2, 1, w - 2, h - 8, r - 1)
    c.fill(face, linear(0, 1, 0, h - 8, [(0, rgb(top)), (1, rgb(bottom))]))
    # A glossy band over the upper half, inset from the rounded ends.
    c.fill(rbox(10, 5, w - 10, (h - 8) * 0.48, (h - 8) * 0.2), linear(0, 5, 0, (h - 8) * 0.48,
                                                                       [(0, (1, 1, 1, 0.45)), (1, (1, 1, 1, 0.08))]))
    c.fill(cut(face, shift_box(face, 0, 2)), (1, 1, 1, 0.35))
    return c


def shift_box(shape, dx, dy):
    return shift(shape, dx, dy)


def coin():
    s = 160
    c = Canvas(s, s)
    cx = cy = s / 2
    c.fill(circle(cx + 2, cy + 4, 74), (0, 0, 0, 0.3), soft=6)
    c.fill(circle(cx, cy, 74), linear(20, 10, 140, 150, [(0, rgb("#ffe27a")), (0.5, rgb("#e0a010")),
                                                         (1, rgb("#9c5e00"))]))
    c.fill(circle(cx, cy, 62), linear(30, 20, 130, 140, [(0, rgb("#b87400")), (1, rgb("#ffd54a"))]))
    c.fill(circle(cx, cy, 58), radial(cx - 20, cy - 24, 100, [(0, rgb("#fff0a0")), (0.45, rgb("#ffc928")),
                                                               (1, rgb("#d98e00"))]))
    for k in range(36):
        a = math.radians(k * 10)
        c.fill(segment(cx + math.cos(a) * 66, cy + math.sin(a) * 66, cx + math.cos(a) * 72, cy + math.sin(a) * 72, 2),
               (0.55, 0.33, 0, 0.45))
    dollar = union(font.text("S", cx, cy, 64, 0.17), segment(cx, cy - 42, cx, cy + 42, 9))
    c.fill(grow(dollar, 2), (0.6, 0.36, 0, 0.8))
    c.fill(dollar, linear(0, cy - 40, 0, cy + 40, [(0, rgb("#fff6c8")), (1, rgb("#ffd23a"))]))
    c.fill(inter(circle(cx, cy, 58), ellipse(cx - 18, cy - 30, 40, 22)), (1, 1, 1, 0.28), soft=14)
    return c


def confetti():
    s = 320
    c = Canvas(s, s)
    n = 0
    for gy in range(6):
        for gx in range(6):
            n += 1
            h = ((gx * 7 + gy * 13) % 11) / 11
            x = 20 + gx * 52 + ((gx * 31 + gy * 17) % 23) - 11
            y = 20 + gy * 52 + ((gx * 19 + gy * 29) % 23) - 11
            turn = (gx * 53 + gy * 97) % 180
            col = hsv(h, 0.75, 1.0)
            kind = (gx + gy * 2) % 4
            if kind == 0:
                sh = rotate(rbox(x - 16, y - 7, x + 16, y + 7, 2), turn, x, y)
            elif kind == 1:
                sh = circle(x, y, 10)
            elif kind == 2:
                sh = rotate(polygon(regular(x, y, 14, 3)), turn, x, y)
            else:
                sh = rotate(strokes([[(x - 18 + k * 5, y + 5 * math.sin(k * 1.6)) for k in range(8)]], 5), turn, x, y)
            c.fill(sh, col)
            c.fill(inter(sh, rotate(rbox(x - 14, y - 14, x + 14, y - 1), turn, x, y)), (1, 1, 1, 0.3))
    return c

# -------------------------------------------------------------- icons


ICON = 128


def icon_canvas(draw):
    c = Canvas(ICON, ICON)
    shapes = draw()
    if not isinstance(shapes, list):
        shapes = [shapes]
    for s in shapes:
        c.fill(grow(s, 1), (0, 0, 0, 0.4), soft=10)
    for s in shapes:
        c.fill(s, WHITE)
    return c


def pause_icon():
    return [rbox(36, 26, 56, 102, 6), rbox(72, 26, 92, 102, 6)]


def speaker():
    return union(rbox(18, 46, 44, 82, 5), polygon([(36, 48), (68, 20), (68, 108), (36, 80)]))


def sound_on_icon():
    waves = [strokes([arc_points(66, 64, r, r, -48, 48, 12)], 8) for r in (20, 36)]
    return [speaker()] + waves


def sound_off_icon():
    cross = strokes([[(82, 46), (112, 82)], [(112, 46), (82, 82)]], 9)
    return [speaker(), cross]


def camera_icon():
    body = union(rbox(14, 36, 114, 102, 14), rbox(44, 24, 84, 44, 8))
    lens = ring(64, 69, 16, 26)
    return [cut(body, circle(64, 69, 26)), lens, circle(64, 69, 9), ]


def store_icon():
    basket = polygon([(26, 40), (112, 40), (100, 84), (38, 84)])
    handle = strokes([[(8, 24), (24, 24), (40, 88), (104, 88)]], 8)
    slots = union(rbox(44, 48, 50, 76, 2), rbox(61, 48, 67, 76, 2), rbox(78, 48, 84, 76, 2))
    return [cut(basket, slots), handle, circle(48, 106, 9), circle(94, 106, 9)]


def lock_icon():
    shackle = strokes([[(40, 58)] + arc_points(64, 44, 24, 24, 180, 360, 16) + [(88, 58)]], 12)
    body = rbox(26, 56, 102, 114, 12)
    hole = union(circle(64, 79, 8), rbox(60, 80, 68, 98, 3))
    return [shackle, cut(body, hole)]


def arrow_icon(left):
    k = -1 if left else 1
    pts = [(64 + k * 46, 64), (64 + k * 2, 22), (64 + k * 2, 46), (64 - k * 40, 46), (64 - k * 40, 82),
           (64 + k * 2, 82), (64 + k * 2, 106)]
    return polygon(pts)


def home_icon():
    roof = polygon([(64, 14), (116, 60), (104, 60), (104, 110), (24, 110), (24, 60), (12, 60)])
    door = rbox(54, 76, 74, 111, 4)
    return [cut(roof, door), rbox(84, 22, 98, 50, 2)]


def garage_icon():
    shed = polygon([(64, 12), (118, 42), (118, 112), (10, 112), (10, 42)])
    door = rbox(28, 56, 100, 113, 3)
    slats = [rbox(32, y, 96, y + 8, 2) for y in (60, 74, 88, 102)]
    return [cut(shed, door)] + slats


def retry_icon():
    arc = strokes([arc_points(64, 66, 38, 38, -60, 230, 30)], 13)
    head = polygon([(80, 14), (110, 40), (72, 52)])
    return [arc, head]


def next_icon():
    return polygon([(38, 20), (106, 64), (38, 108)])


def close_icon():
    return strokes([[(32, 32), (96, 96)], [(96, 32), (32, 96)]], 18)


def gift():
    """A gift box in greys, so a tint gives it its colour; the ribbon stays the lightest."""
    c = Canvas(ICON, ICON)
    box = rbox(18, 52, 110, 118, 6)
    lid = rbox(10, 36, 118, 58, 6)
    c.fill(grow(union(box, lid), 1), (0, 0, 0, 0.4), soft=10)
    c.fill(box, linear(0, 52, 0, 118, [(0, rgb("#d8d8d8")), (1, rgb("#9a9a9a"))]))
    c.fill(lid, linear(0, 36, 0, 58, [(0, rgb("#f2f2f2")), (1, rgb("#c4c4c4"))]))
    c.fill(rbox(18, 56, 110, 62), (0, 0, 0, 0.18))
    ribbon = (1, 1, 1, 1)
    c.fill(rbox(56, 36, 72, 118), ribbon)
    for k in (-1, 1):
        loop = polygon([(64, 36), (64 + k * 34, 10), (64 + k * 40, 26), (64 + k * 10, 38)])
        c.fill(loop, ribbon)
        c.fill(strokes([[(64, 36), (64 + k * 34, 10), (64 + k * 40, 26), (64 + k * 10, 38)]], 2), (0, 0, 0, 0.25))
    c.fill(circle(64, 36, 8), ribbon)
    c.fill(strokes([[(56, 58), (56, 118)], [(72, 58), (72, 118)]], 1.5), (0, 0, 0, 0.2))
    return c


def rays():
    """The glow behind a revealed reward: soft wedges fading outwards."""
    s = 512
    c = Canvas(s, s)
    cx = cy = s / 2

    def paint(x, y):
        a = math.atan2(y - cy, x - cx)
        r = math.hypot(x - cx, y - cy) / (s / 2)
        wedge = 0.5 + 0.5 * math.cos(a * 12)
        fade = max(0.0, 1 - r) ** 1.3
        return (1, 0.95, 0.7, min(1.0, (0.3 + 0.7 * wedge) * fade))
    c.fill(circle(cx, cy, s / 2), paint)
    return c


ZONES = {"green": ("#7be86a", "#2fa43a", "#17692a"), "yellow": ("#ffe27a", "#f2b316", "#a86f00"),
         "red": ("#ff8a7a", "#d8362a", "#861a12")}


def zone(name):
    """The reward slider's stop marker: a glossy tile in the colour of the zone it stopped on."""
    top, mid, rim = ZONES[name]
    s = 96
    c = Canvas(s, s)
    tile = rbox(4, 4, s - 4, s - 4, 18)
    c.fill(shift_box(tile, 0, 3), (0, 0, 0, 0.35), soft=6)
    c.fill(tile, rgb(rim))
    c.fill(rbox(8, 8, s - 8, s - 10, 14), linear(0, 8, 0, s - 10, [(0, rgb(top)), (1, rgb(mid))]))
    c.fill(rbox(14, 12, s - 14, s * 0.45, 10), linear(0, 12, 0, s * 0.45, [(0, (1, 1, 1, 0.5)), (1, (1, 1, 1, 0.05))]))
    c.fill(polygon(star(s / 2, s / 2 + 4, 24, 10, 5)), (1, 1, 1, 0.9))
    return c


def coloured_icon(kind):
    """Icons that carry their own colour: the lives heart."""
    c = Canvas(ICON, ICON)
    if kind == "heart":
        h = polygon(heart_points(64, 66, 56))
        c.fill(grow(h, 1), (0, 0, 0, 0.4), soft=10)
        c.fill(grow(h, 5), WHITE)
        c.fill(h, radial(44, 40, 100, [(0, rgb("#ff7a8a")), (0.5, rgb("#e3263d")), (1, rgb("#9e0f24"))]))
        c.fill(ellipse(42, 42, 12, 8), (1, 1, 1, 0.5), soft=8)
    return c


ICONS = {
    "pause": pause_icon, "sound_on": sound_on_icon, "sound_off": sound_off_icon, "camera": camera_icon,
    "store": store_icon, "lock": lock_icon, "arrow_left": lambda: arrow_icon(True),
    "arrow_right": lambda: arrow_icon(False), "home": home_icon, "retry": retry_icon, "next": next_icon,
    "close": close_icon, "garage": garage_icon,
}

# ----------------------------------------------------------- gear lever

# The HUD's gear lever is a stepped scroll bar the game draws itself: a dark track (TRACK) and a
# white block filling one of its three stops. The gate plate lies under it with the slot cut where
# the bar sits; the knob picture lies over the bar and only darkens, so over an empty stop it
# vanishes into the track and over the block it turns the block into a grooved, rounded knob.
GATE_W, GATE_H = 160, 290
SLOT = (80, 31, 136, 259)             # the bar's rectangle inside the plate, in pixels (y down)
STOPS = ("D", "N", "R")               # drive at the top, as the lever reads
TRACK = (0.12, 0.13, 0.16, 1.0)       # the colour the game draws the bar's track in
RECESS = rgb("#0a0b0e")


def gear_gate():
    w, h = GATE_W, GATE_H
    c = Canvas(w, h)
    plate = rbox(3, 3, w - 3, h - 3, 18)
    c.fill(shift(plate, 2, 5), (0, 0, 0, 0.45), soft=8)
    c.fill(plate, linear(0, 0, w, h, [(0, rgb("#c9ced6")), (0.5, rgb("#7c838e")), (1, rgb("#a9afb9"))]))
    face = rbox(7, 7, w - 7, h - 7, 14)
    c.fill(face, linear(0, 7, 0, h - 7, [(0, rgb("#4b525d")), (1, rgb("#2b3038"))]))
    # Brushed lines across the face.
    for y in range(12, h - 10, 4):
        c.fill(inter(face, rbox(7, y, w - 7, y + 1)), (1, 1, 1, 0.035 + 0.03 * ((y * 7) % 3)))
    c.fill(cut(face, shift(face, 0, 2)), (1, 1, 1, 0.22))
    x0, y0, x1, y1 = SLOT
    c.fill(rbox(x0 - 7, y0 - 7, x1 + 7, y1 + 7, 14), (1, 1, 1, 0.16))       # the lip's light edge
    c.fill(rbox(x0 - 6, y0 - 6, x1 + 6, y1 + 6, 13), RECESS)
    c.fill(rbox(x0, y0, x1, y1), TRACK)
    cell = (y1 - y0) / len(STOPS)
    colours = {"D": rgb("#6be36f"), "N": rgb("#f2f2f2"), "R": rgb("#ff6a55")}
    for k, name in enumerate(STOPS):
        cy = y0 + cell * (k + 0.5)
        letter = font.text(name, 40, cy, 34, 0.17)
        c.fill(shift(letter, 1, 2), (0, 0, 0, 0.6), soft=2)
        c.fill(letter, colours[name])
        c.fill(segment(62, cy, x0 - 10, cy, 4), (0, 0, 0, 0.5))
        c.fill(segment(62, cy - 1, x0 - 10, cy - 1, 2), rgb("#d9dde3"))
    for sx, sy in ((17, 17), (w - 17, 17), (17, h - 17), (w - 17, h - 17)):
        c.fill(circle(sx + 0.5, sy + 1, 5), (0, 0, 0, 0.5))
        c.fill(circle(sx, sy, 5), radial(sx - 2, sy - 2, 7, [(0, rgb("#eef0f3")), (1, rgb("#7d838c"))]))
        c.fill(segment(sx - 3, sy + 2, sx + 3, sy - 2, 1.6), (0.2, 0.22, 0.25, 0.9))
    return c


def gear_knob():
    x0, y0, x1, y1 = SLOT
    w, h = x1 - x0, y1 - y0
    c = Canvas(w, h)
    cell = h / len(STOPS)
    for k in range(len(STOPS)):
        top = cell * k
        knob = rbox(7, top + 7, w - 7, top + cell - 7, 9)
        # Around the knob the track's own colour, so the block's square ends and the gaps between stops vanish.
        c.fill(cut(rbox(0, top, w, top + cell), knob), TRACK)
        c.fill(knob, linear(0, top + 7, 0, top + cell - 7, [(0, (0, 0, 0, 0.0)), (0.55, (0, 0, 0, 0.12)),
                                                             (1, (0, 0, 0, 0.42))]))
        c.fill(knob, linear(7, 0, w - 7, 0, [(0, (0, 0, 0, 0.3)), (0.3, (0, 0, 0, 0.0)), (0.7, (0, 0, 0, 0.0)),
                                             (1, (0, 0, 0, 0.34))]))
        mid = top + cell / 2
        c.fill(strokes([[(15, mid + d), (w - 15, mid + d)] for d in (-9, 0, 9)], 3.2), (0, 0, 0, 0.5))
        c.fill(cut(grow(knob, 1.5), knob), (0, 0, 0, 0.7))
    # The slot's rounded ends, in the recess colour of the plate around it.
    c.fill(cut(rbox(-2, -2, w + 2, h + 2), rbox(0, 0, w, h, 9)), RECESS)
    return c

# --------------------------------------------------------------- pedals


def pedal(w, h, label):
    """A foot pedal seen from the seat: a metal frame around a ribbed rubber pad."""
    c = Canvas(w, h)
    frame = rbox(4, 4, w - 4, h - 4, 20)
    c.fill(rbox(6, 10, w - 2, h - 1, 20), (0, 0, 0, 0.45), soft=8)
    c.fill(frame, linear(0, 0, w, h, [(0, rgb("#eef0f3")), (0.45, rgb("#8a8f97")), (0.55, rgb("#5d6168")),
                                      (1, rgb("#c9cdd3"))]))
    pad = rbox(14, 14, w - 14, h - 14, 13)
    c.fill(pad, linear(0, 14, 0, h - 14, [(0, rgb("#34363b")), (1, rgb("#1b1c1f"))]))
    tall = h > w
    ribs = []
    if tall:
        for y in range(30, h - 24, 18):
            ribs.append([(26, y), (w - 26, y)])
    else:
        for x in range(32, w - 24, 18):
            ribs.append([(x, 26), (x, h - 26)])
    c.fill(strokes(ribs, 7), rgb("#0e0f11"))
    c.fill(strokes([[(p[0][0], p[0][1] - 2), (p[1][0], p[1][1] - 2)] if tall else
                    [(p[0][0] - 2, p[0][1]), (p[1][0] - 2, p[1][1])] for p in ribs], 2.5), (1, 1, 1, 0.18))
    c.fill(cut(frame, rbox(4, 8, w - 4, h + 40, 20)), (1, 1, 1, 0.5))
    return c


def pictures():
    out = {"sprites/ui/panel.png": (panel, None), "sprites/ui/cash.png": (coin, None),
           "sprites/ui/confetti.png": (confetti, None),
           "sprites/ui/pedal_gas.png": (pedal_picture, "gas"), "sprites/ui/pedal_brake.png": (pedal_picture, "brake"),
           "sprites/ui/icons/heart.png": (coloured_icon, "heart"), "sprites/ui/icons/gift.png": (gift, None),
           "sprites/ui/rays.png": (rays, None), "sprites/ui/gear_gate.png": (gear_gate, None),
           "sprites/ui/gear_knob.png": (gear_knob, None)}
    for name in ZONES:
        out["sprites/rewards/zone_%s.png" % name] = (zone, name)
    for name in BUTTONS:
        out["sprites/ui/%s.png" % name] = (button_picture, name)
    for name in ICONS:
        out["sprites/ui/icons/%s.png" % name] = (icon_picture, name)
    return out


def button_picture(name):
    return button(*BUTTONS[name])


def icon_picture(name):
    return icon_canvas(ICONS[name])


def pedal_picture(kind):
    return pedal(128, 272, "GAS") if kind == "gas" else pedal(176, 132, "BRAKE")


def borders():
    """The slice borders of the frames above, as [left, bottom, right, top]."""
    table = {"sprites/ui/panel.png": [PANEL_BORDER] * 4}
    for name in BUTTONS:
        table["sprites/ui/%s.png" % name] = [BUTTON_BORDER, BUTTON_BORDER, BUTTON_BORDER, BUTTON_BORDER - 2]
    return table


__all__ = ["pictures", "borders"]
