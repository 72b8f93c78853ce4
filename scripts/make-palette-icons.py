#!/usr/bin/env python3
"""Writes the pictures of the main window's palette as SVG line art and
renders each to the PNG that the program loads (ImageMagick's convert).

Run from the repository root: scripts/make-palette-icons.py
"""
import pathlib
import subprocess

NAVY = "#000080"
RED = "#c00000"
BLUE = "#0000ff"
OUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "ui" / "main" / "icons"


def line(x1, y1, x2, y2, colour=NAVY, width=2, dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" stroke-width="{width}"'
            f' stroke-linecap="round"{d}/>')


def dot(x, y, r=2.6, colour=NAVY):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>'


def circle(x, y, r, colour=NAVY, width=2):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def path(d, colour=NAVY, width=2, fill="none"):
    return (f'<path d="{d}" fill="{fill}" stroke="{colour}" stroke-width="{width}" stroke-linecap="round"'
            f' stroke-linejoin="round"/>')


def text(x, y, s, size=12, colour=NAVY, bold=True):
    weight = "bold" if bold else "normal"
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" font-weight="{weight}"'
            f' fill="{colour}" text-anchor="middle">{s}</text>')


AXIS = line(4, 24, 44, 24, RED, 1.5)

# Large pictures: 48 x 48 units.
LARGE = {
    "point": [AXIS, line(30, 8, 30, 40, NAVY, 1, "3,2"), dot(30, 12), dot(30, 36), text(18, 16, "A\"", 11),
              text(18, 42, "A'", 11)],
    "horizontal_cross": [line(6, 40, 42, 8), line(4, 20, 44, 20, NAVY, 1.5, "4,3"), dot(24, 20, 3.2, BLUE),
                         dot(8, 20)],
    "angle_line": [line(6, 38, 44, 38), line(6, 38, 38, 10), path("M 22 38 A 16 16 0 0 0 18 27.5"),
                   dot(6, 38)],
    "line": [line(6, 40, 42, 8), dot(12, 34.7), dot(36, 13.3)],
    "cross_lines": [line(6, 40, 42, 10), line(6, 8, 42, 40), dot(24, 24.5, 3.4, BLUE)],
    "angle": [line(8, 38, 44, 38), line(8, 38, 40, 10), path("M 24 38 A 16 16 0 0 0 20 27.5"),
              text(32, 33, "α", 12)],
    "circle": [circle(24, 24, 16), dot(24, 24), line(24, 24, 35.3, 12.7, NAVY, 1.5)],
    "distance": [dot(8, 30), dot(40, 30), line(8, 20, 40, 20, NAVY, 1.5), path("M 13 16 L 8 20 L 13 24", width=1.5),
                 path("M 35 16 L 40 20 L 35 24", width=1.5), line(8, 14, 8, 34, NAVY, 1, "2,2"),
                 line(40, 14, 40, 34, NAVY, 1, "2,2")],
    "info": [circle(24, 24, 17), dot(24, 14.5, 2.8), line(24, 21, 24, 34, NAVY, 4)],
    "parallel": [line(4, 34, 34, 6), line(14, 42, 44, 14), dot(29, 27.5)],
    "segment": [line(4, 40, 44, 8, NAVY, 1.5), line(12, 33.6, 32, 17.6, BLUE, 4), dot(12, 33.6), dot(32, 17.6)],
    "repair": [path("M 10 38 L 12 30 L 34 8 L 40 14 L 18 36 Z"), line(30, 12, 36, 18), line(6, 43, 42, 43, NAVY, 1.5)],
    "perpendicular": [line(4, 38, 44, 38), line(24, 38, 24, 6), path("M 24 31 L 31 31 L 31 38", width=1.5),
                      dot(24, 12)],
    "line_circle": [circle(26, 24, 13), line(4, 40, 44, 12), dot(15.3, 32.4, 3, BLUE), dot(38.5, 16.4, 3, BLUE)],
    "erase_all": [path("M 8 6 L 32 6 L 40 14 L 40 42 L 8 42 Z", width=1.5), line(14, 16, 34, 36, RED, 3),
                  line(34, 16, 14, 36, RED, 3)],
    "vertical_cross": [line(6, 36, 42, 12), line(24, 4, 24, 44, NAVY, 1.5, "4,3"), dot(24, 24, 3.2, BLUE),
                       dot(24, 40)],
    "circles": [circle(18, 24, 12), circle(31, 24, 12), dot(24.5, 13.8, 3, BLUE), dot(24.5, 34.2, 3, BLUE)],
    "test": [circle(24, 24, 18), path("M 14 24 L 21 32 L 35 15", width=4)],
}

# Small pictures: 28 x 28 units.
SMALL = {
    "condition": [path("M 6 3 L 18 3 L 23 8 L 23 25 L 6 25 Z", width=1.5), line(10, 11, 19, 11, NAVY, 1.5),
                  line(10, 15, 19, 15, NAVY, 1.5), line(10, 19, 16, 19, NAVY, 1.5)],
    "time": [circle(14, 14, 10), line(14, 14, 14, 7), line(14, 14, 19, 16)],
    "results": [path("M 4 8 L 7 11 L 11 5", width=1.8), line(14, 8, 24, 8), path("M 4 18 L 7 21 L 11 15", width=1.8),
                line(14, 18, 24, 18)],
    "undo": [path("M 9 9 L 18 9 A 6 6 0 0 1 18 21 L 8 21", width=2.2), path("M 12 5 L 8 9 L 12 13", width=2.2)],
    "help": [circle(14, 14, 11), text(14, 19.5, "?", 15)],
    "hint": [path("M 10 18 A 7 7 0 1 1 18 18 L 17 21 L 11 21 Z", width=1.8), line(11, 24, 17, 24, NAVY, 1.8)],
    "colours": [circle(14, 14, 11, NAVY, 1.5), dot(10, 10, 3, RED), dot(18, 10, 3, BLUE), dot(14, 18, 3, "#008000")],
    "exit": [path("M 9 7.5 A 9 9 0 1 0 19 7.5", width=2.2), line(14, 4, 14, 14, NAVY, 2.2)],
}


def write(name, size, view, shapes):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 {view} {view}">\n  '
           + "\n  ".join(shapes) + "\n</svg>\n")
    source = OUT / f"{name}.svg"
    source.write_text(svg, encoding="utf-8")
    subprocess.run(["convert", "-background", "none", "-density", "96", str(source), str(OUT / f"{name}.png")],
                   check=True)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, shapes in LARGE.items():
        write(name, 40, 48, shapes)
    for name, shapes in SMALL.items():
        write(name, 24, 28, shapes)
    entries = "\n".join(f"    <file>icons/{n}.png</file>" for n in list(LARGE) + list(SMALL))
    (OUT.parent / "palette.qrc").write_text(
        f'<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/palette">\n{entries}\n  </qresource>\n</RCC>\n',
        encoding="utf-8")


if __name__ == "__main__":
    main()
