#!/usr/bin/env bash
# Builds the course host with the demo course and starts it on the desktop; extra arguments go to coursehost.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target coursehost demo_course
exec scripts/start-course.sh "$@"
