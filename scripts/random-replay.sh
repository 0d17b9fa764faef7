#!/usr/bin/env bash
# Plays the random-input page suite several times on an idle machine, then as many times beside busy loops that keep
# every core at work, and checks that each run played the same steps as the first: the suite's journal
# (random-steps.txt: step, window, target, action, text) of every run is compared with the first run's, byte for byte.
# The VOREL_RANDOM_* variables of the suite (seed, module, window size, steps) choose the rows played.
#
# Usage: scripts/random-replay.sh [--quiet N] [--loaded N] [--load K] [--build DIR] [--keep DIR]
#   --quiet N   runs on the machine as it is (3)
#   --loaded N  runs beside K busy loops (3)
#   --load K    busy loops beside the loaded runs (8)
#   --build DIR the configured build with tst_app_Pages built (build-tests)
#   --keep DIR  where the journals and outputs of the runs are kept (a temporary folder, removed)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-tests"
quiet=3
loaded=3
load=8
keep=""
while [ $# -gt 0 ]; do
    case "$1" in
    --quiet) quiet=$2; shift 2 ;;
    --loaded) loaded=$2; shift 2 ;;
    --load) load=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
journal="$build/tests/app/Pages-home/randominput/work/pages-work/random-steps.txt"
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
    if ! (cd "$build" && ctest -R '^app.Pages.randominput$' --output-on-failure) >"$keep/run$run.log" 2>&1; then
        stop_busy
        echo "run $run ($kind) failed; its output: $keep/run$run.log" >&2
        tail -40 "$keep/run$run.log" >&2
        exit 1
    fi
    cp "$journal" "$keep/steps$run.txt"
    echo "run $run ($kind): $(grep -c '' "$keep/steps$run.txt") lines, $(md5sum <"$keep/steps$run.txt" | cut -d' ' -f1), $((SECONDS - started)) s"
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
    if ! cmp -s "$keep/steps1.txt" "$keep/steps$r.txt"; then
        same=false
        echo "run $r played other steps than run 1; the first lines that differ:" >&2
        diff "$keep/steps1.txt" "$keep/steps$r.txt" | head -20 >&2 || true
    fi
done
if $same; then
    echo "all $run runs played the same steps"
else
    exit 1
fi
