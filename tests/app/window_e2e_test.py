#!/usr/bin/python3
"""Starts the real program in a desktop session of its own and uses it as a pupil would.
First, with no display at all: --help, --version and an unknown option answer on their own.
Under X: clicks «Решить» with a real pointer event, reads the answer as a screen reader would,
finds the graph at the end of the section and its description, copies the solution and the
section under it through the window's context menu and reads the clipboard back, switches the
section off from the menu, zooms with Ctrl and the wheel, switches the section on again and
prints to a PDF file through the print dialog, edits a box and sees the working dim while Ctrl+C
still copies the equation solved, pastes a textbook equation through the clipboard (Ctrl+V) and
another through the selection (the middle button) and sees each fill the three boxes, opens the
equation dialog with Ctrl+E from a box and solves one typed there, takes that filling back with
Ctrl+Z and does it again with Ctrl+Shift+Z, goes from box to box to «Решить» with Enter and solves
with it, and closes the window the way a window manager does. Then under a real window manager:
maximised, the window takes a larger step, and restored it is back at its place, size and step. Under a headless Wayland compositor: the
press goes through accessibility and the compositor closes the window.
Usage: window_e2e_test.py PROGRAM
       window_e2e_test.py --wayland CLOSER_MODULE PROGRAM"""

import os
import re
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import desktop_session as ds  # noqa: E402

ANSWER = "X1  =  -3,    X2  =  -4"
SOLUTION = "\n".join([
    "a = 1, b = 7, c = 12",
    "Решение:",
    "D = 7² - 4 * 1 * (12) = 1",
    "X1 = (- 7 + 1) / 2 = -3",
    "X2 = (- 7 - 1) / 2 = -4",
    "Ответ: X1 = -3, X2 = -4",
])
# The section under the working, on at start, copied after the answer; "#" is the decimal
# separator, which follows the session's locale.
DETAILS = "\n".join([
    "Подробнее:",
    "Решим по теореме, обратной теореме Виета:",
    "x² + 7x + 12 = 0",
    "x₁ + x₂ = -7, x₁ · x₂ = 12",
    "по теореме, обратной теореме Виета, подбором: x₁ = -4, x₂ = -3",
    "Проверка: (-4)² + 7 · (-4) + 12 = 16 - 28 + 12 = 0 — верно",
    "Проверка: (-3)² + 7 · (-3) + 12 = 9 - 21 + 12 = 0 — верно",
    "Ответ: -4; -3.",
    "Точный ответ: X1 = -3; X2 = -4",
    "Разложение: x² + 7x + 12 = (x + 3)(x + 4)",
    "Проверка по теореме Виета: X1 + X2 = -7 = -b/a; X1 · X2 = 12 = c/a",
    "Вершина параболы: (-3#5; -0#25), ось симметрии x = -3#5",
])
COPIED_WITH_DETAILS = {(SOLUTION + "\n" + DETAILS.replace("#", separator)).encode()
                       for separator in ".,"}
Failure = ds.Failure


class MenuWatcher:
    """Keeps every popup menu the desktop reports as shown: a menu is no child of its
    application, a screen reader learns of it from this event."""

    def __init__(self, reader):
        from gi.repository import GLib
        self.atspi = reader.atspi
        self.context = GLib.MainContext.default()
        self.menus = []
        self.listener = self.atspi.EventListener.new(self.shown)
        self.listener.register("object:state-changed:showing")

    def shown(self, event):
        if event.detail1 == 1 and event.source.get_role_name() == "popup menu":
            self.menus.append(event.source)

    def item(self, menu_name, item_name):
        """A showing item of the last menu shown with that name, or None."""
        while self.context.iteration(False):
            pass
        showing = self.atspi.StateType.SHOWING
        for menu in reversed(self.menus):
            if menu.get_name() != menu_name:
                continue
            menu.clear_cache()
            for i in range(menu.get_child_count()):
                item = menu.get_child_at_index(i)
                if (item is not None and item.get_role_name() == "menu item" and
                        item.get_name() == item_name and item.get_state_set().contains(showing)):
                    return item
        return None

    def wait_for_item(self, name):
        return ds.wait_for(f"«{name}» in the window's context menu",
                           lambda: self.item("Решение", name))


def clipboard(env, target):
    """What the clipboard's owner hands out for a target, or None while there is none."""
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target], env=env,
                          capture_output=True, timeout=ds.TIMEOUT)
    return done.stdout if done.returncode == 0 else None


def png_size(data):
    if data is None or not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def copy_and_zoom(session, window, menus):
    # A right click on the working, and a click on the menu's item.
    ds.run("xdotool", "mousemove", "--window", str(window), "120", "190", "click", "3",
           env=session.env)
    extents = menus.wait_for_item("Копировать решение").get_extents(
        menus.atspi.CoordType.SCREEN)
    ds.run("xdotool", "mousemove", str(extents.x + extents.width // 2),
           str(extents.y + extents.height // 2), "click", "1", env=session.env)
    ds.wait_for("the solution and its section on the clipboard",
                lambda: clipboard(session.env, "UTF8_STRING") in COPIED_WITH_DETAILS)

    # The section off as a screen reader's user does it: the window is the working's alone.
    ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    ds.run("xdotool", "key", "shift+F10", env=session.env)
    if not menus.wait_for_item("Подробнее").do_action(0):
        raise Failure("«Подробнее» refused its action")
    ds.wait_for("the window back at 227 x 209",
                lambda: ds.geometry(session.env, window)[2:] == (227, 209))

    # Shift+F10 with the button focused, and the item pressed as a screen reader does. There is
    # no window manager to hand the keyboard back to the window once the menu has closed.
    ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    ds.run("xdotool", "key", "shift+F10", env=session.env)
    if not menus.wait_for_item("Копировать как картинку").do_action(0):
        raise Failure("«Копировать как картинку» refused its action")
    ds.wait_for("a picture of the window on the clipboard",
                lambda: png_size(clipboard(session.env, "image/png")) == (227, 209))

    # Ctrl and a notch of the wheel over the working: one step larger, then back.
    for button, size in (("4", (284, 261)), ("5", (227, 209))):
        ds.run("xdotool", "mousemove", "--window", str(window), "120", "100", "keydown", "ctrl",
               "click", button, "keyup", "ctrl", env=session.env)
        ds.wait_for(f"the window at {size[0]} x {size[1]}",
                    lambda size=size: ds.geometry(session.env, window)[2:] == size)


def check_graph(reader, frame):
    """The graph at the end of the section, named and described as a screen reader reads it."""
    def found():
        for child in reader.objects(frame):
            if child.get_name() == "График y = x² + 7x + 12":
                return child
        return None
    graph = ds.wait_for("the graph in the accessibility tree", found)
    said = graph.get_description()
    if not re.fullmatch(r"парабола, ветви вверх, вершина \(-3[.,]5; -0[.,]25\), "
                        r"пересекает ось x в точках -3 и -4", said):
        raise Failure(f"the graph is described as {said!r}")
    if not graph.get_state_set().contains(reader.atspi.StateType.SHOWING):
        raise Failure("the graph is not showing")


def print_to_file(session, window, reader, menus):
    """With the section on again, Ctrl+P opens the desktop's print dialog; with no printer it
    prints to a PDF file named after the program in the home folder, which its «Печать» button
    writes. Only the button is pressed: the dialog's own choice of printer and file is what a
    user without a printer gets, and nothing of its inner layout is relied on."""
    ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    ds.run("xdotool", "key", "shift+F10", env=session.env)
    if not menus.wait_for_item("Подробнее").do_action(0):
        raise Failure("«Подробнее» refused its action")
    ds.wait_for("the window taller with the section",
                lambda: ds.geometry(session.env, window)[3] > 209)

    printed = os.path.join(session.env["HOME"], ds.CAPTION + ".pdf")
    ds.run("xdotool", "windowfocus", "--sync", str(window), "key", "ctrl+p", env=session.env)

    def button():
        desktop = reader.atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            for j in range(application.get_child_count() if application else 0):
                dialog = application.get_child_at_index(j)
                if dialog is None or dialog.get_role_name() != "dialog":
                    continue
                for child in reader.objects(dialog):
                    if child.get_role_name() == "push button" and child.get_name() == "Печать":
                        return child
        return None
    if not ds.wait_for("«Печать» in the print dialog", button).do_action(0):
        raise Failure("«Печать» refused its action")
    ds.wait_for(f"the printed page at {printed}",
                lambda: os.path.exists(printed) and os.path.getsize(printed) > 0 and
                subprocess.run(["pdfinfo", printed], capture_output=True).returncode == 0)
    text = " ".join(subprocess.run(["pdftotext", "-layout", printed, "-"], capture_output=True,
                                   encoding="utf-8", timeout=ds.TIMEOUT).stdout.split())
    for wanted in ("Решение:", "Ответ:", "X1 = -3,", "X2 = -4", "Подробнее:",
                   "Разложение: x² + 7x + 12 = (x + 3)(x + 4)"):
        if wanted not in text:
            raise Failure(f"{wanted!r} is not on the printed page:\n{text}")
    pages = subprocess.run(["pdfinfo", printed], capture_output=True, encoding="utf-8").stdout
    if not re.search(r"^Pages:\s+1$", pages, re.M):
        raise Failure(f"the printed file is not one page:\n{pages}")

    # And the section off again, as the steps after this one expect.
    ds.run("xdotool", "windowfocus", "--sync", str(window), "key", "shift+F10", env=session.env)
    if not menus.wait_for_item("Подробнее").do_action(0):
        raise Failure("«Подробнее» refused its action")
    ds.wait_for("the window back at 227 x 209",
                lambda: ds.geometry(session.env, window)[2:] == (227, 209))


def check_command_line(program, env):
    """--help and --version print and end with 0, an unknown option or an argument beside
    --version complains with the usage line and ends with 2, all without a display to connect
    to."""
    bare = {key: value for key, value in env.items()
            if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    usage = "Использование: torvilek [ПАРАМЕТР]"
    expected = [
        (["--help"], 0, re.compile(r"^Использование: torvilek .*--version", re.S), ""),
        (["--version"], 0, re.compile(r"^Торвилек 1\.\d+\.\d+\n$"), ""),
        (["--bogus"], 2, re.compile(r"^$"), "неизвестный параметр «--bogus»\n" + usage),
        (["--version", "extra"], 2, re.compile(r"^$"), "лишний аргумент «extra»\n" + usage),
    ]
    for arguments, status, out, err in expected:
        done = subprocess.run([program, *arguments], env=bare, capture_output=True,
                              encoding="utf-8", timeout=ds.TIMEOUT)
        if (done.returncode != status or not out.search(done.stdout) or err not in done.stderr
                or bool(done.stderr) != bool(err)):
            raise Failure(f"torvilek {' '.join(arguments)} ended with {done.returncode}, printed "
                          f"{done.stdout!r} and complained {done.stderr!r}")


def answer_ink(env, window):
    """The (red, green, blue) pixels of the answer line at normal size, read from the X server."""
    from Xlib import X, display
    connection = display.Display(env["DISPLAY"])
    try:
        image = connection.create_resource_object("window", window).get_image(
            88, 168, 130, 16, X.ZPixmap, 0xFFFFFFFF)
    finally:
        connection.close()
    data = image.data
    return [(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)]


def is_blue(pixel):
    red, green, blue = pixel
    return blue - max(red, green) > 150


def is_dark(pixel):
    return sum(pixel) < 3 * 160


def edit_after_press(session, window):
    """b typed anew after the press: the working dims, and Ctrl+C copies 1, 7, 12 still."""
    if not any(is_blue(pixel) for pixel in answer_ink(session.env, window)):
        raise Failure("the answer is not drawn in blue")
    ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    ds.run("xdotool", "mousemove", "--window", str(window), "120", "17", "click", "1",
           "key", "ctrl+a", "type", "3", env=session.env)
    ds.wait_for("the answer dimmed to a grey", lambda: (
        lambda ink: not any(is_blue(p) for p in ink) and any(is_dark(p) for p in ink))(
            answer_ink(session.env, window)))
    # Something else on the clipboard first, so that only this copy can put the solution there.
    other = os.path.join(session.runtime, "other.txt")
    with open(other, "w", encoding="utf-8") as text:
        text.write("left from before")
    session.start(["xclip", "-quiet", "-selection", "clipboard", other],
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    ds.wait_for("another text on the clipboard",
                lambda: clipboard(session.env, "UTF8_STRING") == b"left from before")
    ds.run("xdotool", "key", "ctrl+c", env=session.env)
    ds.wait_for("the solved equation on the clipboard",
                lambda: clipboard(session.env, "UTF8_STRING") == SOLUTION.encode())


def box_texts(reader, frame):
    """The three boxes' texts as a screen reader reads them."""
    text = reader.atspi.Text
    return tuple(text.get_text(child, 0, text.get_character_count(child))
                 for name in "abc" for child in reader.objects(frame)
                 if child.get_role_name() == "text" and child.get_name() == name)


def paste_equations(session, window, reader, frame):
    """A textbook equation through the real clipboard into box a with Ctrl+V, another through
    the selection into box c with the middle button: each fills all three boxes."""
    for selection, text, box, keys, boxes in (
            ("clipboard", "(x + 4)² = 3x + 40", "64", ["key", "ctrl+v"], ("1", "5", "-24")),
            ("primary", "х(х − 3) = 10\n", "175", ["click", "2"], ("1", "-3", "-10"))):
        source = os.path.join(session.runtime, f"{selection}.txt")
        with open(source, "w", encoding="utf-8") as written:
            written.write(text)
        session.start(["xclip", "-quiet", "-selection", selection, source],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        ds.wait_for(f"the equation on the {selection} selection", lambda selection=selection: (
            subprocess.run(["xclip", "-o", "-selection", selection], env=session.env,
                           capture_output=True, timeout=ds.TIMEOUT).stdout == text.encode()))
        ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
        ds.run("xdotool", "mousemove", "--window", str(window), box, "17", "click", "1", *keys,
               env=session.env)
        ds.wait_for(f"the boxes filled with {', '.join(boxes)}",
                    lambda boxes=boxes: box_texts(reader, frame) == boxes)


def equation_dialog(session, window, reader, frame):
    """Ctrl+E in a box, where a line edit under X would take it for the end of the line, opens
    the dialog; an equation typed there and Return fill the boxes."""
    ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    ds.run("xdotool", "mousemove", "--window", str(window), "64", "17", "click", "1",
           "key", "ctrl+e", env=session.env)

    def dialog():
        application = frame.get_application()
        for i in range(application.get_child_count()):
            child = application.get_child_at_index(i)
            if child is not None and child.get_name() == "Уравнение":
                return child
        return None

    found = ds.wait_for("the dialog «Уравнение» in the accessibility tree", dialog)
    ds.run("xdotool", "search", "--sync", "--name", "^Уравнение$", "windowfocus", "--sync",
           env=session.env)
    ds.run("xdotool", "type", "x^2 - 5x + 6 = 0", env=session.env)
    ds.wait_for("the reading under the line", lambda: (
        "label", "a = 1, b = -5, c = 6", True) in reader.controls(found))
    ds.run("xdotool", "key", "Return", env=session.env)
    ds.wait_for("the boxes filled with 1, -5, 6",
                lambda: box_texts(reader, frame) == ("1", "-5", "6"))


def undo_and_enter(session, window, reader, frame):
    """In box a, Ctrl+Z takes the dialog's filling back and Ctrl+Shift+Z does it again; undone
    once more, Enter goes from box to box to «Решить», and on it solves."""
    ds.run("xdotool", "windowfocus", "--sync", str(window), env=session.env)
    ds.run("xdotool", "mousemove", "--window", str(window), "64", "17", "click", "1",
           "key", "ctrl+z", env=session.env)
    ds.wait_for("the boxes back at 1, -3, -10",
                lambda: box_texts(reader, frame) == ("1", "-3", "-10"))
    ds.run("xdotool", "key", "ctrl+shift+z", env=session.env)
    ds.wait_for("the boxes again at 1, -5, 6",
                lambda: box_texts(reader, frame) == ("1", "-5", "6"))
    ds.run("xdotool", "key", "ctrl+z", "key", "Return", "key", "KP_Enter", "key", "Return",
           env=session.env)
    answer = "X1  =  5,    X2  =  -2"
    if ("label", answer, True) in reader.controls(frame):
        raise Failure("solved before Enter reached the button")
    ds.run("xdotool", "key", "Return", env=session.env)
    ds.wait_for("the answer of x² - 3x - 10 = 0 after Enter on «Решить»",
                lambda: ("label", answer, True) in reader.controls(frame))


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


def button_size(reader, frame, name="Решить"):
    """(width, height) of the button as a screen reader measures it: it grows with the step."""
    for child in reader.objects(frame):
        if child.get_role_name() == "push button" and child.get_name() == name:
            extents = child.get_extents(reader.atspi.CoordType.WINDOW)
            return extents.width, extents.height
    return None


def settled(what, read, ready):
    """read()'s value once ready holds for it and it has stayed so for a moment: the window
    manager and the program each move and size the window in turn."""
    seen = {"value": None, "since": 0.0}

    def check():
        value, now = read(), time.monotonic()
        if value != seen["value"]:
            seen.update(value=value, since=now)
            return None
        return value if ready(value) and now - seen["since"] >= 0.3 else None
    try:
        return ds.wait_for(what, check)
    except Failure as failure:
        raise Failure(f"{failure}; last seen (maximised, geometry, button) {seen['value']}")


def maximise_and_restore(program, session, reader):
    """Under a window manager, solved, one step larger and moved away from the corner, the
    window maximised takes a larger step; restored, it is back at its place, size and step."""
    session.start_window_manager()
    app = session.start([program])
    window = ds.find_window(session.env, app)
    extents = ds.wait_for("the window framed", lambda: ds.frame_extents(session.env, window))
    frame = ds.wait_for("the window in the accessibility tree", reader.frame)
    reader.press(frame, "Решить")
    wait_for_answer(reader, frame)
    solved = settled("the solved window", lambda: ds.geometry(session.env, window),
                     lambda _: True)
    ds.run("xdotool", "mousemove", "--window", str(window), "120", "100", "keydown", "ctrl",
           "click", "4", "keyup", "ctrl", env=session.env)
    # The frame's corner goes there; the client sits inside the frame's left and top edges.
    place = (150 + extents[0], 120 + extents[2])
    ds.run("xdotool", "windowmove", "--sync", str(window), "150", "120", env=session.env)

    def view():
        return (ds.is_maximised(session.env, window), ds.geometry(session.env, window),
                button_size(reader, frame))
    def near(at):
        # Openbox takes the border off a maximised window: a window placed back by its frame
        # with the maximised edges lands a pixel off, and again on each round.
        return all(abs(got - wanted) <= 1 for got, wanted in zip(at, place))
    before = settled("the window one step larger at its place", view, lambda seen: (
        not seen[0] and seen[1][2:] != solved[2:] and near(seen[1][:2])))

    # Whether the window manager's restore or the program's own fit comes first varies from
    # run to run, and a window that forgot its place lands in the corner only in some of them;
    # each round is held to the first place, so that a small shift adds up.
    for _ in range(5):
        ds.maximise(session.env, window, True)
        maximised = settled("the window maximised", view,
                            lambda seen: seen[0] and seen[1][2] >= ds.SCREEN[0] - extents[0] - extents[1])
        if not maximised[2][0] > before[2][0]:
            raise Failure(f"maximised, the button «Решить» is {maximised[2]}, "
                          f"as large as at {before[2]} before")

        ds.maximise(session.env, window, False)
        after = settled("the window restored", view, lambda seen: not seen[0])
        if not near(after[1][:2]) or after[1][2:] != before[1][2:] or after[2] != before[2]:
            raise Failure(f"restored, the window is at {after[1][:2]}, {after[1][2:]} with the "
                          f"button {after[2]}; before, at {before[1][:2]}, {before[1][2:]} with "
                          f"{before[2]}")

    ds.close_like_a_window_manager(session.env, window)
    wait_for_exit(app)


def test_x(program, session):
    check_command_line(program, session.env)
    session.start_display()
    session.start_bus()
    ds.enable_accessibility(session.env)
    reader = ds.ScreenReader(session.env)
    menus = MenuWatcher(reader)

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
    check_graph(reader, frame)
    copy_and_zoom(session, window, menus)
    print_to_file(session, window, reader, menus)
    edit_after_press(session, window)
    paste_equations(session, window, reader, frame)
    equation_dialog(session, window, reader, frame)
    undo_and_enter(session, window, reader, frame)

    ds.close_like_a_window_manager(session.env, window)
    wait_for_exit(app)
    maximise_and_restore(program, session, reader)
    return ("--help and --version answered without a display; the window opened centred, "
            "solved on a click, read out its answer and its graph, copied it through its menu, "
            "zoomed, printed to a PDF file through the print dialog, dimmed its working after an "
            "edit while copying the equation solved, filled its boxes from equations pasted "
            "through the clipboard and the selection and typed into its dialog, took the last back with "
            "Ctrl+Z and again with Ctrl+Shift+Z, went from box to box and solved with Enter, and "
            "closed; under "
            "a window manager it grew maximised and came back to its place, size and step")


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
        "Xvfb", "dbus-daemon", "gdbus", "xdotool", "xclip", "openbox")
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
