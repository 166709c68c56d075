#!/usr/bin/env python3
"""Start time and the longest main-thread frame with one very long text in the document.

For each case one value of the sample document.json is replaced by a text of the given
length; the app starts on it (sample content, no content server) and stays for a few seconds
past its home menu. Prints, per case, the time from process start to the home menu's `ready`
and the longest frame of the main thread after it, then whether both stay under the target
(start <= 1.5 s more than the unchanged document, no frame over 1 s).

Usage: python3 bench/long_text_bench.py [--build-dir build] [--case NAME]...
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from home_screen_bench import ROOT, cache_value, find_content

STAY_SECONDS = 4
DEADLINE_SECONDS = 300
FRAME_LIMIT_MS = 1000

# name: (path in the document, length of the text put there)
CASES = {
    "unchanged": (None, 0),
    "channel name 4M": (("sections", "bundles", "details", "channel_overview", "channels", 0, "name"), 4_000_000),
    "promotion description 8M": (("sections", "promo", "desc"), 8_000_000),
    "promotion button description 8M": (("global", "promoButtonDescCopy"), 8_000_000),
    "promotion call to action 500k": (("global", "promoButtonCtaCopy"), 500_000),
    "tap hint 500k": (("sections", "tv", "details", 0, "interactionData", "keepSeries", "tapCtaCopy"), 500_000),
}


def set_at(document, path, value):
    node = document
    for key in path[:-1]:
        if isinstance(node, list) and isinstance(key, str):
            # A details list is addressed by the record's id.
            node = next(element for element in node if element.get("id") == key)
        else:
            node = node[key]
    node[path[-1]] = value


def run_case(binary: Path, content: Path, path, length: int, work: Path) -> dict:
    storage = work / "storage"
    shutil.copytree(content, storage / "cirra_assets")
    if path:
        document_file = storage / "cirra_assets" / "document.json"
        document = json.loads(document_file.read_text())
        set_at(document, path, "W" * length)
        document_file.write_text(json.dumps(document))
    stats = work / "frames.txt"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    started = time.time()
    # The app quits on its own clock: long enough for any start, then a few seconds more.
    proc = subprocess.run([str(binary), "--windowed", "--storage-root", str(storage), "--data-dir",
                           str(work / "data"), "--content-server=", "--frame-stats", str(stats),
                           "--quit-after", str(STAY_SECONDS)],
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          timeout=DEADLINE_SECONDS)
    if proc.returncode != 0:
        sys.stderr.write(proc.stderr[-4000:])
        raise SystemExit(f"the app exited with {proc.returncode}")
    marks, frames = {}, []
    for line in stats.read_text().splitlines():
        if line.startswith("# mark "):
            name, epoch_ms, closed = line.split()[2:5]
            marks[name] = (int(epoch_ms) / 1000.0, int(closed))
        elif line:
            frames.append(float(line))
    if "menu_ready" not in marks:
        raise SystemExit("the home menu never reported ready")
    ready_at, ready_frame = marks["menu_ready"]
    lines = [l for l in proc.stderr.splitlines() if "longer than" in l or "cut" in l]
    return {"ready_s": ready_at - started, "longest_ms": max(frames[ready_frame:], default=0.0),
            "log": lines[:2]}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build")
    parser.add_argument("--case", action="append", choices=sorted(CASES))
    args = parser.parse_args()
    build = (ROOT / args.build_dir).resolve()
    binary = build / "src" / "cirra-tablet"
    content = find_content(Path(cache_value(build, "CIRRA_SAMPLE_CONTENT_DIR")))
    names = args.case or list(CASES)
    if "unchanged" not in names:
        names.insert(0, "unchanged")
    base = None
    failed = False
    for name in names:
        path, length = CASES[name]
        with tempfile.TemporaryDirectory(prefix="cirra-long-text-") as work:
            result = run_case(binary, content, path, length, Path(work))
        base = result["ready_s"] if base is None else base
        ok = result["ready_s"] <= base + 1.5 and result["longest_ms"] <= FRAME_LIMIT_MS
        failed |= not ok
        print(f"{name:34s} ready {result['ready_s']:7.2f} s  longest frame after it {result['longest_ms']:8.1f} ms"
              f"  {'ok' if ok else 'OVER'}  {' | '.join(result['log'])}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
