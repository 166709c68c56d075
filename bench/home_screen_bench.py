#!/usr/bin/env python3
"""Home-screen benchmark.

Starts the app on the sample content, stays on the home screen for 30 s with all four
videos playing and reports:
  - the time from process start to the home menu's `ready` (target <= 1.5 s),
  - the main-thread time per frame, median and 95th percentile, from the app's own
    frame timing (--frame-stats; target p95 <= 10 ms at 1280x800),
  - the app's total CPU time against ffmpeg decoding the same four videos at real-time
    speed side by side in the same run (target <= 1.5x),
  - the app's peak memory (target <= 300 MB).

Usage: python3 bench/home_screen_bench.py [--build-dir build] [--seconds 30]
"""

import argparse
import json
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def cache_value(build_dir: Path, key: str) -> str:
    for line in (build_dir / "CMakeCache.txt").read_text().splitlines():
        if line.startswith(key + ":"):
            return line.split("=", 1)[1]
    raise SystemExit(f"{key} is not in {build_dir}/CMakeCache.txt; configure the build first")


def find_content(sample_dir: Path) -> Path:
    for document in sorted(sample_dir.rglob("document.json")):
        return document.parent
    raise SystemExit(f"no document.json under {sample_dir}; build the sample content first")


def home_videos(content: Path) -> list:
    glob = json.loads((content / "document.json").read_text())["global"]
    paths = [glob["homePageVideo"]] + [glob[k][0] for k in ("video_1_src", "video_2_src", "video_3_src")]
    return [str(content / p) for p in paths]


def percentile(values, fraction):
    ordered = sorted(values)
    index = min(len(ordered) - 1, max(0, round(fraction * (len(ordered) - 1))))
    return ordered[index]


def child_usage():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def run_app(binary: Path, content: Path, seconds: float, work: Path):
    storage = work / "storage"
    shutil.copytree(content, storage / "cirra_assets")
    stats = work / "frames.txt"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"),
               QT_MEDIA_BACKEND="ffmpeg")
    cpu_before, _ = child_usage()
    started = time.time()
    proc = subprocess.run([str(binary), "--windowed", "--storage-root", str(storage), "--data-dir", str(work / "data"),
                           "--content-server=", "--frame-stats", str(stats), "--quit-after", str(seconds)],
                          env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          timeout=seconds + 60)
    cpu_after, peak_kb = child_usage()
    if proc.returncode != 0:
        sys.stderr.write(proc.stderr[-4000:])
        raise SystemExit(f"the app exited with {proc.returncode}")
    marks, frames = {}, []
    for line in stats.read_text().splitlines():
        if line.startswith("# mark "):
            name, epoch_ms = line.split()[2:4]
            marks[name] = int(epoch_ms) / 1000.0
        elif line:
            frames.append(float(line))
    if "menu_ready" not in marks:
        raise SystemExit("the home menu never reported ready")
    return {"ready_s": marks["menu_ready"] - started, "frames": frames, "cpu_s": cpu_after - cpu_before,
            "peak_mb": peak_kb / 1024.0}


def run_ffmpeg(videos, seconds: float):
    cpu_before, _ = child_usage()
    procs = [subprocess.Popen(["ffmpeg", "-hide_banner", "-loglevel", "error", "-re", "-stream_loop", "-1", "-i", v,
                               "-t", str(seconds), "-f", "null", "-"]) for v in videos]
    for p in procs:
        p.wait()
    cpu_after, _ = child_usage()
    return cpu_after - cpu_before


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--seconds", type=float, default=30)
    args = parser.parse_args()
    build_dir = (ROOT / args.build_dir).resolve()
    binary = build_dir / "src" / "cirra-tablet"
    content = find_content(Path(cache_value(build_dir, "CIRRA_SAMPLE_CONTENT_DIR")))
    with tempfile.TemporaryDirectory(prefix="cirra-bench-") as tmp:
        app = run_app(binary, content, args.seconds, Path(tmp))
    # The app's run starts the background video one second in; ffmpeg decodes all four
    # for the same span, which is the floor that decoding sets.
    ffmpeg_cpu = run_ffmpeg(home_videos(content), args.seconds)
    frames = app["frames"]
    ratio = app["cpu_s"] / ffmpeg_cpu if ffmpeg_cpu > 0 else float("inf")
    rows = [
        ("start to menu ready", f"{app['ready_s']:.2f} s", "<= 1.5 s", app["ready_s"] <= 1.5),
        ("frame time median", f"{statistics.median(frames):.2f} ms", "", True),
        ("frame time p95", f"{percentile(frames, 0.95):.2f} ms", "<= 10 ms", percentile(frames, 0.95) <= 10),
        ("frames measured", f"{len(frames)}", "", True),
        ("app CPU time", f"{app['cpu_s']:.2f} s", "", True),
        ("ffmpeg CPU time (4 videos)", f"{ffmpeg_cpu:.2f} s", "", True),
        ("app / ffmpeg CPU", f"{ratio:.2f}x", "<= 1.5x", ratio <= 1.5),
        ("peak memory", f"{app['peak_mb']:.0f} MB", "<= 300 MB", app["peak_mb"] <= 300),
    ]
    for name, value, target, ok in rows:
        print(f"{name:28} {value:>12}  {target:10} {'' if not target else ('ok' if ok else 'MISSED')}")


if __name__ == "__main__":
    main()
