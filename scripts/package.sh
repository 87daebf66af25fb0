#!/usr/bin/env bash
# Builds the Debian source and binary packages with dpkg-buildpackage and checks
# them as Debian and a user would: lintian on both without a single message,
# the desktop entry and AppStream metadata without a message; installs the
# package, runs the installed programs, shows the installed window on Xvfb and
# on a headless Wayland compositor, and removes it leaving nothing behind. Last,
# builds it again from the same sources in another folder and checks that both
# are the same bytes.
#
# dpkg-buildpackage writes the packages beside the source folder, so each
# build runs in a copy of the checkout's files (the tracked ones and new ones
# not ignored, as they are in the work tree) under a temporary folder: nothing
# is written beside the checkout. With PACKAGE_DIR set, the first build's
# packages (.deb, .dsc, .tar.xz, .changes, .buildinfo) are copied there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# Copies the sources to $1/tolmek and builds the packages there, beside it in
# $1. Every time stamp comes from debian/changelog, which dpkg-buildpackage
# reads; the build's log is $1/build.log.
make_packages() {
  mkdir -p "$1/tolmek"
  while IFS= read -r -d '' f; do
    [ ! -e "$f" ] || cp --parents -- "$f" "$1/tolmek"
  done < <(git ls-files -z --cached --others --exclude-standard)
  (cd "$1/tolmek" && dpkg-buildpackage -us -uc -J"$(nproc)") >"$1/build.log" 2>&1 ||
    { tail -n 60 "$1/build.log"; echo "dpkg-buildpackage failed; its log is above"; exit 1; }
}

make_packages "$work/a"
tests=$(grep -E '^[0-9]+% tests passed' "$work/a/build.log" || true)
echo "== tests in the package's build: ${tests:-none ran}"
changes=$(ls "$work"/a/tolmek_*.changes)
deb=$(ls "$work"/a/tolmek_*.deb)
echo "== $(basename "$deb")"
dpkg-deb --field "$deb" Package Version Section Depends Recommends
if [ -n "${PACKAGE_DIR:-}" ]; then
  mkdir -p "$PACKAGE_DIR"
  cp "$work"/a/tolmek*_*.{deb,dsc,tar.xz,changes,buildinfo} "$PACKAGE_DIR"
  echo "packages copied to $PACKAGE_DIR"
fi

contents="$work/contents"
dpkg-deb --extract "$deb" "$contents"
for f in usr/bin/tolmek usr/bin/tolmek-render usr/share/applications/org.example.tolmek.desktop \
         usr/share/metainfo/org.example.tolmek.metainfo.xml usr/share/icons/hicolor/scalable/apps/tolmek.svg \
         usr/share/man/man1/tolmek.1.gz usr/share/man/man1/tolmek-render.1.gz \
         usr/share/doc/tolmek/copyright usr/share/doc/tolmek/changelog.gz; do
  [ -f "$contents/$f" ] || { echo "not in the package: /$f"; exit 1; }
done

# Lintian on the source and binary packages: not a single message, not even
# a pedantic or an information-level one (only its note that it runs as root).
status=0
lintian_out=$(lintian --pedantic -E -I "$changes" 2>&1) || status=$?
lintian_out=$(grep -vx 'running with root privileges is not recommended!' <<<"$lintian_out" || true)
if [ "$status" -ne 0 ] || [ -n "$lintian_out" ]; then
  echo "lintian --pedantic -E -I $(basename "$changes") (status $status):"
  echo "$lintian_out"
  exit 1
fi
echo "lintian: nothing to say about the source and binary packages"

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
quiet desktop-file-validate "$contents/usr/share/applications/org.example.tolmek.desktop"
quiet appstreamcli validate --no-net --pedantic "$contents/usr/share/metainfo/org.example.tolmek.metainfo.xml"
echo "desktop entry and AppStream metadata: valid, no messages"

DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; exit 1; }
remove() { DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -q tolmek >/dev/null; }
trap 'remove; cleanup' EXIT

version=$(dpkg-deb --field "$deb" Version)
for program in tolmek tolmek-render; do
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "$program $version" ] ||
    { echo "$program --version is not '$program $version'"; exit 1; }
done
tolmek-render --png "$work/prism.png"
[ -s "$work/prism.png" ] || { echo "the installed tolmek-render wrote no picture"; exit 1; }

# The installed window on an X server: it shows, its class is the one the
# desktop entry names, and "Subor", "Koniec" ends it with status 0.
wm_class=$(sed -n 's/^StartupWMClass=//p' /usr/share/applications/org.example.tolmek.desktop)
XDG_RUNTIME_DIR="$work" xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  tolmek 2>"$1/x11.log" & app=$!
  w=""
  for _ in $(seq 100); do
    w=$(xdotool search --onlyvisible --name "^Tolmek$" 2>/dev/null | head -1) && [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] || { echo "the installed tolmek showed no window on Xvfb"; exit 1; }
  xprop -id "$w" WM_CLASS | grep -q "\"$2\"" || { echo "its window class is not $2: $(xprop -id "$w" WM_CLASS)"; exit 1; }
  sleep 0.5
  xdotool mousemove --window "$w" 18 10 click 1
  sleep 0.5
  xdotool key Down Return
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  status=0
  wait "$app" || status=$?
  [ "$status" -eq 0 ] || { echo "\"Koniec\" ended tolmek with status $status"; cat "$1/x11.log"; exit 1; }
  [ ! -s "$1/x11.log" ] || { echo "tolmek said on Xvfb:"; cat "$1/x11.log"; exit 1; }' _ "$work" "$wm_class"
echo "on X11: the window showed with class $wm_class and Koniec ended it with status 0"

# The installed window on a headless Wayland compositor, without X: Wayland's
# own log shows the window made, named after the desktop entry, and drawn.
# Nothing can press "Koniec" there, so it is stopped; it must still be running
# then, and must have said nothing.
wayland="$work/wayland"
mkdir -m 700 "$wayland"
XDG_RUNTIME_DIR="$wayland" weston --backend=headless-backend.so --use-pixman --socket=tolmek-check \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
for _ in $(seq 100); do [ -S "$wayland/tolmek-check" ] && break; sleep 0.1; done
[ -S "$wayland/tolmek-check" ] || { echo "weston did not start:"; cat "$work/weston.log"; exit 1; }
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$wayland" WAYLAND_DISPLAY=tolmek-check QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 \
  timeout 5 tolmek 2>"$work/wayland.log" || status=$?
kill "$weston"
wait "$weston" || true
log="$work/wayland.log"
problem=""
[ "$status" -eq 124 ] || problem="it ended with status $status before it was stopped"
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"org.example.tolmek\")" "$log" || problem="its window has not the app id org.example.tolmek"
grep -q "xdg_toplevel@[0-9]*\.set_title(\"Tolmek\")" "$log" || problem="no window titled Tolmek"
grep -q "wl_surface@[0-9]*\.attach(wl_buffer@" "$log" || problem="its window was never drawn"
said=$(grep -v '^\[' "$log" || true)   # Wayland's log lines start with a time in brackets
[ -z "$said" ] || problem="it said: $said"
if [ -n "$problem" ]; then
  echo "on Wayland: $problem"
  exit 1
fi
echo "on Wayland: the window showed with app id org.example.tolmek and ran until stopped"

remove
trap cleanup EXIT
while read -r path; do
  [ -d "/$path" ] || [ ! -e "/$path" ] || { echo "left behind after removal: /$path"; exit 1; }
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||')
[ ! -e /usr/share/doc/tolmek ] || { echo "left behind after removal: /usr/share/doc/tolmek"; exit 1; }
echo "package: installed, ran, removed, nothing left"

# The same sources built in another folder, of another length, give the same
# packages, the debug symbols' too, and the same source package.
again="$work/another-folder"
make_packages "$again"
for f in "$work"/a/tolmek*_*.deb "$work"/a/tolmek_*.dsc "$work"/a/tolmek_*.tar.xz; do
  if ! cmp -s "$f" "$again/$(basename "$f")"; then
    echo "a second build in another folder gave another $(basename "$f"):"
    case "$f" in
      *.deb)
        mkdir "$work/one" "$work/two"
        dpkg-deb --raw-extract "$f" "$work/one"
        dpkg-deb --raw-extract "$again/$(basename "$f")" "$work/two"
        diff -r "$work/one" "$work/two" || true ;;
    esac
    exit 1
  fi
done
echo "reproducible: a second build in another folder gave the same packages:"
(cd "$work/a" && sha256sum tolmek*_*.deb tolmek_*.dsc tolmek_*.tar.xz)
