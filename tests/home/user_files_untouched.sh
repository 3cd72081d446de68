#!/usr/bin/env bash
# Proves that the tests leave the files of the user who runs them alone: a
# stand-in user home holds a remembered port and a settings backup; test
# programs that remember ports, keep backups and start the window and
# z51ctl run with that home as theirs; afterwards every file of it is
# byte for byte as before and no file was added.
# Usage: user_files_untouched.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT

mkdir -p "$user/.config/Ortex" "$user/.local/share/z51-configurator/backups"
printf '[General]\nPort=/dev/ttyUSB7\n' > "$user/.config/Ortex/TrackerZ51.conf"
printf 'ServerPort=9000\r\n' > "$user/.local/share/z51-configurator/backups/z51-51000001-20260101T000000Z.txt"
snapshot() { (cd "$user" && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
before=$(snapshot)

export HOME="$user"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export QT_QPA_PLATFORM=offscreen
# Each run must have run its tests: a filter that matched nothing proves nothing.
run() {
  local expected=$1; shift
  local out
  out=$("$@" --gtest_brief=1 2>&1) || { echo "$out" >&2; exit 1; }
  grep -q "PASSED  \] $expected tests" <<< "$out" || { echo "$out" >&2; echo "expected $expected tests to pass" >&2; exit 1; }
}
run 2 "$build/tests/z51_cli_e2e_tests" \
  --gtest_filter='CliE2E.FindRemembersThePort:CliE2E.VerifiedWritesDiffsAndBackups'
run 4 "$build/tests/z51_gui_tests" \
  --gtest_filter='MainForm.HeadlessRunsNeverWait:MainForm.LoadEditWriteAndReadBackThroughTheSimulator:FirstStart.*'

after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "The tests changed the user's files:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
echo "The user's files are untouched."
