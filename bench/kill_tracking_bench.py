#!/usr/bin/env python3
"""Fault injection, outside CI: the tracking queue under SIGKILL and a collector that loses
answers. A long run.

The stand-in collector takes a share of the bursts and closes the connection without
answering (a lost answer). The app runs headless on a copy of the sample content whose
tracking_config.json makes test tags at every start and sends a burst every second; it opens
a screen (more tags), is killed with SIGKILL at a random moment, and starts again, over and
over. The last run, without test tags and with larger bursts, is left to drain the queue.

Tags made are every tag id seen in the queue file (read every few milliseconds and after each
kill) or at the collector. A tag is lost when it was made, never reached the collector and is
not in the queue at the end. An answer is lost when the collector hung up after taking a burst,
or when it answered a burst that the app, killed, never logged as "sent". Every extra copy of
a tag must be paid for by a lost answer of a burst that carried it.

Usage: python3 bench/kill_tracking_bench.py [--build-dir build] [--kills 150] [--hang-up 20]
                                            [--outage EVERY,LASTING] [--longest-run 4] [--seed 1]
With --outage the collector also loses every answer for LASTING seconds of every EVERY (while the
kills go on), as a server behind a link that drops its answers for a while.
Target: 0 tags lost; at most one extra copy of a tag per lost answer of a burst that carried it
(0 tags over their share; the copies per tag of a lost burst at most 1); and no more than 3 extra
copies of any tag per outage, an outage being a run of bursts in a row whose answers were lost.
"""

import argparse
import collections
import json
import os
import random
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
from pathlib import Path

from fault_injection import lay_out
from home_screen_bench import ROOT, find_content

OPEN_PATHS = ["tv", "mobile_app", "internet/powerful_wifi/parental_control", "bundles/channel_overview",
              "tv/keep_entire_series", "promo", "internet/faster_uploads", "bundles/custom_tv"]
DRAIN_SECONDS = 300
REQUEST_LINE = re.compile(r"^(bulk|single) request, (\d+) hits, (closed without an answer|answered (\d+))")
TAG_ID = re.compile(r"(?:^| )tag_id=(\S+)")
SENT_LINE = re.compile(r"\bsent (\d+) events and (\d+) page views")


def free_port() -> int:
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Collector:
    """Runs the stand-in collector and reads its report of every request and hit."""

    def __init__(self, binary: Path, port: int, hang_up: float, seed: int, outage: str):
        self.requests = []  # (status or None when closed unanswered, [tag ids])
        self.lock = threading.Lock()
        args = [str(binary), "--port", str(port), "--hang-up", str(hang_up), "--seed", str(seed)]
        if outage:
            args += ["--outage", outage]
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, text=True, errors="replace")
        first = self.proc.stdout.readline()
        if not first.startswith("listening on "):
            raise SystemExit(f"kill_tracking_bench: the collector did not start: {first!r}")
        self.url = first.split()[-1]
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        current = None
        for line in self.proc.stdout:
            match = REQUEST_LINE.match(line)
            if match:
                status = int(match.group(4)) if match.group(4) else None
                current = (status, [])
                with self.lock:
                    self.requests.append(current)
            elif current is not None and line.startswith("  "):
                tag = TAG_ID.search(line)
                with self.lock:
                    current[1].append(tag.group(1) if tag else None)

    def count(self) -> int:
        with self.lock:
            return len(self.requests)

    def snapshot(self):
        with self.lock:
            return [(status, list(ids)) for status, ids in self.requests]

    def stop(self):
        self.proc.terminate()
        self.proc.wait()


class QueueWatcher:
    """Reads the queue file every few milliseconds and keeps every tag id it has seen."""

    def __init__(self, path: Path):
        self.path = path
        self.seen = set()
        self.running = True
        self.thread = threading.Thread(target=self._watch, daemon=True)
        self.thread.start()

    def ids_now(self):
        try:
            queue = json.loads(self.path.read_bytes())
        except (OSError, ValueError):
            return None
        return {tag.get("id") for key in ("events", "pageViews") for tag in queue.get(key, [])}

    def look(self):
        ids = self.ids_now()
        if ids is not None:
            self.seen |= ids
        return ids

    def _watch(self):
        while self.running:
            self.look()
            time.sleep(0.005)

    def stop(self):
        self.running = False
        self.thread.join()


def make_storage(build_dir: Path, work: Path) -> Path:
    storage = work / "storage"
    lay_out(find_content(build_dir / "sample-content" / "storage"), storage)
    configure(storage, test_tags=20, burst=10)
    return storage


def configure(storage: Path, test_tags: int, burst: int):
    """Test tags at every start and a burst every second."""
    config_path = storage / "cirra_assets" / "tracking_config.json"
    config = json.loads(config_path.read_text())
    config["tracking"].update({"run_test": test_tags > 0, "num_of_test_tags": test_tags, "seconds_btw_send": 1,
                               "max_tags_per_burst": burst, "max_file_size_allowed": 4 * 1024 * 1024})
    # A new file in place of the link: the sample's own configuration stays as it is.
    config_path.unlink()
    config_path.write_text(json.dumps(config))


def start_app(binary: Path, storage: Path, data: Path, url: str, open_path: str):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    args = [str(binary), "--windowed", "--storage-root", str(storage), "--data-dir", str(data),
            "--content-server=", "--analytics-url", url, "--open", open_path]
    return subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def sent_bursts(log: Path, offset: int):
    """The "sent" lines written to the log after offset, and the log's new size."""
    try:
        with open(log, "rb") as f:
            f.seek(offset)
            text = f.read().decode("utf-8", "replace")
    except OSError:
        return 0, offset
    return len(SENT_LINE.findall(text)), offset + len(text.encode("utf-8"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", type=Path, default=ROOT / "build")
    parser.add_argument("--kills", type=int, default=150)
    parser.add_argument("--hang-up", type=float, default=20, help="percent of bursts taken and left unanswered")
    parser.add_argument("--outage", default="", help="EVERY,LASTING: seconds of lost answers in every period")
    parser.add_argument("--longest-run", type=float, default=4.0, help="seconds before the kill, at most")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    build = args.build_dir.resolve()
    app = build / "src" / "cirra-tablet"
    collector_binary = build / "tools" / "analytics-collector" / "analytics-collector"
    for binary in (app, collector_binary):
        if not binary.exists():
            raise SystemExit(f"kill_tracking_bench: {binary} not found; build first")
    rng = random.Random(args.seed)
    work = Path(tempfile.mkdtemp(prefix="cirra-kill-tracking."))
    collector = Collector(collector_binary, free_port(), args.hang_up, args.seed, args.outage)
    data = work / "data"
    log = data / "logs" / "cirra-tablet.log"
    watcher = QueueWatcher(data / "tracking.json")
    # Answered bursts the app was killed before logging as sent: their answers were lost too
    # (by their place among the collector's requests).
    killed_answers = []
    log_offset = 0
    crashes = 0
    try:
        storage = make_storage(build, work)
        for run in range(args.kills):
            first_request = collector.count()
            proc = start_app(app, storage, data, collector.url, OPEN_PATHS[run % len(OPEN_PATHS)])
            time.sleep(rng.uniform(0.2, args.longest_run))
            if proc.poll() is not None:
                crashes += 1
                print(f"kill_tracking_bench: run {run} ended by itself with status {proc.returncode}")
            proc.send_signal(signal.SIGKILL)
            proc.wait()
            watcher.look()
            time.sleep(0.1)  # the collector's last lines of this run reach the reader
            answered = [i for i, (status, _) in enumerate(collector.snapshot())
                        if i >= first_request and status == 200]
            sent, log_offset = sent_bursts(log, log_offset)
            if len(answered) > sent:
                killed_answers.extend(answered[sent:])
        # The backlog drains in larger bursts, and the last run makes no tags of its own.
        configure(storage, test_tags=0, burst=100)
        proc = start_app(app, storage, data, collector.url, "tv")
        deadline = time.monotonic() + DRAIN_SECONDS
        while time.monotonic() < deadline:
            time.sleep(1)
            left = watcher.look()
            if left is not None and not left:
                break
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
        left = watcher.look() or set()
    finally:
        watcher.stop()
        collector.stop()

    requests = collector.snapshot()
    copies = collections.Counter(i for _, ids in requests for i in ids if i)
    untagged = sum(1 for _, ids in requests for i in ids if not i)
    lost_at = {i for i, (status, _) in enumerate(requests) if status is None} | set(killed_answers)
    carried = collections.Counter()  # lost answers of bursts that carried each tag
    for i in lost_at:
        carried.update(set(requests[i][1]))
    # An outage: bursts in a row whose answers were lost. Each burst of it that carried a tag
    # may cost that tag one extra copy.
    outages = []
    for i in sorted(lost_at):
        if outages and outages[-1][-1] == i - 1:
            outages[-1].append(i)
        else:
            outages.append([i])
    per_outage = [collections.Counter(t for i in run for t in set(requests[i][1]) if t) for run in outages]
    worst_outage = max((max(c.values()) for c in per_outage if c), default=0)
    made = (watcher.seen - {None}) | set(copies)
    lost = made - set(copies) - left
    extra = sum(n - 1 for n in copies.values())
    lost_answers = sum(1 for status, _ in requests if status is None) + len(killed_answers)
    over = sorted(i for i, n in copies.items() if n - 1 > carried[i])
    print(f"kill_tracking_bench: {args.kills} kills, {len(requests)} bursts, {args.hang_up:g}% hung up"
          + (f", outages of {args.outage.split(',')[1]} s every {args.outage.split(',')[0]} s" if args.outage else ""))
    print(f"  tags made {len(made)}, distinct tag ids received {len(copies)}, lost {len(lost)}, "
          f"still queued {len(left)}, hits without an id {untagged}")
    print(f"  lost answers {lost_answers} ({lost_answers - len(killed_answers)} hung up, "
          f"{len(killed_answers)} answered while the app was being killed)")
    # A lost answer leaves every tag of its burst queued, so each may go once more.
    owed = sum(carried.values())
    ratio = extra / owed if owed else 0.0
    print(f"  extra copies {extra}, {extra / lost_answers if lost_answers else 0:.2f} per lost answer "
          f"(its whole burst goes again), {ratio:.2f} per tag of a burst whose answer was lost")
    print(f"  outages {len(outages)}, the longest {max(map(len, outages), default=0)} bursts; most extra copies "
          f"of one tag in one outage {worst_outage}; most copies of one tag {max(copies.values(), default=0)}, "
          f"{sum(copies.values()) / len(copies) if copies else 0:.2f} hits per tag")
    print(f"  tags with more extra copies than lost answers of their bursts: {len(over)}; "
          f"runs that ended by themselves: {crashes}")
    for tag in sorted(lost)[:10]:
        print(f"  lost: {tag}")
    for tag in over[:10]:
        print(f"  over: {tag} arrived {copies[tag]} times, {carried[tag]} of its bursts lost their answer")
    shutil.rmtree(work, ignore_errors=True)
    return 0 if not lost and not over and not untagged and not crashes and worst_outage <= 3 else 1


if __name__ == "__main__":
    raise SystemExit(main())
