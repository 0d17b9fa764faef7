import CurvePlot 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.15

// The curve window: the stored depth curves of the dense calculation, ticked to be drawn against depth with zoom, pan,
// grid and the layer boundaries of the structure. The plot arithmetic lives in CurvePlot.
ApplicationWindow {
    id: root

    property real listWidth: 0.8 * styleGraphique.intObjLrg
    property bool listOpen: true
    property real police: Math.max(canvas.height / 44, 6)
    readonly property real marginL: 6.5 * police
    readonly property real marginR: 2 * police
    readonly property real marginT: 2 * police
    readonly property real marginB: 4.5 * police
    readonly property real plotW: Math.max(canvas.width - marginL - marginR, 1)
    readonly property real plotH: Math.max(canvas.height - marginT - marginB, 1)
    property int colourRow: -1

    // The name drawn beside each layer of the structure, in the language shown.
    function layerLabels() {
        var names = [];
        var s = project.getStruct(0);
        for (var i = 0; s && i < s.getLayerNb(); ++i) names.push(s.getLayer(i).shownMateriau())
        return names;
    }

    function toPixelX(v) {
        return marginL + (v - plot.xo) * plotW / plot.dx;
    }

    function toPixelY(v) {
        return marginT + (v - plot.yo) * plotH / plot.dy;
    }

    objectName: "courbe2D"
    title: "VOREL-MIRT " + myVersion.version_windowTitle
    width: Math.min(200 * styleGraphique.k, Screen.desktopAvailableWidth)
    height: Math.min(130 * styleGraphique.k, Screen.desktopAvailableHeight)
    onVisibleChanged: {
        if (visible)
            plot.refreshList();

    }
    onClosing: {
        plot.pltInit();
        root.destroy();
    }

    CurvePlot {
        id: plot

        objectName: "curvePlot"
        canvasData: project.get2DData()
        onViewChanged: canvas.requestPaint()
        onCurvesChanged: canvas.requestPaint()
    }

    ColorDialog {
        id: colourDialog

        onAccepted: plot.setColour(root.colourRow, color)
    }

    Rectangle {
        id: listPanel

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: root.listOpen ? root.listWidth : 8 * styleGraphique.k
        color: myColor.colBackground

        Button {
            id: fold

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: styleGraphique.intObjHtr
            text: root.listOpen ? qsTr("Choix des courbes") + traducteur.emptyString : "»"
            font.pixelSize: styleGraphique.intBodyTxtSize
            onClicked: root.listOpen = !root.listOpen
        }

        ListView {
            id: curveList

            objectName: "curveList"
            visible: root.listOpen
            anchors.top: fold.bottom
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            model: plot.curves

            // The list is longer than the window as soon as both densities of curves are stored: its bar is always
            // shown then, not only while it moves.
            ScrollBar.vertical: ScrollBar {
                id: curveBar

                objectName: "curveListBar"
                policy: curveList.contentHeight > curveList.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            delegate: Row {
                width: curveList.width - (curveBar.visible ? curveBar.width : 0)
                spacing: styleGraphique.k

                CheckBox {
                    objectName: "curveBox" + index
                    width: parent.width - 6 * styleGraphique.k
                    checked: modelData.rang !== 999999
                    text: modelData.titre + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onToggled: plot.setSelected(index, checked)
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 3 * styleGraphique.k
                    height: width
                    visible: modelData.rang !== 999999
                    color: modelData.couleur

                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.colourRow = index;
                            colourDialog.open();
                        }
                    }

                }

            }

        }

        MouseArea {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: styleGraphique.k
            visible: root.listOpen
            cursorShape: Qt.SizeHorCursor
            onPositionChanged: root.listWidth = Math.max(30, Math.min(styleGraphique.intObjLrg, root.listWidth + mouse.x))
        }

    }

    // The depth axis is named when the graph is drawn: a change of language draws it again.
    Connections {
        function onLanguageChanged() {
            canvas.requestPaint();
        }

        target: traducteur
    }

    Canvas {
        id: canvas

        objectName: "curveCanvas"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: listPanel.right
        anchors.right: parent.right
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.fillStyle = "#2b2b37";
            ctx.fillRect(0, 0, width, height);
            var data = plot.canvasData;
            ctx.strokeStyle = "white";
            ctx.fillStyle = "white";
            ctx.lineWidth = 1;
            ctx.strokeRect(root.marginL, root.marginT, root.plotW, root.plotH);
            // Calibri where it is installed, else its metric twin Carlito: the canvas warns about a family list
            // in which no family is known, so a generic family closes the list.
            ctx.font = "bold " + Math.round(root.police) + "px calibri, Carlito, sans-serif";
            ctx.save();
            ctx.translate(root.police * 1.2, root.marginT + root.plotH / 2);
            ctx.rotate(-Math.PI / 2);
            ctx.textAlign = "center";
            ctx.fillText(qsTr("Profondeur (m)") + traducteur.emptyString, 0, 0);
            ctx.restore();
            ctx.font = Math.round(root.police * 0.8) + "px calibri, Carlito, sans-serif";
            // Graduations and grid.
            ctx.textAlign = "center";
            var sx = plot.deltaMinX;
            for (var x = plot.firstTick(plot.xo, sx); x <= plot.xo + plot.dx + 1e-12; x += sx) {
                var px = root.toPixelX(x);
                if (px > width - root.marginR)
                    break;

                ctx.fillText(plot.tickText(x, sx), px, root.marginT + root.plotH + root.police);
                ctx.strokeStyle = "white";
                ctx.lineWidth = 0.2;
                ctx.beginPath();
                ctx.moveTo(px, root.marginT);
                ctx.lineTo(px, root.marginT + root.plotH);
                ctx.stroke();
            }
            ctx.textAlign = "right";
            var sy = plot.deltaMinY;
            for (var y = plot.firstTick(plot.yo, sy); y <= plot.yo + plot.dy + 1e-12; y += sy) {
                var py = root.toPixelY(y);
                ctx.fillText(plot.tickText(y, sy), root.marginL - root.police * 0.3, py + root.police * 0.3);
                ctx.beginPath();
                ctx.moveTo(root.marginL, py);
                ctx.lineTo(root.marginL + root.plotW, py);
                ctx.stroke();
            }
            if (!data)
                return ;

            // Curves, each a polyline with a cross at every point.
            ctx.save();
            ctx.beginPath();
            ctx.rect(root.marginL, root.marginT, root.plotW, root.plotH);
            ctx.clip();
            var drawn = plot.drawnCurves();
            for (var c = 0; c < drawn.length; ++c) {
                var k = drawn[c].k;
                ctx.strokeStyle = drawn[c].colour;
                ctx.lineWidth = 1;
                ctx.beginPath();
                for (var j = 0; j < data.getNbPP(k); ++j) {
                    var cx = root.toPixelX(data.getYP(k, j));
                    var cy = root.toPixelY(data.getXP(k, j));
                    if (j === 0)
                        ctx.moveTo(cx, cy);
                    else
                        ctx.lineTo(cx, cy);
                }
                ctx.stroke();
                for (var m = 0; m < data.getNbPP(k); ++m) {
                    var mx = root.toPixelX(data.getYP(k, m));
                    var my = root.toPixelY(data.getXP(k, m));
                    ctx.beginPath();
                    ctx.moveTo(mx - 5, my - 5);
                    ctx.lineTo(mx + 5, my + 5);
                    ctx.moveTo(mx - 5, my + 5);
                    ctx.lineTo(mx + 5, my - 5);
                    ctx.stroke();
                }
            }
            // Layer boundaries of the structure with the material names.
            ctx.strokeStyle = "white";
            ctx.fillStyle = "white";
            ctx.textAlign = "right";
            var depth = 0;
            var s = project.getStruct(0);
            var names = root.layerLabels();
            for (var i = 0; s && i < s.getLayerNb(); ++i) {
                var top = depth;
                depth += s.getLayer(i).getEpaisseur();
                var visTop = Math.max(top, plot.yo);
                var visBottom = Math.min(depth, plot.yo + plot.dy);
                if (top >= plot.yo && top <= plot.yo + plot.dy) {
                    ctx.setLineDash(i === 0 ? [] : [width / 100, width / 100]);
                    ctx.beginPath();
                    ctx.moveTo(root.marginL, root.toPixelY(top));
                    ctx.lineTo(root.marginL + root.plotW, root.toPixelY(top));
                    ctx.stroke();
                }
                if (visBottom > visTop)
                    ctx.fillText(names[i], root.marginL + root.plotW - root.police, root.toPixelY((visTop + visBottom) / 2));

            }
            ctx.setLineDash([]);
            ctx.restore();
        }

        MouseArea {
            property real lastX: 0
            property real lastY: 0

            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: {
                lastX = mouse.x;
                lastY = mouse.y;
            }
            onClicked: {
                if (mouse.button === Qt.RightButton)
                    plot.pltInit();

            }
            onPositionChanged: {
                if (!(mouse.buttons & Qt.LeftButton))
                    return ;

                plot.pan(-(mouse.x - lastX) * plot.dx / root.plotW, -(mouse.y - lastY) * plot.dy / root.plotH);
                lastX = mouse.x;
                lastY = mouse.y;
            }
            onWheel: {
                var factor = wheel.angleDelta.y > 0 ? 0.98 : 1 / 0.98;
                var inAxis = wheel.x < root.marginL;
                var inTop = wheel.y < 2.5 * root.marginT;
                var px = plot.xo + (wheel.x - root.marginL) * plot.dx / root.plotW;
                var py = plot.yo + (wheel.y - root.marginT) * plot.dy / root.plotH;
                plot.zoom(factor, px, py, !inAxis, !inTop);
            }
        }

    }

}
