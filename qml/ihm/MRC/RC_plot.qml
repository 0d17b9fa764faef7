import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// A line graph of the back-calculation pages: grid and tick labels, axis titles, polylines, and the coordinates under
// the pointer. Deflection axes grow downwards; a range of 0 is drawn as 10.
Canvas {
    id: root

    property real xMin: 0
    property real xMax: 1
    property real yMin: 0
    property real yMax: 1
    property real xStepBase: 0.1
    property real yStepBase: 0.1
    property int xDecimals: 1
    property int yDecimals: 1
    property string xTitle: ""
    property string yTitle: ""
    property bool downward: false
    // A square plot area, centred, as the measurement page draws its basin.
    property bool square: false
    // [{points: [[x, y], ...], color, width}]
    property var series: []
    // Plot area, axes and scales of the last paint, read back by the pointer. The axes cover the ranges given and every
    // point of the series, and start on a tick.
    property real areaLeft: 0
    property real areaTop: 0
    property real areaRight: 0
    property real areaBottom: 0
    property real axisXMin: 0
    property real axisXMax: 1
    property real axisYMin: 0
    property real axisYMax: 1
    property real xScale: 1
    property real yScale: 1
    readonly property real fontSize: styleGraphique.intBodyTxtSize

    function tickStep(range, base) {
        var step = base;
        while (range / step > 20)step *= 2
        return step;
    }

    function toX(x) {
        return areaLeft + (x - axisXMin) * xScale;
    }

    function toY(y) {
        return downward ? areaTop + (y - axisYMin) * yScale : areaBottom - (y - axisYMin) * yScale;
    }

    function fromX(px) {
        return axisXMin + (px - areaLeft) / xScale;
    }

    function fromY(py) {
        return downward ? axisYMin + (py - areaTop) / yScale : axisYMin + (areaBottom - py) / yScale;
    }

    onSeriesChanged: requestPaint()
    // The titles are written when the graph is drawn: one changed (another unit, another language) draws it again.
    onXTitleChanged: requestPaint()
    onYTitleChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var f = fontSize;
        if (width < 12 * f || height < 8 * f)
            return ;

        ctx.font = "normal " + Math.round(f) + "px \"" + fontProbe.fontInfo.family + "\", sans-serif";
        if (square) {
            var side = Math.min(width - 8 * f, height - 4 * f);
            areaLeft = (width - side) / 2 + f;
            areaTop = (height - side) / 2 + f;
            areaRight = areaLeft + side;
            areaBottom = areaTop + side;
        } else {
            areaLeft = 7 * f;
            areaRight = width - 3 * f;
            areaTop = downward ? 4 * f : 2 * f;
            areaBottom = height - (downward ? 2 * f : 4 * f);
        }
        // The ranges given, widened to every finite point drawn.
        var x0 = xMin;
        var x1 = xMax;
        var y0 = yMin;
        var y1 = yMax;
        for (var si = 0; si < series.length; ++si) {
            var sp = series[si].points || [];
            for (var pi = 0; pi < sp.length; ++pi) {
                if (!isFinite(sp[pi][0]) || !isFinite(sp[pi][1]))
                    continue;

                x0 = Math.min(x0, sp[pi][0]);
                x1 = Math.max(x1, sp[pi][0]);
                y0 = Math.min(y0, sp[pi][1]);
                y1 = Math.max(y1, sp[pi][1]);
            }
        }
        var xs = tickStep(x1 - x0 > 0 ? x1 - x0 : 10, xStepBase);
        var ys = tickStep(y1 - y0 > 0 ? y1 - y0 : 10, yStepBase);
        // The axes start on a tick, so that their labels are round numbers.
        axisXMin = Math.floor(x0 / xs + 1e-09) * xs;
        axisYMin = Math.floor(y0 / ys + 1e-09) * ys;
        var nx = Math.floor((x1 - axisXMin > 0 ? x1 - axisXMin : 10) / xs) + 1;
        var ny = Math.floor((y1 - axisYMin > 0 ? y1 - axisYMin : 10) / ys) + 1;
        axisXMax = axisXMin + nx * xs;
        axisYMax = axisYMin + ny * ys;
        xScale = (areaRight - areaLeft) / (nx * xs);
        yScale = (areaBottom - areaTop) / (ny * ys);
        var fg = myColor.colForeground;
        ctx.strokeStyle = fg;
        ctx.fillStyle = fg;
        ctx.lineWidth = 1;
        ctx.globalAlpha = 0.4;
        ctx.beginPath();
        for (var i = 0; i <= nx; ++i) {
            ctx.moveTo(areaLeft + i * xs * xScale, areaTop);
            ctx.lineTo(areaLeft + i * xs * xScale, areaBottom);
        }
        for (var j = 0; j <= ny; ++j) {
            ctx.moveTo(areaLeft, areaTop + j * ys * yScale);
            ctx.lineTo(areaRight, areaTop + j * ys * yScale);
        }
        ctx.stroke();
        ctx.globalAlpha = 1;
        // Thin out the labels so that neighbours never overlap.
        var xEvery = Math.max(1, Math.ceil(4 * f / (xs * xScale)));
        var yEvery = Math.max(1, Math.ceil(1.5 * f / (ys * yScale)));
        ctx.textAlign = "center";
        for (var xi = 0; xi <= nx; xi += xEvery) {
            var lx = areaLeft + xi * xs * xScale;
            var text = said.cellFixed(axisXMin + xi * xs, xDecimals);
            if (downward)
                ctx.fillText(text, lx, areaTop - 0.5 * f);
            else
                ctx.fillText(text, lx, areaBottom + 1.3 * f);
        }
        ctx.textAlign = "right";
        for (var yj = 0; yj <= ny; yj += yEvery) {
            var v = axisYMin + yj * ys;
            ctx.fillText(said.cellFixed(v, yDecimals), areaLeft - 0.5 * f, toY(v) + 0.35 * f);
        }
        ctx.textAlign = "center";
        ctx.fillText(xTitle, (areaLeft + areaRight) / 2, downward ? areaTop - 2 * f : areaBottom + 3 * f);
        ctx.save();
        ctx.translate(1.2 * f, (areaTop + areaBottom) / 2);
        ctx.rotate(-Math.PI / 2);
        ctx.fillText(yTitle, 0, 0);
        ctx.restore();
        // The lines stay inside the frame, whatever their width.
        ctx.save();
        ctx.beginPath();
        ctx.rect(areaLeft - 2, areaTop - 2, areaRight - areaLeft + 4, areaBottom - areaTop + 4);
        ctx.clip();
        for (var s = 0; s < series.length; ++s) {
            var pts = series[s].points;
            if (!pts || pts.length === 0)
                continue;

            ctx.strokeStyle = series[s].color;
            ctx.lineWidth = series[s].width;
            ctx.beginPath();
            var started = false;
            for (var p = 0; p < pts.length; ++p) {
                if (!isFinite(pts[p][0]) || !isFinite(pts[p][1]))
                    continue;

                if (!started)
                    ctx.moveTo(toX(pts[p][0]), toY(pts[p][1]));
                else
                    ctx.lineTo(toX(pts[p][0]), toY(pts[p][1]));
                started = true;
            }
            ctx.stroke();
        }
        ctx.restore();
    }

    MouseArea {
        id: pointer

        property bool inside: false

        anchors.fill: parent
        hoverEnabled: true
        onPositionChanged: {
            inside = mouse.x >= root.areaLeft && mouse.x <= root.areaRight && mouse.y >= root.areaTop && mouse.y <= root.areaBottom;
            if (!inside)
                return ;

            coordinates.text = " x = " + said.cellFixed(root.fromX(mouse.x), 3) + "\n d = " + said.cellFixed(root.fromY(mouse.y), 3);
            var centreX = (root.areaLeft + root.areaRight) / 2;
            var centreY = (root.areaTop + root.areaBottom) / 2;
            coordinates.x = mouse.x < centreX ? mouse.x + 8 : mouse.x - coordinates.width - 8;
            coordinates.y = mouse.y < centreY ? mouse.y + 8 : mouse.y - coordinates.height - 8;
        }
        onExited: inside = false
    }

    Label {
        id: coordinates

        visible: pointer.inside
        font.pixelSize: root.fontSize
        color: myColor.colForeground

        background: Rectangle {
            color: myColor.colBackground
            opacity: 0.8
        }

    }

    // The family the configured font is drawn in. The canvas takes only a family the font database lists by name, and
    // drops the whole font otherwise, its size too; the configured family is a name the system answers with another.
    Text {
        id: fontProbe

        visible: false
        font.family: myFont.family
    }

    MessageNumber {
        id: said
    }

    // The values are written in the language's decimal mark.
    Connections {
        function onLanguageChanged() {
            root.requestPaint();
        }

        target: traducteur
    }

}
