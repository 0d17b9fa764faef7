import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The airfield traffic page: one row per aircraft with its mass and movements, the calculation period, and the gear
// of the selected aircraft. With adm set it edits the admissible traffic of the ACR/PCR module.
Item {
    id: root

    property bool adm: false
    readonly property var project: mdr_win.project
    readonly property var avionDB: mySession.getAvionDB()
    readonly property bool pcrMode: mdr_win.pcr
    property var rows: []
    property int selected: 0
    readonly property real colW: 16 * styleGraphique.k
    // Column widths in units of colW, header and rows alike: the lists need room for their names.
    readonly property var widths: [1.6, 1.6, 1.6, 1.3, 1, 1, 1.6, 0.8, 1, 1, 1, 0.8, 0.8, 0.8]
    readonly property var unitNames: [qsTr("Mvts/jour"), qsTr("Mvts/semaine"), qsTr("Mvts/mois"), qsTr("Mvts/année"), qsTr("Mvts cumulés")]
    readonly property var masseNames: [qsTr("Autre"), "Mrw", "Mtow", "Mlw"]

    // After an edit of the traffic: the rows, and the aircraft count that enables the calculations.
    function reread() {
        readRows();
        if (!adm && mdr_win.calcWin)
            mdr_win.calcWin.countAircraft();

    }

    function readRows() {
        rows = aeroScreens.trafficRows(project, adm);
        gear.picked = [];
        gear.requestPaint();
    }

    function avion(i) {
        return adm ? project.getAvionAdm(i) : project.getAvion(i);
    }

    function names(count, f) {
        var list = [];
        for (var i = 0; i < count; ++i) list.push(f(i))
        return list;
    }

    function number(text) {
        var v = Number(String(text).replace(",", "."));
        return text !== "" && isFinite(v) ? v : NaN;
    }

    function afterMass(i) {
        if (pcrMode)
            avion(i).calculateAcr(mdr_win.indexCategorieSol);

        reread();
    }

    function change(i, marque, modele, type) {
        aeroScreens.changeAircraft(project, adm, i, marque, modele, type, mdr_win.calcT);
        afterMass(i);
    }

    function recomputeAcr() {
        for (var i = 0; i < (adm ? project.getNbAvionsAdm() : project.getNbAvions()); ++i) avion(i).calculateAcr(mdr_win.indexCategorieSol)
        reread();
    }

    objectName: adm ? "admTrafficPage" : "maTrafic"
    Component.onCompleted: reread()

    Connections {
        function onStructureChanged() {
            root.readRows();
        }

        target: mdr_win.calcWin
        ignoreUnknownSignals: true
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        Flow {
            Layout.fillWidth: true
            spacing: 2 * styleGraphique.k

            Button {
                objectName: "addFront"
                height: styleGraphique.intObjHtr
                text: "+"
                onClicked: {
                    if (root.adm)
                        root.project.addLastAvionAdm(0);
                    else
                        root.project.addLastAvion(0);
                    root.afterMass(0);
                }
            }

            Label {
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Période de calcul (années)") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            TextField {
                objectName: "calcT"
                width: 14 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: mdr_win.calcT
                font.pixelSize: styleGraphique.intBodyTxtSize
                onEditingFinished: {
                    var v = parseInt(text);
                    if (isFinite(v) && v > 0) {
                        mdr_win.calcT = v;
                        aeroScreens.setPeriod(root.project, v);
                        root.reread();
                    }
                }

                validator: IntValidator {
                    bottom: 1
                    top: 200
                }

            }

            Button {
                objectName: "historyTraffic"
                visible: !root.pcrMode
                height: styleGraphique.intObjHtr
                text: qsTr("Historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: {
                    if (typeof root.project.saveTraficInFile === "function") {
                        root.project.saveTraficInFile("", 2);
                        mySession.separateurDansLHistorique();
                    }
                }
            }

            Button {
                objectName: "guideTraffic"
                visible: !root.pcrMode
                height: styleGraphique.intObjHtr
                text: qsTr("Guide") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.project.openTrafficPDFGuide()
            }

        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2 * styleGraphique.k

            ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: table.implicitWidth

                Column {
                    id: table

                    spacing: 2

                    Row {
                        spacing: 2

                        Repeater {
                            model: [qsTr("Constructeur"), qsTr("Modèle"), qsTr("Type"), qsTr("Masse"), qsTr("Valeur (kg)"), qsTr("Nombre"), qsTr("Unités"), qsTr("Ta (%)"), qsTr("Trafic cumulé"), qsTr("Balayage (m)"), qsTr("Vitesse (km/h)"), qsTr("Teta eq."), qsTr("Groupe : "), root.pcrMode ? "ACR" : ""]

                            Label {
                                width: root.widths[index] * root.colW
                                wrapMode: Text.WordWrap
                                text: modelData + traducteur.emptyString
                                font.bold: true
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                        }

                    }

                    Repeater {
                        objectName: "aircraftRows"
                        model: root.rows

                        Row {
                            readonly property var row: modelData
                            readonly property int i: index

                            spacing: 2

                            ComboBox {
                                objectName: "marque" + index
                                width: root.widths[0] * root.colW
                                height: styleGraphique.intObjHtr
                                model: root.names(root.avionDB.getNbMarques(), function(k) {
                                    return root.avionDB.getStrMarque(k);
                                })
                                currentIndex: row.marque
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.change(parent.i, index, 0, 0)
                            }

                            ComboBox {
                                objectName: "modele" + index
                                width: root.widths[1] * root.colW
                                height: styleGraphique.intObjHtr
                                model: root.names(root.avionDB.getNbModeles(row.marque), function(k) {
                                    return root.avionDB.getStrModele(row.marque, k);
                                })
                                currentIndex: row.modele
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.change(parent.i, row.marque, index, 0)
                            }

                            ComboBox {
                                objectName: "type" + index
                                width: root.widths[2] * root.colW
                                height: styleGraphique.intObjHtr
                                model: root.names(root.avionDB.getNbTypes(row.marque, row.modele), function(k) {
                                    return root.avionDB.getStrType(row.marque, row.modele, k);
                                })
                                currentIndex: row.type
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.change(parent.i, row.marque, row.modele, index)
                            }

                            ComboBox {
                                objectName: "typeMasse" + index
                                width: root.widths[3] * root.colW
                                height: styleGraphique.intObjHtr
                                model: root.masseNames
                                currentIndex: row.typeMasse
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: {
                                    root.avion(parent.i).setTypeMasse(index);
                                    root.afterMass(parent.i);
                                }
                            }

                            TextField {
                                objectName: "masse" + index
                                width: root.widths[4] * root.colW
                                height: styleGraphique.intObjHtr
                                enabled: row.typeMasse === 0
                                text: Number(row.masse).toFixed(0)
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = root.number(text);
                                    if (isFinite(v) && v > 0) {
                                        root.avion(parent.i).setMasseAutre(v);
                                        root.afterMass(parent.i);
                                    }
                                }
                            }

                            TextField {
                                objectName: "nbMvtU" + index
                                width: root.widths[5] * root.colW
                                height: styleGraphique.intObjHtr
                                text: row.nbMvtU
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = parseInt(text);
                                    if (isFinite(v) && v >= 0) {
                                        var t = root.avion(parent.i).getTrafic();
                                        t.setNbMvtU(v);
                                        t.calculerNbMvtT(mdr_win.calcT);
                                    }
                                    root.reread();
                                }
                            }

                            ComboBox {
                                objectName: "mvtUnit" + index
                                width: root.widths[6] * root.colW
                                height: styleGraphique.intObjHtr
                                model: root.unitNames
                                currentIndex: row.mvtUnit
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: {
                                    var t = root.avion(parent.i).getTrafic();
                                    t.setMvtUnit(index);
                                    t.calculerNbMvtT(mdr_win.calcT);
                                    root.reread();
                                }
                            }

                            TextField {
                                objectName: "tauxAcc" + index
                                width: root.widths[7] * root.colW
                                height: styleGraphique.intObjHtr
                                text: Number(row.tauxAcc * 100).toFixed(1)
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = root.number(text);
                                    if (isFinite(v) && v > -100) {
                                        var t = root.avion(parent.i).getTrafic();
                                        t.setTauxAcc(v / 100);
                                        t.calculerNbMvtT(mdr_win.calcT);
                                    }
                                    root.reread();
                                }
                            }

                            TextField {
                                objectName: "nbMvtT" + index
                                width: root.widths[8] * root.colW
                                height: styleGraphique.intObjHtr
                                text: row.nbMvtT
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = parseInt(text);
                                    if (isFinite(v) && v >= 0)
                                        root.avion(parent.i).getTrafic().setNbMvtT(v);

                                    root.reread();
                                }
                            }

                            TextField {
                                objectName: "balayage" + index
                                width: root.widths[9] * root.colW
                                height: styleGraphique.intObjHtr
                                text: row.balayage
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = root.number(text);
                                    if (isFinite(v) && v >= 0)
                                        root.avion(parent.i).getTrafic().setBalayage(v);

                                    root.reread();
                                }
                            }

                            TextField {
                                objectName: "vitesse" + index
                                width: root.widths[10] * root.colW
                                height: styleGraphique.intObjHtr
                                text: row.vitesse
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = root.number(text);
                                    if (isFinite(v) && v > 0)
                                        root.avion(parent.i).getTrafic().setVitesse(v);

                                    root.reread();
                                }
                            }

                            TextField {
                                objectName: "tetaEq" + index
                                width: root.widths[11] * root.colW
                                height: styleGraphique.intObjHtr
                                text: row.tetaEq
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: {
                                    var v = root.number(text);
                                    if (isFinite(v))
                                        root.avion(parent.i).setTetaEq(v);

                                    root.reread();
                                }
                            }

                            Label {
                                width: root.colW
                                height: styleGraphique.intObjHtr
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: row.groupe
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            Label {
                                objectName: "acr" + index
                                visible: root.pcrMode
                                width: root.colW
                                height: styleGraphique.intObjHtr
                                verticalAlignment: Text.AlignVCenter
                                text: Number(row.acr).toFixed(1)
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            Button {
                                objectName: "addAfter" + index
                                width: 0.6 * root.colW
                                height: styleGraphique.intObjHtr
                                text: "+"
                                onClicked: {
                                    if (root.adm)
                                        root.project.addLastAvionAdm(parent.i + 1);
                                    else
                                        root.project.addLastAvion(parent.i + 1);
                                    root.reread();
                                }
                            }

                            Button {
                                objectName: "remove" + index
                                width: 0.6 * root.colW
                                height: styleGraphique.intObjHtr
                                text: "-"
                                onClicked: {
                                    if (root.adm)
                                        root.project.eraseAvionAdm(parent.i);
                                    else
                                        root.project.eraseAvion(parent.i);
                                    root.selected = 0;
                                    root.reread();
                                }
                            }

                            RadioButton {
                                checked: root.selected === parent.i
                                onClicked: {
                                    root.selected = parent.i;
                                    gear.requestPaint();
                                }
                            }

                        }

                    }

                }

            }

            // The gear of the selected aircraft seen from above, wheels to scale.
            Canvas {
                id: gear

                property real minX: 0
                property real minY: 0
                property real scale: 1
                property int hovered: -1
                property var picked: []

                // The wheel of the selected aircraft under a canvas point, -1 when none.
                function wheelAt(mx, my) {
                    var a = root.avion(root.selected);
                    for (var i = 0; a && i < a.getNbCharges(); ++i) {
                        var c = a.getCharge(i);
                        var dx = 5 + (c.getY() - minY) * scale - mx;
                        var dy = 5 + (c.getX() - minX) * scale - my;
                        if (Math.sqrt(dx * dx + dy * dy) <= Math.max(c.getRx() * scale, 4))
                            return i;

                    }
                    return -1;
                }

                function wheelText(i) {
                    var c = root.avion(root.selected).getCharge(i);
                    return "N : " + (i + 1) + "\nX : " + c.getX().toFixed(3) + "\nY : " + c.getY().toFixed(3) + "\nP : " + c.getP().toFixed(3) + "\nF : " + c.getF().toFixed(0) + "\nR : " + c.getRx().toFixed(3);
                }

                function measureText() {
                    if (picked.length === 0)
                        return "";

                    var text = wheelText(picked[0]);
                    if (picked.length === 2) {
                        var a = root.avion(root.selected).getCharge(picked[0]);
                        var b = root.avion(root.selected).getCharge(picked[1]);
                        var dx = b.getX() - a.getX(), dy = b.getY() - a.getY();
                        text += "\n\n" + wheelText(picked[1]) + "\n\nD : " + Math.sqrt(dx * dx + dy * dy).toFixed(3) + "\nDx : " + Math.abs(dx).toFixed(3) + "\nDy : " + Math.abs(dy).toFixed(3);
                    }
                    return text;
                }

                objectName: "gearDrawing"
                Layout.preferredWidth: 45 * styleGraphique.k
                Layout.fillHeight: true
                onPaint: {
                    var ctx = getContext("2d");
                    ctx.reset();
                    var a = root.avion(root.selected);
                    if (!a || a.getNbCharges() === 0)
                        return ;

                    var minX = 1e+09, maxX = -1e+09, minY = 1e+09, maxY = -1e+09;
                    for (var i = 0; i < a.getNbCharges(); ++i) {
                        var c = a.getCharge(i);
                        minX = Math.min(minX, c.getX() - c.getRx());
                        maxX = Math.max(maxX, c.getX() + c.getRx());
                        minY = Math.min(minY, c.getY() - c.getRx());
                        maxY = Math.max(maxY, c.getY() + c.getRx());
                    }
                    var scale = Math.min((width - 10) / Math.max(maxY - minY, 0.1), (height - 10) / Math.max(maxX - minX, 0.1));
                    gear.minX = minX;
                    gear.minY = minY;
                    gear.scale = scale;
                    ctx.fillStyle = myColor.colAccent;
                    for (var j = 0; j < a.getNbCharges(); ++j) {
                        var w = a.getCharge(j);
                        ctx.beginPath();
                        ctx.arc(5 + (w.getY() - minY) * scale, 5 + (w.getX() - minX) * scale, Math.max(w.getRx() * scale, 1), 0, 2 * Math.PI);
                        ctx.fill();
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    onPositionChanged: gear.hovered = gear.wheelAt(mouse.x, mouse.y)
                    onExited: gear.hovered = -1
                    onClicked: {
                        var i = gear.wheelAt(mouse.x, mouse.y);
                        if (i < 0)
                            gear.picked = [];
                        else
                            gear.picked = gear.picked.length === 1 && gear.picked[0] !== i ? [gear.picked[0], i] : [i];
                    }
                }

                Label {
                    objectName: "wheelInfo"
                    anchors.top: parent.top
                    anchors.left: parent.left
                    visible: text !== ""
                    text: gear.hovered >= 0 ? " x = " + root.avion(root.selected).getCharge(gear.hovered).getX().toFixed(3) + "\n y = " + root.avion(root.selected).getCharge(gear.hovered).getY().toFixed(3) + qsTr("\n Roue ") + (gear.hovered + 1) : gear.measureText()
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    color: myColor.colForeground
                }

            }

        }

    }

}
