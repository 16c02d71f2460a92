#!/usr/bin/env bash
# Builds and runs the whole test suite: debug, sanitizers, each fuzzer briefly, then the Windows builds under Wine.
# --remove-builds: a preset's build folder goes once its tests have passed, so that the run needs the disk of one
# build at a time (CI's machines are thrown away afterwards and share their disk).
set -euo pipefail
cd "$(dirname "$0")/.."
remove_builds=false
case ${1-} in
--remove-builds) remove_builds=true ;;
"") ;;
*)
    echo "usage: $0 [--remove-builds]" >&2
    exit 2
    ;;
esac
scripts/install-deps.sh
jobs=$(nproc)

# Prints what the named tests of a preset printed, passed or not: the Windows registration, the installer's
# silent run and the lesson from the installed folder are shown in the log, not only their verdict.
show_output() {
    awk -v wanted="^($2)\$" '
        /^[0-9]+\/[0-9]+ Testing: / { shown = $3 ~ wanted; name = $3; next }
        shown && /^Output:$/ { printing = 1; getline; print "--- what " name " printed ---"; next }
        /^<end of output>$/ { printing = 0 }
        printing' "build/$1/Testing/Temporary/LastTest.log"
}
for preset in dev asan fuzz windows32 windows64; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    case $preset in
    # Wine's windows are X11 windows: every Wine process of the run, the prefix's desktop among them, shares
    # one virtual display.
    windows*)
        xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -j "$jobs"
        show_output "$preset" "wine_regsvr32_components|e2e_wine_installer|e2e_wine_msi"
        ;;
    *) ctest --preset "$preset" -j "$jobs" ;;
    esac
    if $remove_builds; then
        rm -rf "build/$preset"
    fi
    df -h --output=avail . | tail -1 | sed "s/^ */disk free after $preset: /"
done
