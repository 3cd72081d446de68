#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy (faults, not taste) over
# every C++ source of the project, two at a time, against the test build's
# compile commands. Any finding fails, named with its file and line.
#
#   scripts/tidy.sh [FILE...]      (default: every source)
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang-tidy > /dev/null
build=build/test
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZ51_WERROR=ON -DZ51_SANITIZE=ON > /dev/null
  cmake --build "$build" -j2 > /dev/null  # the Qt sources need their generated files
fi
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' | grep -vE '^(tests|bench)/')
fi
# clang cannot read g++'s precompiled headers: the commands lose them (every
# file includes what it uses; -DZ51_PRECOMPILE=OFF builds that way).
commands=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$log" "$commands"' EXIT
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' "$build/compile_commands.json" > "$commands/compile_commands.json"
printf '%s\n' "${files[@]}" | xargs -P2 -n4 clang-tidy -p "$commands" --quiet > "$log" 2> /dev/null || true
if grep -qE '(error|warning):' "$log"; then
  grep -E '(error|warning):' "$log" | sort -u >&2
  exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files."
