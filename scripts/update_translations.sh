#!/usr/bin/env bash
# Refreshes lang/*.ts from the texts in UI/ (kept translations stay, obsolete
# ones are dropped). Run after adding or changing tr() texts, then translate
# the new entries of lang_Chs.ts (Qt Linguist or by hand).
set -euo pipefail
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
"$LUPDATE" -no-obsolete -locations none -source-language en -target-language zh_CN \
  -recursive UI -ts lang/lang_Chs.ts
# English is the source language: only plural forms need an entry.
"$LUPDATE" -no-obsolete -locations none -source-language en -target-language en -pluralonly \
  -recursive UI -ts lang/lang_Eng.ts
