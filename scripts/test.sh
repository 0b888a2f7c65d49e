#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and scenario tests, then end-to-end tests in Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure -j"$(nproc)"
