#!/usr/bin/env bash
# `qzr /s` on a real two-monitor X server: a game on each monitor, one launch counted, and a key or a click on
# either monitor ends both.
#
# Usage (as root): tests/daemon/full-screen-monitors.sh [--out DIR] QZR-BINARY
# Exit status: 0 passed, 1 failed, 77 cannot run here (not root, or a program is missing).
set -euo pipefail
out=""
if [[ ${1:-} == --out ]]; then out="$2"; shift 2; fi
qzr="${1:?usage: $0 [--out DIR] QZR-BINARY}"
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
session_require xdotool
start_xorg
lay_out_monitors

# One monitor's picture holds the game's blue, not the black of an uncovered screen: "NAME WxH+X+Y".
shows_game() {
  local geometry="${1#* }" blue
  blue="$(import -window root -crop "$geometry" +repage -resize 64x64! -format '%[fx:mean.b]' info:)"
  awk -v b="$blue" 'BEGIN { exit !(b > 0.3) }'
}

# Runs the saver, waits for both monitors to show a game, then does ACTION and expects the saver to end.
run_and_end() {
  local action="$1" config="$work/config-$RANDOM"
  mkdir -p "$config"
  XDG_CONFIG_HOME="$config" "$qzr" /s >"$work/qzr.log" 2>&1 &
  local pid=$!
  for m in "${monitors[@]}"; do
    poll 20 shows_game "$m" || fail "monitor ${m%% *} shows no game"
  done
  [[ -n $out && $action == *key* ]] && { sleep 6; mkdir -p "$out"; import -window root "$out/full-screen-two-monitors.png"; }
  grep -q '^Launched=1$' "$config/Parvenko.ini" || fail "the launch is not counted once: $(cat "$config/Parvenko.ini")"
  eval "$action"
  poll 3 bash -c "! kill -0 $pid 2>/dev/null" || { kill "$pid"; fail "'$action' did not end the saver"; }
  wait "$pid" || fail "the saver ended with status $?"
  say "both monitors show a game; '$action' ends the saver: passed"
}

run_and_end "xdotool key space"
# A press on the second monitor's background (below its prize ladder, right of the Exit label).
run_and_end "xdotool mousemove 1300 300 click 1"
