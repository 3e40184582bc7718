#!/usr/bin/env bash
# abuse_sweep.sh MODE COUNT FIRST_SEED LAST_SEED [JOBS]: runs kelvario-abuse in MODE with COUNT for every seed from
# FIRST_SEED to LAST_SEED, JOBS at a time (all cores by default), on the release build. Each seed's output stays in
# build/abuse-sweep/MODE/SEED.txt; at the end every FAULT line is listed with the seed that replays it, and the script
# fails if there was one. ctest runs each mode with seed 1 only: this is the wide run.
#
#   scripts/abuse_sweep.sh garbage 20 1 300
#   scripts/abuse_sweep.sh kills 12 1 50
set -euo pipefail
cd "$(dirname "$0")/.."

if (($# < 4)); then
    echo "usage: $0 taps|kills|garbage|soak COUNT FIRST_SEED LAST_SEED [JOBS]" >&2
    exit 2
fi
mode=$1 count=$2 first=$3 last=$4 jobs=${5:-$(nproc)}

scripts/build.sh release kelvario-abuse content
out=build/abuse-sweep/$mode
mkdir -p "$out"
rm -f "$out"/*.txt

# One seed: its whole output to its own file, and a line for the summary.
export abuse=build/bin/kelvario-abuse mode count out
run_seed() {
    local seed=$1 status=0
    # A run that hangs is stopped after as long as ctest gives one.
    TZ=UTC timeout 1200 "$abuse" --mode "$mode" --count "$count" --seed "$seed" >"$out/$seed.txt" 2>"$out/$seed.log" ||
        status=$?
    local faults
    faults=$(grep -ac '^FAULT' "$out/$seed.txt" || true)
    if ((status == 0)); then
        echo "seed $seed: no fault"
    elif ((faults > 0)); then
        echo "seed $seed: $faults faults"
    else
        # A crash prints no fault line of its own.
        echo "seed $seed: ended with $status and no fault line; see $out/$seed.log"
    fi
}
export -f run_seed
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c 'run_seed {}' | sort -k2 -n >"$out/summary.txt"

faults=$(cat "$out"/[0-9]*.txt | grep -ac '^FAULT' || true)
failed=$(grep -vc ': no fault$' "$out/summary.txt" || true)
runs=$(wc -l <"$out/summary.txt")
echo "$mode --count $count, seeds $first to $last: $runs runs, $faults faults, $failed failed runs"
if ((failed > 0)); then
    grep -ah '^FAULT' "$out"/[0-9]*.txt | cut -c1-400 || true
    grep -v ': no fault$' "$out/summary.txt"
    exit 1
fi
