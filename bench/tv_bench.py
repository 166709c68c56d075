#!/usr/bin/env python3
"""Frame benchmark of a screen that `--open PATH` reaches, with scripted taps.

Starts the app on the sample content, opens PATH once the home menu is ready, plays the
scripted taps (`--taps`, as the app takes them: "x,y@seconds;..."), and reports for the
frames after `--settle` seconds (the entrance and the taps done):
  - the main-thread time per frame, median, 95th percentile and maximum, from the app's
    own frame timing (--frame-stats; targets: p95 <= 20 ms, no frame over the 41.7 ms
    budget of 24 fps),
  - the app's peak memory,
  - the video files the app holds open midway through the measured span (one per video
    stream opened and not closed; a paused stream stays open but decodes nothing).

The default is the record-several-shows demonstration with its whole stack of six shows
added by five taps on its plus sign.

Usage: python3 bench/tv_bench.py [--build-dir build] [--open PATH] [--taps TAPS]
                                   [--seconds 30] [--settle 8]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from home_screen_bench import cache_value, child_usage, find_content, percentile  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
BUDGET_MS = 1000 / 24
PLUS = "953,568"
FULL_STACK_TAPS = ";".join(f"{PLUS}@{3 + 0.5 * i}" for i in range(5))


def open_videos(pid: int) -> int:
    count = 0
    for fd in Path(f"/proc/{pid}/fd").iterdir():
        try:
            if os.readlink(fd).endswith(".mp4"):
                count += 1
        except OSError:
            pass
    return count


def run_app(binary: Path, content: Path, args, work: Path):
    storage = work / "storage"
    shutil.copytree(content, storage / "cirra_assets")
    stats = work / "frames.txt"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"),
               QT_MEDIA_BACKEND="ffmpeg")
    command = [str(binary), "--windowed", "--storage-root", str(storage), "--data-dir", str(work / "data"),
               "--content-server=", "--open", args.open, "--frame-stats", str(stats),
               "--quit-after", str(args.seconds)]
    if args.taps:
        command += ["--taps", args.taps]
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    # The application clock follows real time: midway through the measured span.
    time.sleep(args.settle + (args.seconds - args.settle) / 2)
    videos = open_videos(proc.pid) if proc.poll() is None else -1
    _, err = proc.communicate(timeout=args.seconds + 60)
    _, peak_kb = child_usage()
    if proc.returncode != 0:
        sys.stderr.write(err[-4000:])
        raise SystemExit(f"the app exited with {proc.returncode}")
    frames = [float(line) for line in stats.read_text().splitlines() if line and not line.startswith("#")]
    return frames, peak_kb / 1024.0, videos


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--open", default="tv/record_multiple_shows")
    parser.add_argument("--taps", default=None, help="default: the full stack for tv/record_multiple_shows")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--settle", type=float, default=8)
    args = parser.parse_args()
    if args.taps is None:
        args.taps = FULL_STACK_TAPS if args.open == "tv/record_multiple_shows" else ""
    build_dir = (ROOT / args.build_dir).resolve()
    binary = build_dir / "src" / "cirra-tablet"
    content = find_content(Path(cache_value(build_dir, "CIRRA_SAMPLE_CONTENT_DIR")))
    with tempfile.TemporaryDirectory(prefix="cirra-tv-bench-") as tmp:
        frames, peak_mb, videos = run_app(binary, content, args, Path(tmp))
    measured = frames[int(args.settle * 24):]
    if not measured:
        raise SystemExit("no frames after the settle time")
    p95 = percentile(measured, 0.95)
    worst = max(measured)
    rows = [
        ("path", args.open, "", True),
        ("frames measured", f"{len(measured)}", "", True),
        ("frame time median", f"{statistics.median(measured):.2f} ms", "", True),
        ("frame time p95", f"{p95:.2f} ms", "<= 20 ms", p95 <= 20),
        ("frame time max", f"{worst:.2f} ms", f"<= {BUDGET_MS:.1f} ms", worst <= BUDGET_MS),
        ("frames over budget", f"{sum(f > BUDGET_MS for f in measured)}", "0", worst <= BUDGET_MS),
        ("peak memory", f"{peak_mb:.0f} MB", "", True),
        ("video files open", f"{videos}", "", True),
    ]
    for name, value, target, ok in rows:
        print(f"{name:22} {value:>26}  {target:10} {'' if not target else ('ok' if ok else 'MISSED')}")


if __name__ == "__main__":
    main()
