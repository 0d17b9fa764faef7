import "../"
import "../../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The detailed results on the current grid calculation: values at points, along a line, and over a plane drawn as
// iso-values, gradient or vector field. Coordinates are typed in millimetres and used in metres.
Item {
    id: root

    readonly property var project: mdr_win.project
    readonly property var grid: project.getCalculGrille()
    readonly property var quantities: ["x (m)", "y (m)", "z (m)", "sigma_xx (MPa)", "sigma_yy (MPa)", "sigma_zz (MPa)", "sigma_xy (MPa)", "sigma_yz (MPa)", "sigma_xz (MPa)", "epsilon_xx (µ)", "epsilon_yy (µ)", "epsilon_zz (µ)", "epsilon_xy (µ)", "epsilon_yz (µ)", "epsilon_xz (µ)", "sigma_1 (MPa)", "sigma_2 (MPa)", "sigma_3 (MPa)", "epsilon_1 (µ)", "epsilon_2 (µ)", "epsilon_3 (µ)"]
    readonly property var values: quantities.slice(3)
    readonly property bool design: mdr_win.modeDimensionnement && structModelM.modeDim
    property var aircraftNames: []
    readonly property real widestAircraft: aircraftNames.reduce(function(w, name) {
        return Math.max(w, aircraftFont.advanceWidth(name));
    }, 0)
    property var layerNames: []
    // Kept by the window, so that the points asked for outlive a visit to another page.
    readonly property var pointRows: mdr_win.calcWin.resultPoints
    property var lineCurves: []
    // The plane asked for by "Tracer", computed once the progress display is shown.
    property var pendingPlane: []

    function refresh() {
        var db = mySession.getAvionDB();
        var names = [];
        for (var a = 0; a < project.getNbAvions(); ++a) {
            var av = project.getAvion(a);
            names.push(a + "- " + aeroScreens.aircraftName(db, av));
        }
        aircraftNames = names;
        var s = project.getStructure(0);
        var layers = [];
        for (var i = 0; i < s.getLayerNb(); ++i) layers.push((i + 1) + "- " + s.getLayer(i).getMateriau())
        layerNames = layers;
    }

    function mm(field) {
        var v = Number(field.text.replace(",", "."));
        return field.text !== "" && isFinite(v) ? v / 1000 : NaN;
    }

    // The depth of a point: on a calculation plane of its layer in design mode, at a depth within it otherwise.
    function depth(layer, planOrZ) {
        if (!grid)
            return NaN;

        return design ? grid.calculateProfTotP(planOrZ, layer) : grid.calculateProfTot(planOrZ, layer);
    }

    function pointValue(a, x, y, layer, planOrZ, q) {
        if (!grid || !isFinite(x) || !isFinite(y) || !isFinite(planOrZ))
            return "";

        var z = depth(layer, planOrZ);
        if (q < 3)
            return aeroScreens.valueText([x, y, z][q], 3);

        var r = grid.calculatePoint2(a, x, y, z, layer);
        var v = r[q - 3];
        return aeroScreens.valueText(v, 3);
    }

    // The rows that hold a computed value go out in one block, one list per column.
    function exportPoints() {
        var a = [], x = [], y = [], layers = [], z = [], q = [], names = [];
        for (var i = 0; i < pointRows.length; ++i) {
            var r = pointRows[i];
            if (r.q < 3 || r.value === "")
                continue;

            a.push(r.avion);
            x.push(r.x);
            y.push(r.y);
            layers.push(r.layer);
            z.push(depth(r.layer, r.planOrZ));
            q.push(r.q - 3);
            names.push(quantities[r.q]);
        }
        pointExportStatus.text = mdr_win.afterExport(project.exportDetailResultPoint(a, x, y, layers, z, q, names));
    }

    function addPoint() {
        mdr_win.calcWin.resultsDropped = false;
        var r = pointRows.slice();
        r.push({
            "avion": Math.max(pAvion.currentIndex, 0),
            "x": mm(pX),
            "y": mm(pY),
            "layer": Math.max(pLayer.currentIndex, 0),
            "planOrZ": design ? pPlan.currentIndex : mm(pZ),
            "q": Math.max(pQuantity.currentIndex, 0)
        });
        r[r.length - 1].value = pointValue(r[r.length - 1].avion, r[r.length - 1].x, r[r.length - 1].y, r[r.length - 1].layer, r[r.length - 1].planOrZ, r[r.length - 1].q);
        mdr_win.calcWin.resultPoints = r;
    }

    function drawLine() {
        var ticked = [];
        for (var a = 0; a < lineAircraft.count; ++a) {
            if (lineAircraft.itemAt(a).checked)
                ticked.push(a);

        }
        var dir = lineDir.currentIndex;
        var c1 = dir === 0 ? mm(lineY) : mm(lineX);
        var c2 = dir === 2 ? mm(lineY) : mm(lineZ);
        var low = mm(lineLow), high = mm(lineHigh), count = parseInt(lineCount.text);
        if (!isFinite(c1) || !isFinite(c2) || !isFinite(low) || !isFinite(high) || !(count > 1) || high <= low) {
            lineMessage.text = qsTr("Coordonnées, bornes et nombre de points à vérifier.");
            return ;
        }
        lineMessage.text = "";
        mdr_win.calcWin.resultsDropped = false;
        project.resultDetailLine2DData2(ticked, dir, c1, c2, Math.max(lineLayer.currentIndex, 0), lineAbs.currentIndex, lineOrd.currentIndex, low, high, count);
        var graph = project.get2DDataLine();
        var curves = [];
        for (var j = 0; j < graph.getNbFct(); ++j) {
            var c = aeroScreens.curve(graph, j);
            c.color = ["#d32f2f", "#1976d2", "#388e3c", "#f57c00", "#7b1fa2"][j % 5];
            curves.push(c);
        }
        lineCurves = curves;
    }

    function drawPlane() {
        var code = planCode.currentIndex;
        var coord = code === 0 ? depth(Math.max(planLayer.currentIndex, 0), design ? planPlan.currentIndex : mm(planZ)) : mm(planCoord);
        if (!isFinite(coord) || planQuantity.currentIndex < 0) {
            planMessage.text = qsTr("Coordonnée du plan à vérifier.");
            return ;
        }
        planMessage.text = "";
        mdr_win.calcWin.resultsDropped = false;
        pendingPlane = [Math.max(planAvion.currentIndex, 0), code, coord, planQuantity.currentIndex, Math.max(planLayer.currentIndex, 0), values[planQuantity.currentIndex]];
        planRelay.sendMessage({
            "action": "start"
        });
    }

    // The plane is computed with the progress display on screen and every input blocked, as the other airfield
    // calculations are: the relay lets the display paint before the long call.
    function onPlaneStep(m) {
        switch (m.action) {
        case "startProgress":
            mdr_win.blockAllInputs = true;
            mdr_win.progTerm = false;
            mdr_win.progBar = 0.1;
            mdr_win.progTxt = qsTr("Calcul des résultats suivant un plan");
            mdr_win.progShown = true;
            planRelay.sendMessage({
                "action": "inProgress",
                "duration": 100
            });
            break;
        case "init":
            var a = pendingPlane;
            project.initPlanCurves(a[0], a[1], a[2], a[3], a[4], a[5]);
            planCanvas.prepare();
            mdr_win.progBar = 1;
            planRelay.sendMessage({
                "action": "swiped",
                "duration": 0
            });
            break;
        case "stopProgress":
            mdr_win.progShown = false;
            mdr_win.blockAllInputs = false;
            break;
        }
    }

    objectName: "maResultats"
    Component.onCompleted: refresh()

    FontMetrics {
        id: aircraftFont

        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    StepRelay {
        id: planRelay

        onMessage: root.onPlaneStep(messageObject)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        Label {
            objectName: "resultsDropped"
            Layout.fillWidth: true
            visible: mdr_win.calcWin.resultsDropped
            wrapMode: Text.WordWrap
            text: qsTr("Les données du calcul ont changé (structure, trafic ou paramètres) : les résultats affichés sont partis, refaites-les.") + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            font.italic: true
        }

        TabBar {
            id: tabs

            objectName: "resultTabs"
            Layout.fillWidth: true

            TabButton {
                text: qsTr("Résultats en un point") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            TabButton {
                text: qsTr("Résultats suivant une ligne") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            TabButton {
                text: qsTr("Résultats suivant un plan") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            // Points.
            ColumnLayout {
                Flow {
                    Layout.fillWidth: true
                    spacing: styleGraphique.k

                    ComboBox {
                        id: pAvion

                        objectName: "pointAvion"
                        // The aircraft's name read whole.
                        width: Math.max(40 * styleGraphique.k, root.widestAircraft + leftPadding + rightPadding + contentItem.leftPadding + contentItem.rightPadding + 2)
                        model: root.aircraftNames
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    // The names of the coordinate fields stay in sight once a value is typed.
                    Label {
                        height: pX.height
                        verticalAlignment: Text.AlignVCenter
                        text: "x (mm)"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    TextField {
                        id: pX

                        objectName: "pointX"
                        width: 18 * styleGraphique.k
                        placeholderText: "x (mm)"
                        text: "0"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        height: pX.height
                        verticalAlignment: Text.AlignVCenter
                        text: "y (mm)"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    TextField {
                        id: pY

                        objectName: "pointY"
                        width: 18 * styleGraphique.k
                        placeholderText: "y (mm)"
                        text: "0"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    ComboBox {
                        id: pLayer

                        objectName: "pointLayer"
                        width: 35 * styleGraphique.k
                        model: root.layerNames
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    ComboBox {
                        id: pPlan

                        visible: root.design
                        width: 32 * styleGraphique.k
                        font.pixelSize: styleGraphique.intBodyTxtSize

                        model: WordList {
                            words: [qsTr("supérieur") + traducteur.emptyString, qsTr("inférieur") + traducteur.emptyString]
                        }

                    }

                    Label {
                        visible: !root.design
                        height: pX.height
                        verticalAlignment: Text.AlignVCenter
                        text: "z (mm)"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    TextField {
                        id: pZ

                        visible: !root.design
                        width: 18 * styleGraphique.k
                        placeholderText: "z (mm)"
                        text: "0"
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    ComboBox {
                        id: pQuantity

                        objectName: "pointQuantity"
                        width: 40 * styleGraphique.k
                        model: root.quantities
                        currentIndex: 5
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Button {
                        objectName: "pointAdd"
                        text: qsTr("Ajouter") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.addPoint()
                    }

                    Button {
                        objectName: "pointExport"
                        text: qsTr("Exporter") + traducteur.emptyString
                        enabled: root.pointRows.length > 0
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.exportPoints()
                    }

                }

                Label {
                    id: pointExportStatus

                    objectName: "pointExportStatus"
                    Layout.fillWidth: true
                    visible: text !== ""
                    wrapMode: Text.Wrap
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                ListView {
                    objectName: "pointList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.pointRows

                    delegate: Label {
                        objectName: "pointValue" + index
                        text: root.aircraftNames[modelData.avion] + "   x = " + aeroScreens.withLanguageMark(String(modelData.x * 1000)) + " mm, y = " + aeroScreens.withLanguageMark(String(modelData.y * 1000)) + " mm, " + root.layerNames[modelData.layer] + "   " + root.quantities[modelData.q] + " = " + aeroScreens.withLanguageMark(modelData.value) + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

            }

            // Line.
            RowLayout {
                // The side controls scroll, with their scroll bar in sight, when the window is too low for them;
                // the buttons stay below them.
                ColumnLayout {
                    Layout.preferredWidth: Math.min(75 * styleGraphique.k, 0.35 * root.width)
                    Layout.maximumWidth: Math.min(75 * styleGraphique.k, 0.35 * root.width)
                    Layout.fillHeight: true

                    ScrollView {
                        // The bar, for the tests: an attached one cannot be reached from outside this document.
                        readonly property var verticalBar: ScrollBar.vertical

                        objectName: "lineSide"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // The bar beside the controls, not over their right edge. Its room is kept whether it shows or
                        // not: a width that followed the bar would change the wrapped lines' height, and so the bar.
                        contentWidth: availableWidth - ScrollBar.vertical.width
                        clip: true
                        ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                        ColumnLayout {
                            width: parent.width

                            Repeater {
                                id: lineAircraft

                                model: root.aircraftNames

                                CheckBox {
                                    objectName: "lineAvion" + index
                                    text: modelData
                                    checked: index === 0
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                            }

                            ComboBox {
                                id: lineDir

                                objectName: "lineDir"
                                Layout.fillWidth: true
                                currentIndex: 2
                                font.pixelSize: styleGraphique.intBodyTxtSize

                                model: WordList {
                                    words: [qsTr("suivant x") + traducteur.emptyString, qsTr("suivant y") + traducteur.emptyString, qsTr("verticale") + traducteur.emptyString]
                                }

                            }

                            GridLayout {
                                columns: 2

                                Label {
                                    text: "x (mm)"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                TextField {
                                    id: lineX

                                    enabled: lineDir.currentIndex !== 0
                                    Layout.fillWidth: true
                                    text: "0"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: "y (mm)"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                TextField {
                                    id: lineY

                                    enabled: lineDir.currentIndex !== 1
                                    Layout.fillWidth: true
                                    text: "0"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: "z (mm)"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                TextField {
                                    id: lineZ

                                    enabled: lineDir.currentIndex !== 2
                                    Layout.fillWidth: true
                                    text: "100"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: qsTr("Couche") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                ComboBox {
                                    id: lineLayer

                                    Layout.fillWidth: true
                                    model: root.layerNames
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: qsTr("Abscisse") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                ComboBox {
                                    id: lineAbs

                                    objectName: "lineAbs"
                                    Layout.fillWidth: true
                                    model: [root.quantities[lineDir.currentIndex]].concat(root.values)
                                    currentIndex: 3
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: qsTr("Ordonnée") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                ComboBox {
                                    id: lineOrd

                                    objectName: "lineOrd"
                                    Layout.fillWidth: true
                                    model: [root.quantities[lineDir.currentIndex]].concat(root.values)
                                    currentIndex: 0
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: qsTr("De (mm)") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                TextField {
                                    id: lineLow

                                    Layout.fillWidth: true
                                    text: "0"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: qsTr("A (mm)") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                TextField {
                                    id: lineHigh

                                    Layout.fillWidth: true
                                    text: "1000"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                Label {
                                    text: qsTr("Nombre de points") + traducteur.emptyString
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                                TextField {
                                    id: lineCount

                                    Layout.fillWidth: true
                                    text: "21"
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                            }

                        }

                    }

                    Button {
                        objectName: "lineDraw"
                        text: qsTr("Tracer") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.drawLine()
                    }

                    Button {
                        objectName: "lineExport"
                        text: qsTr("Exporter") + traducteur.emptyString
                        enabled: root.lineCurves.length > 0
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: lineExportStatus.text = mdr_win.afterExport(root.project.exportDetailResultLine(lineAbs.currentText, lineOrd.currentText))
                    }

                    Label {
                        id: lineExportStatus

                        objectName: "lineExportStatus"
                        Layout.fillWidth: true
                        visible: text !== ""
                        wrapMode: Text.Wrap
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        id: lineMessage

                        objectName: "lineMessage"
                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        color: mdr_win.alarmColour
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

                AeroGraph {
                    objectName: "lineGraph"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    curves: root.lineCurves
                    xLabel: lineAbs.currentText
                    yLabel: lineOrd.currentText
                    invertY: lineOrd.currentIndex === 0 && lineDir.currentIndex === 2
                }

            }

            // Plane.
            RowLayout {
                // The side controls scroll, with their scroll bar in sight, when the window is too low for them;
                // the buttons stay below them.
                ColumnLayout {
                    Layout.preferredWidth: Math.min(75 * styleGraphique.k, 0.35 * root.width)
                    Layout.maximumWidth: Math.min(75 * styleGraphique.k, 0.35 * root.width)
                    Layout.fillHeight: true

                    ScrollView {
                        // The bar, for the tests: an attached one cannot be reached from outside this document.
                        readonly property var verticalBar: ScrollBar.vertical

                        objectName: "planSide"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        // The bar beside the controls, not over their right edge. Its room is kept whether it shows or
                        // not: a width that followed the bar would change the wrapped lines' height, and so the bar.
                        contentWidth: availableWidth - ScrollBar.vertical.width
                        clip: true
                        ScrollBar.vertical.policy: contentHeight > availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                        ColumnLayout {
                            width: parent.width

                            ComboBox {
                                id: planAvion

                                objectName: "planAvion"
                                Layout.fillWidth: true
                                model: root.aircraftNames
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            ComboBox {
                                id: planCode

                                objectName: "planCode"
                                Layout.fillWidth: true
                                font.pixelSize: styleGraphique.intBodyTxtSize

                                model: WordList {
                                    words: [qsTr("Plan horizontal") + traducteur.emptyString, qsTr("Plan vertical (y fixé)") + traducteur.emptyString, qsTr("Plan vertical (x fixé)") + traducteur.emptyString]
                                }

                            }

                            ComboBox {
                                id: planLayer

                                objectName: "planLayer"
                                Layout.fillWidth: true
                                model: root.layerNames
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            ComboBox {
                                id: planPlan

                                objectName: "planPlan"
                                visible: root.design && planCode.currentIndex === 0
                                Layout.fillWidth: true
                                font.pixelSize: styleGraphique.intBodyTxtSize

                                model: WordList {
                                    words: [qsTr("supérieur") + traducteur.emptyString, qsTr("inférieur") + traducteur.emptyString]
                                }

                            }

                            // The names of the coordinate fields stay in sight once a value is typed.
                            Label {
                                visible: planZ.visible
                                text: "z (mm)"
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            TextField {
                                id: planZ

                                visible: !root.design && planCode.currentIndex === 0
                                Layout.fillWidth: true
                                placeholderText: "z (mm)"
                                text: "0"
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            Label {
                                visible: planCoord.visible
                                text: planCoord.placeholderText
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            TextField {
                                id: planCoord

                                visible: planCode.currentIndex !== 0
                                Layout.fillWidth: true
                                placeholderText: planCode.currentIndex === 1 ? "y (mm)" : "x (mm)"
                                text: "0"
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            ComboBox {
                                id: planQuantity

                                objectName: "planQuantity"
                                Layout.fillWidth: true
                                model: root.values
                                currentIndex: 2
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            ComboBox {
                                id: planType

                                objectName: "planType"
                                Layout.fillWidth: true
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: planCanvas.prepare()

                                model: WordList {
                                    words: [qsTr("iso-valeurs") + traducteur.emptyString, qsTr("gradient") + traducteur.emptyString, qsTr("champs vectoriel") + traducteur.emptyString]
                                }

                            }

                        }

                    }

                    Button {
                        objectName: "planDraw"
                        text: qsTr("Tracer") + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: root.drawPlane()
                    }

                    Button {
                        objectName: "planExport"
                        text: qsTr("Exporter") + traducteur.emptyString
                        enabled: planCanvas.elements > 0
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onClicked: planExportStatus.text = mdr_win.afterExport(root.project.exportDetailResultPlan())
                    }

                    Label {
                        id: planExportStatus

                        objectName: "planExportStatus"
                        Layout.fillWidth: true
                        visible: text !== ""
                        wrapMode: Text.Wrap
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                    Label {
                        id: planMessage

                        Layout.fillWidth: true
                        wrapMode: Text.WordWrap
                        color: mdr_win.alarmColour
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

                Canvas {
                    id: planCanvas

                    property int elements: 0
                    // The representation the last paint drew, for the tests: -1 before the first.
                    property int paintedType: -1
                    // Whether the last paint drew the colour scale and the axis values, for the tests.
                    property bool scaleDrawn: false
                    readonly property var axes: [["X (m)", "Y (m)"], ["X (m)", "Z (m)"], ["Y (m)", "Z (m)"]][planCode.currentIndex]
                    readonly property real margin: 10 * styleGraphique.k
                    // Room on the right for the colour scale and its values.
                    readonly property real scaleWidth: 22 * styleGraphique.k
                    readonly property real plotWidth: width - 2 * margin - scaleWidth
                    readonly property real plotHeight: height - 2 * margin

                    // A value for an axis or the scale: three significant figures, no exponent for usual sizes, the
                    // language's decimal mark; a value that is rounding noise beside the range's size reads 0.
                    function label(v, size) {
                        var a = Math.abs(v);
                        if (size !== undefined && a < 1e-09 * Math.abs(size))
                            return "0";

                        return aeroScreens.withLanguageMark(a !== 0 && (a < 0.001 || a >= 1e+06) ? Number(v).toExponential(2) : Number(Number(v).toPrecision(3)).toString());
                    }

                    // The colour of a value on the scale: blue for the plane's lowest value, red for its highest.
                    function colourOf(v, zMin, span) {
                        var t = Math.max(0, Math.min(1, (v - zMin) / span));
                        return String(Qt.hsla(0.66 * (1 - t), 0.9, 0.5, 1));
                    }

                    // One colour-fill element: its polygon (every point but the last) filled with a linear gradient
                    // that runs across the iso-value lines, from the highest vertex (the polygon's last point) in
                    // its colour to the gradient end point (the element's last point) in the lowest vertex's colour.
                    // The gradient code says which case the triangle is: flat, two high vertices, or the rest. The
                    // outline is stroked with the same paint, so that neighbouring triangles leave no seam.
                    function fillElement(ctx, data, e, n, zMin, span) {
                        var ring = n - 1;
                        if (ring < 3)
                            return ;

                        var code = data.getZptDrawn(e, ring);
                        var first = data.getZptDrawn(e, 0);
                        var last = data.getZptDrawn(e, ring - 1);
                        var gx = data.getXptDrawn(e, ring), gy = data.getYptDrawn(e, ring);
                        var paint = colourOf(first, zMin, span);
                        var from = null, high = last, low = first;
                        if (code === -2) {
                            // The two highest vertices come first and the lowest last: the gradient runs from their
                            // edge, at right angles, to the lowest vertex.
                            var ax = data.getXptDrawn(e, 0), ay = data.getYptDrawn(e, 0);
                            var ux = data.getXptDrawn(e, 1) - ax, uy = data.getYptDrawn(e, 1) - ay;
                            var uu = ux * ux + uy * uy;
                            if (uu > 0) {
                                var k = ((gx - ax) * ux + (gy - ay) * uy) / uu;
                                from = [ax + k * ux, ay + k * uy];
                            }
                            high = first;
                            low = last;
                        } else if (code !== -1) {
                            from = [data.getXptDrawn(e, ring - 1), data.getYptDrawn(e, ring - 1)];
                        }
                        if (from && Math.abs(from[0] - gx) + Math.abs(from[1] - gy) > 1e-06 && isFinite(gx) && isFinite(gy)) {
                            paint = ctx.createLinearGradient(from[0], from[1], gx, gy);
                            // The scale's hues are not a straight line in RGB: a stop every eighth keeps them.
                            for (var s = 0; s <= 8; ++s) paint.addColorStop(s / 8, colourOf(high + (low - high) * s / 8, zMin, span))
                        }
                        ctx.beginPath();
                        ctx.moveTo(data.getXptDrawn(e, 0), data.getYptDrawn(e, 0));
                        for (var j = 1; j < ring; ++j) ctx.lineTo(data.getXptDrawn(e, j), data.getYptDrawn(e, j))
                        ctx.closePath();
                        ctx.fillStyle = paint;
                        ctx.fill();
                        ctx.strokeStyle = paint;
                        ctx.lineWidth = 1;
                        ctx.stroke();
                    }

                    // Hands the canvas and the whole plane to the holder, which turns the plane into drawn elements.
                    function prepare() {
                        var data = root.project.get2DDataPlan();
                        data.setCanvasProperties(margin, margin, plotWidth, plotHeight, planCode.currentIndex !== 0);
                        data.setZoneDrawn(data.getMinXGrid(), data.getDXGrid(), data.getMinYGrid(), data.getDYGrid());
                        data.setTypeResult(planType.currentIndex);
                        elements = data.getNbElemAffich();
                        requestPaint();
                    }

                    objectName: "planCanvas"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    onPaint: {
                        var ctx = getContext("2d");
                        ctx.reset();
                        scaleDrawn = false;
                        paintedType = -1;
                        var data = root.project.get2DDataPlan();
                        ctx.strokeStyle = myColor.colForeground;
                        ctx.strokeRect(margin, margin, plotWidth, plotHeight);
                        ctx.fillStyle = myColor.colForeground;
                        ctx.font = Math.round(styleGraphique.intBodyTxtSize) + "px sans-serif";
                        ctx.textAlign = "center";
                        ctx.fillText(axes[0], margin + plotWidth / 2, height - 2);
                        ctx.textAlign = "left";
                        ctx.fillText(axes[1], 2, margin - 2);
                        var zMin = data.getMinZGrid(), zMax = data.getMaxZGrid();
                        var span = zMax > zMin ? zMax - zMin : 1;
                        if (elements > 0) {
                            // The axis values at the ends of the drawn zone: its lower y is at the bottom of a
                            // horizontal plane and at the top of a vertical one (depth downwards).
                            var x0 = data.getMinXGrid(), x1 = x0 + data.getDXGrid();
                            var y0 = data.getMinYGrid(), y1 = y0 + data.getDYGrid();
                            var down = planCode.currentIndex !== 0;
                            ctx.textAlign = "left";
                            ctx.fillText(label(x0, x1 - x0), margin, margin + plotHeight + 0.6 * margin);
                            ctx.textAlign = "right";
                            ctx.fillText(label(x1, x1 - x0), margin + plotWidth, margin + plotHeight + 0.6 * margin);
                            ctx.save();
                            ctx.translate(0.7 * margin, margin + plotHeight);
                            ctx.rotate(-Math.PI / 2);
                            ctx.textAlign = "left";
                            ctx.fillText(label(down ? y1 : y0, y1 - y0), 0, 0);
                            ctx.textAlign = "right";
                            ctx.fillText(label(down ? y0 : y1, y1 - y0), plotHeight, 0);
                            ctx.restore();
                            // The colour scale: the quantity's lowest value at the bottom, its highest at the top.
                            var bx = margin + plotWidth + 2 * styleGraphique.k;
                            var bw = 4 * styleGraphique.k;
                            var steps = 40;
                            for (var k = 0; k < steps; ++k) {
                                var f = (k + 0.5) / steps;
                                ctx.fillStyle = Qt.hsla(0.66 * (1 - f), 0.9, 0.5, 1);
                                ctx.fillRect(bx, margin + plotHeight * (1 - (k + 1) / steps), bw, plotHeight / steps + 1);
                            }
                            ctx.strokeStyle = myColor.colForeground;
                            ctx.strokeRect(bx, margin, bw, plotHeight);
                            ctx.fillStyle = myColor.colForeground;
                            ctx.textAlign = "left";
                            for (var q = 0; q <= 4; ++q) {
                                var yq = margin + plotHeight * (1 - q / 4);
                                ctx.fillText(label(zMin + span * q / 4, span), bx + bw + styleGraphique.k, yq + 0.35 * styleGraphique.intBodyTxtSize);
                            }
                            scaleDrawn = true;
                        }
                        for (var e = 0; e < elements; ++e) {
                            var n = data.getNbPointElem(e);
                            if (planType.currentIndex === 1) {
                                fillElement(ctx, data, e, n, zMin, span);
                                continue;
                            }
                            if (n < 2)
                                continue;

                            ctx.beginPath();
                            ctx.moveTo(data.getXptDrawn(e, 0), data.getYptDrawn(e, 0));
                            for (var j = 1; j < n; ++j) ctx.lineTo(data.getXptDrawn(e, j), data.getYptDrawn(e, j))
                            ctx.strokeStyle = planType.currentIndex === 0 ? colourOf(data.getZptDrawn(e, 0), zMin, span) : myColor.colForeground;
                            ctx.stroke();
                        }
                        paintedType = planType.currentIndex;
                    }

                    // The values are written when the plane is drawn: another language draws it again with its
                    // decimal mark.
                    Connections {
                        function onLanguageChanged() {
                            planCanvas.requestPaint();
                        }

                        target: traducteur
                    }

                }

            }

        }

    }

}
