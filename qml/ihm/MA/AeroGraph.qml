import QtQuick 2.15

// A plain curve graph: the curves given as {x, y, color} lists, scaled to their common bounds, with the axis names
// and the bounds written at the ends of the axes.
Canvas {
    id: root

    property var curves: []
    property string xLabel: ""
    property string yLabel: ""
    property bool invertY: false
    readonly property real margin: 10 * styleGraphique.k

    function bounds() {
        var minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
        for (var i = 0; i < curves.length; ++i) {
            var c = curves[i];
            for (var j = 0; j < c.x.length; ++j) {
                minX = Math.min(minX, c.x[j]);
                maxX = Math.max(maxX, c.x[j]);
                minY = Math.min(minY, c.y[j]);
                maxY = Math.max(maxY, c.y[j]);
            }
        }
        return {
            "x": aeroScreens.axisRange(minX, maxX),
            "y": aeroScreens.axisRange(minY, maxY)
        };
    }

    onCurvesChanged: requestPaint()
    // The axis names and values are written when the graph is drawn: one changed draws it again, and so does another
    // language, whose decimal mark the values take.
    onXLabelChanged: requestPaint()
    onYLabelChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        var b = bounds();
        var w = width - 2 * margin, h = height - 2 * margin;
        if (w <= 0 || h <= 0)
            return ;

        var px = function px(v) {
            return margin + (v - b.x[0]) / (b.x[1] - b.x[0]) * w;
        };
        var py = function py(v) {
            var t = (v - b.y[0]) / (b.y[1] - b.y[0]);
            return invertY ? margin + t * h : margin + (1 - t) * h;
        };
        ctx.strokeStyle = myColor.colForeground;
        ctx.lineWidth = 1;
        ctx.strokeRect(margin, margin, w, h);
        ctx.fillStyle = myColor.colForeground;
        ctx.font = Math.round(styleGraphique.intBodyTxtSize) + "px sans-serif";
        // A bound that is rounding noise beside the axis' span reads 0, not "-1.23e-17".
        var tick = function tick(v, span) {
            return aeroScreens.withLanguageMark(Number(Math.abs(v) < 1e-09 * Math.abs(span) ? 0 : v).toPrecision(3));
        };
        var spanX = b.x[1] - b.x[0], spanY = b.y[1] - b.y[0];
        ctx.fillText(tick(b.x[0], spanX), margin, height - margin / 3);
        ctx.fillText(tick(b.x[1], spanX), margin + w - 4 * styleGraphique.k, height - margin / 3);
        ctx.fillText(xLabel, margin + w / 2, height - margin / 3);
        ctx.fillText(tick(invertY ? b.y[0] : b.y[1], spanY), 1, margin + 3 * styleGraphique.k);
        ctx.fillText(tick(invertY ? b.y[1] : b.y[0], spanY), 1, margin + h);
        ctx.fillText(yLabel, 1, margin - 2 * styleGraphique.k);
        // The curves stay inside the frame: a point at the end of an axis is drawn on the frame's edge, and the
        // stroke's half beyond it, or a sharp peak's mitred tip, is cut there. Round joins keep a peak's tip at its
        // point.
        ctx.save();
        ctx.beginPath();
        ctx.rect(margin, margin, w, h);
        ctx.clip();
        ctx.lineJoin = "round";
        for (var i = 0; i < curves.length; ++i) {
            var c = curves[i];
            if (c.x.length === 0)
                continue;

            ctx.strokeStyle = c.color;
            ctx.lineWidth = 2;
            ctx.beginPath();
            ctx.moveTo(px(c.x[0]), py(c.y[0]));
            for (var j = 1; j < c.x.length; ++j) ctx.lineTo(px(c.x[j]), py(c.y[j]))
            ctx.stroke();
        }
        ctx.restore();
    }

    Connections {
        function onLanguageChanged() {
            root.requestPaint();
        }

        target: traducteur
    }

}
