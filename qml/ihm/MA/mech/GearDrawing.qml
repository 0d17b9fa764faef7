import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The gear of an aircraft seen from above, wheels to scale, the direction of travel downwards. Its settings
// ("Paramétrage du volet") show or hide the wheels, the rolling axes (one line along the travel through each wheel
// track) and the nose gear. The wheel under the pointer is named; two wheels clicked in turn are measured.
// A whole aircraft drawn in a side panel leaves a tyre a pixel or two wide: a wheel is then drawn a little larger
// than to scale, as large as its neighbours leave room for, so that every wheel reads as a wheel.
ColumnLayout {
    id: root

    // The aircraft drawn, null for none.
    property var avion: null
    property alias hovered: canvas.hovered
    property alias picked: canvas.picked
    property alias showWheels: wheelsBox.checked
    property alias showAxes: axesBox.checked
    property alias showNose: noseBox.checked

    function refresh() {
        canvas.picked = [];
        canvas.hovered = -1;
        canvas.requestPaint();
    }

    // The first wheel of the list that is drawn: the nose wheels come first and are left out when hidden.
    function firstWheel() {
        return avion && !showNose ? Math.min(avion.getNbRouesNez(), avion.getNbCharges()) : 0;
    }

    spacing: styleGraphique.k
    onAvionChanged: refresh()
    onShowWheelsChanged: canvas.requestPaint()
    onShowAxesChanged: canvas.requestPaint()
    onShowNoseChanged: refresh()

    MessageNumber {
        id: said
    }

    Label {
        Layout.fillWidth: true
        text: qsTr("Paramétrage du volet") + traducteur.emptyString
        font.bold: true
        font.pixelSize: styleGraphique.intBodyTxtSize
        elide: Text.ElideRight
    }

    Flow {
        Layout.fillWidth: true

        CheckBox {
            id: wheelsBox

            objectName: "gearWheels"
            checked: true
            text: qsTr("roues") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            height: styleGraphique.intObjHtr
        }

        CheckBox {
            id: axesBox

            objectName: "gearAxes"
            checked: false
            text: qsTr("axes de rlt") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            height: styleGraphique.intObjHtr
        }

        CheckBox {
            id: noseBox

            objectName: "gearNose"
            checked: true
            text: qsTr("atterrisseur de nez") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            height: styleGraphique.intObjHtr
        }

    }

    Canvas {
        id: canvas

        property real minX: 0
        property real minY: 0
        // Where the drawing puts (minY, minX): the gear is centred in the canvas.
        property real originX: 5
        property real originY: 5
        property real scale: 1
        property int hovered: -1
        property var picked: []
        // The radius each drawn wheel is given (px), by wheel index; 0 for a wheel not drawn.
        property var radii: []
        // What the last paint drew, for the tests: wheels and rolling axes.
        property int wheelsDrawn: 0
        property int axesDrawn: 0
        // The smallest radius a wheel is drawn with where its neighbours leave room (px).
        readonly property real legibleRadius: 6

        // The drawn wheel under a canvas point, -1 when none.
        function wheelAt(mx, my) {
            var a = root.avion;
            if (!root.showWheels)
                return -1;

            for (var i = root.firstWheel(); a && i < a.getNbCharges(); ++i) {
                var c = a.getCharge(i);
                var dx = originX + (c.getY() - minY) * scale - mx;
                var dy = originY + (c.getX() - minX) * scale - my;
                if (Math.sqrt(dx * dx + dy * dy) <= Math.max(radii[i] || 0, legibleRadius))
                    return i;

            }
            return -1;
        }

        function wheelText(i) {
            var c = root.avion.getCharge(i);
            return "N : " + (i + 1) + "\nX : " + said.cellFixed(c.getX(), 3) + "\nY : " + said.cellFixed(c.getY(), 3) + "\nP : " + said.cellFixed(c.getP(), 3) + "\nF : " + said.cellFixed(c.getF(), 0) + "\nR : " + said.cellFixed(c.getRx(), 3);
        }

        function measureText() {
            if (picked.length === 0 || !root.avion)
                return "";

            var text = wheelText(picked[0]);
            if (picked.length === 2) {
                var a = root.avion.getCharge(picked[0]);
                var b = root.avion.getCharge(picked[1]);
                var dx = b.getX() - a.getX(), dy = b.getY() - a.getY();
                text += "\n\n" + wheelText(picked[1]) + "\n\nD : " + said.cellFixed(Math.sqrt(dx * dx + dy * dy), 3) + "\nDx : " + said.cellFixed(Math.abs(dx), 3) + "\nDy : " + said.cellFixed(Math.abs(dy), 3);
            }
            return text;
        }

        objectName: "gearDrawing"
        Layout.fillWidth: true
        Layout.fillHeight: true
        // Drawn again at its new size: a canvas keeps the picture of its last paint and stretches it.
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        // The wheel under the pointer and the measured ones are drawn apart.
        onHoveredChanged: requestPaint()
        onPickedChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            wheelsDrawn = 0;
            axesDrawn = 0;
            var a = root.avion;
            var first = root.firstWheel();
            if (!a || a.getNbCharges() <= first)
                return ;

            var minX = 1e+09, maxX = -1e+09, minY = 1e+09, maxY = -1e+09;
            for (var i = first; i < a.getNbCharges(); ++i) {
                var c = a.getCharge(i);
                minX = Math.min(minX, c.getX() - c.getRx());
                maxX = Math.max(maxX, c.getX() + c.getRx());
                minY = Math.min(minY, c.getY() - c.getRx());
                maxY = Math.max(maxY, c.getY() + c.getRx());
            }
            var scale = Math.min((width - 10) / Math.max(maxY - minY, 0.1), (height - 10) / Math.max(maxX - minX, 0.1));
            canvas.minX = minX;
            canvas.minY = minY;
            canvas.scale = scale;
            var ox = (width - (maxY - minY) * scale) / 2;
            var oy = (height - (maxX - minX) * scale) / 2;
            originX = ox;
            originY = oy;
            if (root.showAxes) {
                // One rolling axis per wheel track: wheels on one line of travel share it.
                var tracks = [];
                for (var t = first; t < a.getNbCharges(); ++t) {
                    var y = Math.round(a.getCharge(t).getY() * 1000) / 1000;
                    if (tracks.indexOf(y) < 0)
                        tracks.push(y);

                }
                ctx.strokeStyle = myColor.colForeground;
                ctx.lineWidth = 1;
                ctx.setLineDash([4, 3]);
                for (var k = 0; k < tracks.length; ++k) {
                    var px = ox + (tracks[k] - minY) * scale;
                    ctx.beginPath();
                    ctx.moveTo(px, 0);
                    ctx.lineTo(px, height);
                    ctx.stroke();
                }
                axesDrawn = tracks.length;
            }
            // A wheel is drawn to scale, or with the legible radius where the nearest other wheel leaves room for it:
            // drawn larger than to scale, it never reaches its neighbour.
            var r = [];
            for (var m = 0; m < a.getNbCharges(); ++m) {
                if (m < first) {
                    r.push(0);
                    continue;
                }
                var cm = a.getCharge(m);
                var nearest = Infinity;
                for (var o = first; o < a.getNbCharges(); ++o) {
                    if (o !== m)
                        nearest = Math.min(nearest, Math.sqrt(Math.pow(a.getCharge(o).getX() - cm.getX(), 2) + Math.pow(a.getCharge(o).getY() - cm.getY(), 2)) * scale);

                }
                // Nor does a wheel drawn to scale reach it, its outline (half a pixel beyond the radius) included: at a
                // small scale two close wheels, antialiased, read as one.
                r.push(Math.max(0.5, Math.min(Math.max(cm.getRx() * scale, Math.min(legibleRadius, 0.35 * nearest), 1), 0.4 * nearest - 0.5)));
            }
            radii = r;
            if (root.showWheels) {
                ctx.lineWidth = 1;
                ctx.strokeStyle = myColor.colForeground;
                for (var j = first; j < a.getNbCharges(); ++j) {
                    var w = a.getCharge(j);
                    ctx.fillStyle = j === hovered || picked.indexOf(j) >= 0 ? myColor.colForeground : myColor.colAccent;
                    ctx.beginPath();
                    ctx.arc(ox + (w.getY() - minY) * scale, oy + (w.getX() - minX) * scale, r[j], 0, 2 * Math.PI);
                    ctx.fill();
                    ctx.stroke();
                }
                wheelsDrawn = a.getNbCharges() - first;
            }
        }

        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
            onPositionChanged: canvas.hovered = canvas.wheelAt(mouse.x, mouse.y)
            onExited: canvas.hovered = -1
            onClicked: {
                var i = canvas.wheelAt(mouse.x, mouse.y);
                if (i < 0)
                    canvas.picked = [];
                else
                    canvas.picked = canvas.picked.length === 1 && canvas.picked[0] !== i ? [canvas.picked[0], i] : [i];
            }
        }

        Label {
            objectName: "wheelInfo"
            anchors.top: parent.top
            anchors.left: parent.left
            visible: text !== ""
            text: (canvas.hovered >= 0 && root.avion ? " x = " + said.cellFixed(root.avion.getCharge(canvas.hovered).getX(), 3) + "\n y = " + said.cellFixed(root.avion.getCharge(canvas.hovered).getY(), 3) + qsTr("\n Roue ") + (canvas.hovered + 1) : canvas.measureText()) + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            color: myColor.colForeground
        }

        Label {
            objectName: "gearNone"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.avion
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Aucun avion choisi : cochez une ligne du trafic pour voir son atterrisseur.") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            color: myColor.colForeground
        }

    }

}
