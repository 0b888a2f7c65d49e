#!/usr/bin/env bash
# Builds the Debian package, installs it with apt, checks where its files land and that they work, removes it with
# `dpkg -r` and fails on any trace it leaves. Run as root on Debian 12, on a machine where qzr is not installed.
# Exit status: 0 passed, 1 a check failed, 77 cannot run here (not root, or qzr is installed already).
set -euo pipefail
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
cd "$(dirname "$0")/../.."

skip() { echo "check-deb: skipped: $*" >&2; exit 77; }
fail() { echo "check-deb: FAILED: $*" >&2; exit 1; }
say() { echo "check-deb: $*"; }

[[ $(id -u) == 0 ]] || skip "must run as root (it installs and removes the package)"
installed() { dpkg-query -W -f='${Status}' qzr 2>/dev/null | grep -q 'ok installed'; }
installed && skip "qzr is installed already; remove it first (dpkg -r qzr)"

# Every path on the system with qzr in its name, outside the source trees, temporary and virtual folders.
traces() {
  find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /var/tmp \
    -o -path /work -o -path "$PWD" \) -prune -o -iname '*qzr*' -print 2>/dev/null | sort
}

work="$(mktemp -d)"
cleanup() {
  local status=$?
  if installed; then
    echo "check-deb: removing the package after a failure" >&2
    dpkg -r qzr >/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

traces >"$work/before"
deb="$(scripts/package.sh | tail -n 1)"
say "built $deb"

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get install $deb"; }
installed || fail "apt-get did not install qzr"
dpkg -L qzr | sort >"$work/listed"
say "installed; dpkg -L qzr lists $(wc -l <"$work/listed") paths"

for file in /usr/bin/qzr /usr/libexec/xscreensaver/qzr /usr/share/xscreensaver/config/qzr.xml \
  /usr/share/man/man6/qzr.6.gz /usr/share/applications/qzr.desktop /usr/share/icons/hicolor/scalable/apps/qzr.svg; do
  grep -qx "$file" "$work/listed" || fail "the package does not hold $file"
  [[ -f $file ]] || fail "$file is listed but not on disk"
done
[[ -x /usr/bin/qzr && -x /usr/libexec/xscreensaver/qzr ]] || fail "the program or the hack is not executable"
cmp -s /usr/bin/qzr /usr/libexec/xscreensaver/qzr || fail "the hack is not the program"
! ldd /usr/bin/qzr | grep -q 'not found' || fail "the program misses libraries: $(ldd /usr/bin/qzr | grep 'not found')"
# The password mode needs no display: it proves that the installed program starts and ends cleanly.
/usr/bin/qzr /a 1 2>/dev/null || fail "qzr /a 1 did not end with status 0"
[[ "$(man -w qzr)" == /usr/share/man/man6/qzr.6.gz ]] || fail "man does not find the manual page"
desktop-file-validate /usr/share/applications/qzr.desktop || fail "the installed menu entry is not valid"
say "the files are in place and the program runs"

dpkg -r qzr >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "dpkg -r qzr"; }
[[ "$(dpkg-query -W -f='${Status}' qzr 2>/dev/null || true)" =~ ^(unknown ok not-installed)?$ ]] ||
  fail "dpkg still knows qzr: $(dpkg-query -W -f='${Status}' qzr)"
# What the package listed is gone, except folders that other packages own as well.
while read -r path; do
  [[ $path != /. ]] || continue # dpkg's name for the root folder
  [[ -e $path || -L $path ]] || continue
  [[ -d $path && ! -L $path ]] && dpkg-query -S "$path" >/dev/null 2>&1 && continue
  fail "$path is left after dpkg -r qzr"
done <"$work/listed"
traces >"$work/after"
left="$(comm -13 "$work/before" "$work/after")"
[[ -z $left ]] || fail "left behind after dpkg -r qzr: $left"
say "removed without a trace: passed"
