#!/usr/bin/env bash
# Builds the course host and starts it on the desktop; extra arguments go to coursehost.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target coursehost
exec scripts/start-course.sh "$@"
