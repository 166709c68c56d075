#!/usr/bin/env python3
"""Lists include edges between source layers and flags the ones that point upward.

Usage: tools/layer-edges.py [src-dir]   (exit status 1 when an upward edge exists)
"""
import pathlib
import re
import sys

# Lowest layer first; a file may include its own layer and any layer before it.
LAYERS = [
    ("platform", ["platform"]),
    ("services", ["ane", "content", "tracking", "address", "records", "utils"]),
    ("ui", ["abstracts", "components", "views", "tablet", "gallery", "fps"]),
    ("app", ["app"]),
    ("contenttool", ["contenttool"]),
]
FOLDER_LAYER = {folder: rank for rank, (_, folders) in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(relative):
    top = relative.split("/", 1)[0]
    return FOLDER_LAYER.get(top)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    upward = 0
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = layer_of(relative)
        for target in INCLUDE.findall(path.read_text(encoding="utf-8")):
            other = layer_of(target)
            if own is None or other is None or other == own:
                continue
            mark = "UPWARD" if other > own else "ok"
            upward += other > own
            print(f"{mark:6} {LAYERS[own][0]:8} -> {LAYERS[other][0]:8} {relative} includes {target}")
    return 1 if upward else 0


if __name__ == "__main__":
    sys.exit(main())
