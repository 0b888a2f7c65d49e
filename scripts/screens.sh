#!/usr/bin/env bash
# Paints the pictures of docs/screens/ with qzr-screenshot (build it first: scripts/build.sh).
#
# Every size shows the same five moments of self-played games: a question, the audience poll, a friend's call,
# a game over and the celebration after the top prize; the themes take turns. The 3840 x 2160 pictures are
# halved, the 152 x 112 previews enlarged four times pixel for pixel, so the pages stay light and the
# thumbnail's pixels can be seen.
set -euo pipefail
cd "$(dirname "$0")/.."
shot=build/tools/qzr-screenshot/qzr-screenshot
out=docs/screens
themes=(black blue red)

# The moments, as qzr-screenshot conditions (seeds and times picked from qzr-sim traces).
declare -A moment=(
  [question]="--seed 5 --until 641000"
  [poll]="--when Frame1.visible=1 --until 900000"
  [friend]="--when Frame3.visible=1 --until 900000"
  [gameover]="--when Label22.visible=1 --when Command1.visible=0 --until 900000"
  [celebration]="--when Label26.visible=1 --when Label26.caption=Congratulations --until 900000"
)
moments=(question poll friend gameover celebration)

geometry() {
  case $1 in
    preview) echo "--screen 1520x896 --preview --scale 4" ;;
    3840x2160) echo "--screen 3840x2160 --scale 0.5" ;;
    *) echo "--screen $1" ;;
  esac
}

# `paint NAME SIZE THEME ARGS...`: one picture, theme 1 Black, 2 Blue, 3 Red.
paint() {
  local name=$1 size=$2 theme=$3
  shift 3
  # shellcheck disable=SC2046  # the geometry is several words
  "$shot" "$out/$name.png" $(geometry "$size") --set Background="$theme" --set Lifelines=1 "$@" >/dev/null
}

sizes=(800x600 1024x768 1920x1080 3840x2160 preview)
for s in "${!sizes[@]}"; do
  size=${sizes[$s]}
  for m in "${!moments[@]}"; do
    theme=$(((s + m) % 3 + 1))
    prefix=$([ "$size" = preview ] && echo "preview-${moments[$m]}" || echo "${moments[$m]}-$size")
    # shellcheck disable=SC2086  # a moment is several words
    paint "$prefix-${themes[$theme - 1]}" "$size" "$theme" ${moment[${moments[$m]}]}
  done
done

# Run from a folder the saver is not installed in: the note where to place it, on its own line at 1024 x 768.
for case in "1024x768 3" "800x600 2" "preview 1"; do
  read -r size theme <<<"$case"
  name=$([ "$size" = preview ] && echo preview-install-note || echo "install-note-$size")
  paint "$name-${themes[$theme - 1]}" "$size" "$theme" --program-folder /opt/elsewhere --until 8000
done

# The longest texts a question pack may hold: a question of 142 characters and answers of 40.
packs=$(mktemp -d)
trap 'rm -rf "$packs"' EXIT
mkdir -p "$packs/qzr/questions"
{
  echo "level,question,a,b,c,d,correct"
  for level in $(seq 1 15); do
    printf '%s,"%02d Which of these Indian monuments, built in 17th century by an emperor in memory of his wife, ' \
      "$level" "$level"
    echo 'stands on the bank of the river Yamuna at Agra?",Mausoleum of Humayun at Nizamuddin Delhi,"Qutub Minar with the Iron Pillar, Delhi.","Taj Mahal beside the river Yamuna, Agra.",Gateway of India on the Mumbai seafront.,C'
  done
} >"$packs/qzr/questions/longest.csv"
for case in "800x600 3" "1920x1080 1"; do
  read -r size theme <<<"$case"
  XDG_DATA_HOME=$packs paint "longest-texts-$size-${themes[$theme - 1]}" "$size" "$theme" --set Questions=3 --until 8000
done

# The host's longest commentary in the show-like game type, three lines on the caption panel.
paint host-commentary-1920x1080-blue 1920x1080 2 --seed 6 --set Option=3 --until 2071000
