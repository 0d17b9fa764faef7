import MessageNumber 1.0
import "ModelSync.js" as ModelSync
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import TypedNumber 1.0

// The airfield structure page: the layers of structure 0 with their admissible-value parameters, the structure
// drawing and the design switches. Edits go through the module window's structure model, which applies the rules.
Item {
    id: root

    readonly property var sm: structModelM
    readonly property bool pcrMode: mdr_win.pcr
    readonly property bool design: sm.modeDim
    property bool details: false
    readonly property var critereNames: [qsTr("Aucun") + traducteur.emptyString, "epsiT", "sigmaT", "epsiZ"]
    readonly property real colW: 17 * styleGraphique.k
    readonly property var headers: [qsTr("Epaisseur (mm)") + traducteur.emptyString, qsTr("Bibliothèque") + traducteur.emptyString, qsTr("Matériau") + traducteur.emptyString, qsTr("Module (MPa)") + traducteur.emptyString, qsTr("Nu (-)") + traducteur.emptyString, qsTr("Interface") + traducteur.emptyString, qsTr("Critère") + traducteur.emptyString, qsTr("Plan") + traducteur.emptyString]
    // Column widths, header and rows alike: each column is as wide as the longest text it shows or its header's
    // longest word, so that no cell cuts its text; a window too narrow for the table scrolls it sideways instead.
    readonly property var colWidths: {
        var layers = sm.layers;
        var thicknesses = [qsTr("infini")], bibs = [], materials = [], moduli = [], nus = [];
        for (var i = 0; i < layers.length; ++i) {
            thicknesses.push(aeroScreens.cellText(layers[i].epaisseur * 1000, 0));
            bibs.push(layers[i].bibNum === 0 ? qsTr("Autre") : layers[i].bibName);
            materials.push(layers[i].bibNum === 0 ? qsTr("Autre") : layers[i].materiau);
            moduli.push(aeroScreens.cellText(layers[i].module, 0));
            nus.push(aeroScreens.cellText(layers[i].nu, 2));
        }
        var cell = 2 * styleGraphique.k + 4;
        var content = [widest(thicknesses, cellMetrics) + cell, widest(bibs, cellMetrics) + 2, comboWidth(materials), widest(moduli, cellMetrics) + cell, widest(nus, cellMetrics) + cell, widest([interfaceText(0), interfaceText(1), interfaceText(2), interfaceText(3)], buttonMetrics) + interfaceProbe.leftPadding + interfaceProbe.rightPadding, comboWidth(critereNames), comboWidth([qsTr("supérieur"), qsTr("inférieur")])];
        var w = [];
        for (var k = 0; k < headers.length; ++k) w.push(Math.ceil(Math.max(0.6 * colW, content[k], widestWord(headers[k]))))
        return w;
    }
    // The structure drawing gives up some of its width, down to a floor, before the table has to scroll (a pixel
    // spared for the rounding of the layout).
    readonly property real drawingWidth: Math.max(30 * styleGraphique.k, Math.min(40 * styleGraphique.k, Math.floor(width - 6 * styleGraphique.k - tableView.contentWidth - tableView.leftPadding - tableView.rightPadding) - 1))

    function interfaceText(code) {
        switch (code) {
        case 1:
            return qsTr("glissant");
        case 2:
            return qsTr("collé");
        case 3:
            return qsTr("1/2 collé");
        }
        return qsTr("base");
    }

    // The widest of some texts in a font.
    function widest(texts, metrics) {
        var w = 0;
        for (var i = 0; i < texts.length; ++i) w = Math.max(w, metrics.advanceWidth(texts[i] + traducteur.emptyString))
        return w;
    }

    // The widest word of a header, which wraps between words but never inside one, with a gap to the next header.
    function widestWord(text) {
        return widest(text.split(/\s+/), headerMetrics) + styleGraphique.k + 4;
    }

    // The width a closed list needs to show the longest of its texts whole, beside its arrow. The probe is never
    // shown, so its paddings leave out the arrow: it is added here.
    function comboWidth(texts) {
        var field = comboProbe.contentItem;
        var arrow = comboProbe.indicator ? comboProbe.indicator.width + comboProbe.spacing : 0;
        return widest(texts, cellMetrics) + comboProbe.leftPadding + comboProbe.rightPadding + arrow + field.leftPadding + field.rightPadding + 2;
    }

    // The criteria a row's list offers: those the aircraft damage counts.
    function critereChoices(row) {
        return sm.critereChoices(row.matType, row.bibNum, row.bedrock);
    }

    // Why an admissible-value field does not take the text typed, as a sentence ending with the value it keeps; empty
    // when it takes it. The text is read whole by the reader of every number cell, then judged by the parameter's
    // range.
    function admissibleRefusal(row, key, text) {
        var read = typedReader.judge(String(text));
        var kept = admissibleText(row, key);
        if (!read.ok)
            return qsTr("%1 : la valeur %2 est conservée.").arg(read.reason).arg(kept === "" ? qsTr("non renseignée") : said.typed(kept)) + traducteur.emptyString;

        return sm.admissibleRefusal(key, read.value, text, kept);
    }

    // An admissible-value parameter as its field shows it.
    // In the language's decimal mark, again when the language changes.
    function admissibleText(row, key) {
        return sm.admissibleText(key, row[key]) + traducteur.emptyString;
    }

    // The row's "+" and "-": the page's own functions, since a "-" may take away the very row whose button called it.
    // The window's steps do the work, which the suites call too.
    function addRow(index) {
        mdr_win.steps.addLayer(index);
        mdr_win.structureState();
    }

    function removeRow(index) {
        if (mdr_win.steps.removeLayer(index)) {
            mdr_win.messageVar1 = index;
            mdr_win.showMessage(1);
        } else {
            mdr_win.structureState();
        }
    }

    function matIndex(choices, name) {
        for (var i = 0; i < choices.length; ++i) {
            if (choices[i].name === name)
                return i;

        }
        return -1;
    }

    objectName: "maStruct"
    Component.onCompleted: ModelSync.mirror(layerModel, sm.layers)

    // The rows follow the structure model in place: a list whose choice changed the structure is still closing its
    // popup when the model tells, and must not be destroyed under its own event.
    Connections {
        function onLayersChanged() {
            ModelSync.mirror(layerModel, root.sm.layers);
        }

        target: root.sm
    }

    ListModel {
        id: layerModel
    }

    FontMetrics {
        id: cellMetrics

        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    FontMetrics {
        id: headerMetrics

        font.bold: true
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    FontMetrics {
        id: buttonMetrics

        font: interfaceProbe.font
    }

    // Never shown: the paddings of a list and of a button of the table, for the widths of the columns.
    ComboBox {
        id: comboProbe

        visible: false
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    // Reads a typed admissible value as every number cell reads one.
    TypedNumber {
        id: typedReader
    }

    // Writes the numbers of a refusal as the messages of the language shown do.
    MessageNumber {
        id: said
    }

    Button {
        id: interfaceProbe

        visible: false
        font.pixelSize: styleGraphique.intBodyTxtSize
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * styleGraphique.k
        spacing: styleGraphique.k

        // Each control as wide in every language (its longest text, in French or English, and a margin): the rows wrap
        // at the same places whatever the language, so that no control moves under the pointer when it changes.
        Flow {
            objectName: "structureControls"
            Layout.fillWidth: true
            spacing: 2 * styleGraphique.k

            Label {
                objectName: "normLabel"
                width: 46 * styleGraphique.k
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Norme française") + " : NF P98-086" + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            Label {
                objectName: "typeFondLabel"
                visible: !root.pcrMode
                width: 38 * styleGraphique.k
                height: styleGraphique.intObjHtr
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Type de gnt en fondation") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

            ComboBox {
                objectName: "typeFond"
                visible: !root.pcrMode
                width: 30 * styleGraphique.k
                height: styleGraphique.intObjHtr
                model: ["gnt1/gnt1", "gnt1/gnt2", "gnt2/gnt2"]
                currentIndex: mdr_win.typeFond
                font.pixelSize: styleGraphique.intBodyTxtSize
                onActivated: {
                    root.sm.setTypeFond(index);
                    mdr_win.typeFond = index;
                }
            }

            Switch {
                objectName: "switchRigidBedrock"
                visible: !root.pcrMode
                width: 45 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Substratum rigide") + traducteur.emptyString
                checked: root.sm.isRigidBedrock
                font.pixelSize: styleGraphique.intBodyTxtSize
                onToggled: {
                    root.sm.setRigidBedrock(checked);
                    mdr_win.updateStruct();
                }
            }

            Switch {
                objectName: "switchStatique"
                visible: !root.pcrMode
                width: 48 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Vérification statique") + traducteur.emptyString
                checked: root.sm.verifStatique
                font.pixelSize: styleGraphique.intBodyTxtSize
                onToggled: {
                    root.sm.setVerifStatique(checked);
                    mdr_win.updateStruct();
                }
            }

            Switch {
                objectName: "switchDimensionnement"
                visible: !root.pcrMode
                width: 46 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Dimensionnement") + traducteur.emptyString
                checked: root.sm.modeDim
                font.pixelSize: styleGraphique.intBodyTxtSize
                onToggled: {
                    var on = checked;
                    // The switch shows the mode the structure is in, until the window replaces it.
                    checked = Qt.binding(function() {
                        return root.sm.modeDim;
                    });
                    mdr_win.switchDesign(on);
                }
            }

            Switch {
                objectName: "switchDetails"
                width: 28 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Détails") + traducteur.emptyString
                checked: root.details
                font.pixelSize: styleGraphique.intBodyTxtSize
                onToggled: root.details = checked
            }

            Button {
                objectName: "historyStructure"
                visible: !root.pcrMode
                width: 24 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Historique") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: mdr_win.afterHistory(mdr_win.project.saveStructureInFile(0, "Structure Aero", "", 0, 0, 2), qsTr("La structure n'a pas pu être ajoutée à l'historique."))
            }

            Button {
                objectName: "btnMaterials"
                visible: !root.pcrMode
                width: 46 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Bibliothèque matériaux") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: mdr_win.openMaterialLibrary()
            }

            Button {
                objectName: "guideStructure"
                visible: !root.pcrMode
                width: 18 * styleGraphique.k
                height: styleGraphique.intObjHtr
                text: qsTr("Guide") + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
                onClicked: mdr_win.project.openStructurePDFGuide()
            }

        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2 * styleGraphique.k

            // The table, and right below its rows what the last thickness typed did beside storing it: a granular
            // layer taken away, a thickness raised.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: styleGraphique.k

                ScrollView {
                    id: tableView

                    objectName: "structureTable"
                    Layout.fillWidth: true
                    // As tall as its rows (and the room of a horizontal bar), so that what is said of them stands
                    // right below them; it scrolls where the window leaves less room.
                    Layout.fillHeight: true
                    Layout.preferredHeight: table.implicitHeight + topPadding + bottomPadding + ScrollBar.horizontal.height
                    Layout.maximumHeight: Layout.preferredHeight
                    clip: true
                    // Room for the vertical bar, drawn over the content's right edge: the last column stays clear of it.
                    contentWidth: table.implicitWidth + (table.implicitHeight > tableView.availableHeight ? ScrollBar.vertical.width : 0)
                    contentHeight: table.implicitHeight
                    // Scroll bars in sight whenever the table is larger than its room.
                    ScrollBar.horizontal.policy: tableView.contentWidth > tableView.availableWidth ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    ScrollBar.vertical.policy: table.implicitHeight > tableView.availableHeight ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                    Column {
                        id: table

                        spacing: 2

                        Row {
                            spacing: 2

                            // Above the layer buttons.
                            Item {
                                width: root.colW
                                height: 1
                            }

                            Repeater {
                                model: root.headers

                                Label {
                                    objectName: "header" + index
                                    width: root.colWidths[index]
                                    // Two lines rather than a cut: "Epaisseur (mm)" does not fit one column.
                                    wrapMode: Text.WordWrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    text: modelData + traducteur.emptyString
                                    font.bold: true
                                    font.pixelSize: styleGraphique.intBodyTxtSize
                                }

                            }

                        }

                        Repeater {
                            objectName: "layerRows"
                            model: layerModel

                            Column {
                                readonly property var row: model
                                readonly property bool last: index === layerModel.count - 1
                                // Read again whenever the structure changes: a row's place decides its materials.
                                readonly property var choices: (root.sm.layers, root.sm.materialChoices(index))

                                spacing: 1

                                Row {
                                    spacing: 2

                                    // The layer buttons first, so that they stay in sight beside the drawing.
                                    Row {
                                        width: root.colW
                                        height: styleGraphique.intObjHtr

                                        Button {
                                            objectName: "addLayer" + index
                                            width: 0.5 * root.colW
                                            height: styleGraphique.intObjHtr
                                            // Read again with the structure: a layer added elsewhere may reach the limit.
                                            // A button that cannot act stays where it is, disabled, so that no other
                                            // takes its place under the pointer; the note above says why.
                                            enabled: (root.sm.layers, root.sm.canAddLayer(index))
                                            text: "+"
                                            onClicked: root.addRow(index)
                                        }

                                        Button {
                                            objectName: "removeLayer" + index
                                            width: 0.5 * root.colW
                                            height: styleGraphique.intObjHtr
                                            enabled: (root.sm.layers, root.sm.canRemoveLayer(index))
                                            text: "-"
                                            onClicked: root.removeRow(index)
                                        }

                                    }

                                    AeroNumberCell {
                                        objectName: "thickness" + index
                                        width: root.colWidths[0]
                                        height: styleGraphique.intObjHtr
                                        visible: !parent.parent.last
                                        decimals: 0
                                        // A file may hold a layer of 0 mm: it is shown as it is held.
                                        from: 0
                                        // Millimetres, as far as the project file carries them. A layer of 0 mm is none,
                                        // except where a 0 typed removes a granular layer of the design rules or is
                                        // raised to the least the only one takes.
                                        to: Math.round(root.sm.maxThickness * 1000)
                                        typedFrom: row.minThickness
                                        // Typed to the millimetre; a file may hold a fraction of one.
                                        showsHeldDigits: true
                                        shownValue: row.epaisseur * 1000
                                        onCommitted: root.sm.setThickness(row.index, shown)
                                    }

                                    // The platform is a half-space: no thickness to type.
                                    Label {
                                        objectName: "thicknessInfinite" + index
                                        visible: parent.parent.last
                                        width: root.colWidths[0]
                                        height: styleGraphique.intObjHtr
                                        verticalAlignment: Text.AlignVCenter
                                        horizontalAlignment: Text.AlignHCenter
                                        text: qsTr("infini") + traducteur.emptyString
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                    }

                                    Label {
                                        objectName: "library" + index
                                        width: root.colWidths[1]
                                        height: styleGraphique.intObjHtr
                                        verticalAlignment: Text.AlignVCenter
                                        elide: Text.ElideRight
                                        text: (row.bibNum === 0 ? qsTr("Autre") : row.bibName) + traducteur.emptyString
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                    }

                                    ComboBox {
                                        objectName: "material" + index
                                        width: root.colWidths[2]
                                        height: styleGraphique.intObjHtr
                                        model: parent.parent.choices.map(function(c) {
                                            return c.name;
                                        })
                                        displayText: (row.bibNum === 0 ? qsTr("Autre") : row.materiau) + traducteur.emptyString
                                        currentIndex: root.matIndex(parent.parent.choices, row.materiau)
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                        onActivated: root.sm.setMaterial(row.index, index)
                                    }

                                    AeroNumberCell {
                                        objectName: "module" + index
                                        width: root.colWidths[3]
                                        height: styleGraphique.intObjHtr
                                        enabled: !row.staticFree
                                        decimals: 0
                                        from: 1
                                        // Whole MPa, as every structure takes them.
                                        to: root.sm.maxModulus
                                        // A granular modulus is computed from the layer below, with a fraction.
                                        showsHeldDigits: true
                                        shownValue: row.module
                                        onCommitted: root.sm.setModule(row.index, shown)
                                    }

                                    AeroNumberCell {
                                        objectName: "nu" + index
                                        width: root.colWidths[4]
                                        height: styleGraphique.intObjHtr
                                        enabled: !row.staticFree
                                        decimals: 2
                                        // Poisson's ratio lies strictly between 0 and 0.5.
                                        from: 1
                                        to: 49
                                        // A library's ratio may have more digits than the cell types.
                                        showsHeldDigits: true
                                        shownValue: row.nu
                                        onCommitted: root.sm.setNu(row.index, shown)
                                    }

                                    Button {
                                        objectName: "interface" + index
                                        width: root.colWidths[5]
                                        height: styleGraphique.intObjHtr
                                        enabled: !parent.parent.last
                                        text: root.interfaceText(row.interf) + traducteur.emptyString
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                        onClicked: root.sm.cycleInterface(row.index)
                                    }

                                    // Their entries change with the language and the row: the row's choice is shown
                                    // again after.
                                    RowComboBox {
                                        objectName: "critere" + index
                                        width: root.colWidths[6]
                                        height: styleGraphique.intObjHtr
                                        model: root.critereChoices(row).map(function(c) {
                                            return root.critereNames[c];
                                        })
                                        shown: Math.max(0, root.critereChoices(row).indexOf(row.critere))
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                        onActivated: root.sm.setCritere(row.index, root.critereChoices(row)[index])
                                    }

                                    RowComboBox {
                                        objectName: "plan" + index
                                        width: root.colWidths[7]
                                        height: styleGraphique.intObjHtr
                                        enabled: !root.design && row.critere !== 0 && !parent.parent.last
                                        model: [qsTr("supérieur") + traducteur.emptyString, qsTr("inférieur") + traducteur.emptyString]
                                        shown: row.calcPlan
                                        font.pixelSize: styleGraphique.intBodyTxtSize
                                        onActivated: root.sm.setCalcPlan(row.index, index)
                                    }

                                }

                                Row {
                                    visible: root.details
                                    spacing: 2
                                    leftPadding: root.colW

                                    Repeater {
                                        model: root.sm.shownKeys(row.critere)

                                        Column {
                                            Label {
                                                text: ({
                                                    "R": qsTr("Risque"),
                                                    "Hs": "Hs",
                                                    "Sigma6": "sig6",
                                                    "A": "A",
                                                    "Epsi6": "eps6",
                                                    "MUnB": "-1/b",
                                                    "Sh": "SH",
                                                    "Sn": "SN",
                                                    "Kr": "Kr",
                                                    "Ks": "1/Ks",
                                                    "Kd": "1/Kd"
                                                })[modelData] + traducteur.emptyString
                                                font.pixelSize: styleGraphique.intBodyTxtSize * 0.9
                                            }

                                            TextField {
                                                id: admField

                                                // The user typed into the field since it last showed the value in use.
                                                property bool typed: false
                                                // Why the text typed last was not taken: the field is framed until it
                                                // holds a value, typed or given by another action.
                                                property string refusal: ""
                                                readonly property bool refused: refusal !== ""
                                                // The value in use as the field shows it.
                                                readonly property string held: root.admissibleText(row, modelData)
                                                // The note that says why the text typed last was refused.
                                                property alias refusalNote: note

                                                objectName: "admissible" + modelData + row.index
                                                width: root.colW
                                                height: styleGraphique.intObjHtr
                                                // The static check computes the platform with its own A, shown here.
                                                enabled: !(modelData === "A" && row.staticA)
                                                text: held
                                                font.pixelSize: styleGraphique.intBodyTxtSize
                                                onHeldChanged: refusal = ""
                                                onTextEdited: typed = true
                                                onEditingFinished: {
                                                    // Only a value typed is taken: a field passed through as it shows a
                                                    // value rounded (a computed Kr) leaves the value in use.
                                                    if (typed) {
                                                        var said = root.admissibleRefusal(row, modelData, text);
                                                        // A refusal in a row after the reason was closed shows it anew.
                                                        refusal = "";
                                                        refusal = said;
                                                        if (refused)
                                                            reasonShown.restart();
                                                        else
                                                            root.sm.setAdmissible(row.index, modelData, typedReader.judge(text).value);
                                                    }
                                                    typed = false;
                                                    // Shows the value in use again, also when it did not change.
                                                    admField.text = Qt.binding(function() {
                                                        return admField.held;
                                                    });
                                                }

                                                Timer {
                                                    id: reasonShown

                                                    interval: 6000
                                                }

                                                // Every refusal is said, for a while and again while the field has the
                                                // focus or the pointer, in a note that leaves the row above clickable.
                                                RefusalNote {
                                                    id: note

                                                    field: admField
                                                    wanted: admField.refused && admField.visible && (reasonShown.running || admField.activeFocus || admField.hovered)
                                                    text: admField.refusal
                                                }

                                                // Framed in red as every refused number cell is.
                                                Rectangle {
                                                    anchors.fill: parent
                                                    color: "transparent"
                                                    border.color: "red"
                                                    border.width: 2
                                                    visible: admField.refused
                                                }

                                            }

                                        }

                                    }

                                    // Ticked, the layer takes the reference-wheel class of its material; the class
                                    // and the law it gives are said above the box where the layer is checked in tensile
                                    // strain, the one damage the law calibrates, so that no change of law is hidden. Said
                                    // on the line of the fields' names rather than beside the box, it adds no width to
                                    // the row: the table keeps its width with the details shown.
                                    Column {
                                        Label {
                                            objectName: "kcRseRLaw" + row.index
                                            // Kept in place, empty, on the other rows: every box stays on its fields' line.
                                            text: row.critere === 1 ? root.sm.kcRseRLaw(row.critKcRseR) + traducteur.emptyString : ""
                                            font.pixelSize: styleGraphique.intBodyTxtSize * 0.9
                                        }

                                        CheckBox {
                                            objectName: "kcRseR" + row.index
                                            height: styleGraphique.intObjHtr
                                            text: "Kc(RseR)"
                                            checked: row.kcRseRTicked
                                            enabled: row.kcRseROffered
                                            font.pixelSize: styleGraphique.intBodyTxtSize
                                            onToggled: {
                                                root.sm.setKcRseRBox(row.index, checked);
                                                // The box shows the class the layer holds, whatever it is given later.
                                                checked = Qt.binding(function() {
                                                    return row.kcRseRTicked;
                                                });
                                            }
                                        }

                                    }

                                }

                            }

                        }

                    }

                }

                Label {
                    objectName: "thicknessNotice"
                    Layout.fillWidth: true
                    Layout.minimumHeight: implicitHeight
                    visible: text !== ""
                    wrapMode: Text.WordWrap
                    text: root.sm.thicknessNotice + traducteur.emptyString
                    color: mdr_win.alarmColour
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Item {
                    Layout.fillHeight: true
                }

            }

            // The structure drawing, each layer in proportion to its thickness, the platform as a band.
            Column {
                objectName: "structureDrawing"
                Layout.preferredWidth: root.drawingWidth
                Layout.fillHeight: true
                spacing: 0

                // As wide as the drawing, so that a drawing narrowed for the table wraps its header rather than
                // cutting it at the window's edge.
                Label {
                    objectName: "totalHeight"
                    width: root.drawingWidth
                    wrapMode: Text.WordWrap
                    text: qsTr("Hauteur totale : ") + said.cellFixed(root.sm.totalHeight, 3) + " m" + traducteur.emptyString
                    font.pixelSize: styleGraphique.intBodyTxtSize
                }

                Repeater {
                    model: root.sm.layers

                    Rectangle {
                        readonly property bool last: index === root.sm.layers.length - 1

                        width: root.drawingWidth
                        height: last ? 8 * styleGraphique.k : Math.max(2, modelData.epaisseur / Math.max(root.sm.totalHeight, 0.01) * 60 * styleGraphique.k)
                        color: modelData.matType === "bitum" ? "#3a3a3a" : modelData.matType === "gntSo" && !last ? "#b59a6a" : "#8c6d46"
                        border.color: "white"

                        Label {
                            objectName: "drawingLabel" + index
                            anchors.centerIn: parent
                            visible: parent.height > styleGraphique.intBodyTxtSize
                            // A free layer has no material name: it is drawn under the name the table gives it.
                            text: (modelData.bibNum === 0 ? qsTr("Autre") : modelData.materiau) + traducteur.emptyString
                            color: "white"
                            font.pixelSize: styleGraphique.intBodyTxtSize * 0.85
                        }

                    }

                }

            }

        }

        // What the last action could not keep of the values the layers held of their own.
        Label {
            objectName: "ownValuesNotice"
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: root.sm.ownValuesNotice + traducteur.emptyString
            color: mdr_win.alarmColour
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

        // Why a "+" or a "-" of the rows is shown disabled: under the table, so that its coming and going never moves
        // a row under the pointer.
        Label {
            objectName: "layerButtonsNote"
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.WordWrap
            text: root.sm.layerButtonsNote + traducteur.emptyString
            font.pixelSize: styleGraphique.intBodyTxtSize
            font.italic: true
        }

    }

}
