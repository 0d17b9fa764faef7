#!/usr/bin/env bash
# Runs a command on the current X display with a window manager, as a desktop has one: the windows get frames and the
# manager places them, which a bare virtual display does not do. Used under xvfb-run.
set -u
if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox is missing (scripts/deps.sh installs it)" >&2
    exit 1
fi
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# The manager announces itself on the root window once it manages the screen.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
done
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $status
