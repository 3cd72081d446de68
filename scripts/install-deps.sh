#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with, only when one is missing.
# Extra package names given as arguments are installed the same way.
# Runs as root on a fresh Debian 12 machine; uses sudo when started by another user.
set -euo pipefail

packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-serialport-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
  zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  libcli11-dev nlohmann-json3-dev
  dpkg-dev scdoc lintian
  gpsbabel ccache clang-format
  libqt6sql6-sqlite libqt6sql6-psql postgresql-15 qt6-svg-dev
  qt6-tools-dev qt6-l10n-tools
)
# Callers may ask for more. gpsbabel reads the GPX and KML exports back in
# the tests; ccache caches compilations; clang-format checks the layout. The
# provisioning journal writes through Qt SQL's SQLite and PostgreSQL drivers,
# and its tests run a real PostgreSQL server of their own. The log's map is
# saved as SVG through Qt SVG. Qt's LinguistTools (lupdate, lrelease) build
# the English translation.
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg -s "$p" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
