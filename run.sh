#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program:
# z51ctl with the given arguments ("version" when none are given). Without a
# tracker (Z51_PORT unset) it runs against the simulator z51-sim, started on a
# pseudo-terminal for the duration of the command.
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZ51_BUILD_TESTS=OFF -DZ51_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" -j2 --target z51ctl z51-sim

[ $# -gt 0 ] || set -- version
if [ -n "${Z51_PORT:-}" ]; then
  exec "$build/cli/z51ctl" --port "$Z51_PORT" "$@"
fi

link="${TMPDIR:-/tmp}/z51-sim-$$.tty"
"$build/sim/z51-sim" --link "$link" > /dev/null &
sim=$!
trap 'kill "$sim" 2> /dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
echo "z51-sim: $link" >&2
"$build/cli/z51ctl" --port "$link" "$@"
