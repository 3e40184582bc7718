#!/usr/bin/env bash
# Shoots every studio bare and fully upgraded and joins the shots into one sheet for each pair of maps. With --stages
# it also shoots every prop at its first, second and third stage, and gives each map a sheet of its own.
# Usage: scripts/contact_sheet.sh [OUT_FOLDER] [options of kelvario-sheet]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/sheet}
shift || true
per_sheet=2
for option in "$@"; do
    [[ $option == --stages ]] && per_sheet=1
done
mkdir -p "$out"
rm -f "$out"/map*.png "$out"/sheet*.png
build/bin/kelvario-sheet --out "$out" "$@" >/dev/null
mapfile -t maps < <(ls "$out" | sed -n 's/^map\([0-9]*\)_bare\.png$/\1/p')
for ((i = 0; i < ${#maps[@]}; i += per_sheet)); do
    shots=()
    for map in "${maps[@]:i:per_sheet}"; do
        for look in bare stage1 stage2 stage3 full; do
            if [[ -f $out/map${map}_$look.png ]]; then
                shots+=(-label "map $((10#$map)) $look" "$out/map${map}_$look.png")
            fi
        done
    done
    sheet="$out/sheet$((10#${maps[i]})).png"
    montage "${shots[@]}" -tile "$(((${#shots[@]} / 3)))x1" -geometry 540x960+6+6 -pointsize 28 "$sheet"
    echo "$sheet"
done
