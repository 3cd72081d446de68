#!/usr/bin/env bash
# The KML export against GPSBabel on the same 100 000-point track.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh gpsbabel
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_kml_bench
build/bench/bench/z51_kml_bench "$@"
