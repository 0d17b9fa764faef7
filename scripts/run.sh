#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"

build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOREL_BUILD_TESTS=OFF
cmake --build "$build" --target Vorel2 -j"$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting Vorel2 on a virtual X display (xvfb-run)."
    exec xvfb-run -a "$build/Vorel2" "$@"
fi
exec "$build/Vorel2" "$@"
