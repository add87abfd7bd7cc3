"""Every character the page writes has a glyph in a font it ships.

The page's fonts are cut down to the characters it needs; a character cut
away would be drawn by whatever font a machine happens to have, or as a box.
This reads every text of the tables (captions, help lines, menus, the steps
window's words), adds the digits, signs and marks the boxes and the steps
write, and looks each one up in the cut-down fonts.

The formulas need a font with a MATH table that can still grow a radical and
brackets to the height of what they hold: subsetting may drop the table, or
the unencoded larger glyphs it names.

Usage: python3 fonts_check.py TABLES.js FONT.ttf...
"""
import json
import sys

from fontTools.ttLib import TTFont

# Digits (Western, Eastern Arabic, Persian), decimal points and the signs of
# numbers, formulas and the steps (✔ ✘ ⚠ marks, subscript bases, ∪ of sets).
WRITTEN = ("0123456789٠١٢٣٤٥٦٧٨٩۰۱۲۳۴۵۶۷۸۹.٫,،E+-−×÷·=≠<>≤≥±√∪^|(){}[]/:;…—“”«»"
           "₀₁₂₃₄₅₆₇₈₉✔✘⚠ abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZسصلوهـ")
# Characters that steer the text and draw nothing: line breaks, marks of
# direction, isolates, joiners.
INVISIBLE = {"\n", "\u200c", "\u200d", "\u200e", "\u200f", "\u2060",
             "\u2066", "\u2067", "\u2068", "\u2069"}


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


# What a formula's font must grow to fit its contents.
STRETCHED = "√()|{}[]"


def math_font_faults(fonts):
    """Why none of the fonts can lay out the formulas, or None."""
    faults = []
    for path, font in fonts:
        if "MATH" not in font:
            continue
        variants = font["MATH"].table.MathVariants
        cmap = font.getBestCmap()
        grown = {}
        if variants and variants.VertGlyphCoverage:
            for glyph, construction in zip(variants.VertGlyphCoverage.glyphs,
                                           variants.VertGlyphConstruction):
                grown[glyph] = len(construction.MathGlyphVariantRecord or []) > 1 or \
                    construction.GlyphAssembly is not None
        flat = [c for c in STRETCHED if not grown.get(cmap.get(ord(c)), False)]
        if not flat:
            return None
        faults.append(f"{path}: no larger forms of {' '.join(flat)}")
    return "; ".join(faults) or "no font has a MATH table"


def main():
    script = open(sys.argv[1], encoding="utf-8").read()
    start = script.index("Plandrix.tables = ") + len("Plandrix.tables = ")
    tables = json.loads(script[start:script.rindex(";")])
    needed = set(WRITTEN)
    for text in strings(tables):
        needed.update(text)
    needed -= INVISIBLE
    covered = set()
    fonts = [(path, TTFont(path)) for path in sys.argv[2:]]
    for _, font in fonts:
        covered.update(chr(c) for c in font.getBestCmap())
    missing = sorted(needed - covered)
    if missing:
        print("no glyph in the page's fonts for: " +
              ", ".join(f"U+{ord(c):04X} {c}" for c in missing))
        return 1
    fault = math_font_faults(fonts)
    if fault:
        print("the formulas' font: " + fault)
        return 1
    print(f"{len(needed)} characters, each with a glyph in {len(sys.argv) - 2} fonts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
