#!/usr/bin/env bash
# Renders the drawings of resources/images/src/*.svg to the pictures the interface loads (resources/images/).
# The rendered pictures are committed; run this after changing a drawing. Builds the optional render_images target
# (the Qt SVG module, libqt5svg5-dev, comes with the other packages).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
src="$top/resources/images/src"
out="$top/resources/images"
"$top/scripts/deps.sh"
build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DVOREL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target render_images
tool="$build/tools/render_images"
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT

render() { XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$tool" "$src/$1" "$out/$2" "$3" "$4"; }
render MM.svg MM.jpg 800 400
render MA.svg MA.jpg 800 400
render fwd.svg fwd.jpg 800 400
render MBDD.svg MBDD.jpg 800 400
render titreVorel.svg titreVorel.png 1000 160
render fond.svg fond.png 1600 1000
render icon_Vo.svg icon_Vo.ico 64 64
render wmenu.svg wmenu.png 64 64
for name in traceContinu tracePointille wtraceContinu wtracePointille; do
    render "$name.svg" "$name.png" 120 12
done
echo "Pictures written to $out"
