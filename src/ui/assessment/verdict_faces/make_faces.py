#!/usr/bin/env python3
"""Draws the verdict window's eighteen faces (nine smiling, nine sad) as
90 x 90 PNG files beside this script. Plain Python, no libraries: each face
is a list of shapes painted in order, sampled 4 x 4 times per pixel.

Run it again after changing a face: python3 make_faces.py
"""
import math
import os
import struct
import zlib

SIZE = 90
SAMPLES = 4
HERE = os.path.dirname(os.path.abspath(__file__))


def disc(cx, cy, r, colour):
    return lambda x, y: colour if (x - cx) ** 2 + (y - cy) ** 2 <= r * r else None


def ellipse(cx, cy, rx, ry, colour):
    return lambda x, y: colour if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1 else None


def ring(cx, cy, r, width, colour):
    return lambda x, y: colour if abs(math.hypot(x - cx, y - cy) - r) <= width / 2 else None


def arc(cx, cy, r, start, end, width, colour):
    """A stroke along the circle from angle start to end (degrees, y downwards)."""
    def shape(x, y):
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        inside = start <= angle <= end if start <= end else angle >= start or angle <= end
        if inside and abs(math.hypot(x - cx, y - cy) - r) <= width / 2:
            return colour
        for a in (start, end):  # round caps
            ex, ey = cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
            if math.hypot(x - ex, y - ey) <= width / 2:
                return colour
        return None
    return shape


def segment(x1, y1, x2, y2, width, colour):
    def shape(x, y):
        dx, dy = x2 - x1, y2 - y1
        t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy)))
        return colour if math.hypot(x - x1 - t * dx, y - y1 - t * dy) <= width / 2 else None
    return shape


INK = (40, 30, 30)
WHITE = (255, 255, 255)
C, R = 45, 40  # face centre and radius


def head(colour):
    return [disc(C, C, R, colour), ring(C, C, R, 3, INK)]


def dot_eyes(size=4.5):
    return [disc(31, 36, size, INK), disc(59, 36, size, INK)]


def round_eyes():
    return [disc(31, 36, 8, WHITE), ring(31, 36, 8, 2, INK), disc(33, 38, 3.5, INK),
            disc(59, 36, 8, WHITE), ring(59, 36, 8, 2, INK), disc(61, 38, 3.5, INK)]


def smile(width=4, r=22, top=12):
    return [arc(C, 44, r, top, 180 - top, width, INK)]


def frown(width=4):
    return [arc(C, 78, 18, 225, 315, width, INK)]


HAPPY = [
    head((255, 214, 64)) + dot_eyes() + smile(),
    head((130, 210, 120)) + round_eyes() + smile(r=20),
    head((120, 190, 255)) + [arc(31, 38, 7, 200, 340, 3.5, INK), arc(59, 38, 7, 200, 340, 3.5, INK)] + smile(),
    head((255, 160, 90)) + dot_eyes() + [ellipse(C, 60, 17, 12, INK), ellipse(C, 66, 9, 5, (230, 80, 90)),
                                         segment(26, 52, 64, 52, 6, (255, 160, 90))],
    head((255, 140, 180)) + [disc(31, 36, 4.5, INK), segment(53, 36, 65, 36, 4, INK)] + smile() +
    [disc(24, 54, 5, (240, 90, 120)), disc(66, 54, 5, (240, 90, 120))],
    head((190, 150, 240)) + [ring(30, 37, 9, 3, INK), ring(60, 37, 9, 3, INK), segment(39, 37, 51, 37, 3, INK),
                             disc(30, 37, 3, INK), disc(60, 37, 3, INK)] + smile(r=18),
    head((100, 220, 210)) + dot_eyes(5.5) + [segment(23, 25, 37, 22, 3, INK), segment(53, 22, 67, 25, 3, INK)] +
    smile(width=5, r=24, top=20),
    head((250, 240, 120)) + [arc(31, 36, 6, 200, 340, 4, INK), arc(59, 36, 6, 200, 340, 4, INK)] +
    [arc(C, 50, 16, 10, 170, 4, INK), disc(24, 52, 5, (255, 170, 120)), disc(66, 52, 5, (255, 170, 120))],
    head((160, 230, 90)) + round_eyes() + [ellipse(C, 62, 10, 8, INK), ellipse(C, 66, 6, 3, (230, 80, 90))],
]

SAD = [
    head((150, 170, 200)) + dot_eyes() + frown(),
    head((170, 200, 230)) + dot_eyes() + frown() + [ellipse(62, 48, 3, 5, (60, 140, 230))],
    head((200, 190, 220)) + round_eyes() + [segment(32, 66, 58, 66, 4, INK)],
    head((230, 200, 150)) + dot_eyes() + [segment(22, 27, 36, 31, 3, INK), segment(54, 31, 68, 27, 3, INK)] +
    frown(),
    head((180, 210, 170)) + [segment(26, 36, 36, 36, 4, INK), segment(54, 36, 64, 36, 4, INK)] +
    [arc(C, 80, 20, 230, 310, 4, INK)],
    head((210, 170, 170)) + dot_eyes() + [ellipse(C, 66, 7, 9, INK)],
    head((170, 180, 190)) + [segment(26, 31, 36, 41, 3.5, INK), segment(26, 41, 36, 31, 3.5, INK),
                             segment(54, 31, 64, 41, 3.5, INK), segment(54, 41, 64, 31, 3.5, INK)] + frown(),
    head((190, 220, 240)) + dot_eyes() + [segment(32, 64, 38, 61, 3, INK), segment(38, 61, 45, 65, 3, INK),
                                          segment(45, 65, 52, 61, 3, INK), segment(52, 61, 58, 64, 3, INK)],
    head((220, 210, 170)) + [arc(31, 34, 6, 20, 160, 4, INK), arc(59, 34, 6, 20, 160, 4, INK)] + frown() +
    [ellipse(28, 50, 3, 6, (60, 140, 230)), ellipse(62, 50, 3, 6, (60, 140, 230))],
]


def render(shapes):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter byte
        for px in range(SIZE):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape in shapes:
                        colour = shape(x, y) or colour
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            n = SAMPLES * SAMPLES
            row += bytes([r // a, g // a, b // a, 255 * a // n] if a else [0, 0, 0, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) +
                  chunk(b"IEND", b""))


def main():
    for kind, faces in (("smile", HAPPY), ("sad", SAD)):
        for number, shapes in enumerate(faces, 1):
            write_png(os.path.join(HERE, f"{kind}{number}.png"), render(shapes))


if __name__ == "__main__":
    main()
