#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the configurator.
#
#   ./run.sh                         against the simulator z51-sim, started on a
#                                    pseudo-terminal and stopped with the window
#   ./run.sh --port /dev/ttyACM0     against a real tracker
#
# Other arguments go to z51-configurator (for example --screenshots DIR).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZ51_BUILD_TESTS=OFF -DZ51_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" -j2 --target z51-configurator z51-sim z51ctl

launcher=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if command -v xvfb-run > /dev/null; then
    echo "No display: running the window under xvfb-run." >&2
    launcher=(xvfb-run -a)
  else
    echo "No display to show the window on (DISPLAY is not set). Start ./run.sh in a desktop session," >&2
    echo "or install xvfb to run it on a virtual display. The command-line tool works without one:" >&2
    echo "  $build/cli/z51ctl --help" >&2
    exit 1
  fi
fi

for arg in "$@"; do
  if [ "$arg" = "--port" ] || [ "${arg#--port=}" != "$arg" ]; then
    exec "${launcher[@]}" "$build/app/z51-configurator" "$@"
  fi
done

link="${TMPDIR:-/tmp}/z51-sim-$$.tty"
"$build/sim/z51-sim" --link "$link" > /dev/null &
sim=$!
trap 'kill "$sim" 2> /dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
echo "Simulated tracker on $link" >&2
"${launcher[@]}" "$build/app/z51-configurator" --port "$link" "$@"
