#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ into build-fuzz/ and runs each for
# SECONDS (default 60), printing how many inputs it tried. Each starts from
# the seeds in fuzz/corpus/<target> and from what earlier runs here found,
# kept in build-fuzz/corpus/<target>. A crash, a sanitizer report or a
# broken property stops the run; the input is left in build-fuzz/artifacts/.
#
# usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [SECONDS]" >&2
  exit 1
fi
scripts/setup.sh
build=build-fuzz
BUILD_DIR="$build" scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ \
  -DTOLMEK_BUILD_FUZZ=ON -DTOLMEK_BUILD_GUI=OFF -DTOLMEK_BUILD_TESTS=OFF -DTOLMEK_BUILD_BENCH=OFF

mkdir -p "$build/artifacts" "$build/logs"
for target in fuzz_int_conversion fuzz_pipeline fuzz_raster fuzz_jpeg; do
  mkdir -p "$build/corpus/$target"
  log="$build/logs/$target.log"
  options=(-max_total_time="$seconds" -timeout=60 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-")
  # libjpeg is not instrumented: its markers come from a dictionary instead.
  if [ -f "fuzz/$target.dict" ]; then options+=(-dict="fuzz/$target.dict"); fi
  # New inputs go to the first folder only, so the committed seeds stay as they are.
  # One input may take a minute at most: the work is bounded whatever the input.
  if ! "$build/fuzz/$target" "${options[@]}" "$build/corpus/$target" "fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "$target failed; its input is in $build/artifacts/, the whole log in $log" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "$target: $runs executions in $seconds s"
done
