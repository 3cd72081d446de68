#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program.
# Arguments are passed on to it.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZ51_BUILD_TESTS=OFF -DZ51_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" -j2 --target z51ctl
exec "$build/cli/z51ctl" "$@"
