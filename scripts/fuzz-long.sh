#!/usr/bin/env bash
# Runs every fuzzer for as long as asked, keeping the corpus between runs:
#
#   scripts/fuzz-long.sh [HOURS]     (default 1 hour, shared by all fuzzers)
#
# The corpus lives in build/fuzz/corpus/<name>; what a fuzzer finds is left
# as build/fuzz/crash-* with the log in build/fuzz/<name>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
hours=${1:-1}
fuzz=build/fuzz
CXX=clang++-14 cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ51_WERROR=ON -DZ51_FUZZ=ON > /dev/null
cmake --build "$fuzz" -j2
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZ51_WERROR=ON -DZ51_SANITIZE=ON > /dev/null
cmake --build build/test -j2 --target z51_fuzz_seeds
names=(message settings_text settings_file cp1251 log_lines image)
seconds=$(awk -v h="$hours" -v n="${#names[@]}" 'BEGIN { printf "%d", h * 3600 / n }')
mkdir -p "$fuzz/seeds"
build/test/tests/z51_fuzz_seeds "$fuzz/seeds/message" > /dev/null
for name in "${names[@]}"; do
  mkdir -p "$fuzz/corpus/$name" "$fuzz/seeds/$name"
  [ -d "tests/fuzz/seeds/$name" ] && cp tests/fuzz/seeds/$name/* "$fuzz/seeds/$name/"
  (cd "$fuzz" && ./z51_${name}_fuzzer -max_total_time="$seconds" -max_len=8186 -print_final_stats=1 \
     "corpus/$name" "seeds/$name" 2> "$name.log") || { echo "$name: fault found, see $fuzz/$name.log" >&2; exit 1; }
  echo "$name: $(grep -E '^stat::number_of_executed_units' "$fuzz/$name.log" | awk '{print $2}') runs in $seconds s"
done
