#!/usr/bin/env python3
"""Real-window screen test: runs the app in an X11 window of its own Xvfb (xcb), drives it
with real pointer events through the window system (xdotool), and lets the app's own
--check-paint compare what the window shows with a full render of the stage. A journey
fails on any mismatch, or when no comparison ran at all.

  window_paint.py --app build/src/cirra-tablet --content build/sample-content/storage \\
      --renderer raster --group open --out build/window-paint

Exit status 0 when every journey of the group showed no mismatch, 1 otherwise, 77 (skip)
when Xvfb or xdotool is missing.
"""
import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import time

SKIP = 77
STARTUP = 6.0      # seconds from launch until the home screen (or the opened path) is up

# --- where things are on the 1280x800 stage -------------------------------------------
HOME_TV, HOME_INTERNET, HOME_APP = (230, 607), (648, 607), (1068, 607)
HOME_BUNDLES, HOME_PROMO = (1100, 717), (1050, 105)
PAGE_BUNDLES, PAGE_BACK = (1100, 697), (100, 697)
INTERNET_BUNDLES = (1100, 82)
TV_BULLETS = [(80, 412), (80, 494), (80, 576)]
APP_BULLETS = [(80, 412), (80, 494), (80, 576)]
BUNDLES_TABS = {"bundles": (1110, 730), "channels": (745, 730), "custom_tv": (953, 730)}
BUNDLES_BACK, BUNDLES_TERMS = (140, 730), (1197, 771)
PHONE_SWITCH = (306, 194)
LETTERS = {"A": (18, 168), "D": (18, 208), "M": (18, 400), "S": (18, 532), "W": (18, 620)}
PROMO_CLOSE, PROMO_BUNDLES = (1082, 156), (356, 632)

# Every path of the README's table "Reaching a screen directly".
OPEN_PATHS = [
    "tv", "mobile_app", "internet",
    "internet/faster_uploads", "internet/multiple_devices", "internet/powerful_wifi",
    "internet/powerful_wifi/parental_control", "internet/faster_uploads/custom_speed",
    "tv/record_multiple_shows", "tv/keep_entire_series", "tv/multiroom_viewing",
    "mobile_app/live_streaming", "mobile_app/remote_control", "mobile_app/record_shows",
    "bundles", "bundles/channel_overview", "bundles/custom_tv", "bundles/can_i_get_cirra",
    "bundles/channel_overview/M", "bundles/terms", "promo", "about",
]


def tap(p, settle=1.0):
    return ("tap", p, settle)


def wait(seconds):
    return ("wait", seconds)


def drag(start, end, seconds=0.6, settle=1.5):
    """Press, move in small steps over `seconds`, release: a slow drag."""
    return ("drag", start, end, seconds, settle)


def glide(start, end, settle=3.0):
    """A quick flick that the list carries on by itself."""
    return ("drag", start, end, 0.12, settle)


def open_journey(path):
    return {"name": "open " + path, "open": path, "steps": [wait(6)]}


def overlay_over(name, page_tap, bundles_button, extra=()):
    """The bundles overlay opened from a page whose videos play beneath, then closed."""
    steps = [tap(page_tap, 3.0), *extra, tap(bundles_button, 1.0), wait(8),
             tap(BUNDLES_BACK, 2.0), wait(3)]
    return {"name": "overlay over " + name, "steps": steps}


JOURNEYS = {
    "open": [open_journey(p) for p in OPEN_PATHS],
    "offers": [
        {"name": "bundles from home, videos beneath", "steps": [tap(HOME_BUNDLES, 9.0)]},
        {"name": "offers grid drags and glides", "steps": [
            tap(HOME_BUNDLES, 2.0),
            drag((700, 600), (700, 420)), drag((700, 600), (700, 250)),
            glide((700, 620), (700, 200)), drag((700, 250), (700, 650)),
            glide((700, 250), (700, 660))]},
        {"name": "phone switch", "steps": [
            tap(HOME_BUNDLES, 2.0), tap(PHONE_SWITCH, 1.5), tap(PHONE_SWITCH, 1.5)]},
    ],
    "lists": [
        {"name": "channel list drags, glides and letters", "open": "bundles/channel_overview", "steps": [
            wait(3), drag((500, 600), (500, 450)), drag((500, 600), (500, 200)),
            glide((500, 620), (500, 180)), drag((500, 200), (500, 650)),
            tap(LETTERS["M"], 1.5), tap(LETTERS["W"], 1.5), tap(LETTERS["D"], 1.5),
            tap(LETTERS["S"], 1.5), glide((500, 250), (500, 650))]},
        {"name": "custom TV drags and glides", "open": "bundles/custom_tv", "steps": [
            wait(3), drag((900, 600), (900, 300)), glide((900, 620), (900, 200)),
            tap((1080, 226), 1.5), drag((900, 300), (900, 600))]},
        {"name": "terms drags and glides", "open": "bundles/terms", "steps": [
            wait(3), drag((640, 600), (640, 300)), glide((640, 620), (640, 150)),
            drag((640, 300), (640, 600))]},
    ],
    "tv": [
        {"name": "tv demos and controls", "open": "tv", "steps": [
            wait(3), tap((952, 568), 1.0), tap((952, 568), 1.0), tap((1020, 612), 3.0),
            tap(TV_BULLETS[1], 3.0), tap((820, 580), 1.0), tap((1070, 580), 1.0),
            tap((816, 666), 3.0), tap((616, 128), 1.5),
            tap(TV_BULLETS[2], 3.0), tap((760, 270), 1.5), tap((580, 430), 1.5),
            tap((920, 430), 1.5), tap(TV_BULLETS[0], 3.0)]},
    ],
    "mobile": [
        {"name": "mobile demos and the drawn phone", "open": "mobile_app", "steps": [
            wait(3), tap((512, 512), 1.0), tap((586, 512), 1.0), tap((660, 512), 3.0),
            wait(3),
            tap(APP_BULLETS[1], 4.0), tap((620, 274), 1.0), tap((580, 330), 1.0),
            tap((620, 382), 3.0),
            tap(APP_BULLETS[2], 4.0), tap((1040, 438), 1.0), tap((1040, 496), 1.0),
            tap((986, 514), 1.0), tap((1090, 514), 2.0), tap(APP_BULLETS[0], 6.0)]},
    ],
    "internet": [
        {"name": "internet demos and controls", "open": "internet", "steps": [
            wait(3), tap((530, 530), 1.5), tap((808, 530), 1.5), tap((1010, 560), 4.0),
            tap((740, 730), 3.0),
            tap((946, 730), 4.0), tap((1150, 730), 4.0),
            tap((80, 316), 3.0), tap((80, 398), 3.0), tap((1120, 250), 1.0), tap((1120, 302), 1.0),
            tap((930, 436), 2.0), tap((80, 480), 3.0)]},
        {"name": "custom speed popup", "open": "internet/faster_uploads/custom_speed", "steps": [
            wait(2), tap((280, 368), 1.0), tap((280, 474), 1.0), tap((1096, 124), 3.0)]},
    ],
    "overlays": [
        overlay_over("the tv page", HOME_TV, PAGE_BUNDLES),
        overlay_over("the mobile page", HOME_APP, PAGE_BUNDLES),
        overlay_over("the internet page", HOME_INTERNET, INTERNET_BUNDLES),
        overlay_over("a tv demo", HOME_TV, PAGE_BUNDLES, [tap(TV_BULLETS[1], 3.0)]),
        overlay_over("a phone demo", HOME_APP, PAGE_BUNDLES, [tap(APP_BULLETS[1], 3.0)]),
        {"name": "promotion, bundles, close", "steps": [
            tap(HOME_PROMO, 3.0), tap(PROMO_BUNDLES, 4.0), tap(BUNDLES_BACK, 3.0),
            tap(HOME_PROMO, 3.0), tap(PROMO_CLOSE, 3.0)]},
    ],
    "idle": [
        {"name": "an idle minute with the bundles overlay open", "steps": [
            tap(HOME_BUNDLES, 60.0)]},
    ],
}


class Skip(Exception):
    pass


class Display:
    """An Xvfb of its own on a free display number. Numbers are tried from a random point
    well above the low ones people start by hand; Xvfb refuses a number in use, and says
    on -displayfd when it accepts connections."""

    def __init__(self):
        if not shutil.which("Xvfb"):
            raise Skip("Xvfb is not installed (Debian package xvfb)")
        first = random.randrange(200, 900)
        for number in range(first, first + 50):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            if self.start(number):
                self.name = f":{number}"
                return
        raise RuntimeError("no free display number for Xvfb")

    def start(self, number):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
             "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            ready = pipe.readline().strip()
        if ready == str(number).encode():
            return True
        self.close()
        return False

    def close(self):
        self.proc.terminate()
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class Driver:
    """Drives an app's window on `display` through the window system: taps, drags, waits,
    and the app's own quit keys."""

    def __init__(self, display, proc, output):
        self.display = display
        self.proc = proc
        self.output = output
        self.window = None

    def xdotool(self, *words):
        env = dict(os.environ, DISPLAY=self.display.name)
        return subprocess.run(["xdotool", *map(str, words)], env=env, check=True,
                              capture_output=True, text=True).stdout

    def find_window(self):
        deadline = time.time() + 30
        while time.time() < deadline and self.proc.poll() is None:
            try:
                found = self.xdotool("search", "--onlyvisible", "--name", "^Cirra$").split()
            except subprocess.CalledProcessError:
                found = []
            if found:
                self.window = found[0]
                return
            time.sleep(0.2)
        raise RuntimeError("the app's window did not appear")

    def move(self, p):
        self.xdotool("mousemove", "--window", self.window, int(p[0]), int(p[1]))

    def run(self, step):
        kind = step[0]
        if kind == "wait":
            time.sleep(step[1])
        elif kind == "tap":
            self.move(step[1])
            self.xdotool("click", "1")
            time.sleep(step[2])
        elif kind == "drag":
            _, start, end, seconds, settle = step
            self.move(start)
            self.xdotool("mousedown", "1")
            moves = max(4, int(seconds / 0.02))
            for i in range(1, moves + 1):
                t = i / moves
                self.move((start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t))
                time.sleep(seconds / moves)
            self.xdotool("mouseup", "1")
            time.sleep(settle)

    def quit(self):
        """Ctrl+Alt+Q, the app's own quit, so that it writes what it gathered (the paint
        check's summary, the frame stats)."""
        if self.proc.poll() is None:
            try:
                self.xdotool("key", "--window", self.window, "ctrl+alt+q")
                self.proc.wait(20)
            except (subprocess.CalledProcessError, subprocess.TimeoutExpired):
                self.proc.send_signal(signal.SIGKILL)
                self.proc.wait()
        self.output.close()


class App(Driver):
    def __init__(self, args, display, journey, folder):
        self.folder = folder
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        self.storage = os.path.join(folder, "storage")
        shutil.copytree(args.content, self.storage, symlinks=True)
        self.data = os.path.join(folder, "data")
        self.log = os.path.join(self.data, "logs", "cirra-tablet.log")
        command = [args.app, "--windowed", "--data-dir", self.data, "--storage-root", self.storage,
                   "--content-server=", "--renderer", args.renderer, "--check-paint",
                   "--check-paint-every", str(args.every)]
        if journey.get("open"):
            command += ["--open", journey["open"]]
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=display.name)
        env.pop("WAYLAND_DISPLAY", None)
        output = open(os.path.join(folder, "output.txt"), "wb")
        super().__init__(display, subprocess.Popen(command, env=env, stdout=output, stderr=subprocess.STDOUT),
                         output)

    def summary(self):
        text = open(self.log, encoding="utf-8", errors="replace").read() if os.path.exists(self.log) else ""
        totals = re.findall(r"PaintCheck: (\d+) checks, (\d+) mismatches", text)
        lines = [line for line in text.splitlines() if "PaintCheck: mismatch" in line]
        if not totals:
            return None, None, lines
        return int(totals[-1][0]), int(totals[-1][1]), lines


def run_journey(args, journey, folder):
    display = Display()
    app = App(args, display, journey, folder)
    try:
        app.find_window()
        time.sleep(STARTUP)
        for step in journey["steps"]:
            app.run(step)
    except subprocess.CalledProcessError as failed:
        raise RuntimeError(f"xdotool failed: {failed.stderr.strip() or failed}") from failed
    finally:
        app.quit()
        display.close()
    return app.summary()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--app", required=True)
    parser.add_argument("--content", required=True, help="a content storage root to copy for each run")
    parser.add_argument("--renderer", default="raster", choices=["raster", "opengl"])
    parser.add_argument("--group", required=True, choices=sorted(JOURNEYS))
    parser.add_argument("--only", help="run only the journeys whose name contains this text")
    parser.add_argument("--every", type=int, default=6, help="frames between two comparisons")
    parser.add_argument("--out", required=True, help="folder for each journey's log and pictures")
    args = parser.parse_args()
    try:
        if not shutil.which("xdotool"):
            raise Skip("xdotool is not installed (Debian package xdotool)")
        Display().close()
    except Skip as why:
        print(f"SKIP: the real-window screen test cannot run: {why}")
        return SKIP

    failed = 0
    journeys = [j for j in JOURNEYS[args.group] if not args.only or args.only in j["name"]]
    for index, journey in enumerate(journeys):
        folder = os.path.join(args.out, args.renderer, args.group, f"{index:02d}")
        started = time.time()
        # A window that never appears (the display went away under a busy machine) says
        # nothing about painting: such a journey is run once more.
        for attempt in range(2):
            try:
                checks, mismatches, lines = run_journey(args, journey, folder)
                break
            except RuntimeError as why:
                checks, mismatches, lines = None, None, [str(why)]
                print(f"     {journey['name']}: {why}" + ("; once more" if attempt == 0 else ""))
        took = time.time() - started
        if checks is None:
            print(f"FAIL {journey['name']}: the app wrote no paint-check summary ({folder})")
            failed += 1
        elif checks == 0 or mismatches:
            print(f"FAIL {journey['name']}: {mismatches} mismatches in {checks} checks ({took:.0f} s; {folder})")
            failed += 1
        else:
            print(f"ok   {journey['name']}: 0 mismatches in {checks} checks ({took:.0f} s)")
            shutil.rmtree(folder, ignore_errors=True)
        for line in lines[:5]:
            print("       " + line.split("PaintCheck: ", 1)[-1][:400])
    print(f"{len(journeys) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
