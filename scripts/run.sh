#!/usr/bin/env bash
# Installs what is missing, builds, and starts the screen saver full screen on the current display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ]; then
  echo "qzr: no display to show the screen saver on (DISPLAY is not set)" >&2
  exit 1
fi
exec build/qt/qzr /S
