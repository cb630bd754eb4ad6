#!/usr/bin/env bash
# The built program driven on a real X server the way a person drives it: keys typed into
# the cells, menus clicked, file names typed into the program's own file dialogs, the
# window closed and the unsaved-changes question answered. Usage: e2e_test.sh BUILD_DIR
#
# The display has no window manager, so two of its jobs are done here by hand: giving the
# keyboard focus to the main window (xdotool windowfocus, which a window manager does when
# a window appears or a dialog over it goes away) and delivering the close request
# (WM_DELETE_WINDOW, sent by tests/e2e/e2e_helper). The menus have no keyboard access;
# they are clicked at the places the window lays them out, which e2e_helper reads from a
# twin of the window shown with the same code on the same display, and the drop-down is
# found on the screen once it opens.
set -uo pipefail
export LC_ALL=C.UTF-8

build=$(cd "${1:?usage: e2e_test.sh BUILD_DIR}" && pwd)
# BRG_FORM: another build of the program to drive, such as the one a package installs.
app=${BRG_FORM:-$build/src/brg-form}
helper=$build/tests/e2e/e2e_helper
artifacts=$build/e2e-artifacts
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brg-e2e.XXXXXX")
xvfb_pid="" app_pid="" spy_pid="" wm_pid="" watchdog_pid="" main="" step_no=0 step_name="setting up"

now_ms() { date +%s%3N; }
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

stop() { # pid: ends one process we started, harder if it does not go
    local pid=$1 i
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
}

cleanup() {
    [ -n "$watchdog_pid" ] && stop "$watchdog_pid"
    [ -n "$app_pid" ] && stop "$app_pid"
    [ -n "$spy_pid" ] && stop "$spy_pid"
    [ -n "$wm_pid" ] && stop "$wm_pid"
    [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'fail "stopped: interrupted, or the whole run passed its time limit"' INT TERM

# Polls `command` until it succeeds, at most `seconds`; false if it never does.
poll() { # seconds command...
    local limit=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$limit" ] || return 1
        sleep 0.05
    done
}

# Polls `command` until it succeeds, at most `seconds`; fails the step if the program
# has died meanwhile (unless `what` starts with "exit").
wait_until() { # seconds what command...
    local limit=$(($(now_ms) + $1 * 1000)) seconds=$1 what=$2
    shift 2
    until "$@"; do
        if [ -n "$app_pid" ] && [[ $what != exit* ]] && ! kill -0 "$app_pid" 2>/dev/null; then
            fail "the program exited while waiting for $what"
        fi
        [ "$(now_ms)" -lt "$limit" ] || fail "no $what within $seconds s"
        sleep 0.05
    done
}

# The same minimal environment for the program and its helper: our own HOME, so the file
# dialog's remembered folders and settings stay in the scratch folder.
run_env() {
    env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" LC_ALL=C.UTF-8 \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$@"
}

# ---- window queries -----------------------------------------------------------------
windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; }
window_named() { # name: the visible window of the program with that title, not the main one
    local w
    for w in $(windows); do
        [ "$w" != "$main" ] && [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && { echo "$w"; return 0; }
    done
    return 1
}
has_window_named() { window_named "$1" >/dev/null; }
no_window_named() { ! window_named "$1" >/dev/null; }
title_is() { [ "$(xdotool getwindowname "$main" 2>/dev/null)" = "$1" ]; }
# Every title the window has had, one line each (xprop -spy), so a command that flips the
# sheets on its way can be waited for to its end rather than to a title it passes through.
titles_seen() { wc -l <"$scratch/titles"; }
titles_reach() { # count title: `count` titles so far, the last one `title`
    [ "$(titles_seen)" -ge "$1" ] && [ "$(tail -n 1 "$scratch/titles")" = "WM_NAME(STRING) = \"$2\"" ]
}
geometry_of() { # window -> G_X G_Y G_W G_H; false when the window is gone
    local X Y WIDTH HEIGHT WINDOW SCREEN shell
    shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    eval "$shell"
    G_X=$X G_Y=$Y G_W=$WIDTH G_H=$HEIGHT
}
layout() { # kind name -> L_X L_Y L_W L_H, from the window's report
    local found
    found=$(awk -v kind="$1" -v name="$2" '$1 == kind {
        n = $0; for (i = 0; i < 5; i++) sub(/^[^ ]+ /, "", n); if (n == name) { print $2, $3, $4, $5; exit } }' "$scratch/layout.txt")
    [ -n "$found" ] || fail "the window reports no $1 \"$2\""
    read -r L_X L_Y L_W L_H <<<"$found"
}
click() { xdotool mousemove --sync "$1" "$2" click 1; }
focus_main() { xdotool windowfocus --sync "$main" || fail "cannot give the main window the focus"; }

popup=""
popup_open() { # width height: a visible window of the program of that size, not the main one
    local w
    for w in $(windows); do
        [ "$w" != "$main" ] && geometry_of "$w" && [ "$G_W $G_H" = "$1 $2" ] && { popup=$w; return 0; }
    done
    return 1
}
popup_closed() { ! windows | grep -qx "$popup"; }

menu_command() { # menu item
    local wx wy mx my mw mh pw ph
    geometry_of "$main" || fail "the main window is gone"
    wx=$G_X wy=$G_Y
    layout menu "$1"
    mx=$L_X my=$L_Y mw=$L_W mh=$L_H
    layout popup "$1"
    pw=$L_W ph=$L_H
    layout item "$1/$2"
    click $((wx + mx + mw / 2)) $((wy + my + mh / 2))
    wait_until 20 "drop-down \"$1\"" popup_open "$pw" "$ph"
    geometry_of "$popup" || fail "the drop-down \"$1\" went away"
    click $((G_X + L_X + L_W / 2)) $((G_Y + L_Y + L_H / 2))
    wait_until 20 "drop-down \"$1\" closing" popup_closed
}

type_text() { xdotool type --delay 40 -- "$1"; }

# Types a file name into the program's file dialog titled `title` and confirms it.
answer_file_dialog() { # title name
    wait_until 20 "file dialog \"$1\"" has_window_named "$1"
    # The field may hold the last name chosen; select it so the typed name replaces it.
    xdotool key ctrl+a
    type_text "$2"
    xdotool key Return
    wait_until 20 "file dialog \"$1\" closing" no_window_named "$1"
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
mkdir -p "$artifacts" "$scratch/home" "$scratch/run" "$scratch/start" && chmod 700 "$scratch/run"
rm -f "$artifacts"/*.png
cp "$build/scans/1.bmp" "$build/scans/2.bmp" "$scratch/start/" || fail "cannot copy the scans"

step "starting Xvfb on a free display"
# A tall screen shows a whole sheet; the work area leaves room for panels on three sides.
screen_w=1300 screen_h=1900 area_x=20 area_y=40 area_w=1280 area_h=1820
Xvfb -displayfd 3 -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
# A deadline for the whole run, well inside CI's: ending the X server makes any X tool that
# hangs give up, so the script gets to its cleanup; the deadline is not a wait for anything.
(
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep 300 & sleeper=$!
    wait "$sleeper"
    kill -TERM $$ 2>/dev/null
    kill "$xvfb_pid" 2>/dev/null
) &
watchdog_pid=$!
display_known() { [ -s "$scratch/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited"; false; }; }
wait_until 20 "display number from Xvfb" display_known
export DISPLAY=:$(head -n 1 "$scratch/display")
# A Russian user's keyboard: Latin and Cyrillic groups, so typed Cyrillic needs no
# remapping of keys on the fly (which races with the program reading the keymap).
setxkbmap -layout us,ru || fail "cannot set the keyboard layout"
xprop -root -f _NET_WORKAREA 32cccc -set _NET_WORKAREA "$area_x, $area_y, $area_w, $area_h" ||
    fail "cannot set the work area"

step "reading the window's layout"
run_env timeout 60 "$helper" geometry >"$scratch/layout.txt" 2>"$scratch/helper.log" ||
    fail "e2e_helper geometry failed: $(cat "$scratch/helper.log")"
grep -qx "workarea $area_x $area_y $area_w $area_h" "$scratch/layout.txt" ||
    fail "Qt sees the work area as $(grep '^workarea' "$scratch/layout.txt"), not the one set"

step "starting the program and waiting for its window"
(cd "$scratch/start" && exec env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
    LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$app") >"$scratch/app.log" 2>&1 &
app_pid=$!
main_shown() { main=$(xdotool search --onlyvisible --pid "$app_pid" --name '^list_1$' 2>/dev/null | head -n 1); [ -n "$main" ]; }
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
run_env timeout 120 "$helper" check "$scratch/start/prepared.brg" "$scratch/start" \
    "$scratch/start/filled_1.bmp" "$scratch/start/filled_2.bmp" 2>"$scratch/helper.log" ||
    fail "$(cat "$scratch/helper.log")"

step "screenshots of both sheets through the Show menu"
screenshot "$artifacts/sheet1.png"
menu_command Show list_2
wait_until 20 "title list_2" title_is list_2
screenshot "$artifacts/sheet2.png"
menu_command Show list_1
wait_until 20 "title list_1" title_is list_1

step "closing with an unsaved change: Cancel keeps the window, Save writes and exits"
focus_main
type_text "x" # into cell 1, where the sheet switch left the focus
close_request() { run_env "$helper" close "$main" || fail "cannot send the close request"; }
app_name=$(basename "$app")
close_request
wait_until 20 "unsaved-changes question" has_window_named "$app_name"
xdotool key Escape
wait_until 20 "question closing after Cancel" no_window_named "$app_name"
kill -0 "$app_pid" 2>/dev/null && title_is list_1 || fail "Cancel did not keep the window"
close_request
wait_until 20 "unsaved-changes question" has_window_named "$app_name"
xdotool key Return # Save, the default answer
answer_file_dialog "Save As" closing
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
same_bytes "$scratch/expected_closing.brg" "$scratch/start/closing.brg" "the declaration saved on closing"

step "brg-form FILE.brg OTHER.brg from a folder without scans: FILE opened, OTHER named"
# As a file manager starts it: in a folder (the home) with no 1.bmp or 2.bmp.
bare=$scratch/bare
mkdir -p "$bare" && cp "$scratch/start/prepared.brg" "$bare/" || fail "cannot make $bare"
(cd "$bare" && exec env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
    LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$app" prepared.brg other.brg) >"$scratch/app.log" 2>&1 &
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
run_env timeout 120 "$helper" check "$bare/prepared.brg" "$build/scans" "$bare/filled_1.bmp" "$bare/filled_2.bmp" \
    2>"$scratch/helper.log" || fail "without scans: $(cat "$scratch/helper.log")"
[ ! -e "$bare/1.bmp" ] && [ ! -e "$bare/2.bmp" ] || fail "the program wrote scans into its start folder"
close_request
wait_until 20 "exit of the program" app_gone
wait "$app_pid" || fail "the program exited with status $?"
app_pid=""

step "with a window manager: the window starts maximised, and a move is not undone"
(exec env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" DISPLAY="$DISPLAY" \
    openbox --sm-disable) >"$scratch/wm.log" 2>&1 &
wm_pid=$!
wm_runs() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_until 20 "openbox announcing itself" wm_runs
(cd "$scratch/start" && exec env -i PATH="$PATH" HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run" \
    LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb "$app") >"$scratch/app.log" 2>&1 &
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
stop "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""

echo "e2e passed in $(($(now_ms) - started)) ms; screenshots in $artifacts"
