#!/usr/bin/env bash
# The window on a real X server as a Russian desktop starts it: the caption names the sheet
# in Russian before and after the hand-off from the last box of sheet 1, and a file that
# cannot be opened gets the error box in Russian. Usage: russian_desktop_test.sh BUILD_DIR
set -uo pipefail
export LC_ALL=C.UTF-8
source "$(dirname "$0")/e2e/xdrive.sh"

build=$(cd "${1:?usage: russian_desktop_test.sh BUILD_DIR}" && pwd)
app=${BRG_FORM:-$build/src/brg-form}
helper=$build/tests/e2e/e2e_helper
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brg-ru.XXXXXX")

fail() {
    echo "russian_desktop_test FAILED: $*" >&2
    [ -s "$scratch/app.log" ] && { echo "   program output:" >&2; sed 's/^/   | /' "$scratch/app.log" >&2; }
    exit 1
}
cleanup() {
    [ -n "$app_pid" ] && stop "$app_pid"
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT

for f in "$app" "$helper"; do [ -e "$f" ] || fail "missing $f (build first)"; done
for tool in Xvfb xdotool xprop setxkbmap; do command -v "$tool" >/dev/null || fail "missing $tool"; done

# Tall enough for the whole sheet, so the last box of sheet 1 can be clicked.
start_xvfb 1300x1900 120 us

# Where the boxes lie, from a twin of the window; they lie there in any language.
run_env timeout $((60 * time_scale)) "$helper" geometry >"$scratch/layout.txt" 2>"$scratch/app.log" ||
    fail "e2e_helper geometry failed"
read -r cell_x cell_y cell_w cell_h <<<"$(awk '$1 == "cell" && $6 == "1/731" { print $2, $3, $4, $5 }' "$scratch/layout.txt")"
[ -n "${cell_h:-}" ] || fail "the layout names no cell 1/731"

# A Russian desktop sets LANG (and no LC_ALL over it); no system locale need be generated for
# Qt to read it.
start() { # arguments of brg-form
    start_in "$scratch" "$scratch/app.log" env -u LC_ALL LANG=ru_RU.UTF-8 "$app" "$@"
    app_pid=$!
}
title_of() { xprop -id "$1" _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'; }
found=""
window_titled() { # title: a visible window of the program with that title, into $found
    local w
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$(title_of "$w")" = "$1" ] && { found=$w; return 0; }
    done
    return 1
}

start
poll 30 window_titled "Лист 1" || fail "no window titled Лист 1; titles: $(for w in $(xdotool search --onlyvisible --pid "$app_pid"); do title_of "$w"; done)"
main=$found
xdotool windowfocus --sync "$main" || fail "cannot focus the window"
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync $((X + cell_x + cell_w / 2)) $((Y + cell_y + cell_h / 2)) click 1
xdotool type --delay 40 -- "7"
poll 20 window_titled "Лист 2" || fail "after the last box of sheet 1 the title is \"$(title_of "$main")\", not Лист 2"
stop "$app_pid"

# A file named at start is opened as Open text file opens it; this one is not there.
start "$scratch/нет такого.brg"
poll 30 window_titled "Ошибка" || fail "no error box titled Ошибка for a file that is not there"
stop "$app_pid"
app_pid=""
echo "russian_desktop_test passed"
