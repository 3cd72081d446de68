#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) with two jobs and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DZ51_SANITIZE=ON
cmake --build "$build" -j2
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j2

# The configuration users build: release, tests included, build only. g++
# warns differently at -O2, and warnings are errors.
cmake -S . -B build/release-all -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build/release-all -j2

# The message decoder under libFuzzer for about a minute, seeded with one frame
# of every type. Any crash, leak or sanitizer report fails the run.
if command -v clang++-14 > /dev/null; then
  fuzz=build/fuzz
  CXX=clang++-14 cmake -S . -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ51_FUZZ=ON > /dev/null
  cmake --build "$fuzz" -j2 --target z51_message_fuzzer
  rm -rf "$fuzz/seeds" "$fuzz/corpus" && mkdir -p "$fuzz/corpus"
  "$build/tests/z51_fuzz_seeds" "$fuzz/seeds"
  "$fuzz/z51_message_fuzzer" -max_total_time="${Z51_FUZZ_SECONDS:-60}" -max_len=8186 \
    -print_final_stats=1 "$fuzz/corpus" "$fuzz/seeds" 2> "$fuzz/fuzz.log" \
    || { tail -n 60 "$fuzz/fuzz.log"; echo "The message fuzzer found a fault." >&2; exit 1; }
  grep -E '^(Done|stat::number_of_executed_units)' "$fuzz/fuzz.log" || true
else
  echo "clang++-14 is missing: the message fuzzer did not run." >&2
fi
