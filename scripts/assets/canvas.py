"""An RGBA canvas with anti-aliased shapes drawn from signed distances.

A shape is a distance function d(x, y) (negative inside, in pixels) with a
bounding box; a pixel is covered by clamp(0.5 - d / soft, 0, 1), so edges
are smooth at soft = 1 and blurred (shadows, glows) at larger softness.
Colours are (r, g, b, a) floats in 0..1; the canvas keeps them premultiplied.
"""
import math
import struct
import zlib


def rgb(hex_text, a=1.0):
    h = hex_text.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def shade(c, k):
    """Darker (k < 1) or lighter (k > 1) towards white, alpha kept."""
    if k <= 1:
        return (c[0] * k, c[1] * k, c[2] * k, c[3])
    t = min(1.0, k - 1)
    return (c[0] + (1 - c[0]) * t, c[1] + (1 - c[1]) * t, c[2] + (1 - c[2]) * t, c[3])


def alpha(c, a):
    return (c[0], c[1], c[2], c[3] * a)


def hsv(h, s, v, a=1.0):
    i = int(h * 6) % 6
    f = h * 6 - int(h * 6)
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i]
    return (r, g, b, a)


WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)

# ------------------------------------------------------------------ shapes


class Shape:
    __slots__ = ("d", "box")

    def __init__(self, d, box):
        self.d = d
        self.box = box  # x0, y0, x1, y1, in pixels


def _grow(box, k):
    return (box[0] - k, box[1] - k, box[2] + k, box[3] + k)


def circle(cx, cy, r):
    return Shape(lambda x, y: math.hypot(x - cx, y - cy) - r, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry):
    """Approximate distance (exact on the axes), good enough for edges."""
    k = min(rx, ry)

    def d(x, y):
        u, v = (x - cx) / rx, (y - cy) / ry
        n = math.hypot(u, v)
        if n == 0:
            return -k
        # Distance scaled by the gradient length of the implicit function.
        g = math.hypot(u / rx, v / ry)
        return (n - 1) * n / max(g, 1e-9)
    return Shape(d, (cx - rx, cy - ry, cx + rx, cy + ry))


def ring(cx, cy, r_in, r_out):
    mid, half = (r_in + r_out) / 2, (r_out - r_in) / 2
    return Shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - mid) - half,
                 (cx - r_out, cy - r_out, cx + r_out, cy + r_out))


def rbox(x0, y0, x1, y1, r=0.0):
    """A rounded rectangle from its corners."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    hx, hy = (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def d(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        if qx > 0 and qy > 0:
            return math.hypot(qx, qy) - r
        return max(qx, qy) - r
    return Shape(d, (x0, y0, x1, y1))


def segment(ax, ay, bx, by, width):
    """A capsule: the stroke from a to b, width wide, with round ends."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9
    h = width / 2

    def d(x, y):
        t = ((x - ax) * dx + (y - ay) * dy) / ll
        t = 0.0 if t < 0 else 1.0 if t > 1 else t
        return math.hypot(x - ax - dx * t, y - ay - dy * t) - h
    return Shape(d, (min(ax, bx) - h, min(ay, by) - h, max(ax, bx) + h, max(ay, by) + h))


def strokes(lines, width):
    """Polylines (lists of points) stroked width wide, as one shape."""
    segs = []
    for pts in lines:
        for (ax, ay), (bx, by) in zip(pts, pts[1:]):
            dx, dy = bx - ax, by - ay
            segs.append((ax, ay, dx, dy, dx * dx + dy * dy or 1e-9))
    h = width / 2
    xs = [p[0] for pts in lines for p in pts]
    ys = [p[1] for pts in lines for p in pts]

    def d(x, y):
        best = 1e18
        for ax, ay, dx, dy, ll in segs:
            px, py = x - ax, y - ay
            t = (px * dx + py * dy) / ll
            t = 0.0 if t < 0 else 1.0 if t > 1 else t
            ex, ey = px - dx * t, py - dy * t
            q = ex * ex + ey * ey
            if q < best:
                best = q
        return math.sqrt(best) - h
    return Shape(d, (min(xs) - h, min(ys) - h, max(xs) + h, max(ys) + h))


def heart_points(cx, cy, r):
    """The outline of a heart of radius about r round (cx, cy), as polygon points."""
    pts = []
    for k in range(64):
        t = 2 * math.pi * k / 64
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * r / 17, cy - y * r / 17 - r * 0.1))
    return pts


def polygon(points):
    n = len(points)
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]

    def d(x, y):
        best = 1e18
        inside = False
        for (ax, ay), (bx, by) in edges:
            dx, dy = bx - ax, by - ay
            px, py = x - ax, y - ay
            ll = dx * dx + dy * dy or 1e-9
            t = (px * dx + py * dy) / ll
            t = 0.0 if t < 0 else 1.0 if t > 1 else t
            ex, ey = px - dx * t, py - dy * t
            q = ex * ex + ey * ey
            if q < best:
                best = q
            if (ay > y) != (by > y) and x < dx * (y - ay) / (by - ay) + ax:
                inside = not inside
        r = math.sqrt(best)
        return -r if inside else r
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(d, (min(xs), min(ys), max(xs), max(ys)))


def regular(cx, cy, r, sides, turn=-math.pi / 2):
    return [(cx + r * math.cos(turn + 2 * math.pi * k / sides), cy + r * math.sin(turn + 2 * math.pi * k / sides))
            for k in range(sides)]


def star(cx, cy, outer, inner, tips, turn=-math.pi / 2):
    return [(cx + (outer if k % 2 == 0 else inner) * math.cos(turn + math.pi * k / tips),
             cy + (outer if k % 2 == 0 else inner) * math.sin(turn + math.pi * k / tips)) for k in range(tips * 2)]


def arc_points(cx, cy, rx, ry, a0, a1, n=None):
    """Points along an ellipse arc, angles in degrees (0 right, 90 down)."""
    n = n or max(4, int(abs(a1 - a0) / 10))
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


def union(*shapes):
    ds = [s.d for s in shapes]
    box = (min(s.box[0] for s in shapes), min(s.box[1] for s in shapes),
           max(s.box[2] for s in shapes), max(s.box[3] for s in shapes))
    return Shape(lambda x, y: min(d(x, y) for d in ds), box)


def cut(a, b):
    """a with b taken out."""
    da, db = a.d, b.d
    return Shape(lambda x, y: max(da(x, y), -db(x, y)), a.box)


def inter(a, b):
    da, db = a.d, b.d
    box = (max(a.box[0], b.box[0]), max(a.box[1], b.box[1]), min(a.box[2], b.box[2]), min(a.box[3], b.box[3]))
    return Shape(lambda x, y: max(da(x, y), db(x, y)), box)


def grow(s, k):
    """Outset (k > 0) or inset (k < 0) by k pixels."""
    d = s.d
    return Shape(lambda x, y: d(x, y) - k, _grow(s.box, k))


def shift(s, ox, oy):
    d = s.d
    return Shape(lambda x, y: d(x - ox, y - oy), (s.box[0] + ox, s.box[1] + oy, s.box[2] + ox, s.box[3] + oy))


def rotate(s, degrees, cx, cy):
    c, sn = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    d = s.d
    x0, y0, x1, y1 = s.box
    corners = [(x0, y0), (x1, y0), (x0, y1), (x1, y1)]
    pts = [(cx + (px - cx) * c - (py - cy) * sn, cy + (px - cx) * sn + (py - cy) * c) for px, py in corners]
    return Shape(lambda x, y: d(cx + (x - cx) * c + (y - cy) * sn, cy - (x - cx) * sn + (y - cy) * c),
                 (min(p[0] for p in pts), min(p[1] for p in pts), max(p[0] for p in pts), max(p[1] for p in pts)))


def scaled(s, k, cx, cy):
    d = s.d
    x0, y0, x1, y1 = s.box
    return Shape(lambda x, y: d(cx + (x - cx) / k, cy + (y - cy) / k) * k,
                 (cx + (x0 - cx) * k, cy + (y0 - cy) * k, cx + (x1 - cx) * k, cy + (y1 - cy) * k))

# ----------------------------------------------------------------- paints


def linear(x0, y0, x1, y1, stops):
    """A gradient along a line; stops are (t, colour) pairs, t ascending."""
    dx, dy = x1 - x0, y1 - y0
    ll = dx * dx + dy * dy or 1e-9

    def paint(x, y):
        return _at(stops, ((x - x0) * dx + (y - y0) * dy) / ll)
    return paint


def radial(cx, cy, r, stops):
    return lambda x, y: _at(stops, math.hypot(x - cx, y - cy) / r)


def _at(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            k = (t - t0) / (t1 - t0) if t1 > t0 else 0
            return (c0[0] + (c1[0] - c0[0]) * k, c0[1] + (c1[1] - c0[1]) * k,
                    c0[2] + (c1[2] - c0[2]) * k, c0[3] + (c1[3] - c0[3]) * k)
    return stops[-1][1]


def hash01(ix, iy, seed=0):
    """A repeatable pseudo-random number in 0..1 for an integer lattice point."""
    h = (ix * 374761393 + iy * 668265263 + seed * 2147483647) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, seed=0):
    """Smooth value noise in 0..1 with features about one unit apart."""
    ix, iy = math.floor(x), math.floor(y)
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    a, b = hash01(ix, iy, seed), hash01(ix + 1, iy, seed)
    c, d = hash01(ix, iy + 1, seed), hash01(ix + 1, iy + 1, seed)
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy


def fbm(x, y, seed=0, octaves=3):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += amp * noise(x, y, seed + o * 17)
        norm += amp
        x, y, amp = x * 2.03, y * 2.03, amp * 0.5
    return total / norm

# ----------------------------------------------------------------- canvas


class Canvas:
    def __init__(self, width, height, fill=None):
        self.width = width
        self.height = height
        c = fill or (0.0, 0.0, 0.0, 0.0)
        self.px = [c[0] * c[3], c[1] * c[3], c[2] * c[3], c[3]] * (width * height)

    def fill(self, shape, paint, soft=1.0, opacity=1.0, box=None):
        """Paints shape with a colour or a paint(x, y) function, blended over what is there."""
        bx0, by0, bx1, by1 = box or _grow(shape.box, soft + 1)
        x0, y0 = max(0, int(math.floor(bx0))), max(0, int(math.floor(by0)))
        x1, y1 = min(self.width, int(math.ceil(bx1))), min(self.height, int(math.ceil(by1)))
        d = shape.d
        flat = not callable(paint)
        px = self.px
        w = self.width
        lo, hi = -0.5 * soft, 0.5 * soft
        for y in range(y0, y1):
            fy = y + 0.5
            row = y * w
            for x in range(x0, x1):
                fx = x + 0.5
                dist = d(fx, fy)
                if dist >= hi:
                    continue
                cov = opacity if dist <= lo else (0.5 - dist / soft) * opacity
                c = paint if flat else paint(fx, fy)
                a = c[3] * cov
                if a <= 0:
                    continue
                i = (row + x) * 4
                k = 1 - a
                px[i] = c[0] * a + px[i] * k
                px[i + 1] = c[1] * a + px[i + 1] * k
                px[i + 2] = c[2] * a + px[i + 2] * k
                px[i + 3] = a + px[i + 3] * k

    def shadow(self, shape, dx=3, dy=5, blur=8, strength=0.45):
        self.fill(shift(shape, dx, dy), (0, 0, 0, strength), soft=blur)

    def modulate(self, shape, fn, soft=1.0):
        """Multiplies the colour already inside shape by fn(x, y) (a brightness)."""
        bx0, by0, bx1, by1 = _grow(shape.box, soft + 1)
        x0, y0 = max(0, int(math.floor(bx0))), max(0, int(math.floor(by0)))
        x1, y1 = min(self.width, int(math.ceil(bx1))), min(self.height, int(math.ceil(by1)))
        d, px, w = shape.d, self.px, self.width
        for y in range(y0, y1):
            for x in range(x0, x1):
                dist = d(x + 0.5, y + 0.5)
                if dist >= 0.5 * soft:
                    continue
                cov = 1.0 if dist <= -0.5 * soft else 0.5 - dist / soft
                k = 1 + (fn(x + 0.5, y + 0.5) - 1) * cov
                i = (y * w + x) * 4
                a = px[i + 3]
                px[i] = min(a, px[i] * k)
                px[i + 1] = min(a, px[i + 1] * k)
                px[i + 2] = min(a, px[i + 2] * k)

    def png(self):
        w, h = self.width, self.height
        raw = bytearray(w * h * 4)
        px = self.px
        for i in range(0, w * h * 4, 4):
            a = px[i + 3]
            if a <= 0.0005:
                continue  # fully clear pixels stay 0,0,0,0 so they pack well
            inv = 1 / a
            raw[i] = min(255, int(px[i] * inv * 255 + 0.5))
            raw[i + 1] = min(255, int(px[i + 1] * inv * 255 + 0.5))
            raw[i + 2] = min(255, int(px[i + 2] * inv * 255 + 0.5))
            raw[i + 3] = min(255, int(a * 255 + 0.5))
        return encode_png(w, h, raw)


class Zoomed:
    """Draws onto a canvas with everything scaled by k about (cx, cy): a part drawn once at several sizes."""

    def __init__(self, canvas, k, cx, cy):
        self.canvas, self.k, self.cx, self.cy = canvas, k, cx, cy

    def _paint(self, paint):
        if not callable(paint):
            return paint
        k, cx, cy = self.k, self.cx, self.cy
        return lambda x, y: paint(cx + (x - cx) / k, cy + (y - cy) / k)

    def fill(self, shape, paint, soft=1.0, opacity=1.0):
        self.canvas.fill(scaled(shape, self.k, self.cx, self.cy), self._paint(paint), soft=soft, opacity=opacity)

    def shadow(self, shape, dx=3, dy=5, blur=8, strength=0.45):
        self.canvas.shadow(scaled(shape, self.k, self.cx, self.cy), dx, dy, blur, strength)


def encode_png(w, h, raw):
    """8-bit RGBA PNG; each row takes the filter (none, sub, up) that packs it smallest by a quick estimate."""
    stride = w * 4
    out = bytearray()
    prev = bytes(stride)
    for y in range(h):
        row = raw[y * stride:(y + 1) * stride]
        sub = bytes((row[i] - (row[i - 4] if i >= 4 else 0)) & 255 for i in range(stride))
        up = bytes((row[i] - prev[i]) & 255 for i in range(stride))
        best = min((bytes(row), 0), (sub, 1), (up, 2), key=lambda c: sum(b if b < 128 else 256 - b for b in c[0]))
        out.append(best[1])
        out += best[0]
        prev = row

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(out), 9)) +
            chunk(b"IEND", b""))
