import QtQuick 2.15

// One small graph of the temperature model reminder: a table of the model joined in order, both axes from
// floor(minimum) - 1 to ceil(maximum) + 1, nine value labels on the vertical axis and six on the horizontal one, each
// axis with its title.
Canvas {
    id: root

    property var model
    // "Surface", "Base" or "Init": which table of the model.
    property string table: "Surface"
    property string xTitle: ""
    property string yTitle: ""
    property int revision: 0
    readonly property real police: Math.max(8, height / 12)
    readonly property real marginL: 4.5 * police
    readonly property real marginB: 2.9 * police
    readonly property real marginT: 1.6 * police
    readonly property real marginR: 0.8 * police

    // Distance along an axis of length `length` spanning lo..hi.
    function along(v, lo, hi, length) {
        return (v - lo) * length / (hi - lo);
    }

    onRevisionChanged: requestPaint()
    onXTitleChanged: requestPaint()
    onYTitleChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onPaint: {
        var ctx = getContext("2d");
        ctx.reset();
        if (!model)
            return ;

        var n = model["getPoints" + table + "Nb"]();
        if (n < 1)
            return ;

        var x0 = Math.floor(model["getXMin" + table]()) - 1;
        var x1 = Math.ceil(model["getXMax" + table]()) + 1;
        var y0 = Math.floor(model["getYMin" + table]()) - 1;
        var y1 = Math.ceil(model["getYMax" + table]()) + 1;
        var w = Math.max(1, width - marginL - marginR);
        var h = Math.max(1, height - marginT - marginB);
        ctx.strokeStyle = myColor.colForeground;
        ctx.fillStyle = myColor.colForeground;
        ctx.lineWidth = 1;
        ctx.strokeRect(marginL, marginT, w, h);
        ctx.font = Math.round(police * 0.8) + "px sans-serif";
        ctx.textAlign = "right";
        // Nine value marks on the vertical axis; on a short graph only every second or fourth is written, so that
        // the labels never run into each other.
        var everyY = h / 8 >= police ? 1 : (h / 4 >= police ? 2 : 4);
        for (var i = 0; i < 9; i += everyY) {
            var yv = y0 + i * (y1 - y0) / 8;
            ctx.fillText(yv.toFixed(2), marginL - 2, (marginT + h - root.along(yv, y0, y1, h)) + police * 0.3);
        }
        ctx.textAlign = "center";
        var everyX = w / 5 >= 3 * police ? 1 : 5;
        for (var j = 0; j < 6; j += everyX) {
            var xv = x0 + j * (x1 - x0) / 5;
            ctx.fillText(xv.toFixed(0), (marginL + root.along(xv, x0, x1, w)), marginT + h + police);
        }
        ctx.font = "bold " + Math.round(police * 0.8) + "px sans-serif";
        ctx.fillText(xTitle, marginL + w / 2, marginT + h + 2.1 * police);
        // The graph is too short for a title along its vertical axis: it is written above the axis.
        ctx.textAlign = "left";
        ctx.fillText(yTitle, 2, 0.9 * police);
        ctx.strokeStyle = "red";
        ctx.lineWidth = 1.5;
        ctx.beginPath();
        for (var k = 0; k < n; ++k) {
            var cx = marginL + root.along(model["getTabTemp" + table](k, 0), x0, x1, w);
            var cy = marginT + h - root.along(model["getTabTemp" + table](k, 1), y0, y1, h);
            if (k === 0)
                ctx.moveTo(cx, cy);
            else
                ctx.lineTo(cx, cy);
        }
        ctx.stroke();
    }
}
