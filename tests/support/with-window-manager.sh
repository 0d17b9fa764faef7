#!/usr/bin/env bash
# Runs a command on the current X display with a window manager, as a desktop has one: the windows get frames and the
# manager places them, which a bare virtual display does not do. Used under xvfb-run.
set -u
if ! command -v openbox >/dev/null 2>&1; then
    echo "openbox is missing (scripts/deps.sh installs it)" >&2
    exit 1
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
openbox --sm-disable >"$log" 2>&1 &
manager=$!
# The manager announces itself on the root window once it manages the screen. Waited for as long as it runs, however
# busy the machine (a few seconds are not enough when every core is taken), and a run without it is refused: its
# windows would have no frame to check.
announced=false
for _ in $(seq 2400); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
        announced=true
        break
    fi
    kill -0 "$manager" 2>/dev/null || break
    sleep 0.05
done
if ! $announced; then
    echo "The window manager did not start on display $DISPLAY:" >&2
    cat "$log" >&2
    kill "$manager" 2>/dev/null
    exit 1
fi
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $status
