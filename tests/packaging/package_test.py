#!/usr/bin/python3
"""Installs the program the two ways a user can: cmake --install under a prefix, and the .deb
into a scratch root with dpkg. Checks the files land where the desktop conventions put them,
that the menu entry and metainfo validate, and that the installed program shows its window
with its icon. Usage: package_test.py BUILD_DIR APP_ID EXECUTABLE"""

import gzip
import os
import re
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import desktop_session as x  # noqa: E402

MENU_ICON_SIZES = (16, 32, 48)
WINDOW_ICON_SIZES = {(16, 16), (20, 20), (32, 32), (48, 48)}
# Installing and packaging take longer than one step of a desktop session.
PACKAGING_TIMEOUT = 300


def run(*command):
    return x.run(*command, timeout=PACKAGING_TIMEOUT)


def png_size(path):
    with open(path, "rb") as png:
        head = png.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise x.Failure(f"{path} is not a PNG")
    return struct.unpack(">II", head[16:24])


def check_tree(usr, app_id, executable):
    """The files under an installed /usr (or prefix), and that they validate."""
    expected = [
        f"bin/{executable}",
        f"share/applications/{app_id}.desktop",
        f"share/metainfo/{app_id}.metainfo.xml",
        f"share/man/man1/{executable}.1.gz",
    ] + [f"share/icons/hicolor/{s}x{s}/apps/{app_id}.png" for s in MENU_ICON_SIZES]
    for relative in expected:
        if not os.path.isfile(os.path.join(usr, relative)):
            raise x.Failure(f"{relative} is missing under {usr}")
    if not os.access(os.path.join(usr, "bin", executable), os.X_OK):
        raise x.Failure("the installed program is not executable")
    # Qt's print support comes with the print module, loaded at the first print, not at start.
    module = os.path.join(usr, "lib", executable, "libtorvilek_print.so")
    if not os.path.isfile(module):
        raise x.Failure(f"the print module is missing under {usr}")
    for binary, linked in ((os.path.join(usr, "bin", executable), False), (module, True)):
        needed = run("readelf", "-d", binary)
        if ("libQt6PrintSupport" in needed) != linked:
            raise x.Failure(f"{binary} {'does not link' if linked else 'links'} print support")
    for size in MENU_ICON_SIZES:
        icon = os.path.join(usr, f"share/icons/hicolor/{size}x{size}/apps/{app_id}.png")
        if png_size(icon) != (size, size):
            raise x.Failure(f"{icon} is {png_size(icon)}, expected {size} x {size}")

    desktop = os.path.join(usr, f"share/applications/{app_id}.desktop")
    said = run("desktop-file-validate", desktop).strip()
    if said:
        raise x.Failure(f"desktop-file-validate: {said}")
    entry = open(desktop, encoding="utf-8").read()
    for line in ("Name=Торвилек", f"Icon={app_id}", "Categories=Education;Math;",
                 "Terminal=false", f"Exec={executable}",
                 f"StartupWMClass={app_id}"):
        if line not in entry.splitlines():
            raise x.Failure(f"the menu entry lacks {line!r}")

    check_manual_page(os.path.join(usr, f"share/man/man1/{executable}.1.gz"), executable)

    metainfo = os.path.join(usr, f"share/metainfo/{app_id}.metainfo.xml")
    said = run("appstreamcli", "validate", "--no-net", "--no-color", metainfo)
    # Only notes the data cannot act on may remain (I: and P: lines); warnings and errors fail.
    complaints = [line for line in said.splitlines() if re.match(r"\s*[EW]:", line)]
    if complaints:
        raise x.Failure("appstreamcli validate:\n" + said)


def check_manual_page(path, executable):
    """The manual page renders with no warning from groff, in Russian, with the program's options
    and exit statuses."""
    with gzip.open(path, "rb") as compressed:
        source = compressed.read()
    done = subprocess.run(["groff", "-man", "-Tutf8", "-K", "utf8", "-ww", "-rLL=80n", "-P-cbou"],
                          input=source, capture_output=True, timeout=PACKAGING_TIMEOUT)
    warnings = done.stderr.decode("utf-8", "replace").strip()
    if done.returncode != 0 or warnings:
        raise x.Failure(f"groff on the manual page ({done.returncode}): {warnings}")
    text = done.stdout.decode("utf-8")
    for needed in (executable.upper() + "(1)", "ИМЯ", "СИНТАКСИС", "ОПИСАНИЕ", "ПАРАМЕТРЫ",
                   "КОД ВОЗВРАТА", "--help", "--version", "Решить", "Подробнее"):
        if needed not in text:
            raise x.Failure(f"the manual page lacks {needed!r}:\n{text}")
    for status in ("0", "1", "2"):
        if not re.search(rf"^\s+{status}\s+\S", text, re.M):
            raise x.Failure(f"the manual page names no exit status {status}:\n{text}")


def install_from_source(build, scratch, app_id, executable):
    prefix = os.path.join(scratch, "prefix")
    run("cmake", "--install", build, "--prefix", prefix)
    check_tree(prefix, app_id, executable)


def build_deb(build, scratch):
    out = os.path.join(scratch, "deb")
    run("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    if len(debs) != 1:
        raise x.Failure(f"cpack made {debs}")
    deb = os.path.join(out, debs[0])
    info = run("dpkg-deb", "--info", deb)
    depends = re.search(r"^ Depends: (.*)$", info, re.M)
    if not depends:
        raise x.Failure(f"the package declares no dependencies:\n{info}")
    for needed in ("libc6", "libqt6widgets6", "libqt6gui6", "libqt6core6", "libqt6printsupport6",
                   "libstdc++6",
                   "libgmp10", "libmpfr6", "qt6-translations-l10n"):
        if needed not in depends.group(1):
            raise x.Failure(f"the package does not depend on {needed}: {depends.group(1)}")
    recommends = re.search(r"^ Recommends: (.*)$", info, re.M)
    for wanted in ("fonts-liberation2", "qt6-wayland"):
        if not recommends or wanted not in recommends.group(1):
            raise x.Failure(f"the package does not recommend {wanted}:\n{info}")
    for field in ("Package: torvilek", "Maintainer:", "Description:", "Section: education"):
        if field not in info:
            raise x.Failure(f"the package lacks {field!r}:\n{info}")
    return deb


def install_deb(deb, scratch, app_id, executable):
    root = os.path.join(scratch, "root")
    admin = os.path.join(root, "var/lib/dpkg")
    for folder in ("info", "updates", "triggers"):
        os.makedirs(os.path.join(admin, folder), exist_ok=True)
    open(os.path.join(admin, "status"), "w").close()
    # The scratch root holds none of the libraries, so dependencies are not looked for there.
    run("dpkg", "--root", root, "--force-depends", "--force-not-root", "--force-script-chrootless",
        "--log", os.path.join(scratch, "dpkg.log"), "-i", deb)
    listed = run("dpkg", "--root", root, "-L", "torvilek")
    if f"/usr/bin/{executable}" not in listed.split():
        raise x.Failure(f"dpkg does not list the program:\n{listed}")
    check_tree(os.path.join(root, "usr"), app_id, executable)
    return os.path.join(root, "usr/bin", executable)


def remove_deb(root):
    run("dpkg", "--root", root, "--force-not-root", "--force-script-chrootless", "--log",
        os.path.join(root, "dpkg.log"), "--purge", "torvilek")
    left = [os.path.join(d, f) for d, _, files in os.walk(os.path.join(root, "usr")) for f in files]
    if left:
        raise x.Failure(f"removing the package left {left}")


def wm_class(env, window):
    """The window's WM_CLASS as (instance, class)."""
    from Xlib import display
    connection = display.Display(env["DISPLAY"])
    try:
        return connection.create_resource_object("window", window).get_wm_class()
    finally:
        connection.close()


def show_window(program, app_id):
    """The installed program starts, shows its window with the icon and the window class its
    menu entry names, and closes with status 0."""
    session = x.Session()
    try:
        session.start_display()
        session.env.update({"QT_QPA_PLATFORM": "xcb", "QT_FONT_DPI": "96"})
        app = session.start([program])
        window = x.find_window(session.env, app)
        sizes = x.icon_sizes(session.env, window)
        if not WINDOW_ICON_SIZES <= sizes:
            raise x.Failure(f"the window's icon holds {sorted(sizes)}")
        # A dock groups the window with the launcher whose StartupWMClass is the window's class.
        found = wm_class(session.env, window)
        if found is None or found[1] != app_id:
            raise x.Failure(f"the window's WM_CLASS is {found}, the menu entry names {app_id}")
        x.close_like_a_window_manager(session.env, window)
        status = app.wait(timeout=x.TIMEOUT)
        if status != 0:
            raise x.Failure(f"the installed program ended with status {status}")
    finally:
        session.close()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    build, app_id, executable = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="torvilek-package-") as scratch:
        try:
            install_from_source(build, scratch, app_id, executable)
            deb = build_deb(build, scratch)
            program = install_deb(deb, scratch, app_id, executable)
            show_window(program, app_id)
            remove_deb(os.path.join(scratch, "root"))
        except x.Failure as failure:
            print(f"FAIL: {failure}", file=sys.stderr)
            return 1
    print("the program installs from source and from its package, starts with its icon, "
          "and its package removes cleanly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
