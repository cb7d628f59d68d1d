#!/usr/bin/env bash
# clang-tidy over the plain C++ layers (numbers, formulas, alcoholometry), with
# the checks of .clang-tidy; fails on any finding.
#   check-tidy.sh BUILD_DIR   (a configured tree with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
mapfile -t files < <(ls numeric/*.cpp calculators/*.cpp alcoholometry/*.cpp)
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet > "$log" 2>&1 ||
    status=$?
grep -v 'warnings\? generated\.$' "$log" || true
if [ "$status" -ne 0 ]; then
    echo "tidy: findings in the plain C++ layers"
    exit 1
fi
echo "tidy: ${#files[@]} files pass .clang-tidy"
