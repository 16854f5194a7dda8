"""Backgrounds and the way glyphs are laid on them."""
import raster as r
from glyphs import Box, offset, WHITE, INK, hx


def layers(canvas, items, shadow=None, drop=0.03):
    """Draws the layers in order; with `shadow`, first their union offset down in that colour."""
    if shadow is not None and items:
        d = drop * canvas.height
        canvas.fill(offset(r.union(*[shape for shape, _ in items]), d * 0.4, d), shadow)
    for shape, color in items:
        canvas.fill(shape, color)


def glyph(canvas, picture, cx, cy, size, shadow=None):
    layers(canvas, picture(Box(cx, cy, size)), shadow)


def badge(canvas, color, radius=0.2, inset=0.03):
    """A rounded square with a darker rim and a light top: the icon background."""
    w, h = canvas.width, canvas.height
    i = inset * w
    canvas.fill(r.rounded_rect(i, i, w - i, h - i, radius * w), r.shade(color, 0.6))
    j = i + 0.035 * w
    canvas.fill(r.rounded_rect(j, j, w - j, h - j, (radius - 0.03) * w), r.shade(color, 1.18), color)


def disc(canvas, color, inset=0.03):
    w = canvas.width
    canvas.fill(r.circle(w / 2, w / 2, w / 2 - inset * w), r.shade(color, 0.6))
    canvas.fill(r.circle(w / 2, w / 2, w / 2 - (inset + 0.035) * w), r.shade(color, 1.18), color)


def scene(canvas, sky_top, sky_bottom, ground):
    """A sky over a rolling hill, for previews and big images."""
    w, h = canvas.width, canvas.height
    canvas.fill(r.rect(0, 0, w, h), sky_top, sky_bottom)
    canvas.fill(r.ellipse(w * 0.25, h * 1.02, w * 0.75, h * 0.3), r.shade(ground, 0.85))
    canvas.fill(r.ellipse(w * 0.8, h * 1.05, w * 0.6, h * 0.26), ground)


def pips(canvas, count, color, y=0.86, size=0.07):
    w = canvas.width
    gap = size * 1.5
    start = 0.5 - gap * (count - 1) / 2
    for i in range(count):
        canvas.fill(r.star(w * (start + gap * i), w * y, w * size * 0.75, w * size * 0.33), r.shade(color, 0.6))
        canvas.fill(r.star(w * (start + gap * i), w * (y - 0.008), w * size * 0.62, w * size * 0.27), color)


def label_bar(canvas, color, y0=0.78, y1=0.95):
    w, h = canvas.width, canvas.height
    canvas.fill(r.rounded_rect(w * 0.12, h * y0, w * 0.88, h * y1, h * 0.06), color)


__all__ = ["layers", "glyph", "badge", "disc", "scene", "pips", "label_bar", "WHITE", "INK", "hx"]
