"""The pictures: each glyph is a list of (shape, colour) layers, drawn in a
box of side `size` centred on (cx, cy). Glyph coordinates run from -0.5 to
0.5 across that box, y down."""
import math

import raster as r
from raster import hex_color as hx

STEEL, STEEL_DARK = hx("dfe6ea"), hx("8a9ba6")
WOOD, WOOD_DARK = hx("b8773a"), hx("7a4a22")
GOLD, GOLD_DARK = hx("ffcc33"), hx("e0931a")
SILVER, BRONZE = hx("c9d3da"), hx("cd7f45")
FIRE, FLAME, EMBER = hx("ff6b2b"), hx("ffc940"), hx("d8321d")
ICE, FROST = hx("8fd8ff"), hx("e8f8ff")
GREEN, LEAF = hx("6fbf3f"), hx("a6e05a")
PURPLE, VIOLET = hx("8e44d1"), hx("c18af5")
GEM, GEM_LIGHT = hx("2fd3c4"), hx("9ff5ea")
WHITE, INK = hx("ffffff"), hx("2b3440")
SKIN, SKIN_DARK = hx("f3c99b"), hx("d9a272")
BREAD, CRUST = hx("e8b066"), hx("b97432")
FUR, FUR_DARK = hx("9aa3ad"), hx("66707a")
ZAP = hx("ffe23d")
PINK = hx("ff8fc8")
HAIR = [hx("3b2a20"), hx("7a4b2a"), hx("e2b857"), hx("b2452b"), hx("1f1f1f"), hx("c9c1b5")]
SHIRTS = [hx("4f7bd9"), hx("d9534f"), hx("5cb85c"), hx("f0ad4e"), hx("8e6bd1"), hx("3fb7c6")]
SKINS = [hx("f3c99b"), hx("e0ac7e"), hx("c68b5e"), hx("8d5a3b"), hx("f7d8bd"), hx("a86f48")]


class Box:
    """Maps glyph coordinates into canvas pixels."""

    def __init__(self, cx, cy, size):
        self.cx, self.cy, self.s = cx, cy, size

    def p(self, x, y):
        return (self.cx + x * self.s, self.cy + y * self.s)

    def poly(self, points, rotation=0.0, about=(0.0, 0.0)):
        if rotation:
            points = r.transformed([(x - about[0], y - about[1]) for x, y in points], about[0], about[1], 1, rotation)
        return r.polygon([self.p(x, y) for x, y in points])

    def circle(self, x, y, radius):
        return r.circle(*self.p(x, y), radius * self.s)

    def ellipse(self, x, y, rx, ry):
        return r.ellipse(*self.p(x, y), rx * self.s, ry * self.s)

    def ring(self, x, y, radius, width):
        return r.ring(*self.p(x, y), radius * self.s, width * self.s)

    def rrect(self, x0, y0, x1, y1, radius=0.0):
        return r.rounded_rect(*self.p(x0, y0), *self.p(x1, y1), radius * self.s)

    def line(self, x0, y0, x1, y1, width):
        return r.line(*self.p(x0, y0), *self.p(x1, y1), width * self.s)

    def lines(self, points, width, closed=False):
        return r.polyline([self.p(x, y) for x, y in points], width * self.s, closed)

    def arc(self, x, y, radius, start, end, width, ry=None):
        points = r.arc_points(x, y, radius, radius if ry is None else ry, start, end)
        return self.lines(points, width)

    def star(self, x, y, outer, inner, points=5, rotation=0.0):
        return r.star(*self.p(x, y), outer * self.s, inner * self.s, points, rotation)

    def regular(self, x, y, radius, sides, rotation=0.0):
        return r.regular(*self.p(x, y), radius * self.s, sides, rotation)


def offset(shape, dx, dy):
    return r.Shape(shape.ymin + dy, shape.ymax + dy, lambda y: [(a + dx, b + dx) for a, b in shape.spans(y - dy)])


# ---- parts used by several glyphs -------------------------------------------

def sword(b, x=0.0, y=0.0, length=0.8, angle=0.0, blade=STEEL):
    def at(points):
        return b.poly([(x + px * length, y + py * length) for px, py in points], angle, (x, y))
    return [(at([(-0.06, 0.12), (-0.06, -0.42), (0, -0.5), (0.06, -0.42), (0.06, 0.12)]), blade),
            (at([(-0.2, 0.1), (0.2, 0.1), (0.2, 0.17), (-0.2, 0.17)]), GOLD_DARK),
            (at([(-0.04, 0.17), (0.04, 0.17), (0.04, 0.36), (-0.04, 0.36)]), WOOD_DARK),
            (at([(-0.07, 0.36), (0.07, 0.36), (0.07, 0.43), (-0.07, 0.43)]), GOLD)]


def heater(b, x, y, w, h, face, rim):
    outline = [(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y), (x, y + h / 2), (x - w / 2, y)]
    inner = [(x - w / 2 * 0.78, y - h / 2 * 0.82), (x + w / 2 * 0.78, y - h / 2 * 0.82), (x + w / 2 * 0.78, y),
             (x, y + h / 2 * 0.76), (x - w / 2 * 0.78, y)]
    return [(b.poly(outline), rim), (b.poly(inner), face)]


def bow(b, x=0.0, y=0.0, size=0.8, angle=0.0):
    """A bow bulging to the left of its string, turned by `angle` degrees."""
    limb = r.transformed(r.arc_points(size * 0.2, 0, size * 0.38, size * 0.5, 195, 345), x, y, 1, angle)
    top, bottom = limb[-1], limb[0]
    return [(b.lines(limb, size * 0.1), WOOD), (b.line(top[0], top[1], bottom[0], bottom[1], size * 0.03), WHITE)]


def arrow(b, x0, y0, x1, y1, width=0.05, head=STEEL, fletch=hx("e8e8e8")):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    hl, hw = 0.16, 0.1
    bx, by = x1 - ux * hl, y1 - uy * hl
    return [(b.line(x0, y0, bx, by, width), WOOD),
            (b.poly([(x1, y1), (bx + nx * hw, by + ny * hw), (bx - nx * hw, by - ny * hw)]), head),
            (b.poly([(x0, y0), (x0 + ux * 0.12 + nx * 0.08, y0 + uy * 0.12 + ny * 0.08),
                     (x0 + ux * 0.2, y0 + uy * 0.2), (x0 + ux * 0.12 - nx * 0.08, y0 + uy * 0.12 - ny * 0.08)]), fletch)]


def crown(b, x, y, w, color=GOLD):
    h = w * 0.55
    points = [(x - w / 2, y + h / 2), (x - w / 2, y - h / 2), (x - w / 4, y), (x, y - h / 2 - h * 0.15),
              (x + w / 4, y), (x + w / 2, y - h / 2), (x + w / 2, y + h / 2)]
    return [(b.poly(points), color), (b.circle(x, y + h * 0.18, w * 0.08), hx("e23c5a"))]


def flame(b, x, y, size, outer=FIRE, inner=FLAME):
    def shape(k):
        return b.poly([(x, y - size * 0.55 * k), (x + size * 0.22 * k, y - size * 0.15 * k),
                       (x + size * 0.3 * k, y + size * 0.12 * k), (x + size * 0.2 * k, y + size * 0.32 * k),
                       (x, y + size * 0.4 * k), (x - size * 0.2 * k, y + size * 0.32 * k),
                       (x - size * 0.3 * k, y + size * 0.12 * k), (x - size * 0.12 * k, y - size * 0.1 * k)])
    return [(shape(1.0), outer), (offset(shape(0.6), 0, size * b.s * 0.12), inner)]


def bolt(b, x, y, size, color=ZAP):
    return [(b.poly([(x + 0.1 * size, y - 0.5 * size), (x - 0.22 * size, y + 0.06 * size), (x - 0.02 * size, y + 0.06 * size),
                     (x - 0.12 * size, y + 0.5 * size), (x + 0.24 * size, y - 0.08 * size), (x + 0.03 * size, y - 0.08 * size)]),
             color)]


def bomb(b, x, y, radius, body=INK):
    return [(b.circle(x, y, radius), body), (b.circle(x - radius * 0.35, y - radius * 0.35, radius * 0.22), hx("5d6b7a")),
            (b.rrect(x + radius * 0.35, y - radius * 1.05, x + radius * 0.75, y - radius * 0.7, radius * 0.05), STEEL_DARK),
            (b.arc(x + radius * 0.95, y - radius * 0.95, radius * 0.4, 250, 330, radius * 0.12), WOOD)] + \
        [(b.star(x + radius * 1.15, y - radius * 1.3, radius * 0.35, radius * 0.15, 6), FLAME)]


def coin(b, x, y, radius, face=GOLD, rim=GOLD_DARK):
    return [(b.circle(x, y, radius), rim), (b.circle(x, y - radius * 0.06, radius * 0.86), face),
            (b.rrect(x - radius * 0.16, y - radius * 0.5, x + radius * 0.16, y + radius * 0.38, radius * 0.1), rim)]


def gem(b, x, y, size, face=GEM, light=GEM_LIGHT):
    w, h = size * 0.5, size * 0.45
    return [(b.poly([(x - w * 0.55, y - h * 0.5), (x + w * 0.55, y - h * 0.5), (x + w, y - h * 0.1), (x, y + h * 0.6),
                     (x - w, y - h * 0.1)]), face),
            (b.poly([(x - w * 0.55, y - h * 0.5), (x + w * 0.1, y - h * 0.5), (x - w * 0.25, y - h * 0.1), (x - w, y - h * 0.1)]), light),
            (b.poly([(x - w * 0.25, y - h * 0.1), (x + w * 0.3, y - h * 0.1), (x, y + h * 0.6)]), r.shade(face, 1.25))]


def chest(b, x, y, w, body=WOOD, band=GOLD_DARK, lock=GOLD):
    h = w * 0.75
    return [(b.rrect(x - w / 2, y - h * 0.5, x + w / 2, y - h * 0.05, w * 0.18), r.shade(body, 1.15)),
            (b.rrect(x - w / 2, y - h * 0.1, x + w / 2, y + h * 0.5, w * 0.05), body),
            (b.rrect(x - w / 2, y - h * 0.14, x + w / 2, y - h * 0.02, 0), band),
            (b.rrect(x - w * 0.36, y - h * 0.5, x - w * 0.26, y + h * 0.5, 0), band),
            (b.rrect(x + w * 0.26, y - h * 0.5, x + w * 0.36, y + h * 0.5, 0), band),
            (b.rrect(x - w * 0.09, y - h * 0.16, x + w * 0.09, y + h * 0.1, w * 0.03), lock)]


def card(b, x, y, w, face, angle=0.0):
    h = w * 1.4
    corners = [(x - w / 2, y - h / 2), (x + w / 2, y - h / 2), (x + w / 2, y + h / 2), (x - w / 2, y + h / 2)]
    inner = [(x - w * 0.38, y - h * 0.4), (x + w * 0.38, y - h * 0.4), (x + w * 0.38, y + h * 0.4), (x - w * 0.38, y + h * 0.4)]
    return [(b.poly(corners, angle, (x, y)), WHITE), (b.poly(inner, angle, (x, y)), face)]


def potion(b, x, y, size, liquid):
    return [(b.rrect(x - size * 0.1, y - size * 0.5, x + size * 0.1, y - size * 0.22, size * 0.03), FROST),
            (b.rrect(x - size * 0.13, y - size * 0.56, x + size * 0.13, y - size * 0.46, size * 0.03), WOOD),
            (b.circle(x, y + size * 0.08, size * 0.34), FROST),
            (b.circle(x, y + size * 0.1, size * 0.28), liquid),
            (b.circle(x - size * 0.1, y - size * 0.02, size * 0.06), WHITE)]


def head(b, x, y, size, skin=SKIN):
    return (b.circle(x, y, size * 0.5), skin)


def robot(b, x, y, size, eye=hx("ff5a4e")):
    s = size
    return [(b.line(x, y - s * 0.42, x, y - s * 0.6, s * 0.05), STEEL_DARK), (b.circle(x, y - s * 0.62, s * 0.07), eye),
            (b.rrect(x - s * 0.4, y - s * 0.42, x + s * 0.4, y + s * 0.3, s * 0.12), STEEL),
            (b.rrect(x - s * 0.3, y - s * 0.25, x + s * 0.3, y + s * 0.02, s * 0.08), INK),
            (b.circle(x - s * 0.14, y - s * 0.12, s * 0.07), eye), (b.circle(x + s * 0.14, y - s * 0.12, s * 0.07), eye),
            (b.rrect(x - s * 0.2, y + s * 0.12, x + s * 0.2, y + s * 0.19, s * 0.03), STEEL_DARK)]


def snowflake(b, x, y, radius, color=FROST):
    layers = []
    for i in range(3):
        a = math.pi * i / 3
        dx, dy = math.sin(a) * radius, math.cos(a) * radius
        layers.append((b.line(x - dx, y - dy, x + dx, y + dy, radius * 0.16), color))
    for i in range(6):
        a = math.pi * i / 3
        px, py = x + math.sin(a) * radius * 0.6, y - math.cos(a) * radius * 0.6
        for turn in (-0.7, 0.7):
            layers.append((b.line(px, py, px + math.sin(a + turn) * radius * 0.3, py - math.cos(a + turn) * radius * 0.3,
                                  radius * 0.12), color))
    return layers


def padlock(b, x, y, size, open_=False, body=GOLD):
    s = size
    shackle = b.arc(x + (s * 0.18 if open_ else 0), y - s * 0.12 - (s * 0.12 if open_ else 0), s * 0.22, -90, 90, s * 0.09)
    return [(shackle, STEEL_DARK), (b.rrect(x - s * 0.32, y - s * 0.12, x + s * 0.32, y + s * 0.4, s * 0.08), body),
            (b.circle(x, y + s * 0.1, s * 0.07), INK)]


def ticket(b, x, y, w, color):
    h = w * 0.55
    body = b.rrect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, w * 0.06) - b.circle(x - w / 2, y, h * 0.2) - b.circle(x + w / 2, y, h * 0.2)
    return [(body, color), (b.rrect(x - w * 0.28, y - h * 0.28, x + w * 0.28, y + h * 0.28, w * 0.04), r.shade(color, 1.35))]


def brick(b, x, y, w, color=hx("d0603a")):
    h = w * 0.45
    return [(b.rrect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, w * 0.06), color),
            (b.rrect(x - w * 0.42, y - h * 0.38, x + w * 0.1, y - h * 0.12, w * 0.03), r.shade(color, 1.2))]


def hammer(b, x, y, size, angle=-35):
    s = size
    return [(b.poly([(x - s * 0.05, y - s * 0.2), (x + s * 0.05, y - s * 0.2), (x + s * 0.05, y + s * 0.5), (x - s * 0.05, y + s * 0.5)],
                    angle, (x, y)), WOOD),
            (b.poly([(x - s * 0.3, y - s * 0.42), (x + s * 0.3, y - s * 0.42), (x + s * 0.3, y - s * 0.18), (x - s * 0.3, y - s * 0.18)],
                    angle, (x, y)), STEEL_DARK)]


def rocket(b, x, y, size, body=WHITE, fin=hx("e24b4b")):
    s = size
    return flame(b, x, y + s * 0.45, s * 0.4) + [
        (b.poly([(x - s * 0.3, y + s * 0.35), (x - s * 0.14, y + s * 0.05), (x - s * 0.14, y + s * 0.35)]), fin),
        (b.poly([(x + s * 0.3, y + s * 0.35), (x + s * 0.14, y + s * 0.05), (x + s * 0.14, y + s * 0.35)]), fin),
        (b.poly([(x, y - s * 0.5), (x + s * 0.16, y - s * 0.2), (x + s * 0.16, y + s * 0.35), (x - s * 0.16, y + s * 0.35),
                 (x - s * 0.16, y - s * 0.2)]), body),
        (b.circle(x, y - s * 0.08, s * 0.08), hx("4aa8ff"))]


def castle(b, x, y, size, wall=STEEL, dark=STEEL_DARK):
    s = size
    teeth = [b.rrect(x + s * (i * 0.2 - 0.4), y - s * 0.42, x + s * (i * 0.2 - 0.28), y - s * 0.25, 0) for i in range(5)]
    return [(r.union(b.rrect(x - s * 0.4, y - s * 0.28, x + s * 0.4, y + s * 0.45, 0), *teeth), wall),
            (b.rrect(x - s * 0.12, y + s * 0.1, x + s * 0.12, y + s * 0.45, s * 0.12), dark)]


def cannon(b, x, y, size):
    s = size
    barrel = b.poly([(x - s * 0.4, y - s * 0.02), (x + s * 0.32, y - s * 0.3), (x + s * 0.4, y - s * 0.12), (x - s * 0.3, y + s * 0.16)])
    return [(barrel, INK), (b.circle(x + s * 0.36, y - s * 0.21, s * 0.1), hx("1a1f26")),
            (b.circle(x - s * 0.08, y + s * 0.2, s * 0.2), WOOD), (b.circle(x - s * 0.08, y + s * 0.2, s * 0.07), WOOD_DARK)]


def face_eyes(b, x, y, size, color=INK):
    return [(b.circle(x - size * 0.17, y, size * 0.07), color), (b.circle(x + size * 0.17, y, size * 0.07), color)]
