#!/usr/bin/env bash
# Installs the Debian packages the program, its tests and its tools need, only those missing.
# The one list of packages: ./run.sh and ./test.sh both call this script.
set -euo pipefail

PACKAGES=(
    # build
    build-essential cmake pkg-config
    # exact arithmetic of the solver
    libgmp-dev libmpfr-dev
    # tests
    googletest libgtest-dev libgmock-dev
    # fuzz targets (clang's libFuzzer) and benchmarks
    clang libclang-rt-14-dev libbenchmark-dev
    # the house's format and static checks
    clang-format clang-tidy
    # the window
    qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation2
    # Qt's own Russian translations, for the boxes' edit menus and the dialogs
    qt6-translations-l10n
    # the widget styles and the native Wayland platform the window is tested under
    adwaita-qt6 qt6-wayland
    # the window under a virtual display, for its end-to-end tests: a clipboard reader, a
    # session bus with the accessibility bus behind it, and Debian's python with the AT-SPI and
    # X bindings
    xvfb xauth x11-utils xdotool xclip
    dbus-daemon libglib2.0-bin at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib
    # a light window manager that maximises and restores the window on an EWMH request
    openbox
    # and under a headless Wayland compositor, with a module of the test's own
    weston libweston-10-dev
    # installing: menu entry, metainfo and manual page checks, and the Debian package
    desktop-file-utils appstream groff-base dpkg-dev file
    # printed pages read back: text with pdftotext, pixels with pdftoppm
    poppler-utils
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
    # A fresh machine has no package lists yet, or stale ones.
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
