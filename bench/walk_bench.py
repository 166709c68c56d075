#!/usr/bin/env python3
"""Frame benchmark of a walk through every screen, offscreen and in a real window.

Walks every path of the README's "Reaching a screen directly" (`--open`, one app per path)
and the journeys of the real-window screen test that move between screens by taps alone
(the TV, mobile and internet pages with their demos and controls, the bundles overlay over
each page and demo, the promotion), each app pinned to two cores (taskset -c 0,1 unless
--cores says otherwise). Each journey runs offscreen (taps from --taps on the app's clock)
and in an X11 window of its own Xvfb (taps through the window system by xdotool; the Xvfb
pinned to the same cores, as a device's display server would share them).

Frames count from the home menu's `ready` on (the start-up is left out) and come from the
app's own --frame-stats: every event the main thread handled in a frame (the clock's step,
input, queued calls, painting). Reported per mode: the frames over the 41.7 ms of one
24-fps frame, each with its journey, the step it followed (the start, or the n-th press)
and how long after it; the 95th percentile; the worst frame and where it fell. Targets: no
frame over 41.7 ms, p95 <= 5 ms.

With several --app NAME=BINARY (say, a build before and after a change) every journey runs
once for each app in turn, so they share the same load; with --runs N the walk repeats and
the figures are the medians of the runs.

Usage: python3 bench/walk_bench.py [--build-dir build] [--app NAME=BINARY ...] [--mode offscreen|window|both]
                                   [--runs 1] [--only TEXT] [--cores 0,1] [--wait 5]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "screen"))
from home_screen_bench import ROOT, cache_value, find_content, percentile  # noqa: E402
import window_paint  # noqa: E402

BUDGET_MS = 1000 / 24
P95_TARGET_MS = 5.0
# Offscreen, the first tap of a journey falls this long after the start on the app's clock
# (the home menu is ready after about one and a half seconds); in a window the walk waits
# this long after the window appears.
FIRST_STEP_S = 5.0


def walk(wait):
    """The journeys: every --open path, then those of the screen test that only tap."""
    journeys = [{"name": "open " + p, "open": p, "steps": [window_paint.wait(wait)]}
                for p in window_paint.OPEN_PATHS]
    for group in ("offers", "tv", "mobile", "internet", "overlays"):
        for journey in window_paint.JOURNEYS[group]:
            if all(step[0] in ("tap", "wait") for step in journey["steps"]):
                journeys.append(journey)
    return journeys


def step_labels(journey):
    """What each stretch of frames follows: the start, then each tap in order."""
    labels = ["open " + journey["open"] if journey.get("open") else "home"]
    for step in journey["steps"]:
        if step[0] == "tap":
            labels.append(f"tap {len(labels)} at {step[1][0]},{step[1][1]}")
    return labels


def journey_seconds(journey):
    return sum(step[2] if step[0] == "tap" else step[1] for step in journey["steps"])


def command_for(binary, work, journey, stats, cores):
    command = ["taskset", "-c", cores, str(binary), "--windowed", "--storage-root", str(work / "storage"),
               "--data-dir", str(work / "data"), "--content-server=", "--frame-stats", str(stats)]
    if journey.get("open"):
        command += ["--open", journey["open"]]
    return command


def run_offscreen(binary, work, journey, stats, cores):
    taps, at = [], FIRST_STEP_S
    for step in journey["steps"]:
        if step[0] == "tap":
            taps.append(f"{step[1][0]},{step[1][1]}@{at:.2f}")
            at += step[2]
        else:
            at += step[1]
    command = command_for(binary, work, journey, stats, cores) + ["--quit-after", f"{at:.2f}"]
    if taps:
        command += ["--taps", ";".join(taps)]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    proc = subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                          timeout=at + 90)
    if proc.returncode != 0:
        sys.stderr.write(proc.stderr[-3000:])
        raise RuntimeError(f"the app exited with {proc.returncode}")


def run_window(binary, work, journey, stats, cores):
    display = window_paint.Display()
    subprocess.run(["taskset", "-p", "-c", cores, str(display.proc.pid)], stdout=subprocess.DEVNULL, check=True)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display.name)
    env.pop("WAYLAND_DISPLAY", None)
    # A safety net: the walk itself quits the app by its keys once the journey is done.
    command = command_for(binary, work, journey, stats, cores) + [
        "--quit-after", str(journey_seconds(journey) + FIRST_STEP_S + 60)]
    output = open(work / "output.txt", "wb")
    proc = subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT)
    driver = window_paint.Driver(display, proc, output)
    try:
        driver.find_window()
        time.sleep(FIRST_STEP_S)
        for step in journey["steps"]:
            driver.run(step)
    finally:
        driver.quit()
        display.close()
    if proc.returncode not in (0, -signal.SIGKILL):
        raise RuntimeError(f"the app exited with {proc.returncode}")


def read_stats(stats):
    """Frames from the home menu's ready on, each with the index of the stretch it is in
    (0 before the first press, n after the n-th) and its place within that stretch."""
    marks, frames = [], []
    for line in stats.read_text().splitlines():
        if line.startswith("# mark "):
            parts = line.split()
            marks.append((parts[2], int(parts[4])))
        elif line:
            frames.append(float(line))
    ready = [index for name, index in marks if name == "menu_ready"]
    if not ready:
        raise RuntimeError("the home menu never reported ready")
    presses = [index for name, index in marks if name == "press" and index >= ready[0]]
    starts = [ready[0]] + presses
    measured = []
    for index in range(ready[0], len(frames)):
        stretch = max(i for i, start in enumerate(starts) if start <= index)
        measured.append((frames[index], stretch, index - starts[stretch]))
    return measured


def run_journey(binary, content, journey, mode, cores):
    with tempfile.TemporaryDirectory(prefix="cirra-walk-bench-") as tmp:
        work = Path(tmp)
        shutil.copytree(content, work / "storage" / "cirra_assets")
        stats = work / "frames.txt"
        (run_offscreen if mode == "offscreen" else run_window)(binary, work, journey, stats, cores)
        return read_stats(stats)


def summarise(results):
    """results: [(journey, [(ms, stretch, frame in stretch)])] -> figures and late frames."""
    frames, late, worst = [], [], (0.0, ("", "", 0.0))
    for journey, measured in results:
        labels = step_labels(journey)
        for ms, stretch, offset in measured:
            frames.append(ms)
            where = (journey["name"], labels[min(stretch, len(labels) - 1)], offset / 24)
            if ms > BUDGET_MS:
                late.append((ms, where))
            if ms > worst[0]:
                worst = (ms, where)
    return {"frames": len(frames), "p95": percentile(frames, 0.95), "median": statistics.median(frames),
            "worst": worst, "late": sorted(late, reverse=True)}


def describe(where):
    journey, step, after = where
    return f"{journey} / {step} +{after:.2f} s"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--app", action="append", default=[], metavar="NAME=BINARY",
                        help="an app to walk (default: the build's cirra-tablet); repeat to compare")
    parser.add_argument("--mode", default="both", choices=["offscreen", "window", "both"])
    parser.add_argument("--runs", type=int, default=1)
    parser.add_argument("--only", help="only the journeys whose name contains this text")
    parser.add_argument("--cores", default="0,1", help="the cores the app (and its Xvfb) may use")
    parser.add_argument("--wait", type=float, default=5, help="seconds on each --open path")
    args = parser.parse_args()
    build_dir = (ROOT / args.build_dir).resolve()
    content = find_content(Path(cache_value(build_dir, "CIRRA_SAMPLE_CONTENT_DIR")))
    apps = [tuple(a.split("=", 1)) for a in args.app] or [("build", str(build_dir / "src" / "cirra-tablet"))]
    modes = ["offscreen", "window"] if args.mode == "both" else [args.mode]
    if "window" in modes and not (shutil.which("Xvfb") and shutil.which("xdotool")):
        raise SystemExit("the real-window walk needs Xvfb and xdotool (Debian packages xvfb, xdotool)")
    journeys = [j for j in walk(args.wait) if not args.only or args.only in j["name"]]

    figures = {(name, mode): [] for name, _ in apps for mode in modes}
    for run in range(args.runs):
        results = {key: [] for key in figures}
        for mode in modes:
            for journey in journeys:
                for name, binary in apps:
                    print(f"run {run + 1} {mode:9} {name:8} {journey['name']}", file=sys.stderr, flush=True)
                    for attempt in range(2):
                        try:
                            results[(name, mode)].append((journey, run_journey(binary, content, journey, mode,
                                                                               args.cores)))
                            break
                        except RuntimeError as why:
                            print(f"    {why}" + ("; once more" if attempt == 0 else "; left out"),
                                  file=sys.stderr, flush=True)
        for key, result in results.items():
            figures[key].append(summarise(result))

    for (name, mode), runs in figures.items():
        late = [len(r["late"]) for r in runs]
        p95 = statistics.median(r["p95"] for r in runs)
        worst = sorted(runs, key=lambda r: r["worst"][0])[len(runs) // 2]["worst"]
        print(f"\n== {name}, {mode}, cores {args.cores}, {len(journeys)} journeys, "
              f"{args.runs} run{'s' if args.runs > 1 else ''} (medians)")
        rows = [
            ("frames measured", f"{statistics.median(r['frames'] for r in runs):.0f}", "", True),
            ("frame time median", f"{statistics.median(r['median'] for r in runs):.2f} ms", "", True),
            ("frame time p95", f"{p95:.2f} ms", f"<= {P95_TARGET_MS:g} ms", p95 <= P95_TARGET_MS),
            ("frames over 41.7 ms", f"{statistics.median(late):g} (runs: {', '.join(map(str, late))})", "0",
             statistics.median(late) == 0),
            ("worst frame", f"{worst[0]:.2f} ms", "", True),
        ]
        for label, value, target, ok in rows:
            print(f"{label:22} {value:>28}  {target:9} {'' if not target else ('ok' if ok else 'MISSED')}")
        print(f"{'  in':22} {describe(worst[1])}")
        for index, r in enumerate(runs):
            for ms, where in r["late"]:
                print(f"  late, run {index + 1}: {ms:6.1f} ms  {describe(where)}")


if __name__ == "__main__":
    main()
