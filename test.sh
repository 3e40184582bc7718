#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Options go to ctest, such as -R Economy.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

scripts/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
