#!/usr/bin/env bash
# Installs what is missing, builds the program in release and opens its window.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); to run without one: xvfb-run -a ./run.sh" >&2
    exit 1
fi
cmake --preset release
cmake --build --preset release -j "$(nproc)"
exec build/release/app/torvilek
