import "ModelSync.js" as ModelSync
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
    // The row whose gear is drawn, -1 for none. The choice is the aircraft, not the row: a row added or removed above
    // it moves it down or up.
    property int selected: 0
    property var selectedAvion: null
    // The aircraft chosen went with its row, and the user has not chosen another.
    property bool selectionLost: false
    // The aircraft of the rows last read: a traffic of which none is left is another traffic (a project read).
    property var listedAvions: []
    readonly property real colW: 16 * styleGraphique.k
    // Column widths in units of colW, header and rows alike: the lists need room for their names.
    readonly property var widths: [1.6, 1.6, 1.6, 1.3, 1.1, 1, 1.9, 0.8, 1.2, 1, 1, 0.8, 0.8, 0.8]
    // The make, model and type lists are at least as wide as the widest entry of the catalogue at their level, so
    // that a closed list reads its aircraft whole ("Mc Donnel Douglas", "200B Combi").
    readonly property var catalogueTextWidths: measureCatalogue(listFont.font.pixelSize)
    readonly property real listChrome: listProbe.leftPadding + listProbe.rightPadding + listProbe.contentItem.leftPadding + listProbe.contentItem.rightPadding + 2
    readonly property var unitNames: [qsTr("Mvts/jour") + traducteur.emptyString, qsTr("Mvts/semaine") + traducteur.emptyString, qsTr("Mvts/mois") + traducteur.emptyString, qsTr("Mvts/année") + traducteur.emptyString, qsTr("Mvts cumulés") + traducteur.emptyString].map(function(u) {
        return u + traducteur.emptyString;
    })
    readonly property var masseNames: [qsTr("Autre") + traducteur.emptyString, "Mrw", "Mtow", "Mlw"]
    readonly property var headers: [qsTr("Constructeur") + traducteur.emptyString, qsTr("Modèle") + traducteur.emptyString, qsTr("Type") + traducteur.emptyString, qsTr("Masse") + traducteur.emptyString, qsTr("Valeur (kg)") + traducteur.emptyString, qsTr("Nombre") + traducteur.emptyString, qsTr("Unités") + traducteur.emptyString, qsTr("Ta (%)") + traducteur.emptyString, qsTr("Trafic cumulé") + traducteur.emptyString, qsTr("Balayage (m)") + traducteur.emptyString, qsTr("Vitesse (km/h)") + traducteur.emptyString, qsTr("Teta eq.") + traducteur.emptyString, qsTr("Groupe : ") + traducteur.emptyString, pcrMode ? "ACR" : ""].map(function(h) {
        return h + traducteur.emptyString;
    })
    // Every column is as wide as its header's longest word and a gap, so that a header wraps between words and never
    // runs into the next one, and as its closed lists' longest entry.
    readonly property real headerGap: 6
    readonly property var columnWidths: widths.map(function(w, i) {
        var lists = i < 3 ? catalogueTextWidths[i] : i === 3 ? widest(masseNames) : i === 6 ? widest(unitNames) : -listChrome;
        return Math.max(w * colW, lists + listChrome, headerWordWidth(headers[i]) + headerGap);
    })
    readonly property real buttonsWidth: 1.9 * colW + 4
    // The table's width up to the end of the mass kind's column: the row buttons and the aircraft with its mass kind,
    // which the gear's panel leaves in sight whole wherever the window allows.
    readonly property real tableThroughMass: buttonsWidth + 2 + columnWidths.slice(0, 4).reduce(function(sum, w) {
        return sum + w + 2;
    }, 0)

    // After an edit of the traffic: the rows, the aircraft count that enables the calculations, and the results
    // that may no longer belong to the traffic.
    function reread() {
        readRows();
        if (!adm && mdr_win.calcWin)
            mdr_win.calcWin.countAircraft();

        if (mdr_win.calcWin && mdr_win.calcWin.inputsEdited)
            mdr_win.calcWin.inputsEdited();

    }

    // The rows are updated in place: a list whose own choice changed the traffic is still closing its popup, and a
    // row destroyed under it would take the control down with it. Only added or removed aircraft add or remove rows.
    function readRows() {
        // In the ACR/PCR module every row shows its ACR for the subgrade as it is now, an aircraft never edited too.
        for (var a = 0; pcrMode && a < (adm ? project.getNbAvionsAdm() : project.getNbAvions()); ++a) avion(a).calculateAcr(mdr_win.indexCategorieSol)
        var list = aeroScreens.trafficRows(project, adm);
        ModelSync.mirror(rowModel, list);
        rows = list;
        var avions = names(list.length, avion);
        var renewed = !avions.some(function(a) {
            return listedAvions.indexOf(a) >= 0;
        });
        listedAvions = avions;
        var at = avions.indexOf(selectedAvion);
        if (at < 0 && selectedAvion !== null && !renewed)
            selectionLost = true;
        else if (renewed)
            selectionLost = false;
        if (at < 0 && !selectionLost && avions.length > 0)
            at = 0;

        selected = at;
        selectedAvion = at >= 0 ? avions[at] : null;
        if (gear.avion !== selectedAvion)
            gear.avion = selectedAvion;

        gear.refresh();
    }

    function measureCatalogue(pixelSize) {
        var w = [0, 0, 0];
        for (var i = 0; i < avionDB.getNbMarques(); ++i) {
            w[0] = Math.max(w[0], listFont.advanceWidth(avionDB.marqueLabel(i) + traducteur.emptyString));
            for (var j = 0; j < avionDB.getNbModeles(i); ++j) {
                w[1] = Math.max(w[1], listFont.advanceWidth(avionDB.getStrModele(i, j)));
                var types = aeroScreens.typeLabels(avionDB, i, j);
                for (var k = 0; k < types.length; ++k) w[2] = Math.max(w[2], listFont.advanceWidth(types[k]))
            }
        }
        return w;
    }

    function widest(texts) {
        var w = 0;
        for (var i = 0; i < texts.length; ++i) w = Math.max(w, listFont.advanceWidth(texts[i]))
        return w;
    }

    // The widest word of a header, a colon kept with the word before it as a line never starts with it.
    function headerWordWidth(text) {
        var words = text.trim().replace(/ :/g, "\u00a0:").split(/ +/);
        var w = 0;
        for (var i = 0; i < words.length; ++i) w = Math.max(w, headerFont.advanceWidth(words[i]))
        return w;
    }

    function avion(i) {
        return adm ? project.getAvionAdm(i) : project.getAvion(i);
    }

    function names(count, f) {
        var list = [];
        for (var i = 0; i < count; ++i) list.push(f(i))
        return list;
    }

    // The ACR follows the mass in the ACR/PCR module; then the rows are read again.
    function afterMass(i) {
        if (pcrMode && avion(i))
            avion(i).calculateAcr(mdr_win.indexCategorieSol);

        reread();
    }

    // Another aircraft on row i: a choice of that row stays on it.
    function change(i, marque, modele, type) {
        var chosen = selectedAvion !== null && selectedAvion === avion(i);
        aeroScreens.changeAircraft(project, adm, i, marque, modele, type, mdr_win.calcT);
        if (chosen)
            selectedAvion = avion(i);

        afterMass(i);
    }

    // A traffic parameter of row i, then the cumulated movements over the period again.
    function setTraffic(i, f) {
        var t = avion(i).getTrafic();
        f(t);
        t.calculerNbMvtT(mdr_win.calcT);
        reread();
    }

    function add(i) {
        if (adm)
            project.addLastAvionAdm(i);
        else
            project.addLastAvion(i);
        afterMass(i);
    }

    function remove(i) {
        if (adm)
            project.eraseAvionAdm(i);
        else
            project.eraseAvion(i);
        reread();
    }

    function select(i) {
        selectionLost = false;
        selected = i;
        selectedAvion = avion(i);
        gear.avion = selectedAvion;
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

    // A subgrade of another class on the structure page: every row's ACR is that of the new class.
    Connections {
        function onIndexCategorieSolChanged() {
            if (root.pcrMode)
                root.readRows();

        }

        target: mdr_win
    }

    FontMetrics {
        id: listFont

        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    FontMetrics {
        id: headerFont

        font.pixelSize: styleGraphique.intBodyTxtSize
        font.bold: true
    }

    // Never seen nor used: the lists' paddings and indicator, for their widths (an item hidden would not count its
    // indicator).
    ComboBox {
        id: listProbe

        opacity: 0
        enabled: false
        width: 0
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    ListModel {
        id: rowModel

        objectName: "rowModel"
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
                onClicked: root.add(0)
            }

            Label {
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Période de calcul (années)") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            AeroNumberCell {
                objectName: "calcT"
                width: 16 * styleGraphique.k
                height: styleGraphique.intObjHtr
                decimals: 0
                from: 1
                to: 200
                shownValue: mdr_win.calcT
                onCommitted: {
                    mdr_win.calcT = shown;
                    aeroScreens.setPeriod(root.project, shown);
                    root.reread();
                }
            }

            Button {
                objectName: "historyTraffic"
                visible: !root.pcrMode
                height: styleGraphique.intObjHtr
                text: qsTr("Historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: mdr_win.afterHistory(root.project.saveTraficInFile("", 2), qsTr("Le trafic n'a pas pu être ajouté à l'historique."))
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
                id: tableView

                // The bars, for the tests: the attached ones cannot be reached from outside this document.
                readonly property var horizontalBar: ScrollBar.horizontal

                objectName: "trafficTable"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: table.implicitWidth
                contentHeight: table.implicitHeight
                // The table is wider than the window's default size: the scroll bars stay in sight.
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
                ScrollBar.vertical.policy: table.implicitHeight > tableView.availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                Column {
                    id: table

                    spacing: 2

                    Row {
                        spacing: 2

                        // Above the row buttons.
                        Item {
                            width: root.buttonsWidth
                            height: 1
                        }

                        Repeater {
                            model: root.headers

                            Label {
                                objectName: "trafficHeader" + index
                                width: root.columnWidths[index]
                                rightPadding: root.headerGap
                                wrapMode: Text.WordWrap
                                // A colon stays on the line of its word.
                                text: modelData.replace(/ :/g, "\u00a0:")
                                font.bold: true
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                        }

                    }

                    Repeater {
                        objectName: "aircraftRows"
                        model: rowModel

                        Row {
                            readonly property int i: index

                            objectName: "trafficRow" + index
                            spacing: 2

                            // The row buttons first, so that they stay in sight whatever the table's scroll.
                            RadioButton {
                                objectName: "select" + index
                                width: 0.7 * root.colW
                                height: styleGraphique.intObjHtr
                                checked: root.selected === parent.i
                                onClicked: root.select(parent.i)
                            }

                            Button {
                                objectName: "addAfter" + index
                                width: 0.6 * root.colW
                                height: styleGraphique.intObjHtr
                                text: "+"
                                onClicked: root.add(parent.i + 1)
                            }

                            Button {
                                objectName: "remove" + index
                                width: 0.6 * root.colW
                                height: styleGraphique.intObjHtr
                                text: "-"
                                onClicked: root.remove(parent.i)
                            }

                            // Its entries change with the language: the row's make is shown again after.
                            RowComboBox {
                                objectName: "marque" + index
                                width: root.columnWidths[0]
                                height: styleGraphique.intObjHtr
                                model: root.names(root.avionDB.getNbMarques(), function(k) {
                                    return root.avionDB.marqueLabel(k) + traducteur.emptyString;
                                })
                                shown: marque
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.change(parent.i, index, 0, 0)
                            }

                            // The model and type lists change with the row's make and model.
                            RowComboBox {
                                objectName: "modele" + index
                                width: root.columnWidths[1]
                                height: styleGraphique.intObjHtr
                                model: root.names(root.avionDB.getNbModeles(marque), function(k) {
                                    return root.avionDB.getStrModele(marque, k);
                                })
                                shown: modele
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.change(parent.i, marque, index, 0)
                            }

                            RowComboBox {
                                objectName: "type" + index
                                width: root.columnWidths[2]
                                height: styleGraphique.intObjHtr
                                model: aeroScreens.typeLabels(root.avionDB, marque, modele)
                                shown: type
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.change(parent.i, marque, modele, index)
                            }

                            // Its entries change with the language: the row's choice is shown again after.
                            RowComboBox {
                                objectName: "typeMasse" + index
                                width: root.columnWidths[3]
                                height: styleGraphique.intObjHtr
                                model: root.masseNames
                                shown: typeMasse
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: {
                                    root.avion(parent.i).setTypeMasse(index);
                                    root.afterMass(parent.i);
                                }
                            }

                            AeroNumberCell {
                                objectName: "masse" + index
                                width: root.columnWidths[4]
                                height: styleGraphique.intObjHtr
                                enabled: typeMasse === 0
                                decimals: 0
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("masse")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("masse")[1] * factor)
                                shownValue: masse
                                onCommitted: {
                                    root.avion(parent.i).setMasseAutre(shown);
                                    root.afterMass(parent.i);
                                }
                            }

                            AeroNumberCell {
                                objectName: "nbMvtU" + index
                                width: root.columnWidths[5]
                                height: styleGraphique.intObjHtr
                                decimals: 0
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("nbMvtU")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("nbMvtU")[1] * factor)
                                shownValue: nbMvtU
                                onCommitted: root.setTraffic(parent.i, function(t) {
                                    t.setNbMvtU(shown);
                                })
                            }

                            // Its entries change with the language: the row's choice is shown again after.
                            RowComboBox {
                                objectName: "mvtUnit" + index
                                width: root.columnWidths[6]
                                height: styleGraphique.intObjHtr
                                model: root.unitNames
                                shown: mvtUnit
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.setTraffic(parent.i, function(t) {
                                    t.setMvtUnit(index);
                                })
                            }

                            AeroNumberCell {
                                objectName: "tauxAcc" + index
                                width: root.columnWidths[7]
                                height: styleGraphique.intObjHtr
                                decimals: 1
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("tauxAcc")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("tauxAcc")[1] * factor)
                                shownValue: tauxAcc * 100
                                onCommitted: root.setTraffic(parent.i, function(t) {
                                    t.setTauxAcc(shown / 100);
                                })
                            }

                            AeroNumberCell {
                                objectName: "nbMvtT" + index
                                width: root.columnWidths[8]
                                height: styleGraphique.intObjHtr
                                decimals: 0
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("nbMvtT")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("nbMvtT")[1] * factor)
                                shownValue: nbMvtT
                                onCommitted: {
                                    root.avion(parent.i).getTrafic().setNbMvtT(shown);
                                    root.reread();
                                }
                            }

                            AeroNumberCell {
                                objectName: "balayage" + index
                                width: root.columnWidths[9]
                                height: styleGraphique.intObjHtr
                                decimals: 2
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("balayage")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("balayage")[1] * factor)
                                shownValue: balayage
                                onCommitted: {
                                    root.avion(parent.i).getTrafic().setBalayage(shown);
                                    root.reread();
                                }
                            }

                            AeroNumberCell {
                                objectName: "vitesse" + index
                                width: root.columnWidths[10]
                                height: styleGraphique.intObjHtr
                                decimals: 0
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("vitesse")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("vitesse")[1] * factor)
                                shownValue: vitesse
                                onCommitted: {
                                    root.avion(parent.i).getTrafic().setVitesse(shown);
                                    root.reread();
                                }
                            }

                            AeroNumberCell {
                                objectName: "tetaEq" + index
                                width: root.columnWidths[11]
                                height: styleGraphique.intObjHtr
                                decimals: 1
                                // The bounds the project file is read with too.
                                from: Math.round(aeroScreens.trafficRange("tetaEq")[0] * factor)
                                to: Math.round(aeroScreens.trafficRange("tetaEq")[1] * factor)
                                shownValue: tetaEq
                                onCommitted: {
                                    root.avion(parent.i).setTetaEq(shown);
                                    root.reread();
                                }
                            }

                            Label {
                                width: root.columnWidths[12]
                                height: styleGraphique.intObjHtr
                                verticalAlignment: Text.AlignVCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: groupe
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                            Label {
                                objectName: "acr" + index
                                visible: root.pcrMode
                                width: root.columnWidths[13]
                                height: styleGraphique.intObjHtr
                                verticalAlignment: Text.AlignVCenter
                                text: aeroScreens.withLanguageMark(aeroScreens.valueText(acr, 1)) + traducteur.emptyString
                                font.pixelSize: styleGraphique.intBodyTxtSize
                            }

                        }

                    }

                }

            }

            // The gear's panel in a frame of its own: beside a table cut at its right edge, a panel without one read as
            // laid over the columns the table scrolls to.
            Frame {
                objectName: "gearFrame"
                // A gear is about as wide as it is long: the wider the panel, the larger its wheels are drawn; but the
                // table keeps its first columns whole while the panel can still show its settings.
                Layout.preferredWidth: Math.max(36 * styleGraphique.k, Math.min(0.3 * root.width, Math.max(45 * styleGraphique.k, 0.22 * root.width), root.width - 6 * styleGraphique.k - Math.floor(root.tableThroughMass)))
                Layout.minimumWidth: 0
                Layout.fillHeight: true
                padding: styleGraphique.k

                GearDrawing {
                    id: gear

                    objectName: "gearPanel"
                    anchors.fill: parent
                }

            }

        }

    }

}
