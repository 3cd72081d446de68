#!/usr/bin/env bash
# The Debian package as a user gets it: made by CPack from the build tree
# given, unpacked into a temporary root with dpkg -x, and its programs run
# from there: z51ctl --help, z51-sim answering the installed z51ctl, the
# desktop entry's command opening the window (offscreen, taking screenshots),
# the manual pages and the bash completion.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
sim=""
cleanup() {
  [ -n "$sim" ] && kill "$sim" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# gzip instead of xz: the test build's programs are large and only unpacked here.
(cd "$build" && cpack -G DEB -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip) > "$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb --field "$deb" Depends | grep -q 'libqt6core6' || fail "Depends lacks the Qt libraries it links"
root="$work/root"
dpkg -x "$deb" "$root"
bin="$root/usr/bin"
for program in z51-configurator z51ctl z51-sim; do
  [ -x "$bin/$program" ] || fail "$program is not in /usr/bin"
  [ -s "$root/usr/share/man/man1/$program.1.gz" ] || fail "no manual page for $program"
  zcat "$root/usr/share/man/man1/$program.1.gz" | grep -q '^\.TH' || fail "$program's manual page is not in man format"
done
for program in z51-configurator z51ctl z51-sim; do
  [ -s "$root/usr/share/man/ru/man1/$program.1.gz" ] || fail "no Russian manual page for $program"
done
# man -L ru finds the Russian page, as it will under /usr/share/man (man-db
# looks into the language folders of MANPATH, not of -M).
if command -v man > /dev/null; then
  page=$(MANPATH="$root/usr/share/man" MANWIDTH=80 man -L ru z51ctl 2> /dev/null) || fail "man -L ru z51ctl"
  grep -q 'ИМЯ' <<< "$page" || fail "man -L ru z51ctl did not give the Russian page"
fi
[ -s "$root/usr/share/icons/hicolor/scalable/apps/z51-configurator.svg" ] || fail "no icon"
[ -s "$root/usr/share/doc/z51-configurator/copyright" ] || fail "no copyright file"
grep -q '^License: Apache-2.0$' "$root/usr/share/doc/z51-configurator/copyright" || fail "the copyright file names no Apache-2.0"

# Read whole first: grep -q leaving early would cut the pipe under z51ctl.
help=$("$bin/z51ctl" --help) || fail "z51ctl --help"
grep -q '^Использование: z51ctl' <<< "$help" || fail "z51ctl --help"

# The installed simulator answers the installed z51ctl.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
"$bin/z51-sim" --link "$work/tracker" --id 51000042 > "$work/sim.log" 2>&1 &
sim=$!
for _ in $(seq 100); do grep -q "$work/tracker" "$work/sim.log" && break; sleep 0.1; done
[ "$("$bin/z51ctl" --port "$work/tracker" id)" = 51000042 ] || fail "z51ctl id against z51-sim"

# The desktop entry's command opens the window.
desktop="$root/usr/share/applications/z51-configurator.desktop"
grep -q '^Categories=Utility;Settings;$' "$desktop" || fail "desktop entry's categories"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
QT_QPA_PLATFORM=offscreen "$bin/$exec_line" --port "$work/tracker" --screenshots "$work/shots" \
  || fail "the desktop entry's command ($exec_line) did not run"
shots=$(find "$work/shots" -name '*.png' -size +1k | wc -l)
[ "$shots" -ge 10 ] || fail "the installed window saved $shots pages"

# The completion offers the sub-commands.
words=$(bash -c "source '$root/usr/share/bash-completion/completions/z51ctl'
  COMP_WORDS=(z51ctl settings ''); COMP_CWORD=2; _z51ctl; echo \"\${COMPREPLY[*]}\"")
[ "$words" = "read write text check diff backups" ] || fail "completion of 'z51ctl settings': $words"
echo "package: $(basename "$deb") installs and runs"
