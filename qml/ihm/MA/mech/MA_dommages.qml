import "../"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The damage page: across the pavement, the cumulated damage and each aircraft's, on the plane of a chosen layer (and
// optionally a second one), with or without wander, the RseR found and the largest damage shown.
Item {
    id: root

    readonly property var project: mdr_win.project
    // The calculated planes as {layer, material, lower}, and the aircraft of the traffic by name; the lists and the
    // graph's title below are read from them in the language shown.
    property var calculated: []
    property var aircraftNames: []
    readonly property var planes: calculated.map(function(p) {
        return (p.layer + 1) + "- " + p.material + " " + (p.lower ? qsTr("plan inférieur") : qsTr("plan supérieur")) + traducteur.emptyString;
    })
    readonly property var entries: [qsTr("Dommages Cumulés") + traducteur.emptyString].concat(aircraftNames)
    property var shown: [true]
    property bool balayage: false
    property int plane1: 0
    property int plane2: -1
    property var drawn: []
    property real maxShown: 0
    // The RseR found, as {value, searched, statique}, for its label; none before a calculation.
    property var rser: null
    readonly property string rserText: rser ? aeroScreens.withLanguageMark(aeroScreens.rserLabel(rser.value, rser.searched, rser.statique)) + traducteur.emptyString : ""
    // Whether the traffic of the damage shown moves at all: without movement its damage is 0 everywhere.
    property bool moving: true
    // An export was said below the side panel's fold: the line is brought into sight once the panel has room for it.
    property bool exportToReveal: false
    // The layer (from 1) and the criterion of the first plane shown; no title before a calculation.
    property int titleLayer: 0
    property string titleCriterion: ""
    readonly property string graphTitle: titleLayer > 0 ? qsTr("Couche ") + titleLayer + qsTr(", critère ") + titleCriterion + traducteur.emptyString : ""
    readonly property var palette: ["#d32f2f", "#1976d2", "#388e3c", "#f57c00", "#7b1fa2", "#0097a7", "#5d4037", "#c2185b"]

    function colour(e) {
        return palette[e % palette.length];
    }

    // On every showing: the planes of the grid calculation, the curve list, the first plane, the RseR label.
    function prepare() {
        var grid = project.getCalculGrille();
        if (!grid)
            return ;

        var s = project.getStructure(0);
        var list = [];
        var codes = grid.getCalculatedPlans();
        for (var i = 0; i < codes.length; ++i) {
            var layer = Math.floor(codes[i] / 2);
            var l = s.getLayer(layer);
            list.push({
                "layer": layer,
                "material": l ? l.getMateriau() : "",
                "lower": codes[i] % 2 === 1
            });
        }
        calculated = list;
        var names = [];
        for (var a = 0; a < project.getNbAvions(); ++a) {
            names.push(aeroScreens.aircraftName(mySession.getAvionDB(), project.getAvion(a)));
        }
        aircraftNames = names;
        var e = entries;
        if (shown.length !== e.length) {
            var sh = [true];
            for (var k = 1; k < e.length; ++k) sh.push(false)
            shown = sh;
        }
        plane1 = 0;
        plane2 = -1;
        planeCombo.currentIndex = 0;
        plane2Combo.currentIndex = 0;
        rser = {
            "value": grid.getRseR(),
            "searched": project.getIsRserCalculated(),
            "statique": mdr_win.verifStatique
        };
        moving = aeroScreens.hasMovement(project);
        redraw();
        gridDrawing.requestPaint();
    }

    function redraw() {
        var graph = project.get2DDataDamage();
        var n = project.getNbAvions();
        var list = [];
        var max = 0;
        var planesShown = plane2 >= 0 && plane2 !== plane1 ? [plane1, plane2] : [plane1];
        for (var pi = 0; pi < planesShown.length; ++pi) {
            for (var e = 0; e < entries.length; ++e) {
                if (!shown[e])
                    continue;

                var c = aeroScreens.curve(graph, aeroScreens.damageCurveIndex(n, planesShown[pi], e, balayage));
                c.color = colour(e + pi * 3);
                list.push(c);
                for (var j = 0; j < c.x.length; ++j) max = Math.max(max, c.x[j])
            }
        }
        maxShown = max;
        drawn = list;
        var grid = project.getCalculGrille();
        if (grid) {
            var code = grid.getCalculatedPlans()[plane1];
            titleLayer = Math.floor(code / 2) + 1;
            titleCriterion = ["EpsilonT", "EpsilonZ", "SigmaT"][grid.getCriterePlan(plane1)] || "";
        }
    }

    // The export's line scrolled into sight, the least that shows it whole, once the column has placed it below the
    // buttons and the panel has grown to hold it.
    function revealExportStatus() {
        var view = side.contentItem;
        var bottom = exportStatus.mapToItem(view.contentItem, 0, exportStatus.height).y;
        var placed = exportStatus.height > 0 && exportStatus.y >= exportButtons.y + exportButtons.height;
        if (!placed || bottom > view.contentHeight + 0.5)
            return ;

        if (bottom > view.contentY + view.height)
            view.contentY = bottom - view.height;

        exportToReveal = false;
    }

    objectName: "maDommages"

    Connections {
        function onContentHeightChanged() {
            if (root.exportToReveal)
                root.revealExportStatus();

        }

        target: side.contentItem
    }

    Connections {
        function onDamageShown() {
            root.prepare();
        }

        target: mdr_win.calcWin
        ignoreUnknownSignals: true
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        spacing: 2 * styleGraphique.k

        // The side panel scrolls as a whole, its scroll bar in sight, when the window is too low for it: every
        // aircraft of the list and the cumulated damage stay reachable.
        ScrollView {
            id: side

            objectName: "damageSide"
            Layout.preferredWidth: Math.min(70 * styleGraphique.k, 0.35 * root.width)
            Layout.maximumWidth: Math.min(70 * styleGraphique.k, 0.35 * root.width)
            Layout.fillHeight: true
            // The bar beside the lists, not over their right edge. Its room is kept whether it shows or not: a width
            // that followed the bar would change the wrapped lines' height, and so the bar again.
            contentWidth: availableWidth - ScrollBar.vertical.width
            clip: true
            ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

            ColumnLayout {
                width: side.contentWidth
                spacing: styleGraphique.k

                ComboBox {
                    id: planeCombo

                    objectName: "damagePlane"
                    Layout.fillWidth: true
                    Layout.preferredHeight: styleGraphique.intObjHtr
                    model: root.planes
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    // A list read again in another language starts from its first entry: the plane drawn is shown.
                    onModelChanged: Qt.callLater(function() {
                        planeCombo.currentIndex = root.plane1;
                    })
                    onActivated: {
                        root.plane1 = index;
                        root.redraw();
                    }
                }

                ComboBox {
                    id: plane2Combo

                    objectName: "damagePlane2"
                    Layout.fillWidth: true
                    Layout.preferredHeight: styleGraphique.intObjHtr
                    model: [""].concat(root.planes)
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onModelChanged: Qt.callLater(function() {
                        plane2Combo.currentIndex = root.plane2 + 1;
                    })
                    onActivated: {
                        root.plane2 = index - 1;
                        root.redraw();
                    }
                }

                Switch {
                    objectName: "switchBalayage"
                    text: qsTr("Balayage") + traducteur.emptyString
                    checked: root.balayage
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onToggled: {
                        root.balayage = checked;
                        root.redraw();
                    }
                }

                Column {
                    objectName: "curveList"
                    Layout.fillWidth: true

                    Repeater {
                        model: root.entries

                        delegate: CheckBox {
                            objectName: "curve" + index
                            width: parent.width
                            height: styleGraphique.intObjHtr
                            text: modelData
                            checked: root.shown[index] === true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            palette.windowText: root.colour(index)
                            onToggled: {
                                var s = root.shown.slice();
                                s[index] = checked;
                                root.shown = s;
                                root.redraw();
                            }
                        }

                    }

                }

                // The calculation grid's range and the wheels the calculation used, seen from above: the nose
                // gear only when it is calculated (far ahead of the main gear, it would shrink every wheel to a dot).
                // A wheel is drawn at least a few pixels wide, so that it reads as a wheel.
                Canvas {
                    id: gridDrawing

                    // What the last paint drew, for the tests.
                    property int wheelsDrawn: 0
                    readonly property real leastRadius: 3

                    objectName: "gridDrawing"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 20 * styleGraphique.k
                    onPaint: {
                        var ctx = getContext("2d");
                        ctx.reset();
                        wheelsDrawn = 0;
                        var grid = root.project.getCalculGrille();
                        if (!grid)
                            return ;

                        var x0 = grid.getXMin(), x1 = grid.getXMax(), y0 = grid.getYMin(), y1 = grid.getYMax();
                        var wheels = [];
                        for (var a = 0; a < root.project.getNbAvions(); ++a) {
                            var av = root.project.getAvion(a);
                            var first = root.project.getIsNoseCalculated() ? 0 : Math.min(av.getNbRouesNez(), av.getNbCharges());
                            for (var w = first; w < av.getNbCharges(); ++w) {
                                var c = av.getCharge(w);
                                wheels.push([c.getX(), c.getY(), c.getRx(), a]);
                                x0 = Math.min(x0, c.getX() - c.getRx());
                                x1 = Math.max(x1, c.getX() + c.getRx());
                                y0 = Math.min(y0, c.getY() - c.getRx());
                                y1 = Math.max(y1, c.getY() + c.getRx());
                            }
                        }
                        var margin = 1 + leastRadius;
                        var scale = Math.min((width - 2 * margin) / Math.max(y1 - y0, 0.01), (height - 2 * margin) / Math.max(x1 - x0, 0.01));
                        // Centred in the canvas.
                        var ox = (width - (y1 - y0) * scale) / 2;
                        var oy = (height - (x1 - x0) * scale) / 2;
                        var px = function px(y) {
                            return ox + (y - y0) * scale;
                        };
                        var py = function py(x) {
                            return oy + (x - x0) * scale;
                        };
                        ctx.strokeStyle = myColor.colForeground;
                        ctx.lineWidth = 1;
                        ctx.strokeRect(px(grid.getYMin()), py(grid.getXMin()), (grid.getYMax() - grid.getYMin()) * scale, (grid.getXMax() - grid.getXMin()) * scale);
                        for (var i = 0; i < wheels.length; ++i) {
                            ctx.fillStyle = root.colour(wheels[i][3] + 1);
                            ctx.beginPath();
                            ctx.arc(px(wheels[i][1]), py(wheels[i][0]), Math.max(wheels[i][2] * scale, leastRadius), 0, 2 * Math.PI);
                            ctx.fill();
                        }
                        wheelsDrawn = wheels.length;
                    }
                }

                Label {
                    objectName: "rserLabel"
                    text: root.rserText
                    font.pixelSize: styleGraphique.textSize
                }

                Label {
                    objectName: "maxLabel"
                    text: qsTr("valeur maximale : ") + aeroScreens.withLanguageMark(aeroScreens.damageText(root.maxShown)) + traducteur.emptyString
                    color: root.maxShown > 1 ? mdr_win.alarmColour : myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                Label {
                    objectName: "damageNoMovement"
                    Layout.fillWidth: true
                    visible: !root.moving
                    text: qsTr("Le trafic n'a aucun mouvement : son dommage est nul. Donnez les mouvements des avions dans la page « Trafic ».") + traducteur.emptyString
                    wrapMode: Text.WordWrap
                    color: mdr_win.alarmColour
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    text: qsTr("Temps de calcul = ") + mdr_win.calcWin.calculationTime + " s" + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Flow {
                    id: exportButtons

                    Layout.fillWidth: true
                    spacing: styleGraphique.k

                    Button {
                        objectName: "exportDamage"
                        text: qsTr("Exporter") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: {
                            var grid = root.project.getCalculGrille();
                            // The export names the plane by its layer and its side (0 upper, 1 lower).
                            var code = grid ? grid.getCalculatedPlans()[root.plane1] : 0;
                            exportStatus.text = mdr_win.afterExport(root.project.exportDamageDatas(root.balayage, code % 2, Math.floor(code / 2)));
                            root.exportToReveal = exportStatus.text !== "";
                            if (root.exportToReveal)
                                root.revealExportStatus();

                        }
                    }

                    Button {
                        objectName: "guideRser"
                        text: qsTr("Guide RseR") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.project.openRserPDFGuide()
                    }

                }

                // Below both buttons, so that neither moves when the export is said.
                Label {
                    id: exportStatus

                    objectName: "damageExportStatus"
                    Layout.fillWidth: true
                    visible: text !== ""
                    onYChanged: {
                        if (root.exportToReveal)
                            root.revealExportStatus();

                    }
                    onHeightChanged: {
                        if (root.exportToReveal)
                            root.revealExportStatus();

                    }
                    // Wrapped anywhere: the file's path has no spaces to break at.
                    wrapMode: Text.Wrap
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "damageTitle"
                Layout.alignment: Qt.AlignHCenter
                text: root.graphTitle
                font.pixelSize: styleGraphique.textSize
                font.bold: true
            }

            AeroGraph {
                objectName: "damageGraph"
                Layout.fillWidth: true
                Layout.fillHeight: true
                curves: root.drawn
                xLabel: qsTr("Dommage") + traducteur.emptyString
                yLabel: qsTr("Y (m)") + traducteur.emptyString
            }

        }

    }

}
