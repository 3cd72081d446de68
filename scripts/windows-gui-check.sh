#!/usr/bin/env bash
# Proves the window and z51ctl on Windows: cross-builds both against the Qt
# that scripts/build-qt-windows.sh made, then runs them under Wine against
# z51-sim on a pseudo-terminal mapped to COM5:
#   - z51ctl.exe --port COM5: id, version, settings read and a verified
#     write, log read with KML, and a firmware update;
#   - z51-configurator.exe --screenshots with the offscreen platform;
#   - the window under Xvfb on Wine's own display driver (the windows
#     platform), screenshots again;
#   - the installer, when one was built: a silent install, the installed
#     program run, and an uninstall that leaves nothing behind.
# Prints the time of each step. Usage: scripts/windows-gui-check.sh [QT_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
qt=$(realpath -m "${1:-build/qt-windows}")
out=$root/build/windows-gui-check
started=$(date +%s)
last=$started
step() {
  local now
  now=$(date +%s)
  echo "[$((now - started)) s, step $((now - last)) s] $*"
  last=$now
}
fail() { echo "FAILED: $*" >&2; exit 1; }

[ -x "$qt/bin/qt-cmake" ] || fail "no Qt for Windows in $qt (scripts/build-qt-windows.sh builds it)"
[ -f "$qt/licenses/LGPL-3.0-only.txt" ] || fail "no Qt licence texts in $qt/licenses (scripts/build-qt-windows.sh keeps them)"
./scripts/install-deps.sh g++-mingw-w64-x86-64-posix libz-mingw-w64-dev ninja-build wine64 xvfb xauth nsis fonts-dejavu-core

step "native build: the simulator and the image maker"
cmake -S . -B build/release-all -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON > /dev/null
cmake --build build/release-all -j2 --target z51-sim z51_make_blow > /dev/null

step "cross-build: z51-configurator.exe and z51ctl.exe"
build=$root/build/windows-gui
"$qt/bin/qt-cmake" -G Ninja -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZ51_WERROR=ON -DZ51_BUILD_TESTS=OFF \
  -DZ51_BUILD_BENCH=OFF -DZ51_HOST_MAKE_BLOW="$root/build/release-all/platform/z51_make_blow" \
  -DZ51_QT_LICENSES="$qt/licenses" > "$build.configure.log" 2>&1 ||
  { tail -30 "$build.configure.log"; fail "configure"; }
cmake --build "$build" -j2 --target z51-configurator z51ctl > "$build.build.log" 2>&1 ||
  { grep -m20 -A5 "error" "$build.build.log" || tail -30 "$build.build.log"; fail "build"; }
ls -l "$build/app/z51-configurator.exe" "$build/cli/z51ctl.exe" | awk '{print "  " $5 " bytes  " $9}'
step "installer (CPack, NSIS)"
(cd "$build" && cpack -G NSIS > "$build.cpack.log" 2>&1) || { tail -30 "$build.cpack.log"; fail "installer"; }

# A Wine prefix of our own: no Mono or Gecko dialogs, Wine's chatter off.
export WINEPREFIX=$out/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Wine turns the arguments it is given into the Windows command line by the
# locale's code set: UTF-8, so a Cyrillic file name arrives as itself.
export LC_ALL=C.UTF-8
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$out"
mkdir -p "$out"
step "Wine prefix"
"$wine" wineboot --init > "$out/wineboot.log" 2>&1 || { cat "$out/wineboot.log"; fail "wineboot"; }
"${wine%64}server" -w
# A Wine prefix has none of Windows' interface fonts: asked for them, it
# falls back on the first font the system lists (here "DejaVu Math TeX
# Gyre"), whose metrics draw a text field's text above its visible area.
# The interface fonts are mapped to DejaVu Sans, as a Windows machine would
# have Segoe UI or Tahoma.
for font in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI" "Arial" "Microsoft Sans Serif"; do
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$font" /d "DejaVu Sans" /f > /dev/null 2>&1
done
"${wine%64}server" -w

sim_pid=
cleanup() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2> /dev/null || true
  "${wine%64}server" -k 2> /dev/null || true
}
trap cleanup EXIT
# The simulator on a pseudo-terminal, which Wine shows as COM5.
start_sim() {
  [ -n "$sim_pid" ] && kill "$sim_pid" 2> /dev/null && wait "$sim_pid" 2> /dev/null || true
  rm -f "$out/sim.tty"
  build/release-all/sim/z51-sim --link "$out/sim.tty" --state "$out/sim-state.txt" "$@" > "$out/sim.log" 2>&1 &
  sim_pid=$!
  for _ in $(seq 100); do [ -e "$out/sim.tty" ] && break; sleep 0.05; done
  [ -e "$out/sim.tty" ] || fail "the simulator did not start"
  ln -sfn "$(readlink -f "$out/sim.tty")" "$WINEPREFIX/dosdevices/com5"
}
start_sim

ctl() { "$wine" "$build/cli/z51ctl.exe" --port COM5 "$@"; }
win() { echo "Z:${1//\//\\}"; }  # a Linux path as Wine's drive Z: shows it
expect() {  # what, expected text, command...
  local what=$1 want=$2
  shift 2
  local got
  got=$("$@" 2>&1) || fail "$what: exit status $? ($got)"
  grep -q -- "$want" <<< "$got" || fail "$what: \"$want\" not in: $got"
  step "z51ctl $what: ok"
}
expect "id" "51000001" ctl id
expect "version" "000.008" ctl version
expect "settings read" "" ctl settings read -o "$(win "$out/read.txt")"
grep -q "ServerPort=8000" "$out/read.txt" || fail "settings read: the file lacks ServerPort=8000"
printf 'AccesPointName=internet\r\nServerIP=192.168.10.5\r\nServerPort=8123\r\n' > "$out/Настройки.txt"
expect "settings write (verified, a Cyrillic file name)" "Настройки записаны и проверены." \
  ctl settings write "$(win "$out/Настройки.txt")"
grep -q "ServerPort=8123" "$out/sim-state.txt" || fail "settings write: the tracker does not hold ServerPort=8123"
expect "log read with KML" "Считано записей: 300" \
  ctl log read -o "$(win "$out/log.txt")" --kml "$(win "$out/track.kml")"
grep -q "<coordinates>" "$out/track.kml" || fail "log read: no track in the KML"
expect "firmware update" "Трекер перезагружен, версия прошивки: 000.009" ctl firmware update --yes

step "the window, offscreen: screenshots"
start_sim
QT_QPA_PLATFORM=offscreen "$wine" "$build/app/z51-configurator.exe" --port COM5 \
  --screenshots "$(win "$out/offscreen")" > "$out/offscreen.log" 2>&1 ||
  { tail -20 "$out/offscreen.log"; fail "the window's screenshots (offscreen)"; }
count=$(ls "$out/offscreen"/*.png 2> /dev/null | wc -l)
[ "$count" -gt 10 ] || fail "only $count screenshots (offscreen)"
step "the window, offscreen: $count screenshots in $out/offscreen"

step "the window under Xvfb on Wine's display driver"
xvfb-run -a -s "-screen 0 1280x900x24" env -u QT_QPA_PLATFORM "$wine" "$build/app/z51-configurator.exe" \
  --port COM5 --screenshots "$(win "$out/windows")" > "$out/windows.log" 2>&1 ||
  { tail -20 "$out/windows.log"; fail "the window's screenshots (windows platform)"; }
count=$(ls "$out/windows"/*.png 2> /dev/null | wc -l)
[ "$count" -gt 10 ] || fail "only $count screenshots (windows platform)"
step "the window under Xvfb: $count screenshots in $out/windows"

installer=$(ls "$build"/z51-configurator-*-win64.exe 2> /dev/null | head -1 || true)
if [ -n "$installer" ]; then
  step "installer: $(basename "$installer")"
  "$wine" "$installer" /S > "$out/install.log" 2>&1 || fail "silent install"
  target="$WINEPREFIX/drive_c/Program Files/Z51 Configurator"
  [ -f "$target/z51-configurator.exe" ] || fail "installed program not found in $target"
  ls "$WINEPREFIX/drive_c/users/"*/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Z51*/*.lnk > /dev/null 2>&1 ||
    ls "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Z51"*/*.lnk > /dev/null 2>&1 ||
    fail "no Start-menu entry"
  "$wine" "$target/z51-configurator.exe" --help > "$out/help.txt" 2>&1 || fail "installed --help"
  grep -q -- "--screenshots" "$out/help.txt" || fail "installed --help says nothing of --screenshots"
  # The installed window imports a settings file with a Cyrillic name.
  QT_QPA_PLATFORM=offscreen "$wine" "$target/z51-configurator.exe" --port COM5 \
    --settings "$(win "$out/Настройки.txt")" --screenshots "$(win "$out/installed")" > "$out/installed.log" 2>&1 ||
    fail "installed --screenshots with --settings Настройки.txt"
  "$wine" "$target/Uninstall.exe" /S > "$out/uninstall.log" 2>&1 || fail "silent uninstall"
  for _ in $(seq 100); do [ -e "$target" ] || break; sleep 0.1; done
  [ ! -e "$target" ] || fail "the uninstall left $(find "$target" | head -5)"
  step "installer: installed, ran, uninstalled without a trace"
else
  fail "no installer in $build"
fi
step "all passed"
