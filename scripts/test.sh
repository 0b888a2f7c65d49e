#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit and scenario tests, then end-to-end tests in Xvfb;
# then the whole suite again built with AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
(cd build && ctest --output-on-failure -j"$(nproc)")
echo "test.sh: suite passed after $SECONDS s"

# Any finding of either sanitizer fails the test that met it. LeakSanitizer leaves out only the leak
# inside the system's D-Bus library; nothing of ours is suppressed.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZR_SANITIZE=ON >/dev/null
ninja -C build-asan -j"$(nproc)"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1"
(cd build-asan && ctest --output-on-failure -j"$(nproc)")
echo "test.sh: sanitizer suite passed after $SECONDS s"

scripts/fuzz.sh "${QZR_FUZZ_SECONDS:-20}"
echo "test.sh: all passed in $SECONDS s"
