#!/usr/bin/env bash
# Starts the built course host. Without a display it runs under a virtual one, so the command still works headless.
set -euo pipefail
cd "$(dirname "$0")/.."
program=build/dev/bin/coursehost
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: running under Xvfb." >&2
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
exec "$program" "$@"
