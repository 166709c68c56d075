# Builds the superscript face from a TrueType face: every glyph that prices and marks use
# (printable ASCII and a few currency and legal signs) is redrawn smaller and raised so that
# its top meets the top of the base face's figures, and stays under its own code point.
# Text set in the face therefore reads as superscript without any markup, as in "$49" + "99".
# Usage: /usr/bin/python3 tools/make-superscript-font.py SRC DST "Family Name"
#        (needs python3-fonttools)
import sys

from fontTools import subset
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

SCALE = 0.6
CHARACTERS = [chr(c) for c in range(0x20, 0x7F)] + list("¢£¥€©®™°")


def keep_characters(font):
    options = subset.Options()
    options.hinting = False  # the base face's hints fit full-size outlines only
    options.layout_features = []
    options.drop_tables += ["GPOS", "GSUB", "GDEF", "kern", "MATH", "FFTM"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text="".join(CHARACTERS))
    subsetter.subset(font)


def raise_and_shrink(font):
    glyph_set = font.getGlyphSet()
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    figure_top = glyf["zero"].yMax
    lift = figure_top - figure_top * SCALE
    drawn = {}
    for name in font.getGlyphOrder():
        pen = TTGlyphPen(None)
        glyph_set[name].draw(TransformPen(pen, (SCALE, 0, 0, SCALE, 0, lift)))
        drawn[name] = pen.glyph()
    for name, glyph in drawn.items():
        glyph.recalcBounds(glyf)
        glyf[name] = glyph
        advance, _ = hmtx[name]
        hmtx[name] = (round(advance * SCALE), getattr(glyph, "xMin", 0))


def rename(font, family):
    for rec in font["name"].names:
        if rec.nameID in (1, 4, 16, 21):
            rec.string = family
        elif rec.nameID == 6:
            rec.string = family.replace(" ", "")
        elif rec.nameID in (2, 17, 22):
            rec.string = "Regular"
        elif rec.nameID == 3:
            rec.string = family + " (superscript forms of DejaVu Sans)"
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection & ~0b100001) | 0b1000000
    os2.usWeightClass = 400
    font["head"].macStyle = 0


def main():
    src, dst, family = sys.argv[1:4]
    font = TTFont(src)
    keep_characters(font)
    raise_and_shrink(font)
    rename(font, family)
    font.save(dst)


if __name__ == "__main__":
    main()
