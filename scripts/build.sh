#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $BUILD_DIR): every
# target, or only those named in $BUILD_TARGETS (space-separated). Arguments
# go to the configuring cmake. TOLMEK_WARNINGS_AS_ERRORS=ON (as CI sets it)
# turns warnings into errors.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTOLMEK_WARNINGS_AS_ERRORS="${TOLMEK_WARNINGS_AS_ERRORS:-OFF}" "$@" >/dev/null
targets=()
for target in ${BUILD_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$build" -j"$(nproc)" "${targets[@]}"
