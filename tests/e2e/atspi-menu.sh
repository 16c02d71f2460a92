#!/usr/bin/env bash
# The main menu as a screen reader reads it, on Linux: the demo course runs on a virtual display with an
# accessibility bus of its own (a private session bus, at-spi-bus-launcher), Qt's bridge switched on, and is
# driven to the menu by keys alone; atspi-menu.py then reads the trees and the picture buttons through AT-SPI.
#
#     atspi-menu.sh <coursehost> <work folder>
set -euo pipefail

program=$(realpath "$1")
work=$(realpath -m "$2")

source "$(dirname "$0")/learner.sh"
source "$(dirname "$0")/one-program.sh"
on_virtual_display "$0" "$program" "$work"
if [ -z "${COURSEHOST_E2E_BUS:-}" ]; then
    export COURSEHOST_E2E_BUS=1
    exec dbus-run-session -- "$0" "$program" "$work"
fi

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export COURSEHOST_REGISTRY=$work/registry.reg
export COURSEHOST_STUDENTS=$work/students
export COURSEHOST_RUNTIME_DIR=$work
log=$work/coursehost.log

bus_pid=
host_pid=
finish() {
    status=$?
    if [ $status -ne 0 ]; then
        import -window root "$work/failure.png" 2>/dev/null || true
        echo "--- coursehost output ---" >&2
        cat "$log" >&2 || true
    fi
    for pid in $host_pid $bus_pid; do
        kill "$pid" 2>/dev/null || true
    done
}
trap finish EXIT

step "accessibility bus"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!

step "start, skip the opening and choose the first student, by keys"
"$program" >"$log" 2>&1 &
host_pid=$!
window_shown() { xdotool search --name '^Zarvent$' >/dev/null 2>&1; }
wait_for 60 "main window" window_shown
# As a window manager gives a new window the keyboard.
xdotool windowfocus --sync "$(xdotool search --name '^Zarvent$' | head -1)"
# Space skips the opening; Return takes the first student; Return on the unit the menu's focus is on opens
# its lessons.
for key in space Return Return; do
    sleep 3
    xdotool key "$key"
done
sleep 2

step "read the menu through AT-SPI"
/usr/bin/python3 "$(dirname "$0")/atspi-menu.py" 30
import -window root "$work/atspi-menu.png"
