#!/usr/bin/env bash
# Builds the Debian package out/qzr_<version>_<arch>.deb from a `cmake --install` into a staging folder under /usr.
#
# The program is configured for the prefix /usr (it compiles in the folders it is installed to), built in
# build-package/, installed stripped into a staging folder and packed with dpkg-deb. Its Depends are the packages of
# the shared libraries the program links, as dpkg-shlibdeps finds them, plus the fonts it draws with, which no
# library names. Needs cmake, ninja, g++, Qt's development files and dpkg-dev (scripts/install-deps.sh); prints the
# package's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
umask 022 # the staged files' modes are the package's modes

version="$(sed -n 's/^project(qzr VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)"
[[ -n $version ]] || { echo "package: no version in the project() line of CMakeLists.txt" >&2; exit 1; }
arch="$(dpkg --print-architecture)"
build="build-package"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Staged where dpkg-shlibdeps expects a package's files: debian/<package>/ beside a minimal debian/control.
stage="$work/source/debian/qzr"
mkdir -p "$work/source/debian"
mkdir -m 755 "$stage"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DQZR_BUILD_TESTS=OFF >/dev/null
ninja -C "$build" -j"$(nproc)" qzr
DESTDIR="$stage" cmake --install "$build" --strip >/dev/null
# Debian keeps manual pages compressed; -n leaves out the time stamp, so the same sources give the same package.
gzip -9n "$stage/usr/share/man/man6/qzr.6"

mkdir -m 755 "$stage/DEBIAN" # how dpkg-shlibdeps tells a package's root folder
printf 'Source: qzr\n\nPackage: qzr\nArchitecture: any\n' >"$work/source/debian/control"
shlibs="$(cd "$work/source" && dpkg-shlibdeps -O -edebian/qzr/usr/bin/qzr -edebian/qzr/usr/libexec/xscreensaver/qzr)"
shlibs="${shlibs#shlibs:Depends=}"
[[ -n $shlibs ]] || { echo "package: dpkg-shlibdeps found no libraries" >&2; exit 1; }

cat >"$stage/DEBIAN/control" <<EOF
Package: qzr
Version: $version
Architecture: $arch
Maintainer: The QZR Team <qzr@example.org>
Installed-Size: $(du -sk "$stage/usr" | cut -f1)
Depends: $shlibs, fonts-liberation2, fonts-dejavu-core
Suggests: xscreensaver
Section: x11
Priority: optional
Description: quiz show that plays itself, as a screen saver
 A full-screen quiz show for X11. A computer contestant climbs a ladder of
 fifteen questions from 1000 to 10000000 rupees, calls the fifty-fifty,
 phone-a-friend and audience-poll lifelines, withdraws or answers, and the
 answer is revealed in the Fast, Blinking or show-like style with the host's
 commentary. Games follow each other without end, one on each monitor. A
 person at the screen can play along with the mouse.
 .
 The package holds the program (qzr /s runs it full screen, qzr /c opens its
 options dialog, also found in the desktop's menu), the same program as a hack
 for XScreenSaver with its description for xscreensaver-settings, and a manual
 page.
EOF
(cd "$stage" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

mkdir -p out
deb="out/qzr_${version}_${arch}.deb"
dpkg-deb --build --root-owner-group "$stage" "$deb" >/dev/null
echo "$PWD/$deb"
