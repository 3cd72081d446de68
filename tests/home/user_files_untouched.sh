#!/usr/bin/env bash
# Proves that the tests leave the files of the user who runs them alone: a
# stand-in user home holds a remembered port and a settings backup; test
# programs that remember ports, keep backups and start the window and
# z51ctl run with that home as theirs, then commands that change nothing
# (--help, an id read, a screenshot run) and a script test through ctest;
# afterwards every file of it is byte for byte as before and nothing was
# added.
# Usage: user_files_untouched.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
user=$(mktemp -d)
user_tmp=$(mktemp -d)  # what the commands below make on purpose: outside the user's home
trap 'rm -rf "$user" "$user_tmp"' EXIT

mkdir -p "$user/.config/Ortex" "$user/.local/share/z51-configurator/backups"
printf '[General]\nPort=/dev/ttyUSB7\n' > "$user/.config/Ortex/TrackerZ51.conf"
printf 'ServerPort=9000\r\n' > "$user/.local/share/z51-configurator/backups/z51-51000001-20260101T000000Z.txt"
# Every file's contents, and every folder: an empty folder made is a change too.
snapshot() { (cd "$user" && find . -type f -print0 | sort -z | xargs -0 sha256sum && find . -type d | sort); }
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

# Commands that change nothing write nothing of the user's: the help, an id
# read, a screenshot run of every page (the map without its tiles).
sim_link="$user_tmp/tty"
"$build/sim/z51-sim" --link "$sim_link" > "$user_tmp/sim.out" 2>&1 &
sim=$!
until grep -q "$sim_link" "$user_tmp/sim.out"; do
  kill -0 $sim 2> /dev/null || { cat "$user_tmp/sim.out" >&2; exit 1; }
  sleep 0.05
done
"$build/cli/z51ctl" --help > /dev/null
"$build/cli/z51ctl" --port "$sim_link" id > /dev/null
"$build/app/z51-configurator" --port "$sim_link" --screenshots "$user_tmp/shots" > /dev/null 2>&1
kill $sim
wait $sim || true
# And a script test that runs z51ctl, by the very command ctest runs it with.
ctest --test-dir "$build" --show-only=json-v1 \
  | python3 -c 'import json, sys
test = [t for t in json.load(sys.stdin)["tests"] if t["name"] == "Cli.ManualAndCompletionFollowTheHelp"][0]
sys.stdout.write("\0".join(test["command"]))' > "$user_tmp/command"
xargs -0 -a "$user_tmp/command" sh -c '"$@" > /dev/null' sh

after=$(snapshot)
if [ "$before" != "$after" ]; then
  echo "The tests changed the user's files:" >&2
  diff <(echo "$before") <(echo "$after") >&2 || true
  exit 1
fi
echo "The user's files are untouched."
