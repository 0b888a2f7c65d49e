# A private XScreenSaver session for tests, sourced by the scripts beside it: a real two-monitor Xorg, a plain user.
# shellcheck shell=bash
#
# The caller sets `set -euo pipefail`, sources this file, calls `session_require` and then, in this order,
# `start_xorg`, `lay_out_monitors`, `make_user ENTRY` and `start_daemon`; a trap undoes all of it on exit, also on
# failure or interruption: the daemon, whatever the user still runs and the X server are stopped, the user is
# deleted and the work folder removed (kept with keep_work=1).
#
# What the daemon needs, learnt the hard way:
# - XScreenSaver 6 reads its settings from ~/.xscreensaver (the settings program writes the same file), merged over
#   /etc/X11/app-defaults/XScreenSaver. A hack runs only if it is listed in `programs:`; with `mode: one` the daemon
#   runs the entry whose index is `selected:` on every monitor (the user's own entries come first in the merged
#   list). An entry may start with its name in double quotes ("QZR" qzr --root); without one the settings program
#   shows the program's name with a capital first letter ("Qzr").
# - Hacks run through /bin/sh with the hack folder (/usr/libexec/xscreensaver) put in front of PATH, so 'qzr --root'
#   finds an installed hack there; each gets DISPLAY and XSCREENSAVER_WINDOW, the window it must draw in. The settings
#   program's preview runs the entry with ' --window-id 0x<HEX>' added after its flags (and XSCREENSAVER_WINDOW set).
# - The daemon refuses to run hacks as root, so it runs as a plain user, who needs the X server's cookie.
# - `xscreensaver-command -activate` only works once the daemon is up and has claimed the screen: poll -time first.
# - The daemon makes one window per monitor from what RandR reports. Xvfb and Xephyr do not report two monitors
#   consistently; the dummy driver's RandR outputs do, for the daemon, Qt and Xinerama alike.

export PATH=/usr/sbin:/usr/bin:/sbin:/bin
session_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
session_name="$(basename "$0" .sh)"
keep_work="${keep_work:-0}"
xorg=/usr/lib/xorg/Xorg
xorg_pid=""
daemon_pid=""
user_made=0
monitors=()

skip() { echo "$session_name: skipped: $*" >&2; exit 77; }
fail() { echo "$session_name: FAILED: $*" >&2; exit 1; }
say() { echo "$session_name: $*"; }

# Exits with 77 (ctest's "skipped") unless this machine can hold the session: root, and every program installed.
# Further program names may be given.
session_require() {
  [[ $(id -u) == 0 ]] || skip "must run as root (it starts Xorg and creates a user)"
  [[ -x $xorg ]] || skip "no $xorg (xserver-xorg-core)"
  [[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]] || skip "no dummy video driver (xserver-xorg-video-dummy)"
  local tool
  for tool in xscreensaver xscreensaver-command xrandr import convert xauth mcookie setpriv useradd userdel "$@"; do
    command -v "$tool" >/dev/null || skip "no $tool (see scripts/install-deps.sh)"
  done
  work="$(mktemp -d /tmp/qzr-daemon.XXXXXX)"
  chmod 711 "$work" # the user reaches its home below it, and reads nothing else here
  user="qzr-saver-$$"
  home="$work/home"
  trap session_end EXIT
  trap 'exit 1' INT TERM HUP
}

# Polls a command every 0.1 s until it succeeds or SECONDS pass: poll SECONDS COMMAND...
poll() {
  local seconds="$1"; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

user_pids() { ps -u "$user" -o pid= 2>/dev/null | tr -d ' ' || true; }

# Pids of the user's processes whose program (argv[0], without its folder) is the given name.
pids_of() {
  ps -u "$user" -o pid=,args= 2>/dev/null | while read -r pid prog _; do
    [[ "$(basename "$prog")" == "$1" ]] && echo "$pid"
  done || true
}

# Sends TERM to one process, then KILL if it has not ended within 5 seconds.
stop_pid() {
  local pid="$1"
  kill -TERM "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
}

session_end() {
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
  if ((keep_work)); then echo "$session_name: work folder kept: $work" >&2; else rm -rf "$work"; fi
  exit "$status"
}

start_xorg() {
  mkdir "$work/xorg.conf.d" # an empty folder in place of /etc/X11/xorg.conf.d: only our configuration counts
  local cookie
  cookie="$(mcookie)"
  : >"$work/server.auth"
  : >"$work/root.auth"
  # The server takes every cookie in its -auth file whatever display it names; clients look theirs up by display.
  xauth -q -f "$work/server.auth" add :0 . "$cookie"
  exec 3>"$work/display"
  # -displayfd: the server picks a free display number itself and writes it once it accepts connections, so two
  # runs at once never race for a number. -sharevts/-novtswitch: stay off the machine's consoles.
  "$xorg" -displayfd 3 -config "$session_dir/xorg-two-monitors.conf" -configdir "$work/xorg.conf.d" \
    -auth "$work/server.auth" -logfile "$work/xorg.log" -nolisten tcp -noreset -sharevts -novtswitch \
    >"$work/xorg.out" 2>&1 &
  xorg_pid=$!
  exec 3>&-
  poll 30 test -s "$work/display" || { tail -n 20 "$work/xorg.out" >&2; fail "Xorg did not start"; }
  local display
  display=":$(head -n 1 "$work/display")"
  xauth -q -f "$work/root.auth" add "$display" . "$cookie"
  export DISPLAY="$display" XAUTHORITY="$work/root.auth"
  say "Xorg (pid $xorg_pid) on $DISPLAY"
}

# Two monitors side by side, as the dummy driver's RandR outputs; fills `monitors` with "NAME WxH+X+Y" lines.
lay_out_monitors() {
  xrandr --output DUMMY0 --mode 1280x720 --pos 0x0
  xrandr --addmode DUMMY1 1024x768
  xrandr --output DUMMY1 --mode 1024x768 --pos 1280x0
  # Lines like " 0: +*DUMMY0 1280/339x720/190+0+0  DUMMY0" become "DUMMY0 1280x720+0+0".
  mapfile -t monitors < <(xrandr --listmonitors |
    sed -n 's|^ *[0-9]*: [+*]* *\([^ ]*\) \([0-9]*\)/[0-9]*x\([0-9]*\)/[0-9]*\(+[0-9]*+[0-9]*\).*|\1 \2x\3\4|p')
  ((${#monitors[@]} == 2)) || fail "expected two monitors, xrandr lists: $(xrandr --listmonitors | tr '\n' ' ')"
  say "monitors: ${monitors[*]}"
}

# Creates the user with a ~/.xscreensaver whose only and selected program is ENTRY (one line of `programs:`).
make_user() {
  local entry="$1"
  useradd --home-dir "$home" --create-home --user-group --shell /bin/sh --no-log-init "$user"
  user_made=1
  : >"$home/.Xauthority"
  xauth -q -f "$home/.Xauthority" add "$DISPLAY" . "$(xauth -f "$work/root.auth" list "$DISPLAY" | awk '{print $3}')"
  # A long timeout: the test activates the daemon itself, idleness must not. No lock, splash or fades, which would
  # only slow the test; no cycling, so the one hack runs until deactivation; no power saving to blank the monitors.
  cat >"$home/.xscreensaver" <<EOF
# The daemon's settings for the test: one hack, run at once on every monitor.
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
programs:	$entry \\n\\

EOF
  chown -R "$user:$user" "$home"
  say "user $user, home $home"
}

# Runs a command as the user, in a clean environment with the display and the user's cookie.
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
