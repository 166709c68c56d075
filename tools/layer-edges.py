#!/usr/bin/env python3
"""Lists include edges between source layers and refuses what breaks the layer rule.

Usage: tools/layer-edges.py [--quiet] [src-dir]

Every quoted include is resolved as the compiler does: first beside the including file (a
relative include such as "../abstracts/AbstractSprite.h" names the file it climbs to), then
from the top of src. Exit status 1 when
  - an include climbs out of its folder with "..": it would reach past the layer's include
    root, which is what keeps an upward include from compiling;
  - an include points to a higher layer;
  - the top folders (the ones LAYERS lists) include each other in a cycle;
  - the feature folders of src/tablet/android (its root files count as one more folder)
    include each other in a cycle: they stack in one order, the composition on top.
With --quiet only what is refused is printed (the build runs it so).
"""
import collections
import pathlib
import posixpath
import re
import sys

# Lowest layer first; a file may include its own layer and any layer before it.
LAYERS = [
    ("platform", ["platform"]),
    ("services", ["ane", "content", "tracking", "address", "records", "utils"]),
    ("ui", ["abstracts", "components", "tablet", "gallery", "fps"]),
    ("app", ["app"]),
    ("contenttool", ["contenttool"]),
]
FOLDER_LAYER = {folder: rank for rank, (_, folders) in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
FEATURES = "tablet/android/"


def layer_of(relative):
    return FOLDER_LAYER.get(relative.split("/", 1)[0])


def top_folder(relative):
    return relative.split("/", 1)[0]


def feature_folder(relative):
    """The feature folder under tablet/android (its root files count as "tablet/android")."""
    if not relative.startswith(FEATURES):
        return None
    rest = relative[len(FEATURES):].split("/")
    return FEATURES + rest[0] if len(rest) > 1 else FEATURES.rstrip("/")


def resolve(src, relative, target):
    """The src-relative path the include names, and whether it climbs with "..". A name
    that leaves src altogether keeps its ".." (it belongs to no layer)."""
    climbs = ".." in target.split("/")
    beside = posixpath.normpath(posixpath.join(posixpath.dirname(relative), target))
    if climbs or (src / beside).is_file():
        return beside, climbs
    return posixpath.normpath(target), False


def cycles(graph):
    """The strongly connected components of more than one node, each sorted (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for other in sorted(graph[node]):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                other = stack.pop()
                on_stack.discard(other)
                component.append(other)
                if other == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(found)


def main(argv):
    quiet = "--quiet" in argv
    args = [a for a in argv if a != "--quiet"]
    src = pathlib.Path(args[0] if args else "src")
    refused = 0
    folders = collections.defaultdict(set)
    features = collections.defaultdict(set)
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = layer_of(relative)
        for written in INCLUDE.findall(path.read_text(encoding="utf-8")):
            target, climbs = resolve(src, relative, written)
            if climbs:
                refused += 1
                print(f"RELATIVE {relative} includes \"{written}\" ({target}): name it from the top of src")
            other = layer_of(target)
            if own is None or other is None:
                continue
            if top_folder(relative) != top_folder(target):
                folders[top_folder(relative)].add(top_folder(target))
            mine, theirs = feature_folder(relative), feature_folder(target)
            if mine and theirs and mine != theirs:
                features[mine].add(theirs)
            if other == own:
                continue
            upward = other > own
            refused += upward
            if upward or not quiet:
                mark = "UPWARD" if upward else "ok"
                print(f"{mark:6} {LAYERS[own][0]:8} -> {LAYERS[other][0]:8} {relative} includes {written}")
    for component in cycles(folders):
        refused += 1
        print("CYCLE   between folders: " + " <-> ".join(component))
    for component in cycles(features):
        refused += 1
        print("CYCLE   between feature folders: " + " <-> ".join(component))
    return 1 if refused else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
