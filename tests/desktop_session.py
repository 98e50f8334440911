"""The desktop sessions the window's python tests run the real program in: an X server of
their own or a headless Wayland compositor, a session bus with the accessibility bus behind it,
and what a window manager and a screen reader do with the program's window."""

import os
import random
import select
import shutil
import signal
import subprocess
import tempfile
import time

SCREEN = (1024, 768)
TIMEOUT = 30  # seconds for any one thing to happen; a sanitizer build starts slowly
CAPTION = "Торвилек"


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


def run(*command, env=None, timeout=TIMEOUT):
    """The command's output; env None runs it in this process's environment."""
    done = subprocess.run(command, env=env, capture_output=True, encoding="utf-8",
                          timeout=timeout)
    if done.returncode != 0:
        raise Failure(f"{' '.join(command)} failed ({done.returncode}): "
                      f"{(done.stdout + done.stderr).strip()}")
    return done.stdout


class Session:
    """A display server (X or a headless Wayland compositor) and a session bus started for one
    test alone, ended whatever happens."""

    def __init__(self):
        self.groups = []
        self.compositor = None
        self.runtime = tempfile.mkdtemp(prefix="torvilek-session-")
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

    def start_weston(self, closer):
        """A headless Weston with the module that closes its windows on SIGUSR1; programs
        started after this use native Wayland."""
        socket = "wayland-torvilek"
        self.compositor = self.start(
            ["weston", "--backend=headless-backend.so", f"--socket={socket}", "--idle-time=0",
             f"--width={SCREEN[0]}", f"--height={SCREEN[1]}", "--use-pixman",
             f"--modules={closer}", f"--log={os.path.join(self.runtime, 'weston.log')}"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        compositor = self.compositor
        wait_for("the Wayland compositor", lambda: compositor.poll() is not None or os.path.exists(
            os.path.join(self.runtime, socket + ".lock")) and os.path.exists(
            os.path.join(self.runtime, socket)))
        if compositor.poll() is not None:
            raise Failure(f"weston ended with status {compositor.returncode}: {self.weston_log()}")
        self.env.update({"WAYLAND_DISPLAY": socket, "QT_QPA_PLATFORM": "wayland"})
        self.env.pop("DISPLAY", None)

    def weston_log(self):
        try:
            with open(os.path.join(self.runtime, "weston.log"), encoding="utf-8") as log:
                return log.read()[-2000:]
        except OSError:
            return "(no log)"

    def close_wayland_windows(self):
        """Asks the compositor to close every window, as its close button would."""
        os.kill(self.compositor.pid, signal.SIGUSR1)

    def start_window_manager(self):
        """Openbox on the X server, managing the windows started after this: it frames them,
        and maximises and restores them on an EWMH request as a desktop's title bar does."""
        manager = self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
        from Xlib import Xatom, display
        connection = display.Display(self.env["DISPLAY"])
        check = connection.intern_atom("_NET_SUPPORTING_WM_CHECK")

        def running():
            if manager.poll() is not None:
                raise Failure(f"openbox ended with status {manager.returncode}")
            return connection.screen().root.get_full_property(check, Xatom.WINDOW) is not None
        try:
            wait_for("the window manager", running)
        finally:
            connection.close()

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
    """The one viewable top-level window whose _NET_WM_NAME is the program's caption; under a
    window manager, among the windows it manages (they are no longer the root's children)."""
    from Xlib import X, Xatom, display, error
    connection = display.Display(env["DISPLAY"])
    name_atom = connection.intern_atom("_NET_WM_NAME")
    utf8 = connection.intern_atom("UTF8_STRING")
    managed = connection.intern_atom("_NET_CLIENT_LIST")

    def search():
        if app.poll() is not None:
            raise Failure(f"the program ended with status {app.returncode} before its window showed")
        root = connection.screen().root
        clients = root.get_full_property(managed, Xatom.WINDOW)
        candidates = ([connection.create_resource_object("window", client)
                       for client in clients.value] if clients is not None
                      else root.query_tree().children)
        found = []
        for child in candidates:
            try:
                if child.get_attributes().map_state != X.IsViewable:
                    continue
                name = child.get_full_property(name_atom, utf8)
            except error.XError:
                continue  # gone while we looked
            if name is not None and bytes(name.value).decode("utf-8", "replace") == CAPTION:
                found.append(child.id)
        return found

    try:
        windows = wait_for(f"the window «{CAPTION}»", search)
    finally:
        connection.close()
    if len(windows) != 1:
        raise Failure(f"expected one window «{CAPTION}», found {len(windows)}")
    return windows[0]


def geometry(env, window):
    shell = run("xdotool", "getwindowgeometry", "--shell", str(window), env=env)
    values = dict(line.split("=", 1) for line in shell.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def frame_extents(env, window):
    """(left, right, top, bottom) of the frame a window manager put around the window, or None
    while it has not framed it."""
    from Xlib import Xatom, display
    connection = display.Display(env["DISPLAY"])
    try:
        extents = connection.create_resource_object("window", window).get_full_property(
            connection.intern_atom("_NET_FRAME_EXTENTS"), Xatom.CARDINAL)
    finally:
        connection.close()
    return tuple(extents.value) if extents is not None else None


MAXIMISED = ("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ")


def is_maximised(env, window):
    """Whether the window manager holds the window maximised both ways."""
    from Xlib import Xatom, display
    connection = display.Display(env["DISPLAY"])
    try:
        state = connection.create_resource_object("window", window).get_full_property(
            connection.intern_atom("_NET_WM_STATE"), Xatom.ATOM)
        wanted = {connection.intern_atom(name) for name in MAXIMISED}
    finally:
        connection.close()
    return state is not None and wanted <= set(state.value)


def maximise(env, window, on):
    """Asks the window manager to maximise the window both ways, or to restore it, as a
    pager or the title bar's button does (an EWMH _NET_WM_STATE message to the root)."""
    from Xlib import X, display, protocol
    connection = display.Display(env["DISPLAY"])
    try:
        root = connection.screen().root
        vertical, horizontal = (connection.intern_atom(name) for name in MAXIMISED)
        message = protocol.event.ClientMessage(
            window=connection.create_resource_object("window", window),
            client_type=connection.intern_atom("_NET_WM_STATE"),
            # add (1) or remove (0) both states; the source 2 is a pager or a user's tool
            data=(32, [1 if on else 0, vertical, horizontal, 2, 0]))
        root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        connection.sync()
    finally:
        connection.close()


class ScreenReader:
    """Reads the program's accessibility tree from outside, through AT-SPI."""

    def __init__(self, env):
        if "DISPLAY" in env:
            os.environ["DISPLAY"] = env["DISPLAY"]
        else:
            os.environ.pop("DISPLAY", None)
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
                if child is not None and child.get_name() == CAPTION:
                    return child
        return None

    def objects(self, frame):
        """Every object below the frame, read afresh."""
        found = []
        pending = [frame]
        while pending:
            node = pending.pop()
            node.clear_cache()
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None:
                    found.append(child)
                    pending.append(child)
        return found

    def controls(self, frame):
        """(role, name, showing) of every object below the frame, read afresh."""
        showing = self.atspi.StateType.SHOWING
        return [(child.get_role_name(), child.get_name(), child.get_state_set().contains(showing))
                for child in self.objects(frame)]

    def press(self, frame, name):
        """Presses the button of that name through its accessible action."""
        for child in self.objects(frame):
            if child.get_role_name() == "push button" and child.get_name() == name:
                if not child.do_action(0):
                    raise Failure(f"the button {name!r} refused its action")
                return
        raise Failure(f"no button {name!r}")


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
