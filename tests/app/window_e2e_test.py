#!/usr/bin/python3
"""Starts the real program in a desktop session of its own and uses it as a pupil would.
Under X: clicks «Решить» with a real pointer event, reads the answer as a screen reader would
and closes the window the way a window manager does. Under a headless Wayland compositor: the
press goes through accessibility and the compositor closes the window.
Usage: window_e2e_test.py PROGRAM
       window_e2e_test.py --wayland CLOSER_MODULE PROGRAM"""

import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import desktop_session as ds  # noqa: E402

ANSWER = "X1  =  -3,    X2  =  -4"
Failure = ds.Failure


def check_start(reader, frame):
    start = reader.controls(frame)
    for name in ("a", "b", "c"):
        if ("text", name, True) not in start:
            raise Failure(f"no showing text box named {name!r}: {start}")
    if ("push button", "Решить", True) not in start:
        raise Failure(f"no showing button «Решить»: {start}")
    if any(name == ANSWER for _, name, _ in start):
        raise Failure("the answer is there before the button was pressed")


def wait_for_answer(reader, frame):
    ds.wait_for("the answer line in the accessibility tree",
                lambda: ("label", ANSWER, True) in reader.controls(frame))


def wait_for_exit(app):
    try:
        status = app.wait(timeout=2 * ds.TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its window was closed")
    if status != 0:
        said = app.stderr.read()[-4000:] if app.stderr else ""
        raise Failure(f"the program ended with status {status}\n{said}")


def test_x(program, session):
    session.start_display()
    session.start_bus()
    ds.enable_accessibility(session.env)
    reader = ds.ScreenReader(session.env)

    session.env.update({"QT_QPA_PLATFORM": "xcb", "QT_FONT_DPI": "96"})
    app = session.start([program])
    window = ds.find_window(session.env, app)

    x, y, width, height = ds.geometry(session.env, window)
    if (width, height) != (227, 209):
        raise Failure(f"window is {width} x {height}, expected 227 x 209")
    centre = ((ds.SCREEN[0] - width) // 2, (ds.SCREEN[1] - height) // 2)
    if abs(x - centre[0]) > 1 or abs(y - centre[1]) > 1:
        raise Failure(f"window at {x}, {y}, expected centred at {centre}")

    sizes = ds.icon_sizes(session.env, window)
    if not {(16, 16), (20, 20), (32, 32), (48, 48)} <= sizes:
        raise Failure(f"the window's icon has the sizes {sorted(sizes)}")

    frame = ds.wait_for("the window in the accessibility tree", reader.frame)
    check_start(reader, frame)
    ds.run("xdotool", "mousemove", "--window", str(window), "8", "100", "click", "1",
           env=session.env)
    wait_for_answer(reader, frame)

    ds.close_like_a_window_manager(session.env, window)
    wait_for_exit(app)
    return "the window opened centred, solved on a click, read out its answer and closed"


def test_wayland(program, closer, session):
    session.start_bus()
    ds.enable_accessibility(session.env)
    session.start_weston(closer)
    reader = ds.ScreenReader(session.env)

    session.env.update({"QT_FONT_DPI": "96"})
    app = session.start([program], stderr=subprocess.PIPE, encoding="utf-8", errors="replace")

    def frame():
        if app.poll() is not None:
            raise Failure(f"the program ended with status {app.returncode}: {app.stderr.read()}")
        return reader.frame()

    # The frame's name is the window's title.
    found = ds.wait_for(f"the window «{ds.CAPTION}» in the accessibility tree", frame)
    check_start(reader, found)
    reader.press(found, "Решить")
    wait_for_answer(reader, found)

    session.close_wayland_windows()
    wait_for_exit(app)
    return "the window opened on Wayland, solved on a press, read out its answer and closed"


def main():
    arguments = sys.argv[1:]
    wayland = arguments[:1] == ["--wayland"]
    if len(arguments) != (3 if wayland else 1):
        print(__doc__, file=sys.stderr)
        return 2
    tools = ("weston", "dbus-daemon", "gdbus") if wayland else (
        "Xvfb", "dbus-daemon", "gdbus", "xdotool")
    for tool in tools:
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed (scripts/install-packages.sh installs it)",
                  file=sys.stderr)
            return 1
    program = os.path.abspath(arguments[-1])
    session = ds.Session()
    try:
        if wayland:
            said = test_wayland(program, os.path.abspath(arguments[1]), session)
        else:
            said = test_x(program, session)
    except (Failure, subprocess.TimeoutExpired, ImportError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        if wayland:
            print(session.weston_log(), file=sys.stderr)
        return 1
    finally:
        session.close()
    print(f"PASS: {said}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
