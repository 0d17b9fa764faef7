#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors and runs every test headless,
# then checks the formatting of the C++ sources and lints the interface documents.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"

build="$top/build-tests"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVOREL_BUILD_TESTS=ON
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
(cd "$build" && ctest --output-on-failure -j"$(nproc)" --no-tests=error)

cd "$top"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.c')
if [ ${#sources[@]} -gt 0 ]; then
    clang-format --dry-run -Werror "${sources[@]}"
fi

mapfile -t documents < <(git ls-files '*.qml')
if [ ${#documents[@]} -gt 0 ]; then
    /usr/lib/qt5/bin/qmllint "${documents[@]}"
fi
echo "All tests passed."
