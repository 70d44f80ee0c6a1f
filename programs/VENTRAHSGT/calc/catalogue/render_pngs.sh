#!/bin/sh
# Renders the unit drawings (zone pictures) of data/Drawings/VENTRAHSGT to PNG.
# Usage: render_pngs.sh <repository root> <build folder>
set -e
root=${1:-.}
build=${2:-$root/build}
cmake --build "$build" --target kv_svg2png
dir="$root/data/Drawings/VENTRAHSGT"
args=""
for f in "$dir"/HSGT_*R_*.svg "$dir"/HSGT_*L_*.svg; do
  args="$args $f ${f%.svg}.png"
done
# shellcheck disable=SC2086
"$build/bin/kv_svg2png" $args
