#!/usr/bin/env bash
# Start-up time and peak memory of the release program against an empty Qt window of the same
# size with as many plain children, in turns under an X server of its own.
# Usage: bench/startup.sh [RUNS]   (runs of each, at least 7; 15 unless told)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
runs="${1:-15}"

# Configuring again is cheap, and knows the targets of a tree that changed since the last time.
cmake --preset bench >/dev/null
# Cheap when up to date, and never measures a stale binary.
cmake --build --preset bench --target torvilek torvilek_startup_reference -j "$(nproc)" \
    >/dev/null

# Debian's python carries the X bindings, whatever python comes first on PATH.
exec /usr/bin/python3 bench/startup_measure.py build/bench/app/torvilek \
    build/bench/bench/torvilek_startup_reference "$runs"
