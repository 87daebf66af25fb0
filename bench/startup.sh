#!/usr/bin/env bash
# Start-up of Tolmek's window (A) against a Qt 6 window with one label (B) and
# a bare one, one empty QMainWindow (C), started N times each in turn
# (A B C A B C ...) on one Xvfb server: the medians of the time to the mapped
# window and to its first drawing, CPU time and peak memory, and the ratios of
# each pair. B/C is what one line of text costs any Qt window.
#
# usage: bench/startup.sh [N]    (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-20}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bench/startup.sh [N]" >&2
  exit 1
fi
scripts/setup.sh
BUILD_TARGETS="tolmek label_window bare_window startup_probe" scripts/build.sh
build="${BUILD_DIR:-build}"
# Qt warns without a private runtime folder; both programs get the same one.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bench/startup_probe" "$runs" "$build/src/tolmek" -- "$build/bench/label_window" -- "$build/bench/bare_window"
