#!/usr/bin/env bash
# Builds the simulator and the window-stall benchmark in release mode and
# runs it offscreen: the worst stall of the window's thread while it loads,
# writes and searches ports, and the time to the window shown.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_window_stall z51-sim
QT_QPA_PLATFORM=offscreen build/bench/bench/z51_window_stall build/bench/sim/z51-sim
