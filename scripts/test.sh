#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ sources and the interface documents and lints the
# documents (fast, so first), then builds everything with warnings as errors and runs every test headless. On CI it
# also runs the suites under the address, undefined-behaviour and thread sanitizers.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"

cd "$top"
# The files to check: those git keeps in a checkout; in a copy without its history (or without git), every such file
# of the copy outside the build folders, said so. A check never passes for having found nothing to check.
in_git=false
if command -v git >/dev/null 2>&1 && git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    in_git=true
else
    echo "Not a git checkout: checking every source and document of the copy outside the build folders." >&2
fi
list_files() {
    if $in_git; then
        git -C "$top" ls-files "$@"
    else
        local names=() pattern
        for pattern in "$@"; do
            names+=(-o -name "$pattern")
        done
        find . \( -path './build*' -o -path './.git' \) -prune -o -type f \( "${names[@]:1}" \) -print | sed 's|^\./||' | sort
    fi
}
mapfile -t sources < <(list_files '*.cpp' '*.h' '*.c')
mapfile -t documents < <(list_files '*.qml')
if [ ${#sources[@]} -eq 0 ] || [ ${#documents[@]} -eq 0 ]; then
    echo "No C++ sources or interface documents found to check in $top." >&2
    exit 1
fi
clang-format --dry-run -Werror "${sources[@]}"

unformatted=()
for doc in "${documents[@]}"; do
    if ! /usr/lib/qt5/bin/qmlformat "$doc" | cmp -s - "$doc"; then
        unformatted+=("$doc")
    fi
done
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted by qmlformat (run qmlformat -i on them): ${unformatted[*]}" >&2
    exit 1
fi
/usr/lib/qt5/bin/qmllint "${documents[@]}"

# Both builds keep line tables only (-g1): enough for the sanitizers' and the debugger's stack traces, and a quarter
# less compile time than full debug information, which CI never reads.
build="$top/build-tests"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVOREL_BUILD_TESTS=ON
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# Two suites per core: a page suite spends most of its time waiting for frames, animations and timers, not computing.
suites=$(($(nproc) * 2))

# On CI, or when asked (VOREL_SANITIZE=1): a second build with the address and undefined-behaviour sanitizers, and a
# third with the thread sanitizer.
sanitize=false
if [ "${VOREL_SANITIZE:-${CI:-}}" = "1" ] || [ "${VOREL_SANITIZE:-${CI:-}}" = "true" ]; then
    sanitize=true
fi
asan="$top/build-asan"
tsan="$top/build-tsan"

# The sanitizer build: its page suites run under a French locale (decimal comma), those of the first build under the C
# locale, both at the cost of one run. Only what the suites run: the program and the tools were built and checked in
# the first build.
asan_build() {
    cmake -S "$top" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOREL_BUILD_BENCHMARKS=OFF \
        -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVOREL_BUILD_TESTS=ON -DVOREL_SANITIZE=ON \
        -DVOREL_PAGES_LOCALE=fr_FR.UTF-8
    cmake --build "$asan" -j"$(nproc)" --target vorel_suites
}

# The thread sanitizer's build, for the suites that run calculations side by side (labelled "parallel"): only those
# suites (suite folder.Class is built by target tst_folder_Class) and the kernel they load.
tsan_build() {
    cmake -S "$top" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVOREL_BUILD_BENCHMARKS=OFF \
        -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVOREL_BUILD_TESTS=ON -DVOREL_SANITIZE_THREAD=ON
    local parallel
    mapfile -t parallel < <(cd "$tsan" && ctest -N -L parallel |
        sed -n 's|^ *Test *#[0-9]*: \([A-Za-z0-9]*\)\.\([A-Za-z0-9]*\)$|tst_\1_\2|p')
    if [ ${#parallel[@]} -eq 0 ]; then
        echo "No suite is labelled parallel." >&2
        return 1
    fi
    cmake --build "$tsan" -j"$(nproc)" --target elastcore "${parallel[@]}"
}

# A build run at the lowest priority while suites run: the suites leave part of the processor idle while they wait
# for frames and timers, and the build takes only what they leave, so it slows them little and ends sooner than after
# them. Its output is kept and shown once it has ended; a build that fails fails the run. In a process group of its
# own, so that a run ended early ends it too.
background=""
background_log=""
in_background() {
    background_log="$1"
    setsid nice -n 19 bash -c "set -euo pipefail; $(declare -p top asan tsan); $(declare -f "$2"); $2" \
        >"$background_log" 2>&1 &
    background=$!
}
wait_background() {
    local status=0
    wait "$background" || status=$?
    background=""
    cat "$background_log"
    return "$status"
}
trap '[ -z "$background" ] || kill -- "-$background" 2>/dev/null || kill "$background" 2>/dev/null || true' EXIT

if $sanitize; then
    in_background "$build/asan-build.log" asan_build
fi
(cd "$build" && ctest --output-on-failure -j"$suites" --no-tests=error)

if $sanitize; then
    wait_background
    in_background "$build/tsan-build.log" tsan_build
    # Qt's own allocations outlive the tests; leaks are not checked until they are suppressed. Memory freed stays
    # with the process rather than being handed back to the system every few seconds: the pages allocate and free so
    # much that giving it back, and faulting it in again, was a tenth of their time. Freed memory is still held back
    # from reuse (quarantined) as before, so a use after free is found as before.
    (cd "$asan" && ASAN_OPTIONS=detect_leaks=0:allocator_release_to_os_interval_ms=-1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j"$suites" --no-tests=error)

    # A race reported fails its suite (the sanitizer's exit code).
    wait_background
    # A suite's output can be long enough that its race reports are cut from a log shown in part: on failure, each
    # report's heading and first frames are repeated last.
    if ! (cd "$tsan" && ctest --output-on-failure -j"$(nproc)" -L parallel --no-tests=error); then
        echo "Thread-sanitizer reports, in short:"
        awk '/^WARNING: ThreadSanitizer/ { show = 1 }
             show && !/^ *#[0-9]/ { n = 0 }
             show && /^ *#[0-9]/ { if (++n > 4) next }
             show && /^SUMMARY: ThreadSanitizer/ { print; print ""; show = 0; next }
             show { print }' "$tsan/Testing/Temporary/LastTest.log" | grep -v '^ *$' | head -n 150
        exit 1
    fi
fi
echo "All tests passed."
