#!/usr/bin/env bash
# Builds the journal benchmark in release mode and runs it against the local
# SQLite file and a PostgreSQL server of its own (started as the tests start
# theirs, but with fsync on, as a real server runs).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/own-home.sh
./scripts/install-deps.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF > /dev/null
cmake --build build/bench -j2 --target z51_journal_bench
record=$(mktemp)
trap 'tests/journal/postgres_server.sh stop "$record"; rm -f "$record"' EXIT
Z51_PG_FSYNC=on tests/journal/postgres_server.sh start "$record" > /dev/null
build/bench/bench/z51_journal_bench "$(cat "$record")"
