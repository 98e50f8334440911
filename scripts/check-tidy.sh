#!/usr/bin/env bash
# Runs clang-tidy with .clang-tidy's checks on the program's sources, several files at a time, and
# fails, listing the findings, on any of them. Runs after the dev build, whose compile commands
# and generated sources it reads:
#   cmake --preset dev && cmake --build --preset dev && scripts/check-tidy.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${1:-$(nproc)}"
database=build/dev
if [ ! -f "$database/compile_commands.json" ]; then
    echo "tidy: no $database/compile_commands.json; build the dev preset first" >&2
    exit 1
fi

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
# GCC's warning flags in the database mean nothing to clang; --quiet keeps only findings.
if git ls-files 'window/*.cpp' 'solver/*.cpp' 'app/*.cpp' |
    xargs -P "$jobs" -n 2 clang-tidy -p "$database" --quiet \
        --extra-arg=-Wno-unknown-warning-option >"$log" 2>/dev/null; then
    echo "tidy: no finding in the program's sources"
    exit 0
fi
echo "clang-tidy found these (see .clang-tidy):" >&2
grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' "$log" | sort -u >&2 || cat "$log" >&2
exit 1
