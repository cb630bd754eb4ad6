#!/usr/bin/env bash
# The built program driven on a real X server the way a person drives it: keys typed into
# the cells, menus clicked, file names typed into the program's own file dialogs, the
# window closed and the unsaved-changes question answered. Usage: e2e_test.sh BUILD_DIR
#
# The X server, the waits and the menu and dialog driving are tests/e2e/xdrive.sh's.
set -uo pipefail
export LC_ALL=C.UTF-8
source "$(dirname "$0")/e2e/xdrive.sh"

build=$(cd "${1:?usage: e2e_test.sh BUILD_DIR}" && pwd)
# BRG_FORM: another build of the program to drive, such as the one a package installs.
app=${BRG_FORM:-$build/src/brg-form}
helper=$build/tests/e2e/e2e_helper
artifacts=$build/e2e-artifacts
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brg-e2e.XXXXXX")
spy_pid="" wm_pid="" step_no=0 step_name="setting up"

started=$(now_ms)

step() {
    step_no=$((step_no + 1))
    step_name=$1
    echo "== step $step_no: $step_name ($(($(now_ms) - started)) ms)"
}

fail() {
    echo "e2e FAILED in step $step_no ($step_name): $*" >&2
    if [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
        import -display "$DISPLAY" -window root "$artifacts/failure.png" 2>/dev/null &&
            echo "   screen at the failure: $artifacts/failure.png" >&2
    fi
    [ -s "$scratch/app.log" ] && { echo "   program output:" >&2; sed 's/^/   | /' "$scratch/app.log" >&2; }
    exit 1
}

cleanup() {
    [ -n "$app_pid" ] && stop "$app_pid"
    [ -n "$spy_pid" ] && stop "$spy_pid"
    [ -n "$wm_pid" ] && stop "$wm_pid"
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'fail "stopped: interrupted, or the whole run passed its time limit"' INT TERM

# ---- window queries of its own ------------------------------------------------------
# Every title the window has had, one line each (xprop -spy), so a command that flips the
# sheets on its way can be waited for to its end rather than to a title it passes through.
titles_seen() { wc -l <"$scratch/titles"; }
titles_reach() { # count title: `count` titles so far, the last one `title`
    [ "$(titles_seen)" -ge "$1" ] && [ "$(tail -n 1 "$scratch/titles")" = "WM_NAME(STRING) = \"$2\"" ]
}
# A settled screen: two captures in a row alike, so a repaint is not caught half way. The
# focused cell's blinking caret can keep them apart; after a while the last one is kept,
# since the pictures are for a person to look at and check nothing themselves.
screenshot() { # file.png
    local limit=$(($(now_ms) + 5000))
    rm -f "$scratch/shot.ppm"
    while :; do
        import -window root "$scratch/shot-new.ppm" || fail "screenshot failed"
        cmp -s "$scratch/shot-new.ppm" "$scratch/shot.ppm" && break
        mv "$scratch/shot-new.ppm" "$scratch/shot.ppm"
        [ "$(now_ms)" -lt "$limit" ] || { echo "   note: the screen kept changing; $1 is the last capture"; break; }
    done
    convert "$scratch/shot.ppm" "$1" || fail "cannot write $1"
}

# ---- declarations: one line a cell, 731 of sheet 1 then 578 of sheet 2 -------------------
declare -a cells
clear_cells() { cells=(); for ((n = 1; n <= 1309; n++)); do cells[n]=""; done; }
put() { # first-line text: one character a line from `first-line` on
    local k
    for ((k = 0; k < ${#2}; k++)); do cells[$1 + k]=${2:k:1}; done
}
write_cells() { # file
    local n
    for ((n = 1; n <= 1309; n++)); do printf '%s\r\n' "${cells[n]}"; done | iconv -f UTF-8 -t CP1251 >"$1" ||
        fail "cannot write $1"
}
same_bytes() { # expected actual what
    cmp -s "$1" "$2" && return 0
    echo "   expected vs saved, first differing lines:" >&2
    shown() { iconv -f CP1251 -t UTF-8 "$1" | sed 's/\r$/<CR>/' | nl -ba; }
    diff <(shown "$1") <(shown "$2") | head -n 10 >&2
    fail "$3 differs from the expected bytes"
}

# ---------------------------------------------------------------------------------------
step "checking the build"
for f in "$app" "$helper" "$build/scans/1.bmp" "$build/scans/2.bmp"; do
    [ -e "$f" ] || fail "missing $f (build first)"
done
for tool in Xvfb openbox xdotool xprop xwininfo setxkbmap import convert iconv; do
    command -v "$tool" >/dev/null || fail "missing $tool (scripts/deps test installs it)"
done
mkdir -p "$artifacts" "$scratch/start" || fail "cannot make $scratch/start"
rm -f "$artifacts"/*.png
cp "$build/scans/1.bmp" "$build/scans/2.bmp" "$scratch/start/" || fail "cannot copy the scans"

step "starting Xvfb on a free display"
# A tall screen shows a whole sheet; the work area leaves room for panels on three sides.
screen_w=1300 screen_h=1900 area_x=20 area_y=40 area_w=1280 area_h=1820
# A Russian user's keyboard: Latin and Cyrillic groups, so typed Cyrillic needs no
# remapping of keys on the fly (which races with the program reading the keymap).
start_xvfb "${screen_w}x${screen_h}" 300 us,ru
xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "$area_x, $area_y, $area_w, $area_h" ||
    fail "cannot set the work area"

step "reading the window's layout"
read_layout
grep -qx "workarea $area_x $area_y $area_w $area_h" "$scratch/layout.txt" ||
    fail "Qt sees the work area as $(grep '^workarea' "$scratch/layout.txt"), not the one set"

step "starting the program and waiting for its window"
start_in "$scratch/start" "$scratch/app.log" "$app"
app_pid=$!
wait_until 30 "window titled list_1" main_shown
xprop -spy -id "$main" WM_NAME >"$scratch/titles" 2>/dev/null &
spy_pid=$!
wait_until 10 "the title log" titles_reach 1 list_1

step "checking the title and that the window covers the work area"
title_is list_1 || fail "title is \"$(xdotool getwindowname "$main")\", not list_1"
covers() { geometry_of "$main" && [ "$G_X $G_Y $G_W $G_H" = "$area_x $area_y $area_w $area_h" ]; }
poll 10 covers || fail "the window lies at ($G_X $G_Y $G_W $G_H), not over the work area" \
    "($area_x $area_y $area_w $area_h)"

step "typing sheet 1: surname and name in Latin and Cyrillic, birth date (tear-off parts fill themselves)"
focus_main
# The focus starts in cell 1: the surname goes there without a click.
type_text "ivanova иванова"
click_cell() { # sheet index
    geometry_of "$main" || fail "the main window is gone"
    layout cell "$1/$2"
    click $((G_X + L_X + L_W / 2)) $((G_Y + L_Y + L_H / 2))
}
click_cell 1 36
type_text "alyona алёна"
click_cell 1 105
type_text "07031985"
screenshot "$artifacts/typed_sheet1.png"

step "correcting a clicked box: the typed letter replaces its one and the focus moves on; the stay date"
# Cell 3 holds the A of IVANOVA; the O replaces it, and the Z goes on into cell 4.
click_cell 1 3
type_text "oz"
# The stay date ends in the last cell of sheet 1, which brings sheet 2 up.
click_cell 1 724
type_text "31122025"
wait_until 20 "title list_2 after the last cell of sheet 1" titles_reach 2 list_2

step "typing sheet 2 from its first cell"
type_text "moskva москва"
screenshot "$artifacts/typed_sheet2.png"

step "File > Save as text through the file dialog"
menu_command File "Save as text"
answer_file_dialog "Save As" typed
saved=$scratch/start/typed.brg
wait_until 20 "file $saved" test -s "$saved"
clear_cells
put 1 "IVOZOVA ИВАНОВА"
put 36 "ALYONA АЛЁНА"
put 105 "07031985"
put 724 "31122025"
put $((731 + 1)) "MOSKVA МОСКВА"
# What was typed into the main parts fills the tear-off parts as well.
put 434 "IVOZOVA ИВАНОВА"
put 469 "ALYONA АЛЁНА"
put 538 "07031985"
put 572 "MOSKVA МОСКВА"
put $((731 + 509)) "IVOZOVA ИВАНОВА"
put $((731 + 544)) "ALYONA АЛЁНА"
write_cells "$scratch/expected_typed.brg"
same_bytes "$scratch/expected_typed.brg" "$saved" "the saved declaration"
title_is list_2 || fail "saving changed the sheet on show"

step "File > Open text file of a prepared declaration"
clear_cells
put 1 "ПЕТРОВ"
put 36 "PETR ПЁТР"
put 105 "12"
put 113 "X"
put 724 "01012026"
put $((731 + 1)) "КАЗАНЬ"
put $((731 + 501)) "15012026"
put $((731 + 578)) "Я"
write_cells "$scratch/start/prepared.brg"
# From sheet 1 the read shows sheet 2 and then sheet 1 again, whoever's turn it is to
# bring sheet 2 up; input sent before its end could be taken in the middle of it.
menu_command Show list_1
wait_until 20 "title list_1" title_is list_1
before=$(titles_seen)
menu_command File "Open text file"
answer_file_dialog Open prepared.brg
wait_until 20 "the end of reading (titles list_2, list_1)" titles_reach $((before + 2)) list_1

step "File > Save as bitmap, checked against the library's rendering"
menu_command File "Save as bitmap"
answer_file_dialog "Save As" filled
both_written() { [ -s "$scratch/start/filled_1.bmp" ] && [ -s "$scratch/start/filled_2.bmp" ]; }
wait_until 60 "files filled_1.bmp and filled_2.bmp" both_written
run_env timeout $((120 * time_scale)) "$helper" check "$scratch/start/prepared.brg" "$scratch/start" \
    "$scratch/start/filled_1.bmp" "$scratch/start/filled_2.bmp" 2>"$scratch/helper.log" ||
    fail "$(cat "$scratch/helper.log")"

step "screenshots of both sheets through the Show menu"
screenshot "$artifacts/sheet1.png"
menu_command Show list_2
wait_until 20 "title list_2" title_is list_2
screenshot "$artifacts/sheet2.png"
menu_command Show list_1
wait_until 20 "title list_1" title_is list_1

step "Form > Save host details, Form > Next guest, File > Save as text: only the host is left"
menu_command Form "Save host details"
# In the data folder QStandardPaths gives the program, under our HOME.
host_kept() { kept=$(find "$scratch/data" -name host.brg -size +0 2>/dev/null | head -n 1); [ -n "$kept" ]; }
wait_until 20 "host.brg in the data folder" host_kept
menu_command Form "Next guest"
title_is list_1 || fail "Next guest does not show sheet 1"
menu_command File "Save as text"
answer_file_dialog "Save As" nextguest
wait_until 20 "file nextguest.brg" test -s "$scratch/start/nextguest.brg"
# Of the prepared declaration, only the place of stay is the host's.
clear_cells
put $((731 + 1)) "КАЗАНЬ"
write_cells "$scratch/expected_host.brg"
same_bytes "$scratch/expected_host.brg" "$scratch/start/nextguest.brg" "the declaration after Next guest"
same_bytes "$scratch/expected_host.brg" "$kept" "the kept host details"

step "closing with an unsaved change: Cancel keeps the window, Save writes its file in place and exits"
focus_main
type_text "x" # into cell 1, where the sheet switch left the focus
app_name=$(basename "$app")
close_request
wait_until 20 "unsaved-changes question" has_window_named "$app_name"
xdotool key Escape
wait_until 20 "question closing after Cancel" no_window_named "$app_name"
kill -0 "$app_pid" 2>/dev/null && title_is list_1 || fail "Cancel did not keep the window"
close_request
wait_until 20 "unsaved-changes question" has_window_named "$app_name"
# The form is nextguest.brg since it was saved as that: Save writes it, with no dialog.
xdotool key Return # Save, the default answer
app_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
wait_until 20 "exit of the program" app_gone
wait "$app_pid"
status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the program exited with status $status"
stop "$spy_pid"
spy_pid=""
put 1 "X"
put 434 "X"
put $((731 + 509)) "X"
write_cells "$scratch/expected_closing.brg"
same_bytes "$scratch/expected_closing.brg" "$scratch/start/nextguest.brg" "the declaration saved on closing"

step "a new start, Form > Fill host details, File > Save as text"
start_in "$scratch/start" "$scratch/app.log" "$app"
app_pid=$!
wait_until 30 "window titled list_1" main_shown
menu_command Form "Fill host details"
menu_command File "Save as text"
answer_file_dialog "Save As" hostfilled
wait_until 20 "file hostfilled.brg" test -s "$scratch/start/hostfilled.brg"
# Filled as typing fills: the tear-off copy of the address follows.
clear_cells
put $((731 + 1)) "КАЗАНЬ"
put 572 "КАЗАНЬ"
write_cells "$scratch/expected_hostfilled.brg"
same_bytes "$scratch/expected_hostfilled.brg" "$scratch/start/hostfilled.brg" "the declaration after Fill host details"
close_request
wait_until 20 "exit of the program" app_gone
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""

step "brg-form FILE.brg OTHER.brg from a folder without scans: FILE opened, OTHER named"
# As a file manager starts it: in a folder (the home) with no 1.bmp or 2.bmp.
bare=$scratch/bare
mkdir -p "$bare" && cp "$scratch/start/prepared.brg" "$bare/" || fail "cannot make $bare"
start_in "$bare" "$scratch/app.log" "$app" prepared.brg other.brg
app_pid=$!
wait_until 30 "window titled list_1" main_shown
wait_until 20 "the notice naming other.brg" has_window_named "$app_name"
xdotool key Return
wait_until 20 "the notice closing" no_window_named "$app_name"
title_is list_1 || fail "the window does not show sheet 1 after opening"
menu_command File "Save as text"
answer_file_dialog "Save As" fromstart
wait_until 20 "file $bare/fromstart.brg" test -s "$bare/fromstart.brg"
same_bytes "$bare/prepared.brg" "$bare/fromstart.brg" "the declaration opened from the command line"
menu_command File "Save as bitmap"
answer_file_dialog "Save As" filled
both_bare() { [ -s "$bare/filled_1.bmp" ] && [ -s "$bare/filled_2.bmp" ]; }
wait_until 60 "files filled_1.bmp and filled_2.bmp without scans" both_bare
run_env timeout $((120 * time_scale)) "$helper" check "$bare/prepared.brg" "$build/scans" "$bare/filled_1.bmp" "$bare/filled_2.bmp" \
    2>"$scratch/helper.log" || fail "without scans: $(cat "$scratch/helper.log")"
[ ! -e "$bare/1.bmp" ] && [ ! -e "$bare/2.bmp" ] || fail "the program wrote scans into its start folder"
close_request
wait_until 20 "exit of the program" app_gone
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""

step "Form > Check form (F7) of a declaration whose only problem is an empty surname: Enter goes to its box; Ctrl+S, Ctrl+Shift+S"
clear_cells
put 36 "ИВАН";       put 469 "ИВАН";     put $((731 + 544)) "ИВАН"
put 71 "ГЕРМАНИЯ";   put 504 "ГЕРМАНИЯ"
put 105 "01021990";  put 538 "01021990"
put 113 "X";         put 546 "X"
put 181 "ПАСПОРТ";   put 548 "ПАСПОРТ"
put 196 "123456789"; put 563 "123456789"
put 205 "01012015"
put 254 "X"
put 285 "01062024"
put 293 "15062024";  put 724 "15062024"
put $((731 + 1)) "МОСКВА";     put 572 "МОСКВА"
put $((731 + 69)) "МОСКВА";    put 640 "МОСКВА"
put $((731 + 102)) "ТВЕРСКАЯ"; put 673 "ТВЕРСКАЯ"
put $((731 + 164)) "X"
put $((731 + 165)) "ПЕТРОВ"
put $((731 + 200)) "ПЁТР"
put $((731 + 501)) "15062024"
write_cells "$bare/nosurname.brg"
# Start on sheet 2's problem-free side of things: the check must bring sheet 1 up itself.
(cd "$bare" && exec env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
    LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$app" nosurname.brg) >"$scratch/app.log" 2>&1 &
app_pid=$!
wait_until 30 "window titled list_1" main_shown
focus_main
menu_command Show list_2
wait_until 20 "title list_2" title_is list_2
focus_main
xdotool key F7
xdotool key Return
wait_until 20 "title list_1 after going to the surname" title_is list_1
type_text "ж"
put 1 "Ж"
put 434 "Ж"
put $((731 + 509)) "Ж"
write_cells "$scratch/expected_checked.brg"
# Ctrl+S writes the file the form was opened from, in place; Ctrl+Shift+S asks for a name.
xdotool key ctrl+s
wait_until 20 "$bare/nosurname.brg saved in place" cmp -s "$scratch/expected_checked.brg" "$bare/nosurname.brg"
xdotool key ctrl+shift+s
answer_file_dialog "Save As" checked
wait_until 20 "file $bare/checked.brg" test -s "$bare/checked.brg"
same_bytes "$scratch/expected_checked.brg" "$bare/checked.brg" "the declaration after going to its problem"
close_request
wait_until 20 "exit of the program" app_gone
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""

step "with a window manager: the window starts maximised, and a move is not undone"
start_in "$scratch/home" "$scratch/wm.log" openbox --sm-disable
wm_pid=$!
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 "openbox announcing itself" wm_runs
start_in "$scratch/start" "$scratch/app.log" "$app"
app_pid=$!
wait_until 30 "window titled list_1" main_shown
state() { xprop -id "$main" _NET_WM_STATE 2>/dev/null; }
maximised() { state | grep -q _NET_WM_STATE_MAXIMIZED_VERT && state | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
wait_until 20 "the window maximised" maximised
run_env "$helper" restore "$main" || fail "cannot send the restore request"
restored() { ! state | grep -q _NET_WM_STATE_MAXIMIZED; }
wait_until 20 "the window restored" restored
xdotool windowmove --sync "$main" 200 150 || fail "cannot move the window"
geometry_of "$main" || fail "the main window is gone"
moved="$G_X $G_Y $G_W $G_H"
sleep 1 # time for a window that fights the move to put itself back
geometry_of "$main" || fail "the main window is gone"
[ "$G_X $G_Y $G_W $G_H" = "$moved" ] || fail "the window went from ($moved) to ($G_X $G_Y $G_W $G_H) after the move"
covers && fail "the window was put back over the work area after the move"
close_request
wait_until 20 "exit of the program" app_gone
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""
stop "$wm_pid"
wait "$wm_pid" 2>/dev/null
wm_pid=""

step "checking nothing is left running"
left=()
for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$scratch/start" ] && left+=("${proc#/proc/}")
done
[ ${#left[@]} -eq 0 ] || fail "processes still running in the program's folder: ${left[*]}"
xwininfo -root -children | grep -q '^ *0x' && fail "windows still on the display: $(xwininfo -root -children | grep '^ *0x')"
stop_xvfb

echo "e2e passed in $(($(now_ms) - started)) ms; screenshots in $artifacts"
