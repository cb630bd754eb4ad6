# Sourced by the scripts that drive the program on Xvfb (e2e_test.sh, reach_test.sh,
# recovery_test.sh): the X server, waiting, stopping, and driving the menus and file
# dialogs. The script defines fail (its own report) and sets scratch, helper and, for each
# run it starts, app_pid and main; this file's functions read them.
#
# The display has no window manager, so two of its jobs are done here by hand: giving the
# keyboard focus (xdotool windowfocus) and delivering the close request (WM_DELETE_WINDOW,
# sent by e2e_helper close). The menus have no keyboard access; they are clicked at the
# places the window lays them out, which e2e_helper geometry reads from a twin of the window
# shown with the same code on the same display, and the drop-down is found on the screen.

# Each run has a session bus of its own, gone with the run: without one, Qt on a machine
# with dbus-x11 autolaunches a bus whose window stays on the test's display, and
# at-spi2-core's helpers would outlive the run. Sourced first, so the whole script runs again
# under dbus-run-session; without the desktop's display, so that nothing the bus starts
# reaches it.
if [ -z "${BRG_OWN_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null || { echo "missing dbus-run-session (scripts/deps test)" >&2; exit 1; }
    exec env -u DISPLAY -u WAYLAND_DISPLAY BRG_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

app_pid="" main="" xvfb_pid="" watchdog_pid=""
# Every limit below is multiplied by this: a build under the sanitizers runs several times
# slower, and a loaded machine slows a run without failing it (the tests' CMake sets it).
time_scale=${BRG_TIME_SCALE:-1}
# Whether a wait fails at once when the program it drives has exited; a script that ends
# its runs on purpose while waiting for others sets it to 0.
watch_app_exit=1

now_ms() { date +%s%3N; }

stop() { # pid: ends one process we started, harder if it does not go
    local pid=$1 i
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
    kill -9 "$pid" 2>/dev/null
}

# Polls `command` until it succeeds, at most `seconds`; false if it never does.
poll() { # seconds command...
    local limit=$(($(now_ms) + $1 * time_scale * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$limit" ] || return 1
        sleep 0.05
    done
}

# Polls `command` until it succeeds, at most `seconds`; fails if the program has died
# meanwhile (unless `what` starts with "exit").
wait_until() { # seconds what command...
    local limit=$(($(now_ms) + $1 * time_scale * 1000)) seconds=$(($1 * time_scale)) what=$2
    shift 2
    until "$@"; do
        if [ "$watch_app_exit" = 1 ] && [ -n "$app_pid" ] && [[ $what != exit* ]] && ! kill -0 "$app_pid" 2>/dev/null; then
            fail "the program exited while waiting for $what"
        fi
        [ "$(now_ms)" -lt "$limit" ] || fail "no $what within $seconds s"
        sleep 0.05
    done
}

# True when `command` stays false for `seconds`.
stays_false() { # seconds command...
    local limit=$(($(now_ms) + $1 * 1000))
    shift
    while [ "$(now_ms)" -lt "$limit" ]; do "$@" && return 1; sleep 0.1; done
    return 0
}

# ---- the display ----------------------------------------------------------------------
# Starts Xvfb on a free display with the keyboard layouts given, and a deadline for the
# whole run, well inside CI's: ending the X server makes any X tool that hangs give up, so
# the script gets to its cleanup; the deadline is not a wait for anything. Makes the runs'
# own HOME and XDG folders under $scratch, and x_env, the environment every run gets.
start_xvfb() { # WIDTHxHEIGHT deadline-seconds layouts
    mkdir -p "$scratch/home" "$scratch/config" "$scratch/data" "$scratch/cache" "$scratch/run" &&
        chmod 700 "$scratch/run" || fail "cannot make the private folders"
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
    xvfb_pid=$!
    (
        trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
        sleep "$(($2 * time_scale))" & sleeper=$!
        wait "$sleeper"
        kill -TERM $$ 2>/dev/null
        kill "$xvfb_pid" 2>/dev/null
    ) &
    watchdog_pid=$!
    display_known() { [ -s "$scratch/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb exited"; false; }; }
    wait_until 20 "display number from Xvfb" display_known
    export DISPLAY=:$(head -n 1 "$scratch/display")
    setxkbmap -layout "$3" || fail "cannot set the keyboard layout"
    x_env=(PATH="$PATH" HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
        XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/run" LC_ALL=C.UTF-8 DISPLAY="$DISPLAY"
        DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS" QT_QPA_PLATFORM=xcb)
}
stop_xvfb() {
    [ -n "$watchdog_pid" ] && stop "$watchdog_pid"
    [ -n "$xvfb_pid" ] && { stop "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null; }
    watchdog_pid="" xvfb_pid=""
}

# The same minimal environment for the programs and the helper, so that settings and
# remembered folders stay in the scratch folder.
run_env() { env -i "${x_env[@]}" "$@"; }
# Starts a program in the background in `dir`, its output into `log`; $! is its pid.
start_in() { # dir log command...
    local dir=$1 log=$2
    shift 2
    (cd "$dir" && exec env -i "${x_env[@]}" "$@") >"$log" 2>&1 &
}

# ---- window queries -------------------------------------------------------------------
# The program's main window, titled with the sheet on show; sets main.
main_shown() { main=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^list_[12]$' 2>/dev/null | head -n 1); [ -n "$main" ]; }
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
geometry_of() { # window -> G_X G_Y G_W G_H; false when the window is gone
    local X Y WIDTH HEIGHT WINDOW SCREEN shell
    shell=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    eval "$shell"
    G_X=$X G_Y=$Y G_W=$WIDTH G_H=$HEIGHT
}
# Where the window lays things out, from e2e_helper geometry's report in $scratch/layout.txt.
read_layout() {
    run_env timeout $((60 * time_scale)) "$helper" geometry >"$scratch/layout.txt" 2>"$scratch/helper.log" ||
        fail "e2e_helper geometry failed: $(cat "$scratch/helper.log")"
}
layout() { # kind name -> L_X L_Y L_W L_H
    local found
    found=$(awk -v kind="$1" -v name="$2" '$1 == kind {
        n = $0; for (i = 0; i < 5; i++) sub(/^[^ ]+ /, "", n); if (n == name) { print $2, $3, $4, $5; exit } }' "$scratch/layout.txt")
    [ -n "$found" ] || fail "the window reports no $1 \"$2\""
    read -r L_X L_Y L_W L_H <<<"$found"
}

# ---- driving --------------------------------------------------------------------------
click() { xdotool mousemove --sync "$1" "$2" click 1; }
focus_main() { xdotool windowfocus --sync "$main" || fail "cannot give the main window the focus"; }
type_text() { xdotool type --delay 40 -- "$1"; }
close_request() { run_env "$helper" close "$main" || fail "cannot send the close request"; }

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

# Types a file name into the program's file dialog titled `title` and confirms it.
answer_file_dialog() { # title name
    wait_until 20 "file dialog \"$1\"" has_window_named "$1"
    # Mapped is not yet ready for keys: with no window manager the keyboard is given to it
    # here, and the keys go once it has it.
    xdotool windowfocus --sync "$(window_named "$1")" || fail "cannot give the file dialog \"$1\" the focus"
    # The field may hold the last name chosen; select it so the typed name replaces it.
    xdotool key ctrl+a
    type_text "$2"
    xdotool key Return
    wait_until 20 "file dialog \"$1\" closing" no_window_named "$1"
}
