#!/usr/bin/env bash
# Checks what is installed beside the program: the manual page, the menu entry, the daemon's description, the layout.
#   check.sh manual FILE.6               man renders it without a single warning
#   check.sh desktop FILE.desktop        desktop-file-validate has nothing to say about it
#   check.sh config FILE.xml FILE.6 [QZR] well-formed, the daemon's conventions, every flag it passes is in the
#                                        manual and taken by the program
#   check.sh layout BUILD-DIR PREFIX BINDIR LIBEXECDIR DATADIR MANDIR
#                                        `cmake --install` puts every file where the daemon and the desktop look
set -euo pipefail

fail() { echo "FAILED: $*" >&2; exit 1; }

# Runs a command and fails when it fails or prints anything at all.
silent() {
  local said
  said="$("$@" 2>&1)" || fail "$* ended with an error: $said"
  [[ -z $said ]] || fail "$* says: $said"
}

manual() {
  # The same settings as Debian's own manual-page checks: a fixed width, UTF-8, every groff warning on.
  local said
  said="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$1" 2>&1 >/dev/null)" ||
    fail "man cannot render $1: $said"
  [[ -z $said ]] || fail "man warns about $1: $said"
  # A plain `man -l` as a person would run it must render too.
  [[ "$(MANWIDTH=80 man -l "$1" 2>/dev/null | grep -c .)" -gt 50 ]] || fail "man -l $1 renders next to nothing"
}

desktop() {
  silent desktop-file-validate "$1"
  grep -qx 'Exec=qzr /c' "$1" || fail "$1 does not open the options dialog (Exec=qzr /c)"
}

xpath() { xmllint --xpath "$1" "$2" 2>/dev/null || true; }

config() {
  local xml="$1" manual="$2" text flag
  silent xmllint --noout "$xml"
  [[ "$(xpath 'string(/screensaver/@name)' "$xml")" == qzr ]] || fail "$xml: the screensaver is not named qzr"
  [[ "$(xpath 'string(/screensaver/command/@arg)' "$xml")" == --root ]] || fail "$xml: the command is not --root"
  # The daemon's settings program takes the option without arg-set as the menu's default: exactly one per menu.
  local menus defaults
  menus="$(xpath 'count(//select)' "$xml")"
  defaults="$(xpath 'count(//select[count(option[not(@arg-set)]) = 1])' "$xml")"
  [[ $menus == "$defaults" ]] || fail "$xml: $((menus - defaults)) menus lack exactly one default option"
  # Every flag the settings program can pass must be one the manual documents.
  text="$(LC_ALL=C MANWIDTH=200 man -l "$manual" 2>/dev/null)"
  for flag in $(xpath '//@arg-set | //@arg-unset | //command/@arg' "$xml" | grep -o -- '--[a-z-]*' | sort -u); do
    grep -qE -- "(^|[^a-z-])$flag([^a-z-]|\$)" <<<"$text" || fail "$xml passes $flag, which the manual does not document"
  done
  # ... and one the program takes: each whole argument the settings program can pass, with --help to stop there.
  [[ -z ${3:-} ]] && return 0
  local args
  while IFS= read -r args; do
    # shellcheck disable=SC2086 # an arg-set holds a flag and its value, split as the daemon's shell splits them
    "$3" $args --help >/dev/null 2>&1 || fail "qzr does not take '$args' from $xml"
  done < <(xpath '//@arg-set | //@arg-unset' "$xml" | sed -n 's/.*="\(.*\)"/\1/p')
}

layout() {
  local build="$1" prefix="$2" bindir="$3" libexecdir="$4" datadir="$5" mandir="$6"
  local stage
  stage="$(mktemp -d)"
  trap 'rm -rf "$stage"' RETURN
  DESTDIR="$stage" cmake --install "$build" >/dev/null
  local program="$stage$bindir/qzr" hack="$stage$libexecdir/xscreensaver/qzr"
  [[ -x $program ]] || fail "no program at $bindir/qzr"
  [[ -x $hack && ! -L $hack ]] || fail "no program file at $libexecdir/xscreensaver/qzr"
  cmp -s "$program" "$hack" || fail "the hack is not the same program as $bindir/qzr"
  for file in "$datadir/xscreensaver/config/qzr.xml" "$mandir/man6/qzr.6" "$datadir/applications/qzr.desktop" \
    "$datadir/icons/hicolor/scalable/apps/qzr.svg"; do
    [[ -f $stage$file ]] || fail "no $file"
    [[ "$(stat -c %a "$stage$file")" == 644 ]] || fail "$file is not readable by all and writable by root only"
  done
  # Nothing lands outside the prefix.
  local stray
  stray="$(cd "$stage" && find . -type f ! -path "./${prefix#/}/*")"
  [[ -z $stray ]] || fail "installed outside $prefix: $stray"
}

case "${1:-}" in
manual | desktop | config | layout) "$@" ;;
*) echo "usage: $0 manual|desktop|config|layout ARGS..." >&2; exit 2 ;;
esac
