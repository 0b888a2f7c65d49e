#!/usr/bin/env bash
# Runs ten reference games in the simulator with two builds and compares their traces byte for byte: the safety
# net of a change that must not change behaviour. Usage: scripts/sim-compare.sh OLD_QZR_SIM NEW_QZR_SIM
set -euo pipefail
old=$1 new=$2
runs=(
  "--seed 1 --until 3600000"
  "--seed 2 --set Option=1 --until 3600000"
  "--seed 3 --set Option=2 --set Lifelines=1 --until 3600000"
  "--seed 4 --set Lifelines=1 --set DateTime=False --until 1800000"
  "--seed 5 --set Background=2 --set FontColor=2 --set TextBlinking=1 --set Option=2 --until 1800000"
  "--seed 6 --preview --screen 200x150 --set Background=1 --set FontColor=1 --until 1800000"
  "--seed 7 --screen 3840x2160 --at 6000:click:lblAnswer(1) --at 6500:click:lblLock --at 30000:click:lblB --at 30200:click:lblLock --until 600000"
  "--seed 8 --set Lifelines=1 --at 6000:click:Image9 --at 6500:click:Image11 --at 7000:click:Image10 --at 9000:click:Command4 --until 600000"
  "--seed 9 --set Option=1 --at 20000:click:lblWith --at 21000:click:Command1 --at 40000:click:lblKya --until 600000"
  "--seed 10 --set Option=2 --at 12000:move:background --at 12100:move:background --at 50000:key --until 120000"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for i in "${!runs[@]}"; do
  read -ra args <<<"${runs[$i]}"
  "$old" "${args[@]}" --trace >"$work/old" 2>&1
  "$new" "${args[@]}" --trace >"$work/new" 2>&1
  if cmp -s "$work/old" "$work/new"; then
    echo "run $((i + 1)): same ($(wc -l <"$work/new") lines)"
  else
    echo "run $((i + 1)): DIFFERENT: ${runs[$i]}"
    diff "$work/old" "$work/new" | head -5
    status=1
  fi
done
exit $status
