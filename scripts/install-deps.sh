#!/usr/bin/env bash
# Installs what building, running and testing the screen saver need on Debian 12 (run as root).
set -euo pipefail
packages=(
  cmake ninja-build g++                # build
  qt6-base-dev libx11-dev libxtst-dev  # Qt 6 Widgets; Xlib and XTest for the window services and end-to-end tests
  libgtest-dev                         # tests
  xvfb xfonts-base                     # a real X server for the end-to-end tests, with its default font
  fonts-liberation2 fonts-dejavu-core  # Arial's metric twin, and the artwork's lettering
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
