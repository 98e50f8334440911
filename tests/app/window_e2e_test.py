#!/usr/bin/python3
"""Starts the real program under an X server and accessibility bus of its own, clicks «Решить»
with a real pointer event, reads the answer as a screen reader would, copies the solution
through the window's context menu and reads the clipboard back, zooms with Ctrl and the wheel,
and closes the window the way a window manager does. Usage: window_e2e_test.py PROGRAM"""

import os
import random
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = (1024, 768)
TIMEOUT = 30  # seconds for any one thing to happen; a sanitizer build starts slowly
ANSWER = "X1  =  -3,    X2  =  -4"
SOLUTION = "\n".join([
    "a = 1, b = 7, c = 12",
    "Решение:",
    "D = 7² - 4 * 1 * (12) = 1",
    "X1 = (- 7 + 1) / 2 = -3",
    "X2 = (- 7 - 1) / 2 = -4",
    "Ответ: X1 = -3, X2 = -4",
])


class Failure(Exception):
    pass


def wait_for(what, check, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while True:
        result = check()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout} s waiting for {what}")
        time.sleep(0.1)


def read_line(stream_fd, what):
    """One line from a pipe of a starting process, within the timeout."""
    data = b""
    deadline = time.monotonic() + TIMEOUT
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([stream_fd], [], [], left)[0]:
            raise Failure(f"gave up waiting for {what}")
        chunk = os.read(stream_fd, 4096)
        if not chunk:
            raise Failure(f"{what}: the process ended first")
        data += chunk
    return data.decode().strip()


def run(*command, env):
    done = subprocess.run(command, env=env, capture_output=True, encoding="utf-8",
                          timeout=TIMEOUT)
    if done.returncode != 0:
        raise Failure(f"{' '.join(command)} failed: {done.stderr.strip()}")
    return done.stdout


class Session:
    """An X server and a session bus started for this test alone, ended whatever happens."""

    def __init__(self):
        self.groups = []
        self.runtime = tempfile.mkdtemp(prefix="torvilek-e2e-")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.runtime,
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": os.environ.get("LANG", "C"),
        }
        for passed in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if passed in os.environ:
                self.env[passed] = os.environ[passed]

    def start(self, command, **options):
        process = subprocess.Popen(command, env=self.env, start_new_session=True, **options)
        self.groups.append(process)
        return process

    def start_display(self):
        # A display number of our own: the server's lock file makes the claim atomic, so a
        # number some other server holds makes this one exit and we try the next.
        for number in random.sample(range(200, 5000), 20):
            if os.path.exists(f"/tmp/.X{number}-lock"):
                continue
            reader, writer = os.pipe()
            server = self.start(["Xvfb", f":{number}", "-displayfd", str(writer), "-noreset", "-nolisten",
                                 "tcp", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24"],
                                pass_fds=(writer,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
            os.close(writer)
            try:
                ready = read_line(reader, "the X server")
            except Failure:
                ready = None
            finally:
                os.close(reader)
            if ready == str(number) and server.poll() is None:
                self.env["DISPLAY"] = f":{number}"
                return
            self.end(server)
        raise Failure("no free display number for the X server")

    def start_bus(self):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(bus.stdout.fileno(), "the session bus")

    @staticmethod
    def end(process):
        """Ends a process this session started, with whatever it started in its group."""
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def close(self):
        for process in reversed(self.groups):
            self.end(process)
        shutil.rmtree(self.runtime, ignore_errors=True)


def enable_accessibility(env):
    """Turns on the accessibility bus as a desktop's settings do; this starts its launcher."""
    run("gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
        "--method", "org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "IsEnabled",
        "<true>", env=env)


def find_window(env, app):
    """The one viewable top-level window whose _NET_WM_NAME is the program's caption."""
    from Xlib import X, display, error
    connection = display.Display(env["DISPLAY"])
    name_atom = connection.intern_atom("_NET_WM_NAME")
    utf8 = connection.intern_atom("UTF8_STRING")

    def search():
        if app.poll() is not None:
            raise Failure(f"the program ended with status {app.returncode} before its window showed")
        found = []
        for child in connection.screen().root.query_tree().children:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                name = child.get_full_property(name_atom, utf8)
            except error.XError:
                continue  # gone while we looked
            if name is not None and bytes(name.value).decode("utf-8", "replace") == "Торвилек":
                found.append(child.id)
        return found

    try:
        windows = wait_for("the window «Торвилек»", search)
    finally:
        connection.close()
    if len(windows) != 1:
        raise Failure(f"expected one window «Торвилек», found {len(windows)}")
    return windows[0]


def geometry(env, window):
    shell = run("xdotool", "getwindowgeometry", "--shell", str(window), env=env)
    values = dict(line.split("=", 1) for line in shell.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


class ScreenReader:
    """Reads the program's accessibility tree from outside, through AT-SPI."""

    def __init__(self, env):
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        self.atspi = Atspi
        Atspi.init()

    def frame(self):
        desktop = self.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is None:
                continue
            for j in range(application.get_child_count()):
                child = application.get_child_at_index(j)
                if child is not None and child.get_name() == "Торвилек":
                    return child
        return None

    def watch_menus(self):
        """Keeps every popup menu the desktop reports as shown: menus are no children of the
        application, a screen reader learns of them from this event."""
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        self.menus = []
        self.listener = self.atspi.EventListener.new(
            lambda event: self.menus.append(event.source)
            if event.source.get_role_name() == "popup menu" and event.detail1 == 1 else None)
        self.listener.register("object:state-changed:showing")

    def menu_item(self, menu_name, item_name):
        """A showing item of the last menu shown with that name, or None."""
        while self.context.iteration(False):
            pass
        for menu in reversed(self.menus):
            if menu.get_name() != menu_name:
                continue
            menu.clear_cache()
            for i in range(menu.get_child_count()):
                item = menu.get_child_at_index(i)
                if (item is not None and item.get_role_name() == "menu item" and
                        item.get_name() == item_name and
                        item.get_state_set().contains(self.atspi.StateType.SHOWING)):
                    return item
        return None

    def centre(self, node):
        extents = node.get_extents(self.atspi.CoordType.SCREEN)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def controls(self, frame):
        """(role, name, showing) of every object below the frame, read afresh."""
        found = []
        pending = [frame]
        while pending:
            node = pending.pop()
            node.clear_cache()
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is None:
                    continue
                showing = child.get_state_set().contains(self.atspi.StateType.SHOWING)
                found.append((child.get_role_name(), child.get_name(), showing))
                pending.append(child)
        return found


def icon_sizes(env, window):
    """The sizes of the icon images the window hands the window manager."""
    from Xlib import Xatom, display
    connection = display.Display(env["DISPLAY"])
    target = connection.create_resource_object("window", window)
    icon = target.get_full_property(connection.intern_atom("_NET_WM_ICON"), Xatom.CARDINAL)
    connection.close()
    values = list(icon.value) if icon is not None else []
    sizes = set()
    while len(values) >= 2:
        width, height = values[0], values[1]
        sizes.add((width, height))
        values = values[2 + width * height:]
    return sizes


def clipboard(env, target):
    """What the clipboard's owner hands out for a target, or None while there is none."""
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target], env=env,
                          capture_output=True, timeout=TIMEOUT)
    return done.stdout if done.returncode == 0 else None


def png_size(data):
    if data is None or not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def menu_item(reader, name):
    return wait_for(f"«{name}» in the window's context menu",
                    lambda: reader.menu_item("Решение", name))


def close_like_a_window_manager(env, window):
    os.environ["DISPLAY"] = env["DISPLAY"]
    from Xlib import X, display, protocol
    connection = display.Display(env["DISPLAY"])
    target = connection.create_resource_object("window", window)
    delete = connection.intern_atom("WM_DELETE_WINDOW")
    if delete not in (target.get_wm_protocols() or []):
        raise Failure("the window does not take WM_DELETE_WINDOW")
    message = protocol.event.ClientMessage(window=target,
                                           client_type=connection.intern_atom("WM_PROTOCOLS"),
                                           data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    target.send_event(message, event_mask=X.NoEventMask)
    connection.sync()
    connection.close()


def test(program, session):
    session.start_display()
    session.start_bus()
    enable_accessibility(session.env)
    reader = ScreenReader(session.env)
    reader.watch_menus()

    session.env.update({"QT_QPA_PLATFORM": "xcb", "QT_FONT_DPI": "96"})
    app = session.start([program])
    window = find_window(session.env, app)

    x, y, width, height = geometry(session.env, window)
    if (width, height) != (227, 209):
        raise Failure(f"window is {width} x {height}, expected 227 x 209")
    centre = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
    if abs(x - centre[0]) > 1 or abs(y - centre[1]) > 1:
        raise Failure(f"window at {x}, {y}, expected centred at {centre}")

    sizes = icon_sizes(session.env, window)
    if not {(16, 16), (20, 20), (32, 32), (48, 48)} <= sizes:
        raise Failure(f"the window's icon has the sizes {sorted(sizes)}")

    frame = wait_for("the window in the accessibility tree", reader.frame)
    start = reader.controls(frame)
    for name in ("a", "b", "c"):
        if ("text", name, True) not in start:
            raise Failure(f"no showing text box named {name!r}: {start}")
    if ("push button", "Решить", True) not in start:
        raise Failure(f"no showing button «Решить»: {start}")
    if any(name == ANSWER for _, name, _ in start):
        raise Failure("the answer is there before the button was pressed")

    run("xdotool", "mousemove", "--window", str(window), "8", "100", "click", "1",
        env=session.env)
    wait_for("the answer line in the accessibility tree",
             lambda: ("label", ANSWER, True) in reader.controls(frame))

    # A right click on the working, and a click on the menu's item.
    run("xdotool", "mousemove", "--window", str(window), "120", "190", "click", "3",
        env=session.env)
    x, y = reader.centre(menu_item(reader, "Копировать решение"))
    run("xdotool", "mousemove", str(x), str(y), "click", "1", env=session.env)
    wait_for("the solution on the clipboard",
             lambda: clipboard(session.env, "UTF8_STRING") == SOLUTION.encode())

    # Shift+F10 with the button focused, and the item pressed as a screen reader does. There is
    # no window manager to hand the keyboard back to the window once the menu has closed.
    run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    run("xdotool", "key", "shift+F10", env=session.env)
    picture = menu_item(reader, "Копировать как картинку")
    picture.get_action_iface().do_action(0)
    wait_for("a picture of the window on the clipboard",
             lambda: png_size(clipboard(session.env, "image/png")) == (227, 209))

    # Ctrl and a notch of the wheel over the working: one step larger, then back.
    for button, size in (("4", (284, 261)), ("5", (227, 209))):
        run("xdotool", "mousemove", "--window", str(window), "120", "100", "keydown", "ctrl",
            "click", button, "keyup", "ctrl", env=session.env)
        wait_for(f"the window at {size[0]} x {size[1]}",
                 lambda size=size: geometry(session.env, window)[2:] == size)

    close_like_a_window_manager(session.env, window)
    try:
        status = app.wait(timeout=2 * TIMEOUT)
    except subprocess.TimeoutExpired:
        raise Failure("the program did not end after its window was closed")
    if status != 0:
        raise Failure(f"the program ended with status {status}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    for tool in ("Xvfb", "dbus-daemon", "gdbus", "xdotool", "xclip"):
        if shutil.which(tool) is None:
            print(f"FAIL: {tool} is not installed (scripts/install-packages.sh installs it)",
                  file=sys.stderr)
            return 1
    session = Session()
    try:
        test(os.path.abspath(sys.argv[1]), session)
    except (Failure, subprocess.TimeoutExpired, ImportError) as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        session.close()
    print("PASS: the window opened centred, solved on a click, read out its answer, copied it "
          "through its menu, zoomed and closed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
