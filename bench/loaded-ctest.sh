#!/usr/bin/env bash
# The test suite under load: runs the full ctest of the test build RUNS times
# in a row (5 by default) while a parallel build of the project, without the
# compiler cache, keeps both cores busy in a folder of its own. Prints each
# run's time and result; fails if any run failed.
#
#   bench/loaded-ctest.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
. scripts/own-home.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cmake --build build/test -j2 > /dev/null

# The load: the release configuration built from scratch, over and over.
# In a process group of its own, so that all of it stops at the end.
load=build/load
CCACHE_DISABLE=1 setsid bash -c "while true; do rm -rf '$load'
  cmake -S . -B '$load' -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON > /dev/null 2>&1
  cmake --build '$load' -j2 > /dev/null 2>&1; done" &
loader=$!
trap 'kill -- -$loader 2> /dev/null; sleep 1; rm -rf "$load" "${z51_own_home:-}"' EXIT
sleep 20  # the build is under way

failed=0
for run in $(seq 1 "$runs"); do
  start=$(date +%s)
  if ctest --test-dir build/test -j2 --output-on-failure --timeout 900 > "build/loaded-ctest-$run.log" 2>&1; then
    result=pass
  else
    result=FAIL
    failed=$((failed + 1))
  fi
  echo "run $run: $(($(date +%s) - start)) s, $(grep -E 'tests passed' "build/loaded-ctest-$run.log"), $result (load average $(cut -d' ' -f1 /proc/loadavg))"
done
echo "$failed of $runs runs failed"
[ "$failed" -eq 0 ]
