import ".."
import "../../../common"
import DamageView 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The calculation page: runs the damage calculation over the loaded profiles, shows the result text with the
// equivalent temperatures, draws the damage of each calculation point against temperature and exports the text.
Item {
    id: root

    property bool exportable: false
    property var curves: null
    property int curve: 0
    // The inputs what the page shows was computed from; empty before the first calculation.
    property string computedFor: ""

    function calculate() {
        var state = project.getThetaData().getState();
        exportable = false;
        curves = null;
        computedFor = project.getInputSignature();
        if (state === 0) {
            // A new user has loaded nothing yet: which file is missing, and where it is loaded.
            textResu = qsTr("Fichier non chargé : aucun fichier de profils de température n'est chargé. Importez-en un à l'étape «\u00a0θ(t,z)\u00a0»\u00a0(4), avec «\u00a0Importer\u00a01\u00a0» ou «\u00a0Importer\u00a02\u00a0».") + traducteur.emptyString;
        } else if (state === 1) {
            if (project.getNbPlansToCalculate() > 0) {
                project.calculateDam();
                textResu = project.getShownResults();
                if (project.getCalcError() === "") {
                    exportable = true;
                    curves = project.get2DDataDamage();
                    curve = 0;
                    fitCurve();
                }
            } else {
                textResu = qsTr("Aucun critère à calculer.") + traducteur.emptyString;
            }
        } else {
            textResu = qsTr("Fichier non valide") + traducteur.emptyString;
        }
        plot.requestPaint();
    }

    // Once an input of the calculation changed (another profile file, the structure, the load, the traffic, the ε6
    // law), what the page shows belongs to other data: it goes, and the export with it, until the next calculation.
    // True when it went.
    function dropIfStale() {
        if (computedFor === "" || project.getInputSignature() === computedFor)
            return false;

        computedFor = "";
        exportable = false;
        curves = null;
        textResu = qsTr("Les données ont changé depuis le dernier calcul : cliquez sur « Calculer ».") + traducteur.emptyString;
        // The graph has nothing left to draw: the text says why.
        view.currentIndex = 0;
        plot.requestPaint();
        return true;
    }

    // The view fitted to the chosen curve and the line of its greatest cumulated damage, with a twentieth of room
    // above them: the line and the top of the curve are drawn clear of the plot's frame.
    function fitCurve() {
        if (!curves || curves.getNbFct() === 0)
            return ;

        var n = curves.getNbP(curve);
        var y1 = project.getTEqDomm(curve);
        for (var i = 0; i < n; ++i) y1 = Math.max(y1, curves.getY(curve, i))
        view2d.fit(curves.getX(curve, 0), curves.getX(curve, n - 1), 0, 1.05 * y1);
    }

    objectName: "teqCalculPage"
    onVisibleChanged: {
        if (visible)
            dropIfStale();

    }

    MessageNumber {
        id: said
    }

    // A library loaded from the drawer changes the structure's materials while this page is shown.
    Connections {
        function onStructureReplaced() {
            root.dropIfStale();
        }

        target: drWinRoot
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        RowLayout {
            spacing: 2 * styleGraphique.k

            Button {
                objectName: "calculateButton"
                text: qsTr("Calculer") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.calculate()
            }

            ComboBox {
                id: view

                objectName: "viewCombo"
                Layout.preferredWidth: 11 * styleGraphique.intBodyTxtSize
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: plot.requestPaint()

                model: WordList {
                    words: [qsTr("Texte") + traducteur.emptyString, qsTr("Graphe") + traducteur.emptyString]
                }

            }

            Button {
                objectName: "exportButton"
                visible: view.currentIndex === 0
                enabled: root.exportable
                text: qsTr("Exporter") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: {
                    if (root.dropIfStale())
                        return ;

                    var d = chooser.createObject(root, {
                        "objectName": "exportChooser",
                        "title": qsTr("Export des résultats") + traducteur.emptyString,
                        "selectExisting": false,
                        "nameFilters": [qsTr("Fichiers (*.csv)"), qsTr("Tous les fichiers (*)")]
                    });
                    d.folder = d.shortcuts.home;
                    d.chosen.connect(function(address) {
                        // An export that failed says why; the file already there is kept as it was.
                        if (!project.exportTEqResultsInTxt(address)) {
                            exportFailure.text = qsTr("Les résultats n'ont pas pu être exportés dans ce fichier.") + "\n" + mySession.lastWriteFailure() + traducteur.emptyString;
                            exportFailure.open();
                        }
                    });
                    d.open();
                }
            }

            ComboBox {
                id: curveCombo

                objectName: "curveCombo"
                visible: view.currentIndex === 1 && root.curves !== null
                Layout.preferredWidth: 11 * styleGraphique.intBodyTxtSize
                currentIndex: root.curve
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: {
                    root.curve = index;
                    root.fitCurve();
                }

                model: WordList {
                    words: {
                        var names = [];
                        var n = root.curves ? root.curves.getNbFct() : 0;
                        for (var i = 0; i < n; ++i) names.push(qsTr("Critère ") + i + traducteur.emptyString)
                        return names;
                    }
                }

            }

        }

        Label {
            objectName: "teqSummary"
            visible: view.currentIndex === 1 && root.curves !== null
            // A flat run on the level gives many temperatures: they wrap rather than run off the page.
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: {
                if (!root.curves)
                    return "";

                // A flat run on the level reads as one range, an equivalent temperature past the computed ones as
                // "< -20" or "> 50".
                var teq = project.getTEqReadingTexts(root.curve);
                var shown = [];
                for (var i = 0; i < teq.length; ++i) shown.push(said.marked(teq[i]) + " °C")
                return (shown.length > 0 ? qsTr("Température équivalente : %1").arg(shown.join(" ; ")) : qsTr("Pas de température équivalente entre -20 et 50 °C")) + traducteur.emptyString;
            }
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        // What the text says under the chosen point's equivalent temperatures: a range, a temperature past the
        // computed ones, profiles past a material's modulus table.
        Label {
            objectName: "teqNotes"
            visible: view.currentIndex === 1 && root.curves !== null && text !== ""
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.curves ? said.marked(project.getTEqNotes(root.curve).join("\n")) + traducteur.emptyString : ""
            font.pixelSize: 0.85 * styleGraphique.intBodyTxtSize
        }

        ScrollView {
            id: textView

            objectName: "resultView"
            visible: view.currentIndex === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The result lines are long: the bars stay in sight while there is more to see.
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
            ScrollBar.horizontal.visible: ScrollBar.horizontal.size < 1
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            ScrollBar.vertical.visible: ScrollBar.vertical.size < 1
            // The text is drawn only as far as the view showed it, and drawn again on a scroll but not when the view
            // grows: a new size asks for it, or the lines would stay cut at the former edges.
            onWidthChanged: resultText.update()
            onHeightChanged: resultText.update()

            TextArea {
                id: resultText

                objectName: "resultText"
                readOnly: true
                text: textResu.substring(0, 1e+07)
                // The result lines are columns, kept whole; a message (no file, a refusal) wraps to the view.
                wrapMode: root.exportable ? TextEdit.NoWrap : TextEdit.Wrap
                font.family: "monospace"
                font.pixelSize: styleGraphique.intBodyTxtSize * 0.85
            }

        }

        // The axes' titles are written when the graph is drawn: a change of language draws it again.
        Connections {
            function onLanguageChanged() {
                plot.requestPaint();
            }

            target: traducteur
        }

        Canvas {
            id: plot

            readonly property real fs: styleGraphique.intBodyTxtSize
            readonly property real marginL: 6 * fs
            readonly property real marginR: 2 * fs
            readonly property real marginT: 2 * fs
            readonly property real marginB: 3 * fs
            readonly property real plotW: Math.max(width - marginL - marginR, 1)
            readonly property real plotH: Math.max(height - marginT - marginB, 1)
            // The labels of the last painting, {text, x, y, width, height} in the canvas.
            property var labels: []

            function px(v) {
                return marginL + (v - view2d.xo) * plotW / view2d.dx;
            }

            function py(v) {
                return marginT + plotH - (v - view2d.yo) * plotH / view2d.dy;
            }

            objectName: "damagePlot"
            visible: view.currentIndex === 1 && root.curves !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                labels = [];
                if (!root.curves || root.curves.getNbFct() === 0)
                    return ;

                var c = root.curve;
                var n = root.curves.getNbP(c);
                ctx.strokeStyle = myColor.colForeground;
                ctx.fillStyle = myColor.colForeground;
                ctx.lineWidth = 1;
                ctx.strokeRect(marginL, marginT, plotW, plotH);
                ctx.font = Math.round(fs * 0.8) + "px sans-serif";
                ctx.textAlign = "center";
                var sx = view2d.stepX;
                for (var t = view2d.firstTick(view2d.xo, sx); t <= view2d.xo + view2d.dx + 1e-09 * sx; t += sx) ctx.fillText(view2d.tickText(t, sx), px(t), marginT + plotH + 1.1 * fs)
                ctx.textAlign = "right";
                var sy = view2d.stepY;
                for (var v = view2d.firstTick(view2d.yo, sy); v <= view2d.yo + view2d.dy + 1e-09 * sy; v += sy) ctx.fillText(view2d.tickText(v, sy), marginL - 0.3 * fs, py(v) + 0.3 * fs)
                ctx.font = "bold " + Math.round(fs) + "px sans-serif";
                ctx.textAlign = "center";
                ctx.fillText(qsTr("Température [C]"), marginL + plotW / 2, marginT + plotH + 2.6 * fs);
                ctx.textAlign = "left";
                ctx.fillText(qsTr("Dommage [-]"), marginL, marginT - 0.5 * fs);
                ctx.save();
                ctx.beginPath();
                ctx.rect(marginL, marginT, plotW, plotH);
                ctx.clip();
                // The line of the cumulated damage under the curve: where the curve runs on the level, it shows.
                var dy = py(project.getTEqDomm(c));
                ctx.strokeStyle = "#ff7f0e";
                ctx.beginPath();
                ctx.moveTo(marginL, dy);
                ctx.lineTo(marginL + plotW, dy);
                ctx.stroke();
                ctx.lineWidth = 2;
                ctx.strokeStyle = "#1f77b4";
                ctx.beginPath();
                var drawn = [];
                for (var j = 0; j < n; ++j) {
                    drawn.push(Qt.point(px(root.curves.getX(c, j)), py(root.curves.getY(c, j))));
                    if (j === 0)
                        ctx.moveTo(drawn[j].x, drawn[j].y);
                    else
                        ctx.lineTo(drawn[j].x, drawn[j].y);
                }
                ctx.stroke();
                // Each equivalent temperature: where the curve meets the cumulated damage, marked.
                var teq = project.getTEqTemperatures(c);
                var teqTexts = project.getTEqTemperatureTexts(c).map(function(t) {
                    return said.marked(t);
                });
                ctx.strokeStyle = "#ff7f0e";
                ctx.setLineDash([4, 3]);
                ctx.lineWidth = 1;
                for (var e = 0; e < teq.length; ++e) {
                    var tx = px(teq[e]);
                    ctx.beginPath();
                    ctx.moveTo(tx, marginT + plotH);
                    ctx.lineTo(tx, dy);
                    ctx.stroke();
                }
                ctx.restore();
                // And labelled, on boxes placed inside the plot whether the line is at its top, its foot or out of
                // sight, and clear of the curve where there is room. A flat run on the level, every whole degree of
                // it an equivalent temperature, is one label giving its range.
                ctx.font = Math.round(fs * 0.8) + "px sans-serif";
                ctx.textAlign = "left";
                ctx.textBaseline = "middle";
                ctx.setLineDash([]);
                var runs = view2d.temperatureRuns(teq);
                var texts = [], from = [], to = [], widths = [];
                for (var k = 0; k < runs.length; ++k) {
                    var first = runs[k][0], last = runs[k][1];
                    texts.push(first === last ? "θeq = " + teqTexts[first] + " °C" : qsTr("θeq = %1 à %2 °C").arg(teqTexts[first]).arg(teqTexts[last]));
                    from.push(px(teq[first]));
                    to.push(px(teq[last]));
                    widths.push(ctx.measureText(texts[k]).width + 0.6 * fs);
                }
                var boxes = view2d.labelBoxes(marginL, marginT, plotW, plotH, dy, from, to, widths, 1.3 * fs, drawn);
                var placed = [];
                for (var b = 0; b < boxes.length; ++b) {
                    var box = boxes[b];
                    // The curve still shows through the box's ground.
                    ctx.fillStyle = Qt.rgba(myColor.colBackground.r, myColor.colBackground.g, myColor.colBackground.b, 0.8);
                    ctx.fillRect(box.x, box.y, box.width, box.height);
                    ctx.strokeStyle = "#ff7f0e";
                    ctx.strokeRect(box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1);
                    ctx.fillStyle = myColor.colForeground;
                    ctx.fillText(texts[b], box.x + 0.3 * fs, box.y + box.height / 2);
                    placed.push({
                        "text": texts[b],
                        "x": box.x,
                        "y": box.y,
                        "width": box.width,
                        "height": box.height
                    });
                }
                labels = placed;
            }

            // Dragging pans, the wheel zooms about the pointer; over an axis's labels only that axis.
            MouseArea {
                property real lastX: 0
                property real lastY: 0

                anchors.fill: parent
                hoverEnabled: true
                onPressed: {
                    lastX = mouse.x;
                    lastY = mouse.y;
                }
                onPositionChanged: {
                    pointer.x = mouse.x + 8;
                    pointer.y = mouse.y + 8;
                    var t = view2d.xo + (mouse.x - plot.marginL) * view2d.dx / plot.plotW;
                    var d = view2d.yo + (plot.marginT + plot.plotH - mouse.y) * view2d.dy / plot.plotH;
                    pointer.text = " θ = " + said.cellFixed(t, 1) + " °C \n D = " + said.marked(d.toExponential(3));
                    if (mouse.buttons & Qt.LeftButton) {
                        view2d.pan(-(mouse.x - lastX) * view2d.dx / plot.plotW, (mouse.y - lastY) * view2d.dy / plot.plotH);
                        lastX = mouse.x;
                        lastY = mouse.y;
                    }
                }
                onExited: pointer.text = ""
                onWheel: {
                    var x = view2d.xo + (wheel.x - plot.marginL) * view2d.dx / plot.plotW;
                    var y = view2d.yo + (plot.marginT + plot.plotH - wheel.y) * view2d.dy / plot.plotH;
                    view2d.zoom(wheel.angleDelta.y > 0 ? 0.9 : 1.1, x, y, wheel.x >= plot.marginL, wheel.y <= plot.marginT + plot.plotH);
                }
            }

            Label {
                id: pointer

                objectName: "pointerReadout"
                font.pixelSize: styleGraphique.intBodyTxtSize * 0.8
            }

        }

        // The graph view before a result has nothing to show: the buttons stay at the top.
        Item {
            visible: !textView.visible && !plot.visible
            Layout.fillHeight: true
        }

    }

    TEqMessage {
        id: exportFailure

        objectName: "exportFailure"
    }

    DamageView {
        id: view2d

        objectName: "damageView"
        onViewChanged: plot.requestPaint()
    }

    Component {
        id: chooser

        FileChooser {
        }

    }

}
