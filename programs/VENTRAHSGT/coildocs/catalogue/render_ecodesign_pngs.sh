#!/bin/sh
# Renders the Ecodesign area graphs of data/Drawings/VENTRAHSGT to PNG (the file the
# compliance page loads). Usage: render_ecodesign_pngs.sh <repository root> <build folder>
set -e
root=${1:-.}
build=${2:-$root/build}
cmake --build "$build" --target kv_svg2png
dir="$root/data/Drawings/VENTRAHSGT"
for f in "$dir"/EcodesignArea*.svg; do
  "$build/bin/kv_svg2png" "$f" "${f%.svg}.png"
done
