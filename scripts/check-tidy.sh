#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks, several files at a time, and fails, listing the
# findings, on any of them. It reads a build's compile commands and generated sources, so it runs
# after that build:
#   scripts/check-tidy.sh [JOBS]            the program and its tests, from build/dev
#   scripts/check-tidy.sh JOBS fuzz         the fuzz targets, from build/fuzz (clang's build)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:-$(nproc)}"
case "${2:-dev}" in
    # Not the benchmarks: the analyzer takes Google Benchmark's `for (auto _ : state)` for a dead store.
    dev) database=build/dev sources=('window/*.cpp' 'solver/*.cpp' 'app/*.cpp' 'tests/*.cpp') ;;
    fuzz) database=build/fuzz sources=('fuzz/*.cpp') ;;
    *) echo "tidy: usage: scripts/check-tidy.sh [JOBS] [dev|fuzz]" >&2; exit 2 ;;
esac
if [ ! -f "$database/compile_commands.json" ]; then
    echo "tidy: no $database/compile_commands.json; build its preset first" >&2
    exit 1
fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# GCC's warning flags in the database mean nothing to clang; --quiet keeps only findings.
if git ls-files "${sources[@]}" |
    xargs -P "$jobs" -n 2 clang-tidy -p "$database" --quiet \
        --extra-arg=-Wno-unknown-warning-option >"$log" 2>/dev/null; then
    echo "tidy: no finding in ${sources[*]}"
    exit 0
fi
echo "clang-tidy found these (see .clang-tidy):" >&2
grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u >&2 || cat "$log" >&2
exit 1
