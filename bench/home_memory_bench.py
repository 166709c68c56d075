#!/usr/bin/env python3
"""Home-screen memory benchmark.

Starts the app on the sample content, leaves it on the home screen with its four videos
playing and samples its resident memory (VmRSS) every few seconds. Reports the memory at
one second, at minute 2 and at the end, and the growth from minute 2 to the end as a
share of the minute-2 figure (target: below 2 % over 30 minutes).

Usage: python3 bench/home_memory_bench.py [--build-dir build] [--minutes 30] [--every 10]
                                          [--storage-root DIR] [--env NAME=VALUE]...
                                          [--under "heaptrack -o FILE"]
(--storage-root: a copy of the sample content's storage, so that another instance may run
on the build's own while this one measures; --env: a variable for the app, such as
MALLOC_ARENA_MAX=2; --under: a command the app runs under, such as a heap profiler, whose
child is the app; its memory is then measured on that child)
"""

import argparse
import shlex
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def rss_mb(pid: int) -> float:
    for line in Path(f"/proc/{pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def app_pid(process: subprocess.Popen, under: bool) -> int:
    """The app's own process: the one started, or the app among the wrapper's descendants."""
    if not under:
        return process.pid
    for _ in range(100):
        pending = [process.pid]
        while pending:
            pid = pending.pop()
            try:
                if Path(f"/proc/{pid}/comm").read_text().strip().startswith("cirra-tablet"):
                    return pid
                pending += map(int, Path(f"/proc/{pid}/task/{pid}/children").read_text().split())
            except FileNotFoundError:
                pass
        time.sleep(0.1)
    raise RuntimeError("the wrapper started no app")


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=str(ROOT / "build"))
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--every", type=float, default=10)
    parser.add_argument("--storage-root", default=None)
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--under", default="")
    args = parser.parse_args()
    build = Path(args.build_dir)
    storage = Path(args.storage_root) if args.storage_root else build / "sample-content" / "storage"
    seconds = args.minutes * 60
    env = {"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"}
    env.update(item.split("=", 1) for item in args.env)
    with tempfile.TemporaryDirectory() as data:
        app = subprocess.Popen(
            shlex.split(args.under) + [str(build / "src" / "cirra-tablet"), "--windowed", "--data-dir", data,
             "--storage-root", str(storage), "--content-server", "",
             "--quit-after", str(int(seconds) + 5)],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            env=env)
        start = time.monotonic()
        pid = app_pid(app, bool(args.under))
        samples = []
        try:
            time.sleep(1)
            while time.monotonic() - start < seconds and app.poll() is None:
                samples.append((time.monotonic() - start, rss_mb(pid)))
                print(f"{samples[-1][0]:7.0f} s  {samples[-1][1]:7.1f} MB", flush=True)
                time.sleep(args.every)
        finally:
            app.terminate()
            app.wait()
    if not samples:
        print("the app ended before the first sample", file=sys.stderr)
        return 1
    at2 = min(samples, key=lambda s: abs(s[0] - 120))
    end = samples[-1]
    print(f"RSS at 1 s: {samples[0][1]:.1f} MB; at {at2[0]:.0f} s: {at2[1]:.1f} MB; "
          f"at {end[0]:.0f} s: {end[1]:.1f} MB; growth since minute 2: "
          f"{(end[1] - at2[1]) / at2[1] * 100:+.2f} %")
    return 0


if __name__ == "__main__":
    sys.exit(main())
