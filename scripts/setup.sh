#!/usr/bin/env bash
# Installs the Debian packages Tolmek needs to build, test and run; installs
# only what is missing, so it is quick on a machine that has them.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev libjpeg62-turbo-dev libbenchmark-dev
  qt6-svg-dev            # make_icon renders the SVG icon at build time
  fonts-wine             # a Tahoma-compatible face for the windows
  clang libclang-rt-dev  # the fuzz targets
  llvm                   # llvm-symbolizer: fuzz reports with file and line
  xvfb xauth xdotool imagemagick  # trying the real window without a screen
  x11-utils              # xprop: the window titles the X server holds
  xclip                  # the clipboard as another program reads it
  dpkg-dev               # dpkg-shlibdeps: the package's dependencies
  desktop-file-utils appstream  # validating the desktop entry and metadata
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
