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
render construction.svg construction.png 800 400
render fatigue.svg fatigue.jpg 800 400
render manege1.svg manege1.jpg 800 400
for name in bitum trait beton gntSo soTrait plateForme autre; do
    render "$name.svg" "$name.png" 200 100
done
render roue.svg roue.png 200 200
render glow.svg glow.png 64 64
for name in charge_jum wcharge_jum charge_roue wcharge_roue; do
    render "$name.svg" "$name.png" 300 240
done
render jumStand.svg jumStand.png 400 300
render wjumStand.svg wjumStand.png 400 300
# Pictures of the calculation notes: footer logos and title, wheel plans, material textures of the curve pages.
render logoTolvane.svg logoTolvane.png 400 200
render logoPaluEtTolvane.svg logoPaluEtTolvane.png 400 400
render titreNoir.svg titreNoir.png 400 200
for name in jumAutre roueIsolee; do
    render "$name.svg" "$name.png" 400 400
done
mkdir -p "$out/Mat"
for name in bitum trait beton gntSo autre; do
    render "Mat/$name.svg" "Mat/$name.png" 190 60
done
render Mat/plateForme.svg Mat/plateForme.png 196 219
render expert.svg expert.jpg 800 400
for name in plus moins duplicate bas; do
    render "$name.svg" "$name.png" 64 64
done
echo "Pictures written to $out"
