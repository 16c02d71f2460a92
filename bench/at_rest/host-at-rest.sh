#!/usr/bin/env bash
# What the course host costs while the learner does nothing, screen by screen, beside a hello window of Qt
# Widgets (hello_window): wake-ups a second (the context switches of all its threads, voluntary and not, over
# the sampled seconds), the processor share, resident memory and threads. Also how soon the opening can be
# skipped: from the main window's mapping to the opening's window, and from one click on it to the student
# choice; and what a click on a learner costs until the main menu shows. Runs the demo course of a release
# build on a virtual display of its own, a fresh registry and learners' folder in the work folder, and a copy of
# the course without its disc marker for the disc message.
#
#     host-at-rest.sh <build folder> <work folder>      (AT_REST_SECONDS: seconds sampled per screen, 5)
set -euo pipefail

build=$(realpath "$1")
work=$(realpath -m "$2")
seconds=${AT_REST_SECONDS:-5}
here=$(dirname "$(realpath "$0")")

source "$here/../../tests/e2e/learner.sh"
source "$here/../../tests/e2e/one-program.sh"
on_virtual_display "$0" "$build" "$work"

export QT_QPA_PLATFORM=xcb
export COURSEHOST_REGISTRY=$work/registry.reg
export COURSEHOST_STUDENTS=$work/students
export COURSEHOST_RUNTIME_DIR=$work
export COURSEHOST_COURSE=$build/bin/course
readonly screen_width=1280 screen_height=1024
readonly area_x=$(((screen_width - 640) / 2)) area_y=$(((screen_height - 480) / 2))

host_pid=
finish() {
    if [ -n "$host_pid" ] && kill -0 "$host_pid" 2>/dev/null; then
        kill "$host_pid" 2>/dev/null || true
    fi
}
trap finish EXIT

now_ms() { date +%s%3N; }
# "thread switches" for each thread of a process, switches voluntary and not.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v tid="${task##*/}" '/ctxt_switches/ {n += $2} END {print tid, n + 0}' "$task/status" 2>/dev/null || true
    done
}
cpu_ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }

# One line of figures for a process left alone for the sampled seconds. Wake-ups are counted over the threads
# that lived through the whole sample; those that began or ended meanwhile are counted apart.
measure() {
    local pid=$1 what=$2 s0 c0 t0 s1 c1 t1 counted
    s0=$(thread_switches "$pid") c0=$(cpu_ticks "$pid") t0=$(now_ms)
    sleep "$seconds"
    s1=$(thread_switches "$pid") c1=$(cpu_ticks "$pid") t1=$(now_ms)
    counted=$(awk 'NR == FNR {before[$1] = $2; next}
                   ($1 in before) {n += $2 - before[$1]; delete before[$1]; next}
                   {born++}
                   END {for (t in before) gone++; print n + 0, born + 0, gone + 0}' \
        <(echo "$s0") <(echo "$s1"))
    read -r s born gone <<<"$counted"
    awk -v what="$what" -v s="$s" -v c=$((c1 - c0)) -v ms=$((t1 - t0)) -v hz="$(getconf CLK_TCK)" \
        -v born="$born" -v gone="$gone" \
        -v rss="$(awk '/^VmRSS:/ {print $2}' /proc/"$pid"/status)" \
        -v threads="$(awk '/^Threads:/ {print $2}' /proc/"$pid"/status)" \
        'BEGIN { printf "%-22s %8.1f wake-ups/s %6.2f %% CPU %7.1f MB %3d threads (%d began, %d ended)\n",
                 what, s * 1000 / ms, c / hz * 100000 / ms, rss / 1024, threads, born, gone }'
}

# Polls as fast as a look at the screen goes (some tens of milliseconds each).
poll_until() {
    local seconds=$1 what=$2 limit=$(($(now_ms) + $1 * 1000))
    shift 2
    until "$@"; do
        [ "$(now_ms)" -lt $limit ] || fail "no $what after $seconds s"
        e2e_alive "$what"
    done
}

window_shown() { xdotool search --name "^$1\$" >/dev/null 2>&1; }
place_window() {
    local window
    window=$(xdotool search --name "^$1\$" | head -1)
    xdotool windowmove "$window" 0 0 windowsize "$window" $screen_width $screen_height
}
opening_shown() { has_colour 5 470 24 44 96 && ! has_colour 320 200 24 44 96; }
student_choice_shown() { has_colour 600 300 14 61 74; }
menu_shown() { has_colour 100 420 250 244 226 && has_colour 10 300 16 28 66; }
lesson_shown() { has_colour 10 50 21 78 52; }
listen_shown() { has_colour 60 170 206 228 246; }
help_shown() { has_colour 200 153 233 195 75; }
help_closed() { ! help_shown; }

step "hello window"
"$build/bin/hello_window" >/dev/null 2>&1 &
host_pid=$!
wait_for 30 "hello window" window_shown Hello
sleep 2
measure "$host_pid" "hello window"
kill "$host_pid"
wait "$host_pid" 2>/dev/null || true

step "course host"
"$build/bin/coursehost" >"$work/coursehost.log" 2>&1 &
host_pid=$!
poll_until 60 "main window" window_shown Zarvent
mapped=$(now_ms)
place_window Zarvent
poll_until 30 "opening" opening_shown
opened=$(now_ms)
click 600 240
poll_until 30 "student choice" student_choice_shown
chosen=$(now_ms)
echo "main window mapped -> opening shown: $((opened - mapped)) ms"
echo "click on the opening as it shows -> student choice: $((chosen - opened)) ms"
sleep 2
measure "$host_pid" "student choice"
before_ticks=$(cpu_ticks "$host_pid")
clicked=$(now_ms)
click 115 145
poll_until 30 "main menu" menu_shown
shown=$(now_ms)
echo "click on a learner -> main menu: $((shown - clicked)) ms," \
    "$((($(cpu_ticks "$host_pid") - before_ticks) * 1000 / $(getconf CLK_TCK))) ms of processor time"
sleep 3
measure "$host_pid" "main menu"
click 90 160
sleep 1.5
click 330 161
wait_for 30 "lesson" lesson_shown
wait_for 30 "Listen tool" listen_shown
sleep 3
measure "$host_pid" "lesson (Listen tool)"
click 550 430
wait_for 30 "main menu after the lesson" menu_shown
click 68 117
wait_for 20 "help window" help_shown
sleep 2
measure "$host_pid" "help window"
click 380 422
wait_for 20 "help window closed" help_closed
sleep 3
measure "$host_pid" "main menu again"
# Qt's pooled threads, which convert and scale the pictures as they are drawn, end after 30 idle seconds.
sleep 35
measure "$host_pid" "main menu, 40 s on"
click 596 40
for _ in $(seq 1 60); do
    kill -0 "$host_pid" 2>/dev/null || break
    sleep 0.5
done
host_pid=

step "the disc message (course without its marker)"
cp -r "$build/bin/course" "$work/course"
rm "$work/course/ZARVENTLEVELTWO"
export COURSEHOST_COURSE=$work/course
"$build/bin/coursehost" >"$work/coursehost-disc.log" 2>&1 &
host_pid=$!
wait_for 60 "disc message" window_shown Zarvent
sleep 4
measure "$host_pid" "disc message"
