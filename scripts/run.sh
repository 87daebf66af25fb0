#!/usr/bin/env bash
# Sets up, builds the program alone (not the tests or benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD_TARGETS=tolmek scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here. To try Tolmek without a screen: xvfb-run -a -s '-screen 0 1024x768x24' build/src/tolmek" >&2
  exit 1
fi
exec build/src/tolmek
