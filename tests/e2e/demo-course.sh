#!/usr/bin/env bash
# Runs the course host on the demo course under a virtual display and drives it as a learner does: the
# system check registers the components on this fresh registry, the opening is skipped with a click, the
# learner picks a student, a unit and a lesson, listens, reads, answers the quiz with the keyboard (one
# answer wrong) and goes back to the menu, which takes the quiz's score; the progress report shows it with
# its chart; Help opens and closes, and the exit button ends the run. Screens are told apart by the colours
# of the demo's own pictures. The menu after the lesson is kept as <work>/demo-menu.png, the Listen tool as
# <work>/demo-listen.png, the quiz's feedback as <work>/demo-quiz.png and the report as
# <work>/demo-progress.png. With
# COURSEHOST_E2E_WATCH_OPENING=1 the opening plays to its end instead, its picture checked on the way. At the
# main menu the program's resident memory and threads are reported (not judged).
#
#     demo-course.sh <coursehost> <work folder>
set -euo pipefail

program=$(realpath "$1")
work=$(realpath -m "$2")

source "$(dirname "$0")/learner.sh"
source "$(dirname "$0")/one-program.sh"
on_virtual_display "$0" "$program" "$work"

export QT_QPA_PLATFORM=xcb
# Under the sanitizers the leak checker's tracer crashes on the media threads; the run is about behaviour.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export COURSEHOST_REGISTRY=$work/registry.reg
export COURSEHOST_STUDENTS=$work/students
export COURSEHOST_RUNTIME_DIR=$work
log=$work/coursehost.log

# The window is stretched over the whole screen, as a window manager maximises it; the menu's 640 x 480
# area then sits in its middle.
readonly screen_width=1280 screen_height=1024
readonly area_x=$(((screen_width - 640) / 2)) area_y=$(((screen_height - 480) / 2))

host_pid=
finish() {
    status=$?
    if [ $status -ne 0 ]; then
        import -window root "$work/failure.png" 2>/dev/null || true
        echo "--- coursehost output ---" >&2
        cat "$log" >&2 || true
    fi
    if [ -n "$host_pid" ] && kill -0 "$host_pid" 2>/dev/null; then
        kill "$host_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

window_shown() { xdotool search --name '^Zarvent$' >/dev/null 2>&1; }
# The screens, by a point of their background pictures.
student_choice_shown() { has_colour 600 300 14 61 74; }
menu_shown() { has_colour 100 420 250 244 226 && has_colour 10 300 16 28 66; }
lesson_shown() { has_colour 10 50 21 78 52; }
# The sky of the Listen tool's picture, and the frame of a quiz's answer keys.
listen_shown() { has_colour 60 170 206 228 246; }
quiz_shown() { has_colour 50 213 232 192 64; }
# The first unit's bar of the progress report's chart, a line of its text.
report_shown() { has_colour 250 300 30 30 30; }
report_closed() { ! report_shown; }
help_shown() { has_colour 200 153 233 195 75; }
help_closed() { ! help_shown; }
# The middle of the opening's video area, black until the movie's frames are painted there.
movie_shown() { ! has_colour 320 200 0 0 0; }

report_resources() {
    local status=/proc/$host_pid/status
    echo "at the main menu $1: $(awk '/^VmRSS:/ {print int($2 / 1024)}' "$status") MB resident," \
        "$(awk '/^Threads:/ {print $2}' "$status") threads"
}

step "start"
"$program" >"$log" 2>&1 &
host_pid=$!
wait_for 60 "main window" window_shown
window=$(xdotool search --name '^Zarvent$' | head -1)
xdotool windowmove "$window" 0 0 windowsize "$window" $screen_width $screen_height

skip_until_students() {
    student_choice_shown && return 0
    # The opening's video area; nothing of the student choice lies there.
    click 600 240
    sleep 0.5
    student_choice_shown
}
if [ "${COURSEHOST_E2E_WATCH_OPENING:-}" = 1 ]; then
    step "watch the opening"
    wait_for 60 "opening movie" movie_shown
    import -window root "$work/opening.png"
    wait_for 60 "student choice" student_choice_shown
    opening="after the whole opening"
else
    step "skip the opening"
    wait_for 60 "student choice" skip_until_students
    opening="after the opening was skipped"
fi
grep -q 'InprocServer32' "$COURSEHOST_REGISTRY" || fail "the system check registered no component"
for component in InfoRequest StudentRec StudentRecLan ToolMgr ResourceMgr; do
    grep -q "$component.so" "$COURSEHOST_REGISTRY" || fail "$component is not registered"
done

step "choose the first student"
click 115 145
wait_for 30 "main menu" menu_shown
import -window root "$work/menu-start.png"
sleep 2
report_resources "$opening"

step "open unit 1 and its first lesson"
click 90 160
sleep 1.5
click 330 161
wait_for 30 "lesson" lesson_shown

step "listen, read, and the quiz by keyboard"
wait_for 30 "Listen tool" listen_shown
import -window root "$work/demo-listen.png"
sleep 1
click 375 430
sleep 1
click 375 430
wait_for 20 "quiz" quiz_shown
# The answers show rotated: in the first attempt the right answer of question 1 is behind key 2, of
# question 2 behind key 3, and the words of the sentence to order behind 2, 3, 1. Question 1 gets a wrong
# answer: the score is 2 of 3.
xdotool key 1
sleep 0.5
import -window root "$work/demo-quiz.png"
for key in Return 3 Return 2 3 1 Return; do
    xdotool key "$key"
    sleep 0.3
done
sleep 0.5

step "back to the menu, which takes the score"
click 550 430
wait_for 30 "main menu after the lesson" menu_shown
folder=$COURSEHOST_STUDENTS/Anna
progress=$folder/Progress.dat
[ -f "$progress" ] || fail "no progress file"
# The header and one record for each of the three tools worked in.
[ "$(stat -c %s "$progress")" -eq 224 ] || fail "progress file of $(stat -c %s "$progress") bytes"
# The quiz's record: its key, a score file ("Y"), and the menu's blank once it took the scores.
quiz_record=$(dd if="$progress" bs=1 skip=$((3 * 56)) count=40 2>/dev/null | od -An -c | tr -s ' ')
case "$quiz_record" in
*"2 . 1 . 1 . 1 . 3"*" Y"*) ;;
*) fail "the quiz's progress record is $quiz_record" ;;
esac
[ "$(dd if="$progress" bs=1 skip=$((3 * 56 + 39)) count=1 2>/dev/null)" = " " ] ||
    fail "the menu did not take the quiz's score"
# Slot 1 the best score, slot 2 the last: both 67.
[ "$(od -An -t d2 -j 0 -N 2 "$folder/2.1.1.1.3" | tr -d ' ')" = 67 ] || fail "best score is not 67"
[ "$(od -An -t d2 -j 10 -N 2 "$folder/2.1.1.1.3" | tr -d ' ')" = 67 ] || fail "last score is not 67"
sleep 1
import -window root "$work/demo-menu.png"

step "the progress report"
click 402 116
wait_for 20 "progress report" report_shown
import -window root "$work/demo-progress.png"
click 440 446
wait_for 20 "progress report closed" report_closed

step "help, opened and closed"
click 68 117
wait_for 20 "help window" help_shown
click 380 422
wait_for 20 "help window closed" help_closed

step "exit"
click 596 40
for _ in $(seq 1 60); do
    kill -0 "$host_pid" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$host_pid" 2>/dev/null && fail "coursehost still running 30 s after the exit button"
wait "$host_pid" || fail "coursehost ended with status $?"
host_pid=
echo "The demo course ran from start to end."
