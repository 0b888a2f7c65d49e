#!/usr/bin/env bash
# Installs what building, running and testing the screen saver need on Debian 12 (run as root).
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache         # build (ccache: a rebuild in another clone reuses the objects)
  qt6-base-dev libx11-dev libxcb1-dev libxtst-dev libxfixes-dev  # Qt 6 Widgets; Xlib, XCB (small changes sent straight to the window); XTest and XFixes (the pointer) for the end-to-end tests
  libcsv-dev                           # reading question packs (CSV)
  libgtest-dev                         # tests
  xvfb xfonts-base                     # a real X server for the end-to-end tests, with its default font
  fonts-liberation2 fonts-dejavu-core  # Arial's metric twin, and the artwork's lettering
  man-db groff-base                    # the manual page's check: man renders it without a warning
  desktop-file-utils libxml2-utils     # the menu entry's and the daemon description's checks
  dpkg-dev                             # scripts/package.sh: dpkg-shlibdeps finds the package's dependencies
  xserver-xorg-core xserver-xorg-video-dummy xauth  # a real Xorg with two monitors for the daemon tests
  xscreensaver x11-xserver-utils imagemagick        # the real daemon; xrandr lays out the monitors; screenshots
  xdotool                              # presses the daemon's settings program's buttons for its screenshots
  fonts-lohit-deva                     # Devanagari (Hindi) in question packs
  clang libclang-rt-14-dev             # fuzz targets: clang with libFuzzer and its sanitizer runtimes
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
