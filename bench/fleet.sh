#!/usr/bin/env bash
# Several trackers at once: eight simulators at --baud 115200, a settings
# file that changes most variables (several kilobytes of settings text, read
# for the backup, written and read back for the check on every tracker).
# Prints the slowest of eight single writes, the wall time of writing all
# eight at once with one z51ctl, and their ratio.
# Usage: bench/fleet.sh [TRACKERS] [BAUD]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-8}
baud=${2:-115200}
./scripts/install-deps.sh bc
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51ctl z51-sim > /dev/null
ctl=build/bench/cli/z51ctl
sim=build/bench/sim/z51-sim

work=$(mktemp -d)
pids=()
cleanup() { kill "${pids[@]}" 2> /dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
# Backups and the remembered port go to a home of the run's own.
mkdir -p "$work/config" "$work/data"
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"

. bench/fleet-settings.sh
write_fleet_settings "$work/settings.txt"

ports=()
for i in $(seq 1 "$count"); do
  "$sim" --link "$work/tracker$i" --id $((51000000 + i)) --baud "$baud" > "$work/sim$i.log" 2>&1 &
  pids+=($!)
  ports+=(--port "$work/tracker$i")
done
for i in $(seq 1 "$count"); do
  for _ in $(seq 50); do grep -q "$work/tracker$i" "$work/sim$i.log" && break; sleep 0.1; done
done

# Every tracker holds the file once before timing, so the backup read before
# each timed write carries the same settings in the single and the parallel
# runs.
"$ctl" --quiet "${ports[@]}" settings write "$work/settings.txt" > /dev/null

now() { date +%s.%N; }
slowest=0
for i in $(seq 1 "$count"); do
  start=$(now)
  "$ctl" --quiet --port "$work/tracker$i" settings write "$work/settings.txt" > /dev/null 2>&1
  took=$(echo "$(now) - $start" | bc)
  slowest=$(echo "if ($took > $slowest) $took else $slowest" | bc)
done
start=$(now)
"$ctl" --quiet "${ports[@]}" settings write "$work/settings.txt" > "$work/table.txt"
all=$(echo "$(now) - $start" | bc)
cat "$work/table.txt"
printf 'slowest single write: %.2f s; all %d at once: %.2f s; ratio %.2f (baud %s)\n' \
  "$slowest" "$count" "$all" "$(echo "$all / $slowest" | bc -l)" "$baud"
