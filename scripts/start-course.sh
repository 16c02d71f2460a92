#!/usr/bin/env bash
# Starts the built course host on the demo course; extra arguments go to coursehost. Without a display it runs
# under a virtual one, so the command still works headless. COURSEHOST_BUILD names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${COURSEHOST_BUILD:-build/dev}")
program=$build/bin/coursehost
if [ ! -x "$program" ]; then
    echo "No course host in $build: run scripts/run-course.sh, which builds it." >&2
    exit 1
fi
# The demo keeps its registry and its learners in the build tree, so trying it leaves the user's own alone.
export COURSEHOST_REGISTRY=${COURSEHOST_REGISTRY:-$build/demo/registry.reg}
export COURSEHOST_COURSE=${COURSEHOST_COURSE:-$build/bin/course}
export COURSEHOST_STUDENTS=${COURSEHOST_STUDENTS:-$build/demo/students}
mkdir -p "$(dirname "$COURSEHOST_REGISTRY")" "$COURSEHOST_STUDENTS"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: running under Xvfb." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
exec "$program" "$@"
