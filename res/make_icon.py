#!/usr/bin/env python3
"""Draws the program's picture, an arc laid as straight copper tracks on a
board, as a 32 x 32 XPM of at most 16 colours (kelvane.xpm beside this file)."""

import math
import pathlib

SIZE = 32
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


def pixel(col, row, points):
    """The mean colour of a pixel's samples, snapped to 16 levels per mix."""
    samples = [colour_at(col + (i + 0.5) / SAMPLES, row + (j + 0.5) / SAMPLES, points)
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


def main():
    points = list(arc_points())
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
