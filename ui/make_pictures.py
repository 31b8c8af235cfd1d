#!/usr/bin/env python3
"""Draws every picture of the program into ui/pictures/.

Standard library only, so it runs on any machine with Python 3. Shapes are
signed-distance functions; a pixel's coverage is taken from the distance at its
centre, which gives clean anti-aliased edges without supersampling. The output
is deterministic: the same bytes on every run.

    python3 ui/make_pictures.py [output-folder]
"""

import math
import os
import struct
import sys

MAGENTA = (255, 0, 255)


# ---------------------------------------------------------------- colours

def rgb(hexstr):
    v = int(hexstr.lstrip('#'), 16)
    return ((v >> 16) & 255, (v >> 8) & 255, v & 255)


def mix(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def smooth(e0, e1, v):
    t = clamp((v - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def vgrad(y0, y1, stops):
    """Vertical gradient through colour stops [(t, colour), ...]."""
    stops = [(t, rgb(c) if isinstance(c, str) else c) for t, c in stops]
    span = float(y1 - y0) or 1.0

    def f(x, y):
        t = clamp((y - y0) / span)
        for i in range(1, len(stops)):
            if t <= stops[i][0]:
                t0, c0 = stops[i - 1]
                t1, c1 = stops[i]
                return mix(c0, c1, (t - t0) / ((t1 - t0) or 1.0))
        return stops[-1][1]
    return f


def hash01(x, y, seed=0):
    n = (x * 374761393 + y * 668265263 + seed * 1442695041) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


# ---------------------------------------------------------------- shapes

def sd_rrect(x0, y0, x1, y1, r):
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    hx, hy = (x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r

    def f(px, py):
        qx = abs(px - cx) - hx
        qy = abs(py - cy) - hy
        ox = qx if qx > 0 else 0.0
        oy = qy if qy > 0 else 0.0
        m = qx if qx > qy else qy
        return math.sqrt(ox * ox + oy * oy) + (m if m < 0 else 0.0) - r
    return f


def sd_circle(cx, cy, r):
    def f(px, py):
        return math.sqrt((px - cx) ** 2 + (py - cy) ** 2) - r
    return f


def sd_ellipse_approx(cx, cy, rx, ry):
    def f(px, py):
        dx, dy = (px - cx) / rx, (py - cy) / ry
        k = math.sqrt(dx * dx + dy * dy)
        return (k - 1.0) * min(rx, ry)
    return f


def _seg_dist(px, py, ax, ay, bx, by):
    ex, ey = bx - ax, by - ay
    wx, wy = px - ax, py - ay
    ll = ex * ex + ey * ey
    t = clamp((wx * ex + wy * ey) / ll) if ll > 0 else 0.0
    dx, dy = wx - ex * t, wy - ey * t
    return math.sqrt(dx * dx + dy * dy)


def sd_polyline(pts, width):
    """A stroke along the points, round caps and joins."""
    half = width * 0.5
    segs = list(zip(pts, pts[1:]))

    def f(px, py):
        d = 1e9
        for (ax, ay), (bx, by) in segs:
            v = _seg_dist(px, py, ax, ay, bx, by)
            if v < d:
                d = v
        return d - half
    return f


def sd_strokes(strokes, width):
    segs = [s for pts in strokes for s in zip(pts, pts[1:])]
    half = width * 0.5

    def f(px, py):
        d = 1e9
        for (ax, ay), (bx, by) in segs:
            v = _seg_dist(px, py, ax, ay, bx, by)
            if v < d:
                d = v
        return d - half
    return f


def sd_poly(pts):
    n = len(pts)

    def f(px, py):
        d = (px - pts[0][0]) ** 2 + (py - pts[0][1]) ** 2
        s = 1.0
        j = n - 1
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            ex, ey = xj - xi, yj - yi
            wx, wy = px - xi, py - yi
            ll = ex * ex + ey * ey
            t = clamp((wx * ex + wy * ey) / ll) if ll > 0 else 0.0
            bx, by = wx - ex * t, wy - ey * t
            v = bx * bx + by * by
            if v < d:
                d = v
            c1 = py >= yi
            c2 = py < yj
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or (not c1 and not c2 and not c3):
                s = -s
            j = i
        return s * math.sqrt(d)
    return f


def inflate(sdf, r):
    return lambda x, y: sdf(x, y) - r


def ring(sdf, width):
    """The outline of a shape, centred on its edge."""
    h = width * 0.5
    return lambda x, y: abs(sdf(x, y)) - h


def inner_ring(sdf, width):
    """The outline of a shape, lying just inside its edge."""
    h = width * 0.5
    return lambda x, y: abs(sdf(x, y) + h) - h


def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)


def subtract(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def intersect(a, b):
    return lambda x, y: max(a(x, y), b(x, y))


def translate(sdf, dx, dy):
    return lambda x, y: sdf(x - dx, y - dy)


def bezier(p0, p1, p2, steps=10):
    out = []
    for i in range(steps + 1):
        t = i / steps
        a = (1 - t) * (1 - t)
        b = 2 * (1 - t) * t
        c = t * t
        out.append((a * p0[0] + b * p1[0] + c * p2[0], a * p0[1] + b * p1[1] + c * p2[1]))
    return out


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0), alpha=1.0):
        self.w, self.h = w, h
        n = w * h
        self.r = [float(fill[0])] * n
        self.g = [float(fill[1])] * n
        self.b = [float(fill[2])] * n
        self.a = [float(alpha)] * n

    def copy(self):
        c = Canvas.__new__(Canvas)
        c.w, c.h = self.w, self.h
        c.r, c.g, c.b, c.a = self.r[:], self.g[:], self.b[:], self.a[:]
        return c

    def crop(self, x, y, w, h):
        c = Canvas(w, h)
        for j in range(h):
            s = (y + j) * self.w + x
            d = j * w
            c.r[d:d + w] = self.r[s:s + w]
            c.g[d:d + w] = self.g[s:s + w]
            c.b[d:d + w] = self.b[s:s + w]
            c.a[d:d + w] = self.a[s:s + w]
        return c

    def paste(self, src, x, y):
        for j in range(src.h):
            for i in range(src.w):
                k = j * src.w + i
                self.put(x + i, y + j, (src.r[k], src.g[k], src.b[k]), src.a[k])

    def put(self, x, y, c, a=1.0):
        if a <= 0.0 or x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        i = y * self.w + x
        da = self.a[i]
        if da >= 1.0:
            self.r[i] += (c[0] - self.r[i]) * a
            self.g[i] += (c[1] - self.g[i]) * a
            self.b[i] += (c[2] - self.b[i]) * a
        else:
            oa = a + da * (1.0 - a)
            if oa <= 0.0:
                return
            k = da * (1.0 - a)
            self.r[i] = (c[0] * a + self.r[i] * k) / oa
            self.g[i] = (c[1] * a + self.g[i] * k) / oa
            self.b[i] = (c[2] * a + self.b[i] * k) / oa
            self.a[i] = oa

    def _box(self, box):
        if box is None:
            return 0, 0, self.w, self.h
        x0, y0, x1, y1 = box
        return (max(0, int(math.floor(x0))), max(0, int(math.floor(y0))),
                min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1))))

    def fill(self, sdf, colour, box=None, alpha=1.0):
        """Paints a shape; colour is an (r, g, b) or a function of (x, y)."""
        x0, y0, x1, y1 = self._box(box)
        fixed = not callable(colour)
        if fixed and isinstance(colour, str):
            colour = rgb(colour)
        for y in range(y0, y1):
            py = y + 0.5
            for x in range(x0, x1):
                cov = 0.5 - sdf(x + 0.5, py)
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                self.put(x, y, colour if fixed else colour(x + 0.5, py), cov * alpha)

    def glow(self, sdf, colour, blur, box=None, alpha=1.0, dx=0.0, dy=0.0):
        """A soft shape: shadows, glows, inner shading."""
        x0, y0, x1, y1 = self._box(box)
        if isinstance(colour, str):
            colour = rgb(colour)
        for y in range(y0, y1):
            py = y + 0.5 - dy
            for x in range(x0, x1):
                d = sdf(x + 0.5 - dx, py)
                a = 1.0 - smooth(-blur, blur, d)
                if a > 0.0:
                    self.put(x, y, colour, a * alpha)

    def inner_shadow(self, sdf, colour, blur, box=None, alpha=1.0, dx=0.0, dy=0.0):
        """Shading cast inwards from a shape's edge, kept inside the shape."""
        x0, y0, x1, y1 = self._box(box)
        if isinstance(colour, str):
            colour = rgb(colour)
        for y in range(y0, y1):
            for x in range(x0, x1):
                cov = clamp(0.5 - sdf(x + 0.5, y + 0.5))
                if cov <= 0.0:
                    continue
                a = 1.0 - smooth(-blur, blur, -sdf(x + 0.5 - dx, y + 0.5 - dy))
                if a > 0.0:
                    self.put(x, y, colour, a * alpha * cov)

    def rect(self, x0, y0, x1, y1, colour, alpha=1.0):
        if isinstance(colour, str):
            colour = rgb(colour)
        fixed = not callable(colour)
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, colour if fixed else colour(x + 0.5, y + 0.5), alpha)

    def shade(self, fn, box=None):
        """fn(x, y) -> (colour, alpha) or None, per pixel."""
        x0, y0, x1, y1 = self._box(box)
        for y in range(y0, y1):
            for x in range(x0, x1):
                v = fn(x, y)
                if v is not None:
                    self.put(x, y, v[0], v[1])

    def pixels8(self):
        out = []
        for i in range(self.w * self.h):
            out.append((int(clamp(self.r[i], 0, 255) + 0.5), int(clamp(self.g[i], 0, 255) + 0.5),
                        int(clamp(self.b[i], 0, 255) + 0.5), int(clamp(self.a[i]) * 255 + 0.5)))
        return out


# ---------------------------------------------------------------- files

def bmp_bytes(cv, key=None):
    """24-bit bottom-up BMP. Pixels with alpha below one half become `key`."""
    px = cv.pixels8()
    stride = (cv.w * 3 + 3) & ~3
    pad = b'\0' * (stride - cv.w * 3)
    rows = []
    for y in range(cv.h - 1, -1, -1):
        row = bytearray()
        for x in range(cv.w):
            r, g, b, a = px[y * cv.w + x]
            if key is not None and a < 128:
                r, g, b = key
            elif key is not None and (r, g, b) == key:
                b -= 1  # never the key colour by accident
            row += bytes((b, g, r))
        rows.append(bytes(row) + pad)
    data = b''.join(rows)
    head = struct.pack('<2sIHHI', b'BM', 14 + 40 + len(data), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, cv.w, cv.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return head + info + data


def ico_bytes(canvases):
    """A multi-size icon of 32-bit images with alpha and a matching AND mask."""
    images = []
    for cv in canvases:
        px = cv.pixels8()
        xor = bytearray()
        mask = bytearray()
        mstride = ((cv.w + 31) // 32) * 4
        for y in range(cv.h - 1, -1, -1):
            bits = bytearray(mstride)
            for x in range(cv.w):
                r, g, b, a = px[y * cv.w + x]
                if a == 0:
                    r = g = b = 0
                    bits[x >> 3] |= 0x80 >> (x & 7)
                xor += bytes((b, g, r, a))
            mask += bits
        info = struct.pack('<IiiHHIIiiII', 40, cv.w, cv.h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        images.append(info + bytes(xor) + bytes(mask))
    out = bytearray(struct.pack('<HHH', 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for cv, img in zip(canvases, images):
        out += struct.pack('<BBBBHHII', cv.w % 256, cv.h % 256, 0, 0, 1, 32, len(img), offset)
        offset += len(img)
    for img in images:
        out += img
    return bytes(out)


# ---------------------------------------------------------------- lettering

PIXEL_FONT = {
    'A': ['.###.', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'B': ['####.', '#...#', '#...#', '####.', '#...#', '#...#', '####.'],
    'C': ['.###.', '#...#', '#....', '#....', '#....', '#...#', '.###.'],
    'D': ['####.', '#...#', '#...#', '#...#', '#...#', '#...#', '####.'],
    'E': ['#####', '#....', '#....', '####.', '#....', '#....', '#####'],
    'F': ['#####', '#....', '#....', '####.', '#....', '#....', '#....'],
    'G': ['.###.', '#...#', '#....', '#.###', '#...#', '#...#', '.####'],
    'H': ['#...#', '#...#', '#...#', '#####', '#...#', '#...#', '#...#'],
    'I': ['###', '.#.', '.#.', '.#.', '.#.', '.#.', '###'],
    'J': ['..###', '...#.', '...#.', '...#.', '#..#.', '#..#.', '.##..'],
    'K': ['#...#', '#..#.', '#.#..', '##...', '#.#..', '#..#.', '#...#'],
    'L': ['#....', '#....', '#....', '#....', '#....', '#....', '#####'],
    'M': ['#...#', '##.##', '#.#.#', '#.#.#', '#...#', '#...#', '#...#'],
    'N': ['#...#', '##..#', '#.#.#', '#..##', '#...#', '#...#', '#...#'],
    'O': ['.###.', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'P': ['####.', '#...#', '#...#', '####.', '#....', '#....', '#....'],
    'Q': ['.###.', '#...#', '#...#', '#...#', '#.#.#', '#..#.', '.##.#'],
    'R': ['####.', '#...#', '#...#', '####.', '#.#..', '#..#.', '#...#'],
    'S': ['.####', '#....', '#....', '.###.', '....#', '....#', '####.'],
    'T': ['#####', '..#..', '..#..', '..#..', '..#..', '..#..', '..#..'],
    'U': ['#...#', '#...#', '#...#', '#...#', '#...#', '#...#', '.###.'],
    'V': ['#...#', '#...#', '#...#', '#...#', '#...#', '.#.#.', '..#..'],
    'W': ['#...#', '#...#', '#...#', '#.#.#', '#.#.#', '#.#.#', '.#.#.'],
    'X': ['#...#', '#...#', '.#.#.', '..#..', '.#.#.', '#...#', '#...#'],
    'Y': ['#...#', '#...#', '.#.#.', '..#..', '..#..', '..#..', '..#..'],
    'Z': ['#####', '....#', '...#.', '..#..', '.#...', '#....', '#####'],
    '?': ['.###.', '#...#', '....#', '...#.', '..#..', '.....', '..#..'],
    ' ': ['...', '...', '...', '...', '...', '...', '...'],
}


def pixel_text_width(s, gap=1):
    return sum(len(PIXEL_FONT[ch][0]) for ch in s) + gap * (len(s) - 1)


def pixel_text(cv, s, x, y, colour, shadow=None, gap=1, alpha=1.0):
    if isinstance(colour, str):
        colour = rgb(colour)
    if shadow is not None:
        sc, sa = (rgb(shadow[0]) if isinstance(shadow[0], str) else shadow[0]), shadow[1]
        pixel_text(cv, s, x, y + 1, sc, None, gap, sa)
    for ch in s:
        glyph = PIXEL_FONT[ch]
        for j, row in enumerate(glyph):
            for i, bit in enumerate(row):
                if bit == '#':
                    cv.put(x + i, y + j, colour, alpha)
        x += len(glyph[0]) + gap


# Stroke letters on a 4 x 6 grid, for the larger button captions.
STROKE_FONT = {
    'S': [[(4, 0.9), (3.1, 0), (0.9, 0), (0, 0.9), (0, 2.1), (0.9, 3), (3.1, 3), (4, 3.9), (4, 5.1),
           (3.1, 6), (0.9, 6), (0, 5.1)]],
    'A': [[(0, 6), (2, 0), (4, 6)], [(0.75, 3.9), (3.25, 3.9)]],
    'V': [[(0, 0), (2, 6), (4, 0)]],
    'E': [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3.2, 3)]],
    'T': [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    'R': [[(0, 6), (0, 0), (3, 0), (4, 0.9), (4, 2.1), (3, 3), (0, 3)], [(2.2, 3), (4, 6)]],
}


def stroke_text_width(s, size, track=1.7):
    unit = size / 6.0
    return (4 * len(s) + track * (len(s) - 1)) * unit


def stroke_text_sdf(s, x, y, size, width, track=1.7):
    unit = size / 6.0
    strokes = []
    for k, ch in enumerate(s):
        ox = x + k * (4 + track) * unit
        for pts in STROKE_FONT[ch]:
            strokes.append([(ox + px * unit, y + py * unit) for px, py in pts])
    return sd_strokes(strokes, width)


# ---------------------------------------------------------------- palette

NAVY_TOP = rgb('#284364')
NAVY_MID = rgb('#1A2D48')
NAVY_LOW = rgb('#0F1A2B')
ICE = rgb('#DDE8F5')
ICE_DIM = rgb('#A9BDD6')
AMBER = rgb('#F3A33C')
AMBER_HI = rgb('#FFD27E')
AMBER_LOW = rgb('#D8741F')
BODY_TOP = rgb('#E8EDF3')
BODY_LOW = rgb('#DCE3EC')
PANEL = rgb('#EFF3F7')
LINE = rgb('#C3CEDB')
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
CORAL = rgb('#F2705F')

W, H = 789, 541
HEADER_H = 116


# ---------------------------------------------------------------- emblem

def hexagon(cx, cy, r):
    pts = []
    for k in range(6):
        ang = math.pi / 3 * k - math.pi / 2
        pts.append((cx + r * math.cos(ang), cy + r * math.sin(ang)))
    return sd_poly(pts)


def draw_emblem(cv, cx, cy, r, outline=True):
    """The program's mark: an amber-rimmed steel hexagon crossed by a Z-blade."""
    box = (cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2)
    small = r < 9
    if outline:
        cv.fill(inflate(hexagon(cx, cy, r), 0.6), rgb('#3A1F08'), box, 0.75 if small else 1.0)
    cv.fill(hexagon(cx, cy, r), vgrad(cy - r, cy + r, [(0, AMBER_HI), (0.5, AMBER), (1, AMBER_LOW)]), box)
    inner = hexagon(cx, cy, r * (0.8 if small else 0.74))
    cv.fill(inner, vgrad(cy - r, cy + r, [(0, rgb('#3A5E8C')), (1, rgb('#12203A'))]), box)
    if r >= 12:
        cv.fill(inner_ring(inner, 1.0), WHITE, box, 0.18)
    if small:
        # Tiny sizes: the Z drawn pixel by pixel so it stays sharp.
        rows = ['######', '....##', '...##.', '..##..', '.##...', '######']
        x0, y0 = int(cx) - 3, int(cy) - 3
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == '#':
                    cv.put(x0 + i, y0 + j, mix(WHITE, rgb('#CFE0F3'), j / 5.0))
        return
    w, zx, zy = max(1.5, r * 0.2), r * 0.34, r * 0.3
    z = sd_polyline([(cx - zx, cy - zy), (cx + zx, cy - zy), (cx - zx, cy + zy), (cx + zx, cy + zy)], w)
    cv.fill(z, vgrad(cy - zy, cy + zy, [(0, WHITE), (1, rgb('#CFE0F3'))]), box)


def emblem_image(size):
    cv = Canvas(size, size, (0, 0, 0), 0.0)
    r = size * 0.5 - (0.9 if size <= 16 else 1.2)
    draw_emblem(cv, size * 0.5, size * 0.5, r)
    return cv


# ---------------------------------------------------------------- main background

def hex_grid_line(x, y, s):
    """Distance to the edges of a pointy-top hexagon tiling of cell radius s."""
    # Axial coordinates of the nearest hexagon centre.
    q = (math.sqrt(3) / 3 * x - y / 3.0) / s
    r = (2.0 / 3 * y) / s
    cx, cz = q, r
    cy = -cx - cz
    rx, ry, rz = round(cx), round(cy), round(cz)
    dx, dy, dz = abs(rx - cx), abs(ry - cy), abs(rz - cz)
    if dx > dy and dx > dz:
        rx = -ry - rz
    elif dy > dz:
        ry = -rx - rz
    else:
        rz = -rx - ry
    hx = s * math.sqrt(3) * (rx + rz / 2.0)
    hy = s * 1.5 * rz
    px, py = abs(x - hx), abs(y - hy)
    apothem = s * math.sqrt(3) / 2
    d = max(px, px * 0.5 + py * math.sqrt(3) / 2)
    return apothem - d


def draw_background():
    cv = Canvas(W, H, BODY_TOP)

    # Body: cool light steel, a faint grain.
    body = vgrad(HEADER_H, H, [(0, BODY_TOP), (1, BODY_LOW)])

    def body_px(x, y):
        c = body(x, y)
        n = (hash01(x, y, 1) - 0.5) * 3.0
        return ((c[0] + n, c[1] + n, c[2] + n * 1.2), 1.0)
    cv.shade(body_px, (0, HEADER_H, W, H))

    # Header: deep navy, brushed, with a faint hexagon mesh that grows to the right.
    head = vgrad(0, HEADER_H, [(0, NAVY_TOP), (0.3, NAVY_MID), (1, NAVY_LOW)])

    def head_px(x, y):
        c = head(x, y)
        n = (hash01(x // 3, y, 2) - 0.5) * 3.0 + (hash01(x, y, 3) - 0.5) * 2.0
        c = (c[0] + n, c[1] + n, c[2] + n * 1.3)
        fade = smooth(120, 760, x) * 0.11 + 0.02
        g = hex_grid_line(x + 0.5, y + 0.5, 13.0)
        if g < 1.2:
            c = mix(c, (120, 170, 230), fade * (1.2 - g) / 1.2)
        return (c, 1.0)
    cv.shade(head_px, (0, 0, W, HEADER_H))

    # A cool glow behind the tool buttons and a few diagonal light streaks on the right.
    cv.glow(sd_ellipse_approx(300, 72, 330, 52), rgb('#4C79B0'), 40, (0, 0, W, HEADER_H), 0.22)
    for x0, wd, a in ((610, 38, 0.05), (660, 14, 0.06), (690, 60, 0.035)):
        streak = sd_poly([(x0, HEADER_H), (x0 + wd, HEADER_H), (x0 + wd + 60, 26), (x0 + 60, 26)])
        cv.fill(streak, rgb('#9CC4F0'), (x0, 26, x0 + wd + 61, HEADER_H), a)

    # Title strip at the top of the header.
    cv.rect(0, 31, W, 32, rgb('#0A1320'), 0.55)
    cv.rect(0, 32, W, 33, WHITE, 0.05)

    # The tool-button dock: a recessed tray with separators between the slots.
    dock = sd_rrect(23.5, 31.5, 574.5, 111.5, 10)
    cv.fill(dock, BLACK, (20, 28, 578, 115), 0.28)
    cv.inner_shadow(dock, BLACK, 3, (23, 31, 575, 50), 0.35, 0, 1.5)
    cv.fill(ring(translate(dock, 0, 1), 1.0), WHITE, (20, 28, 578, 115), 0.07)
    cv.fill(ring(dock, 1.0), rgb('#070D17'), (20, 28, 578, 115), 0.6)
    for sx in (117, 207, 297, 387, 479):
        cv.glow(sd_rrect(sx - 0.5, 42, sx + 0.5, 101, 0.5), BLACK, 1.0, (sx - 2, 38, sx + 3, 105), 0.35)
        cv.rect(sx + 1, 44, sx + 2, 99, WHITE, 0.06)

    # Amber accent line under the header, with a soft glow.
    def accent(x, y):
        t = 0.55 + 0.45 * (1 - smooth(0, 500, abs(x - 300)))
        return mix(AMBER_LOW, AMBER_HI, t)
    cv.rect(0, HEADER_H - 3, W, HEADER_H - 1, accent)
    cv.rect(0, HEADER_H - 3, W, HEADER_H - 2, WHITE, 0.25)
    cv.rect(0, HEADER_H - 1, W, HEADER_H, rgb('#7A3E10'), 0.8)
    for k, a in enumerate((0.16, 0.08, 0.04)):
        cv.rect(0, HEADER_H + k, W, HEADER_H + k + 1, rgb('#294B78'), a)

    # The logo mark at the top left.
    draw_emblem(cv, 19, 17, 10.6)

    # The light title plate carrying the help label and the window buttons.
    plate = sd_rrect(604, -20, 779.5, 26.5, 8)
    cv.glow(plate, BLACK, 4, (594, 0, 789, 36), 0.55, 0, 2)
    cv.fill(plate, vgrad(0, 26, [(0, rgb('#F4F7FA')), (1, rgb('#D6DFEA'))]), (600, 0, 785, 30))
    cv.fill(inner_ring(plate, 1.0), WHITE, (600, 0, 785, 30), 0.7)
    cv.fill(ring(plate, 1.0), rgb('#0B1524'), (600, 0, 785, 30), 0.7)
    for sx in (661, ):
        cv.rect(sx, 5, sx + 1, 21, rgb('#A8B6C8'))
        cv.rect(sx + 1, 5, sx + 2, 21, WHITE, 0.8)

    # Left column: account strip, menu frame, game list, save button and status line.
    cv.rect(2, HEADER_H + 1, 235, 512, vgrad(HEADER_H, 512, [(0, rgb('#F2F5F9')), (1, rgb('#E6EBF1'))]))
    cv.rect(235, HEADER_H + 1, 236, 512, LINE)
    cv.rect(236, HEADER_H + 1, 237, 512, WHITE, 0.7)
    cv.rect(2, 146, 235, 147, WHITE, 0.9)
    cv.rect(2, 147, 235, 148, LINE)
    cv.rect(2, 151, 235, 152, rgb('#B8C5D4'))
    cv.rect(2, 369, 235, 370, rgb('#B8C5D4'))
    cv.rect(2, 370, 235, 371, WHITE, 0.8)
    for k, a in enumerate((0.07, 0.04, 0.02)):
        cv.rect(2, 370 + k, 235, 371 + k, rgb('#4A6078'), a)
    well = sd_rrect(39.5, 395.5, 196.5, 435.5, 5)
    cv.fill(well, rgb('#F8FAFC'), (36, 392, 200, 439))
    cv.inner_shadow(well, rgb('#5A6E86'), 1.5, (39, 395, 197, 404), 0.18, 0, 1)
    cv.fill(ring(well, 1.0), rgb('#BFCAD8'), (36, 392, 200, 439))
    status = sd_rrect(3.5, 486.5, 230.5, 511.5, 4)
    cv.fill(status, rgb('#E2E8EF'), (0, 484, 234, 514))
    cv.fill(ring(status, 1.0), rgb('#CAD4DF'), (0, 484, 234, 514))
    cv.rect(8, 511, 226, 512, WHITE, 0.8)

    # Frame and soft shadow around the tab control.
    tab = sd_rrect(239.5, 118.5, 780.5, 435.5, 2)
    cv.glow(tab, rgb('#2B3D55'), 4, (230, 116, 789, 445), 0.25, 0, 1.5)
    cv.fill(tab, rgb('#F7F9FB'), (236, 116, 784, 439))
    cv.fill(ring(tab, 1.0), rgb('#9FB0C4'), (236, 116, 784, 439))

    # Bottom console holding the client, scheme and speed controls and the launch button.
    con = sd_rrect(244.5, 439.5, 783.5, 509.5, 7)
    cv.glow(con, rgb('#2B3D55'), 3, (238, 436, 789, 516), 0.18, 0, 1)
    cv.fill(con, vgrad(440, 509, [(0, rgb('#F7F9FB')), (1, rgb('#E8EDF3'))]), (240, 436, 788, 514))
    cv.fill(inner_ring(con, 1.0), WHITE, (240, 436, 788, 514), 0.9)
    cv.fill(ring(con, 1.0), rgb('#BAC7D6'), (240, 436, 788, 514))
    for sx in (440, 592):
        cv.rect(sx, 450, sx + 1, 500, rgb('#C9D3DF'))
        cv.rect(sx + 1, 450, sx + 2, 500, WHITE)

    # Footer with the version and feedback links.
    cv.rect(0, 512, W, H, vgrad(512, H, [(0, rgb('#DAE1EA')), (1, rgb('#CDD6E1'))]))
    cv.rect(0, 512, W, 513, rgb('#B5C2D2'))
    cv.rect(0, 513, W, 514, WHITE, 0.75)

    # Window shape: pure key colour outside, a dark rim and a 1-px inner light inside.
    shape = sd_rrect(0, 0, W, H, 10)
    for y in range(H):
        near = y < 12 or y > H - 13
        for x in range(W):
            if not near and 3 <= x < W - 3:
                continue
            d = shape(x + 0.5, y + 0.5)
            i = y * W + x
            if d >= 0:
                cv.r[i], cv.g[i], cv.b[i] = MAGENTA
                continue
            rim = rgb('#0A121E') if y < HEADER_H else rgb('#4A5D75')
            t = clamp(-d - 0.5)
            cv.r[i], cv.g[i], cv.b[i] = mix(rim, (cv.r[i], cv.g[i], cv.b[i]), t)
            hl = t - clamp(-d - 1.5)
            if hl > 0:
                cv.put(x, y, WHITE, hl * (0.14 if y < HEADER_H else 0.6))
    return cv


# ---------------------------------------------------------------- left menu

def menu_item(state):
    w, h = 232, 31
    if state == 'normal':
        top, low, line = rgb('#F5F7FA'), rgb('#E5EBF2'), rgb('#CBD4DF')
    elif state == 'hover':
        top, low, line = rgb('#FFFFFF'), rgb('#DCE9F8'), rgb('#9FB8D6')
    else:
        top, low, line = rgb('#FFF7EA'), rgb('#FBE0B8'), rgb('#DDAE6C')
    cv = Canvas(w, h)
    grad = vgrad(0, h, [(0, top), (1, low)])

    def px(x, y):
        c = grad(x, y)
        n = (hash01(x, y, 7) - 0.5) * 1.6
        return ((c[0] + n, c[1] + n, c[2] + n), 1.0)
    cv.shade(px)
    cv.rect(0, 0, w, 1, WHITE, 0.95)
    cv.rect(0, h - 1, w, h, line)
    if state == 'normal':
        diamond = sd_poly([(22, 11.5), (26, 15.5), (22, 19.5), (18, 15.5)])
        cv.fill(diamond, rgb('#A5B6CA'), (16, 10, 28, 21))
        cv.fill(inflate(sd_poly([(22, 13.5), (24, 15.5), (22, 17.5), (20, 15.5)]), 0.0), WHITE,
                (16, 10, 28, 21), 0.5)
    elif state == 'hover':
        cv.rect(0, 0, 3, h, vgrad(0, h, [(0, rgb('#6E98CB')), (1, rgb('#3F6A9E'))]))
        cv.rect(3, 0, 4, h, WHITE, 0.6)
        cv.glow(sd_rrect(-20, 0, 3, h, 0), rgb('#6E98CB'), 6, (0, 0, 20, h), 0.18)
        diamond = sd_poly([(22, 10.5), (27, 15.5), (22, 20.5), (17, 15.5)])
        cv.fill(diamond, vgrad(10, 21, [(0, rgb('#6E98CB')), (1, rgb('#3F6A9E'))]), (15, 9, 29, 22))
        cv.rect(0, 0, w, 1, rgb('#BFD2E8'))
    else:
        cv.glow(sd_rrect(-40, 0, 4, h, 0), AMBER, 14, (0, 0, 60, h), 0.22)
        cv.rect(0, 0, 4, h, vgrad(0, h, [(0, AMBER_HI), (0.5, AMBER), (1, AMBER_LOW)]))
        cv.rect(4, 0, 5, h, WHITE, 0.6)
        tri = inflate(sd_poly([(19.5, 10.5), (26.5, 15.5), (19.5, 20.5)]), 0.6)
        cv.fill(translate(tri, 0, 1), rgb('#8A4A12'), (15, 8, 30, 24), 0.25)
        cv.fill(tri, vgrad(10, 21, [(0, AMBER), (1, AMBER_LOW)]), (15, 8, 30, 24))
        cv.rect(0, 0, w, 1, rgb('#F1CF9C'))
        cv.rect(0, 1, w, 2, WHITE, 0.8)
    return cv


# ---------------------------------------------------------------- tool buttons

def pict_skills(cv, cx, cy, fg, acc, box):
    lines = sd_strokes([[(cx, cy - 8), (cx, cy - 1)], [(cx - 10, cy + 7), (cx - 10, cy - 1), (cx + 10, cy - 1),
                                                        (cx + 10, cy + 7)]], 2.0)
    cv.fill(lines, fg, box, 0.85)
    cv.fill(sd_circle(cx, cy - 9, 5.2), acc, box)
    cv.fill(sd_strokes([[(cx - 2.6, cy - 9), (cx + 2.6, cy - 9)], [(cx, cy - 11.6), (cx, cy - 6.4)]], 1.5),
            rgb('#5A2C08'), box, 0.9)
    cv.fill(sd_circle(cx - 10, cy + 9, 4.6), fg, box)
    cv.fill(ring(sd_circle(cx + 10, cy + 9, 3.9), 1.8), fg, box)


def pict_resist(cv, cx, cy, fg, acc, box):
    top = cy - 12
    pts = [(cx - 11, top + 1), (cx, top - 2), (cx + 11, top + 1)]
    pts += bezier((cx + 11, top + 1), (cx + 11, cy + 8), (cx, cy + 13), 8)[1:]
    pts += bezier((cx, cy + 13), (cx - 11, cy + 8), (cx - 11, top + 1), 8)[1:-1]
    shield = sd_poly(pts)
    cv.fill(shield, vgrad(top, cy + 13, [(0, fg), (1, mix(fg, ICE_DIM, 0.6))]), box)
    cv.fill(inner_ring(inflate(shield, -2.2), 1.0), rgb('#5F7FA6'), box, 0.45)
    star = []
    for k in range(8):
        ang = math.pi / 4 * k - math.pi / 2
        rr = 8.0 if k % 2 == 0 else 2.4
        star.append((cx + rr * math.cos(ang), cy + 0.5 + rr * math.sin(ang)))
    cv.fill(translate(sd_poly(star), 0, 1), rgb('#2A3E5C'), box, 0.4)
    cv.fill(sd_poly(star), acc, box)


def pict_soon(cv, cx, cy, fg, acc, box):
    glass = sd_poly([(cx - 8.5, cy - 10.5), (cx + 8.5, cy - 10.5), (cx + 1.6, cy), (cx + 8.5, cy + 10.5),
                     (cx - 8.5, cy + 10.5), (cx - 1.6, cy)])
    cv.fill(inflate(glass, -0.2), fg, box, 0.16)
    sand_low = sd_poly([(cx - 6.5, cy + 9.5), (cx + 6.5, cy + 9.5), (cx, cy + 3.5)])
    cv.fill(inflate(sand_low, 0.5), acc, box)
    sand_top = intersect(inflate(glass, -1.6), sd_rrect(cx - 10, cy - 5.5, cx + 10, cy, 0))
    cv.fill(sand_top, acc, box)
    cv.fill(sd_rrect(cx - 0.6, cy - 1, cx + 0.6, cy + 9, 0.5), acc, box, 0.8)
    cv.fill(ring(glass, 1.6), fg, box)
    cv.fill(sd_rrect(cx - 11.5, cy - 14, cx + 11.5, cy - 10.5, 1.5), fg, box)
    cv.fill(sd_rrect(cx - 11.5, cy + 10.5, cx + 11.5, cy + 14, 1.5), fg, box)


def pict_affinity(cv, cx, cy, fg, acc, box):
    hx, hy = cx - 3, cy - 2
    heart = union(sd_circle(hx - 4.6, hy - 3, 5.4), sd_circle(hx + 4.6, hy - 3, 5.4),
                  sd_poly([(hx - 9.7, hy - 1.2), (hx + 9.7, hy - 1.2), (hx, hy + 10)]))
    cv.fill(heart, vgrad(hy - 8, hy + 10, [(0, rgb('#FF9A82')), (1, CORAL)]), box)
    cv.fill(sd_circle(hx - 5.5, hy - 4.5, 1.8), WHITE, box, 0.55)
    lx, ly = cx + 5.5, cy + 4.5
    cv.fill(sd_circle(lx, ly, 6.8), rgb('#0E1A2C'), box, 0.35)
    cv.fill(sd_circle(lx, ly, 5.2), WHITE, box, 0.22)
    cv.fill(ring(sd_circle(lx, ly, 5.6), 2.2), fg, box)
    cv.fill(sd_polyline([(lx + 4.6, ly + 4.6), (lx + 9, ly + 9)], 3.4), fg, box)
    cv.fill(sd_polyline([(lx + 6, ly + 6), (lx + 9, ly + 9)], 3.4), acc, box)


def pict_dual(cv, cx, cy, fg, acc, box):
    back = sd_rrect(cx - 13, cy - 12, cx + 6, cy + 4, 2.5)
    cv.fill(back, fg, box, 0.25)
    cv.fill(ring(back, 1.6), fg, box, 0.9)
    cv.fill(sd_rrect(cx - 13, cy - 12, cx + 6, cy - 7.5, 2.0), fg, box, 0.9)
    front = sd_rrect(cx - 5, cy - 3, cx + 14, cy + 13, 2.5)
    cv.fill(inflate(front, 2.0), rgb('#122036'), box, 0.9)
    cv.fill(front, vgrad(cy - 3, cy + 13, [(0, fg), (1, mix(fg, ICE_DIM, 0.6))]), box)
    cv.fill(sd_rrect(cx - 5, cy - 3, cx + 14, cy + 1.5, 2.0), acc, box)
    cv.fill(sd_rrect(cx - 5, cy, cx + 14, cy + 1.5, 0), acc, box)
    for k in range(3):
        cv.fill(sd_rrect(cx - 1.5, cy + 4 + k * 3, cx + (10 - k * 3), cy + 5.2 + k * 3, 0.5),
                rgb('#5F7FA6'), box, 0.8)


def pict_sync(cv, cx, cy, fg, acc, box):
    rad = 10.0

    def arc(a0, a1):
        base = ring(sd_circle(cx, cy, rad), 3.0)

        def f(x, y):
            ang = math.atan2(y - cy, x - cx)
            t = (ang - a0) % (2 * math.pi)
            span = (a1 - a0) % (2 * math.pi)
            d = base(x, y)
            if t <= span:
                return d
            # outside the arc: distance to the nearer end cap
            e0 = (cx + rad * math.cos(a0), cy + rad * math.sin(a0))
            e1 = (cx + rad * math.cos(a1), cy + rad * math.sin(a1))
            return min(math.hypot(x - e0[0], y - e0[1]), math.hypot(x - e1[0], y - e1[1])) - 1.5
        return f

    def head(a, colour, direction):
        px_, py_ = cx + rad * math.cos(a), cy + rad * math.sin(a)
        tx, ty = -math.sin(a) * direction, math.cos(a) * direction
        nx, ny = math.cos(a), math.sin(a)
        tip = (px_ + tx * 5.5, py_ + ty * 5.5)
        pts = [(px_ + nx * 5, py_ + ny * 5), tip, (px_ - nx * 5, py_ - ny * 5)]
        cv.fill(inflate(sd_poly(pts), 0.4), colour, box)

    a0, a1 = math.radians(200), math.radians(330)
    cv.fill(arc(a0, a1), fg, box)
    head(a1, fg, 1)
    b0, b1 = math.radians(20), math.radians(150)
    cv.fill(arc(b0, b1), acc, box)
    head(b1, acc, 1)
    cv.fill(sd_circle(cx, cy, 2.4), fg, box, 0.9)


TOOLS = {
    'top1': (pict_skills, 'SKILLS'),
    'top5': (pict_resist, 'RESIST'),
    'top3': (pict_soon, 'SOON'),
    'top4': (pict_affinity, 'AFFINITY'),
    'top2': (pict_dual, 'DUAL'),
    'top6': (pict_sync, 'SYNC'),
}


def tool_button(bg, x, y, name, state):
    w, h = 82, 69
    cv = bg.crop(x, y, w, h)
    pict, caption = TOOLS[name]
    tile = sd_rrect(3.5, 2.5, 78.5, 66.5, 9)
    full = (0, 0, w, h)
    if state == 'hover':
        cv.glow(tile, AMBER, 4, full, 0.5)
        body = vgrad(2, 67, [(0, rgb('#4D75A8')), (0.5, rgb('#36598A')), (1, rgb('#213B60'))])
    elif state == 'down':
        body = vgrad(2, 67, [(0, rgb('#172844')), (1, rgb('#253F63'))])
    else:
        cv.glow(tile, BLACK, 3, full, 0.5, 0, 1.5)
        body = vgrad(2, 67, [(0, rgb('#3A5D89')), (0.5, rgb('#2A4870')), (1, rgb('#192D4A'))])
    cv.fill(tile, body, full)
    if state != 'down':
        gloss = intersect(inflate(tile, -1.0), sd_ellipse_approx(41, -30, 70, 58))
        cv.fill(gloss, WHITE, full, 0.08 if state == 'normal' else 0.11)
        cv.fill(intersect(inner_ring(tile, 1.0), sd_rrect(0, 0, w, 20, 0)), WHITE, full,
                0.28 if state == 'normal' else 0.4)
    else:
        cv.inner_shadow(tile, BLACK, 3, full, 0.55, 0, 1.5)
    # A faint grain and a soft pool of light behind the pictogram.
    cv.glow(sd_circle(41, 27 + (1 if state == 'down' else 0), 6), rgb('#7FA9DC'), 14, full,
            0.18 if state != 'hover' else 0.3)
    edge = AMBER if state == 'hover' else rgb('#08111D')
    cv.fill(ring(tile, 1.0), edge, full, 0.95 if state == 'hover' else 0.8)
    off = 1 if state == 'down' else 0
    fg = WHITE if state == 'hover' else ICE if state == 'normal' else mix(ICE, ICE_DIM, 0.5)
    acc = AMBER_HI if state == 'hover' else AMBER if state == 'normal' else mix(AMBER, AMBER_LOW, 0.5)
    box = (12, 4, 70, 52)
    shadow = Canvas(w, h, (0, 0, 0), 0.0)
    pict(shadow, 41, 26 + off + 1.5, (0, 0, 0), (0, 0, 0), box)
    for i in range(w * h):
        if shadow.a[i] > 0:
            cv.put(i % w, i // w, (6, 12, 22), shadow.a[i] * 0.45)
    pict(cv, 41, 26 + off, fg, acc, box)
    tw = pixel_text_width(caption)
    tx = (w - tw) // 2 + 1
    cap = WHITE if state == 'hover' else rgb('#BBCDE2') if state == 'normal' else rgb('#93A8C2')
    pixel_text(cv, caption, tx + off, 52 + off, cap, ('#050B14', 0.6))
    return cv


# ---------------------------------------------------------------- title-bar buttons

def title_button(bg, x, y, w, h, glyph, state, danger=False):
    cv = bg.crop(x, y, w, h)
    full = (0, 0, w, h)
    face = sd_rrect(1.5, 2.5, w - 1.5, h - 1.5, 4)
    if state == 'hover':
        top, low = (rgb('#F0776B'), rgb('#D23A2F')) if danger else (rgb('#6F97C8'), rgb('#41689C'))
        cv.fill(face, vgrad(2, h - 1, [(0, top), (1, low)]), full)
        cv.fill(intersect(inner_ring(face, 1.0), sd_rrect(0, 0, w, h * 0.5, 0)), WHITE, full, 0.35)
        cv.fill(ring(face, 1.0), rgb('#8F2018') if danger else rgb('#2C4C78'), full, 0.6)
        colour = WHITE
    elif state == 'down':
        top, low = (rgb('#B32E25'), rgb('#CC4338')) if danger else (rgb('#345A8A'), rgb('#4570A3'))
        cv.fill(face, vgrad(2, h - 1, [(0, top), (1, low)]), full)
        cv.inner_shadow(face, BLACK, 2, full, 0.4, 0, 1)
        colour = rgb('#EAF1F8')
    else:
        colour = rgb('#3F5572')
    off = 1 if state == 'down' else 0
    cx, cy = w * 0.5, h * 0.5 + 0.5 + off
    if state == 'normal':
        glyph(cv, cx, cy + 1, WHITE, full, 0.7)
    glyph(cv, cx, cy, colour, full, 1.0)
    return cv


def glyph_close(cv, cx, cy, colour, box, alpha):
    s = 4.0
    cv.fill(sd_strokes([[(cx - s, cy - s), (cx + s, cy + s)], [(cx + s, cy - s), (cx - s, cy + s)]], 1.7),
            colour, box, alpha)


def glyph_min(cv, cx, cy, colour, box, alpha):
    cv.fill(sd_rrect(cx - 5, cy + 2, cx + 5, cy + 4, 0.6), colour, box, alpha)


def glyph_config(cv, cx, cy, colour, box, alpha):
    teeth = []
    for k in range(8):
        a = math.pi / 4 * k
        c, s = math.cos(a), math.sin(a)
        pts = []
        for lx, ly in ((-1.3, 3.0), (1.3, 3.0), (1.1, 6.4), (-1.1, 6.4)):
            pts.append((cx + lx * c - ly * s, cy + lx * s + ly * c))
        teeth.append(sd_poly(pts))
    gear = subtract(union(sd_circle(cx, cy, 4.6), *teeth), sd_circle(cx, cy, 1.9))
    cv.fill(gear, colour, box, alpha)


def help_button(bg, state):
    cv = bg.crop(642, 6, 14, 14)
    full = (0, 0, 14, 14)
    disc = sd_circle(7, 7, 6.4)
    if state == 'hover':
        cv.glow(disc, AMBER, 1.5, full, 0.4)
        cv.fill(disc, vgrad(0, 14, [(0, AMBER_HI), (1, AMBER_LOW)]), full)
        edge = rgb('#9A4E12')
    elif state == 'down':
        cv.fill(disc, vgrad(0, 14, [(0, AMBER_LOW), (1, AMBER)]), full)
        edge = rgb('#7A3C0C')
    else:
        cv.fill(disc, vgrad(0, 14, [(0, rgb('#7093C0')), (1, rgb('#3F6294'))]), full)
        edge = rgb('#2C4872')
    cv.fill(ring(disc, 1.0), edge, full, 0.7)
    off = 1 if state == 'down' else 0
    pixel_text(cv, '?', 5, 4 + off, WHITE)
    return cv


# ---------------------------------------------------------------- large buttons

def big_button(bg, x, y, w, h, kind, state):
    cv = bg.crop(x, y, w, h)
    full = (0, 0, w, h)
    face = sd_rrect(1.5, 1.5, w - 1.5, h - 2.0, 8)
    if kind == 'save':
        pal = {'normal': ('#5584BC', '#3A679F', '#264C80', '#1C3A66'),
               'hover': ('#6797D0', '#4A7AB4', '#2F5A92', '#1C3A66'),
               'down': ('#2A5087', '#33609A', '#3A679F', '#16305A')}[state]
    else:
        pal = {'normal': ('#FFC25C', '#F59D36', '#E27A1E', '#9C4A10'),
               'hover': ('#FFCC66', '#FFA73C', '#F2851F', '#9C4A10'),
               'down': ('#D9741C', '#E88B2C', '#F29A36', '#83400E')}[state]
    top, mid, low, edge = (rgb(c) for c in pal)
    if state != 'down':
        cv.glow(face, rgb('#1E2C40'), 3, full, 0.35, 0, 1.5)
    if state == 'hover':
        cv.glow(face, AMBER if kind == 'launch' else rgb('#6FA0DA'), 3, full, 0.5)
    cv.fill(face, vgrad(1, h - 2, [(0, top), (0.5, mid), (1, low)]), full)
    # Fine diagonal hatching for a little texture.
    hatch = Canvas(w, h, (0, 0, 0), 0.0)

    def hatch_px(px, py):
        if (px + py) % 4 == 0:
            return (WHITE, 0.045)
        return None
    hatch.shade(hatch_px, full)
    for i in range(w * h):
        if hatch.a[i] > 0:
            px, py = i % w, i // w
            if face(px + 0.5, py + 0.5) < -1:
                cv.put(px, py, WHITE, hatch.a[i])
    if state != 'down':
        gloss = intersect(inflate(face, -1.0), sd_rrect(0, 0, w, h * 0.47, 0))
        cv.fill(gloss, WHITE, full, 0.13)
        cv.fill(intersect(inner_ring(face, 1.0), sd_rrect(0, 0, w, h * 0.5, 0)), WHITE, full, 0.45)
    else:
        cv.inner_shadow(face, BLACK, 3, full, 0.4, 0, 1.5)
    cv.fill(ring(face, 1.0), edge, full, 0.9)
    off = 1 if state == 'down' else 0
    ink = WHITE if state != 'down' else rgb('#F0F4FA')
    shade_col = edge
    if kind == 'save':
        size = 14.0
        text = 'SAVE'
        ix, iy = 26, h * 0.5 - 0.5
        icon_w = 22
        draw_disk(cv, ix, iy + off, ink, mid, shade_col, full)
    else:
        size = 15.0
        text = 'START'
        ix, iy = 28, h * 0.5 - 0.5
        icon_w = 26
        draw_play(cv, ix, iy + off, ink, low, shade_col, full)
    tw = stroke_text_width(text, size)
    left = ix + icon_w * 0.5 + 6
    tx = left + (w - 10 - left - tw) * 0.5
    ty = (h - 2 - size) * 0.5 + off
    sdf = stroke_text_sdf(text, tx, ty, size, 2.3)
    cv.fill(translate(sdf, 0, 1.2), shade_col, full, 0.7)
    cv.fill(sdf, ink, full)
    return cv


def draw_disk(cv, cx, cy, ink, cut, shade_col, box):
    x0, y0 = cx - 10, cy - 10
    body = inflate(sd_poly([(x0 + 1.2, y0 + 1.2), (x0 + 15, y0 + 1.2), (x0 + 18.8, y0 + 5), (x0 + 18.8, y0 + 18.8),
                            (x0 + 1.2, y0 + 18.8)]), 1.2)
    cv.fill(translate(body, 0, 1.2), shade_col, box, 0.55)
    cv.fill(body, ink, box)
    cv.fill(sd_rrect(x0 + 4.5, y0, x0 + 14, y0 + 7, 1.0), cut, box)
    cv.fill(sd_rrect(x0 + 10.5, y0 + 1.5, x0 + 12.8, y0 + 5.5, 0.5), ink, box)
    cv.fill(sd_rrect(x0 + 4, y0 + 10.5, x0 + 16, y0 + 18.5, 1.2), rgb('#C9DCF2'), box)
    for k in range(2):
        cv.fill(sd_rrect(x0 + 6, y0 + 12.5 + k * 3, x0 + 14, y0 + 13.5 + k * 3, 0.4), rgb('#7D9CC3'), box)


def draw_play(cv, cx, cy, ink, deep, shade_col, box):
    disc = sd_circle(cx, cy, 12.5)
    cv.fill(translate(disc, 0, 1.2), shade_col, box, 0.55)
    cv.fill(disc, ink, box)
    cv.fill(ring(sd_circle(cx, cy, 10.6), 1.0), AMBER, box, 0.45)
    tri = inflate(sd_poly([(cx - 3.6, cy - 6.2), (cx + 6.6, cy), (cx - 3.6, cy + 6.2)]), 0.9)
    cv.fill(tri, vgrad(cy - 7, cy + 7, [(0, rgb('#F08E2A')), (1, rgb('#C8601A'))]), box)


# ---------------------------------------------------------------- small pictures

def speed_light(bg, on):
    cv = bg.crop(558, 449, 14, 16)
    full = (0, 0, 14, 16)
    bolt = sd_poly([(8.6, 0.8), (2.4, 9.2), (6.6, 9.2), (5.2, 15.2), (11.6, 6.6), (7.4, 6.6), (9.8, 0.8)])
    if on:
        cv.glow(bolt, AMBER, 2.5, full, 0.55)
        cv.fill(inflate(bolt, 0.7), rgb('#A64B0E'), full)
        cv.fill(bolt, vgrad(1, 15, [(0, rgb('#FFF0A0')), (0.5, rgb('#FFC23E')), (1, rgb('#F07C1C'))]), full)
    else:
        cv.fill(inflate(bolt, 0.7), rgb('#8C98A8'), full)
        cv.fill(bolt, vgrad(1, 15, [(0, rgb('#F2F5F8')), (1, rgb('#C6CFDA'))]), full)
    return cv


def tray_icon():
    cv = Canvas(32, 32, (0, 0, 0), 0.0)
    draw_emblem(cv, 16, 16, 14.6)
    return cv


# ---------------------------------------------------------------- markers

# The suit and fashion actions look for this in a snapshot of the game to tell whether its
# inventory or its dress-up window is open. Only the marker's first column is searched, with
# exact colours: that edge is a gradient of 22 different colours.
MARKER_W, MARKER_H = 27, 22


def marker_frame(edge_top, edge_bottom, face_top, face_bottom):
    cv = Canvas(MARKER_W, MARKER_H)
    w, h = MARKER_W, MARKER_H
    for y in range(h):
        t = y / (h - 1)
        # Strictly falling in every channel, so no colour of the edge repeats.
        cv.put(0, y, (edge_top[0] - 4 * y, edge_top[1] - 3 * y, edge_top[2] - 2 * y))
        face = tuple(int(round(v)) for v in mix(face_top, face_bottom, t))
        for x in range(1, w):
            cv.put(x, y, face)
        cv.put(w - 1, y, tuple(int(round(v)) for v in mix(edge_bottom, (0, 0, 0), 0.3)))
    for x in range(1, w):
        cv.put(x, 0, tuple(int(round(v)) for v in mix(edge_top, (255, 255, 255), 0.25)))
        cv.put(x, h - 1, edge_bottom)
    return cv


def marker_dot(cv, x, y, c):
    if 0 < x < MARKER_W - 1 and 0 < y < MARKER_H - 1:
        cv.put(x, y, c)


def marker_picture():
    cv = marker_frame((236, 196, 120), (60, 42, 24), (112, 82, 48), (64, 44, 26))
    gold, shade, strap, shine = (250, 214, 120), (170, 128, 64), (96, 64, 32), (255, 244, 200)
    # A bag: rounded body, a flap seam and a handle.
    for y in range(8, 19):
        for x in range(7, 20):
            if not ((y in (8, 18)) and (x in (7, 19))):
                marker_dot(cv, x, y, gold if y < 13 else shade)
    for x in range(7, 20):
        marker_dot(cv, x, 12, strap)
    for x in range(11, 16):
        marker_dot(cv, x, 4, strap)
    for y in range(4, 8):
        marker_dot(cv, 10, y, strap)
        marker_dot(cv, 16, y, strap)
    marker_dot(cv, 13, 13, shine)
    marker_dot(cv, 13, 14, shine)
    return cv


def check_marker(cv):
    px = cv.pixels8()
    edge = [px[y * cv.w][:3] for y in range(cv.h)]
    assert len(set(edge)) == cv.h, 'the marker edge repeats a colour'


# ---------------------------------------------------------------- all of it

def build():
    """Returns {file name: bytes}."""
    out = {}
    bg = draw_background()
    out['bg_main.bmp'] = bmp_bytes(bg)
    for state in ('normal', 'hover', 'selected'):
        out['menu_%s.bmp' % state] = bmp_bytes(menu_item(state))
    out['tray_icon.bmp'] = bmp_bytes(tray_icon(), key=MAGENTA)
    out['speed_off.bmp'] = bmp_bytes(speed_light(bg, False))
    out['speed_on.bmp'] = bmp_bytes(speed_light(bg, True))
    places = {'top1': 31, 'top5': 121, 'top3': 211, 'top4': 301, 'top2': 391, 'top6': 485}
    for name, x in places.items():
        for state, suffix in (('normal', ''), ('hover', '_hover'), ('down', '_down')):
            out['%s%s.bmp' % (name, suffix)] = bmp_bytes(tool_button(bg, x, 37, name, state))
    buttons = (('btn_config', 664, 34, glyph_config, False), ('btn_min', 698, 33, glyph_min, False),
               ('btn_close', 731, 44, glyph_close, True))
    for state, suffix in (('normal', ''), ('hover', '_hover'), ('down', '_down')):
        out['btn_help%s.bmp' % suffix] = bmp_bytes(help_button(bg, state))
        for name, x, w, glyph, danger in buttons:
            out['%s%s.bmp' % (name, suffix)] = bmp_bytes(title_button(bg, x, 1, w, 23, glyph, state, danger))
        out['btn_save%s.bmp' % suffix] = bmp_bytes(big_button(bg, 38, 438, 154, 42, 'save', state))
        out['btn_launch%s.bmp' % suffix] = bmp_bytes(big_button(bg, 612, 447, 157, 45, 'launch', state))
    out['app.ico'] = ico_bytes([emblem_image(s) for s in (16, 32, 48)])
    marker = marker_picture()
    check_marker(marker)
    out['marker.bmp'] = bmp_bytes(marker)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'pictures')
    os.makedirs(folder, exist_ok=True)
    for name, data in sorted(build().items()):
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main())
