#!/usr/bin/env bash
# Builds the fuzz targets and runs each for as long as asked, side by side:
#   fuzz/run.sh SECONDS [JOBS]   (JOBS parallel workers per target, default half the cores)
# Working corpora and crash inputs stay under build/fuzz/long/; copy a crash input that matters
# into fuzz/regressions/<target>/ and name it after the fault.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:?usage: fuzz/run.sh SECONDS [JOBS]}"
jobs="${2:-$(( ($(nproc) + 1) / 2 ))}"

scripts/install-packages.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# The targets and their longest inputs, as fuzz/CMakeLists.txt lists them.
declare -A max_len=()
targets=()
while read -r target length; do
    targets+=("$target")
    max_len[$target]="$length"
done <build/fuzz/fuzz/fuzzers.txt

# Run copies, so rebuilding the tree meanwhile leaves a long run alone.
bin="build/fuzz/long/bin"
mkdir -p "$bin"
for target in "${targets[@]}"; do
    cp "build/fuzz/fuzz/$target" "$bin/"
done

pids=()
for target in "${targets[@]}"; do
    work="build/fuzz/long/$target"
    mkdir -p "$work/corpus" "$work/artifacts"
    echo "== $target: $seconds s, $jobs jobs, log in $work/log"
    "$bin/$target" -fork="$jobs" -ignore_crashes=1 -max_total_time="$seconds" \
        -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "fuzz/corpus/$target" \
        >"$work/log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
for target in "${targets[@]}"; do
    work="build/fuzz/long/$target"
    echo "== $target"
    grep -E '^#[0-9]+: cov|DONE|INFO: exiting' "$work/log" | tail -2 || true
    found=$(find "$work/artifacts" -type f | wc -l)
    if [ "$found" -gt 0 ]; then
        echo "found $found failing inputs in $work/artifacts/"
        status=1
    fi
done
exit "$status"
