import QtQuick 2.15

// The drawing area of the frost graphs: axes and grid from the plot's window, the probe lines of the current graph,
// the layer interfaces on the depth graphs, and the drawn curves. Dragging pans, the wheel zooms about the cursor.
Canvas {
    id: root

    property var plot
    property int graph: -1
    property bool active: true
    property real qpf: 0
    property real iAtm: 0
    property real tQpf: 0
    property real zGel: 0
    property real tpf: 0
    // False while nothing was probed: no probe line at all.
    property bool probed: true
    // False when the probed Qpf lies past the run: only the Qpf line has a value to draw.
    property bool probeRead: true
    property bool inverseAxeY: false
    property string axeXName: ""
    property string axeYName: ""
    property int nbGradMax: 20
    property real curveWidth: 2
    // Titles at this size, value labels a little smaller: never below the page's body text, however short the graph.
    property real police: Math.max(height / 40, 1.1 * styleGraphique.intBodyTxtSize)
    readonly property int labelPixelSize: Math.round(police * 0.8)
    readonly property real marginL: 6.5 * police
    readonly property real marginR: 2 * police
    readonly property real marginT: (inverseAxeY ? 4.5 : 2) * police
    readonly property real marginB: (inverseAxeY ? 2 : 4.5) * police
    readonly property real plotW: Math.max(width - marginL - marginR, 1)
    readonly property real plotH: Math.max(height - marginT - marginB, 1)

    function px(v) {
        return marginL + (v - plot.xo) * plotW / plot.dx;
    }

    function py(v) {
        var f = (v - plot.yo) * plotH / plot.dy;
        return inverseAxeY ? marginT + f : marginT + plotH - f;
    }

    function line(ctx, x1, y1, x2, y2) {
        ctx.beginPath();
        ctx.moveTo(x1, y1);
        ctx.lineTo(x2, y2);
        ctx.stroke();
    }

    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        ctx.fillStyle = "#2b2b37";
        ctx.fillRect(0, 0, width, height);
        if (!plot)
            return ;

        ctx.strokeStyle = "white";
        ctx.fillStyle = "white";
        ctx.lineWidth = 1;
        ctx.strokeRect(marginL, marginT, plotW, plotH);
        ctx.font = "bold " + Math.round(police) + "px sans-serif";
        ctx.textAlign = "center";
        ctx.fillText(axeXName, marginL + plotW / 2, inverseAxeY ? police * 1.2 : height - police * 0.6);
        ctx.save();
        ctx.translate(police * 1.2, marginT + plotH / 2);
        ctx.rotate(-Math.PI / 2);
        ctx.fillText(axeYName, 0, 0);
        ctx.restore();
        ctx.font = labelPixelSize + "px sans-serif";
        ctx.lineWidth = 0.2;
        var sx = plot.deltaMinX;
        for (var x = plot.firstTick(plot.xo, sx); x <= plot.xo + plot.dx + 1e-12; x += sx) {
            var gx = px(x);
            ctx.fillText(plot.tickText(x, sx), gx, inverseAxeY ? marginT - police * 0.5 : marginT + plotH + police);
            line(ctx, gx, marginT, gx, marginT + plotH);
        }
        ctx.textAlign = "right";
        var sy = plot.deltaMinY;
        for (var y = plot.firstTick(plot.yo, sy); y <= plot.yo + plot.dy + 1e-12; y += sy) {
            var gy = py(y);
            ctx.fillText(plot.tickText(y, sy), marginL - police * 0.3, gy + police * 0.3);
            line(ctx, marginL, gy, marginL + plotW, gy);
        }
        ctx.save();
        ctx.beginPath();
        ctx.rect(marginL, marginT, plotW, plotH);
        ctx.clip();
        // Probe lines.
        ctx.strokeStyle = "yellow";
        ctx.lineWidth = 1;
        ctx.setLineDash([4, 4]);
        var vertical = [qpf, probeRead ? tQpf : NaN, NaN, probeRead ? tQpf : NaN, probeRead ? tQpf : NaN][graph];
        var horizontal = [probeRead ? iAtm : NaN, qpf, NaN, NaN, probeRead ? zGel : NaN][graph];
        if (probed && vertical !== undefined && !isNaN(vertical))
            line(ctx, px(vertical), marginT, px(vertical), marginT + plotH);

        if (probed && horizontal !== undefined && !isNaN(horizontal))
            line(ctx, marginL, py(horizontal), marginL + plotW, py(horizontal));

        // Layer interfaces of the structure on the depth graphs, the material names between them.
        if (graph === 2 || graph === 4) {
            ctx.strokeStyle = "white";
            ctx.textAlign = "right";
            var layers = structModelG.layerBottoms();
            var depth = 0;
            for (var i = 0; i < layers.length; ++i) {
                var top = depth;
                depth = layers[i].bottom;
                line(ctx, marginL, py(depth), marginL + plotW, py(depth));
                ctx.fillText(layers[i].name, marginL + plotW - police, py((top + Math.min(depth, plot.yo + plot.dy)) / 2));
                if (layers[i].zpf)
                    ctx.fillText("Zpf", marginL + 4 * police, py(depth) - police * 0.3);

            }
        }
        ctx.setLineDash([]);
        // Curves.
        var data = plot.canvasData;
        var drawn = plot.drawnCurves();
        ctx.lineWidth = curveWidth;
        for (var c = 0; data && c < drawn.length; ++c) {
            var k = drawn[c].k;
            ctx.strokeStyle = drawn[c].colour;
            ctx.beginPath();
            for (var j = 0; j < data.getNbPP(k); ++j) {
                var cx = px(data.getXP(k, j));
                var cy = py(data.getYP(k, j));
                if (j === 0)
                    ctx.moveTo(cx, cy);
                else
                    ctx.lineTo(cx, cy);
            }
            ctx.stroke();
        }
        ctx.restore();
    }

    MouseArea {
        property real lastX: 0
        property real lastY: 0

        anchors.fill: parent
        enabled: root.active
        onPressed: {
            lastX = mouse.x;
            lastY = mouse.y;
        }
        onPositionChanged: {
            if (!(mouse.buttons & Qt.LeftButton))
                return ;

            var dy = (mouse.y - lastY) * root.plot.dy / root.plotH;
            root.plot.pan(-(mouse.x - lastX) * root.plot.dx / root.plotW, root.inverseAxeY ? -dy : dy);
            lastX = mouse.x;
            lastY = mouse.y;
        }
        onWheel: {
            var factor = wheel.angleDelta.y > 0 ? 0.98 : 1.02;
            var inLeft = wheel.x < root.marginL;
            var below = wheel.y > root.marginT + root.plotH;
            var x = root.plot.xo + (wheel.x - root.marginL) * root.plot.dx / root.plotW;
            var f = (wheel.y - root.marginT) / root.plotH;
            var y = root.plot.yo + (root.inverseAxeY ? f : 1 - f) * root.plot.dy;
            root.plot.zoom(factor, x, y, !inLeft, !below);
        }
    }

}
