"""Shapes as horizontal spans, filled into a supersampled canvas.

A shape answers, for a row at height y (output pixels, y down), the sorted
disjoint spans [x0, x1) it covers there, and the range of rows it touches.
The canvas fills each supersampled row by slice assignment (fast in plain
Python) and averages the samples down, so edges come out anti-aliased.
Pixels are kept premultiplied, so transparent edges never darken.
"""
import math

from png import write as write_png


class Shape:
    def __init__(self, ymin, ymax, spans):
        self.ymin, self.ymax, self.spans = ymin, ymax, spans

    def __or__(self, other):
        return union(self, other)

    def __sub__(self, other):
        return difference(self, other)

    def __and__(self, other):
        return intersection(self, other)


def _merge(spans):
    spans.sort()
    merged = []
    for x0, x1 in spans:
        if x1 <= x0:
            continue
        if merged and x0 <= merged[-1][1]:
            if x1 > merged[-1][1]:
                merged[-1] = (merged[-1][0], x1)
        else:
            merged.append((x0, x1))
    return merged


def union(*shapes):
    return Shape(min(s.ymin for s in shapes), max(s.ymax for s in shapes),
                 lambda y: _merge([span for s in shapes for span in s.spans(y)]))


def _intersect(a, b):
    out, i, j = [], 0, 0
    while i < len(a) and j < len(b):
        x0, x1 = max(a[i][0], b[j][0]), min(a[i][1], b[j][1])
        if x0 < x1:
            out.append((x0, x1))
        if a[i][1] < b[j][1]:
            i += 1
        else:
            j += 1
    return out


def intersection(a, b):
    return Shape(max(a.ymin, b.ymin), min(a.ymax, b.ymax), lambda y: _intersect(a.spans(y), b.spans(y)))


def difference(a, b):
    def spans(y):
        out = []
        cut = b.spans(y) if b.ymin <= y <= b.ymax else []
        for x0, x1 in a.spans(y):
            for c0, c1 in cut:
                if c1 <= x0 or c0 >= x1:
                    continue
                if c0 > x0:
                    out.append((x0, c0))
                x0 = max(x0, c1)
            if x0 < x1:
                out.append((x0, x1))
        return out
    return Shape(a.ymin, a.ymax, spans)


def polygon(points):
    """Nonzero winding, so stars and overlapping outlines fill whole."""
    edges = []
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        if y0 != y1:
            edges.append((x0, y0, x1, y1, 1 if y1 > y0 else -1))
    ys = [p[1] for p in points]

    def spans(y):
        crossings = []
        for x0, y0, x1, y1, direction in edges:
            if (y0 <= y < y1) or (y1 <= y < y0):
                crossings.append((x0 + (y - y0) * (x1 - x0) / (y1 - y0), direction))
        crossings.sort()
        out, winding, start = [], 0, 0.0
        for x, direction in crossings:
            if winding == 0:
                start = x
            winding += direction
            if winding == 0:
                out.append((start, x))
        return _merge(out)
    return Shape(min(ys), max(ys), spans)


def ellipse(cx, cy, rx, ry):
    def spans(y):
        t = (y - cy) / ry
        if abs(t) >= 1:
            return []
        half = rx * math.sqrt(1 - t * t)
        return [(cx - half, cx + half)]
    return Shape(cy - ry, cy + ry, spans)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r, width):
    return circle(cx, cy, r) - circle(cx, cy, r - width)


def rect(x0, y0, x1, y1):
    return Shape(y0, y1, lambda y: [(x0, x1)] if y0 <= y < y1 else [])


def rounded_rect(x0, y0, x1, y1, radius):
    radius = min(radius, (x1 - x0) / 2, (y1 - y0) / 2)

    def spans(y):
        if not y0 <= y < y1:
            return []
        inset = 0.0
        if y < y0 + radius:
            d = y0 + radius - y
            inset = radius - math.sqrt(max(0.0, radius * radius - d * d))
        elif y > y1 - radius:
            d = y - (y1 - radius)
            inset = radius - math.sqrt(max(0.0, radius * radius - d * d))
        return [(x0 + inset, x1 - inset)]
    return Shape(y0, y1, spans)


def regular(cx, cy, r, sides, rotation=0.0):
    return polygon([(cx + r * math.sin(rotation + 2 * math.pi * i / sides),
                     cy - r * math.cos(rotation + 2 * math.pi * i / sides)) for i in range(sides)])


def star(cx, cy, outer, inner, points=5, rotation=0.0):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = rotation + math.pi * i / points
        corners.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return polygon(corners)


def line(x0, y0, x1, y1, width, caps=True):
    """A stroke with round caps (so joined segments look continuous)."""
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    body = polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])
    if not caps:
        return body
    return union(body, circle(x0, y0, width / 2), circle(x1, y1, width / 2))


def polyline(points, width, closed=False):
    pairs = list(zip(points, points[1:] + (points[:1] if closed else [])))
    return union(*[line(a[0], a[1], b[0], b[1], width) for a, b in pairs])


def arc_points(cx, cy, rx, ry, start, end, steps=24):
    """Points along an ellipse; angles in degrees, 0 up, clockwise."""
    out = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        out.append((cx + rx * math.sin(a), cy - ry * math.cos(a)))
    return out


def arc(cx, cy, r, start, end, width, steps=24):
    return polyline(arc_points(cx, cy, r, r, start, end, steps), width)


def transformed(points, cx, cy, scale=1.0, rotation=0.0):
    """Points given around (0, 0), scaled, turned (degrees, clockwise) and moved to (cx, cy)."""
    c, s = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    return [(cx + scale * (x * c - y * s), cy + scale * (x * s + y * c)) for x, y in points]


def hex_color(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


def shade(color, factor):
    """Darker below 1, towards white above 1."""
    r, g, b, a = color
    if factor <= 1:
        return (int(r * factor), int(g * factor), int(b * factor), a)
    t = min(1.0, factor - 1)
    return (int(r + (255 - r) * t), int(g + (255 - g) * t), int(b + (255 - b) * t), a)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(4))


class Canvas:
    def __init__(self, width, height, samples=4):
        self.width, self.height, self.samples = width, height, samples
        self.sw, self.sh = width * samples, height * samples
        self.pixels = bytearray(self.sw * self.sh * 4)

    def fill(self, shape, color, bottom=None):
        """Fills a shape with a colour, or with a vertical gradient from `color` (top of the shape) to `bottom`."""
        s = self.samples
        first = max(0, int(math.floor(shape.ymin * s)))
        last = min(self.sh, int(math.ceil(shape.ymax * s)) + 1)
        height = max(1e-6, shape.ymax - shape.ymin)
        for sy in range(first, last):
            y = (sy + 0.5) / s
            spans = shape.spans(y)
            if not spans:
                continue
            c = color if bottom is None else mix(color, bottom, min(1.0, max(0.0, (y - shape.ymin) / height)))
            self._fill_row(sy, spans, c)

    def _fill_row(self, sy, spans, color):
        s, row = self.samples, sy * self.sw
        a = color[3]
        premultiplied = bytes((color[0] * a // 255, color[1] * a // 255, color[2] * a // 255, a))
        for x0, x1 in spans:
            start = max(0, int(math.ceil(x0 * s - 0.5)))
            end = min(self.sw, int(math.ceil(x1 * s - 0.5)))
            if end <= start:
                continue
            if a == 255:
                self.pixels[(row + start) * 4:(row + end) * 4] = premultiplied * (end - start)
                continue
            keep = 255 - a
            p = self.pixels
            for i in range((row + start) * 4, (row + end) * 4, 4):
                p[i] = premultiplied[0] + p[i] * keep // 255
                p[i + 1] = premultiplied[1] + p[i + 1] * keep // 255
                p[i + 2] = premultiplied[2] + p[i + 2] * keep // 255
                p[i + 3] = a + p[i + 3] * keep // 255

    def pixels_rgba(self):
        """The averaged image, straight alpha, rows top to bottom."""
        s, n = self.samples, self.samples * self.samples
        out = bytearray(self.width * self.height * 4)
        stride = self.sw * 4
        for y in range(self.height):
            sums = [[0] * self.width for _ in range(4)]
            for sub in range(s):
                row = self.pixels[(y * s + sub) * stride:(y * s + sub + 1) * stride]
                for c in range(4):
                    channel = row[c::4]
                    target = sums[c]
                    for x in range(self.width):
                        target[x] += sum(channel[x * s:(x + 1) * s])
            base = y * self.width * 4
            for x in range(self.width):
                alpha = sums[3][x]
                if alpha == 0:
                    continue
                i = base + x * 4
                out[i] = min(255, sums[0][x] * 255 // alpha)
                out[i + 1] = min(255, sums[1][x] * 255 // alpha)
                out[i + 2] = min(255, sums[2][x] * 255 // alpha)
                out[i + 3] = (alpha + n // 2) // n
        return out

    def save(self, path):
        write_png(path, self.width, self.height, self.pixels_rgba())
