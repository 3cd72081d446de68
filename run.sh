#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the configurator.
#
#   ./run.sh                         against the simulator z51-sim, started on a
#                                    pseudo-terminal and stopped with the window;
#                                    without a display: a short z51ctl session
#                                    and screenshots of every page instead
#   ./run.sh --port /dev/ttyACM0     against a real tracker
#
# Other arguments go to z51-configurator (for example --screenshots DIR).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF -DZ51_BUILD_BENCH=OFF > /dev/null
cmake --build "$build" -j2 --target z51-configurator z51-sim z51ctl

has_display() { [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; }

for arg in "$@"; do
  if [ "$arg" = "--port" ] || [ "${arg#--port=}" != "$arg" ]; then
    exec "$build/app/z51-configurator" "$@"
  fi
done

link="${TMPDIR:-/tmp}/z51-sim-$$.tty"
"$build/sim/z51-sim" --link "$link" > /dev/null &
sim=$!
trap 'kill "$sim" 2> /dev/null || true' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
echo "Simulated tracker on $link" >&2

if has_display; then
  "$build/app/z51-configurator" --port "$link" "$@"
  exit
fi

# No display: show what the program does instead of running a window nobody
# can see. A short z51ctl session against the simulator, then a screenshot of
# every page taken off screen.
out="${TMPDIR:-/tmp}/z51-demo"
rm -rf "$out" && mkdir -p "$out"
ctl=("$build/cli/z51ctl" --port "$link")
# The demonstration must not replace the port this user's tools remember.
export XDG_CONFIG_HOME="$out/config"
echo "No display (DISPLAY is not set): a short session against the simulator instead of the window." >&2
set -x
"${ctl[@]}" find
"${ctl[@]}" version
"${ctl[@]}" settings read -o "$out/settings.txt"
"${ctl[@]}" log read -o "$out/log.txt" --kml "$out/track.kml"
"$build/app/z51-configurator" --port "$link" --screenshots "$out/screenshots"
{ set +x; } 2> /dev/null
echo
echo "Files in $out:"
echo "  settings.txt      the tracker's settings (code page 1251)"
echo "  log.txt           the log as text (code page 1251), track.kml the track"
echo "  screenshots/      every page of the window, one PNG each"
echo "On a desktop, ./run.sh opens the window; ./run.sh --port /dev/ttyACM0 uses a real tracker."
