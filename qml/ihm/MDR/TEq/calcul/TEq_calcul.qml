import "../../../common"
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

    function calculate() {
        var state = project.getThetaData().getState();
        exportable = false;
        curves = null;
        if (state === 0) {
            textResu = qsTr("Fichier non charge") + traducteur.emptyString;
        } else if (state === 1) {
            if (project.getNbPlansToCalculate() > 0) {
                project.calculateDam();
                textResu = project.getQSResu();
                if (project.getCalcError() === "") {
                    exportable = true;
                    curves = project.get2DDataDamage();
                    curve = 0;
                }
            } else {
                textResu = qsTr("Aucun critere a calculer.") + traducteur.emptyString;
            }
        } else {
            textResu = qsTr("Fichier non valide") + traducteur.emptyString;
        }
        plot.requestPaint();
    }

    objectName: "teqCalculPage"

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
                model: [qsTr("Texte"), qsTr("Graphe")]
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: plot.requestPaint()
            }

            Button {
                objectName: "exportButton"
                visible: view.currentIndex === 0
                enabled: root.exportable
                text: qsTr("Exporter") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: {
                    var d = chooser.createObject(root, {
                        "title": qsTr("Export des resultats") + traducteur.emptyString,
                        "selectExisting": false,
                        "nameFilters": [qsTr("Fichiers (*.csv)")]
                    });
                    d.folder = d.shortcuts.home;
                    d.chosen.connect(function(address) {
                        project.exportTEqResultsInTxt(address);
                    });
                    d.open();
                }
            }

            ComboBox {
                id: curveCombo

                objectName: "curveCombo"
                visible: view.currentIndex === 1 && root.curves !== null
                Layout.preferredWidth: 11 * styleGraphique.intBodyTxtSize
                model: {
                    var names = [];
                    var n = root.curves ? root.curves.getNbFct() : 0;
                    for (var i = 0; i < n; ++i) names.push(qsTr("Critere ") + i)
                    return names;
                }
                currentIndex: root.curve
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: {
                    root.curve = index;
                    plot.requestPaint();
                }
            }

        }

        ScrollView {
            visible: view.currentIndex === 0
            Layout.fillWidth: true
            Layout.fillHeight: true

            TextArea {
                objectName: "resultText"
                readOnly: true
                text: textResu.substring(0, 1e+07)
                font.family: "monospace"
                font.pixelSize: styleGraphique.intBodyTxtSize * 0.85
            }

        }

        Canvas {
            id: plot

            // Margins, size and ranges of the last drawing, for the pointer read-out.
            property var frame: null

            objectName: "damagePlot"
            visible: view.currentIndex === 1 && root.curves !== null
            Layout.fillWidth: true
            Layout.fillHeight: true
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                if (!root.curves || root.curves.getNbFct() === 0)
                    return ;

                var c = root.curve;
                var n = root.curves.getNbP(c);
                var fs = styleGraphique.intBodyTxtSize;
                var mx = 6 * fs, my = 2 * fs;
                var w = width - 2 * mx, h = height - 3 * my;
                var x0 = root.curves.getX(c, 0), x1 = root.curves.getX(c, n - 1);
                var y0 = 0, y1 = project.getTEqDomm(c);
                for (var i = 0; i < n; ++i) y1 = Math.max(y1, root.curves.getY(c, i))
                if (y1 <= y0)
                    y1 = y0 + 1;

                ctx.strokeStyle = myColor.colForeground;
                ctx.fillStyle = myColor.colForeground;
                ctx.font = Math.round(fs * 0.8) + "px sans-serif";
                ctx.strokeRect(mx, my, w, h);
                plot.frame = [mx, my, w, h, x0, x1, y0, y1];
                for (var t = x0; t <= x1; t += 10) ctx.fillText(t.toFixed(0), mx + w * (t - x0) / (x1 - x0) - 6, my + h + 1.2 * fs)
                for (var k = 0; k <= 4; ++k) {
                    var v = y0 + k * (y1 - y0) / 4;
                    ctx.fillText(v.toExponential(2), 2, my + h - h * k / 4 + 4);
                }
                ctx.font = "bold " + Math.round(fs) + "px sans-serif";
                ctx.fillText(qsTr("Température [C]"), mx + w / 2 - 4 * fs, my + h + 2.6 * fs);
                ctx.fillText(qsTr("Dommage [-]"), mx, my - 0.5 * fs);
                ctx.lineWidth = 2;
                ctx.strokeStyle = "#1f77b4";
                ctx.beginPath();
                for (var j = 0; j < n; ++j) {
                    var px = mx + w * (root.curves.getX(c, j) - x0) / (x1 - x0);
                    var py = my + h - h * (root.curves.getY(c, j) - y0) / (y1 - y0);
                    if (j === 0)
                        ctx.moveTo(px, py);
                    else
                        ctx.lineTo(px, py);
                }
                ctx.stroke();
                var dy = my + h - h * (project.getTEqDomm(c) - y0) / (y1 - y0);
                ctx.strokeStyle = "#ff7f0e";
                ctx.beginPath();
                ctx.moveTo(mx, dy);
                ctx.lineTo(mx + w, dy);
                ctx.stroke();
            }

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onPositionChanged: {
                    pointer.x = mouse.x + 8;
                    pointer.y = mouse.y + 8;
                    var f = plot.frame;
                    if (!f)
                        return ;

                    var t = f[4] + (mouse.x - f[0]) * (f[5] - f[4]) / f[2];
                    var d = f[6] + (f[1] + f[3] - mouse.y) * (f[7] - f[6]) / f[3];
                    pointer.text = " θ = " + t.toFixed(1) + " °C \n D = " + d.toExponential(3);
                }
                onExited: pointer.text = ""
            }

            Label {
                id: pointer

                font.pixelSize: styleGraphique.intBodyTxtSize * 0.8
            }

        }

    }

    Component {
        id: chooser

        FileChooser {
        }

    }

}
