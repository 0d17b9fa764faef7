import ".."
import "../../../common"
import LayerLimits 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import TEqLimits 1.0

// The structure page of the equivalent-temperature window: the layers of the project's structure with, for each, the
// fatigue parameters, the damage criterion and the calculation plane that the damage calculation uses.
Item {
    id: root

    property int revision: 0
    readonly property var structure: revision >= 0 ? project.getStructure() : null
    readonly property int layerCount: structure ? structure.getLayerNb() : 0
    property var pendingAction: null
    // The message box tells of a file read with warnings, rather than of a failure.
    property bool loadWarned: false
    readonly property var libraries: revision >= 0 ? project.libraryNames() : []

    // The criteria a layer may carry, by its material's criterion code (project.criterionOfType): none or the
    // material's own, or all four for a material without one.
    function critModel(code) {
        var none = {
            "text": qsTr("Aucun") + traducteur.emptyString,
            "crit": 0
        };
        var eT = {
            "text": qsTr("epsiT") + traducteur.emptyString,
            "crit": 1
        };
        var sT = {
            "text": qsTr("sigmaT") + traducteur.emptyString,
            "crit": 2
        };
        var eZ = {
            "text": qsTr("epsiZ") + traducteur.emptyString,
            "crit": 3
        };
        if (code === 1)
            return [none, eT];

        if (code === 2)
            return [none, sT];

        if (code === 3)
            return [none, eZ];

        return [none, eT, sT, eZ];
    }

    function shown(v) {
        return (isNaN(v) || v === 0) ? -1 : v;
    }

    function aOf(layer) {
        if (!layer)
            return -1;

        var av = layer.getAVStdRoad();
        var c = av.getCritere();
        return shown(c === 2 ? av.getDblSigma6() : (c === 3 ? av.getDblA() : av.getDblEpsi6()));
    }

    function ubOf(layer) {
        if (!layer)
            return -1;

        var av = layer.getAVStdRoad();
        return shown(av.getCritere() === 3 ? av.getDblb() : av.getDblMUnB());
    }

    function updateVA() {
        revision++;
        structureRevision++;
    }

    // A value typed on a row: the layer holds it as typed, its own when its library changes.
    function typeValue(row, field, v) {
        project.typeLayerValue(row, field, v);
        edited();
    }

    function setCriterion(layer, crit) {
        var av = layer.getAVStdRoad();
        if (crit > 0) {
            av.setBoxChecked(true);
            av.setCritere(crit);
            layer.setCalcPlan(0);
        } else {
            av.setBoxChecked(false);
        }
        edited();
    }

    function setTemperatureFrequency(row, celsius, hertz) {
        var why = project.setLayerTemperatureFrequency(row, celsius, hertz);
        if (why !== "") {
            loadMessages.text = why;
            loadMessages.open();
        }
        edited();
    }

    function edited() {
        booEtatSauvegardeStructureM = true;
        updateVA();
    }

    function runAction(action) {
        if (action === 0) {
            project.newStructure(1);
            project.initVAFields();
            updateMStruct();
            booEtatSauvegardeStructureM = true;
            updateVA();
        } else if (action === 1) {
            var d = chooser.createObject(root, {
                "objectName": "structureLoadChooser",
                "title": qsTr("Sélection du fichier structure") + traducteur.emptyString,
                "selectExisting": true,
                "nameFilters": [qsTr("Tous les fichiers (*)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Fichiers Structure (*.sru)"), qsTr("Fichiers data (*.dat)")]
            });
            d.folder = d.shortcuts.home;
            d.chosen.connect(function(address) {
                var messages = project.loadStructureFromFile(address);
                var file = decodeURIComponent(String(address).replace(/^file:\/\//, ""));
                if (messages.indexOf("Lecture Structure de base OK") >= 0) {
                    updateMStruct();
                    updateVA();
                    // Layers that took their user library's values since the file was written leave a structure
                    // that is not the file's: replacing or leaving it asks first.
                    structureRead();
                    booEtatSauvegardeStructureM = project.getReadStructureSignature() !== project.getStructureSignature();
                    // A structure read whole may still hold layers its libraries did not match: what became of
                    // them is said here, between the two head lines and "fin".
                    var warnings = messages.slice(2, messages.length - 1);
                    if (warnings.length > 0) {
                        root.loadWarned = true;
                        loadMessages.text = qsTr("Des problèmes ont été rencontrés lors de la lecture du fichier %1").arg(file) + "\n\n" + warnings.join("\n") + traducteur.emptyString;
                        loadMessages.open();
                    }
                } else {
                    // The file the messages speak of, before their lines and values.
                    root.loadWarned = false;
                    loadMessages.text = qsTr("Lecture impossible du fichier %1").arg(file) + "\n\n" + messages.join("\n") + traducteur.emptyString;
                    loadMessages.open();
                    updateMStruct();
                }
            });
            d.open();
        } else if (action === 2) {
            // The structure reader takes only the names of the dialog's own filters: the file saved is given one of
            // their extensions, under "Tous les fichiers (*)" too.
            var s = chooser.createObject(root, {
                "objectName": "structureFileChooser",
                "title": qsTr("Sélection du répertoire et du nom du fichier structure à sauvegarder (format Vorel2)") + traducteur.emptyString,
                "selectExisting": false,
                "nameFilters": [qsTr("Tous les fichiers (*)"), qsTr("Fichiers Texte (*.txt)"), qsTr("Fichiers Structure (*.sru)"), qsTr("Fichiers data (*.dat)")],
                "ownExtensionsOnly": true
            });
            s.folder = s.shortcuts.home;
            s.chosen.connect(function(address) {
                // A save that failed says why and keeps the structure shown, edits and all: the new or loaded one
                // that asked for the save does not replace it.
                if (!project.saveStructureInFile(titreStructure, address, 1)) {
                    root.pendingAction = null;
                    root.loadWarned = false;
                    loadMessages.text = qsTr("La structure n'a pas pu être enregistrée dans ce fichier.") + "\n" + mySession.lastWriteFailure() + traducteur.emptyString;
                    loadMessages.open();
                    return ;
                }
                booEtatSauvegardeStructureM = false;
                structureFiled();
                if (root.pendingAction !== null) {
                    var next = root.pendingAction;
                    root.pendingAction = null;
                    runAction(next);
                }
            });
            s.open();
        } else if (action === 3) {
            readFirst.open();
        }
    }

    function askThenRun(action) {
        if (booEtatSauvegardeStructureM && (action === 0 || action === 1)) {
            pendingAction = action;
            saveQuestion.open();
            return ;
        }
        runAction(action);
    }

    objectName: "teqStructPage"
    Component.onCompleted: {
        isNuVariable = project.getIsNuVariable();
        updateVA();
    }

    MessageNumber {
        id: said
    }

    // The numbers of a layer as the structure files carry them: the fields take only those.
    LayerLimits {
        id: limits
    }

    TEqLimits {
        id: teqLimits
    }

    Connections {
        function onStructureReplaced() {
            root.updateVA();
        }

        target: drWinRoot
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
                model: [qsTr("Nouvelle") + traducteur.emptyString, qsTr("Charger") + traducteur.emptyString, qsTr("Sauvegarder") + traducteur.emptyString, qsTr("Bibliothèque\nstructure") + traducteur.emptyString]

                SideButton {
                    objectName: "structAction" + index
                    width: side.width - 2 * styleGraphique.k
                    text: modelData + traducteur.emptyString
                    onClicked: root.askThenRun(index)
                }

            }

            SideButton {
                objectName: "materialsButton"
                width: side.width - 2 * styleGraphique.k
                text: qsTr("Bibliothèque\nmatériaux") + traducteur.emptyString
                onClicked: openMaterialLibrary()
            }

        }

    }

    ColumnLayout {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        RowLayout {
            spacing: 2 * styleGraphique.k

            Label {
                text: qsTr("Titre") + " : " + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            TextField {
                objectName: "titleField"
                Layout.preferredWidth: 25 * styleGraphique.intBodyTxtSize
                text: titreStructure
                font.pixelSize: styleGraphique.intBodyTxtSize
                onEditingFinished: {
                    titreStructure = text;
                    root.structure.setTitleText(text);
                }
            }

            Label {
                objectName: "layerCount"
                text: qsTr("Nombre de couches") + " : " + root.layerCount + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

        Flickable {
            id: tableView

            objectName: "structureTable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: table.width
            contentHeight: table.height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: table

                // Least column widths in body-text units, for what the rows show: the twelve columns fit beside the
                // schema at the default window. The material list's least holds the usual names; a longer one takes
                // its room as the other lists do.
                readonly property var widths: [3.5, 4.5, 5.5, 4.5, 5.5, 5, 8.5, 11, 4.5, 4.5, 7.5, 6.5]
                readonly property var headers: ["", qsTr("Epaisseur") + " (m)" + traducteur.emptyString, qsTr("Module") + " (MPa)" + traducteur.emptyString, qsTr("Nu") + " (-)" + traducteur.emptyString, qsTr("e6/s6/A") + " (-)" + traducteur.emptyString, qsTr("-1/b") + " (-)" + traducteur.emptyString, qsTr("Bibliothèque") + traducteur.emptyString, qsTr("Matériau") + traducteur.emptyString, qsTr("Température") + traducteur.emptyString, qsTr("Fréquence") + traducteur.emptyString, qsTr("Critère") + traducteur.emptyString, qsTr("Plan") + traducteur.emptyString]
                // The choices of the criterion and plan lists.
                readonly property var criterionTexts: root.critModel(0).map(function(c) {
                    return c.text;
                })
                readonly property var planTexts: [qsTr("Sup.") + traducteur.emptyString, qsTr("Inf.") + traducteur.emptyString, qsTr("Sup.+Inf.") + traducteur.emptyString]
                // The materials the rows show.
                readonly property var materialTexts: {
                    var texts = [];
                    for (var r = 0; root.revision >= 0 && r < root.layerCount; ++r) texts.push(root.structure.getLayer(r).getMateriau())
                    return texts;
                }
                readonly property var leastWidths: headers.map(function(h, i) {
                    return table.leastWidth(i);
                })
                readonly property var fullWidths: headers.map(function(h, i) {
                    return Math.max(table.leastWidths[i], table.choicesWidth(i === 7 ? table.materialTexts : i === 10 ? table.criterionTexts : i === 11 ? table.planTexts : []));
                })
                // The room the lists may take beyond their least widths: what they need to show their longest choice
                // whole when the view has it, or when the table scrolls all the same; otherwise what the view has
                // left, shared in proportion, the rest of a choice ended by "…" and said whole by the list's tip.
                readonly property real listShare: {
                    var least = 0;
                    var wanted = 0;
                    for (var i = 0; i < headers.length; ++i) {
                        least += leastWidths[i];
                        wanted += fullWidths[i] - leastWidths[i];
                    }
                    // A pixel kept aside, so that rounding never makes the table a hair wider than its view.
                    var spare = tableView.width - least - 1;
                    return wanted <= 0 || spare >= wanted || spare < 0 ? 1 : spare / wanted;
                }

                // A column is at least as wide as the longest word of its title, with half a body size to spare, so
                // that two titles side by side never read as one: the titles wrap between words, in the type of the
                // lists below them, and are never set smaller or cut.
                function leastWidth(i) {
                    var words = headers[i].split(" ");
                    var longest = 0;
                    for (var k = 0; k < words.length; ++k) longest = Math.max(longest, headerType.advanceWidth(words[k]))
                    return Math.max(widths[i] * styleGraphique.intBodyTxtSize * 0.65, Math.ceil(longest) + 0.5 * styleGraphique.intBodyTxtSize, valueWidth(i));
                }

                // The number columns show their values as held (a modulus up to 999 999 MPa, a fatigue law to four
                // decimals): each is as wide as its widest value, so that no digit is out of sight.
                function valueWidth(i) {
                    if (i < 1 || i > 5)
                        return 0;

                    var widest = 0;
                    for (var r = 0; root.revision >= 0 && r < root.layerCount; ++r) {
                        var lay = root.structure.getLayer(r);
                        var texts = [r === root.layerCount - 1 ? qsTr("infini") : said.cellFixed(lay.getEpaisseur(), 3), said.cellFixed(lay.getModule(), 0), said.cellFixed(lay.getNu(), 3), said.cellHeld(root.aOf(lay)), said.cellFixed(root.ubOf(lay), 3)];
                        widest = Math.max(widest, valueType.advanceWidth(texts[i - 1]));
                    }
                    // The field's left padding, and a pixel to spare.
                    return Math.ceil(widest) + 3;
                }

                // The width of a list cell showing the longest of its choices whole: the choice, the margins of the
                // cell and of its text, and the arrow.
                function choicesWidth(choices) {
                    var widest = 0;
                    for (var c = 0; c < choices.length; ++c) widest = Math.max(widest, headerType.advanceWidth(choices[c]))
                    return choices.length > 0 ? Math.ceil(widest) + 1.4 * styleGraphique.intBodyTxtSize + 8 : 0;
                }

                function w(i) {
                    return leastWidths[i] + listShare * (fullWidths[i] - leastWidths[i]);
                }

                FontMetrics {
                    id: headerType

                    font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                }

                FontMetrics {
                    id: valueType

                    font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                }

                Row {
                    Repeater {
                        model: table.headers

                        Label {
                            objectName: "header" + index
                            width: table.w(index)
                            height: 2.6 * styleGraphique.intBodyTxtSize
                            text: modelData + traducteur.emptyString
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: myColor.colTitre1F
                            font: headerType.font
                        }

                    }

                }

                Repeater {
                    objectName: "layerRows"
                    model: root.layerCount

                    Row {
                        id: row

                        readonly property var lay: root.revision >= 0 ? root.structure.getLayer(index) : null
                        readonly property bool last: index === root.layerCount - 1
                        readonly property int critCode: project.criterionOfType(lay ? lay.getMatType() : "")
                        readonly property var crits: root.critModel(critCode)
                        readonly property int crit: lay && lay.getAVStdRoad().getBoxChecked() ? lay.getAVStdRoad().getCritere() : 0
                        // The criterion whose fatigue law the row's two law columns show, chosen or not.
                        readonly property int fatigueCriterion: root.revision >= 0 && lay ? lay.getAVStdRoad().getCritere() : 0
                        readonly property int rowIndex: index
                        // Only a bituminous library layer's modulus follows its temperature and frequency.
                        readonly property bool tempered: lay !== null && lay.getMatType() === "bitum" && lay.getBibNum() > 0
                        readonly property var materials: root.revision >= 0 && lay && lay.getBibNum() > 0 ? project.libraryMaterials(lay.getBibNum() - 1) : []

                        objectName: "layerRow" + index
                        height: styleGraphique.intTableCelHtr

                        Row {
                            width: table.w(0)

                            ToolButton {
                                objectName: "insert" + row.rowIndex
                                width: parent.width / 2
                                height: row.height
                                padding: 0
                                text: "+"
                                enabled: root.layerCount < 18
                                onClicked: {
                                    root.structure.insertLayer(index, 0.1, 1000, 0.35, 0, qsTr("autre"), 0, "", "", 15, 10, 1, 0);
                                    root.edited();
                                }
                            }

                            ToolButton {
                                objectName: "remove" + row.rowIndex
                                width: parent.width / 2
                                height: row.height
                                padding: 0
                                text: "-"
                                enabled: root.layerCount > 2 && !row.last
                                onClicked: {
                                    root.structure.deleteLayer(index);
                                    root.edited();
                                }
                            }

                        }

                        TEqNumberField {
                            objectName: "thickness" + index
                            width: table.w(1)
                            decimals: 3
                            check: function(typed) {
                                return limits.typedRefusal(LayerLimits.Thickness, typed);
                            }
                            value: row.lay ? row.lay.getEpaisseur() : 0
                            text: row.last ? qsTr("infini") + traducteur.emptyString : shown(value)
                            readOnly: row.last
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            onEdited: {
                                row.lay.setEpaisseur(number);
                                root.edited();
                            }
                        }

                        TEqNumberField {
                            objectName: "modulus" + index
                            width: table.w(2)
                            decimals: 0
                            check: function(typed) {
                                return limits.typedRefusal(LayerLimits.Modulus, typed);
                            }
                            value: row.lay ? row.lay.getModule() : 0
                            // A built-in library's modulus and a bituminous one come from the material.
                            readOnly: !(root.revision >= 0 && project.isModulusTyped(row.rowIndex))
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            onEdited: root.typeValue(row.rowIndex, "modulus", number)
                        }

                        TEqNumberField {
                            objectName: "nu" + index
                            width: table.w(3)
                            decimals: 3
                            check: function(typed) {
                                return limits.typedRefusal(LayerLimits.Nu, typed);
                            }
                            value: row.lay ? row.lay.getNu() : 0
                            readOnly: !(root.revision >= 0 && project.isNuTyped(row.rowIndex))
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            onEdited: root.typeValue(row.rowIndex, "nu", number)
                        }

                        // ε6, σ6 or A by the layer's criterion, as held: the file keeps up to four decimals of
                        // them, and the field takes no more.
                        TEqNumberField {
                            objectName: "a" + index
                            width: table.w(4)
                            decimals: -1
                            check: function(typed) {
                                return teqLimits.typedRefusal(teqLimits.strength(row.fatigueCriterion), typed);
                            }
                            value: root.revision >= 0 ? root.aOf(row.lay) : -1
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            onEdited: root.typeValue(row.rowIndex, "a", number)
                        }

                        TEqNumberField {
                            objectName: "ub" + index
                            width: table.w(5)
                            decimals: 3
                            check: function(typed) {
                                return teqLimits.typedRefusal(teqLimits.slope(row.fatigueCriterion), typed);
                            }
                            value: root.revision >= 0 ? root.ubOf(row.lay) : -1
                            font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                            onEdited: root.typeValue(row.rowIndex, "ub", number)
                        }

                        ComboBox {
                            id: libraryCell

                            objectName: "library" + index
                            width: table.w(6)
                            height: row.height
                            model: root.libraries
                            currentIndex: (row.lay ? row.lay.getBibNum() : 0) - 1
                            displayText: currentIndex < 0 ? (row.lay ? row.lay.getBibName() : "") : currentText
                            leftPadding: 2
                            // A narrow arrow, so that the cell keeps its width for the name.
                            indicator.width: 1.4 * styleGraphique.intBodyTxtSize
                            rightPadding: indicator.width
                            font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                            onActivated: {
                                if (project.libraryMaterials(index).length === 0)
                                    return ;

                                var first = project.libraryMaterials(index)[0];
                                project.setLayerMaterial(row.rowIndex, index, first.type, first.index);
                                root.edited();
                            }
                            // The tip shows on hover, on every platform.
                            hoverEnabled: true
                            ToolTip.visible: hovered && contentItem.truncated
                            ToolTip.text: displayText
                            ToolTip.delay: 500

                            // The name close to the cell's edge and, when longer than the cell, ended by "…": the open
                            // list and the tip show it whole.
                            contentItem: Label {
                                leftPadding: 4
                                text: libraryCell.displayText
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                font: libraryCell.font
                            }

                        }

                        ComboBox {
                            id: materialCell

                            objectName: "material" + index
                            width: table.w(7)
                            height: row.height
                            model: row.materials
                            textRole: "name"
                            displayText: row.lay ? row.lay.getMateriau() : ""
                            leftPadding: 2
                            // A narrow arrow, so that the cell keeps its width for the name.
                            indicator.width: 1.4 * styleGraphique.intBodyTxtSize
                            rightPadding: indicator.width
                            font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                            onActivated: {
                                // A free layer has no library, so no material to choose: Return on its empty list, or
                                // Home, names none.
                                if (index < 0 || index >= row.materials.length)
                                    return ;

                                var m = row.materials[index];
                                project.setLayerMaterial(row.rowIndex, (row.lay ? row.lay.getBibNum() : 0) - 1, m.type, m.index);
                                root.edited();
                            }
                            // The tip shows on hover, on every platform.
                            hoverEnabled: true
                            ToolTip.visible: hovered && contentItem.truncated
                            ToolTip.text: displayText
                            ToolTip.delay: 500

                            // The name close to the cell's edge and, when longer than the cell, ended by "…": the open
                            // list and the tip show it whole.
                            contentItem: Label {
                                leftPadding: 4
                                text: materialCell.displayText
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                font: materialCell.font
                            }

                        }

                        // Temperature and frequency belong to bituminous library layers only; other rows keep the
                        // room empty so that the next columns stay under their headers.
                        Item {
                            width: table.w(8)
                            height: row.height

                            TEqNumberField {
                                objectName: "temperature" + row.rowIndex
                                anchors.fill: parent
                                visible: row.tempered
                                // As held: a structure file may give tenths.
                                decimals: -1
                                check: function(typed) {
                                    return limits.typedRefusal(LayerLimits.Temperature, typed);
                                }
                                value: row.lay ? row.lay.getTemperature() : 15
                                font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                                onEdited: root.setTemperatureFrequency(row.rowIndex, number, row.lay.getFrequence())
                            }

                        }

                        Item {
                            width: table.w(9)
                            height: row.height

                            TEqNumberField {
                                objectName: "frequency" + row.rowIndex
                                anchors.fill: parent
                                visible: row.tempered
                                decimals: -1
                                check: function(typed) {
                                    return limits.typedRefusal(LayerLimits.Frequency, typed);
                                }
                                value: row.lay ? row.lay.getFrequence() : 10
                                font.pixelSize: 0.9 * styleGraphique.intBodyTxtSize
                                onEdited: root.setTemperatureFrequency(row.rowIndex, row.lay.getTemperature(), number)
                            }

                        }

                        ComboBox {
                            id: criterionCell

                            objectName: "criterion" + index
                            width: table.w(10)
                            height: row.height
                            model: row.crits
                            textRole: "text"
                            enabled: row.critCode !== 2
                            leftPadding: 2
                            // A narrow arrow, so that the cell keeps its width for the name.
                            indicator.width: 1.4 * styleGraphique.intBodyTxtSize
                            rightPadding: indicator.width
                            font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                            currentIndex: {
                                for (var i = 0; i < row.crits.length; ++i) {
                                    if (row.crits[i].crit === row.crit)
                                        return i;

                                }
                                return 0;
                            }
                            onActivated: root.setCriterion(row.lay, row.crits[index].crit)
                            // The tip shows on hover, on every platform.
                            hoverEnabled: true
                            ToolTip.visible: hovered && contentItem.truncated
                            ToolTip.text: displayText
                            ToolTip.delay: 500

                            // The name close to the cell's edge and, when longer than the cell, ended by "…": the open
                            // list and the tip show it whole.
                            contentItem: Label {
                                leftPadding: 4
                                text: criterionCell.displayText
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                font: criterionCell.font
                            }

                        }

                        ComboBox {
                            id: planCell

                            objectName: "plan" + index
                            width: table.w(11)
                            height: row.height
                            visible: row.crit > 0
                            enabled: !row.last
                            model: table.planTexts
                            currentIndex: (row.lay ? row.lay.getCalcPlan() : 0)
                            leftPadding: 2
                            // A narrow arrow, so that the cell keeps its width for the name.
                            indicator.width: 1.4 * styleGraphique.intBodyTxtSize
                            rightPadding: indicator.width
                            font.pixelSize: 0.8 * styleGraphique.intBodyTxtSize
                            onActivated: {
                                row.lay.setCalcPlan(index);
                                root.edited();
                            }
                            // The tip shows on hover, on every platform.
                            hoverEnabled: true
                            ToolTip.visible: hovered && contentItem.truncated
                            ToolTip.text: displayText
                            ToolTip.delay: 500

                            // The name close to the cell's edge and, when longer than the cell, ended by "…": the open
                            // list and the tip show it whole.
                            contentItem: Label {
                                leftPadding: 4
                                text: planCell.displayText
                                elide: Text.ElideRight
                                verticalAlignment: Text.AlignVCenter
                                font: planCell.font
                            }

                        }

                    }

                }

            }

            ScrollBar.horizontal: ScrollBar {
                objectName: "tableHorizontalBar"
                // Always drawn while there is more to see, rather than only while scrolling.
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

            ScrollBar.vertical: ScrollBar {
                objectName: "tableVerticalBar"
                // Always drawn while there is more to see, rather than only while scrolling.
                policy: ScrollBar.AlwaysOn
                visible: size < 1
            }

        }

        RowLayout {
            Layout.fillWidth: true
            spacing: styleGraphique.k

            Switch {
                objectName: "nuSwitch"
                text: qsTr("Nu(E(T,f))") + traducteur.emptyString
                checked: isNuVariable
                font.pixelSize: styleGraphique.intBodyTxtSize
                onToggled: {
                    isNuVariable = checked;
                    project.setIsNuVariable(checked);
                }
            }

            // The switch is kept with the structure, but the damage calculation always gives its bituminous
            // sub-layers a Poisson's ratio that follows their modulus: a user who turns it expects a change.
            Label {
                objectName: "nuSwitchNote"
                Layout.fillWidth: true
                text: qsTr("Sans effet sur le calcul : il donne toujours aux couches bitumineuses un coefficient de Poisson fonction de leur module.") + traducteur.emptyString
                wrapMode: Text.WordWrap
                font.pixelSize: 0.85 * styleGraphique.intBodyTxtSize
            }

        }

    }

    Component {
        id: chooser

        FileChooser {
        }

    }

    QuestionDialog {
        id: saveQuestion

        objectName: "saveQuestion"
        title: qsTr("Affichage d'une nouvelle structure") + traducteur.emptyString
        message: qsTr("Avant de générer une nouvelle structure, voulez-vous sauvegarder celle actuellement affichée ?") + traducteur.emptyString
        cancellable: true
        onYes: root.runAction(2)
        // The structure shown stays, and a later save runs nothing after it.
        onCancelled: root.pendingAction = null
        onNo: {
            var next = root.pendingAction;
            root.pendingAction = null;
            root.runAction(next);
        }
    }

    TEqMessage {
        id: readFirst

        objectName: "readFirst"
        title: qsTr("A lire") + traducteur.emptyString
        text: qsTr("Les paramètres mécaniques des matériaux proviennent du catalogue 1998") + traducteur.emptyString
        onAccepted: bibStruct.active = true
    }

    // What a structure file's reading had to say, or why a save failed.
    TEqMessage {
        id: loadMessages

        objectName: "loadMessages"
        title: (root.loadWarned ? qsTr("Avertissement") : qsTr("Attention")) + traducteur.emptyString
    }

}
