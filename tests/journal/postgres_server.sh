#!/usr/bin/env bash
# A PostgreSQL server of the tests' own: `start FILE` makes a cluster in a
# new temporary folder, starts the server on a Unix socket in that folder
# (no TCP port, so parallel runs never meet) and writes the folder's name
# into FILE; `stop FILE` stops it and removes the folder. The server refuses
# to run as root: as root it runs as the system user postgres.
# Tests run it without fsync (nothing they write must outlive the machine);
# Z51_PG_FSYNC=on keeps a real server's fsync, for the benchmark.
set -euo pipefail

action=$1
record=$2
fsync="-c fsync=off"
[ "${Z51_PG_FSYNC:-off}" = on ] && fsync=""
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
[ -n "$bin" ] || { echo "PostgreSQL is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

case $action in
  start)
    dir=$(mktemp -d /tmp/z51-pg.XXXXXX)
    chmod 755 "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres "$dir"
    as_server_user "$bin/initdb" -D "$dir/data" -A trust -U z51 --no-sync >"$dir/initdb.log" 2>&1 \
      || { cat "$dir/initdb.log" >&2; exit 1; }
    as_server_user "$bin/pg_ctl" -D "$dir/data" -o "-k $dir -c listen_addresses='' $fsync" \
      -l "$dir/server.log" -w start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    echo "$dir" >"$record"
    echo "PostgreSQL on the socket in $dir"
    ;;
  stop)
    [ -f "$record" ] || exit 0
    dir=$(cat "$record")
    as_server_user "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
    rm -rf "$dir" "$record"
    ;;
  # The server goes away and comes back (the tests of a journal whose server
  # is pulled during a station run).
  pause)
    as_server_user "$bin/pg_ctl" -D "$(cat "$record")/data" -m fast -w stop >/dev/null ;;
  resume)
    dir=$(cat "$record")
    as_server_user "$bin/pg_ctl" -D "$dir/data" -o "-k $dir -c listen_addresses='' $fsync" \
      -l "$dir/server.log" -w start >/dev/null ;;
  *) echo "usage: $0 start|stop|pause|resume FILE" >&2; exit 2 ;;
esac
