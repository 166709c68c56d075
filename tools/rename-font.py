# Rewrites the family names of a font file so that Qt registers it under the given face name.
# Usage: /usr/bin/python3 tools/rename-font.py SRC DST "Family Name"   (needs python3-fonttools)
import sys
from fontTools.ttLib import TTFont
src, dst, family = sys.argv[1:4]
f = TTFont(src)
for rec in f["name"].names:
    if rec.nameID in (1, 4, 16, 21):
        rec.string = family
    elif rec.nameID == 6:
        rec.string = family.replace(" ", "")
    elif rec.nameID in (2, 17, 22):
        rec.string = "Regular"
if "OS/2" in f:
    f["OS/2"].fsSelection = (f["OS/2"].fsSelection & ~0b100001) | 0b1000000
    f["OS/2"].usWeightClass = 400
f["head"].macStyle = 0
f.save(dst)
