#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and scenario tests, end-to-end tests in Xvfb and
# the daemon's; then the unit, scenario and reader tests again built with AddressSanitizer and
# UndefinedBehaviorSanitizer, with one end-to-end game played by a person through the real window; and a short
# fuzz run. The end-to-end tests' code of ours beyond that game is the same window and painting code, so they run
# once: built twice they took most of the run's time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
echo "test.sh: suite passed after $SECONDS s"

# Any finding of either sanitizer fails the test that met it. LeakSanitizer leaves out only the leak
# inside the system's D-Bus library; nothing of ours is suppressed.
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZR_SANITIZE=ON -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
ninja -C build-asan -j"$(nproc)"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
(cd build-asan && ctest --output-on-failure -j"$(nproc)" -LE 'e2e|daemon|install' &&
  ctest --output-on-failure -R '^EndToEnd\.APersonChoosesAnAnswerAndLocksItIn$')
echo "test.sh: sanitizer suite passed after $SECONDS s"

scripts/fuzz.sh "${QZR_FUZZ_SECONDS:-20}"
echo "test.sh: all passed in $SECONDS s"
