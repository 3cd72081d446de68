#!/usr/bin/env bash
# Builds the simulator and the link benchmark in release mode and runs it:
# CPU share while waiting on a silent tracker, ReadId round trip, and a
# paced firmware transfer against the wire time.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_link_bench z51-sim
build/bench/bench/z51_link_bench build/bench/sim/z51-sim
