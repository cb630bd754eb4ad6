#!/usr/bin/env bash
# Autosave and recovery with the built program on a real X server, killed the way a crash
# or a power cut ends it: typed cells come back after kill -9, a clean close leaves nothing
# to ask about, two windows at once keep their own copies, a damaged copy is set aside,
# a file named at start over restored cells is asked about first, and a failing autosave
# warns on the status line without a box or stopping the typing. Usage: recovery_test.sh BUILD_DIR
#
# The display, as in e2e_test.sh, has no window manager (see tests/e2e/xdrive.sh).
set -uo pipefail
export LC_ALL=C.UTF-8
source "$(dirname "$0")/e2e/xdrive.sh"

build=$(cd "${1:?usage: recovery_test.sh BUILD_DIR}" && pwd)
app=$build/src/brg-form
helper=$build/tests/e2e/e2e_helper
app_name=$(basename "$app")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brg-recovery.XXXXXX")
step_no=0 step_name="setting up"
declare -a started_pids=()
# Runs are closed and killed on purpose while the script waits on others.
watch_app_exit=0

started=$(now_ms)
step() { step_no=$((step_no + 1)); step_name=$1; echo "== step $step_no: $1 ($(($(now_ms) - started)) ms)"; }
fail() {
    echo "recovery test FAILED in step $step_no ($step_name): $*" >&2
    local log
    for log in "$scratch"/app-*.log; do
        [ -s "$log" ] && { echo "   $(basename "$log"):" >&2; sed 's/^/   | /' "$log" >&2; }
    done
    exit 1
}
cleanup() {
    local pid
    for pid in "${started_pids[@]}"; do stop "$pid"; done
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'fail "stopped: interrupted, or the whole run passed its time limit"' INT TERM

# Starts the program (with `limit` bytes of room for each file when given); sets pid (and
# app_pid, the run the menus and dialogs are driven in) and main.
pid=""
start_app() { # name [file-size-limit-in-KiB [arguments...]]
    local name=$1 limit=${2:-}
    shift $(($# > 1 ? 2 : 1))
    (
        cd "$scratch/start" || exit 1
        if [ -n "$limit" ]; then trap '' XFSZ; ulimit -f "$limit"; fi
        exec env -i "${x_env[@]}" "$app" "$@"
    ) >"$scratch/app-$name.log" 2>&1 &
    pid=$!
    app_pid=$pid
    started_pids+=("$pid")
    main=""
    wait_until 30 "window of run $name" main_shown
}
box_of() { # pid: a visible window of that run titled with the program's name (its message boxes)
    xdotool search --all --onlyvisible --pid "$1" --name "^$app_name\$" 2>/dev/null | head -n 1
}
has_box() { [ -n "$(box_of "$1")" ]; }
no_box() { ! has_box "$1"; }
gone() { ! kill -0 "$1" 2>/dev/null; }
answer_box() { # pid key: presses a key in the run's message box and waits for it to go
    local box
    box=$(box_of "$1")
    [ -n "$box" ] || fail "no message box to answer"
    xdotool windowfocus --sync "$box" key "$2" || fail "cannot answer the message box"
    wait_until 20 "the message box closing" no_box "$1"
}
# Presses a key in the run's message box and waits for that box to go, when another may
# follow it at once.
answer_this_box() { # pid key
    local box
    box=$(box_of "$1")
    [ -n "$box" ] || fail "no message box to answer"
    xdotool windowfocus --sync "$box" key "$2" || fail "cannot answer the message box"
    wait_until 20 "the message box closing" window_gone "$box"
}
window_gone() { ! xdotool search --all --onlyvisible --pid "$pid" 2>/dev/null | grep -qx "$1"; }
kill_run() { { kill -9 "$1"; wait "$1"; } 2>/dev/null; wait_until 10 "the run's end" gone "$1"; }
logged() { grep -q -- "$2" "$scratch/app-$1.log"; } # run text

recoveries() { find "$scratch/data" -name '*.brg' -type f 2>/dev/null | sort; }
recovery_count() { recoveries | wc -l; }
has_recoveries() { [ "$(recovery_count)" -eq "$1" ]; }
expected_form() { # file text: the surname boxes hold the characters of `text`, and so, by
    # their copies, do the two tear-off parts' surname boxes (sheet 1 from 434, sheet 2 from 509)
    local text=$2 n k
    for ((n = 1; n <= 1309; n++)); do
        k=$n
        ((n >= 434 && n < 469)) && k=$((n - 433))
        ((n >= 731 + 509 && n < 731 + 544)) && k=$((n - 731 - 508))
        ((k < n || n <= 35)) && printf '%s\r\n' "${text:k-1:1}" || printf '\r\n'
    done >"$1"
}

# ---------------------------------------------------------------------------------------
step "checking the build and starting Xvfb"
for f in "$app" "$helper"; do [ -e "$f" ] || fail "missing $f (build first)"; done
for tool in Xvfb xdotool setxkbmap; do command -v "$tool" >/dev/null || fail "missing $tool (scripts/deps test)"; done
mkdir -p "$scratch/start" || fail "cannot make $scratch/start"
start_xvfb 1300x1900 300 us
read_layout

step "run A: typed cells reach a recovery file within seconds"
start_app A
a_pid=$pid a_main=$main
focus_main
type_text "petrov"
wait_until 10 "a recovery file" has_recoveries 1
a_file=$(recoveries)
expected_form "$scratch/typed.brg" PETROV
wait_until 10 "the typed cells in the recovery file" cmp -s "$scratch/typed.brg" "$a_file"

step "run B beside A: no question about A's live copy, and B keeps its own"
start_app B
b_pid=$pid b_main=$main
stays_false 2 has_box "$b_pid" || fail "run B asked about a live run's file"
focus_main
type_text "b"
wait_until 10 "a second recovery file" has_recoveries 2
[ -f "$a_file" ] || fail "run B took run A's file"

step "B closes with Save: its copy goes, A's stays"
close_request
wait_until 20 "the unsaved-changes question" has_box "$b_pid"
answer_box "$b_pid" Return
answer_file_dialog "Save As" bsaved
wait_until 20 "run B's exit" gone "$b_pid"
has_recoveries 1 && [ "$(recoveries)" = "$a_file" ] || fail "after B's clean close: $(recoveries)"

step "A is killed (-9); run C restores its cells"
{ kill -9 "$a_pid"; wait "$a_pid"; } 2>/dev/null
wait_until 10 "run A's end" gone "$a_pid"
start_app C
c_pid=$pid
wait_until 20 "the recovery question" has_box "$c_pid"
answer_box "$c_pid" Return # Restore, the default
wait_until 10 "the restored copy replacing the left one" eval '[ ! -f "$a_file" ] && has_recoveries 1'

step "C: Save as text holds what A typed"
main_shown
menu_command File "Save as text"
answer_file_dialog "Save As" restored
wait_until 20 "restored.brg" test -s "$scratch/start/restored.brg"
cmp -s "$scratch/typed.brg" "$scratch/start/restored.brg" || fail "restored.brg differs from what was typed"

step "C: Save as text over restored.brg, typed without .brg, asks; No keeps it, Yes replaces it; a clean close leaves nothing"
focus_main
type_text "z"
save_as_dialogs() { [ "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Save As$' 2>/dev/null | wc -l)" -eq "$1" ]; }
menu_command File "Save as text"
wait_until 20 "file dialog" save_as_dialogs 1
xdotool key ctrl+a
type_text "restored"
xdotool key Return
replace_question() { xdotool search --all --onlyvisible --pid "$pid" --name '^Replace file\?$' >/dev/null 2>&1; }
no_replace_question() { ! replace_question; }
wait_until 20 "the replace question" replace_question
xdotool key Return # No, the default
wait_until 20 "the question closing" no_replace_question
wait_until 20 "the dialog back" save_as_dialogs 1
# No window manager gives the dialog back the keyboard.
xdotool windowfocus --sync "$(xdotool search --all --onlyvisible --pid "$pid" --name '^Save As$')"
xdotool key Escape
wait_until 20 "the dialog closing" save_as_dialogs 0
cmp -s "$scratch/typed.brg" "$scratch/start/restored.brg" || fail "restored.brg changed after No"
menu_command File "Save as text"
wait_until 20 "file dialog" save_as_dialogs 1
xdotool key ctrl+a
type_text "restored"
xdotool key Return
wait_until 20 "the replace question" replace_question
xdotool key alt+y
wait_until 20 "the dialogs closing" save_as_dialogs 0
first_line_z() { [ "$(head -n 1 "$scratch/start/restored.brg")" = $'Z\r' ]; }
wait_until 10 "restored.brg replaced" first_line_z
[ ! -e "$scratch/start/restored.brg.brg" ] || fail "restored.brg.brg written"
close_request
wait_until 20 "run C's exit" gone "$c_pid"
has_recoveries 0 || fail "left after a clean close: $(recoveries)"

step "run D after a clean close asks nothing"
start_app D
d_pid=$pid
stays_false 2 has_box "$d_pid" || fail "run D asked a question after a clean close"
close_request
wait_until 20 "run D's exit" gone "$d_pid"

step "a damaged recovery file is told about and set aside"
folder=$(dirname "$a_file")
printf 'PETROV\r\ncut sh' >"$folder/dead.brg"
start_app E
e_pid=$pid
wait_until 20 "the message about the damaged file" has_box "$e_pid"
answer_box "$e_pid" Return
[ -f "$folder/dead.brg.damaged" ] && [ ! -e "$folder/dead.brg" ] || fail "not set aside: $(ls "$folder")"
[ "$(cat "$folder/dead.brg.damaged")" = $'PETROV\r\ncut sh' ] || fail "the damaged file changed"
close_request
wait_until 20 "run E's exit" gone "$e_pid"

# ---- a file named at start over restored cells -------------------------------------
start_file_over_restored_cells() {
    step "a start file over restored cells asks first; Cancel keeps the cells and their copy"
    start_app G
    local g_pid=$pid h_pid
    focus_main
    type_text "ivan"
    expected_form "$scratch/ivan.brg" IVAN
    wait_until 10 "run G's copy of the typed cells" eval 'has_recoveries 1 && cmp -s "$scratch/ivan.brg" "$(recoveries)"'
    kill_run "$g_pid"
    printf 'Z\r\n' >"$scratch/start/other.brg"
    start_app H "" other.brg
    h_pid=$pid
    wait_until 20 "the recovery question" has_box "$h_pid"
    answer_this_box "$h_pid" Return # Restore
    wait_until 20 "the unsaved-changes question" has_box "$h_pid"
    answer_this_box "$h_pid" Escape # Cancel
    wait_until 20 "the notice naming the file not opened" has_box "$h_pid"
    answer_box "$h_pid" Return
    # The autosave runs within 5 s; the restored cells are unsaved, so their copy stays.
    stays_false 8 eval '! has_recoveries 1' || fail "the recovery copy went: $(recoveries)"
    cmp -s "$scratch/ivan.brg" "$(recoveries)" || fail "the copy no longer holds the restored cells"
    kill_run "$h_pid"
    rm -f "$(recoveries)"
}
start_file_over_restored_cells

# ---- a failing autosave -----------------------------------------------------------------
# No box from the autosave's timer: the keys typed after a failure still reach the cells,
# and the warning stays on the status line (and on stderr).
autosave_blocked_folder() {
    step "a recovery folder that cannot be made: no box, typing goes on into the cells"
    mv "$folder" "$folder.away" && printf 'x' >"$folder" || fail "cannot block the recovery folder"
    start_app W
    local w_pid=$pid
    focus_main
    type_text "abc"
    wait_until 15 "the autosave warning" logged W "cannot be kept for recovery"
    has_box "$w_pid" && fail "the failing autosave showed a box"
    type_text "de"
    stays_false 7 has_box "$w_pid" || fail "a box came from the autosave"
    menu_command File "Save as text"
    answer_file_dialog "Save As" typed
    wait_until 20 "typed.brg" test -s "$scratch/start/typed.brg"
    [ "$(head -n 5 "$scratch/start/typed.brg" | tr -d '\r\n')" = ABCDE ] ||
        fail "the keys did not all reach the cells: $(head -n 5 "$scratch/start/typed.brg" | tr -d '\r' | tr '\n' ' ')"
    kill_run "$w_pid"
    rm -f "$folder" && mv "$folder.away" "$folder" || fail "cannot put the recovery folder back"
}
autosave_blocked_folder

step "a full disk: a lasting warning, no box, typing goes on"
start_app F 1 # 1 KiB a file: a lock fits, a declaration does not
f_pid=$pid
focus_main
type_text "abc"
wait_until 15 "the autosave warning" logged F "cannot be kept for recovery"
focus_main
type_text "de"
# The next tries fail too, and none brings a box.
stays_false 12 has_box "$f_pid" || fail "a box came from the autosave"
kill -0 "$f_pid" 2>/dev/null || fail "the program ended"
menu_command Show list_2
wait_until 10 "title list_2" title_is list_2
ls -A "$folder" | grep -v -e '\.lock$' -e '\.damaged$' | grep . && fail "a partial file was left: $(ls -A "$folder")"
{ kill -9 "$f_pid"; wait "$f_pid"; } 2>/dev/null

echo "recovery test passed in $(($(now_ms) - started)) ms"
