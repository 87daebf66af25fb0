#!/usr/bin/env bash
# Builds the Debian package in build/ (or $BUILD_DIR), checks what it holds and
# that its desktop entry and AppStream metadata validate without a message,
# installs it on this machine, runs the installed programs, and removes it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
build="${BUILD_DIR:-build}"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

(cd "$build" && rm -f tolmek_*.deb && cpack -G DEB)
deb=$(ls "$PWD/$build"/tolmek_*.deb)
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Depends Recommends

contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb --extract "$deb" "$contents"
for f in usr/bin/tolmek usr/bin/tolmek-render usr/share/applications/tolmek.desktop \
         usr/share/icons/hicolor/scalable/apps/tolmek.svg usr/share/man/man1/tolmek-render.1.gz; do
  [ -f "$contents/$f" ] || { echo "not in the package: /$f"; exit 1; }
done
zcat "$contents/usr/share/man/man1/tolmek-render.1.gz" | grep -q '^\.SH NAME' || { echo "the man page is not a man page"; exit 1; }

# A validator passes only when it says nothing (or only that it passed):
# a hint or a pedantic note fails too.
quiet() {
  local out status=0
  out=$("$@" 2>&1) || status=$?
  out=$(grep -vxE '(✔ )?Validation was successful\.' <<<"$out" || true)
  if [ "$status" -ne 0 ] || [ -n "$out" ]; then
    echo "$* (status $status):"
    echo "$out"
    return 1
  fi
}
quiet desktop-file-validate "$contents/usr/share/applications/tolmek.desktop"
quiet appstreamcli validate --no-net --pedantic "$contents"/usr/share/metainfo/*.metainfo.xml
echo "desktop entry and AppStream metadata: valid, no messages"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb"
trap 'rm -rf "$contents"; DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -q tolmek >/dev/null' EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "$(tolmek-render --version)" = "tolmek-render $version" ] || { echo "tolmek-render --version is not $version"; exit 1; }
tolmek-render --png "$contents/prism.png"
[ -s "$contents/prism.png" ] || { echo "the installed tolmek-render wrote no picture"; exit 1; }

# The installed window, offscreen, for a moment: still running when timeout ends it.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 tolmek || status=$?
[ "$status" -eq 124 ] || { echo "the installed tolmek ended with status $status before the timeout"; exit 1; }
echo "package: installed, ran, removed"
