# What the scripts that drive one program share, beside learner.sh. Sourced, not run.
# The script sets area_x and area_y (the screen place of the program's 640 x 480 area) and host_pid.

# Clicks a point of the area.
click() {
    xdotool mousemove $((area_x + $1)) $((area_y + $2)) click 1
}

# Whether a point of the area has about that colour.
has_colour() {
    screen_has_colour $((area_x + $1)) $((area_y + $2)) "$3" "$4" "$5"
}

e2e_alive() {
    kill -0 "$host_pid" 2>/dev/null || fail "coursehost ended while waiting for $1"
}
