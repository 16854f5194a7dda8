"""A minimal RGBA PNG writer (zlib + struct only)."""
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _filtered(rows, stride, kind):
    out = bytearray()
    previous = bytes(stride)
    for row in rows:
        out.append(kind)
        if kind == 0:
            out += row
        elif kind == 1:  # Sub: each byte minus the one a pixel to the left
            out += row[:4]
            out += bytes((row[i] - row[i - 4]) & 0xFF for i in range(4, stride))
        else:  # Up: each byte minus the one above
            out += bytes((row[i] - previous[i]) & 0xFF for i in range(stride))
        previous = row
    return bytes(out)


def encode(width, height, rgba):
    """PNG bytes of straight-alpha RGBA pixels, rows top to bottom.

    Tries the None, Sub and Up filters for the whole image and keeps the
    smallest: flat art compresses best with one of them, and a per-row
    heuristic buys little at these sizes.
    """
    stride = width * 4
    rows = [bytes(rgba[y * stride:(y + 1) * stride]) for y in range(height)]
    best = min((zlib.compress(_filtered(rows, stride, kind), 9) for kind in (0, 1, 2)), key=len)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", best) + _chunk(b"IEND", b"")


def write(path, width, height, rgba):
    """Writes through a temporary file, so a failed run leaves no half image."""
    import os
    temporary = path + ".tmp"
    with open(temporary, "wb") as handle:
        handle.write(encode(width, height, rgba))
    os.replace(temporary, path)
