#!/usr/bin/env python3
"""Draws the program's picture, an arc laid as straight copper tracks on a
board: a 32 x 32 XPM of at most 16 colours (kelvane.xpm beside this file) for
the windows, and the desktop icon as PNGs in icons/hicolor/SIZE/apps."""

import math
import pathlib
import struct
import zlib

SIZE = 32
ICON_SIZES = (16, 32, 48, 64, 128, 256)
APP_ID = "org.kelvane.Kelvane"
SAMPLES = 4  # per pixel and axis, for smooth edges

BOARD = (16, 82, 40)
COPPER = (214, 140, 48)
PAD = (246, 204, 112)
CENTRE = (236, 240, 236)

CX, CY, RADIUS = 15.5, 17.5, 11.5
START, END, STEPS = -120.0, 120.0, 6
TRACK_HALF_WIDTH = 1.6
PAD_RADIUS = 2.3


def arc_points():
    """Vertices of the arc, angles clockwise from straight up, Y down."""
    for i in range(STEPS + 1):
        a = math.radians(START + (END - START) * i / STEPS)
        yield CX + RADIUS * math.sin(a), CY - RADIUS * math.cos(a)


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def colour_at(x, y, points):
    if any(math.hypot(x - px, y - py) <= PAD_RADIUS for px, py in points):
        return PAD
    segments = zip(points, points[1:])
    if any(distance_to_segment(x, y, *a, *b) <= TRACK_HALF_WIDTH for a, b in segments):
        return COPPER
    if (abs(x - CX) <= 0.6 and abs(y - CY) <= 3) or (abs(y - CY) <= 0.6 and abs(x - CX) <= 3):
        return CENTRE
    return BOARD


def pixel(col, row, points, scale=1.0):
    """The mean colour of a pixel's samples; `scale` pixels to a unit of the
    32 x 32 design."""
    samples = [colour_at((col + (i + 0.5) / SAMPLES) / scale, (row + (j + 0.5) / SAMPLES) / scale, points)
               for i in range(SAMPLES) for j in range(SAMPLES)]
    return tuple(round(sum(c[k] for c in samples) / len(samples)) for k in range(3))


def quantise(image, count):
    """Keeps the `count` most used colours; every other goes to its nearest."""
    usage = {}
    for c in image:
        usage[c] = usage.get(c, 0) + 1
    palette = sorted(usage, key=lambda c: -usage[c])[:count]
    nearest = lambda c: min(palette, key=lambda p: sum((a - b) ** 2 for a, b in zip(c, p)))
    return palette, [c if c in palette else nearest(c) for c in image]


def write_png(path, size, image):
    """An 8-bit RGB PNG of a square image given as rows of (r, g, b)."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b"".join(b"\0" + bytes(v for c in image[r * size:(r + 1) * size] for v in c) for r in range(size))
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png)


def write_desktop_icons(points):
    for size in ICON_SIZES:
        scale = size / SIZE
        image = [pixel(col, row, points, scale) for row in range(size) for col in range(size)]
        folder = pathlib.Path(__file__).with_name("icons") / "hicolor" / f"{size}x{size}" / "apps"
        write_png(folder / f"{APP_ID}.png", size, image)


def main():
    points = list(arc_points())
    write_desktop_icons(points)
    image = [pixel(col, row, points) for row in range(SIZE) for col in range(SIZE)]
    palette, image = quantise(image, 16)
    symbols = "abcdefghijklmnop"
    code = {c: symbols[i] for i, c in enumerate(palette)}
    lines = [f'"{SIZE} {SIZE} {len(palette)} 1",']
    lines += [f'"{code[c]} c #{c[0]:02x}{c[1]:02x}{c[2]:02x}",' for c in palette]
    rows = ["".join(code[image[r * SIZE + k]] for k in range(SIZE)) for r in range(SIZE)]
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\nstatic const char *kelvane[] = {\n" + "\n".join(lines) + "\n};\n"
    pathlib.Path(__file__).with_name("kelvane.xpm").write_text(text)


if __name__ == "__main__":
    main()
