#!/usr/bin/env bash
# Builds the Debian packages in a clean Debian 12 chroot made from Debian's
# archive: only build-essential and what debian/control's Build-Depends bring,
# no display and no font beyond what those pull in. A build that passes here
# (the tests of the package's build included) shows the Build-Depends are
# complete. Takes the checkout's files as scripts/package.sh does, makes the
# source package from them outside, and unpacks and builds it inside, as
# Debian's build daemons do. The chroot is mmdebstrap's temporary folder (or,
# run as a user, a user namespace of its unshare mode), gone afterwards.
#
# usage: scripts/chroot_build.sh [OUT_DIR]   (the packages go to OUT_DIR,
# by default build-chroot/, with the build's log as build.log)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-chroot}")

need=()
for p in mmdebstrap uidmap dpkg-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/tolmek"
while IFS= read -r -d '' f; do
  [ ! -e "$f" ] || cp --parents -- "$f" "$work/tolmek"
done < <(git ls-files -z --cached --others --exclude-standard)
(cd "$work" && dpkg-source --build tolmek >/dev/null)
dsc=$(basename "$work"/tolmek_*.dsc)

mkdir -p "$out"
rm -f "$out"/tolmek*_* "$out/build.log"
# The chroot's apt sources are mmdebstrap's own for a stable release: the
# release, its updates and its security updates. The build's log is written
# outside the chroot, so it is there also when the build fails.
status=0
mmdebstrap --variant=buildd \
  --customize-hook='mkdir "$1/build"' \
  --customize-hook="copy-in $work/$dsc $work/${dsc%.dsc}.tar.xz /build" \
  --customize-hook='chroot "$1" sh -ec "
      cd /build
      dpkg-source --extract '"$dsc"' src
      apt-get build-dep -y -q ./src
      cd src
      DEB_BUILD_OPTIONS=parallel=$(nproc) dpkg-buildpackage -us -uc
      cd ..
      rm -r src" >'"$out/build.log"' 2>&1' \
  --customize-hook="sync-out /build $out" \
  bookworm /dev/null >"$work/mmdebstrap.log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  cat "$work/mmdebstrap.log"
  [ ! -f "$out/build.log" ] || tail -n 60 "$out/build.log"
  echo "the build in a clean chroot failed; its log is $out/build.log"
  exit 1
fi
echo "built in a clean Debian 12 chroot, into $out:"
(cd "$out" && ls tolmek*_*)
grep -E '^[0-9]+% tests passed' "$out/build.log" || true
