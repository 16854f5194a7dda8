"""White frames and panels the UI tints by its images' colours.

The nine-slice records under data/resources/UI/Frames name these images and
their borders; a border must cover the corner's radius, so the two are kept
together here (RADIUS, BORDER) and in the records' comments.
"""
import raster as r
from glyphs import hx

RADIUS = 22   # corner radius of every panel and frame, in pixels
RING = 10     # frame line width
BORDER = 28   # nine-slice border of the 96 px images: the corner and a little
WHITE = hx("ffffff")
SHADE = hx("d6d6d6")   # the bottom of a panel's soft gradient, so flat tints get some depth


def panel(canvas):
    """A filled rounded rectangle over the whole image."""
    w, h = canvas.width, canvas.height
    canvas.fill(r.rounded_rect(0, 0, w, h, RADIUS), WHITE, SHADE)


def frame(canvas):
    """Only the rim of the panel: the centre stays clear so what is inside shows."""
    w, h = canvas.width, canvas.height
    canvas.fill(r.rounded_rect(0, 0, w, h, RADIUS) - r.rounded_rect(RING, RING, w - RING, h - RING, RADIUS - RING), WHITE)


def disc(canvas):
    """A round badge with a slightly darker rim."""
    w = canvas.width
    canvas.fill(r.circle(w / 2, w / 2, w / 2), hx("b8b8b8"))
    canvas.fill(r.circle(w / 2, w / 2, w / 2 - w * 0.07), WHITE, SHADE)


def pill(canvas):
    """A bar's fill: round ends at the image's own height, for filled images stretched to a bar."""
    w, h = canvas.width, canvas.height
    canvas.fill(r.rounded_rect(0, 0, w, h, h / 2), WHITE, SHADE)


def frames():
    """path -> (width, height, painter). The card-sized ones are for filled
    images, which stretch the whole picture rather than slicing it."""
    return {
        "UI/Frames/PanelImage": (96, 96, panel),
        "UI/Frames/FrameImage": (96, 96, frame),
        "UI/Frames/DiscImage": (96, 96, disc),
        "UI/Frames/CardPanel": (220, 300, panel),
        "UI/Frames/CardRing": (220, 300, frame),
        "UI/Frames/BarFill": (404, 20, pill),
        **ICONS,
    }


def energy(canvas):
    """The battle energy's mark: a white bolt on a violet disc."""
    w = canvas.width
    violet = hx("a855f0")
    canvas.fill(r.circle(w / 2, w / 2, w / 2), r.shade(violet, 0.6))
    canvas.fill(r.circle(w / 2, w / 2, w / 2 - w * 0.06), r.shade(violet, 1.15), violet)
    bolt = [(0.58, 0.14), (0.3, 0.54), (0.48, 0.54), (0.4, 0.86), (0.7, 0.42), (0.52, 0.42), (0.62, 0.14)]
    canvas.fill(r.polygon([(x * w, y * w) for x, y in bolt]), hx("ffffff"))


ICONS = {"UI/Icons/Energy": (128, 128, energy)}
