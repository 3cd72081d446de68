#!/usr/bin/env bash
# Builds the log views benchmark in release mode and runs it offscreen: 100 000
# records into the log page's text, table, map and charts.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_log_views_bench
QT_QPA_PLATFORM=offscreen build/bench/bench/z51_log_views_bench
