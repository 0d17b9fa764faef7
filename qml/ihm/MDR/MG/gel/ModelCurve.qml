import MessageNumber 1.0
import QtQuick 2.15

// One small graph of the temperature model reminder: a table of the model joined in order, both axes from
// floor(minimum) - 1 to ceil(maximum) + 1, nine value labels on the vertical axis and six on the horizontal one, each
// axis with its title.
Canvas {
    id: root

    property var model
    // "Surface", "Base" or "Init": which table of the model.
    property string table: "Surface"
    // A profile in depth: the table's first column (the depth) runs down the vertical axis and its second (the
    // temperature) along the horizontal one, as a profile is read. Otherwise the first column runs along.
    property bool depthDown: false
    property string xTitle: ""
    property string yTitle: ""
    property int revision: 0
    // What was last drawn, for the tests: the values of the vertical axis's marks from top to bottom, those of the
    // horizontal axis's from left to right with the texts written at them, and the table's points as placed ({x, y}
    // in the graph's pixels).
    property var verticalValues: []
    property var horizontalValues: []
    property var horizontalLabels: []
    property var points: []
    // The size of the value labels and titles: never below the panel's small text, however short the graph.
    readonly property int labelPixelSize: Math.round(Math.max(0.9 * styleGraphique.intBodyTxtSize, height / 15))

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
        verticalValues = [];
        horizontalValues = [];
        horizontalLabels = [];
        points = [];
        if (n < 1)
            return ;

        // The table's column drawn along, and the one drawn up (or down, for a depth).
        var alongColumn = depthDown ? "Y" : "X";
        var upColumn = depthDown ? "X" : "Y";
        var x0 = Math.floor(model["get" + alongColumn + "Min" + table]()) - 1;
        var x1 = Math.ceil(model["get" + alongColumn + "Max" + table]()) + 1;
        var y0 = Math.floor(model["get" + upColumn + "Min" + table]()) - 1;
        var y1 = Math.ceil(model["get" + upColumn + "Max" + table]()) + 1;
        // Pixels from the top of the plot of a value of the vertical axis: a depth grows downwards.
        var fromTop = function fromTop(v, h) {
            return depthDown ? root.along(v, y0, y1, h) : h - root.along(v, y0, y1, h);
        };
        ctx.font = labelPixelSize + "px sans-serif";
        // The margins hold the value labels, the vertical axis's title above the graph and the horizontal axis's
        // title below its labels.
        var police = labelPixelSize;
        var yLabels = [];
        var marginL = 0;
        for (var i = 0; i < 9; ++i) {
            yLabels.push(said.cellFixed(y0 + i * (y1 - y0) / 8, 2));
            marginL = Math.max(marginL, ctx.measureText(yLabels[i]).width);
        }
        marginL += 0.4 * police;
        // Six marks over fewer than five units fall less than a unit apart (a one-point profile spans two): they are
        // written with their decimal, exact at a fifth of a whole span, so that no two read the same.
        var alongDecimals = x1 - x0 < 5 ? 1 : 0;
        var lastX = said.cellFixed(x1, alongDecimals);
        var marginR = 2;
        var marginT = 1.6 * police;
        var marginB = 2.4 * police;
        var w = Math.max(1, width - marginL - marginR);
        var h = Math.max(1, height - marginT - marginB);
        ctx.strokeStyle = myColor.colForeground;
        ctx.fillStyle = myColor.colForeground;
        ctx.lineWidth = 1;
        ctx.strokeRect(marginL, marginT, w, h);
        ctx.textAlign = "right";
        // Nine value marks on the vertical axis; on a short graph only every second, fourth or the two ends are
        // written, so that the labels never run into each other.
        var crowding = 8.8 * police / h;
        var everyY = crowding <= 1 ? 1 : (crowding <= 2 ? 2 : (crowding <= 4 ? 4 : 8));
        var marked = [];
        for (var yi = 0; yi < 9; yi += everyY) {
            var yv = y0 + yi * (y1 - y0) / 8;
            ctx.fillText(yLabels[yi], marginL - 0.3 * police, (marginT + fromTop(yv, h)) + police * 0.35);
            marked.push(yv);
        }
        verticalValues = depthDown ? marked : marked.reverse();
        // The first horizontal label starts at the axis and the last ends at it, clear of the vertical labels and
        // of the panel's edge; those between are centred on their marks.
        var everyX = w / 5 >= ctx.measureText(lastX).width + police ? 1 : 5;
        var alongMarks = [];
        var alongLabels = [];
        for (var j = 0; j < 6; j += everyX) {
            var xv = x0 + j * (x1 - x0) / 5;
            ctx.textAlign = j === 0 ? "left" : (j === 5 ? "right" : "center");
            alongLabels.push(said.cellFixed(xv, alongDecimals));
            ctx.fillText(alongLabels[alongLabels.length - 1], (marginL + root.along(xv, x0, x1, w)), marginT + h + police);
            alongMarks.push(xv);
        }
        horizontalValues = alongMarks;
        horizontalLabels = alongLabels;
        ctx.textAlign = "center";
        ctx.font = "bold " + labelPixelSize + "px sans-serif";
        ctx.fillText(xTitle, marginL + w / 2, marginT + h + 2.15 * police);
        // The graph is too short for a title along its vertical axis: it is written above the axis.
        ctx.textAlign = "left";
        ctx.fillText(yTitle, 2, 1.1 * police);
        ctx.strokeStyle = "red";
        ctx.lineWidth = 1.5;
        ctx.beginPath();
        var placed = [];
        for (var k = 0; k < n; ++k) {
            var cx = marginL + root.along(model["getTabTemp" + table](k, depthDown ? 1 : 0), x0, x1, w);
            var cy = marginT + fromTop(model["getTabTemp" + table](k, depthDown ? 0 : 1), h);
            if (k === 0)
                ctx.moveTo(cx, cy);
            else
                ctx.lineTo(cx, cy);
            placed.push({
                "x": cx,
                "y": cy
            });
        }
        ctx.stroke();
        points = placed;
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
