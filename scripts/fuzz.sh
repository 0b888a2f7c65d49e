#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in ./build-fuzz and runs each one for a while.
# Usage: scripts/fuzz.sh [seconds per target, 20 by default] [target ...]   (targets: build-fuzz/fuzz/targets.txt)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
export CCACHE_BASEDIR="$PWD"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DQZR_FUZZ=ON -DQZR_BUILD_GUI=OFF -DQZR_BUILD_TESTS=OFF >/dev/null
ninja -C build-fuzz -j"$(nproc)" qzr_fuzz
targets=("$@")
((${#targets[@]})) || mapfile -t targets <build-fuzz/fuzz/targets.txt
for target in "${targets[@]}"; do
  # New inputs go to the build's corpus; the seeds in the tree are only read.
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus" build-fuzz/findings
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  log=build-fuzz/$target.log
  echo "fuzz: $target for $seconds s"
  if ! "build-fuzz/fuzz/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 "${dict[@]}" \
      -artifact_prefix="build-fuzz/findings/$target-" "$corpus" "fuzz/seeds/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz: $target failed; the input is in build-fuzz/findings/ (replay: build-fuzz/fuzz/${target}_fuzz <file>)" >&2
    exit 1
  fi
  grep -E "^(#[0-9]+ +DONE|Done)" "$log" | tail -n 1 || true
done
