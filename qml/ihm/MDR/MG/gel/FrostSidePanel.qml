import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import SchemaBands 1.0

// The side panel of the frost window: the schematic of the frost structure (one band per layer, the platform marked
// "Zpf ") and a reminder of the temperature model in force with the depth of the top of the platform.
Rectangle {
    id: root

    property bool open: true
    property bool specialModel: false
    readonly property var frostProject: mySession.getFrostProject()
    readonly property var tempModel: specialModel ? frostProject.getSpecialModel() : frostProject.getMirtDolveModel()
    // Bumped when the structure changes, so that the reminder graphs are drawn again.
    property int revision: 0
    readonly property real zDisplay: structModelG.depthZpf
    // Depth marks of the standard model's initial profile: the surface, the top of the platform, 10 m and 40 m below.
    // Written in the language's decimal mark, again when the language changes.
    readonly property var initialMarks: ["Z = 0" + traducteur.emptyString, "Z = " + said.cellFixed(zDisplay, 3) + " m", "Z = " + said.cellFixed(zDisplay + 10, 3) + " m", "Z = " + said.cellFixed(zDisplay + 40, 3) + " m"]

    signal toggled()

    color: myColor.colBackground
    clip: true

    MessageNumber {
        id: said
    }

    Connections {
        function onStructureChanged() {
            root.revision++;
        }

        target: structModelG
    }

    Button {
        id: handle

        objectName: "frostSchemaButton"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: styleGraphique.intObjHtr
        text: root.open ? qsTr("Schéma de structure") + traducteur.emptyString : ""
        font.pixelSize: styleGraphique.intBodyTxtSize
        icon.source: "../../../images/glow.png"
        icon.color: "transparent"
        onClicked: root.toggled()
    }

    // With more layers than lines of room, the bands keep a line of their label each and the drawing scrolls, its
    // bar in sight beside it, rather than cutting the lower layers off.
    Flickable {
        id: drawingView

        objectName: "frostSchemaView"
        visible: root.open
        anchors.top: handle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: reminder.top
        anchors.margins: styleGraphique.k
        contentWidth: width
        contentHeight: drawing.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: drawing

            // Each layer's band, at least a line of its label high, a very thick layer drawn no higher than a thick
            // one.
            readonly property var bandHeights: bands.heights(structModelG.bandWeights, drawingView.height - 5, 1.4 * styleGraphique.intBodyTxtSize)

            width: drawingView.width - (drawingBar.visible ? drawingBar.width : 0)

            Repeater {
                model: structModelG

                Rectangle {
                    readonly property bool last: model.layerIndex === structModelG.count - 1

                    objectName: "frostBand" + index
                    width: drawing.width
                    height: drawing.bandHeights.length > index ? drawing.bandHeights[index] : 0
                    color: "grey"
                    border.color: "black"

                    Image {
                        anchors.fill: parent
                        fillMode: Image.Tile
                        source: "../../../images/" + (["beton", "bitum", "gntSo", "plateForme", "trait"].indexOf(model.matTyp) >= 0 ? model.matTyp : "autre") + ".png"
                    }

                    Label {
                        objectName: "frostBandLabel" + index
                        anchors.centerIn: parent
                        width: parent.width - styleGraphique.k
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: model.frostName + " : " + said.cellFixed(100 * model.epaisseur, 1) + "cm" + traducteur.emptyString
                        color: "white"
                        style: Text.Outline
                        styleColor: "black"
                        font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                    }

                    Label {
                        objectName: "zpfMarker"
                        visible: model.zpf
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: styleGraphique.k
                        text: qsTr("Zpf ") + traducteur.emptyString
                        color: "yellow"
                        style: Text.Outline
                        styleColor: "black"
                        font.bold: true
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

            }

        }

        ScrollBar.vertical: ScrollBar {
            id: drawingBar

            objectName: "frostSchemaBar"
            policy: drawingView.height > 0 && drawingView.contentHeight > drawingView.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    SchemaBands {
        id: bands
    }

    Column {
        id: reminder

        visible: root.open
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        spacing: 0.5 * styleGraphique.k

        Label {
            width: parent.width
            text: qsTr("Courbes des températures") + traducteur.emptyString
            color: myColor.colTitre1F
            font.bold: true
            font.pixelSize: styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        Label {
            objectName: "modelName"
            width: parent.width
            text: (root.specialModel ? qsTr("Hypothèses spéciales") : qsTr("Modèle Mirt-Dolve")) + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        Label {
            width: parent.width
            text: qsTr("Températures initiales : θo = f(z)") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        ModelCurve {
            objectName: "initialCurve"
            visible: root.specialModel
            width: parent.width
            height: 0.14 * root.height
            model: root.tempModel
            table: "Init"
            depthDown: true
            xTitle: qsTr("Température Initiale (°C)") + traducteur.emptyString
            yTitle: qsTr("Profondeur (m)") + traducteur.emptyString
            revision: root.revision
        }

        // The standard model's initial profile is fixed: 1 °C at the surface rising to 14 °C 10 m below the top of
        // the platform, constant below; drawn as a schematic, not to scale.
        Canvas {
            id: initialSchematic

            // Its texts at 0.8 of this: never below the panel's small text.
            readonly property real police: Math.max(1.125 * styleGraphique.intBodyTxtSize, height / 8)
            readonly property int labelPixelSize: Math.round(0.8 * police)

            objectName: "initialSchematic"
            visible: !root.specialModel
            width: parent.width
            // Room for its four depth labels one under the other.
            height: Math.max(0.14 * root.height, 6.75 * styleGraphique.intBodyTxtSize)
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onVisibleChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                var marks = root.initialMarks;
                var left = 0.45 * width;
                var right = width - 2.5 * police;
                var ys = [0.6 * police, 0.3 * height, 0.65 * height, height - 0.4 * police];
                ctx.font = labelPixelSize + "px sans-serif";
                ctx.fillStyle = myColor.colForeground;
                ctx.strokeStyle = myColor.colForeground;
                ctx.lineWidth = 1;
                ctx.textAlign = "right";
                for (var i = 0; i < 4; ++i) {
                    ctx.fillText(marks[i], left - 3, ys[i] + 0.3 * police);
                    ctx.beginPath();
                    ctx.moveTo(left, ys[i]);
                    ctx.lineTo(right, ys[i]);
                    ctx.stroke();
                }
                ctx.textAlign = "left";
                // The spans below the Zpf mark, clear of it on a short panel.
                ctx.fillText(qsTr("10 m"), right + 2, Math.max((ys[1] + ys[2]) / 2, ys[1] + 1.1 * police));
                ctx.fillText(qsTr("30 m"), right + 2, (ys[2] + ys[3]) / 2 + 0.3 * police);
                var x1 = left + 0.05 * (right - left);
                var x14 = left + 0.75 * (right - left);
                // The temperatures beside the profile, between the depth marks rather than on them: "1°C" right of
                // the sloping part below the surface, "14°C" right of the constant part.
                var y1 = (ys[0] + ys[1]) / 2 + 0.3 * police;
                ctx.fillText("1°C", x1 + (x14 - x1) * (y1 - ys[0]) / (ys[2] - ys[0]) + 3, y1);
                ctx.fillText("14°C", x14 + 3, ys[2] - 0.3 * police);
                ctx.fillStyle = "orange";
                ctx.fillText("Zpf", right + 2, ys[1] + 0.3 * police);
                ctx.strokeStyle = "red";
                ctx.lineWidth = 1.5;
                ctx.beginPath();
                ctx.moveTo(x1, ys[0]);
                ctx.lineTo(x14, ys[2]);
                ctx.lineTo(x14, ys[3]);
                ctx.stroke();
            }

            Connections {
                function onRevisionChanged() {
                    initialSchematic.requestPaint();
                }

                function onInitialMarksChanged() {
                    initialSchematic.requestPaint();
                }

                target: root
            }

        }

        Label {
            width: parent.width
            text: qsTr("Température à la surface (z = 0)") + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        ModelCurve {
            objectName: "surfaceCurve"
            width: parent.width
            height: 0.14 * root.height
            model: root.tempModel
            table: "Surface"
            xTitle: qsTr("Temps (heures)") + traducteur.emptyString
            yTitle: qsTr("θsurface (°C)") + traducteur.emptyString
            revision: root.revision
        }

        Label {
            objectName: "baseLabel"
            width: parent.width
            text: qsTr("Température à la base (z = ") + said.cellFixed(root.zDisplay + 40, 3) + "m)" + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
            wrapMode: Text.WordWrap
        }

        ModelCurve {
            objectName: "baseCurve"
            width: parent.width
            height: 0.14 * root.height
            model: root.tempModel
            table: "Base"
            xTitle: qsTr("Temps (heures)") + traducteur.emptyString
            yTitle: qsTr("θbase (°C)") + traducteur.emptyString
            revision: root.revision
        }

        Label {
            objectName: "zpfDepth"
            width: parent.width
            text: "Zpf : Z = " + said.cellFixed(root.zDisplay, 3) + " m" + traducteur.emptyString
            color: myColor.colForeground
            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
        }

    }

}
