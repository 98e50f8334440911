#!/usr/bin/python3
"""Times two programs from their start until their window is on the screen, drawn, and reads
their peak resident memory, taking turns (A B A B ...) under an X server of our own.
Usage: startup_measure.py PROGRAM REFERENCE RUNS"""

import os
import signal
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
import desktop_session as e2e  # noqa: E402

GOALS = {"start-up": 1.15, "peak memory": 1.10}
SETTLE = 0.5  # seconds the window idles after drawing before its memory is read
POLL = 0.001  # seconds between looks at the screen: fine beside a start-up of tens of ms


class Screen:
    """Watches the pixel at the centre of the screen, where a centred window's centre lands."""

    def __init__(self, env):
        from Xlib import X, display
        self.connection = display.Display(env["DISPLAY"])
        self.root = self.connection.screen().root
        self.centre = (self.connection.screen().width_in_pixels // 2,
                       self.connection.screen().height_in_pixels // 2)
        self.zpixmap = X.ZPixmap
        self.empty = self.pixel()

    def pixel(self):
        image = self.root.get_image(*self.centre, 1, 1, self.zpixmap, 0xFFFFFFFF)
        return bytes(image.data)

    def close(self):
        self.connection.close()


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise e2e.Failure(f"no VmHWM for process {pid}")


def one_run(session, screen, program):
    """Seconds until the window's pixels replace the empty screen, and peak RSS in KiB."""
    # Nothing but the empty screen before the start: the last window is gone.
    e2e.wait_for("the screen to be empty", lambda: screen.pixel() == screen.empty)
    started = time.monotonic()
    process = session.start([program])
    try:
        # A window without a background of its own shows nothing until the toolkit has painted
        # it, so the first changed pixel means mapped and drawn.
        while process.poll() is None and screen.pixel() == screen.empty:
            if time.monotonic() - started > e2e.TIMEOUT:
                raise e2e.Failure(f"gave up waiting for the window of {program}")
            time.sleep(POLL)
        drawn = time.monotonic() - started
        if process.poll() is not None:
            raise e2e.Failure(f"{program} ended with status {process.returncode}")
        time.sleep(SETTLE)
        return drawn, peak_rss_kib(process.pid)
    finally:
        session.end(process)
        session.groups.remove(process)


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    program, reference, runs = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), int(
        sys.argv[3])
    if runs < 7:
        print("at least 7 runs of each", file=sys.stderr)
        return 2
    # An ended script still ends its X server and bus.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    session = e2e.Session()
    screen = None
    try:
        session.start_display()
        session.start_bus()
        session.env.update({"QT_QPA_PLATFORM": "xcb", "QT_FONT_DPI": "96"})
        screen = Screen(session.env)
        names = {program: "program", reference: "reference"}
        # One unmeasured start of each fills the disk cache for both alike.
        for warm in (program, reference):
            one_run(session, screen, warm)
        figures = {program: [], reference: []}
        for i in range(runs):
            for which in (program, reference):
                seconds, kib = one_run(session, screen, which)
                figures[which].append((seconds, kib))
                print(f"run {i + 1:2} {names[which]:9}  {seconds * 1000:7.1f} ms  {kib:7} KiB",
                      flush=True)
    except (e2e.Failure, OSError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        if screen is not None:
            screen.close()
        session.close()

    medians = {which: (statistics.median(s for s, _ in runs_of), statistics.median(
        k for _, k in runs_of)) for which, runs_of in figures.items()}
    print(f"\nmedians of {runs} runs each, taken in turn")
    print(f"{'':12} {'start-up':>10} {'peak RSS':>11}")
    for which in (program, reference):
        seconds, kib = medians[which]
        print(f"{names[which]:12} {seconds * 1000:7.1f} ms {kib / 1024:7.1f} MiB")
    ratios = {"start-up": medians[program][0] / medians[reference][0],
              "peak memory": medians[program][1] / medians[reference][1]}
    for what, ratio in ratios.items():
        verdict = "met" if ratio <= GOALS[what] else "missed"
        print(f"{what} ratio {ratio:.2f} (goal {GOALS[what]:.2f}: {verdict})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
