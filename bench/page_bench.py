#!/usr/bin/env python3
"""Frame benchmark of a page reached with --open.

Starts the app on the sample content, opens PATH as a shopper's taps would, stays for the
given time and reports the main-thread time per frame (the app's own --frame-stats) from
the last time the page reported itself settled (a frame-stats mark), so the entrance's
building is left out: median, 95th percentile and the worst frame, against the targets
(default: p95 <= 20 ms, every frame <= 41.7 ms, one 24-fps frame).

Usage: python3 bench/page_bench.py --open internet/multiple_devices [--mark internet_settled]
                                   [--build-dir build] [--seconds 30] [--p95 20] [--max 41.7]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from home_screen_bench import ROOT, cache_value, find_content, percentile


def run(binary: Path, content: Path, path: str, seconds: float, work: Path):
    storage = work / "storage"
    shutil.copytree(content, storage / "cirra_assets")
    stats = work / "frames.txt"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"), QT_MEDIA_BACKEND="ffmpeg")
    proc = subprocess.run([str(binary), "--windowed", "--storage-root", str(storage), "--data-dir", str(work / "data"),
                           "--content-server=", "--open", path, "--frame-stats", str(stats), "--quit-after",
                           str(seconds)], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          timeout=seconds + 60)
    if proc.returncode != 0:
        sys.stderr.write(proc.stderr[-4000:])
        raise SystemExit(f"the app exited with {proc.returncode}")
    marks, frames = [], []
    for line in stats.read_text().splitlines():
        if line.startswith("# mark "):
            parts = line.split()
            marks.append((parts[2], int(parts[4]) if len(parts) > 4 else 0))
        elif line:
            frames.append(float(line))
    return marks, frames


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--open", required=True, dest="path")
    parser.add_argument("--mark", default="internet_settled", help="the mark after which frames count")
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--p95", type=float, default=20)
    parser.add_argument("--max", type=float, default=41.7)
    args = parser.parse_args()
    build_dir = (ROOT / args.build_dir).resolve()
    content = find_content(Path(cache_value(build_dir, "CIRRA_SAMPLE_CONTENT_DIR")))
    with tempfile.TemporaryDirectory(prefix="cirra-page-bench-") as tmp:
        marks, frames = run(build_dir / "src" / "cirra-tablet", content, args.path, args.seconds, Path(tmp))
    settled = [index for name, index in marks if name == args.mark]
    if not settled:
        raise SystemExit(f"the page never reported {args.mark}; is {args.path} a page that does?")
    after = frames[settled[-1]:]
    if not after:
        raise SystemExit("no frames after the page settled; run longer")
    p95, worst = percentile(after, 0.95), max(after)
    rows = [
        ("frames after settling", f"{len(after)}", "", True),
        ("frame time median", f"{statistics.median(after):.2f} ms", "", True),
        ("frame time p95", f"{p95:.2f} ms", f"<= {args.p95:g} ms", p95 <= args.p95),
        ("worst frame", f"{worst:.2f} ms", f"<= {args.max:g} ms", worst <= args.max),
        ("frame time p95, whole run", f"{percentile(frames, 0.95):.2f} ms", "", True),
    ]
    for name, value, target, ok in rows:
        print(f"{name:28} {value:>12}  {target:10} {'' if not target else ('ok' if ok else 'MISSED')}")


if __name__ == "__main__":
    main()
