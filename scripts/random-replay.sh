#!/usr/bin/env bash
# Plays the random-input page entries (app.Pages.randominput.<module>.<W>x<H>, one row each) several times on an idle
# machine, then as many times beside busy loops that keep every core at work, and checks that each run played the same
# steps as the first: the journal of every entry (random-steps.txt: step, window, target, action, text) in every run is
# compared with the first run's, byte for byte. The VOREL_RANDOM_* variables of the suite (seed, module, window size,
# steps) change the rows played.
#
# Usage: scripts/random-replay.sh [--quiet N] [--loaded N] [--load K] [--build DIR] [--keep DIR] [--entries RE] [-j N]
#   --quiet N    runs on the machine as it is (3)
#   --loaded N   runs beside K busy loops (3)
#   --load K     busy loops beside the loaded runs (8)
#   --build DIR  the configured build with tst_app_Pages built (build-tests)
#   --keep DIR   where the journals and outputs of the runs are kept (a temporary folder, removed)
#   --entries RE the entries played, as <module>.<W>x<H> (every one: '[^.]+\.[0-9]+x[0-9]+'), e.g. 'teq\.905x560'
#   -j N         entries played side by side (4)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-tests"
quiet=3
loaded=3
load=8
keep=""
entries='[^.]+\.[0-9]+x[0-9]+'
jobs=4
while [ $# -gt 0 ]; do
    case "$1" in
    --quiet) quiet=$2; shift 2 ;;
    --loaded) loaded=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --entries) entries=$2; shift 2 ;;
    -j) jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
pattern="^app\.Pages\.randominput\.($entries)\$"
# Each entry writes its journal in its own working folder.
mapfile -t played < <(cd "$build" && ctest -N -R "$pattern" | sed -n 's/^ *Test *#[0-9]*: app\.Pages\.randominput\.//p')
if [ ${#played[@]} -eq 0 ]; then
    echo "no entry matches $pattern in $build" >&2
    exit 2
fi
journal() { echo "$build/tests/app/Pages-home/randominput.$1/work/pages-work/random-steps.txt"; }
if [ -z "$keep" ]; then
    keep=$(mktemp -d)
    trap 'rm -rf "$keep"' EXIT
fi
mkdir -p "$keep"

busy=()
stop_busy() {
    local pid
    for pid in "${busy[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    busy=()
}
trap 'stop_busy' INT TERM

run=0
play() {
    local kind=$1
    run=$((run + 1))
    local started=$SECONDS
    if ! (cd "$build" && ctest -R "$pattern" -j"$jobs" --output-on-failure) >"$keep/run$run.log" 2>&1; then
        stop_busy
        echo "run $run ($kind) failed; its output: $keep/run$run.log" >&2
        tail -40 "$keep/run$run.log" >&2
        exit 1
    fi
    mkdir -p "$keep/run$run"
    local entry
    for entry in "${played[@]}"; do
        cp "$(journal "$entry")" "$keep/run$run/$entry.txt"
    done
    local lines sum
    lines=$(cat "$keep/run$run"/*.txt | grep -c '')
    sum=$(cat "$keep/run$run"/*.txt | md5sum | cut -d' ' -f1)
    echo "run $run ($kind): ${#played[@]} entries, $lines lines, $sum, $((SECONDS - started)) s"
}

for ((i = 0; i < quiet; ++i)); do
    play quiet
done
if [ "$loaded" -gt 0 ]; then
    for ((i = 0; i < load; ++i)); do
        yes >/dev/null &
        busy+=($!)
    done
    for ((i = 0; i < loaded; ++i)); do
        play "beside $load busy loops"
    done
    stop_busy
fi

same=true
for ((r = 2; r <= run; ++r)); do
    for entry in "${played[@]}"; do
        if ! cmp -s "$keep/run1/$entry.txt" "$keep/run$r/$entry.txt"; then
            same=false
            echo "run $r of $entry played other steps than run 1; the first lines that differ:" >&2
            diff "$keep/run1/$entry.txt" "$keep/run$r/$entry.txt" | head -20 >&2 || true
        fi
    done
done
if $same; then
    echo "all $run runs played the same steps"
else
    exit 1
fi
