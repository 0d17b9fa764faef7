import ".."
import "../../../../common"
import LayerLimits 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// The frost structure page: the layers of the frost structure from the top, each with its frost library, material
// category, thickness and thermal values, and the top of the platform (Zpf) between two layers. Every edit goes
// through the structure rows of the road design window.
Item {
    id: root

    property bool structGInChange: false
    // The frost materials window, made on first use and shown again afterwards; it goes with the page.
    property var frostMaterialsWindow: null
    readonly property var frostProject: mySession.getFrostProject()
    // The library column is as wide as its longest name with the list's arrow (or a quarter of the table); the
    // category column (1.3 cells) and five value cells share what is left, down to a least cell; the table scrolls
    // beyond that. Each row holds the buttons and the seven columns with a pixel between each two, clear of the
    // vertical scroll bar, drawn over the table's right side while the rows are taller than the page.
    readonly property real tableWidth: area.width - 2 * styleGraphique.intStrucTableBtnSize - 7 - (tableBar.visible ? tableBar.width : 0)
    readonly property real libraryWidth: Math.max(tableWidth / 4.15, libraryNames.advanceWidth + 60)
    readonly property real categoryWidth: Math.max(1.3 * cell, categoryNames.advanceWidth + 56)
    // The least cell holds a thickness of tens of metres ("40.000") and a header line at its smallest font: at the
    // smallest window, the columns and the vertical bar of a table taller than the page fit within a window frame.
    readonly property real leastCell: 10.5 * styleGraphique.k
    readonly property real fittingCell: Math.max(leastCell, (tableWidth - libraryWidth - Math.max(0, categoryNames.advanceWidth + 56 - 1.3 * leastCell)) / 6.3)
    // The value headers' font, in whole pixels: the body's 0.85, smaller where a cell the page has room for cannot
    // hold the widest line of a header (a word or a unit, which a line never splits), down to 0.7.
    readonly property int headerPixelSize: {
        var body = styleGraphique.intBodyTxtSize;
        for (var px = Math.round(0.85 * body); px > Math.ceil(0.7 * body); --px) {
            if (headerLines.advanceWidth * px / headerLines.font.pixelSize + 1 <= fittingCell)
                return px;

        }
        return Math.ceil(0.7 * body);
    }
    // A value cell holds the widest line of its header in the headers' font.
    readonly property real cell: Math.min(fittingCell, Math.max(styleGraphique.intTableCelLrg * 0.7, headerLines.advanceWidth * headerPixelSize / headerLines.font.pixelSize + 1))
    readonly property var headerTexts: [QT_TR_NOOP("Bibliothèque"), QT_TR_NOOP("Type de\nmatériau"), QT_TR_NOOP("Epaisseur"), "ρ", "W", QT_TR_NOOP("λng"), QT_TR_NOOP("λg")]
    readonly property var headerUnits: ["", "", "\n(m)", "\n(kg/m3)", "\n(%)", "\n(W/m.°C)", "\n(W/m.°C)"]
    readonly property var headers: headerTexts.map(function(t, i) {
        return qsTr(t) + headerUnits[i] + traducteur.emptyString;
    })
    readonly property real rowH: styleGraphique.intTableCelHtr * 0.8
    readonly property var fileFilters: [qsTr("Fichiers Structure (*.dag)") + traducteur.emptyString, qsTr("Fichiers data (*.dat)") + traducteur.emptyString, qsTr("Fichiers Texte (*.txt)") + traducteur.emptyString, qsTr("Tous les fichiers (*)") + traducteur.emptyString]

    function newStructure() {
        structureCoupling.newFrostStructure();
        titreStructureG = frostProject.getFrostStructureTitle();
        titreStructure = structModelM.title;
    }

    // What "Nouvelle" ("new") or "Charger" ("load") goes on to once the structure shown may be replaced.
    function replaceBy(then) {
        if (then === "new")
            newStructure();
        else if (then === "load")
            openLoadDialog();
    }

    // The frost structure reader takes only the names of the dialog's own filters: a file saved is given one of their
    // extensions.
    function chooseFile(title, existing, onChosen) {
        var d = chooserTemplate.createObject(root, {
            "objectName": "frostStructureFileChooser",
            "title": title,
            "selectExisting": existing,
            "nameFilters": root.fileFilters,
            "ownExtensionsOnly": true
        });
        d.folder = d.shortcuts.home;
        d.chosen.connect(onChosen);
        d.open();
        return d;
    }

    // Save in the current form, and a copy in the older one when asked; then go on with the replacement ("new",
    // "load") that asked for it.
    function saveProcedure(then) {
        var q = questionTemplate.createObject(root, {
            "objectName": "saveCopyQuestion",
            "title": qsTr("Enregistrement d'une copie ?") + traducteur.emptyString,
            "message": qsTr("Voulez-vous sauvegarder une copie de la structure au format Vorel 1.5") + traducteur.emptyString
        });
        q.yes.connect(function() {
            saveInForm(true, then);
        });
        q.no.connect(function() {
            saveInForm(false, then);
        });
        q.open();
    }

    // A save that failed says why, and a replacement that asked for it does not go on: the structure shown stays.
    function saveInForm(withCopy, then) {
        chooseFile(qsTr("Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)") + traducteur.emptyString, false, function(address) {
            // Saved only when the file was written whole: a failure leaves the changes to save.
            if (!structureCoupling.saveFrostStructureFile(address, titreStructureG, 2)) {
                reportSaveFailure(qsTr("La structure n'a pas pu être enregistrée dans ce fichier."));
                return ;
            }
            if (withCopy)
                chooseFile(qsTr("Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel1.5)") + traducteur.emptyString, false, function(copy) {
                if (!structureCoupling.saveFrostStructureFile(copy, titreStructureG, 1))
                    reportSaveFailure(qsTr("La copie de la structure n'a pas pu être enregistrée dans ce fichier."));
                else if (frostProject.olderFormChanges().length > 0)
                    reportOlderForm(then);
                else
                    replaceBy(then);
            });
            else
                replaceBy(then);
        });
    }

    // The older form has no free layer and no layer without a frost category: what the copy says of them instead is
    // said once it is written, and a replacement that asked for the save goes on once that is read.
    function reportOlderForm(then) {
        loadReport.title = qsTr("Avertissement") + traducteur.emptyString;
        loadReport.text = qsTr("La copie au format Vorel 1.5 est enregistrée, mais ce format ne garde pas tout :") + "\n" + frostProject.olderFormChanges().join("\n") + traducteur.emptyString;
        loadReport.then = then;
        loadReport.open();
    }

    function reportSaveFailure(what) {
        loadReport.title = qsTr("Erreur") + traducteur.emptyString;
        loadReport.text = what + "\n" + mySession.lastWriteFailure() + traducteur.emptyString;
        loadReport.open();
    }

    // Another structure replaces the one shown ("new", "load"): the user is asked first whether to save it only while
    // it has changes that no file holds, made on this page or, coupled, on the road page (none right after it or the
    // project was saved, read or made new), or to keep it as it is ("Annuler", Escape).
    function askBeforeReplacing(then) {
        if (!structureCoupling.frostEdited) {
            replaceBy(then);
            return ;
        }
        var q = questionTemplate.createObject(root, {
            "objectName": then === "new" ? "saveBeforeNew" : "saveBeforeLoading",
            "title": qsTr("Affichage d'une nouvelle structure") + traducteur.emptyString,
            "message": qsTr("Avant de générer une nouvelle structure, voulez-vous sauvegarder celle actuellement affichée ?") + traducteur.emptyString,
            "cancellable": true
        });
        q.yes.connect(function() {
            saveProcedure(then);
        });
        q.no.connect(function() {
            replaceBy(then);
        });
        q.cancelled.connect(function() {
            q.destroy();
        });
        q.open();
    }

    function openLoadDialog() {
        chooseFile(qsTr("Sélection du répertoire et du nom du fichier structure à charger") + traducteur.emptyString, true, function(address) {
            loadFile(address);
        });
    }

    // Reads a structure file and reports its problems; the structure is replaced only when it was read.
    function openFrostMaterials() {
        if (!frostMaterialsWindow)
            frostMaterialsWindow = frostMaterialsTemplate.createObject(root);

        frostMaterialsWindow.show();
        frostMaterialsWindow.raise();
        return frostMaterialsWindow;
    }

    function loadFile(address) {
        var messages = structureCoupling.loadFrostStructureFile(address);
        var loaded = false;
        var problems = [];
        var error = false;
        for (var i = 0; i < messages.length; ++i) {
            if (messages[i] === frostProject.getLoadErrorMessage(1, 0, "", ""))
                loaded = true;

            if (messages[i].indexOf(qsTr("Erreur")) === 0) {
                problems.push(messages[i]);
                error = true;
            } else if (messages[i].indexOf(qsTr("Avertissement")) === 0) {
                problems.push(messages[i]);
            }
        }
        if (loaded) {
            titreStructureG = frostProject.getFrostStructureTitle();
            titreStructure = structModelM.title;
        }
        if (problems.length > 0) {
            var head = qsTr("Des problèmes ont été rencontrés lors de la lecture du fichier \n") + address.toString() + "\n";
            if (error)
                head = (loaded ? qsTr("Lecture des variantes impossible \n\n") : qsTr("Lecture impossible du fichier \n\n")) + head;

            loadReport.title = error ? qsTr("Erreur") : qsTr("Avertissement");
            loadReport.text = head + problems.join("\n");
            loadReport.open();
        }
        return messages;
    }

    objectName: "frostStructurePageRoot"

    // The layer values the frost files carry: the pages take only those.
    LayerLimits {
        id: limits
    }

    // The longest library name and the longest category name, as the lists show them.
    TextMetrics {
        id: libraryNames

        font.pixelSize: styleGraphique.intBodyTxtSize
        text: {
            var longest = "";
            var libs = structModelG.libraries;
            for (var i = 0; i < libs.length; ++i) {
                if (libs[i].name.length > longest.length)
                    longest = libs[i].name;

            }
            return longest;
        }
    }

    // The widest line of the value columns' headers, in their bold font at the body size.
    TextMetrics {
        id: headerLines

        font.pixelSize: styleGraphique.intBodyTxtSize
        font.bold: true
        text: {
            var longest = "";
            var widest = 0;
            for (var i = 2; i < root.headers.length; ++i) {
                var lines = root.headers[i].split("\n");
                for (var j = 0; j < lines.length; ++j) {
                    var w = headerFont.advanceWidth(lines[j]);
                    if (w > widest) {
                        widest = w;
                        longest = lines[j];
                    }
                }
            }
            return longest;
        }
    }

    FontMetrics {
        id: headerFont

        font: headerLines.font
    }

    TextMetrics {
        id: categoryNames

        font.pixelSize: styleGraphique.intBodyTxtSize
        text: {
            var longest = "";
            var libs = structModelG.libraries;
            for (var i = 0; i < libs.length; ++i) {
                var cats = libs[i].frostMat;
                for (var j = 0; j < cats.length; ++j) {
                    if (cats[j].name.length > longest.length)
                        longest = cats[j].name;

                }
            }
            return longest;
        }
    }

    Component {
        id: frostMaterialsTemplate

        FrostMaterialsWindow {
            objectName: "frostMaterialsWindow"
        }

    }

    Component {
        id: questionTemplate

        QuestionDialog {
        }

    }

    // What a structure file's reading had to say, or why a save failed.
    Dialog {
        id: loadReport

        property alias text: reportText.text
        // A replacement ("new", "load") waits for this report of the save it asked for.
        property string then: ""

        objectName: "loadReport"
        modal: true
        standardButtons: Dialog.Ok
        anchors.centerIn: Overlay.overlay
        width: Math.min(root.width, 160 * styleGraphique.k)
        onClosed: {
            var after = then;
            then = "";
            root.replaceBy(after);
        }

        Label {
            id: reportText

            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: styleGraphique.intBodyTxtSize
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
                    "name": "btnNewG",
                    "label": QT_TR_NOOP("Nouvelle")
                }, {
                    "name": "btnLoadG",
                    "label": QT_TR_NOOP("Charger")
                }, {
                    "name": "btnSaveG",
                    "label": QT_TR_NOOP("Sauvegarder")
                }, {
                    "name": "btnHistoryG",
                    "label": QT_TR_NOOP("Inclure dans\nl'historique")
                }, {
                    "name": "btnMaterialsG",
                    "label": QT_TR_NOOP("Bibliothèque\nmatériaux")
                }]

                SideButton {
                    objectName: modelData.name
                    width: side.width - 2 * styleGraphique.k
                    text: qsTr(modelData.label) + traducteur.emptyString
                    onClicked: {
                        switch (modelData.name) {
                        case "btnNewG":
                            root.askBeforeReplacing("new");
                            break;
                        case "btnLoadG":
                            root.askBeforeReplacing("load");
                            break;
                        case "btnSaveG":
                            root.saveProcedure("");
                            break;
                        case "btnHistoryG":
                            if (!root.frostProject.saveStructureInHistoricalFile(0, titreStructureG, "", 2) || !mySession.separateurDansLHistorique())
                                root.reportSaveFailure(qsTr("La structure n'a pas pu être ajoutée à l'historique."));

                            break;
                        default:
                            root.openFrostMaterials();
                        }
                    }
                }

            }

        }

    }

    Flickable {
        id: area

        objectName: "frostStructureArea"
        anchors.top: parent.top
        anchors.bottom: frostMessage.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        // The vertical bar keeps the table off the page's edge in place of the margin: at the smallest window the
        // least columns and the bar fit only so.
        anchors.rightMargin: tableBar.visible ? 0 : 2 * styleGraphique.k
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
                    objectName: "frostTitleField"
                    width: 3 * root.cell
                    text: titreStructureG
                    font.pixelSize: styleGraphique.textSize
                    onEditingFinished: {
                        if (text === titreStructureG)
                            return ;

                        titreStructureG = text;
                        structureCoupling.setFrostTitle(text);
                        titreStructure = structModelM.title;
                    }
                }

                Label {
                    objectName: "frostLayerCount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Nombre de couches") + " : " + structModelG.count + traducteur.emptyString
                    color: myColor.colForeground
                    font.pixelSize: styleGraphique.textSize
                }

            }

            Row {
                spacing: 1

                Button {
                    objectName: "addTopG"
                    width: 2 * styleGraphique.intStrucTableBtnSize
                    height: root.rowH
                    enabled: structModelG.canAdd
                    text: "+"
                    onClicked: addLayer(0)
                }

                Repeater {
                    model: root.headers

                    // A header taller than a row (a unit on a third line in a narrow column) makes its row taller
                    // rather than being cut.
                    Label {
                        objectName: "frostHeader" + index
                        width: index === 0 ? root.libraryWidth : index === 1 ? root.categoryWidth : root.cell
                        height: Math.max(root.rowH, implicitHeight)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: modelData
                        color: myColor.colForeground
                        font.bold: true
                        wrapMode: Text.WordWrap
                        font.pixelSize: index < 2 ? 0.85 * styleGraphique.intBodyTxtSize : root.headerPixelSize
                    }

                }

            }

            Repeater {
                model: structModelG

                Column {
                    id: layerRow

                    readonly property int row: index
                    readonly property bool last: index === structModelG.count - 1
                    readonly property var categories: {
                        var libs = structModelG.libraries;
                        return model.bibIndex >= 0 && model.bibIndex < libs.length ? libs[model.bibIndex].frostMat : [];
                    }

                    Row {
                        spacing: 1

                        Button {
                            objectName: "removeG" + layerRow.row
                            width: 2 * styleGraphique.intStrucTableBtnSize
                            height: root.rowH
                            enabled: structModelG.canRemove
                            text: "−"
                            onClicked: eraseLayer(layerRow.row)
                        }

                        WrapComboBox {
                            objectName: "libraryG" + layerRow.row
                            width: root.libraryWidth
                            height: root.rowH
                            model: structModelG.libraries
                            textRole: "name"
                            currentIndex: bibIndex
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onActivated: {
                                root.structGInChange = true;
                                structModelG.setLibrary(layerRow.row, index);
                                root.structGInChange = false;
                            }
                        }

                        ComboBox {
                            objectName: "categoryG" + layerRow.row
                            width: root.categoryWidth
                            height: root.rowH
                            enabled: bibIndex > 0
                            model: layerRow.categories
                            textRole: "name"
                            currentIndex: matCatIndex
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            // A new category list resets the choice: show the layer's category again.
                            onModelChanged: currentIndex = Qt.binding(function() {
                                return matCatIndex;
                            })
                            onActivated: {
                                if (!root.structGInChange && index >= 0)
                                    structModelG.setCategory(layerRow.row, index);

                            }
                        }

                        FrostNumberField {
                            objectName: "thicknessG" + layerRow.row
                            width: root.cell
                            height: root.rowH
                            topPadding: 0
                            bottomPadding: 0
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            readOnly: layerRow.last
                            shown: limits.pageText(LayerLimits.Thickness, epaisseur) + traducteur.emptyString
                            check: function(typed) {
                                return limits.typedRefusal(LayerLimits.Thickness, typed);
                            }
                            onEntered: structModelG.setThickness(layerRow.row, value)
                        }

                        // Density (kg/m3), water content (%) and the two conductivities (W/m.°C), each taken at the
                        // step the page types, and shown with all its digits when it holds more (from a library).
                        Repeater {
                            model: [{
                                "field": "ro",
                                "quantity": LayerLimits.Density
                            }, {
                                "field": "w",
                                "quantity": LayerLimits.WaterContent
                            }, {
                                "field": "ldang",
                                "quantity": LayerLimits.UnfrozenConductivity
                            }, {
                                "field": "ldag",
                                "quantity": LayerLimits.FrozenConductivity
                            }]

                            FrostNumberField {
                                objectName: modelData.field + "G" + layerRow.row
                                width: root.cell
                                height: root.rowH
                                topPadding: 0
                                bottomPadding: 0
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                readOnly: !editable
                                opacity: editable ? 1 : 0.7
                                shown: limits.pageText(modelData.quantity, [ro, w, ldang, ldag][index]) + traducteur.emptyString
                                check: function(typed) {
                                    return limits.typedRefusal(modelData.quantity, typed);
                                }
                                onEntered: structModelG.setValue(layerRow.row, modelData.field, value)
                            }

                        }

                    }

                    Row {
                        visible: !layerRow.last
                        spacing: 1

                        Button {
                            objectName: "addBelowG" + layerRow.row
                            width: 2 * styleGraphique.intStrucTableBtnSize
                            height: 0.8 * root.rowH
                            enabled: structModelG.canAdd
                            text: "+"
                            onClicked: addLayer(layerRow.row + 1)
                        }

                        Button {
                            objectName: "zpfButton" + layerRow.row
                            width: root.libraryWidth + root.categoryWidth
                            height: 0.8 * root.rowH
                            flat: !zpf
                            highlighted: zpf
                            text: (zpf ? qsTr("Sommet de la plateforme Zpf") : "") + traducteur.emptyString
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            onClicked: {
                                if (!zpf)
                                    structModelG.setZpf(layerRow.row);

                            }
                        }

                    }

                }

            }

        }

        // Shown whenever the table is larger than the page, not only once it is scrolled.
        ScrollBar.vertical: ScrollBar {
            id: tableBar

            objectName: "frostStructureBar"
            policy: area.height > 0 && area.contentHeight > area.height + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

        ScrollBar.horizontal: ScrollBar {
            policy: area.width > 0 && area.contentWidth > area.width + 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }

    }

    // What a change of library or category did on the road side that the user must act on, until the next change.
    Label {
        id: frostMessage

        objectName: "frostStructureMessage"
        anchors.bottom: eNoteLabel.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: text === "" ? 0 : styleGraphique.k
        height: text === "" ? 0 : implicitHeight
        wrapMode: Text.WordWrap
        text: structModelG.notice + traducteur.emptyString
        color: myColor.colAttB
        font.pixelSize: styleGraphique.textSize
    }

    // How the automatic e followed the last change of the structure.
    Label {
        id: eNoteLabel

        objectName: "automaticENoteG"
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.leftMargin: 2 * styleGraphique.k
        anchors.rightMargin: 2 * styleGraphique.k
        // No room taken while there is nothing to say: the table keeps the page's height.
        anchors.bottomMargin: text === "" ? 0 : 2 * styleGraphique.k
        height: text === "" ? 0 : implicitHeight
        wrapMode: Text.WordWrap
        text: root.frostProject.automaticENote
        color: myColor.colAttB
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

}
