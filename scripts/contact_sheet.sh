#!/usr/bin/env bash
# Shoots every studio bare and fully upgraded, and joins the shots into one sheet for each pair of maps.
# Usage: scripts/contact_sheet.sh [OUT_FOLDER] [options of kelvario-sheet]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/sheet}
shift || true
rm -f "$out"/map*.png "$out"/sheet*.png
build/bin/kelvario-sheet --out "$out" "$@" >/dev/null
mapfile -t maps < <(ls "$out" | sed -n 's/^map\([0-9]*\)_bare\.png$/\1/p')
for ((i = 0; i < ${#maps[@]}; i += 2)); do
    shots=()
    for map in "${maps[@]:i:2}"; do
        shots+=(-label "map $((10#$map)) bare" "$out/map${map}_bare.png" -label "map $((10#$map)) full" "$out/map${map}_full.png")
    done
    montage "${shots[@]}" -tile 4x1 -geometry 540x960+6+6 -pointsize 28 "$out/sheet$((10#${maps[i]})).png"
    echo "$out/sheet$((10#${maps[i]})).png"
done
