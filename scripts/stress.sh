#!/usr/bin/env bash
# Runs the frame, window and renderer tests (those under tests/frame, tests/ui
# and tests/tools) again where time passes differently: STRESS_ROUNDS times
# (default 2) at ctest -j2 beside two busy loops, then as many times pinned to
# one core at ctest -j1. Their results must not depend on the machine's speed:
# a test that passes in scripts/test.sh and fails here does.
#
# Uses the tests already built in $BUILD_DIR (default build/), headless. Stops
# at the first failure with status 1; the busy loops end with the script,
# however it ends.
#
# usage: scripts/stress.sh   (after scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
rounds="${STRESS_ROUNDS:-2}"
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
  echo "stress: STRESS_ROUNDS must be a whole number above 0, not '$rounds'" >&2
  exit 1
fi
export QT_QPA_PLATFORM=offscreen

# The tests of those folders, by name, as ctest lists them.
names=()
for folder in frame ui tools; do
  if [ ! -f "$build/tests/$folder/CTestTestfile.cmake" ]; then
    echo "stress: $build/tests/$folder has no tests; build them first (scripts/build.sh)" >&2
    exit 1
  fi
  while read -r name; do
    names+=("$name")
  done < <(ctest --test-dir "$build/tests/$folder" -N | sed -n 's/^ *Test *#[0-9]*: *//p')
done
if [ ${#names[@]} -eq 0 ]; then
  echo "stress: ctest lists no tests under $build/tests/{frame,ui,tools}" >&2
  exit 1
fi
pattern="^($(IFS='|'; echo "${names[*]}"))\$"

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${busy[@]}"; do wait "$pid" 2>/dev/null || true; done
  busy=()
}
trap stop_busy EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# run DESCRIPTION COMMAND...: one round, COMMAND being ctest and how to start it.
run() {
  local what="$1"
  shift
  local start=$SECONDS
  echo "stress: $what: ${#names[@]} tests"
  if ! "$@" --test-dir "$build" -R "$pattern" --output-on-failure --stop-on-failure; then
    echo "stress: FAILED $what (the failing test's output is above)" >&2
    exit 1
  fi
  echo "stress: passed $what in $((SECONDS - start)) s"
}

for _ in 1 2; do
  sh -c 'while :; do :; done' &
  busy+=("$!")
done
for round in $(seq "$rounds"); do
  run "round $round of $rounds beside two busy loops, ctest -j2" ctest -j2
done
stop_busy

for round in $(seq "$rounds"); do
  run "round $round of $rounds on one core, ctest -j1" taskset -c 0 ctest -j1
done
echo "stress: all $((2 * rounds)) rounds passed in $SECONDS s"
