#!/usr/bin/env bash
# Runs a test command with a home of its own: HOME and the XDG folders in a
# fresh temporary folder, removed afterwards. ctest starts every script test
# through it, so the programs they run never write into the files of the
# user who started ctest, however it was started.
#
#   tests/support/with_own_home.sh COMMAND [ARG...]
set -euo pipefail
home=$(mktemp -d "${TMPDIR:-/tmp}/z51-test-home-XXXXXX")
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/data" "$home/cache"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
"$@"
