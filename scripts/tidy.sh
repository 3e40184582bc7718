#!/usr/bin/env bash
# tidy.sh [BUILD_DIR] [JOBS]: runs clang-tidy with .clang-tidy over src and tools, from the compile_commands.json of
# a configured build (build/ by default). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
jobs=${2:-$(nproc)}
if [[ ! -f $build/compile_commands.json ]]; then
    echo "tidy.sh: no $build/compile_commands.json; configure first (scripts/build.sh release)" >&2
    exit 2
fi
runner=$(command -v run-clang-tidy-14 || command -v run-clang-tidy) || {
    echo "tidy.sh: run-clang-tidy is not installed (apt package clang-tidy)" >&2
    exit 2
}
# The compile commands carry GCC's own warning options, which clang does not know.
set +e
"$runner" -p "$build" -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$PWD/(src|tools)/" 2>&1 |
    grep -v -e '^[0-9]* warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' \
        -e '^clang-tidy-[0-9]* .* -quiet '
status=${PIPESTATUS[0]}
exit "$status"
