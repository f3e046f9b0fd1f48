#!/usr/bin/env bash
# Runs a test program in a virtual display of its own: the tests that need a GL context.
# Usage: in_a_display.sh PROGRAM [ARGS...]
set -uo pipefail
command -v xvfb-run >/dev/null || { echo "in_a_display: xvfb-run is missing (scripts/setup-deps.sh installs it)"; exit 1; }
export ALSOFT_DRIVERS=null
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# A busy machine may fail to bring a virtual display up, or lose it to another one started at
# the same moment: that, and only that, gets three tries.
for try in 1 2 3; do
  xvfb-run -a -s "-screen 0 1280x2048x24" "$@" >"$out" 2>&1
  rc=$?
  if grep -q '^\[==========\] Running' "$out" && ! grep -q 'Failed to open X11 display' "$out"; then
    cat "$out"
    exit $rc
  fi
  sleep 1
done
cat "$out"
echo "in_a_display: the virtual display did not come up"
exit 1
