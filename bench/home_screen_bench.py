#!/usr/bin/env python3
"""Home-screen benchmark.

Starts the app on the sample content, stays on the home screen for 30 s with all four
videos playing and reports:
  - the time from process start to the home menu's `ready` (target <= 60 ms), as the median
    of --starts short runs each: first starts (a fresh copy of the content as a real folder,
    which the app moves into its versions) and restarts (content already moved in, as a
    kiosk starts every day), besides the figure of the 30 s run (a first start),
  - the main-thread time per frame, median and 95th percentile, from the app's own
    frame timing (--frame-stats; target p95 <= 3 ms, or <= 5 ms on two cores or fewer),
  - the app's CPU time per second of video against three anchors run in the same
    session on the same four videos: (a) ffmpeg decoding them at real-time speed (the
    floor; target <= 1.3x), (b) ffmpeg composing them into one 1280x800 BGRA picture at
    real-time speed (a naive software compositor; target <= 0.6x) and (c) GStreamer's
    compositor with avdec_h264 and videoconvert at 24 fps into a synced fakesink
    (target <= 0.8x),
  - the app's peak memory (target <= 110 MB),
  - the loop seams of the four home videos (bench_video_seam, where the build has it): over
    --seam-loops loops of each, no black frame and no frame shown more than twice in a row
    at a seam.

Usage: python3 bench/home_screen_bench.py [--build-dir build] [--seconds 30] [--starts 7]
       [--renderer raster|opengl]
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


def run_app(binary: Path, content: Path, seconds: float, work: Path, renderer: str):
    storage = work / "storage"
    if not (storage / "cirra_assets").exists():
        shutil.copytree(content, storage / "cirra_assets")
    stats = work / "frames.txt"
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    cpu_before, _ = child_usage()
    started = time.time()
    proc = subprocess.run([str(binary), "--windowed", "--storage-root", str(storage), "--data-dir", str(work / "data"),
                           "--content-server=", "--frame-stats", str(stats), "--quit-after", str(seconds)]
                          + (["--renderer", renderer] if renderer else []),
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


def start_times(binary: Path, content: Path, work: Path, renderer: str, count: int):
    """Median seconds from process start to the home menu's ready over `count` first starts
    (each on a fresh copy of the content) and over `count` restarts (on one copy that the
    first of them moved into the versions)."""
    first, again = [], []
    for i in range(count):
        first.append(run_app(binary, content, 0.5, work / f"first_{i}", renderer)["ready_s"])
    for _ in range(count):
        again.append(run_app(binary, content, 0.5, work / "first_0", renderer)["ready_s"])
    return statistics.median(first), statistics.median(again)


def cpu_of(commands):
    """CPU time of the commands run side by side to their end."""
    cpu_before, _ = child_usage()
    procs = [subprocess.Popen(c, stdout=subprocess.DEVNULL) for c in commands]
    for p in procs:
        p.wait()
        if p.returncode != 0:
            raise SystemExit(f"{' '.join(c for c in commands[0][:3])} ... exited with {p.returncode}")
    cpu_after, _ = child_usage()
    return cpu_after - cpu_before


FFMPEG = ["ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin"]
# Where the home screen shows its videos: the background over the whole stage and three
# panels of 385 x 222 in a row.
PANELS = [(20, 420), (447, 420), (875, 420)]


def run_ffmpeg_decode(videos, seconds: float):
    return cpu_of([FFMPEG + ["-re", "-stream_loop", "-1", "-i", v, "-t", str(seconds), "-f", "null", "-"]
                   for v in videos])


def run_ffmpeg_compose(videos, seconds: float):
    inputs = []
    for v in videos:
        inputs += ["-re", "-stream_loop", "-1", "-i", v]
    chain = ["[0:v]scale=1280:800,format=bgra[l0]"]
    for i, (x, y) in enumerate(PANELS, start=1):
        chain.append(f"[{i}:v]scale=385:222[p{i}]")
        chain.append(f"[l{i - 1}][p{i}]overlay={x}:{y}:format=rgb[l{i}]")
    chain.append(f"[l{len(PANELS)}]format=bgra[out]")
    return cpu_of([FFMPEG + inputs + ["-filter_complex", ";".join(chain), "-map", "[out]", "-t", str(seconds),
                                      "-f", "null", "-"]])


def looped_copies(videos, seconds: float, work: Path):
    """Each video repeated (stream copy, no re-encoding) to at least `seconds`, since
    gst-launch cannot loop a file by itself."""
    out = []
    for i, v in enumerate(videos):
        target = work / f"looped_{i}.mp4"
        subprocess.run(FFMPEG + ["-y", "-stream_loop", "-1", "-i", v, "-t", str(seconds), "-c", "copy", "-an",
                                 str(target)], check=True)
        out.append(str(target))
    return out


def run_gstreamer_compose(videos, seconds: float, work: Path):
    looped = looped_copies(videos, seconds, work)
    pads = ["sink_0::xpos=0", "sink_0::ypos=0", "sink_0::width=1280", "sink_0::height=800"]
    for i, (x, y) in enumerate(PANELS, start=1):
        pads += [f"sink_{i}::xpos={x}", f"sink_{i}::ypos={y}", f"sink_{i}::width=385", f"sink_{i}::height=222"]
    pipeline = ["compositor", "name=c", "background=black"] + pads + [
        "!", "video/x-raw,format=BGRA,width=1280,height=800,framerate=24/1", "!", "fakesink", "sync=true"]
    for i, v in enumerate(looped):
        pipeline += ["filesrc", f"location={v}", "!", "qtdemux", "!", "h264parse", "!", "avdec_h264", "!",
                     "videoconvert", "!", f"c.sink_{i}"]
    return cpu_of([["gst-launch-1.0", "-q"] + pipeline])


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--renderer", default="", help="passed to the app as --renderer (default: the app's own)")
    parser.add_argument("--starts", type=int, default=7, help="short runs for each start figure (0: none)")
    parser.add_argument("--seam-loops", type=int, default=20, help="loops of each video for the seam measure (0: none)")
    args = parser.parse_args()
    build_dir = (ROOT / args.build_dir).resolve()
    binary = build_dir / "src" / "cirra-tablet"
    content = find_content(Path(cache_value(build_dir, "CIRRA_SAMPLE_CONTENT_DIR")))
    videos = home_videos(content)
    with tempfile.TemporaryDirectory(prefix="cirra-bench-") as tmp:
        starts = start_times(binary, content, Path(tmp) / "starts", args.renderer, args.starts) if args.starts else None
        app = run_app(binary, content, args.seconds, Path(tmp), args.renderer)
        # The app's run starts the background video one second in; each anchor handles all
        # four videos for the same span.
        anchors = {
            "a": ("ffmpeg decode (a)", run_ffmpeg_decode(videos, args.seconds), 1.3),
            "b": ("ffmpeg compose (b)", run_ffmpeg_compose(videos, args.seconds), 0.6),
            "c": ("GStreamer compose (c)", run_gstreamer_compose(videos, args.seconds, Path(tmp)), 0.8),
        }
    frames = app["frames"]
    p95 = percentile(frames, 0.95)
    per_s = lambda cpu: cpu / args.seconds
    # A kiosk box may have two cores; there the frame has more to share its core with.
    p95_target = 5 if len(os.sched_getaffinity(0)) <= 2 else 3
    rows = [
        ("start to menu ready (this run)", f"{app['ready_s'] * 1000:.0f} ms", "", True),
        ("frame time median", f"{statistics.median(frames):.2f} ms", "", True),
        ("frame time p95", f"{p95:.2f} ms", f"<= {p95_target} ms", p95 <= p95_target),
        ("frames measured", f"{len(frames)}", "", True),
        ("app CPU per s of video", f"{per_s(app['cpu_s']):.3f} s", "", True),
    ]
    if starts:
        rows[1:1] = [(f"start to menu ready ({name})", f"{value * 1000:.0f} ms", "<= 60 ms", value <= 0.060)
                     for name, value in zip(("first start", "restart"), starts)]
    for name, cpu, _ in anchors.values():
        rows.append((f"{name} CPU per s", f"{per_s(cpu):.3f} s", "", True))
    for key, (name, cpu, target) in anchors.items():
        ratio = app["cpu_s"] / cpu if cpu > 0 else float("inf")
        rows.append((f"app / {name}", f"{ratio:.2f}x", f"<= {target}x", ratio <= target))
    rows.append(("peak memory", f"{app['peak_mb']:.0f} MB", "<= 110 MB", app["peak_mb"] <= 110))
    for name, value, target, ok in rows:
        print(f"{name:34} {value:>12}  {target:10} {'' if not target else ('ok' if ok else 'MISSED')}")
    seam = build_dir / "bench" / "bench_video_seam"
    if args.seam_loops > 0 and seam.exists():
        print("loop seams:", flush=True)
        env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
        subprocess.run([str(seam), "--loops", str(args.seam_loops)] + videos, env=env)


if __name__ == "__main__":
    main()
