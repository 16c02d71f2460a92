#!/usr/bin/env bash
# Builds and runs the whole test suite: debug, sanitizers, each fuzzer briefly, then the Windows builds under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
for preset in dev asan fuzz windows32 windows64; do
    echo "=== $preset ==="
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    case $preset in
    # Wine's windows are X11 windows: every Wine process of the run, the prefix's desktop among them, shares
    # one virtual display.
    windows*) xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$preset" -j "$jobs" ;;
    *) ctest --preset "$preset" -j "$jobs" ;;
    esac
done
