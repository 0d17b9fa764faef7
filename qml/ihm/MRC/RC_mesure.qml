import "../common"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The measurement page of the back-calculation: the working basin as a table and a plot, and the import of a
// deflectometer file with the force levels and drops to keep.
Item {
    id: root

    readonly property var fwd: projet.getFwdDataRC()
    property bool routeMode: modeCombo.currentIndex === 1
    property bool panelShown: false
    property bool afterImport: false
    property int stationCount: 0
    property int basinCount: 0
    property string radiusText: ""
    // Why the chosen file was refused; empty once a file was read.
    property string readMessage: ""
    // Why the boxes were made again at an import: the file changed since it was chosen.
    property string changeNote: ""
    // Counts the reads and exclusions, so that what shows the basins shows them again.
    property int basinsRevision: 0
    // The basin shown was chosen with the stepper: an import keeps it by its station and drop, or says it is gone.
    property bool basinChosen: false
    // Why the basin shown is not the one chosen; empty when it is.
    property string basinNote: ""
    // The width the controls and the table may take: the left half, less the scroll bar's lane.
    readonly property real usable: left.width - 2 * styleGraphique.k - measureBar.width
    readonly property real cell: Math.min(0.8 * styleGraphique.intTableCelLrg, (usable - (routeMode ? 0 : 2 * button) - 4 * styleGraphique.k) / (routeMode ? 4 : 3))
    readonly property real button: 1.6 * styleGraphique.intStrucTableBtnSize

    // Called by the window each time it shows this page: the deflections shown under the plate's force and the
    // plate's radius follow the load page.
    function entered() {
        rebuildTable();
        radiusText = said.cellFixed(projet.getJumelage().getRayon(), 4);
    }

    function showCounts() {
        stationCount = fwd.getNbChainage();
        basinCount = fwd.getNbBassin();
        radiusText = said.cellFixed(projet.getJumelage().getRayon(), 4);
    }

    function rebuildTable() {
        if (rc_win.nbBassins > 0 && routeMode)
            rc_win.updateFwdItineraireModel();
        else
            rc_win.updateFwdMeasuresModel();
        repaint();
    }

    // The force levels and drops of the file read, one ticked box each, and its counts.
    function listFileContents() {
        rc_win.updateFwdMeasuresModel();
        repaint();
        fwdMultiForcesModel.clear();
        for (var k = 0; k < fwd.getNbNiveauxForce(); ++k) fwdMultiForcesModel.append({
            "label": said.cellFixed(fwd.getForceMoyenne(k), 0) + " kN",
            "index": k,
            "force": fwd.getForceMoyenne(k),
            "ticked": true
        })
        // One box per drop number the file holds.
        fwdMultiDropsModel.clear();
        var numbers = fwd.getDropNumbers();
        for (var d = 0; d < numbers.length; ++d) fwdMultiDropsModel.append({
            "label": qsTr("chute ") + numbers[d],
            "drop": numbers[d],
            "index": numbers[d],
            "ticked": true
        })
        rc_win.nbBassins = fwd.getNbBassin();
        rc_win.bassin = rc_win.nbBassins > 0 ? 1 : 0;
        ++basinsRevision;
        showCounts();
    }

    // A file chosen in the dialog is read at once, so that its force levels and drops can be chosen. A file refused
    // leaves the measurements and the lists as they were, and says why.
    function fileChosen(address) {
        mySession.trace("UPDATE FILE DATA");
        pathField.text = String(address).replace(/^file:\/\/\//, "/");
        projet.setUrlMeasurementFile(address);
        mySession.trace("Lecture de fichier fwd");
        var code = projet.loadMeasurementFile();
        mySession.trace("Fin de la lecture");
        readMessage = code === 0 ? "" : fwd.getReadMessage();
        if (code !== 0)
            return ;

        basinChosen = false;
        basinNote = "";
        changeNote = "";
        listFileContents();
        mySession.trace("END UPDATE");
    }

    // The force level of the file read, from 0, whose mean force is the one a box was made for; -1 when none is.
    function levelOfForce(force) {
        for (var k = 0; k < fwd.getNbNiveauxForce(); ++k) {
            if (Math.abs(fwd.getForceMoyenne(k) - force) <= 1e-09 * Math.abs(force))
                return k;

        }
        return -1;
    }

    // True when the file read again holds the very force levels and drops the boxes were made for: the boxes are then
    // applied to what they name, whatever the order of the levels.
    function boxesMatchFile() {
        if (fwdMultiForcesModel.count !== fwd.getNbNiveauxForce())
            return false;

        for (var k = 0; k < fwdMultiForcesModel.count; ++k) {
            if (levelOfForce(fwdMultiForcesModel.get(k).force) < 0)
                return false;

        }
        var numbers = fwd.getDropNumbers();
        if (fwdMultiDropsModel.count !== numbers.length)
            return false;

        for (var d = 0; d < fwdMultiDropsModel.count; ++d) {
            if (numbers.indexOf(fwdMultiDropsModel.get(d).index) < 0)
                return false;

        }
        return true;
    }

    // The basin (from 1) of that station and drop among the basins imported; 0 when it is not among them.
    function basinOf(station, drop) {
        for (var b = 0; b < fwd.getNbBassin(); ++b) {
            if (fwd.getStationOfBassin(b) === station && fwd.getDropOfBassin(b) === drop)
                return b + 1;

        }
        return 0;
    }

    function importMeasures() {
        // The basin the user chose, by where it was measured.
        var chosen = basinChosen && rc_win.bassin > 0 ? {
            "station": fwd.getStationOfBassin(rc_win.bassin - 1),
            "drop": fwd.getDropOfBassin(rc_win.bassin - 1)
        } : null;
        var code = projet.loadMeasurementFile();
        readMessage = code === 0 ? "" : fwd.getReadMessage();
        if (code !== 0)
            return ;

        // A file changed since its boxes were made: they are made again, to be chosen afresh.
        if (!boxesMatchFile()) {
            listFileContents();
            changeNote = qsTr("Le fichier a changé depuis qu'il a été choisi : vérifiez les niveaux de charge et les chutes à importer, puis importez de nouveau.");
            return ;
        }
        changeNote = "";
        panelShown = false;
        rc_win.updateFwdMeasuresModel();
        mySession.trace("Exclusion des bassins");
        for (var k = 0; k < fwdMultiForcesModel.count; ++k) {
            if (!fwdMultiForcesModel.get(k).ticked)
                fwd.addForceToExclude(levelOfForce(fwdMultiForcesModel.get(k).force));

        }
        for (var d = 0; d < fwdMultiDropsModel.count; ++d) {
            if (!fwdMultiDropsModel.get(d).ticked)
                fwd.addDropToExclude(fwdMultiDropsModel.get(d).index);

        }
        fwd.excludeSelectedBassins();
        ++basinsRevision;
        rc_win.nbBassins = fwd.getNbBassin();
        showCounts();
        var kept = chosen === null ? 0 : basinOf(chosen.station, chosen.drop);
        rc_win.bassin = kept > 0 ? kept : rc_win.nbBassins > 0 ? 1 : 0;
        basinNote = chosen !== null && kept === 0 ? qsTr("Le bassin choisi (station %1, chute %2) n'est plus importé : le premier bassin est affiché.").arg(chosen.station + 1).arg(chosen.drop) : "";
        basinChosen = kept > 0;
        afterImport = true;
        setNormalised(true);
    }

    // Where basin b (from 1) was measured: its station and chainage, its load level and its drop. The revision lets a
    // binding follow the reads.
    function basinText(b, revision) {
        var i = b - 1;
        if (i < 0 || i >= fwd.getNbBassin())
            return "";

        return qsTr("Station %1 (%2 m), %3 kN, chute %4").arg(fwd.getStationOfBassin(i) + 1).arg(said.cellFixed(fwd.getChainageOfBassin(i), 3)).arg(said.cellFixed(fwd.getForceMoyenne(fwd.getLevelOfBassin(i)), 0)).arg(fwd.getDropOfBassin(i));
    }

    function setNormalised(on) {
        rc_win.mesuresNormalises = on;
        rebuildTable();
    }

    function chooseBasin(b) {
        rc_win.bassin = b;
        basinChosen = true;
        basinNote = "";
        rebuildTable();
    }

    function openDialog() {
        var url = String(mySession.getAeroProjectUrl());
        var d = chooserTemplate.createObject(root, {
            "title": qsTr("Ouvrir fichier de mesure") + traducteur.emptyString,
            "selectExisting": true,
            "nameFilters": [qsTr("Fichiers (*.fwd)"), qsTr("Tous les fichiers (*)")]
        });
        d.objectName = "measureFileChooser";
        d.folder = url.lastIndexOf("/") > 0 ? url.substring(0, url.lastIndexOf("/")) : d.shortcuts.home;
        d.chosen.connect(root.fileChosen);
        d.open();
    }

    function repaint() {
        var measured = [];
        var mean = [];
        var maxD = 0;
        for (var i = 0; i < fwdMeasuresModel.count; ++i) {
            var m = fwdMeasuresModel.get(i);
            measured.push([m.posX, m.deflexion]);
            mean.push([m.posX, m.deflexionMoyenne]);
            maxD = Math.max(maxD, Math.abs(m.deflexion), root.routeMode ? Math.abs(m.deflexionMoyenne) : 0);
        }
        if (measured.length === 0)
            return ;

        mySession.trace(" maxbassin : " + maxD);
        plot.xMin = fwd.getMinX();
        plot.xMax = fwd.getMaxX();
        plot.yMax = maxD;
        var series = [{
            "points": measured,
            "color": myColor.colAccent,
            "width": 4
        }];
        if (root.routeMode && rc_win.nbBassins > 0)
            series.push({
            "points": mean,
            "color": myColor.colF,
            "width": 4
        });

        plot.series = series;
    }

    objectName: "rcMesurePage"
    Component.onCompleted: repaint()

    MessageNumber {
        id: said
    }

    Connections {
        function onCountChanged() {
            root.repaint();
        }

        target: fwdMeasuresModel
    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    RC_side {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        title: qsTr("Mesures") + traducteur.emptyString
    }

    Flickable {
        id: left

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: side.right
        width: (parent.width - side.width) / 2
        anchors.margins: styleGraphique.k
        contentHeight: content.height
        contentWidth: content.width
        clip: true

        Column {
            id: content

            spacing: styleGraphique.k

            ComboBox {
                id: modeCombo

                objectName: "modeCombo"
                width: 45 * styleGraphique.k
                font.pixelSize: styleGraphique.textSize
                onActivated: root.repaint()

                model: WordList {
                    words: [qsTr("Bassin unique") + traducteur.emptyString, qsTr("Itinéraire") + traducteur.emptyString]
                }

            }

            Button {
                objectName: "newFileButton"
                visible: root.routeMode && !root.panelShown
                width: root.usable
                text: qsTr("Sélectionner un nouveau fichier d'itinéraire") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: root.panelShown = true
            }

            GridLayout {
                objectName: "importPanel"
                visible: root.panelShown
                width: root.usable
                columns: 3
                columnSpacing: styleGraphique.k

                Label {
                    text: qsTr("Fichier :") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                TextField {
                    id: pathField

                    objectName: "pathField"
                    Layout.fillWidth: true
                    readOnly: true
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Button {
                    objectName: "browseButton"
                    text: qsTr("Parcourir") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.openDialog()
                }

                Label {
                    objectName: "readMessage"
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    visible: root.readMessage !== ""
                    wrapMode: Text.WordWrap
                    text: root.readMessage
                    color: myColor.colAttB
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    objectName: "changeNote"
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    visible: root.changeNote !== "" && root.readMessage === ""
                    wrapMode: Text.WordWrap
                    text: root.changeNote
                    color: myColor.colAttB
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                // The drop lines of the file read that were passed over; hidden while another file's refusal is said,
                // so that it is not taken for that file's.
                Label {
                    objectName: "skipNote"
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    visible: text !== "" && root.readMessage === ""
                    wrapMode: Text.WordWrap
                    // The revision, so that the note follows each file read.
                    text: root.basinsRevision >= 0 ? root.fwd.getSkipNote() + traducteur.emptyString : ""
                    color: myColor.colAttB
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    text: qsTr("Nombre de stations : ") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    objectName: "stationCount"
                    Layout.columnSpan: 2
                    text: root.stationCount
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    text: qsTr("Nombre de bassins : ") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    objectName: "basinCount"
                    Layout.columnSpan: 2
                    text: root.basinCount
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    text: qsTr("Rayon de la plaque (m) : ") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                TextField {
                    objectName: "plateRadius"
                    Layout.columnSpan: 2
                    readOnly: true
                    text: root.radiusText
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Label {
                    Layout.columnSpan: 3
                    text: qsTr("Niveaux de charge moyens à importer : ") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Flow {
                    Layout.columnSpan: 3
                    Layout.fillWidth: true

                    Repeater {
                        model: fwdMultiForcesModel

                        CheckBox {
                            objectName: "forceBox" + index
                            text: model.label
                            checked: model.ticked
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onToggled: fwdMultiForcesModel.setProperty(index, "ticked", checked)
                        }

                    }

                }

                Label {
                    Layout.columnSpan: 3
                    text: qsTr("N° des chutes à importer : ") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Flow {
                    Layout.columnSpan: 3
                    Layout.fillWidth: true

                    Repeater {
                        model: fwdMultiDropsModel

                        CheckBox {
                            objectName: "dropBox" + index
                            // The drop's number, named in the language shown.
                            text: qsTr("chute ") + model.drop + traducteur.emptyString
                            checked: model.ticked
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onToggled: fwdMultiDropsModel.setProperty(index, "ticked", checked)
                        }

                    }

                }

                Button {
                    objectName: "cancelImport"
                    text: qsTr("Annuler") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.panelShown = false
                }

                Button {
                    objectName: "importButton"
                    Layout.columnSpan: 2
                    enabled: root.readMessage === "" && pathField.text !== ""
                    text: qsTr("Importer mesures") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: root.importMeasures()
                }

            }

            Column {
                visible: !root.panelShown
                spacing: styleGraphique.k

                Label {
                    objectName: "measureCount"
                    text: qsTr("Nombre de points de mesure") + " : " + fwdMeasuresModel.count + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                CheckBox {
                    objectName: "normalisedBox"
                    checked: rc_win.mesuresNormalises
                    text: qsTr("Déflexions normalisées") + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onToggled: root.setNormalised(checked)
                }

                Label {
                    objectName: "warningLine"
                    visible: root.afterImport && root.routeMode && !rc_win.mesuresNormalises
                    width: root.usable
                    wrapMode: Text.WordWrap
                    text: qsTr("Déflexions moyennes calculées avec la force renseignée dans l'onglet ") + "\"" + qsTr("Charge") + "\"" + traducteur.emptyString
                    font.pixelSize: 0.7 * styleGraphique.intBodyTxtSize
                }

                Row {
                    visible: root.afterImport && root.routeMode && rc_win.nbBassins > 0
                    spacing: styleGraphique.k

                    SpinBox {
                        id: basinSpin

                        objectName: "basinSpin"
                        from: 1
                        to: Math.max(1, rc_win.nbBassins)
                        value: Math.max(1, rc_win.bassin)
                        font.pixelSize: styleGraphique.intBodyTxtSize
                        onValueModified: root.chooseBasin(value)

                        // The basin among all of them, following their count.
                        contentItem: TextInput {
                            text: basinSpin.value + " / " + rc_win.nbBassins
                            font: basinSpin.font
                            color: basinSpin.Material.foreground
                            horizontalAlignment: Qt.AlignHCenter
                            verticalAlignment: Qt.AlignVCenter
                            readOnly: true
                        }

                    }

                    Label {
                        objectName: "basinInfo"
                        anchors.verticalCenter: parent.verticalCenter
                        width: root.usable - basinSpin.width - parent.spacing
                        wrapMode: Text.WordWrap
                        text: root.basinText(rc_win.bassin, root.basinsRevision) + traducteur.emptyString
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

                Label {
                    objectName: "basinNote"
                    visible: text !== "" && root.routeMode
                    width: root.usable
                    wrapMode: Text.WordWrap
                    text: root.basinNote
                    color: myColor.colAttB
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Row {
                    spacing: styleGraphique.k

                    ToolButton {
                        objectName: "maddTop"
                        width: root.button
                        height: root.button
                        visible: !root.routeMode
                        text: "+"
                        font.pixelSize: styleGraphique.textSize
                        font.bold: true
                        onClicked: {
                            root.fwd.insertMeasure(0);
                            root.rebuildTable();
                        }
                    }

                    Repeater {
                        // The name over its unit, so that a narrow column never breaks the unit.
                        model: root.routeMode ? [qsTr("x") + "\n(m)" + traducteur.emptyString, qsTr("s") + "\n(m)" + traducteur.emptyString, qsTr("Déflexion") + "\n(" + rc_win.deflexionUnit + ")" + traducteur.emptyString, qsTr("Déf. moyenne") + "\n(" + rc_win.deflexionUnit + ")" + traducteur.emptyString] : [qsTr("x") + "\n(m)" + traducteur.emptyString, qsTr("s") + "\n(m)" + traducteur.emptyString, qsTr("Déflexion") + "\n(" + rc_win.deflexionUnit + ")" + traducteur.emptyString]

                        Label {
                            objectName: "mheader" + index
                            width: root.cell
                            anchors.bottom: parent.bottom
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: modelData + traducteur.emptyString
                            font.bold: true
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                    }

                }

                Repeater {
                    model: fwdMeasuresModel

                    Row {
                        id: measureRow

                        readonly property int row: index

                        spacing: styleGraphique.k

                        ToolButton {
                            objectName: "mremove" + measureRow.row
                            width: root.button
                            height: root.button
                            visible: !root.routeMode
                            enabled: fwdMeasuresModel.count > 1
                            text: "−"
                            font.pixelSize: styleGraphique.textSize
                            font.bold: true
                            onClicked: {
                                root.fwd.removeMeasure(measureRow.row);
                                root.rebuildTable();
                            }
                        }

                        RC_spin {
                            objectName: "mx" + measureRow.row
                            width: root.cell
                            from: 0
                            to: 999999
                            stepSize: 10
                            factor: 100
                            decimals: 3
                            value: Math.round(model.posX * 100)
                            onEdited: {
                                root.fwd.setX(measureRow.row, shown);
                                fwdMeasuresModel.setProperty(measureRow.row, "posX", shown);
                                root.repaint();
                            }
                        }

                        RC_spin {
                            objectName: "my" + measureRow.row
                            width: root.cell
                            enabled: false
                            from: 0
                            to: 999999
                            factor: 100
                            decimals: 3
                            value: Math.round(model.posY * 100)
                        }

                        RC_spin {
                            objectName: "md" + measureRow.row
                            width: root.cell
                            enabled: !root.routeMode
                            from: 0
                            // 99 999.999 µm in thousandths, written as an expression: the formatter rounds a literal
                            // of more than six digits.
                            to: 1e+08 - 1
                            stepSize: 1000
                            factor: 1000
                            decimals: 3
                            value: Math.round(model.deflexion * 1000)
                            onEdited: {
                                projet.setMeasuredDeflexion(measureRow.row, shown, rc_win.mesuresNormalises);
                                fwdMeasuresModel.setProperty(measureRow.row, "deflexion", shown);
                                root.repaint();
                            }
                        }

                        RC_spin {
                            objectName: "mm" + measureRow.row
                            visible: root.routeMode
                            width: root.cell
                            enabled: false
                            from: 0
                            to: 1e+08 - 1
                            factor: 1000
                            decimals: 3
                            value: Math.round(model.deflexionMoyenne * 1000)
                        }

                        ToolButton {
                            objectName: "madd" + measureRow.row
                            width: root.button
                            height: root.button
                            visible: !root.routeMode
                            text: "+"
                            font.pixelSize: styleGraphique.textSize
                            font.bold: true
                            onClicked: {
                                root.fwd.insertMeasure(measureRow.row + 1, root.fwd.getX(measureRow.row), root.fwd.getY(measureRow.row), root.fwd.getDeflexion(measureRow.row));
                                root.rebuildTable();
                            }
                        }

                    }

                }

            }

        }

        // A table longer than the page shows its scroll bar at all times, a table that fits shows none: shown or
        // hidden at once, never faded out, so that a length measured before the page was laid out leaves no bar
        // drawn over a table that fits.
        ScrollBar.vertical: ScrollBar {
            id: measureBar

            policy: ScrollBar.AlwaysOn
            visible: size < 1
        }

    }

    RC_plot {
        id: plot

        objectName: "measurePlot"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.left: left.right
        anchors.margins: styleGraphique.k
        downward: true
        square: true
        xTitle: qsTr("x (m)") + traducteur.emptyString
        yTitle: qsTr("Déflexion") + " (" + rc_win.deflexionUnit + ")" + traducteur.emptyString
    }

}
