#!/usr/bin/env bash
# Two seats of a lab at once on one virtual display: two course hosts with -lan, each with its own registry
# and runtime folder (so that each is the single instance of its seat), on one shared students folder. Seat
# lab-pc-11 takes Anna; lab-pc-12 asks for Anna too, is told where she is learning, and takes Ben; both learn
# a lesson at the same time, and each learner's progress file gets the lesson's tools. The screens are kept
# as <work>/lab-*.png.
#
#     lab-seats.sh <coursehost> <work folder>
set -euo pipefail

program=$(realpath "$1")
work=$(realpath -m "$2")

source "$(dirname "$0")/learner.sh"
on_virtual_display "$0" "$program" "$work"

export QT_QPA_PLATFORM=xcb
# Under the sanitizers the leak checker's tracer crashes on the media threads; the run is about behaviour.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export COURSEHOST_LAN_STUDENTS=$work/share/students
mkdir -p "$COURSEHOST_LAN_STUDENTS"

# Each seat's window is the menu's 640 x 480 area, side by side: lab-pc-11 on the left, lab-pc-12 on the right.
readonly seats=(lab-pc-11 lab-pc-12)
declare -A left=([lab-pc-11]=0 [lab-pc-12]=640) pid=()

finish() {
    status=$?
    if [ $status -ne 0 ]; then
        import -window root "$work/failure.png" 2>/dev/null || true
        for seat in "${seats[@]}"; do
            echo "--- $seat output ---" >&2
            cat "$work/$seat/coursehost.log" >&2 || true
        done
    fi
    for seat in "${seats[@]}"; do
        if [ -n "${pid[$seat]:-}" ] && kill -0 "${pid[$seat]}" 2>/dev/null; then
            kill "${pid[$seat]}" 2>/dev/null || true
        fi
    done
}
trap finish EXIT

# Clicks a point of a seat's menu area.
click() {
    xdotool mousemove $((${left[$1]} + $2)) $3 click 1
}

# Whether a point of a seat's menu area has about that colour.
has_colour() {
    screen_has_colour $((${left[$1]} + $2)) "$3" "$4" "$5" "$6"
}

# Both seats must stay up while the run waits.
e2e_alive() {
    for seat in "${seats[@]}"; do
        kill -0 "${pid[$seat]}" 2>/dev/null || fail "$seat ended while waiting for $1"
    done
}

# The window of a seat's course host, by its process.
window_of() {
    local window
    for window in $(xdotool search --name '^Zarvent$' 2>/dev/null); do
        if [ "$(xdotool getwindowpid "$window" 2>/dev/null)" = "${pid[$1]}" ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}
window_shown() { window_of "$1" >/dev/null; }
# Whether a seat's window has its half of the screen, putting it there again when not: the program maximises
# its window a moment after it first shows it.
window_placed() {
    local window
    window=$(window_of "$1") || return 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$X" -eq "${left[$1]}" ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq 640 ] && [ "$HEIGHT" -eq 480 ] && return 0
    xdotool windowmove "$window" "${left[$1]}" 0 windowsize "$window" 640 480
    return 1
}
# The screens, by a point of their background pictures.
student_choice_shown() { has_colour "$1" 600 300 14 61 74; }
menu_shown() { has_colour "$1" 100 420 250 244 226 && has_colour "$1" 10 300 16 28 66; }
lesson_shown() { has_colour "$1" 10 50 21 78 52; }
# The message box of that title a seat shows, on its own half of the screen; never the seat's main window.
box_window() {
    local window x
    for window in $(xdotool search --name "^$2\$" 2>/dev/null); do
        [ "$window" = "$(window_of "$1")" ] && continue
        x=$(xdotool getwindowgeometry "$window" | sed -n 's/ *Position: \([0-9]*\),.*/\1/p')
        if [ "$x" -ge "${left[$1]}" ] && [ "$x" -lt $((${left[$1]} + 640)) ]; then
            echo "$window"
            return 0
        fi
    done
    return 1
}
message_window() { box_window "$1" Information; }
message_shown() { message_window "$1" >/dev/null; }
no_message_shown() { ! message_shown "$1"; }

step "start both seats"
for seat in "${seats[@]}"; do
    mkdir -p "$work/$seat"
    COURSEHOST_SEAT=$seat COURSEHOST_REGISTRY=$work/$seat/registry.reg COURSEHOST_RUNTIME_DIR=$work/$seat \
        COURSEHOST_STUDENTS=$work/$seat/students "$program" -lan >"$work/$seat/coursehost.log" 2>&1 &
    pid[$seat]=$!
done
for seat in "${seats[@]}"; do
    wait_for 60 "main window of $seat" window_shown "$seat"
done
sleep 1
for seat in "${seats[@]}"; do
    wait_for 20 "window of $seat in its place" window_placed "$seat"
done

step "skip the openings"
skip_until_students() {
    window_placed "$1" && student_choice_shown "$1" && return 0
    # The opening's video area; nothing of the student choice lies there.
    click "$1" 600 240
    sleep 0.5
    student_choice_shown "$1"
}
for seat in "${seats[@]}"; do
    wait_for 60 "student choice at $seat" skip_until_students "$seat"
done
import -window root "$work/lab-choices.png"

step "lab-pc-11 takes Anna"
click lab-pc-11 115 145
wait_for 30 "main menu at lab-pc-11" menu_shown lab-pc-11
holder=$(head -1 "$COURSEHOST_LAN_STUDENTS/Anna/Seat.lock")
[ "$holder" = lab-pc-11 ] || fail "Anna's lock file names \"$holder\""

step "lab-pc-12 asks for Anna and is told where she is learning"
click lab-pc-12 115 145
wait_for 20 "message at lab-pc-12" message_shown lab-pc-12
sleep 0.5
import -window root "$work/lab-refused.png"
box=$(message_window lab-pc-12)
eval "$(xdotool getwindowgeometry --shell "$box")"
# The box's only button, OK, sits at its lower right.
xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 20)) click 1
wait_for 20 "message closed at lab-pc-12" no_message_shown lab-pc-12
wait_for 20 "student choice again at lab-pc-12" student_choice_shown lab-pc-12

step "lab-pc-12 takes Ben"
click lab-pc-12 115 185
wait_for 30 "main menu at lab-pc-12" menu_shown lab-pc-12
[ "$(head -1 "$COURSEHOST_LAN_STUDENTS/Ben/Seat.lock")" = lab-pc-12 ] || fail "Ben is not held by lab-pc-12"
sleep 1
import -window root "$work/lab-menus.png"

step "both learn the first lesson of unit 1 at once"
for seat in "${seats[@]}"; do
    click "$seat" 90 160
done
sleep 1.5
for seat in "${seats[@]}"; do
    click "$seat" 330 161
done
for seat in "${seats[@]}"; do
    wait_for 30 "lesson at $seat" lesson_shown "$seat"
done
sleep 1
import -window root "$work/lab-learning.png"
for seat in "${seats[@]}"; do
    click "$seat" 395 430
done
sleep 1
for seat in "${seats[@]}"; do
    click "$seat" 550 430
done
for seat in "${seats[@]}"; do
    wait_for 30 "main menu after the lesson at $seat" menu_shown "$seat"
done
for learner in Anna Ben; do
    progress=$COURSEHOST_LAN_STUDENTS/$learner/Progress.dat
    [ -f "$progress" ] || fail "no progress file of $learner on the shared folder"
    # The header and one record for each of the two tools the learner went through.
    [ "$(stat -c %s "$progress")" -eq 168 ] || fail "progress file of $learner has $(stat -c %s "$progress") bytes"
done
for seat in "${seats[@]}"; do
    [ ! -e "$work/$seat/students" ] || fail "$seat wrote to its own students folder"
done
import -window root "$work/lab-after.png"

# A box of the program's own title on a seat's half; OK is its only button, at its lower right.
zarvent_box() { box_window "$1" Zarvent; }
zarvent_box_shown() { zarvent_box "$1" >/dev/null; }
press_ok() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + WIDTH - 40)) $((Y + HEIGHT - 20)) click 1
}
# The USER tab of the menu.
change_learner() { click "$1" 575 245; }

step "the share vanishes: lab-pc-11 is told, keeps Anna, and makes no students folder of its own"
mv "$COURSEHOST_LAN_STUDENTS" "$COURSEHOST_LAN_STUDENTS.unmounted"
change_learner lab-pc-11
wait_for 20 "student choice at lab-pc-11" student_choice_shown lab-pc-11
sleep 1
import -window root "$work/lab-vanished-share.png"
# CANCEL keeps the learner.
click lab-pc-11 550 437
wait_for 20 "main menu at lab-pc-11 again" menu_shown lab-pc-11
[ ! -e "$COURSEHOST_LAN_STUDENTS" ] || fail "a seat made the vanished students folder anew"
mv "$COURSEHOST_LAN_STUDENTS.unmounted" "$COURSEHOST_LAN_STUDENTS"

step "Ben's folder is deleted while lab-pc-12 holds him; lab-pc-11 takes Ben, whom the course lists"
rm -rf "$COURSEHOST_LAN_STUDENTS/Ben"
change_learner lab-pc-11
wait_for 20 "student choice at lab-pc-11" student_choice_shown lab-pc-11
sleep 0.5
click lab-pc-11 115 185
wait_for 30 "main menu at lab-pc-11 as Ben" menu_shown lab-pc-11
[ "$(head -1 "$COURSEHOST_LAN_STUDENTS/Ben/Seat.lock")" = lab-pc-11 ] || fail "Ben is not held by lab-pc-11"

step "lab-pc-12 learns on as Ben: it writes nothing into the new Ben's records and says why"
# Each write the lesson tries is refused with a box of its own.
past_boxes() {
    if zarvent_box_shown lab-pc-12; then
        press_ok "$(zarvent_box lab-pc-12)"
        sleep 0.5
    fi
    "$@"
}
click lab-pc-12 90 160
sleep 1.5
click lab-pc-12 330 161
wait_for 30 "the refusal at lab-pc-12" zarvent_box_shown lab-pc-12
sleep 0.5
import -window root "$work/lab-deleted-folder.png"
wait_for 30 "lesson at lab-pc-12" past_boxes lesson_shown lab-pc-12
click lab-pc-12 550 430
wait_for 30 "main menu after the lesson at lab-pc-12" past_boxes menu_shown lab-pc-12
# The menu makes a missing progress file empty when it reads it; no record of the lesson may be in it.
ben=$COURSEHOST_LAN_STUDENTS/Ben
[ ! -s "$ben/Progress.dat" ] && [ ! -e "$ben/Review.txt" ] ||
    fail "lab-pc-12 wrote into the records of the Ben lab-pc-11 holds"

step "exit both seats"
for seat in "${seats[@]}"; do
    click "$seat" 596 40
done
for seat in "${seats[@]}"; do
    for _ in $(seq 1 60); do
        kill -0 "${pid[$seat]}" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "${pid[$seat]}" 2>/dev/null && fail "$seat still running 30 s after the exit button"
    wait "${pid[$seat]}" || fail "$seat ended with status $?"
    pid[$seat]=
done
echo "Two seats learned at once, the learner held at one seat was refused at the other, a vanished share was not made anew and a deleted folder mixed no records."
