#!/usr/bin/env bash
# Every #include of the project's own headers points down the layers or
# within its own folder, never up or sideways; the Qt-free folders include no
# Qt header, and no folder below the widgets includes a Qt Widgets or Charts
# header. Fails naming each file and include that breaks the table.
#
# The layers, from the bottom up (a folder may include its own files and
# those of the folders listed for it):
#   settings   the settings model                      (standard library only)
#   device     protocol and device object              settings
#   rules      catalogues, rule table, code list       settings
#   tools      log, exports, firmware, backups          settings device rules
#   sim        the simulated tracker                   settings device rules tools platform
#   serial     the port on Qt Serial Port              settings device
#   platform   Qt Core: resources, locale, folders     settings device rules tools
#   journal    the provisioning journal (Qt SQL)        settings device rules tools platform
#   station    the production line's station            settings device rules tools serial platform journal
#   ui         page contract, dialogs, device thread   settings device rules tools serial platform journal station
#   pages      every page and its dialogs               ... station ui
#   app        the main window                          ... pages
#   cli        z51ctl                                  settings device rules tools serial platform journal station
#   tests, bench: anything.
set -euo pipefail
cd "$(dirname "$0")/../.."

declare -A allowed=(
  [settings]=""
  [device]="settings"
  [rules]="settings"
  [tools]="settings device rules"
  [sim]="settings device rules tools platform"
  [serial]="settings device"
  [platform]="settings device rules tools"
  [journal]="settings device rules tools platform"
  [station]="settings device rules tools serial platform journal"
  [ui]="settings device rules tools serial platform journal station"
  [pages]="settings device rules tools serial platform journal station ui"
  [app]="settings device rules tools serial platform journal station ui pages"
  [cli]="settings device rules tools serial platform journal station"
)

# Folders without Qt, and folders with Qt Core but no widgets.
qt_free=" settings device rules tools "
no_widgets=" settings device rules tools sim serial platform journal station cli "
widget_dirs=$(ls -d /usr/include/*/qt6/QtWidgets /usr/include/*/qt6/QtCharts 2> /dev/null || true)
is_widget_header() {
  local dir
  for dir in $widget_dirs; do [ -e "$dir/${1##*/}" ] && return 0; done
  return 1
}

faults=0
while IFS= read -r file; do
  folder=${file%%/*}
  [ -n "${allowed[$folder]+set}" ] || continue
  while IFS= read -r line; do
    [[ $line =~ \<([^\>]+)\> ]] || continue
    header=${BASH_REMATCH[1]}
    if [[ $qt_free == *" $folder "* && $header == Q* ]]; then
      echo "$file: #include <$header>: $folder is free of Qt" >&2
      faults=$((faults + 1))
    elif [[ $no_widgets == *" $folder "* ]] && is_widget_header "$header"; then
      echo "$file: #include <$header>: $folder has no widgets" >&2
      faults=$((faults + 1))
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+<' "$file" || true)
  while IFS= read -r line; do
    [[ $line =~ \"([^\"]+)\" ]] || continue
    target=${BASH_REMATCH[1]}
    [[ $target == */* ]] || continue
    to=${target%%/*}
    [ "$to" = "$folder" ] && continue
    [ -n "${allowed[$to]+set}" ] || continue  # not one of ours
    if [[ " ${allowed[$folder]} " != *" $to "* ]]; then
      echo "$file: #include \"$target\": $folder may not include $to" >&2
      faults=$((faults + 1))
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"' "$file" || true)
done < <(git ls-files '*.cpp' '*.h' 2> /dev/null || find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||')

if [ "$faults" -gt 0 ]; then
  echo "$faults includes point against the layers." >&2
  exit 1
fi
echo "Every include points down the layers."
