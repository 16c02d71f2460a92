# What the end-to-end scripts share to drive a program on a virtual display as a learner does. Sourced, not run.
# A script defines e2e_alive (fails when its program ended) before it waits; one-program.sh has the one of a
# script that drives a single program.

# Runs the calling script again inside its own virtual display, on a fresh work folder.
#     on_virtual_display "$0" <arguments...>      (the work folder is the last argument)
on_virtual_display() {
    [ -z "${COURSEHOST_E2E_DISPLAY:-}" ] || return 0
    local script=$1 work=${*: -1}
    shift
    rm -rf "$work"
    mkdir -p "$work"
    export COURSEHOST_E2E_DISPLAY=1
    # Without a session's runtime folder Qt makes one under the temporary folder and leaves it there.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        mkdir -m 700 "$work/runtime"
        export XDG_RUNTIME_DIR=$work/runtime
    fi
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$script" "$@"
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

step() {
    echo "--- $*"
}

# The colour of a point of the screen as "r g b".
screen_colour() {
    local hex
    hex=$(import -window root -depth 8 -crop "1x1+$1+$2" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1)
    [ -n "$hex" ] || return 1
    echo "$((16#${hex:1:2})) $((16#${hex:3:2})) $((16#${hex:5:2}))"
}

# Whether a point of the screen has about that colour.
screen_has_colour() {
    local x=$1 y=$2 r=$3 g=$4 b=$5 got
    got=$(screen_colour "$x" "$y") || return 1
    read -r gr gg gb <<<"$got"
    [ $((gr > r ? gr - r : r - gr)) -le 16 ] && [ $((gg > g ? gg - g : g - gg)) -le 16 ] &&
        [ $((gb > b ? gb - b : b - gb)) -le 16 ]
}

# The lines of a screen area from the top, as letters: a row of the area takes the letter of the first colour
# named that it has a point of (each part within 16); rows with letters and fewer than four rows between them
# make one line, which gives its letters once each in turn; lines are parted by "-". A column of text lines
# in their colours reads as, say, "E-E-T".
#     screen_lines <x> <y> <width> <height> <letter>=<r>,<g>,<b>...
screen_lines() {
    local x=$1 y=$2 width=$3 height=$4
    shift 4
    import -window root -depth 8 -crop "${width}x${height}+$x+$y" txt:- 2>/dev/null |
        awk -v height="$height" -v colours="$*" '
            BEGIN {
                count = split(colours, named, " ")
                for (i = 1; i <= count; i++) {
                    split(named[i], parts, "=")
                    letter[i] = parts[1]
                    split(parts[2], rgb, ",")
                    r[i] = rgb[1]; g[i] = rgb[2]; b[i] = rgb[3]
                }
            }
            function near(a, c) { return a - c <= 16 && c - a <= 16 }
            /^[0-9]+,[0-9]+:/ {
                split($1, place, /[,:]/)
                row = place[2]
                match($0, /\([0-9]+,[0-9]+,[0-9]+/)
                split(substr($0, RSTART + 1, RLENGTH - 1), got, ",")
                for (i = 1; i <= count; i++) {
                    if ((row in found) && found[row] <= i)
                        break
                    if (near(got[1], r[i]) && near(got[2], g[i]) && near(got[3], b[i]))
                        found[row] = i
                }
            }
            END {
                gap = 0
                for (row = 0; row < height; row++) {
                    if (!(row in found)) {
                        gap++
                        continue
                    }
                    mark = letter[found[row]]
                    if (lines != "" && gap >= 4)
                        lines = lines "-" mark
                    else if (mark != last)
                        lines = lines mark
                    last = mark
                    gap = 0
                }
                print lines
            }'
}

# Polls a condition every half second until it holds or the seconds run out; the program must stay up.
wait_for() {
    local seconds=$1 what=$2
    shift 2
    local tries=$((seconds * 2))
    while ! "$@"; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || fail "no $what after ${seconds} s"
        e2e_alive "$what"
        sleep 0.5
    done
}
