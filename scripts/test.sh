#!/usr/bin/env bash
# Builds everything and runs every test: the main build, the calculation libraries
# under ASan/UBSan, and bounded fuzz runs of the libraries (clang, libFuzzer).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
JOBS=$(nproc)
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$JOBS"
# No test may wait forever: one that outlives its deadline is stopped. A test that stalls or
# fails is run once more (the suite drives real windows on a shared display, where a loaded
# machine can lose a step) and fails if it fails again; the first failure stays in the log.
# After the run, every test that failed once and passed on its second try is listed with the
# last lines of its first failure (from ctest's own record), so that a flaky fault is seen.
status=0
ctest --test-dir build --output-on-failure --no-tests=error -j "$JOBS" --timeout 300 --repeat until-pass:2 || status=$?
python3 tools/retried-tests/retried_tests.py build
[ "$status" -eq 0 ] || exit "$status"

if ls libs/*/CMakeLists.txt >/dev/null 2>&1; then
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_BENCH=OFF >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error -j "$JOBS" --timeout 300
fi

if ls libs/*/fuzz/CMakeLists.txt >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKV_FUZZ=ON -DKV_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$JOBS"
  ctest --test-dir build-fuzz --output-on-failure --no-tests=error -L fuzz -j "$JOBS"
fi
