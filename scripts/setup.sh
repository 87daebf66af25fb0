#!/usr/bin/env bash
# Installs the Debian packages Tolmek needs to build, test and run; with the
# argument "package", also what scripts/package.sh checks the package with.
# Installs only what is missing, so it is quick on a machine that has them.
#
# usage: scripts/setup.sh [package]
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libjpeg-dev libbenchmark-dev
  libgif-dev             # the rotation saved as an animated GIF
  libfontconfig-dev      # fontconfig readied on a thread at start
  qt6-svg-dev            # make_icon renders the SVG icon at build time
  qt6-tools-dev qt6-l10n-tools  # qt_add_translations: lupdate, lrelease
  qt6-translations-l10n  # Qt's own Slovak (qtbase_sk.qm) for its dialogs and menus
  locales                # the tests run the windows under sk_SK.UTF-8 and en_US.UTF-8
  fonts-wine             # a Tahoma-compatible face for the windows
  clang libclang-rt-dev  # the fuzz targets
  llvm                   # llvm-symbolizer: fuzz reports with file and line
  xvfb xauth xdotool imagemagick  # trying the real window without a screen
  x11-utils              # xprop: the window titles the X server holds
  libxcb-damage0-dev     # bench/startup.sh: when a window is first drawn
  xclip                  # the clipboard as another program reads it
  desktop-file-utils appstream  # validating the desktop entry and metadata
)
case "${1:-}" in
  "") ;;
  package) packages+=(
    dpkg-dev debhelper     # dpkg-buildpackage and dh: building the packages
    lintian                # Debian's checks of the packages
    weston qt6-wayland     # the installed window on a headless Wayland compositor
  ) ;;
  *) echo "usage: scripts/setup.sh [package]" >&2; exit 1 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The two languages the windows speak, as locales the C library knows.
for locale in sk_SK en_US; do
  locale -a | grep -qx "$locale.utf8" || $sudo localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done
