#!/usr/bin/env bash
# Photographs XScreenSaver's own settings program showing a hack: its main window with the live preview, and the
# hack's settings dialog built from its description (share/xscreensaver/config/<hack>.xml).
#
# Usage (as root):
#   tests/daemon/settings-window.sh [--out DIR] [--settle SECONDS] [--keep-work] LABEL HACK-COMMAND
#   e.g. tests/daemon/settings-window.sh --out docs QZR 'qzr --root'
#
# In a private session (session.sh: a real two-monitor Xorg, a plain user whose ~/.xscreensaver lists only
# "LABEL" HACK-COMMAND, the daemon running), it starts xscreensaver-settings as that user, waits until its preview
# runs the hack, waits --settle seconds more (default 3), and saves xscreensaver-settings.png (the main window);
# then it opens the hack's settings dialog (the Settings... button, by its Alt+S mnemonic) and saves
# xscreensaver-settings-LABEL.png. The hack must be installed where the daemon finds it, and its description in
# /usr/share/xscreensaver/config/ for the dialog to show its options. Exit status as for two-monitors.sh.
set -euo pipefail
usage="usage: $0 [--out DIR] [--settle SECONDS] [--keep-work] LABEL HACK-COMMAND"

out=""
settle=3
keep_work=0
while (($#)); do
  case "$1" in
  --out) out="$2"; shift 2 ;;
  --settle) settle="$2"; shift 2 ;;
  --keep-work) keep_work=1; shift ;;
  --help | -h) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
  --*) echo "settings-window: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
  *) break ;;
  esac
done
(($# == 2)) || { echo "$usage" >&2; exit 2; }
label="$1"
hack="$2"
read -r hack_program _ <<<"$hack"
hack_name="$(basename "$hack_program")"

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
session_require xdotool
out="${out:-$work/shots}"
mkdir -p "$out"

# The viewable windows whose title is exactly this. The main window is titled after the selected hack, as its
# settings dialog is: "XScreenSaver: LABEL Settings".
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }
title="XScreenSaver: $label Settings"
main_window() { titled "$title" | head -n 1; }
dialog_window() { titled "$title" | grep -vx "$main" | head -n 1; }
has() { [[ -n "$("$@")" ]]; }
previewing() { [[ -n "$(pids_of "$hack_name")" ]]; }

start_xorg
lay_out_monitors
make_user "\"$label\"  $hack"
start_daemon

as_user xscreensaver-settings >"$work/settings.out" 2>&1 &
poll 30 has main_window || fail "the settings program shows no window '$title'"
poll 20 previewing || fail "the settings program's preview does not run '$hack_name'"
sleep "$settle"
main="$(main_window)"
import -window "$main" "$out/xscreensaver-settings.png"
say "main window: $out/xscreensaver-settings.png"

# Without a window manager nobody gives the window the keyboard: give it, then press the button's mnemonic.
xdotool windowfocus --sync "$main" key --clearmodifiers alt+s
poll 10 has dialog_window || fail "no settings dialog after pressing Settings..."
sleep 1 # the dialog's first paint
import -window "$(dialog_window)" "$out/xscreensaver-settings-$label.png"
say "settings dialog: $out/xscreensaver-settings-$label.png"
