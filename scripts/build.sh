#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR).
# TOLMEK_WARNINGS_AS_ERRORS=ON (as CI sets it) turns warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLMEK_WARNINGS_AS_ERRORS="${TOLMEK_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
