#!/usr/bin/env bash
# Renders the drawings of resources/images/src/*.svg to the pictures the interface loads (resources/images/).
# The rendered pictures are committed; run this after changing a drawing. Needs the Qt SVG module (libqt5svg5-dev).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
src="$top/resources/images/src"
out="$top/resources/images"
tool=$(mktemp -d)/render_images
trap 'rm -rf "$(dirname "$tool")"' EXIT

if ! pkg-config --exists Qt5Svg; then
    echo "The Qt SVG module is missing: apt-get install libqt5svg5-dev" >&2
    exit 1
fi
g++ -std=c++17 -fPIC -O1 -o "$tool" "$top/scripts/render_images.cpp" $(pkg-config --cflags --libs Qt5Svg Qt5Gui)

render() { XDG_RUNTIME_DIR="$(dirname "$tool")" QT_QPA_PLATFORM=offscreen "$tool" "$src/$1" "$out/$2" "$3" "$4"; }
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
