#!/usr/bin/python3
"""The real program started where no display can be reached: it says so in Russian on standard
error and ends with status 1, not Qt's abort; a platform asked for by name still opens the
window. Usage: no_display_test.py EXECUTABLE"""

import os
import subprocess
import sys
import tempfile

NO_DISPLAY = 1
MESSAGE = "torvilek: не удалось подключиться к графическому дисплею."
# Long enough for the window to be up: a program that failed to start has ended by then.
RUNNING = 2


def start(executable, environment, *arguments):
    # Nothing from the test's own session: only what each case sets, and a runtime dir so that
    # Qt has no reason to complain about that.
    with tempfile.TemporaryDirectory() as runtime:
        os.chmod(runtime, 0o700)
        env = {"XDG_RUNTIME_DIR": runtime, **environment}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        try:
            done = subprocess.run([executable, *arguments], env=env, capture_output=True,
                                  timeout=RUNNING)
        except subprocess.TimeoutExpired:
            return None, ""
        return done.returncode, done.stderr.decode("utf-8", "replace")


def main():
    executable = sys.argv[1]
    failures = []
    for name, environment in [
        ("no display at all", {}),
        ("a display that does not answer", {"DISPLAY": ":9999"}),
        ("a display that is no display name", {"DISPLAY": "nonsense"}),
        ("a Wayland display that does not answer",
         {"WAYLAND_DISPLAY": "torvilek-none", "XDG_SESSION_TYPE": "wayland"}),
    ]:
        status, err = start(executable, environment)
        if status != NO_DISPLAY or not err.startswith(MESSAGE) or "Abort" in err \
                or "could not connect" in err:
            failures.append(f"{name}: status {status}, standard error {err!r}")
    for name, environment, arguments in [
        ("offscreen from the environment", {"QT_QPA_PLATFORM": "offscreen"}, []),
        ("offscreen on the command line", {}, ["-platform", "offscreen"]),
        ("offscreen with a display that does not answer", {"DISPLAY": ":9999"},
         ["-platform", "offscreen"]),
    ]:
        status, err = start(executable, environment, *arguments)
        if status is not None:
            failures.append(f"{name}: ended with status {status} instead of showing the window,"
                            f" standard error {err!r}")
    # The command line still answers with no display.
    status, err = start(executable, {}, "--version")
    if status != 0:
        failures.append(f"--version without a display: status {status}, {err!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
