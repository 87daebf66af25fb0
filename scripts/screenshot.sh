#!/usr/bin/env bash
# Makes docs/screenshot.png: starts Tolmek under Xvfb, presses "Spracuj udaje"
# with the default values (a click in the first field, then three Tabs reach the button)
# and photographs the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
out="${1:-docs/screenshot.png}"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  build/src/tolmek & app=$!
  for _ in $(seq 50); do w=$(xdotool search --name "^Tolmek$" 2>/dev/null | head -1) && [ -n "$w" ] && break; sleep 0.1; done
  sleep 0.5
  xdotool mousemove --window "$w" 190 30 click 1
  xdotool key Tab Tab Tab space
  sleep 0.5
  import -window "$w" "$0"
  kill $app' "$out"
echo "wrote $out"
