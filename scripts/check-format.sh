#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."

unformatted=()
while IFS= read -r file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files '*.cpp' '*.h' '*.c')
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "These files differ from .clang-format (clang-format -i them):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "format: every C++ file follows .clang-format"
