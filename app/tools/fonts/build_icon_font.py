#!/usr/bin/python3
"""Builds the icon font from the project's SVG pictures.

The table names, one line per code point, the code point and the glyph names
that share it; the first name's picture (NAME.svg in the pictures' folder, a
24-unit square) is drawn at that code point. A contour inside an odd number
of others is a hole, whatever the direction it was drawn in, so pictures may
cut holes with plain shapes. The font's family is "icomoon"; its bytes depend
on the inputs only.

Usage: build_icon_font.py TABLE ICON_DIR OUT_TTF
"""

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import SVGPath

UNITS_PER_EM = 1024
GRID = 24.0
ASCENT = 896
DESCENT = 128
# A fixed creation time, so that two builds give the same bytes.
TIME_STAMP = 0


def read_table(path):
    entries = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            if not fields[0].startswith("U+") or len(fields) < 2:
                raise SystemExit("%s: bad line: %s" % (path, line))
            entries.append((int(fields[0][2:], 16), fields[1:]))
    return entries


def contours_of(recording):
    contours, current = [], []
    for operator, operands in recording.value:
        current.append((operator, operands))
        if operator in ("closePath", "endPath"):
            contours.append(current)
            current = []
    if current:
        contours.append(current)
    return contours


def polygon(contour):
    """Every point of the contour, control points included: enough for the
    sign of its area and for the area of a shape drawn with arcs."""
    points = []
    for _operator, operands in contour:
        points.extend(operands)
    return points


def on_curve(contour):
    """The contour's on-curve points (the last point of each segment)."""
    return [operands[-1] for _operator, operands in contour if operands]


def signed_area(points):
    area = 0.0
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        area += x0 * y1 - x1 * y0
    return area / 2.0


def inside(point, points):
    x, y = point
    result = False
    for i, (x0, y0) in enumerate(points):
        x1, y1 = points[(i + 1) % len(points)]
        if (y0 > y) != (y1 > y) and x < (x1 - x0) * (y - y0) / (y1 - y0) + x0:
            result = not result
    return result


def draw_glyph(svg_path):
    recording = RecordingPen()
    scale = UNITS_PER_EM / GRID
    # SVG runs downwards from the top; the font upwards from the baseline.
    SVGPath(svg_path).draw(TransformPen(recording, (scale, 0, 0, -scale, 0, ASCENT)))
    contours = [c for c in contours_of(recording) if len(polygon(c)) >= 3]
    if not contours:
        raise SystemExit("%s: no outline" % svg_path)
    shapes = [polygon(c) for c in contours]
    ttpen = TTGlyphPen(None)
    pen = Cu2QuPen(ttpen, max_err=1.0, reverse_direction=False)
    for index, contour in enumerate(contours):
        depth = sum(1 for j, other in enumerate(shapes)
                    if j != index and abs(signed_area(other)) > abs(signed_area(shapes[index]))
                    and all(inside(point, other) for point in on_curve(contours[index])))
        # TrueType fills clockwise outlines (negative area with y upwards).
        clockwise = signed_area(shapes[index]) < 0
        wanted_clockwise = depth % 2 == 0
        target = pen if clockwise == wanted_clockwise else ReverseContourPen(pen)
        single = RecordingPen()
        single.value = contour
        single.replay(target)
    return ttpen.glyph()


def main(argv):
    if len(argv) != 4:
        sys.stderr.write(__doc__)
        return 2
    table, icons, out = argv[1:]
    entries = read_table(table)
    glyph_names = [".notdef", "space"]
    cmap = {0x20: "space"}
    glyphs = {}
    glyphs[".notdef"] = TTGlyphPen(None).glyph()
    glyphs["space"] = TTGlyphPen(None).glyph()
    for code, names in entries:
        glyph = "uni%04X" % code
        if glyph in glyphs:
            raise SystemExit("%s: U+%04X twice" % (table, code))
        glyphs[glyph] = draw_glyph(os.path.join(icons, names[0] + ".svg"))
        glyph_names.append(glyph)
        cmap[code] = glyph

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.setupGlyphOrder(glyph_names)
    builder.setupCharacterMap(cmap)
    builder.setupGlyf(glyphs)
    glyf = builder.font["glyf"]
    metrics = {}
    for name in glyph_names:
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        metrics[name] = (UNITS_PER_EM, getattr(glyph, "xMin", 0))
    builder.setupHorizontalMetrics(metrics)
    builder.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    builder.setupNameTable({"familyName": "icomoon", "styleName": "Regular",
                            "uniqueFontIdentifier": "icomoon-Regular", "fullName": "icomoon",
                            "psName": "icomoon", "version": "Version 1.0"})
    builder.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                     usWinAscent=ASCENT, usWinDescent=DESCENT, achVendID="MRLK", usWeightClass=400)
    builder.setupPost()
    builder.setupHead(unitsPerEm=UNITS_PER_EM, created=TIME_STAMP, modified=TIME_STAMP)
    builder.font["head"].created = TIME_STAMP
    builder.font["head"].modified = TIME_STAMP
    builder.font.recalcTimestamp = False
    os.makedirs(os.path.dirname(out), exist_ok=True)
    builder.save(out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
