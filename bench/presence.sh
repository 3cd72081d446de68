#!/usr/bin/env bash
# Builds the simulator and the port-watcher benchmark in release mode and
# runs it offscreen: from a tracker's port appearing to the status bar
# naming the tracker.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_presence_bench z51-sim
QT_QPA_PLATFORM=offscreen build/bench/bench/z51_presence_bench build/bench/sim/z51-sim
