#!/usr/bin/env bash
# Builds the suite with its sample catalogue and starts it from the run tree.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
# The programs find the run tree's own machine settings (etc/xdg) from their folders.
ROOT="build/KalvorDev"
if [ -x "$ROOT/Kalvor Digital Catalog/KalvorDigitalCatalog" ]; then
  cd "$ROOT/Kalvor Digital Catalog" && exec ./KalvorDigitalCatalog
elif [ -x "$ROOT/VENTRA HS GT Serie/VENTRAHSGT" ]; then
  cd "$ROOT/VENTRA HS GT Serie" && exec ./VENTRAHSGT
else
  echo "No program has been built yet: the run tree is $ROOT." >&2
  exit 1
fi
