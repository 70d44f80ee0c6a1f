#!/usr/bin/env python3
"""Lists the tests that failed once and passed when ctest ran them again.

ctest's own record of a run (Testing/Temporary/LastTest.log) holds one entry per attempt of a
test: its output and its status line. A test run with `--repeat until-pass:N` that needed a
second try has a failed entry before its passing one; its final result is a pass, so nothing
else says that it was flaky. This prints each such test with the last lines of its first
failure's output.

Usage: retried_tests.py BUILD_DIR [--lines N]
Exit status 0 (the report informs; the run's result is ctest's).
"""
import argparse
import os
import re
import sys

ENTRY = re.compile(r"^\d+/\d+ Testing: (?P<name>.+)$")


def attempts(log_text):
    """Yields (name, passed, output lines) for each attempt recorded in the log, in order."""
    lines = log_text.splitlines()
    i = 0
    while i < len(lines):
        m = ENTRY.match(lines[i])
        if not m:
            i += 1
            continue
        name = m.group("name").strip()
        i += 1
        while i < len(lines) and lines[i] != "Output:":
            i += 1
        i += 2  # "Output:" and the rule under it
        out = []
        while i < len(lines) and lines[i] != "<end of output>":
            out.append(lines[i])
            i += 1
        # The status line follows the test time and a rule.
        status = ""
        while i < len(lines) and not ENTRY.match(lines[i]):
            if lines[i].startswith("Test ") and not lines[i].startswith("Test time"):
                status = lines[i]
                break
            i += 1
        yield name, status.startswith("Test Passed"), out


def retried(log_text):
    """[(name, first failure's output lines)] of the tests that failed and later passed."""
    first_failure = {}
    found = []
    for name, passed, out in attempts(log_text):
        if not passed:
            first_failure.setdefault(name, out)
        elif name in first_failure and name not in (n for n, _ in found):
            found.append((name, first_failure[name]))
    return found


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build")
    ap.add_argument("--lines", type=int, default=25)
    a = ap.parse_args(argv)
    log = os.path.join(a.build, "Testing", "Temporary", "LastTest.log")
    if not os.path.exists(log):
        print(f"No ctest record at {log}.")
        return 0
    with open(log, encoding="utf-8", errors="replace") as f:
        found = retried(f.read())
    if not found:
        print("No test needed a second try.")
        return 0
    print(f"{len(found)} test(s) failed once and passed on the second try:")
    for name, out in found:
        print(f"\n=== {name}: the last lines of its first failure")
        for line in out[-a.lines:]:
            print("    " + line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
