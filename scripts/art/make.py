#!/usr/bin/env python3
"""Draws the game's sprites into data/assets/<path>.png.

Run by hand after changing a picture; the PNGs are committed. Plain Python 3
(standard library only):
    scripts/art/make.py              every sprite
    scripts/art/make.py Cards/ Flags  only the paths starting with these
    scripts/art/make.py --list        the paths, one a line
"""
import os
import sys
from multiprocessing import Pool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from catalogue import catalogue  # noqa: E402
from raster import Canvas  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data", "assets")


def samples_for(width):
    # Fewer samples on big images keep the run short; their edges are wider anyway.
    return 4 if width <= 128 else 3


def draw(path):
    width, height, painter = catalogue()[path]
    canvas = Canvas(width, height, samples_for(width))
    painter(canvas)
    target = os.path.join(ASSETS, path + ".png")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    canvas.save(target)
    return path


def main(arguments):
    paths = sorted(catalogue())
    if arguments[:1] == ["--list"]:
        print("\n".join(paths))
        return 0
    if arguments:
        paths = [p for p in paths if any(p.startswith(prefix) for prefix in arguments)]
    jobs = int(os.environ.get("VANTU_JOBS", os.cpu_count() or 1))
    with Pool(max(1, jobs)) as pool:
        for done in pool.imap_unordered(draw, paths):
            print(done)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
