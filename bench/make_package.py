#!/usr/bin/env python3
"""Writes a content package for the update benchmark, the same bytes on every run: about
TARGET_MB of files of mixed sizes under cirra_assets/ (videos, pictures, documents), or with
"small:COUNT" that many small documents (100 to 2,000 bytes), where the cost per entry shows.

Usage: make_package.py FOLDER [TARGET_MB | small:COUNT]
"""
import json
import os
import random
import sys

# (folder, extension, count, smallest, largest, compressible)
KINDS = [
    ("videos", "mp4", 30, 2_000_000, 7_000_000, False),
    ("images", "png", 600, 20_000, 300_000, False),
    ("images/thumbs", "jpg", 1500, 2_000, 20_000, False),
    ("text", "json", 800, 500, 30_000, True),
]


def text_bytes(rng, size):
    words = ["cirra", "tv", "internet", "record", "series", "offer", "channel", "speed", "wifi", "bundle"]
    out = []
    total = 0
    while total < size:
        entry = json.dumps({"id": rng.randrange(10**6), "title": " ".join(rng.choices(words, k=6))})
        out.append(entry)
        total += len(entry) + 1
    return ("\n".join(out))[:size].encode()


def small_files(folder, count):
    rng = random.Random(20270102)
    for index in range(count):
        path = os.path.join(folder, "cirra_assets", "small", f"{index % 100:02d}", f"item_{index:05d}.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text_bytes(rng, rng.randint(100, 2_000)))
    print(f"make_package: {count} small files in {folder}")


def main():
    folder = sys.argv[1]
    if len(sys.argv) > 2 and sys.argv[2].startswith("small:"):
        return small_files(folder, int(sys.argv[2][len("small:"):]))
    target = int(sys.argv[2]) * 1_000_000 if len(sys.argv) > 2 else 200_000_000
    rng = random.Random(20261222)
    planned = [(kind, rng.randint(kind[3], kind[4])) for kind in KINDS for _ in range(kind[2])]
    scale = target / sum(size for _, size in planned)
    written = 0
    for index, ((sub, ext, _, _, _, compressible), size) in enumerate(planned):
        size = max(1, int(size * scale))
        path = os.path.join(folder, "cirra_assets", sub, f"item_{index:05d}.{ext}")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text_bytes(rng, size) if compressible else rng.randbytes(size))
        written += size
    print(f"make_package: {len(planned)} files, {written / 1e6:.1f} MB in {folder}")


if __name__ == "__main__":
    main()
