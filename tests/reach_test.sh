#!/usr/bin/env bash
# The whole form in reach on a laptop's screen (1366 x 768): a letter typed into every box
# of both sheets of the real program, and at sampled boxes all down both sheets, their last
# rows included, the box that has the focus is in the view and the screen shows the letter
# just typed, where the window lays that box out at that moment. Usage: reach_test.sh BUILD_DIR
#
# Where the boxes lie while the view follows the focus is read from a twin of the window,
# typed through the same way with the same code on the same display (e2e_helper reach).
set -uo pipefail
export LC_ALL=C.UTF-8
source "$(dirname "$0")/e2e/xdrive.sh"

build=$(cd "${1:?usage: reach_test.sh BUILD_DIR}" && pwd)
app=${BRG_FORM:-$build/src/brg-form}
helper=$build/tests/e2e/e2e_helper
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brg-reach.XXXXXX")
artifacts=$build/reach-artifacts

fail() {
    echo "reach FAILED: $*" >&2
    [ -n "$xvfb_pid" ] && import -window root "$artifacts/failure.png" 2>/dev/null &&
        echo "   screen at the failure: $artifacts/failure.png" >&2
    exit 1
}
cleanup() {
    [ -n "$app_pid" ] && stop "$app_pid"
    stop_xvfb
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'fail "stopped: interrupted, or past the run'"'"'s time limit"' INT TERM
for tool in Xvfb xdotool import convert; do command -v "$tool" >/dev/null || fail "missing $tool (scripts/deps test)"; done
mkdir -p "$artifacts" "$scratch/start" || fail "cannot make $scratch/start"
rm -f "$artifacts"/*.png

start_xvfb 1366x768 240 us
# One letter goes into every box, dates and marks included: every box takes every character.
mkdir -p "$scratch/config/brg-form" || fail "cannot make the settings folder"
printf '[Typing]\nByField=false\n' >"$scratch/config/brg-form/brg-form.conf"

# Every 25th box of sheet 1 and every 20th of sheet 2, and each sheet's last rows (not
# sheet 1's last box: the letter typed there brings sheet 2 up, as it should).
samples=()
for ((i = 25; i <= 731; i += 25)); do samples+=("1/$i"); done
samples+=(1/700 1/712 1/724 1/728 1/730)
for ((i = 20; i <= 578; i += 20)); do samples+=("2/$i"); done
samples+=(2/509 2/544 2/560 2/577 2/578)
mapfile -t samples < <(printf '%s\n' "${samples[@]}" | sort -t/ -k1,1n -k2,2n -u)
[ ${#samples[@]} -ge 50 ] || fail "too few samples"
run_env timeout $((120 * time_scale)) "$helper" reach "${samples[@]}" >"$scratch/reach.txt" 2>"$scratch/helper.log" ||
    fail "e2e_helper reach failed: $(cat "$scratch/helper.log")"
[ "$(wc -l <"$scratch/reach.txt")" -eq ${#samples[@]} ] || fail "the twin reported $(wc -l <"$scratch/reach.txt") boxes"
if grep -q ' 0$' "$scratch/reach.txt"; then
    fail "the focused box left the view after: $(grep ' 0$' "$scratch/reach.txt" | head -n 3 | tr '\n' ';')"
fi

start_in "$scratch/start" "$scratch/app.log" "$app"
app_pid=$!
wait_until 30 "the window" main_shown
focus_main
sleep 0.5

# The screen shows a letter in a box when the box's inside has ink: pixels darker than the
# focus frame's blue and the copies' tint.
ink_at() { # x y w h -> true when the box shows a letter
    local n
    n=$(import -window root -crop "$(($3 - 4))x$(($4 - 4))+$(($1 + 2))+$(($2 + 2))" ppm:- 2>/dev/null |
        convert ppm:- -colorspace Gray -threshold 25% -negate -format '%[fx:mean*w*h]' info: 2>/dev/null) || return 1
    [ -n "$n" ] || return 1
    [ "${n%.*}" -ge 15 ]
}

typed=0
read -r win_x win_y < <(xdotool getwindowgeometry --shell "$main" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
while read -r _ name x y w h _; do
    sheet=${name%/*} index=${name#*/}
    n=$(((sheet - 1) * 731 + index))
    type_to() { # box number over both sheets
        xdotool type --delay 8 -- "$(printf 'w%.0s' $(seq $(($1 - typed))))"
        typed=$1
    }
    # The letter in sheet 1's last box brings sheet 2 up; typing on waits for it, as a
    # person looks up to see the other side.
    if [ "$typed" -lt 731 ] && [ "$n" -gt 731 ]; then
        type_to 731
        title_is_list_2() { [ "$(xdotool getwindowname "$main" 2>/dev/null)" = list_2 ]; }
        wait_until 20 "sheet 2 after the last box of sheet 1" title_is_list_2
    fi
    type_to "$n"
    limit=$(($(now_ms) + 10000))
    until ink_at $((win_x + x)) $((win_y + y)) "$w" "$h"; do
        [ "$(now_ms)" -lt "$limit" ] || fail "box $name: no letter on the screen at $x,$y after typing into it"
        kill -0 "$app_pid" 2>/dev/null || fail "the program exited"
        sleep 0.1
    done
    case $name in 1/730 | 2/578) import -window root "$artifacts/after-$sheet-$index.png" 2>/dev/null ;; esac
done <"$scratch/reach.txt"
[ "$(xdotool getwindowname "$main")" = list_2 ] || fail "sheet 2 is not on show after typing through sheet 1"
echo "reach passed: $typed letters typed at 1366 x 768, ${#samples[@]} boxes seen on the screen as typed"
