#!/usr/bin/env bash
# Runs coursehost.exe on the demo course under Wine, on a virtual display with a window manager, on a fresh
# prefix and registry, and drives it as a learner does: the system check registers the components, the
# opening plays, the learner picks a student, a unit and a lesson, goes to the lesson's second tool and back to
# the menu, which marks the two tools worked in with the tree's colour; the catalogue of products opens from
# the menu and returns to it, and the learner leaves with the exit button while the closing movie plays.
# Screens are told apart by the colours of the demo's own pictures; the menu, the lesson and the catalogue are
# kept as <work>/wine-menu.png, <work>/wine-lesson.png and <work>/wine-catalogue.png.
#
#     demo-course-wine.sh <coursehost.exe> <work folder>
#
# With COURSEHOST_E2E_WINEPREFIX set, the run takes that prefix instead of a fresh one, and the program may be
# named by its Windows path in it: the program as an installer put it there.
set -euo pipefail

program=$1
[ ! -e "$program" ] || program=$(realpath "$program")
work=$(realpath -m "$2")

source "$(dirname "$0")/learner.sh"
source "$(dirname "$0")/one-program.sh"
on_virtual_display "$0" "$program" "$work"

# Wine's menu builder would copy the prefix's menu entries into the desktop menu of whoever runs the test.
export WINEPREFIX=${COURSEHOST_E2E_WINEPREFIX:-$work/prefix} WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
export COURSEHOST_STUDENTS="Z:$work/students"
log=$work/coursehost.log

host_pid=
wm_pid=
finish() {
    status=$?
    if [ $status -ne 0 ]; then
        import -window root "$work/failure.png" 2>/dev/null || true
        echo "--- coursehost output ---" >&2
        grep -v '^ALSA' "$log" >&2 || true
    fi
    if [ -n "$host_pid" ] && kill -0 "$host_pid" 2>/dev/null; then
        kill "$host_pid" 2>/dev/null || true
    fi
    wineserver -k 2>/dev/null || true
    [ -z "$wm_pid" ] || kill "$wm_pid" 2>/dev/null || true
    # A prefix of its own takes more than a gigabyte: it is kept only when the run failed, to be looked into.
    if [ $status -eq 0 ] && [ -z "${COURSEHOST_E2E_WINEPREFIX:-}" ]; then
        wineserver -w 2>/dev/null || true
        rm -rf "$WINEPREFIX"
    fi
}
trap finish EXIT

# The 640 x 480 area of the surfaces, centred in the frame's X window.
area_x=0 area_y=0
find_area() {
    local geometry
    # The client window's own place on the screen, inside the window manager's frame.
    geometry=$(xwininfo -id "$1")
    local x y width height
    x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$geometry")
    y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$geometry")
    width=$(awk '/Width:/ {print $2}' <<<"$geometry")
    height=$(awk '/Height:/ {print $2}' <<<"$geometry")
    area_x=$((x + (width - 640) / 2))
    area_y=$((y + (height - 480) / 2))
    echo "the surfaces at $area_x,$area_y of a $width x $height window"
}

window_shown() { xdotool search --name '^Zarvent$' >/dev/null 2>&1; }
student_choice_shown() { has_colour 600 300 14 61 74; }
menu_shown() { has_colour 100 420 250 244 226 && has_colour 10 300 16 28 66; }
lesson_shown() { has_colour 10 50 21 78 52; }
# The sky of the Listen tool's picture, and its Replay button.
listen_shown() { has_colour 60 170 206 228 246 && has_colour 285 306 49 98 179; }
# The first page's background inside its frame, and the return button.
catalogue_shown() { has_colour 100 195 18 74 87 && has_colour 290 440 169 49 41; }
# The middle of a presentation's video area, black until the movie's frames are painted there.
movie_shown() { ! has_colour 320 200 0 0 0; }

# A class's library in the registry's 32-bit view, which a 32-bit program reads and writes.
registered() {
    wine reg query "HKCR\\CLSID\\$1\\InprocServer32" /reg:32 >"$work/reg.txt" 2>&1 &&
        grep -qi '\.dll' "$work/reg.txt"
}

step "a fresh prefix"
openbox >/dev/null 2>&1 &
wm_pid=$!
mkdir -p "$WINEPREFIX"
wineserver -p
wine wineboot -i >"$work/wineboot.log" 2>&1

step "start"
wine "$program" >"$log" 2>&1 &
host_pid=$!
wait_for 120 "main window" window_shown
find_area "$(xdotool search --name '^Zarvent$' | head -1)"

step "the opening plays"
wait_for 60 "opening movie" movie_shown
import -window root "$work/wine-opening.png"
wait_for 60 "student choice" student_choice_shown
classes=$(grep -o '^{[0-9A-F-]*}' "$(dirname "$(winepath -u "$program")")/ZVsys.chk" | tr -d '\r')
[ "$(echo "$classes" | wc -l)" -eq 5 ] || fail "the check script names $(echo "$classes" | wc -l) classes"
for class in $classes; do
    registered "$class" || fail "the system check did not register $class"
done

step "choose the first student"
click 115 145
wait_for 30 "main menu" menu_shown
sleep 1
import -window root "$work/wine-menu-start.png"

step "open unit 1 and its first lesson"
click 90 160
sleep 1.5
click 330 161
wait_for 30 "lesson" lesson_shown
wait_for 30 "Listen tool with its picture and buttons" listen_shown
import -window root "$work/wine-lesson.png"

step "the next tool, then back to the menu"
click 375 430
sleep 1
click 550 430
wait_for 30 "main menu after the lesson" menu_shown
sleep 1
import -window root "$work/wine-menu.png"
progress=$work/students/Anna/Progress.dat
[ -f "$progress" ] || fail "no progress file"
# The header and one record for each of the two tools worked in, the first of them the Listen tool.
[ "$(stat -c %s "$progress")" -eq 168 ] || fail "progress file of $(stat -c %s "$progress") bytes"
first_record=$(dd if="$progress" bs=1 skip=56 count=20 2>/dev/null | tr -d '\0 ')
case "$first_record" in
2.1.1.1.1*) ;;
*) fail "the first progress record is $first_record" ;;
esac

step "the menu marks the tools worked in"
# The lines of the lesson tree under the chosen lesson's title, in the tree's colours for tools entered (E)
# and tools not yet entered (T): Listen and Read, then Quiz and Speak.
tools=$(screen_lines $((area_x + 294)) $((area_y + 150)) 42 100 E=170,40,30 T=80,80,80)
case "$tools" in
E-E-T-T*) ;;
*) fail "the lesson tree's tool lines read $tools" ;;
esac

step "the catalogue, and back to the menu"
click 575 456
wait_for 30 "catalogue" catalogue_shown
import -window root "$work/wine-catalogue.png"
click 320 447
wait_for 30 "main menu after the catalogue" menu_shown

step "exit, with the closing movie"
click 596 40
wait_for 30 "closing movie" movie_shown
import -window root "$work/wine-closing.png"
for _ in $(seq 1 60); do
    kill -0 "$host_pid" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$host_pid" 2>/dev/null && fail "coursehost still running 30 s after the exit button"
wait "$host_pid" || fail "coursehost ended with status $?"
host_pid=
echo "The demo course ran under Wine from start to end."
