#!/usr/bin/env bash
# Installs what is missing and checks the format, then builds and runs every test twice: a debug
# build with warnings as errors, whose sources and tests clang-tidy checks and whose
# build options are each configured and built once, and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer. Last, the fuzz targets, checked by clang-tidy too, each get a short
# bounded run (fuzz/run.sh runs them for longer).
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
scripts/check-format.sh

jobs="$(nproc)"
for preset in dev sanitize fuzz; do
    echo "== $preset build"
    cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$jobs"
    if [ "$preset" = dev ]; then
        scripts/check-tidy.sh "$jobs"
        scripts/check-build-options.sh
    elif [ "$preset" = fuzz ]; then
        scripts/check-tidy.sh "$jobs" fuzz
    fi
    ctest --preset "$preset" -j "$jobs"
done
