#!/usr/bin/env bash
# Runs ctest for real on a small project with a test that fails on its first try and passes on
# its second, one that always passes and one that always fails, with the repeat rule of
# scripts/test.sh, and checks what the report makes of ctest's record.
set -euo pipefail
script="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/CMakeLists.txt" <<'CM'
cmake_minimum_required(VERSION 3.16)
project(retry NONE)
enable_testing()
add_test(NAME Wobbly COMMAND sh -c "if [ -f \"$0\" ]; then echo all good now; else touch \"$0\"; for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30; do echo filler \$i; done; echo the step the machine lost; exit 1; fi" "${CMAKE_BINARY_DIR}/wobbly.marker")
add_test(NAME Steady COMMAND sh -c "echo steady output")
add_test(NAME Broken COMMAND sh -c "echo broken every time; exit 3")
CM
cmake -S "$work" -B "$work/b" >/dev/null
ctest --test-dir "$work/b" -j 2 --repeat until-pass:2 >/dev/null 2>&1 || true
report=$(python3 "$script" "$work/b")
echo "$report"
fail() { echo "FAILED: $1"; exit 1; }
grep -q "^1 test(s) failed once and passed on the second try:" <<<"$report" || fail "one retried test"
grep -q "^=== Wobbly: the last lines of its first failure" <<<"$report" || fail "the retried test named"
grep -q "    the step the machine lost" <<<"$report" || fail "its failure's last line"
grep -q "    filler 30" <<<"$report" || fail "the lines before it"
! grep -q "filler 5$" <<<"$report" || fail "only the last lines"
! grep -q "all good now" <<<"$report" || fail "the passing try's output"
! grep -q "Steady\|Broken" <<<"$report" || fail "a test that never or always failed"
# A run where nothing was retried says so.
rm -rf "$work/b2"
sed -i '/Wobbly/d' "$work/CMakeLists.txt"
cmake -S "$work" -B "$work/b2" >/dev/null
ctest --test-dir "$work/b2" --repeat until-pass:2 >/dev/null 2>&1 || true
[ "$(python3 "$script" "$work/b2")" = "No test needed a second try." ] || fail "a run without a retry"
echo OK
