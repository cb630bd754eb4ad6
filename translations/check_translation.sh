#!/usr/bin/env bash
# check_translation.sh LUPDATE SOURCES_LIST TS WORK_DIR [LUPDATE_OPTION...]
# Runs lupdate on the sources into a copy of TS and fails on every message of the copy that
# is not finished: a text of the sources not yet translated (unfinished), or a translation
# whose text the sources no longer have (vanished, obsolete). TS itself is not touched.
set -euo pipefail
lupdate=$1 sources=$2 ts=$3 work=$4
shift 4
options=()
# Kept in the copy, vanished texts are there to be found.
for o in "$@"; do [ "$o" = -no-obsolete ] || options+=("$o"); done
rm -rf "$work"
mkdir -p "$work"
copy=$work/$(basename "$ts")
cp "$ts" "$copy"
"$lupdate" "${options[@]}" "@$sources" -ts "$copy"

# One record a message; a context's name comes before its first message.
report=$(awk 'BEGIN { RS = "</message>" }
  {
    if (match($0, /<name>[^<]*<\/name>/)) context = substr($0, RSTART + 6, RLENGTH - 13)
    if (match($0, /type="(unfinished|vanished|obsolete)"/)) {
      kind = substr($0, RSTART + 6, RLENGTH - 7)
      text = ""
      if (match($0, /<source>[^<]*<\/source>/)) text = substr($0, RSTART + 8, RLENGTH - 17)
      printf "%s: %s: %s\n", kind, context, text
    }
  }' "$copy")
if [ -n "$report" ]; then
  echo "$report"
  echo "$(grep -c . <<<"$report") message(s) of $(basename "$ts") need work: run" \
       "'cmake --build BUILD --target update_translations' and translate them." >&2
  exit 1
fi
echo "$(basename "$ts"): every text translated"
