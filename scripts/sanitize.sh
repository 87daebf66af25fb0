#!/usr/bin/env bash
# Builds everything again with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ (or $SANITIZE_BUILD_DIR) and runs every test there,
# headless. The build stops at the first report (-fno-sanitize-recover=all),
# so any report fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build="${SANITIZE_BUILD_DIR:-build-asan}"
BUILD_DIR="$build" scripts/build.sh -DTOLMEK_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
# LeakSanitizer stays on: the whole suite, Qt included, passes with it, so a
# leak of ours fails here. Qt's own one-time allocations are still reachable
# at exit, which LeakSanitizer does not report.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
