#!/usr/bin/env bash
# The production line against single writes: eight simulated trackers at
# --baud 115200 plugged in one after another while `z51ctl station` runs,
# each unplugged once the station says it is done, against eight single
# `z51ctl settings write` runs of the same file (backup, write, read-back
# check, as the station does). The settings file changes most variables
# (several kilobytes of settings text). Prints the mean time per tracker in
# each way and their ratio; the station's time per tracker runs from the
# tracker's port appearing to its "Готово" line.
# Usage: bench/station.sh [TRACKERS] [BAUD]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-8}
baud=${2:-115200}
./scripts/install-deps.sh bc
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51ctl z51-sim > /dev/null
ctl=$PWD/build/bench/cli/z51ctl
sim=$PWD/build/bench/sim/z51-sim

work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
mkdir -p "$work/config" "$work/data" "$work/ports"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

. bench/fleet-settings.sh
write_fleet_settings "$work/settings.txt"

now() { date +%s.%N; }
# Starts a simulated tracker at $1 with id $2 and waits for its port.
plug() {
  "$sim" --link "$1" --id "$2" --baud "$baud" > "$work/sim.log" 2>&1 &
  simpid=$!
  pids+=($simpid)
  for _ in $(seq 100); do grep -q "$1" "$work/sim.log" && return; sleep 0.02; done
}
unplug() { kill "$simpid"; wait "$simpid" 2> /dev/null || true; }

single=0
for i in $(seq 1 "$count"); do
  plug "$work/single$i" $((51000100 + i))
  start=$(now)
  "$ctl" --quiet --port "$work/single$i" settings write "$work/settings.txt" > /dev/null 2>&1
  single=$(echo "$single + $(now) - $start" | bc)
  unplug
done

Z51_PORTS_DIR="$work/ports" "$ctl" station --settings "$work/settings.txt" --count "$count" \
  > "$work/station.out" 2> "$work/station.err" &
station=$!
pids+=($station)
sleep 0.5
total=0
for i in $(seq 1 "$count"); do
  id=$((51000200 + i))
  start=$(now)
  plug "$work/ports/ttyACM$i" "$id"
  until grep -q "Готово: отключите трекер $id" "$work/station.out"; do
    grep -q "  $id  " "$work/station.out" && { cat "$work/station.out" "$work/station.err"; exit 1; }
    sleep 0.01
  done
  total=$(echo "$total + $(now) - $start" | bc)
  unplug
done
wait "$station"
cat "$work/station.out"
printf 'single settings write: %.2f s a tracker; station: %.2f s a tracker; ratio %.2f (%d trackers, baud %s)\n' \
  "$(echo "$single / $count" | bc -l)" "$(echo "$total / $count" | bc -l)" \
  "$(echo "$total / $single" | bc -l)" "$count" "$baud"
