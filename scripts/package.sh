#!/usr/bin/env bash
# Builds the Debian package of the configurator (the window, z51ctl and
# z51-sim, with desktop entry, icon, manual pages and bash completion) and
# checks it with lintian, which must report no errors.
# Usage: scripts/package.sh [BUILD_DIR]   (default build/package, release)
# Prints the package's path on the last line.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

build=${1:-build/package}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF -DZ51_BUILD_BENCH=OFF > /dev/null
fi
cmake --build "$build" -j2
out="$build/packages"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$PWD/packages") > "$build/cpack.log" || { cat "$build/cpack.log"; exit 1; }
deb=$(ls "$out"/*.deb)

# Errors fail the build; warnings and notes are shown.
lintian --fail-on error --tag-display-limit 0 --info "$deb" | tee "$build/lintian.log" >&2
echo "$deb"
