#!/usr/bin/env bash
# Formats every C++ source and header of the project with clang-format and
# the house style in .clang-format. --check changes nothing and fails
# naming the files that are not formatted.
#
#   scripts/format.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh clang-format > /dev/null
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
  bad=()
  for f in "${files[@]}"; do
    clang-format --dry-run -Werror "$f" > /dev/null 2>&1 || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'Not formatted (scripts/format.sh fixes them):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
  fi
  echo "All ${#files[@]} files are formatted."
else
  clang-format -i "${files[@]}"
fi
