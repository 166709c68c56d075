#!/usr/bin/env python3
"""Fault injection against the built app, as an outside tester would: mutated content
documents and hostile files where the app reads its queue. A long run, outside CI.

Scenarios (each prints one line of figures):
  documents  N copies of the sample document.json, each with one value replaced by a value of
             the wrong kind or out of range (null, a number for a text, 1e308, -1, a huge
             text, an empty list, a missing key). Each starts the app on it for a few seconds.
             Counts crashes (killed by a signal), hangs (no exit by the deadline), "held"
             runs (the main thread held more than 1 s at start: the home menu ready more than
             1 s later than on the unchanged document, or one frame longer than 1 s), and
             "silent" runs: no log line names the key or the value the app could not use.
  reads      tracking.json as a FIFO, and as a link to /dev/zero: the app must start, not
             hang, and stay under 400 MB.

Usage: python3 bench/fault_injection.py [--build-dir build] [--documents 300] [--jobs 6]
                                        [--seed 1] [--only documents|reads]
"""

import argparse
import concurrent.futures
import copy
import json
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from home_screen_bench import ROOT, cache_value, find_content

RUN_SECONDS = 3
DEADLINE_SECONDS = 30
MEMORY_LIMIT_MB = 400
HOLD_LIMIT_S = 1.0

# Keys of the sample document that no screen reads: nothing can degrade when they change.
UNREAD_KEYS = {"video_1_hit_points", "video_2_hit_points", "video_3_hit_points", "secondsOfScrnBurnDelay",
               "filters", "flash_video", "attract_loop_loop_position", "attract_loop_restart_position",
               "tapToSee", "upTo", "tapCta2", "videoLarge", "headingRed", "legal_misc", "commingsoon"}
# The same, for a key read elsewhere: (the record's key, the key no screen reads in it).
UNREAD_IN = {("liveStreaming", "featureVideo")}
# Keys the readers take as optional: without one the screen leaves its thing out (no
# upgrade prompt or link, no tap hint, no second logo, no detail video band),
# as the content chose.
OPTIONAL_KEYS = {"upgradeMessage", "upgradeCta", "upgradeUrl", "upgradeNewAppIcon", "tapCtaCopy",
                 "cirraKelvraLogo", "detailsLogo", "featureVideo"}

WRONG_VALUES = [None, 1e308, -1, -1e308, 0, "", "x" * 100000, "x" * 4000000, [], {}, True, "1e+308",
                12345678901234567890]


def leaves(node, path=()):
    """Every (path, value) below node; lists by index."""
    if isinstance(node, dict):
        for key, value in node.items():
            yield from leaves(value, path + (key,))
    elif isinstance(node, list):
        for index, value in enumerate(node):
            yield from leaves(value, path + (index,))
    else:
        yield path, node


def set_at(document, path, value, remove=False):
    node = document
    for step in path[:-1]:
        node = node[step]
    if remove and isinstance(node, dict):
        del node[path[-1]]
    else:
        node[path[-1]] = value


def kind(value):
    if isinstance(value, bool):
        return "boolean"
    if isinstance(value, (int, float)):
        return "number"
    return type(value).__name__


def mutation_class(path, old, new, remove):
    """What the app is expected to notice: a removed key, a value of another kind, or a
    number no screen can use. Another text in a text field is content, not a fault."""
    if any(step in UNREAD_KEYS for step in path) or any(a in path and b in path for a, b in UNREAD_IN):
        return None
    if remove or new is None:
        if path[-1] in OPTIONAL_KEYS:
            return None
        # The document's rules read null as missing, and a missing switch as false: an
        # ordinary choice of the document, not a fault.
        return None if kind(old) == "boolean" else "removed"
    if kind(old) == "str" and (kind(new) == "boolean" or (kind(new) == "number" and abs(new) < 1e15)):
        return None  # a switch or a plain number in a text field is shown as written
    if kind(old) == "boolean" and kind(new) == "number" and new in (0, 1):
        return None  # 0 and 1 are a switch's off and on
    if kind(old) != kind(new):
        return "wrong kind"
    if kind(new) == "number" and abs(new) >= 1e300:
        return "out of range"
    return None


def wrong_value_for(value, rng):
    choices = [v for v in WRONG_VALUES if type(v) is not type(value) or v != value]
    return rng.choice(choices)


def hold_of(stats: Path, started: float):
    """(seconds from start to the home menu's ready or None, longest frame in s) from a
    frame-stats file."""
    ready, longest = None, 0.0
    if not stats.exists():
        return ready, longest
    for line in stats.read_text().splitlines():
        if line.startswith("# mark menu_ready "):
            ready = int(line.split()[3]) / 1000.0 - started
        elif line and not line.startswith("#"):
            longest = max(longest, float(line) / 1000.0)
    return ready, longest


def run_app(binary: Path, storage: Path, data: Path, extra=(), seconds=RUN_SECONDS):
    """Runs the app headless; returns (exit status or None for a hang, stderr, peak MB)."""
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    args = [str(binary), "--windowed", "--storage-root", str(storage), "--data-dir", str(data),
            "--content-server=", "--quit-after", str(seconds), *extra]
    # Peak memory of this one child: run it under /usr/bin/time's format, which reports it.
    timed = ["/usr/bin/time", "-f", "PEAK_KB %M", *args]
    # A session of its own, so that a hung run is killed whole: the app, not only `time`.
    proc = subprocess.Popen(timed, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
                            errors="replace", start_new_session=True)
    try:
        _, stderr = proc.communicate(timeout=DEADLINE_SECONDS)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        return None, "", 0
    peak_kb = 0
    lines = []
    for line in stderr.splitlines():
        if line.startswith("PEAK_KB "):
            peak_kb = int(line.split()[1])
        elif line.startswith("Command terminated by signal"):
            return -int(line.split()[-1]), "\n".join(lines), peak_kb / 1024
        else:
            lines.append(line)
    return proc.returncode, "\n".join(lines), peak_kb / 1024


def lay_out(content: Path, storage: Path) -> Path:
    """A content folder of hard links to the sample's files: regular files, copied in no time."""
    target = storage / "cirra_assets"
    shutil.copytree(content, target, copy_function=os.link)
    return target


def document_case(binary: Path, content: Path, document: dict, path, value, remove, work: Path):
    storage = work / "storage"
    folder = lay_out(content, storage)
    mutated = copy.deepcopy(document)
    set_at(mutated, path, value, remove)
    # A new file in place of the link: the sample's own document stays as it is.
    (folder / "document.json").unlink()
    (folder / "document.json").write_text(json.dumps(mutated))
    started = time.time()
    status, log, _ = run_app(binary, storage, work / "data", ["--frame-stats", str(work / "frames.txt")])
    hold = hold_of(work / "frames.txt", started)
    # The line may name the key, or the value it could not use (a file that does not open).
    key = next((str(step) for step in reversed(path) if isinstance(step, str)), "")
    named = key in log or (isinstance(value, str) and len(value) >= 3 and value[:40] in log)
    shutil.rmtree(work, ignore_errors=True)
    return status, named, hold


def unchanged_ready(binary: Path, content: Path, work: Path) -> float:
    """Seconds from start to the home menu's ready on the sample document as it is."""
    storage = work / "storage"
    lay_out(content, storage)
    started = time.time()
    run_app(binary, storage, work / "data", ["--frame-stats", str(work / "frames.txt")])
    ready, _ = hold_of(work / "frames.txt", started)
    shutil.rmtree(work, ignore_errors=True)
    if ready is None:
        raise SystemExit("the home menu never reported ready on the unchanged document")
    return ready


def documents(binary: Path, content: Path, count: int, jobs: int, seed: int):
    rng = random.Random(seed)
    document = json.loads((content / "document.json").read_text())
    candidates = list(leaves(document))
    cases = []
    for _ in range(count):
        path, value = rng.choice(candidates)
        remove = rng.random() < 0.2 and isinstance(path[-1], str)
        cases.append((path, None if remove else wrong_value_for(value, rng), remove, value))
    crashes, hangs, held = [], [], []
    silent = {"removed": [], "wrong kind": [], "out of range": []}
    expected = {name: 0 for name in silent}
    with tempfile.TemporaryDirectory(prefix="cirra-faults-") as tmp, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        base = unchanged_ready(binary, content, Path(tmp) / "unchanged")
        futures = {pool.submit(document_case, binary, content, document, p, v, r, Path(tmp) / str(i)): (p, v, r, o)
                   for i, (p, v, r, o) in enumerate(cases)}
        for future in concurrent.futures.as_completed(futures):
            path, value, remove, old = futures[future]
            status, named, (ready, longest) = future.result()
            where = ".".join(str(s) for s in path) + (" removed" if remove else f" = {str(value)[:20]!r}")
            expect = mutation_class(path, old, value, remove)
            if expect:
                expected[expect] += 1
            if status is None:
                hangs.append(where)
            elif status < 0:
                crashes.append(where)
            elif (ready is not None and ready - base > HOLD_LIMIT_S) or longest > HOLD_LIMIT_S:
                held.append(f"{where} (ready {ready if ready is None else round(ready, 2)} s, longest frame "
                            f"{longest:.2f} s)")
            elif expect and not named:
                silent[expect].append(where)
    print(f"documents: {count} mutated, {len(crashes)} crashes, {len(hangs)} hangs, {len(held)} held the main "
          f"thread over {HOLD_LIMIT_S:.0f} s (unchanged: ready after {base:.2f} s); without a log line naming "
          "the key or value: " + ", ".join(f"{len(silent[n])} of {expected[n]} {n}" for n in silent))
    for name, items in (("crash", crashes), ("hang", hangs), ("held", held)):
        for where in items:
            print(f"  {name}: {where}")
    for name, items in silent.items():
        for where in items:
            print(f"  silent ({name}): {where}")
    return not crashes and not hangs and not held


def reads(binary: Path, content: Path):
    ok = True
    with tempfile.TemporaryDirectory(prefix="cirra-reads-") as tmp:
        for name, plant in (("FIFO", lambda p: os.mkfifo(p)), ("link to /dev/zero", lambda p: os.symlink("/dev/zero", p))):
            work = Path(tmp) / name.replace(" ", "_").replace("/", "_")
            storage = work / "storage"
            lay_out(content, storage)
            (work / "data").mkdir(parents=True)
            plant(work / "data" / "tracking.json")
            status, log, peak = run_app(binary, storage, work / "data")
            fine = status == 0 and peak <= MEMORY_LIMIT_MB
            ok &= fine
            state = "hang" if status is None else f"exit {status}"
            print(f"reads: tracking.json as a {name}: {state}, peak {peak:.0f} MB {'ok' if fine else 'FAILED'}")
    return ok


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=os.environ.get("BUILD_DIR", "build"))
    parser.add_argument("--documents", type=int, default=300)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--only", choices=["documents", "reads"])
    args = parser.parse_args()
    build_dir = (ROOT / args.build_dir).resolve()
    binary = build_dir / "src" / "cirra-tablet"
    content = find_content(Path(cache_value(build_dir, "CIRRA_SAMPLE_CONTENT_DIR")))
    ok = True
    if args.only in (None, "documents"):
        ok &= documents(binary, content, args.documents, args.jobs, args.seed)
    if args.only in (None, "reads"):
        ok &= reads(binary, content)
    raise SystemExit(0 if ok else 1)


if __name__ == "__main__":
    main()
