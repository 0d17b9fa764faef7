import QtQuick 2.15
import QtQuick.Controls 2.15

// The structure page: structure 0 of the road project as a table of layers, top first. Every edit goes through the
// structure model, which refuses what the calculation cannot use and says why.
Item {
    id: root

    property string message: ""
    property int errorRow: -1
    property string errorField: ""
    readonly property real cell: styleGraphique.intTableCelLrg * 0.8
    readonly property real rowH: styleGraphique.intTableCelHtr * 0.8
    readonly property bool filesAvailable: typeof project.loadStructureFromFile === "function"

    function report(row, field, refusal) {
        message = refusal;
        errorRow = refusal === "" ? -1 : row;
        errorField = refusal === "" ? "" : field;
    }

    function number(v, decimals) {
        return Number(v).toFixed(decimals);
    }

    objectName: "structurePageRoot"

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
                    "enabled": root.filesAvailable
                }, {
                    "name": "btnSave",
                    "label": QT_TR_NOOP("Sauvegarder"),
                    "enabled": root.filesAvailable
                }, {
                    "name": "btnHistory",
                    "label": QT_TR_NOOP("Inclure dans\nl'historique"),
                    "enabled": root.filesAvailable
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
                        if (modelData.name === "btnMaterials")
                            openMaterialLibrary();
                        else if (modelData.name === "btnInterfaces")
                            openGuide("interfaces");
                        if (modelData.name === "btnNew") {
                            structModelM.newStructure();
                            root.report(-1, "", "");
                        } else if (modelData.name === "btnCatalogue") {
                            showMessage(1);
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

        anchors.top: parent.top
        anchors.bottom: messageLabel.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        contentWidth: table.width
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
                    objectName: "titleField"
                    width: 3 * root.cell
                    text: structModelM.title
                    font.pixelSize: styleGraphique.textSize
                    onEditingFinished: structModelM.title = text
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
                    width: 2 * styleGraphique.intStrucTableBtnSize
                    height: root.rowH
                    enabled: structModelM.canAdd
                    text: "+"
                    onClicked: structModelM.insertLayer(0)
                }

                Repeater {
                    model: [QT_TR_NOOP("Epaisseur"), QT_TR_NOOP("Module"), QT_TR_NOOP("Nu"), QT_TR_NOOP("Bibliothèque"), QT_TR_NOOP("Matériau"), QT_TR_NOOP("Température"), QT_TR_NOOP("Fréquence"), QT_TR_NOOP("Assise")]

                    Label {
                        width: index === 3 || index === 4 ? 1.6 * root.cell : root.cell
                        height: root.rowH
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr(modelData) + [" (m)", " (MPa)", " (-)", "", "", "", "", ""][index] + traducteur.emptyString
                        color: myColor.colForeground
                        font.bold: true
                        elide: Text.ElideRight
                        font.pixelSize: styleGraphique.intBodyTxtSize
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

                            Button {
                                objectName: "remove" + row
                                width: parent.width / 2
                                height: parent.height
                                visible: structModelM.canRemove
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
                            width: root.cell
                            height: root.rowH
                            enabled: !last
                            refused: root.errorRow === row && root.errorField === "thickness"
                            text: last ? qsTr("infini") + traducteur.emptyString : root.number(model.epaisseur, 3)
                            onCommitted: root.report(row, "thickness", structModelM.setThickness(row, value))
                        }

                        CellField {
                            objectName: "modulus" + row
                            width: root.cell
                            height: root.rowH
                            enabled: model.moduleEditable
                            refused: root.errorRow === row && root.errorField === "modulus"
                            text: root.number(model.module, 0)
                            onCommitted: root.report(row, "modulus", structModelM.setModulus(row, value))
                        }

                        CellField {
                            objectName: "nu" + row
                            width: root.cell
                            height: root.rowH
                            enabled: model.nuEditable
                            refused: root.errorRow === row && root.errorField === "nu"
                            text: root.number(model.nu, 3)
                            onCommitted: root.report(row, "nu", structModelM.setNu(row, value))
                        }

                        ComboBox {
                            objectName: "library" + row
                            // Wide enough for the library names ("NFP98-086 2019").
                            width: 1.6 * root.cell
                            height: root.rowH
                            model: structModelM.matBibs
                            textRole: "name"
                            currentIndex: bibIndex
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onActivated: structModelM.setLibrary(row, index)
                        }

                        Item {
                            width: 1.6 * root.cell
                            height: root.rowH

                            ComboBox {
                                objectName: "material" + row
                                anchors.fill: parent
                                visible: bibIndex > 0
                                model: bibIndex > 0 && bibIndex < structModelM.matBibs.length ? structModelM.matBibs[bibIndex].mat : []
                                textRole: "name"
                                currentIndex: matIndex
                                displayText: materiau
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onActivated: structModelM.setMaterial(row, index)
                            }

                            TextField {
                                objectName: "materialText" + row
                                anchors.fill: parent
                                visible: bibIndex === 0
                                text: materiau
                                font.pixelSize: styleGraphique.intBodyTxtSize
                                onEditingFinished: structModelM.setMaterialText(row, text)
                            }

                        }

                        CellField {
                            objectName: "temperature" + row
                            width: root.cell
                            height: root.rowH
                            visible: model.thermal
                            refused: root.errorRow === row && root.errorField === "temperature"
                            text: root.number(model.temp, 0)
                            onCommitted: root.report(row, "temperature", structModelM.setTemperature(row, value))
                        }

                        Item {
                            width: root.cell
                            height: root.rowH
                            visible: !model.thermal
                        }

                        CellField {
                            objectName: "frequency" + row
                            width: root.cell
                            height: root.rowH
                            visible: model.thermal
                            refused: root.errorRow === row && root.errorField === "frequency"
                            text: root.number(model.freq, 0)
                            onCommitted: root.report(row, "frequency", structModelM.setFrequency(row, value))
                        }

                        Item {
                            width: root.cell
                            height: root.rowH
                            visible: !model.thermal
                        }

                        Rectangle {
                            objectName: "assise" + row
                            width: root.cell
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
                        x: 2 * styleGraphique.intStrucTableBtnSize + root.cell
                        width: 2 * root.cell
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

        ScrollBar.vertical: ScrollBar {
        }

        ScrollBar.horizontal: ScrollBar {
        }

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

}
