#!/usr/bin/env bash
# Builds the benchmarks in release mode and runs them. Arguments go to Google
# Benchmark (for example --benchmark_filter=Settings).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_bench
build/bench/bench/z51_bench "$@"
