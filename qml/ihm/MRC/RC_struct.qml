import "../common"
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15

// The structure page of the back-calculation: the layers of the model with their start moduli and grid steps, the
// interfaces between them and the rigid bedrock.
Item {
    id: root

    readonly property var structure: projet.getStructureRC()
    readonly property int rows: structModelM.count
    readonly property bool gridColumns: rc_win.computationMethod !== 0
    readonly property real cell: styleGraphique.intTableCelLrg
    readonly property real button: 1.6 * styleGraphique.intStrucTableBtnSize

    function insertAt(row) {
        structure.insertLayer(row);
        rc_win.updateMStruct();
    }

    function removeAt(row) {
        structure.removeLayer(row);
        rc_win.updateMStruct();
    }

    // Sliding, bonded, half-bonded, then sliding again; an unknown code becomes bonded.
    function cycleInterface(row) {
        var interf = structModelM.get(row).interf;
        var next = interf === 1 ? 2 : interf === 2 ? 3 : interf === 3 ? 1 : 2;
        structModelM.setProperty(row, "interf", next);
        rc_win.majInterf();
        structure.setStInterf(row, next - 1);
    }

    function setRigidBedrock(on) {
        if (on)
            structure.addRigidBedrock();
        else
            structure.removeRigidBedrock();
        rc_win.updateMStruct();
    }

    objectName: "rcStructPage"

    RC_side {
        id: side

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        title: qsTr("Structure") + traducteur.emptyString
    }

    StripFlickable {
        id: table

        verticalBarName: "structureVerticalBar"
        horizontalBarName: "structureHorizontalBar"
        objectName: "structureTable"
        anchors.top: parent.top
        anchors.bottom: layerButtonsNote.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        contentHeight: content.height
        contentWidth: content.width

        Column {
            id: content

            spacing: styleGraphique.k

            Row {
                spacing: styleGraphique.k

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Titre") + " : " + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                TextField {
                    objectName: "titleField"
                    width: 3 * root.cell
                    text: rc_win.titreStructureM
                    font.pixelSize: styleGraphique.textSize
                    onTextEdited: {
                        root.structure.setTitle(text);
                        rc_win.titreStructureM = text;
                    }
                }

            }

            Label {
                objectName: "layerCount"
                text: qsTr("Nombre de couches") + " : " + root.rows + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            Switch {
                objectName: "rigidBedrock"
                text: qsTr("Substratum rigide") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                checked: rc_win.isRigidBedrock
                enabled: checked ? root.rows > 2 : root.rows < 18
                onToggled: root.setRigidBedrock(checked)
            }

            // Header: the columns, and the button that adds a layer on top.
            Row {
                spacing: styleGraphique.k

                ToolButton {
                    objectName: "addTop"
                    width: root.button
                    height: root.button
                    enabled: root.rows < 18
                    text: "+"
                    font.pixelSize: styleGraphique.textSize
                    font.bold: true
                    onClicked: root.insertAt(0)
                }

                Repeater {
                    model: root.gridColumns ? [qsTr("Epaisseur") + " (m)" + traducteur.emptyString, qsTr("Nu") + " (-)" + traducteur.emptyString, qsTr("E0") + " (MPa)" + traducteur.emptyString, qsTr("ΔE") + " (MPa)" + traducteur.emptyString, qsTr("Nb inc.") + " (-)" + traducteur.emptyString] : [qsTr("Epaisseur") + " (m)" + traducteur.emptyString, qsTr("Nu") + " (-)" + traducteur.emptyString, qsTr("E0") + " (MPa)" + traducteur.emptyString]

                    Label {
                        width: root.cell
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData + traducteur.emptyString
                        font.bold: true
                        font.pixelSize: styleGraphique.intBodyTxtSize
                    }

                }

            }

            Repeater {
                model: structModelM

                Column {
                    id: layerRow

                    readonly property int row: index
                    readonly property bool bedrock: model.isLayerRigidBedrock
                    readonly property bool last: index === root.rows - 1
                    readonly property color mark: root.gridColumns && model.incNb !== 0 ? myColor.colAccent : "transparent"

                    spacing: 0.5 * styleGraphique.k

                    Row {
                        spacing: styleGraphique.k

                        // At the limit the button is disabled where it stands (the note under the table says
                        // why); the bedrock has none, and its row keeps the place empty.
                        ToolButton {
                            objectName: "remove" + layerRow.row
                            width: root.button
                            height: root.button
                            visible: !layerRow.bedrock
                            enabled: root.rows > 2
                            text: "−"
                            font.pixelSize: styleGraphique.textSize
                            font.bold: true
                            onClicked: root.removeAt(layerRow.row)
                        }

                        Item {
                            visible: layerRow.bedrock
                            width: root.button
                            height: root.button
                        }

                        RC_spin {
                            objectName: "thickness" + layerRow.row
                            width: root.cell
                            from: 0
                            to: 999999
                            stepSize: 10
                            factor: 1000
                            decimals: 3
                            value: Math.round(model.thickness * 1000)
                            visible: !layerRow.last
                            onEdited: root.structure.setStThickness(layerRow.row, shown)

                            background: Rectangle {
                                color: layerRow.mark
                                opacity: 0.3
                            }

                        }

                        TextField {
                            objectName: "infinite" + layerRow.row
                            visible: layerRow.last
                            enabled: false
                            width: root.cell
                            horizontalAlignment: Text.AlignHCenter
                            // Read as a value, not as a greyed-out field.
                            color: Material.secondaryTextColor
                            text: qsTr("infini") + traducteur.emptyString
                            font.pixelSize: styleGraphique.intBodyTxtSize
                        }

                        RC_spin {
                            objectName: "poisson" + layerRow.row
                            width: root.cell
                            from: 0
                            to: 500
                            stepSize: 50
                            factor: 1000
                            decimals: 3
                            value: Math.round(model.poisson * 1000)
                            onEdited: root.structure.setStPoisson(layerRow.row, shown)

                            background: Rectangle {
                                color: layerRow.mark
                                opacity: 0.3
                            }

                        }

                        RC_spin {
                            objectName: "young" + layerRow.row
                            width: root.cell
                            from: 0
                            to: 999999
                            // A layer without stiffness cannot be calculated: 0 is refused where it is typed.
                            typedFrom: 1
                            stepSize: 500
                            value: model.young
                            onEdited: {
                                root.structure.setStYoung(layerRow.row, shown);
                                structModelM.setProperty(layerRow.row, "young", shown);
                            }

                            background: Rectangle {
                                color: layerRow.mark
                                opacity: 0.3
                            }

                        }

                        RC_spin {
                            objectName: "dyoung" + layerRow.row
                            visible: root.gridColumns
                            width: root.cell
                            from: 0
                            to: 999999
                            stepSize: 500
                            value: model.dyoung
                            enabled: !layerRow.bedrock
                            onEdited: {
                                root.structure.setStDyoung(layerRow.row, shown);
                                structModelM.setProperty(layerRow.row, "dyoung", shown);
                            }

                            background: Rectangle {
                                color: layerRow.mark
                                opacity: 0.3
                            }

                        }

                        RC_spin {
                            objectName: "incNb" + layerRow.row
                            visible: root.gridColumns
                            width: root.cell
                            from: 0
                            to: 100
                            stepSize: 1
                            value: model.incNb
                            enabled: !layerRow.bedrock
                            onEdited: {
                                root.structure.setStIncNb(layerRow.row, shown);
                                structModelM.setProperty(layerRow.row, "incNb", shown);
                                rc_win.updateNbStructures();
                            }

                            background: Rectangle {
                                color: layerRow.mark
                                opacity: 0.3
                            }

                        }

                    }

                    Row {
                        spacing: styleGraphique.k

                        ToolButton {
                            objectName: "add" + layerRow.row
                            width: root.button
                            height: root.button
                            visible: !layerRow.bedrock
                            enabled: root.rows < 18
                            text: "+"
                            font.pixelSize: styleGraphique.textSize
                            font.bold: true
                            onClicked: root.insertAt(layerRow.row + 1)
                        }

                        Item {
                            visible: layerRow.bedrock
                            width: root.button
                            height: root.button
                        }

                        Button {
                            objectName: "interface" + layerRow.row
                            visible: !layerRow.last
                            width: root.cell
                            height: root.button + styleGraphique.k
                            flat: true
                            text: model.interfTxt + traducteur.emptyString
                            font.pixelSize: styleGraphique.intBodyTxtSize
                            onClicked: root.cycleInterface(layerRow.row)
                        }

                    }

                }

            }

        }

    }

    // Why the "+" or the "−" of the rows are disabled: under the table, in sight however long the table, and without
    // moving a row under the pointer as it comes and goes.
    Label {
        id: layerButtonsNote

        objectName: "layerButtonsNote"
        anchors.bottom: parent.bottom
        anchors.left: side.right
        anchors.right: parent.right
        anchors.leftMargin: 2 * styleGraphique.k
        anchors.rightMargin: 2 * styleGraphique.k
        // Without a note the table keeps the whole height it had.
        anchors.bottomMargin: text === "" ? 0 : 2 * styleGraphique.k
        height: text === "" ? 0 : implicitHeight
        wrapMode: Text.WordWrap
        text: (root.rows >= 18 ? qsTr("18 couches au plus : aucune couche ne peut être ajoutée.") : root.rows <= 2 ? qsTr("2 couches au moins : aucune couche ne peut être supprimée.") : "") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
        font.italic: true
    }

}
