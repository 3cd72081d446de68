#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy (faults, not taste) over
# every C++ source of the project and the project's headers, two at a time,
# against the test build's compile commands. Any finding fails, named with
# its file and line.
#
#   scripts/tidy.sh [BUILD_DIR] [-- FILE...]   (default: build/test, every source)
#
# The build compiles its sources in batches (Z51_UNITY): clang-tidy then
# reads each batch as one unit, so the Qt headers every source includes are
# checked once a batch instead of once a source; the sources of a batch
# count as its headers, and .clang-tidy's header filter takes them in.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang-tidy > /dev/null
build=build/test
if [ $# -gt 0 ] && [ "$1" != "--" ]; then
  build=$1
  shift
fi
[ "${1:-}" = "--" ] && shift
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZ51_WERROR=ON -DZ51_SANITIZE=ON > /dev/null
  cmake --build "$build" -j2 > /dev/null  # the Qt sources need their generated files
fi
if [ $# -gt 0 ]; then
  units=("$@")
else
  # The units this build compiles of the project's own sources (not the
  # tests and benchmarks; the Windows-only sources are checked by the
  # Windows build's compiler): single sources, and batches of them.
  mapfile -t units < <(python3 - "$build/compile_commands.json" "$PWD" << 'EOF'
import json, os, re, sys
commands, root = sys.argv[1], sys.argv[2]
own = re.compile(r"^" + re.escape(root) + r"/(?!tests/|bench/|build)")
for entry in json.load(open(commands)):
    unit = entry["file"]
    if own.match(unit):
        print(unit)
    elif "/Unity/unity_" in unit:
        sources = re.findall(r'#include "([^"]+)"', open(unit).read())
        if sources and all(own.match(s) for s in sources):
            print(unit)
EOF
  )
fi
# clang cannot read g++'s precompiled headers: the commands lose them (every
# file includes what it uses; -DZ51_PRECOMPILE=OFF builds that way).
commands=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$log" "$commands"' EXIT
sed -E 's# -include [^ ]*cmake_pch\.hxx##g; s# -Winvalid-pch##g' "$build/compile_commands.json" > "$commands/compile_commands.json"
printf '%s\n' "${units[@]}" | xargs -P2 -n2 clang-tidy -p "$commands" --quiet > "$log" 2> /dev/null || true
# A batch's own file includes sources, which is what it is for.
findings=$(grep -E '(error|warning):' "$log" | grep -vE '/Unity/unity_[0-9]+_cxx\.cxx:[0-9]+:[0-9]+: error: suspicious #include' \
  | sort -u || true)
if [ -n "$findings" ]; then
  echo "$findings" >&2
  exit 1
fi
echo "clang-tidy: no findings in ${#units[@]} units."
