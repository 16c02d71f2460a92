#!/usr/bin/env bash
# Installs the build into a fresh prefix with "cmake --install --prefix" and checks the tree from there:
#
#     installed-tree.sh install <build folder> <prefix>   the tree, and the program's help without a display
#     installed-tree.sh course <prefix> <work folder>     the end-to-end lesson, run from the installed program
#     installed-tree.sh shapekit <prefix> <work folder> [C flags]
#                                                        another project builds against shapekit's package files,
#                                                        with the build's C flags (a sanitizer's runtime)
set -euo pipefail

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

here=$(dirname "$(realpath "$0")")
what=$1

case $what in
install)
    build=$(realpath "$2")
    prefix=$(realpath -m "$3")
    rm -rf "$prefix"
    cmake --install "$build" --prefix "$prefix" >/dev/null
    libraries=$(find "$prefix/lib" -name libOVChkSys.so -printf '%h\n')
    [ -n "$libraries" ] || fail "no check library installed"
    for part in bin/coursehost bin/ovchk bin/coursehost-course "${libraries#"$prefix"/}/libshapekit.so.1" \
        "${libraries#"$prefix"/}/coursehost/ZVsys.chk" "${libraries#"$prefix"/}/coursehost/components/InfoRequest.so" \
        include/shapekit/shapekit.h include/OVChkSys/OVChkSys.h; do
        [ -e "$prefix/$part" ] || fail "$part is not installed"
    done
    diff -r "$build/bin/course" "$prefix/share/coursehost/demo" >/dev/null ||
        fail "the installed demo course differs from the built one"
    # Help ends before the desktop is needed: without a display the toolkit would abort the program.
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/coursehost" --help) ||
        fail "coursehost --help ended with status $?"
    grep -q -- '-DisableDirectDraw' <<<"$help" || fail "the help names no options"
    grep -q "check script   $libraries/coursehost/ZVsys.chk\$" <<<"$help" || fail "help: $help"
    grep -q "course         $prefix/share/coursehost/demo\$" <<<"$help" || fail "help: $help"
    "$prefix/bin/ovchk" --help >/dev/null || fail "ovchk --help ended with status $?"
    # The installed course program builds a course in the look of the installed demo course.
    teacher=$(mktemp -d)
    "$prefix/bin/coursehost-course" new "$teacher/source" >/dev/null || fail "coursehost-course new failed"
    "$prefix/bin/coursehost-course" build "$teacher/source" "$teacher/course" --speech-folder "$teacher/speech" \
        >/dev/null || fail "coursehost-course build failed"
    cmp -s "$prefix/share/coursehost/demo/menu/pcx/menu.bmp" "$teacher/course/menu/pcx/menu.bmp" ||
        fail "the built course has not the installed demo's look"
    rm -rf "$teacher"
    ;;
course)
    prefix=$(realpath "$2")
    work=$(realpath -m "$3")
    unset COURSEHOST_COURSE
    COURSEHOST_E2E_WATCH_OPENING=1 "$here/demo-course.sh" "$prefix/bin/coursehost" "$work"
    # The components registered themselves from the installed tree, not from the build.
    for component in InfoRequest StudentRec StudentRecLan ToolMgr ResourceMgr; do
        grep -q "^@=\"$prefix/.*/coursehost/components/$component.so\"" "$work/registry.reg" ||
            fail "$component is not registered from $prefix: $(cat "$work/registry.reg")"
    done
    echo "The installed tree in $prefix ran the demo course."
    ;;
shapekit)
    prefix=$(realpath "$2")
    work=$(realpath -m "$3")
    rm -rf "$work"
    cmake -S "$here/shapekit-consumer" -B "$work" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_C_FLAGS="${4:-}" >/dev/null
    cmake --build "$work" >/dev/null
    "$work/shapekit_consumer"
    ;;
*)
    fail "unknown step $what"
    ;;
esac
