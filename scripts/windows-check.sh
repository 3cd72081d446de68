#!/usr/bin/env bash
# Proves the Qt-free core on Windows: cross-builds the core and its test
# program with Debian's MinGW-w64 (GoogleTest from Debian's sources) and runs
# the tests as a Windows program under Wine. Installs what it needs first.
# Usage: scripts/windows-check.sh [gtest options, e.g. --gtest_filter=...]
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine64

build=build/windows
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DZ51_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON > /dev/null
cmake --build "$build" -j2

# A Wine prefix of our own, made once: no dialogs (no Mono or Gecko wanted),
# no display, Wine's own chatter off.
export WINEPREFIX="$PWD/$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  "$wine" wineboot --init > "$build/wineboot.log" 2>&1 || { cat "$build/wineboot.log"; exit 1; }
fi
status=0
"$wine" "$build/z51_core_tests.exe" --gtest_brief=1 "$@" || status=$?
"${wine%64}server" -k 2> /dev/null || true
exit $status
