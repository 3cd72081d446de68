#!/usr/bin/env bash
# The English translation is whole: the texts of the sources as they are now
# (lupdate run into a copy of translations/z51_en.ts) each have a finished
# translation with the same placeholders.
# Usage: translations_test.sh CHECKER
set -euo pipefail
checker=$1
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/z51_en.ts "$work/z51_en.ts"
./scripts/update-translations.sh "$work/z51_en.ts"
"$checker" "$work/z51_en.ts"
