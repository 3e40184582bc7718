#!/usr/bin/env bash
# fuzz.sh [SECONDS [NAME...]]: builds the libFuzzer targets of tests/fuzz and runs each for SECONDS (20 by default),
# starting from its corpus in tests/fuzz/corpus/NAME. What a run learns stays in build-fuzz/corpus/NAME; an input that
# fails is kept in build-fuzz/findings/NAME/, and ends this script non-zero once all have run.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
shift $(($# > 0 ? 1 : 0))
names=("$@")
if ((${#names[@]} == 0)); then
    for target in tests/fuzz/*_fuzz.cpp; do
        name=$(basename "$target" _fuzz.cpp)
        names+=("$name")
    done
fi

scripts/build.sh fuzz "${names[@]/%/-fuzz}"

failed=()
for name in "${names[@]}"; do
    mkdir -p "build-fuzz/corpus/$name" "build-fuzz/findings/$name"
    echo "== $name, $seconds s"
    if ! "build-fuzz/bin/$name-fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/findings/$name/" "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
        >"build-fuzz/findings/$name/log.txt" 2>&1; then
        failed+=("$name")
        tail -n 40 "build-fuzz/findings/$name/log.txt"
    fi
    grep -aE 'DONE |stat::number_of_executed_units' "build-fuzz/findings/$name/log.txt" | tail -n 2 || true
done
if ((${#failed[@]} > 0)); then
    echo "Failed: ${failed[*]}" >&2
    exit 1
fi
