#!/usr/bin/env bash
# Brings translations/z51_en.ts (or the .ts file given) up to the texts of
# the sources: new texts come in unfinished (the translation test fails
# until each has its English), texts gone from the sources go. Translate in
# Qt Linguist (linguist translations/z51_en.ts) or in the file itself.
# Usage: scripts/update-translations.sh [TS_FILE]
set -euo pipefail
ts=$(realpath -m "${1:-translations/z51_en.ts}")
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -silent -no-obsolete -locations none -source-language ru_RU -target-language en_US \
  -tr-function-alias QT_TRANSLATE_NOOP+=Z51_TEXT,translate+=Z51_TR \
  -I . app pages ui platform cli sim station journal serial rules tools device settings -ts "$ts"
