#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) with two jobs and runs every test through ctest;
# beside ctest, the default release configuration with its tests (what users
# and packagers build), clang-tidy, the fuzz build and the Windows check;
# then the package, and the fuzzers. Prints the time each step took when it
# ends.
set -euo pipefail
cd "$(dirname "$0")"

steps=()
started=$(date +%s)
step_start=$started
# Ends the step under way: its name and seconds go to the summary.
step_done() {
  local now
  now=$(date +%s)
  steps+=("$(printf '%-34s %5d s' "$1" $((now - step_start)))")
  step_start=$now
}
summary() {
  local status=$?
  echo >&2
  echo "Steps of ./test.sh:" >&2
  for s in "${steps[@]}"; do echo "  $s" >&2; done
  echo "  $(printf '%-34s %5d s' 'in all' $(($(date +%s) - started)))" >&2
  rm -rf "${z51_own_home:-}"
  return $status
}

./scripts/install-deps.sh
step_done "packages"
# The compiler cache lives in the build folder, not in the run's own home.
export CCACHE_DIR="$PWD/build/ccache"
# Everything below runs with a home of its own: the user's files stay as they are.
. scripts/own-home.sh
trap summary EXIT

build=build/test
# The benchmarks are built by the release build below; the soak, which runs
# as a test, is built here too.
# Line tables only (-g1): the sanitizers' reports name file and line, and the
# build takes 8 % less (153 s against 166 s from cold); -g for a debugger.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZ51_WERROR=ON -DZ51_SANITIZE=ON \
  -DZ51_BUILD_BENCH=OFF
cmake --build "$build" -j2
step_done "test build (sanitizers)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# ctest spends most of its time waiting on simulators and pseudo-terminals:
# the release build, the fuzz build and the Windows check use the idle cores
# meanwhile (the tests hold under such load: bench/loaded-ctest.sh). Each
# runs in a process group of its own (stopped if the run ends early), its
# output in build/*.log, shown when it fails.
fuzz=build/fuzz
have_clang=$(command -v clang++-14 || true)
side_pids=()
side_logs=()
start_beside() {
  local log=$1
  shift
  # At a lower priority: the cores are ctest's first, these take what it
  # leaves idle.
  setsid nice -n 10 "$@" > "$log" 2>&1 &
  side_pids+=($!)
  side_logs+=("$log")
}
end_beside() {
  local i status=0
  for i in "${!side_pids[@]}"; do
    if ! wait "${side_pids[$i]}"; then
      tail -n 80 "${side_logs[$i]}" >&2
      echo "Failed beside ctest: ${side_logs[$i]}" >&2
      status=1
    fi
  done
  side_pids=()
  return $status
}
stop_beside() {
  local status=$? pid
  for pid in "${side_pids[@]}"; do kill -- "-$pid" 2> /dev/null || true; done
  return $status  # the run's own status, for the summary
}
trap 'stop_beside; summary' EXIT
if [ -n "$have_clang" ]; then
  start_beside build/fuzz-build.log bash -c "CXX=clang++-14 cmake -S . -B '$fuzz' -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZ51_WERROR=ON \
    -DZ51_FUZZ=ON > /dev/null && cmake --build '$fuzz' -j2"
fi
# The Qt-free core as a Windows program: cross-built with MinGW-w64 and its
# tests run under Wine.
start_beside build/windows-check.log ./scripts/windows-check.sh
# clang-tidy over the project's sources and headers, from the test build's
# compile commands.
start_beside build/tidy.log ./scripts/tidy.sh "$build"
# The configuration users and packagers build: release with every default
# option, the tests and the benchmarks included, build only. g++ warns
# differently at -O2 and -O3, and warnings are errors.
start_beside build/release-build.log bash -c "cmake -S . -B build/release-all -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON \
  > /dev/null && cmake --build build/release-all -j2"

# A hang fails the test after 15 minutes instead of holding the run.
ctest --test-dir "$build" --output-on-failure -j2 --timeout 900
step_done "ctest (+ release, tidy, fuzz, Windows)"
end_beside
tail -n 5 build/windows-check.log >&2
step_done "release, tidy, fuzz, Windows: rest"

# The Debian package from that build, which lintian must pass without an error.
./scripts/package.sh build/release-all > /dev/null
step_done "package and lintian"

# Every parser that takes outside bytes under libFuzzer, from its seed
# corpus: 2 minutes of fuzzing in all, in two lanes side by side (the message
# decoder 40 s and the code page 16 s; the settings text, settings file, log
# lines and firmware image 16 s each). Any crash, leak or sanitizer report
# fails the run. scripts/fuzz-long.sh runs them for hours and keeps the
# corpus.
fuzz_one() {
  local name=$1 seconds=$2 seeds="$fuzz/seeds/$1"
  mkdir -p "$seeds" "$fuzz/corpus/$name"
  [ -d "tests/fuzz/seeds/$name" ] && cp tests/fuzz/seeds/$name/* "$seeds/"
  "$fuzz/z51_${name}_fuzzer" -max_total_time="$seconds" -max_len=8186 -print_final_stats=1 \
    "$fuzz/corpus/$name" "$seeds" 2> "$fuzz/$name.log" \
    || { tail -n 60 "$fuzz/$name.log"; echo "The $name fuzzer found a fault." >&2; return 1; }
  echo "$name fuzzer: $(grep -E '^stat::number_of_executed_units' "$fuzz/$name.log" | awk '{print $2}') runs" >&2
}
fuzz_lane() {
  local entry
  for entry in "$@"; do fuzz_one "${entry%:*}" "${Z51_FUZZ_SECONDS:-${entry#*:}}" || return 1; done
}
if [ -n "$have_clang" ]; then
  rm -rf "$fuzz/seeds" && mkdir -p "$fuzz/seeds"
  "$build/tests/z51_fuzz_seeds" "$fuzz/seeds/message" > /dev/null
  fuzz_lane message:40 cp1251:16 &
  lane=$!
  fuzz_lane settings_text:16 settings_file:16 log_lines:16 image:16 || { wait $lane; exit 1; }
  wait $lane
  step_done "fuzzers (two lanes)"
else
  echo "clang++-14 is missing: the fuzzers did not run." >&2
fi
