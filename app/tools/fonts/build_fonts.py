#!/usr/bin/python3
"""Builds the text fonts of the interface into a folder of the build tree.

Montserrat (Medium, Bold) and DM Sans (upright, italic; variable over optical
size and weight) come as WOFF2 subsets from the pinned font packages; each
face is decoded and its subsets merged into one TrueType file, named as one
family. Manrope's static faces are copied from the system's font folder: the
Regular face under the name the interface loads, the six others beside it.
Every family gets its licence beside it. The output depends on the inputs
only (no time stamps), so two builds give the same bytes.

Usage: build_fonts.py FONTSOURCE_MODULES MANROPE_DIR MANROPE_LICENCE OUT_DIR
"""

import os
import shutil
import sys

from fontTools.ttLib import TTFont

SUBSETS_MONTSERRAT = ["latin", "latin-ext", "cyrillic", "cyrillic-ext", "vietnamese"]
SUBSETS_DM_SANS = ["latin", "latin-ext"]
MANROPE_WEIGHTS = ["ExtraLight", "Light", "Medium", "SemiBold", "Bold", "ExtraBold"]


def copy_glyph(base, other, name, order, known):
    """Adds glyph `name` of `other` (and the glyphs it is made of) to `base`.
    Subsets of one font keep the source's glyph names, so a name `base`
    already has is the same glyph."""
    if name in known:
        return
    glyph = other["glyf"][name]
    if glyph.isComposite():
        for component in glyph.components:
            copy_glyph(base, other, component.glyphName, order, known)
    order.append(name)
    known.add(name)
    base["glyf"].glyphs[name] = glyph
    base["hmtx"].metrics[name] = other["hmtx"].metrics[name]
    if "gvar" in base:
        base["gvar"].variations[name] = other["gvar"].variations.get(name, [])


def merge_subsets(paths):
    """One font from the subsets of one face: the first subset with every
    character of the others that it lacks. The layout tables are the first
    subset's."""
    base = TTFont(paths[0])
    order = list(base.getGlyphOrder())
    known = set(order)
    for path in paths[1:]:
        other = TTFont(path)
        have = base.getBestCmap()
        added = {}
        for code, name in sorted(other.getBestCmap().items()):
            if code in have:
                continue
            copy_glyph(base, other, name, order, known)
            added[code] = name
        base.setGlyphOrder(order)
        base["glyf"].glyphOrder = order
        for table in base["cmap"].tables:
            if not table.isUnicode():
                continue
            for code, name in added.items():
                if code <= 0xFFFF or table.format in (12, 13):
                    table.cmap[code] = name
    # The advance variations are indexed by glyph number and know nothing of
    # the added glyphs; without the table they come from the outlines' own
    # phantom points.
    if "HVAR" in base:
        del base["HVAR"]
    base.flavor = None
    base["OS/2"].recalcUnicodeRanges(base)
    return base


def rename(font, replacements, records=None):
    """Replaces texts in every name record, then sets the given records."""
    for record in font["name"].names:
        text = record.toUnicode()
        for old, new in replacements:
            text = text.replace(old, new)
        record.string = text
    for name_id, text in (records or {}).items():
        font["name"].setName(text, name_id, 3, 1, 0x409)
        font["name"].setName(text, name_id, 1, 0, 0)


def save(font, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    font.save(path, reorderTables=True)
    # TTFont.save stamps the modification time unless told otherwise; the
    # stamp of the source is kept instead.


def build_montserrat(modules, out):
    files = os.path.join(modules, "@fontsource", "montserrat", "files")
    for weight, style in (("500", "Medium"), ("700", "Bold")):
        paths = [os.path.join(files, "montserrat-%s-%s-normal.woff2" % (s, weight)) for s in SUBSETS_MONTSERRAT]
        font = merge_subsets(paths)
        records = {1: "Montserrat", 2: "Bold", 4: "Montserrat Bold", 6: "Montserrat-Bold"}
        if style == "Medium":
            records = {1: "Montserrat Medium", 2: "Regular", 4: "Montserrat Medium", 6: "Montserrat-Medium",
                       16: "Montserrat", 17: "Medium"}
        rename(font, [("Montserrat Thin", "Montserrat"), ("MontserratThin", "Montserrat")], records)
        font.recalcTimestamp = False
        save(font, os.path.join(out, "Montserrat", "static", "Montserrat-%s.ttf" % style))
    shutil.copyfile(os.path.join(modules, "@fontsource", "montserrat", "LICENSE"),
                    os.path.join(out, "Montserrat", "OFL.txt"))


def build_dm_sans(modules, out):
    package = os.path.join(modules, "@fontsource-variable", "dm-sans")
    for slant, target in (("normal", "DMSans-VariableFont_opsz,wght.ttf"),
                          ("italic", "DMSans-Italic-VariableFont_opsz,wght.ttf")):
        paths = [os.path.join(package, "files", "dm-sans-%s-opsz-%s.woff2" % (s, slant)) for s in SUBSETS_DM_SANS]
        font = merge_subsets(paths)
        rename(font, [("DM Sans 9pt", "DM Sans"), ("DMSans9pt", "DMSans")])
        font.recalcTimestamp = False
        save(font, os.path.join(out, "DM_Sans", target))
    shutil.copyfile(os.path.join(package, "LICENSE"), os.path.join(out, "DM_Sans", "OFL.txt"))


def build_manrope(folder, licence, out):
    os.makedirs(out, exist_ok=True)
    shutil.copyfile(os.path.join(folder, "Manrope-Regular.ttf"), os.path.join(out, "Manrope-VariableFont_wght.ttf"))
    for weight in MANROPE_WEIGHTS:
        name = "Manrope-%s.ttf" % weight
        shutil.copyfile(os.path.join(folder, name), os.path.join(out, name))
    shutil.copyfile(licence, os.path.join(out, "Manrope-LICENSE.txt"))


def main(argv):
    if len(argv) != 5:
        sys.stderr.write(__doc__)
        return 2
    modules, manrope, manrope_licence, out = argv[1:]
    build_montserrat(modules, out)
    build_dm_sans(modules, out)
    build_manrope(manrope, manrope_licence, out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
