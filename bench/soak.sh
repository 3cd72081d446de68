#!/usr/bin/env bash
# The long soak: 10 000 exchanges against simulators injecting a random fault
# each (a few minutes), release build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_soak z51-sim
build/bench/bench/z51_soak build/bench/sim/z51-sim "${1:-10000}"
