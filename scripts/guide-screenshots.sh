#!/usr/bin/env bash
# Makes the guide's pictures (docs/guide/images/ru and en) anew with the
# screenshot run, in each language, against the simulator.
# Usage: scripts/guide-screenshots.sh [BUILD_DIR]   (default build/test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/test}")
. scripts/own-home.sh
work="$z51_own_home/shots"
link=/tmp/shot.tty
"$build/sim/z51-sim" --link "$link" --log-records 300 > /dev/null &
sim=$!
trap 'kill $sim 2> /dev/null; rm -rf "$z51_own_home"' EXIT
while [ ! -e "$link" ]; do sleep 0.1; done
for lang in ru en; do
  QT_QPA_PLATFORM=offscreen "$build/app/z51-configurator" --lang "$lang" --port "$link" --screenshots "$work/$lang" \
    > "$work.log" 2>&1 || { cat "$work.log" >&2; exit 1; }
done
# The guide's picture, then the page's screenshot in Russian and in English
# ("_" for a space).
while read -r picture ru en; do
  cp "$work/ru/${ru//_/ }.png" "docs/guide/images/ru/$picture.png"
  cp "$work/en/${en//_/ }.png" "docs/guide/images/en/$picture.png"
done << 'PAGES'
connection Связь Connection
diagnostics Диагностика Diagnostics
firmware Обновление Update
log-map Журнал_-_карта Log_-_map
rules События Events
PAGES
