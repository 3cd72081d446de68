#!/usr/bin/env bash
# Builds Qt 6.4.2 for 64-bit Windows once: qtbase (from Debian's own source
# package), qtserialport and qtcharts (upstream sources beside the project),
# static, release, with Debian's MinGW-w64 and Debian's Qt as the host Qt
# (moc, rcc, uic). The window and z51ctl are then cross-built against it.
# Usage: scripts/build-qt-windows.sh [DIR]   (default build/qt-windows)
# Nothing is built when DIR already holds the three parts.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
prefix=$(realpath -m "${1:-build/qt-windows}")
third_party=${Z51_THIRD_PARTY:-$root/../shared/third-party}

work=$root/build/qt-windows-work
installed() { [ -f "$prefix/lib/cmake/Qt6$1/Qt6$1Config.cmake" ]; }
# The licence texts of the parts built in go with the Qt they came from, for
# the installer to carry.
keep_licences() {
  local from=$work/qtbase-everywhere-src-6.4.2/LICENSES
  [ -d "$from" ] || return 0
  mkdir -p "$prefix/licenses"
  cp "$from/LGPL-3.0-only.txt" "$from/GPL-3.0-only.txt" "$prefix/licenses/"
}
if installed Core && installed SerialPort && installed Charts; then
  keep_licences
  echo "Qt for Windows is already in $prefix"
  exit 0
fi
started=$(date +%s)
step() { echo "[$(($(date +%s) - started)) s] $*"; }

./scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev ninja-build dpkg-dev xz-utils

mkdir -p "$work"

# qtbase: Debian's source package of the Qt the project builds with on Linux.
# Its sources are served once a deb-src entry names the same archive.
orig=$(ls "$work"/qt6-base_6.4.2*.orig.tar.xz 2> /dev/null | head -1 || true)
if [ -z "$orig" ]; then
  list=/etc/apt/sources.list.d/z51-deb-src.sources
  if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    step "adding a deb-src entry ($list)"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources | "${sudo_cmd[@]}" tee "$list" > /dev/null
    "${sudo_cmd[@]}" apt-get update -q
  fi
  step "downloading qt6-base's source package"
  (cd "$work" && apt-get source --download-only qt6-base > "$work/apt-source.log" 2>&1) || {
    cat "$work/apt-source.log"
    exit 1
  }
  orig=$(ls "$work"/qt6-base_6.4.2*.orig.tar.xz | head -1)
fi

unpack() {  # archive, folder it makes
  [ -d "$work/$2" ] || { step "unpacking $(basename "$1")"; tar -xf "$1" -C "$work"; }
}
unpack "$orig" qtbase-everywhere-src-6.4.2
for part in qtserialport qtcharts; do
  archive="$third_party/$part-6.4.2.tar.gz"
  [ -f "$archive" ] || { echo "$archive: not found (the upstream $part 6.4.2 sources)" >&2; exit 1; }
  folder=$(set +o pipefail; tar -tzf "$archive" | head -1 | cut -d/ -f1)
  unpack "$archive" "$folder"
  ln -sfn "$work/$folder" "$work/$part-src"
done

step "configuring qtbase"
# Debian's repack drops src/3rdparty/wintab, hence no tablet events; the
# Windows platform plugin of 6.4.2 does not compile without OpenGL.
cmake -G Ninja -S "$work/qtbase-everywhere-src-6.4.2" -B "$work/qtbase-build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
  -DFEATURE_icu=OFF -DFEATURE_dbus=OFF -DFEATURE_tabletevent=OFF -DFEATURE_printsupport=OFF \
  -DFEATURE_opengl=ON -DINPUT_opengl=desktop -DFEATURE_sql=OFF -DFEATURE_network=OFF \
  > "$work/qtbase-configure.log" 2>&1 || { tail -40 "$work/qtbase-configure.log"; exit 1; }
step "building qtbase (about half an hour with two jobs)"
cmake --build "$work/qtbase-build" -j2 > "$work/qtbase-build.log" 2>&1 || { tail -40 "$work/qtbase-build.log"; exit 1; }
cmake --install "$work/qtbase-build" > /dev/null

for part in qtserialport qtcharts; do
  step "building $part"
  "$prefix/bin/qt-cmake" -G Ninja -S "$work/$part-src" -B "$work/$part-build" -DCMAKE_BUILD_TYPE=Release \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF > "$work/$part-configure.log" 2>&1 ||
    { tail -40 "$work/$part-configure.log"; exit 1; }
  cmake --build "$work/$part-build" -j2 > "$work/$part-build.log" 2>&1 || { tail -40 "$work/$part-build.log"; exit 1; }
  cmake --install "$work/$part-build" > /dev/null
done
keep_licences
step "Qt for Windows is in $prefix"
