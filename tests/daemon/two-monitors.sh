#!/usr/bin/env bash
# Runs a screen-saver hack under the real XScreenSaver daemon on a real two-monitor X server and photographs each monitor.
#
# Usage (as root):
#   tests/daemon/two-monitors.sh [--out DIR] [--settle SECONDS] [--while-active COMMAND] [--keep-work]
#                                [--hack-binary FILE] HACK-COMMAND
#
# HACK-COMMAND is one line of the daemon's `programs:` list, in sh syntax, e.g. '/usr/libexec/xscreensaver/deco --root'
# or 'qzr --root --theme red'; with --hack-binary FILE the daemon runs a copy of FILE in place of HACK-COMMAND's first
# word. The script (see session.sh for the session and what the daemon needs)
#   1. starts a real Xorg with the dummy video driver (xorg-two-monitors.conf) on a display number the server picks,
#      and lays its outputs out as two monitors side by side: DUMMY0 1280x720 at 0,0 and DUMMY1 1024x768 at 1280,0;
#   2. creates a plain user with a home folder (the daemon refuses to run hacks as root) and writes its ~/.xscreensaver,
#      which selects HACK-COMMAND as the one hack to run;
#   3. starts `xscreensaver` as that user, waits until it answers, and runs `xscreensaver-command -activate`;
#   4. waits until one hack process per monitor runs and every monitor shows something other than plain black, waits
#      --settle seconds more, and saves screen.png (the whole root window) and DUMMY0.png, DUMMY1.png (each monitor,
#      cropped at its own geometry) into the --out folder;
#   5. runs the --while-active command, if any, through bash with DISPLAY, XAUTHORITY (root's cookie),
#      QZR_HACK_PIDS (the hack processes, space-separated) and QZR_SHOTS (the --out folder) set;
#   6. runs `xscreensaver-command -deactivate` and fails unless every hack process has gone within 2 seconds;
#   7. always (trap) stops the daemon, whatever the user still runs, and the X server, deletes the user and the work
#      folder (--keep-work keeps the folder, with the daemon's log in home/daemon.log and Xorg's in xorg.log).
# Exit status: 0 when every check passed, 1 when one failed, 2 for a wrong command line, 77 when it cannot run here
# (not root, or a program it needs is missing; scripts/install-deps.sh installs them), which ctest can count as skipped.
set -euo pipefail
usage="usage: $0 [--out DIR] [--settle SECONDS] [--while-active COMMAND] [--keep-work] [--hack-binary FILE] HACK-COMMAND"

out=""
settle=0
while_active=""
keep_work=0
hack_binary=""
while (($#)); do
  case "$1" in
  --out) out="$2"; shift 2 ;;
  --settle) settle="$2"; shift 2 ;;
  --while-active) while_active="$2"; shift 2 ;;
  --keep-work) keep_work=1; shift ;;
  --hack-binary) hack_binary="$2"; shift 2 ;;
  --help | -h) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
  --*) echo "two-monitors: unknown option $1" >&2; echo "$usage" >&2; exit 2 ;;
  *) break ;;
  esac
done
(($# == 1)) || { echo "$usage" >&2; exit 2; }
hack="$1"
# The hack's processes are those of the user whose program name is the first word of HACK-COMMAND.
read -r hack_program _ <<<"$hack"
hack_name="$(basename "$hack_program")"

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
session_require
out="${out:-$work/shots}"
mkdir -p "$out"
# A build tree may lie where the plain user cannot reach it: the hack then runs from a copy in the work folder.
if [[ -n $hack_binary ]]; then
  install -m 755 "$hack_binary" "$work/$hack_name"
  hack="$work/$hack_name ${hack#* }"
fi

hack_pids() { pids_of "$hack_name"; }
count_is() { (($(hack_pids | wc -l) == $1)); }

# Saves the whole root window and each monitor's part of it; true when no monitor is plain black.
photograph() {
  import -window root "$out/screen.png"
  local name geometry lit=1
  for m in "${monitors[@]}"; do
    read -r name geometry <<<"$m"
    convert "$out/screen.png" -crop "$geometry" +repage "$out/$name.png"
    [[ "$(convert "$out/$name.png" -format '%[max]' info:)" != 0 ]] || lit=0
  done
  ((lit))
}

start_xorg
lay_out_monitors
make_user "$hack"
start_daemon

as_user xscreensaver-command -activate >/dev/null
poll 20 count_is "${#monitors[@]}" ||
  fail "expected ${#monitors[@]} '$hack_name' processes after -activate, found: $(hack_pids | tr '\n' ' ')"
say "hack processes: $(hack_pids | tr '\n' ' ')"
poll 30 photograph || fail "a monitor stayed black; see $out"
sleep "$settle"
photograph || fail "a monitor went black; see $out"
say "screenshots in $out"

if [[ -n $while_active ]]; then
  QZR_HACK_PIDS="$(hack_pids | tr '\n' ' ')" QZR_SHOTS="$out" bash -c "$while_active" ||
    fail "the --while-active command failed"
fi

as_user xscreensaver-command -deactivate >/dev/null
poll 2 count_is 0 || fail "'$hack_name' processes still run 2 s after -deactivate: $(hack_pids | tr '\n' ' ')"
say "no '$hack_name' process left after -deactivate: passed"
