#!/usr/bin/env bash
# The guest journal on a real X server: brg-render --brg enters two guests, then in the
# window Ctrl+J, a search and Enter open the one found, and Ctrl+J, the search and
# Shift+Enter start a new form for the same guest with the stay left empty.
# Usage: journal_x_test.sh BUILD_DIR
#
# The display, as in e2e_test.sh, has no window manager (see tests/e2e/xdrive.sh).
set -uo pipefail
export LC_ALL=C.UTF-8
source "$(dirname "$0")/e2e/xdrive.sh"

build=$(cd "${1:?usage: journal_x_test.sh BUILD_DIR}" && pwd)
app=$build/src/brg-form
render=$build/src/brg-render
helper=$build/tests/e2e/e2e_helper
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brg-journal.XXXXXX")
step_no=0 step_name="setting up"

started=$(now_ms)
step() { step_no=$((step_no + 1)); step_name=$1; echo "== step $step_no: $1 ($(($(now_ms) - started)) ms)"; }
fail() {
    echo "journal_x_test FAILED in step $step_no ($step_name): $*" >&2
    [ -s "$scratch/app.log" ] && { echo "   program output:" >&2; sed 's/^/   | /' "$scratch/app.log" >&2; }
    exit 1
}
cleanup() {
    [ -n "$app_pid" ] && stop "$app_pid"
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'fail "stopped: interrupted, or the whole run passed its time limit"' INT TERM

line_of() { sed -n "$2p" "$1" | tr -d '\r'; } # file n: the text of line n
guests_shown() { has_window_named Guests; }
guests_gone() { no_window_named Guests; }
open_guests() { # typed: Ctrl+J in the window, then the search typed
    focus_main
    xdotool key ctrl+j
    wait_until 20 "the Guests window" guests_shown
    # No window manager gives a new window the keyboard.
    xdotool windowfocus --sync "$(window_named Guests)" || fail "cannot focus the Guests window"
    type_text "$1"
}
save_as() { # name: File > Save as text to $scratch/start/NAME.brg
    menu_command File "Save as text"
    answer_file_dialog "Save As" "$scratch/start/$1"
    wait_until 20 "$1.brg" test -s "$scratch/start/$1.brg"
}

step "checking the build and starting Xvfb"
for f in "$app" "$render" "$helper"; do [ -e "$f" ] || fail "missing $f (build first)"; done
for tool in Xvfb xdotool setxkbmap; do command -v "$tool" >/dev/null || fail "missing $tool (scripts/deps test)"; done
mkdir -p "$scratch/start" || fail "cannot make $scratch/start"
start_xvfb 1300x1900 240 us
read_layout

step "brg-render --brg enters two guests in the journal"
printf 'surname;given_names;entry_date;stay_until;purpose\nPetrov;Ivan;01.12.2026;20.12.2026;tourism\nSmith;John;02.12.2026;09.12.2026;business\n' \
    >"$scratch/start/guests.csv"
(cd "$scratch/start" && run_env "$render" --csv guests.csv --brg forms) >"$scratch/app.log" 2>&1 ||
    fail "brg-render failed"
journal=$scratch/data/brg-form/brg-form/journal.sqlite
[ -s "$journal" ] || fail "no journal at $journal"
[ "$(stat -c %a "$journal")" = 600 ] || fail "the journal is $(stat -c %a "$journal"), not 600"

step "Ctrl+J, a search and Enter open the guest found"
start_in "$scratch/start" "$scratch/app.log" "$app"
app_pid=$!
wait_until 30 "the window" main_shown
open_guests "petr"
xdotool key Return
wait_until 20 "the Guests window closing" guests_gone
save_as opened
cmp -s "$scratch/start/forms/001-Petrov.brg" "$scratch/start/opened.brg" ||
    fail "the form saved is not the file the journal found"

step "Ctrl+J, the search and Shift+Enter start a new form for the same guest"
open_guests "petr"
xdotool key shift+Return
wait_until 20 "the Guests window closing" guests_gone
save_as again
[ "$(line_of "$scratch/start/again.brg" 1)" = P ] || fail "the surname is not kept: $(line_of "$scratch/start/again.brg" 1)"
[ "$(line_of "$scratch/start/again.brg" 36)" = I ] || fail "the given names are not kept"
for box in 285 293 254; do # the entry date, stay until, the purpose marked "tourism"
    [ -z "$(line_of "$scratch/start/again.brg" $box)" ] || fail "box $box of the stay is not empty"
done
cmp -s "$scratch/start/forms/001-Petrov.brg" "$scratch/start/again.brg" && fail "the new form is the old one"

echo "journal X test passed in $(($(now_ms) - started)) ms"
