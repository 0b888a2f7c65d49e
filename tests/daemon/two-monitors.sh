#!/usr/bin/env bash
# Runs a screen-saver hack under the real XScreenSaver daemon on a real two-monitor X server and photographs each monitor.
#
# Usage (as root):
#   tests/daemon/two-monitors.sh [--out DIR] [--settle SECONDS] [--while-active COMMAND] [--keep-work] HACK-COMMAND
#
# HACK-COMMAND is one line of the daemon's `programs:` list, in sh syntax, e.g. '/usr/libexec/xscreensaver/deco --root'
# or 'qzr --root'. The script
#   1. starts a real Xorg with the dummy video driver (xorg-two-monitors.conf) on a display number the server picks,
#      and lays its outputs out as two monitors side by side: DUMMY0 1280x720 at 0,0 and DUMMY1 1024x768 at 1280,0;
#   2. creates a plain user with a home folder (the daemon refuses to run hacks as root) and writes its ~/.xscreensaver,
#      which selects HACK-COMMAND as the one hack to run;
#   3. starts `xscreensaver` as that user, waits until it answers, and runs `xscreensaver-command -activate`;
#   4. waits until one hack process per monitor runs and every monitor shows something other than plain black, waits
#      --settle seconds more, and saves screen.png (the whole root window) and DUMMY0.png, DUMMY1.png (each monitor,
#      cropped at its own geometry) into the --out folder;
#   5. runs the --while-active command, if any, with DISPLAY, XAUTHORITY, QZR_HACK_PIDS and QZR_SHOTS set;
#   6. runs `xscreensaver-command -deactivate` and fails unless every hack process has gone within 2 seconds;
#   7. always (trap) stops the daemon, whatever the user still runs, and the X server, deletes the user and the work
#      folder.
# Exit status: 0 when every check passed, 1 when one failed, 2 for a wrong command line, 77 when it cannot run here
# (not root, or a program it needs is missing; scripts/install-deps.sh installs them), which ctest can count as skipped.
#
# What the daemon needs, learnt the hard way:
# - XScreenSaver 6 reads its settings from ~/.xscreensaver (the settings program writes the same file), merged over
#   /etc/X11/app-defaults/XScreenSaver. A hack runs only if it is listed in `programs:`; with `mode: one` the daemon
#   runs the entry whose index is `selected:` on every monitor (the user's own entries come first in the merged list).
# - Hacks run through /bin/sh with the hack folder (/usr/libexec/xscreensaver) put in front of PATH, so 'qzr --root'
#   finds an installed hack there; each gets DISPLAY and XSCREENSAVER_WINDOW, the window it must draw in.
# - The daemon refuses to run as root, so it runs as the plain user, who needs the X server's cookie.
# - `xscreensaver-command -activate` only works once the daemon is up and has claimed the screen: poll -time first.
# - The daemon makes one window per monitor from what Xinerama/RandR report. Xvfb and Xephyr do not report two
#   monitors consistently; the dummy driver's RandR outputs do, for the daemon, Qt and Xinerama alike.
set -euo pipefail
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
here="$(cd "$(dirname "$0")" && pwd)"

out=""
settle=0
while_active=""
keep_work=0
while (($#)); do
  case "$1" in
  --out) out="$2"; shift 2 ;;
  --settle) settle="$2"; shift 2 ;;
  --while-active) while_active="$2"; shift 2 ;;
  --keep-work) keep_work=1; shift ;;
  --help | -h) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
  --*) echo "two-monitors: unknown option $1" >&2; exit 2 ;;
  *) break ;;
  esac
done
if (($# != 1)); then
  echo "usage: $0 [--out DIR] [--settle SECONDS] [--while-active COMMAND] [--keep-work] HACK-COMMAND" >&2
  exit 2
fi
hack="$1"
# The hack's processes are those of the user whose program name is the first word of HACK-COMMAND.
read -r hack_program _ <<<"$hack"
hack_name="$(basename "$hack_program")"

skip() { echo "two-monitors: skipped: $*" >&2; exit 77; }
fail() { echo "two-monitors: FAILED: $*" >&2; exit 1; }
say() { echo "two-monitors: $*"; }

[[ $(id -u) == 0 ]] || skip "must run as root (it starts Xorg and creates a user)"
xorg=/usr/lib/xorg/Xorg
[[ -x $xorg ]] || skip "no $xorg (xserver-xorg-core)"
[[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]] || skip "no dummy video driver (xserver-xorg-video-dummy)"
for tool in xscreensaver xscreensaver-command xrandr import convert xauth mcookie setpriv useradd userdel; do
  command -v "$tool" >/dev/null || skip "no $tool (see scripts/install-deps.sh)"
done

work="$(mktemp -d /tmp/qzr-daemon.XXXXXX)"
chmod 711 "$work" # the user reaches its home below it, and reads nothing else here
out="${out:-$work/shots}"
mkdir -p "$out"
user="qzr-saver-$$"
home="$work/home"
xorg_pid=""
daemon_pid=""
user_made=0

user_pids() { ps -u "$user" -o pid= 2>/dev/null | tr -d ' ' || true; }
# Pids of the user's processes whose program (argv[0], without its folder) is the hack's.
hack_pids() {
  ps -u "$user" -o pid=,args= 2>/dev/null | while read -r pid prog _; do
    [[ "$(basename "$prog")" == "$hack_name" ]] && echo "$pid"
  done || true
}

# Sends TERM to one process, then KILL if it has not ended within 5 seconds.
stop_pid() {
  local pid="$1"
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
  local status=$?
  set +e
  if ((status != 0)) && [[ -s $home/daemon.log ]]; then
    echo "--- last lines of the daemon's log ---" >&2
    tail -n 25 "$home/daemon.log" >&2
  fi
  [[ -n $daemon_pid ]] && stop_pid "$daemon_pid"
  if ((user_made)); then
    for pid in $(user_pids); do stop_pid "$pid"; done
  fi
  [[ -n $xorg_pid ]] && stop_pid "$xorg_pid"
  ((user_made)) && userdel "$user" 2>/dev/null
  if ((keep_work)); then echo "two-monitors: work folder kept: $work" >&2; else rm -rf "$work"; fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# Polls a command every 0.1 s until it succeeds or SECONDS pass: poll SECONDS COMMAND...
poll() {
  local seconds="$1"; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

start_xorg() {
  mkdir "$work/xorg.conf.d" # an empty folder in place of /etc/X11/xorg.conf.d: only our configuration counts
  local cookie
  cookie="$(mcookie)"
  # The server takes every cookie in its -auth file whatever display it names; clients look theirs up by display.
  : >"$work/server.auth"
  : >"$work/root.auth"
  xauth -q -f "$work/server.auth" add :0 . "$cookie"
  exec 3>"$work/display"
  # -displayfd: the server picks a free display number itself and writes it once it accepts connections, so two
  # runs at once never race for a number. -sharevts/-novtswitch: stay off the machine's consoles.
  "$xorg" -displayfd 3 -config "$here/xorg-two-monitors.conf" -configdir "$work/xorg.conf.d" \
    -auth "$work/server.auth" -logfile "$work/xorg.log" -nolisten tcp -noreset -sharevts -novtswitch \
    >"$work/xorg.out" 2>&1 &
  xorg_pid=$!
  exec 3>&-
  poll 30 test -s "$work/display" || { tail -n 20 "$work/xorg.out" >&2; fail "Xorg did not start"; }
  display=":$(head -n 1 "$work/display")"
  xauth -q -f "$work/root.auth" add "$display" . "$cookie"
  export DISPLAY="$display" XAUTHORITY="$work/root.auth"
  say "Xorg (pid $xorg_pid) on $DISPLAY"
}

# Two monitors side by side, as the dummy driver's RandR outputs.
lay_out_monitors() {
  xrandr --output DUMMY0 --mode 1280x720 --pos 0x0
  xrandr --addmode DUMMY1 1024x768
  xrandr --output DUMMY1 --mode 1024x768 --pos 1280x0
  # Lines like " 0: +*DUMMY0 1280/339x720/190+0+0  DUMMY0" become "DUMMY0 1280x720+0+0".
  mapfile -t monitors < <(xrandr --listmonitors | sed -n 's|^ *[0-9]*: [+*]* *\([^ ]*\) \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*\(+[0-9]*+[0-9]*\).*|\1 \2x\3\4|p')
  ((${#monitors[@]} == 2)) || fail "expected two monitors, xrandr lists: $(xrandr --listmonitors | tr '\n' ' ')"
  say "monitors: ${monitors[*]}"
}

make_user() {
  useradd --home-dir "$home" --create-home --user-group --shell /bin/sh --no-log-init "$user"
  user_made=1
  : >"$home/.Xauthority"
  xauth -q -f "$home/.Xauthority" add "$DISPLAY" . "$(xauth -f "$work/root.auth" list "$DISPLAY" | awk '{print $3}')"
  # A long timeout: the test activates the daemon itself, idleness must not. No lock, splash or fades, which would
  # only slow the test; no cycling, so the one hack runs until deactivation; no power saving to blank the monitors.
  cat >"$home/.xscreensaver" <<EOF
# The daemon's settings for the two-monitor test: one hack, run at once on every monitor.
mode:		one
selected:	0
timeout:	1:00:00
cycle:		0:00:00
lock:		False
splash:		False
fade:		False
unfade:		False
dpmsEnabled:	False
dpmsQuickoffEnabled: False
programs:	$hack \\n\\

EOF
  chown -R "$user:$user" "$home"
  say "user $user, home $home"
}

as_user() {
  setpriv --reuid="$user" --regid="$user" --init-groups \
    env -i HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
    XAUTHORITY="$home/.Xauthority" "$@"
}

start_daemon() {
  # The daemon's own diagnostics (monitors found, hacks launched and killed) go to daemon.log.
  as_user xscreensaver --no-splash --log "$home/daemon.log" >"$work/daemon.out" 2>&1 &
  daemon_pid=$!
  poll 30 as_user xscreensaver-command -time >/dev/null 2>&1 || fail "the daemon does not answer"
  say "xscreensaver (pid $daemon_pid) is up"
}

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
make_user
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
