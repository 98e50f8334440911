#!/usr/bin/env bash
# Configures the build once for each option a maintainer or a packager turns off, and builds
# the core library in each, so that a change to the CMake files cannot break them unseen:
#   the core alone (no window, and no Qt found even where it is installed), its tests included;
#   everything but the tests, which must then define none.
# The build trees stay under build/options/ and are reused.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:-4}"

configure() {
    local dir="build/options/$1"
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DTORVILEK_WERROR=ON "$@" >"$dir.log" 2>&1 || {
        cat "$dir.log" >&2
        echo "build options: configuring $dir failed" >&2
        exit 1
    }
    cmake --build "$dir" --target torvilek_solver -j "$jobs" >>"$dir.log" 2>&1 || {
        tail -40 "$dir.log" >&2
        echo "build options: building the core in $dir failed" >&2
        exit 1
    }
}

mkdir -p build/options
configure core -DTORVILEK_BUILD_APP=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON
if ! ctest --test-dir build/options/core -N | grep -q 'Total Tests: [1-9]'; then
    echo "build options: the core build defines no tests" >&2
    exit 1
fi
configure no_tests -DTORVILEK_BUILD_TESTS=OFF
if ! ctest --test-dir build/options/no_tests -N | grep -q 'Total Tests: 0'; then
    echo "build options: a build without tests still defines some" >&2
    exit 1
fi
echo "build options: the core alone and the build without tests configure and build"
