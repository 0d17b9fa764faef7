import "../../../../common"
import LayerLimits 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15

// The structure page: structure 0 of the road project as a table of layers, top first. Every edit goes through the
// structure model, which refuses what the calculation cannot use and says why.
Item {
    id: root

    property string message: ""
    // The message says that a save of the structure to a file failed.
    property bool saveFailed: false
    property int errorRow: -1
    property string errorField: ""
    // The columns share the room the page has, in proportion to what they show (a number, a library name, a material
    // name, the base-course mark), between a least and a largest width. A column is never narrower than the longest
    // word of its header: where the page is too narrow for the headers at the body size, all of them shrink by the
    // same step, down to a floor, so that the header row reads as one size; below that the table scrolls.
    readonly property var columnWeights: [0.85, 0.85, 0.75, 2, 1.6, 0.9, 0.9, 0.6]
    readonly property var headerTexts: [QT_TR_NOOP("Epaisseur"), QT_TR_NOOP("Module"), QT_TR_NOOP("Nu"), QT_TR_NOOP("Bibliothèque"), QT_TR_NOOP("Matériau"), QT_TR_NOOP("Température"), QT_TR_NOOP("Fréquence"), QT_TR_NOOP("Assise")]
    readonly property var headerUnits: [" (m)", " (MPa)", " (-)", "", "", "", "", ""]
    readonly property var headers: headerTexts.map(function(t, i) {
        return qsTr(t) + headerUnits[i] + traducteur.emptyString;
    })
    readonly property real buttonsWidth: 2 * styleGraphique.intStrucTableBtnSize
    // What the eight columns share: each row holds the buttons and the columns with a pixel between each two, and the
    // last column's frame stays clear of the page's edge by two. Clear of the vertical scroll bar too, drawn over the
    // table's right side while the rows are taller than the page.
    readonly property real tableRoom: area.width - buttonsWidth - 8 - 2 - (tableBar.visible ? tableBar.width : 0)
    readonly property real fittingCell: tableRoom / 8.45
    // The page's first layout passes through sizes it does not keep: the scroll bars follow the sizes once settled.
    property bool settled: false
    readonly property real leastCell: styleGraphique.intTableCelLrg * 0.45
    readonly property real largestCell: styleGraphique.intTableCelLrg * 0.8
    readonly property real cell: Math.max(leastCell, Math.min(largestCell, fittingCell))
    readonly property real rowH: styleGraphique.intTableCelHtr * 0.8
    // The longest word of each header at the body size, in the headers' bold font.
    readonly property var headerWords: widestWords(headers, headerMetrics.font)
    readonly property real leastHeaderScale: 0.8
    // The library column shows the longest library name whole, with the list's arrow.
    readonly property real libraryWidth: widestText(structModelM.matBibs.map(function(b) {
        return b.name;
    }), bodyMetrics.font) + 2.5 * styleGraphique.k + 0.9 * styleGraphique.intBodyTxtSize
    // The material column shows the longest material name of the library layers whole, with the list's arrow; no
    // wider than its share of the least cell, past which a name is elided.
    readonly property real materialWidth: {
        // The count changes with the structure: the names are measured again after every edit.
        var count = structModelM.count;
        var s = structModelM.project ? structModelM.project.getStruct(0) : null;
        var names = [];
        for (var i = 0; s && i < count && i < s.getLayerNb(); ++i) {
            if (s.getLayer(i).getBibNum() > 0)
                names.push(s.getLayer(i).getMateriau());

        }
        return Math.min(columnWeights[4] * leastCell, widestText(names, bodyMetrics.font) + 2.5 * styleGraphique.k + 0.9 * styleGraphique.intBodyTxtSize);
    }
    // The widest value each value column shows (thickness, modulus, ratio) in the body font, with the cell's side
    // padding (12 px in all): a value with more digits than the page types (a user library's 0.49999) is shown whole,
    // not clipped. No more than that: wider columns would make the table scroll at the smallest window.
    readonly property var valueWidths: {
        var widths = [0, 0, 0];
        // The count changes with the structure: the widths are measured again after every edit.
        var count = structModelM.count;
        var s = structModelM.project ? structModelM.project.getStruct(0) : null;
        for (var i = 0; s && i < count && i < s.getLayerNb(); ++i) {
            var l = s.getLayer(i);
            var texts = [i === count - 1 ? "" : shown(LayerLimits.Thickness, l.getEpaisseur()), shown(LayerLimits.Modulus, l.getModule()), shown(LayerLimits.Nu, l.getNu())];
            for (var c = 0; c < 3; ++c) widths[c] = Math.max(widths[c], Math.ceil(bodyMetrics.advanceWidth(texts[c])) + 12)
        }
        return widths;
    }
    // In whole pixels, as fonts are drawn.
    readonly property int headerPixelSize: {
        var body = Math.round(styleGraphique.intBodyTxtSize);
        for (var px = body; px > leastHeaderScale * body; --px) {
            if (leastTableWidth(px / body) <= tableRoom)
                return px;

        }
        return Math.ceil(leastHeaderScale * body);
    }
    readonly property real headerScale: headerPixelSize / Math.round(styleGraphique.intBodyTxtSize)
    readonly property var columnWidths: {
        var least = [];
        var largest = [];
        var leastSum = 0;
        var largestSum = 0;
        for (var i = 0; i < columnWeights.length; ++i) {
            least.push(leastColumnWidth(i, headerScale));
            largest.push(Math.max(least[i], columnWeights[i] * largestCell));
            leastSum += least[i];
            largestSum += largest[i];
        }
        // Between the least and the largest widths, each column takes its share of the room in proportion to what
        // it can still grow.
        var f = largestSum > leastSum ? Math.max(0, Math.min(1, (tableRoom - leastSum) / (largestSum - leastSum))) : 0;
        return least.map(function(w, j) {
            return w + f * (largest[j] - w);
        });
    }
    readonly property bool tableScrolls: leastTableWidth(headerScale) > tableRoom + 0.5

    // The width of the longest word of each text in the headers' font (given, so that a binding follows it).
    function widestWords(texts, font) {
        return texts.map(function(t) {
            var words = t.split(" ");
            var widest = 0;
            for (var i = 0; i < words.length; ++i) widest = Math.max(widest, headerMetrics.advanceWidth(words[i]))
            return Math.ceil(widest);
        });
    }

    // The width of the longest of the texts in the body font (given, so that a binding follows it).
    function widestText(texts, font) {
        var widest = 0;
        for (var i = 0; i < texts.length; ++i) widest = Math.max(widest, bodyMetrics.advanceWidth(texts[i]))
        return Math.ceil(widest);
    }

    // A column's least width with the headers drawn at `scale` times the body size.
    function leastColumnWidth(i, scale) {
        var content = i === 3 ? libraryWidth : i === 4 ? materialWidth : columnWeights[i] * leastCell;
        return Math.max(scale * headerWords[i] + 0.5 * styleGraphique.k, content, i < 3 ? valueWidths[i] : 0);
    }

    function leastTableWidth(scale) {
        var sum = 0;
        for (var i = 0; i < columnWeights.length; ++i) sum += leastColumnWidth(i, scale)
        return sum;
    }

    function report(row, field, refusal) {
        saveFailed = false;
        message = refusal;
        errorRow = refusal === "" ? -1 : row;
        errorField = refusal === "" ? "" : field;
    }

    // A layer's value at the step the page types it, or with all its digits when it has more (from a user library
    // or a file): the value shown is the one used, never a rounding of it. In the language's decimal mark, again when
    // the language changes.
    function shown(quantity, v) {
        return limits.pageText(quantity, v) + traducteur.emptyString;
    }

    // Actions 0 (new), 1 (load) and 3 (catalogue) replace the shown structure: while it has changes that no file holds
    // (made on this page or, coupled, on the frost page), the user is asked first whether to save it, or to keep it as
    // it is ("Annuler", Escape). Action 2 saves.
    function chargementEtSauvegardeStructure(action) {
        if (action === 2) {
            procedureSauvegarde(2);
            return ;
        }
        if (structureCoupling.roadEdited) {
            var q = questionTemplate.createObject(root, {
                "objectName": "saveBeforeReplacing",
                "title": qsTr("Affichage d'une nouvelle structure") + traducteur.emptyString,
                "message": qsTr("Avant de générer une nouvelle structure, voulez-vous sauvegarder celle actuellement affichée ?") + traducteur.emptyString,
                "cancellable": true
            });
            q.yes.connect(function() {
                q.destroy();
                root.procedureSauvegarde(action);
            });
            q.no.connect(function() {
                q.destroy();
                root.runAction(action);
            });
            q.cancelled.connect(function() {
                q.destroy();
            });
            q.open();
            return ;
        }
        runAction(action);
    }

    function runAction(action) {
        if (action === 0) {
            structureCoupling.newRoadStructure();
            report(-1, "", "");
        } else if (action === 1) {
            var d = chooser(qsTr("Sélection du répertoire et du nom du fichier structure à charger"), true);
            d.chosen.connect(root.loadStructureFile);
            d.open();
        } else if (action === 3) {
            showMessage(1);
        }
    }

    // The structure file is read into new structures: the project and this page change only when the reading had no
    // error, and every error and warning of the reader is shown.
    function loadStructureFile(address) {
        runBusy(function() {
            var result = structureCoupling.loadRoadStructureFile(address);
            if (result.loaded) {
                titreStructure = structModelM.title;
                root.report(-1, "", "");
            }
            if (result.severity > 0) {
                var box = reportTemplate.createObject(root, {
                    "title": result.title,
                    "text": result.text,
                    "critical": result.severity === 2
                });
                box.open();
            }
        });
    }

    // Asks whether a copy in the previous file form is wanted, then for the file (or the two files), each one replaced
    // only after the user agreed. A pending replacing action runs once the structure is saved.
    function procedureSauvegarde(action) {
        var q = questionTemplate.createObject(root, {
            "objectName": "saveCopyQuestion",
            "title": qsTr("Enregistrement d'une copie ?") + traducteur.emptyString,
            "message": qsTr("Voulez-vous sauvegarder une copie de la structure au format Vorel 1.5") + traducteur.emptyString
        });
        q.yes.connect(function() {
            q.destroy();
            root.saveStructureFiles(action, true);
        });
        q.no.connect(function() {
            q.destroy();
            root.saveStructureFiles(action, false);
        });
        q.open();
    }

    function saveStructureFiles(action, withCopy) {
        var d = chooser(qsTr("Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)"), false);
        d.chosen.connect(function(address) {
            confirmReplace(address, function() {
                if (!root.writeStructureFile(address, 2))
                    return ;

                if (!withCopy) {
                    root.afterStructureSaved(action);
                    return ;
                }
                var d2 = root.chooser(qsTr("Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel1.5)"), false);
                d2.chosen.connect(function(copyAddress) {
                    confirmReplace(copyAddress, function() {
                        if (root.writeStructureFile(copyAddress, 1))
                            root.afterStructureSaved(action);

                    });
                });
                d2.open();
            });
        });
        d.open();
    }

    function writeStructureFile(address, format) {
        var ok = structureCoupling.saveRoadStructureFile(address, format);
        report(-1, "", ok ? "" : qsTr("La structure n'a pas pu être enregistrée dans ce fichier.") + "\n" + mySession.lastWriteFailure() + traducteur.emptyString);
        saveFailed = !ok;
        return ok;
    }

    // The structure saved (which leaves it with nothing to save), a replacing action goes on.
    function afterStructureSaved(action) {
        if (action !== 2)
            runAction(action);

    }

    function includeInHistory() {
        var ok = project.saveStructureInFile(0, structModelM.title, "", 0, 0, 2) && mySession.separateurDansLHistorique();
        report(-1, "", ok ? "" : qsTr("La structure n'a pas pu être ajoutée à l'historique.") + "\n" + mySession.lastWriteFailure() + traducteur.emptyString);
    }

    // The page asks before replacing a file, once the dialog has closed: the dialog does not. The structure reader
    // takes only the names of the dialog's own filters: a file saved is given one of their extensions.
    function chooser(title, existing) {
        var d = chooserTemplate.createObject(root, {
            "objectName": "structureFileChooser",
            "title": title + traducteur.emptyString,
            "selectExisting": existing,
            "nameFilters": [qsTr("Fichiers Structure (*.sru)"), qsTr("Fichiers data (*.dat)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Tous les fichiers (*)")],
            "ownExtensionsOnly": true,
            "asksBeforeReplacing": false
        });
        d.folder = d.shortcuts.home;
        return d;
    }

    objectName: "structurePageRoot"

    // The steps the cells type a layer's values at.
    LayerLimits {
        id: limits
    }

    // The headers' font at the body size and the body font, in which their texts are measured.
    Label {
        id: headerSample

        visible: false
        font.bold: true
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    FontMetrics {
        id: headerMetrics

        font: headerSample.font
    }

    Label {
        id: bodySample

        visible: false
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    FontMetrics {
        id: bodyMetrics

        font: bodySample.font
    }

    // A refusal speaks of the value typed while the cell shows the one in use: once the structure changes (a value
    // taken, a layer added or removed, another structure shown), the frame and the message would point at a valid
    // value, so they go.
    Connections {
        function onStructureChanged() {
            root.report(-1, "", "");
        }

        target: structModelM
    }

    // A failed save of the structure stands until the structure is saved: here, or with the project.
    Connections {
        function onStdRoadSaved() {
            if (root.saveFailed)
                root.report(-1, "", "");

        }

        target: mySession
    }

    Timer {
        running: true
        interval: 300
        onTriggered: root.settled = true
    }

    Component {
        id: questionTemplate

        QuestionDialog {
        }

    }

    Component {
        id: chooserTemplate

        FileChooser {
        }

    }

    // What the reader had to say about a structure file, shown whole (it may list many layers) and scrollable.
    Component {
        id: reportTemplate

        Dialog {
            id: box

            property alias text: body.text
            property bool critical: false

            objectName: "structureFileReport"
            modal: true
            standardButtons: Dialog.Ok
            anchors.centerIn: Overlay.overlay
            width: Math.min(root.width - 4 * styleGraphique.k, 160 * styleGraphique.k)
            height: Math.min(root.height - 4 * styleGraphique.k, implicitHeight)
            onClosed: box.destroy()

            ScrollView {
                anchors.fill: parent
                clip: true

                Label {
                    id: body

                    objectName: "structureFileReportText"
                    width: box.availableWidth
                    wrapMode: Text.Wrap
                    color: box.critical ? myColor.colAttB : myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

            }

        }

    }

    Rectangle {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: styleGraphique.intLeftTbLrg
        color: myColor.colPrimary

        Column {
            anchors.fill: parent
            anchors.margins: styleGraphique.k
            spacing: styleGraphique.k

            Label {
                text: qsTr("Structure") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            Repeater {
                model: [{
                    "name": "btnNew",
                    "label": QT_TR_NOOP("Nouvelle"),
                    "enabled": true
                }, {
                    "name": "btnLoad",
                    "label": QT_TR_NOOP("Charger"),
                    "enabled": true
                }, {
                    "name": "btnSave",
                    "label": QT_TR_NOOP("Sauvegarder"),
                    "enabled": true
                }, {
                    "name": "btnHistory",
                    "label": QT_TR_NOOP("Inclure dans\nl'historique"),
                    "enabled": true
                }, {
                    "name": "btnCatalogue",
                    "label": QT_TR_NOOP("Bibliothèque\nstructure"),
                    "enabled": true
                }, {
                    "name": "btnMaterials",
                    "label": QT_TR_NOOP("Bibliothèque\nmatériaux"),
                    "enabled": true
                }, {
                    "name": "btnInterfaces",
                    "label": QT_TR_NOOP("Interfaces"),
                    "enabled": true
                }]

                Button {
                    id: sideButton

                    objectName: modelData.name
                    width: side.width - 2 * styleGraphique.k
                    height: Math.max(styleGraphique.intLeftTbBtnH, buttonText.implicitHeight + 2 * styleGraphique.k)
                    enabled: modelData.enabled
                    text: qsTr(modelData.label) + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onClicked: {
                        switch (modelData.name) {
                        case "btnNew":
                            root.chargementEtSauvegardeStructure(0);
                            break;
                        case "btnLoad":
                            root.chargementEtSauvegardeStructure(1);
                            break;
                        case "btnSave":
                            root.chargementEtSauvegardeStructure(2);
                            break;
                        case "btnHistory":
                            root.includeInHistory();
                            break;
                        case "btnCatalogue":
                            root.chargementEtSauvegardeStructure(3);
                            break;
                        case "btnMaterials":
                            openMaterialLibrary();
                            break;
                        case "btnInterfaces":
                            openGuide("interfaces");
                            break;
                        }
                    }

                    // Two-line labels wrap instead of being cut short.
                    contentItem: Label {
                        id: buttonText

                        text: sideButton.text
                        font: sideButton.font
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: sideButton.enabled ? 1 : 0.4
                    }

                }

            }

        }

    }

    Flickable {
        id: area

        objectName: "structureArea"
        anchors.top: parent.top
        anchors.bottom: handOverLabel.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        // Room for the vertical bar beside the last column, which it would otherwise cover.
        contentWidth: table.width + (tableBar.visible ? tableBar.width : 0)
        contentHeight: table.height
        clip: true

        Column {
            id: table

            spacing: 0

            Row {
                spacing: styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Titre") + " : " + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    id: titleField

                    objectName: "titleField"
                    width: 3 * root.cell
                    text: structModelM.title
                    font.pixelSize: styleGraphique.textSize
                    onEditingFinished: structModelM.title = text

                    // Typing replaces the binding: the title of a structure read from a file or made anew is shown
                    // all the same.
                    Connections {
                        function onStructureChanged() {
                            titleField.text = structModelM.title;
                        }

                        target: structModelM
                    }

                }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Nombre de couches") + " : " + structModelM.count + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

            }

            Row {
                spacing: 1

                Button {
                    objectName: "addTop"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 2 * styleGraphique.intStrucTableBtnSize
                    height: root.rowH
                    enabled: structModelM.canAdd
                    text: "+"
                    onClicked: structModelM.insertLayer(0)
                }

                Repeater {
                    model: root.headers

                    // A header longer than its column goes onto two lines; its longest word fits the column.
                    Label {
                        objectName: "structHeader" + index
                        width: root.columnWidths[index]
                        height: 1.5 * root.rowH
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: myColor.colForeground
                        font.bold: true
                        wrapMode: Text.WordWrap
                        font.pixelSize: root.headerPixelSize
                    }

                }

            }

            Repeater {
                model: structModelM

                Column {
                    readonly property int row: index
                    readonly property bool last: index === structModelM.count - 1

                    Row {
                        spacing: 1

                        Row {
                            width: 2 * styleGraphique.intStrucTableBtnSize
                            height: root.rowH

                            // A button that cannot act stays where it is, disabled: no other takes its place under
                            // the pointer. The notes under the table say why.
                            Button {
                                objectName: "remove" + row
                                width: parent.width / 2
                                height: parent.height
                                enabled: structModelM.canRemove
                                text: "-"
                                onClicked: structModelM.removeLayer(row)
                            }

                            Button {
                                objectName: "addBelow" + row
                                width: parent.width / 2
                                height: parent.height
                                enabled: structModelM.canAdd
                                text: "+"
                                onClicked: structModelM.insertLayer(row + 1)
                            }

                        }

                        CellField {
                            objectName: "thickness" + row
                            width: root.columnWidths[0]
                            height: root.rowH
                            enabled: !last
                            refused: root.errorRow === row && root.errorField === "thickness"
                            text: last ? qsTr("infini") + traducteur.emptyString : root.shown(LayerLimits.Thickness, model.epaisseur)
                            onCommitted: root.report(row, "thickness", structModelM.setThickness(row, value))
                        }

                        CellField {
                            objectName: "modulus" + row
                            width: root.columnWidths[1]
                            height: root.rowH
                            enabled: model.moduleEditable
                            refused: root.errorRow === row && root.errorField === "modulus"
                            // 0 marks a modulus still to be typed (a material whose library gives none): the cell
                            // says so rather than show the mark as a value.
                            text: model.module === 0 ? "" : root.shown(LayerLimits.Modulus, model.module)
                            placeholderText: qsTr("à saisir") + traducteur.emptyString
                            onCommitted: root.report(row, "modulus", structModelM.setModulus(row, value))
                        }

                        CellField {
                            objectName: "nu" + row
                            width: root.columnWidths[2]
                            height: root.rowH
                            enabled: model.nuEditable
                            refused: root.errorRow === row && root.errorField === "nu"
                            text: root.shown(LayerLimits.Nu, model.nu)
                            onCommitted: root.report(row, "nu", structModelM.setNu(row, value))
                        }

                        CellCombo {
                            objectName: "library" + row
                            // Wide enough for the library names ("NFP98-086 2019").
                            width: root.columnWidths[3]
                            height: root.rowH
                            model: structModelM.matBibs
                            textRole: "name"
                            currentIndex: bibIndex
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onActivated: root.report(-1, "", structModelM.setLibrary(row, index))
                        }

                        Item {
                            width: root.columnWidths[4]
                            height: root.rowH

                            CellCombo {
                                objectName: "material" + row
                                anchors.fill: parent
                                visible: bibIndex > 0
                                model: bibIndex > 0 && bibIndex < structModelM.matBibs.length ? structModelM.matBibs[bibIndex].mat : []
                                textRole: "name"
                                currentIndex: matIndex
                                displayText: materiau
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: root.report(-1, "", structModelM.setMaterial(row, index))
                            }

                            // As low as the other cells: the text centred without the field's own padding.
                            CellField {
                                objectName: "materialText" + row
                                anchors.fill: parent
                                visible: bibIndex === 0
                                horizontalAlignment: Text.AlignLeft
                                text: materiau
                                onCommitted: structModelM.setMaterialText(row, value)
                            }

                        }

                        CellField {
                            objectName: "temperature" + row
                            width: root.columnWidths[5]
                            height: root.rowH
                            visible: model.thermal
                            refused: root.errorRow === row && root.errorField === "temperature"
                            text: root.shown(LayerLimits.Temperature, model.temp)
                            onCommitted: root.report(row, "temperature", structModelM.setTemperature(row, value))
                        }

                        Item {
                            width: root.columnWidths[5]
                            height: root.rowH
                            visible: !model.thermal
                        }

                        CellField {
                            objectName: "frequency" + row
                            width: root.columnWidths[6]
                            height: root.rowH
                            visible: model.thermal
                            refused: root.errorRow === row && root.errorField === "frequency"
                            text: root.shown(LayerLimits.Frequency, model.freq)
                            onCommitted: root.report(row, "frequency", structModelM.setFrequency(row, value))
                        }

                        Item {
                            width: root.columnWidths[6]
                            height: root.rowH
                            visible: !model.thermal
                        }

                        Rectangle {
                            objectName: "assise" + row
                            width: root.columnWidths[7]
                            height: root.rowH
                            color: model.assise !== 0 ? myColor.colAccent : "transparent"
                            border.color: myColor.colForeground
                            opacity: last ? 0.3 : 1

                            MouseArea {
                                anchors.fill: parent
                                enabled: !last
                                onClicked: structModelM.toggleAssise(row)
                            }

                        }

                    }

                    Button {
                        objectName: "interface" + row
                        visible: !last
                        x: root.buttonsWidth + root.columnWidths[0]
                        width: root.columnWidths[1] + root.columnWidths[2]
                        height: visible ? 0.7 * root.rowH : 0
                        // A low button: no insets or padding, so that its text stays inside it.
                        topInset: 0
                        bottomInset: 0
                        padding: 0
                        text: interfTxt + traducteur.emptyString
                        font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                        onClicked: structModelM.cycleInterface(row)
                    }

                }

            }

            Repeater {
                model: structModelM.notes

                Label {
                    text: modelData + traducteur.emptyString
                    color: myColor.colInfoF
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

            }

        }

        // Shown whenever the table is larger than the page, not only while it moves.
        ScrollBar.vertical: ScrollBar {
            id: tableBar

            policy: root.settled && area.contentHeight > area.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ScrollBar.horizontal: ScrollBar {
            // Judged on the columns' least width rather than on the content's, which lags the page's while it resizes.
            policy: root.settled && root.tableScrolls ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    // What the frost side gave the structure that nobody chose on this page, until another structure is shown. At
    // most a third of the page, in whole lines: the rest scrolls, with its bar in sight beside the text.
    ScrollView {
        id: handOverLabel

        readonly property string text: structModelM.handOverNotes.length === 0 ? "" : [qsTr("Structure partagée avec le module gel :")].concat(structModelM.handOverNotes).join("\n") + traducteur.emptyString
        readonly property real lineHeight: handOverText.lineCount > 0 ? handOverText.implicitHeight / handOverText.lineCount : 0
        readonly property bool scrolls: handOverText.implicitHeight > height + 0.5

        objectName: "handOverNotice"
        anchors.bottom: eNoteLabel.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.leftMargin: styleGraphique.k
        anchors.rightMargin: styleGraphique.k
        height: text === "" || lineHeight <= 0 ? 0 : Math.min(handOverText.implicitHeight, Math.max(1, Math.floor(root.height / 3 / lineHeight)) * lineHeight)
        clip: true
        ScrollBar.vertical.policy: scrolls ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

        Label {
            id: handOverText

            // Clear of the bar, which is drawn over the text's side.
            width: handOverLabel.availableWidth - handOverLabel.ScrollBar.vertical.width
            wrapMode: Text.WordWrap
            text: handOverLabel.text
            color: myColor.colAttB
            font.pixelSize: styleGraphique.textSize
        }

    }

    // How the automatic e of the frost side followed the last change of the structure.
    Label {
        id: eNoteLabel

        objectName: "automaticENote"
        anchors.bottom: messageLabel.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.leftMargin: styleGraphique.k
        anchors.rightMargin: styleGraphique.k
        height: text === "" ? 0 : implicitHeight
        wrapMode: Text.WordWrap
        text: mySession.getFrostProject() ? mySession.getFrostProject().automaticENote : ""
        color: myColor.colAttB
        font.pixelSize: styleGraphique.textSize
    }

    Label {
        id: messageLabel

        objectName: "structureMessage"
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        height: text === "" ? 0 : implicitHeight
        wrapMode: Text.WordWrap
        text: root.message
        color: myColor.colAttB
        font.pixelSize: styleGraphique.textSize
    }

    // A list in a table cell: the text uses the whole cell up to the arrow, with no field margins of its own.
    component CellCombo: ComboBox {
        id: combo

        padding: 0.5 * styleGraphique.k
        spacing: 0.5 * styleGraphique.k

        // A small arrow: the cell's room goes to the name.
        indicator: Label {
            x: combo.width - width - combo.padding
            y: combo.topPadding + (combo.availableHeight - height) / 2
            text: "▾"
            font.pixelSize: 1.4 * combo.font.pixelSize
            color: combo.enabled ? combo.Material.foreground : combo.Material.hintTextColor
        }

        contentItem: Label {
            leftPadding: 0.5 * styleGraphique.k
            text: combo.displayText
            font: combo.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: combo.enabled ? combo.Material.foreground : combo.Material.hintTextColor
        }

    }

}
