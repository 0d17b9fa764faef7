import QtQuick 2.15
import QtQuick.Controls 2.15

// The wheel footprints of a vehicle, one row per load: position, radii, angle, force or pressure and shape, with the
// buttons that insert, remove or repeat a row. Every edit goes straight to the vehicle, then edited() is said.
Column {
    id: root

    property var veh: null
    // Moved by the page after every change, so that the rows read their load again.
    property int rev: 0
    property int nbCharges: 0
    property int selectedRow: 0
    // Whether the pressure (rather than the force) is typed and kept when a footprint changes.
    property bool pressionChecked: false
    property var filter
    property var shapeNames: []
    property real cellW: 0
    property real cellH: 0

    signal edited()
    signal rowSelected(int row)
    signal pressureChosen(bool on)
    signal repeatRequested(int row)

    function editCell(row, column, v) {
        var c = veh.getCharge(row);
        switch (column) {
        case "x":
            c.setX(v);
            break;
        case "y":
            c.setY(v);
            break;
        case "rx":
        case "ry":
            if (column === "rx")
                c.setRx(v, pressionChecked);
            else
                c.setRy(v, pressionChecked);
            // The typed-in quantity is kept by the footprint; the other one follows its new area.
            if (c.getType() === 0)
                c.setRy(c.getRx(), pressionChecked);

            break;
        case "alpha":
            c.setAlpha(v);
            break;
        case "force":
            c.setF(v * 1000);
            break;
        case "pression":
            c.setP(v);
            break;
        case "forme":
            var p = c.getP();
            var f = c.getF();
            c.setType(v);
            if (v === 0)
                c.setRy(c.getRx(), true);

            if (pressionChecked)
                c.setP(p);
            else
                c.setF(f);
            break;
        }
        veh.updateExtremaGrille();
        edited();
    }

    // The selection stays on its load: a row put above it moves it down.
    function insertRow(row) {
        veh.insertCharge(row + 1, 0, 0, 0, 0, 0, 0, 0);
        if (row < selectedRow)
            rowSelected(selectedRow + 1);

        edited();
    }

    function removeRow(row) {
        if (nbCharges < 2)
            return ;

        if (row === selectedRow)
            rowSelected(row === nbCharges - 1 ? row - 1 : row);
        else if (row < selectedRow)
            rowSelected(selectedRow - 1);
        veh.retirerCharge(row);
        edited();
    }

    Row {
        Repeater {
            model: [qsTr("x (m)") + traducteur.emptyString, qsTr("y (m)") + traducteur.emptyString, qsTr("Rx (m)") + traducteur.emptyString, qsTr("Ry (m)") + traducteur.emptyString, qsTr("alpha (°)") + traducteur.emptyString]

            Label {
                width: root.cellW
                height: root.cellH
                text: modelData + traducteur.emptyString
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: myFont.family
                font.pixelSize: styleGraphique.intBodyTxtSize
                font.bold: true
            }

        }

        CheckBox {
            objectName: "forceCheck"
            width: root.cellW * 1.1
            height: root.cellH
            padding: 0
            text: qsTr("F (kN)") + traducteur.emptyString
            checked: !root.pressionChecked
            font.pixelSize: styleGraphique.intBodyTxtSize
            onToggled: root.pressureChosen(!checked)
        }

        CheckBox {
            objectName: "pressureCheck"
            width: root.cellW * 1.8
            height: root.cellH
            padding: 0
            text: qsTr("Pression (MPa)") + traducteur.emptyString
            checked: root.pressionChecked
            font.pixelSize: styleGraphique.intBodyTxtSize
            onToggled: root.pressureChosen(checked)
        }

        Label {
            width: root.cellW * 1.5
            height: root.cellH
            text: qsTr("Forme") + traducteur.emptyString
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: myFont.family
            font.pixelSize: styleGraphique.intBodyTxtSize
            font.bold: true
        }

    }

    Repeater {
        objectName: "loadRows"
        model: root.nbCharges

        Rectangle {
            id: rowItem

            readonly property int row: index
            readonly property var c: root.rev >= 0 && root.veh ? root.veh.getCharge(index) : null
            readonly property bool circle: c !== null && c.getType() === 0

            objectName: "loadRow" + index
            width: rowContent.width
            height: root.cellH
            color: root.selectedRow === index ? Qt.rgba(myColor.colAccent.r, myColor.colAccent.g, myColor.colAccent.b, 0.3) : "transparent"

            MouseArea {
                anchors.fill: parent
                onPressed: root.rowSelected(rowItem.row)
            }

            Row {
                id: rowContent

                NumberCell {
                    objectName: "x"
                    width: root.cellW
                    height: root.cellH
                    filter: root.filter
                    value: rowItem.c ? rowItem.c.getX() : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "x", number)
                }

                NumberCell {
                    objectName: "y"
                    width: root.cellW
                    height: root.cellH
                    filter: root.filter
                    value: rowItem.c ? rowItem.c.getY() : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "y", number)
                }

                NumberCell {
                    objectName: "rx"
                    width: root.cellW
                    height: root.cellH
                    filter: root.filter
                    value: rowItem.c ? rowItem.c.getRx() : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "rx", number)
                }

                NumberCell {
                    objectName: "ry"
                    width: root.cellW
                    height: root.cellH
                    filter: root.filter
                    enabled: !rowItem.circle
                    value: rowItem.c ? (rowItem.circle ? rowItem.c.getRx() : rowItem.c.getRy()) : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "ry", number)
                }

                NumberCell {
                    objectName: "alpha"
                    width: root.cellW
                    height: root.cellH
                    filter: root.filter
                    decimals: 3
                    enabled: !rowItem.circle
                    value: rowItem.c ? rowItem.c.getAlpha() : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "alpha", number)
                }

                NumberCell {
                    objectName: "force"
                    width: root.cellW * 1.1
                    height: root.cellH
                    filter: root.filter
                    decimals: 3
                    enabled: !root.pressionChecked
                    value: rowItem.c ? rowItem.c.getF() / 1000 : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "force", number)
                }

                NumberCell {
                    objectName: "pression"
                    width: root.cellW * 1.8
                    height: root.cellH
                    filter: root.filter
                    decimals: 3
                    enabled: root.pressionChecked
                    value: rowItem.c ? rowItem.c.getP() : 0
                    onActiveFocusChanged: {
                        if (activeFocus)
                            root.rowSelected(rowItem.row);

                    }
                    onCommitted: root.editCell(rowItem.row, "pression", number)
                }

                ComboBox {
                    objectName: "forme"
                    width: root.cellW * 1.5
                    leftPadding: 2
                    // A narrow arrow, so that the cell keeps its width for the name.
                    indicator.width: 1.4 * styleGraphique.intBodyTxtSize
                    rightPadding: indicator.width
                    height: root.cellH
                    model: root.shapeNames
                    currentIndex: rowItem.c ? rowItem.c.getType() : 0
                    font.pixelSize: styleGraphique.intBodyTxtSize
                    onActivated: root.editCell(rowItem.row, "forme", index)
                }

                ToolButton {
                    objectName: "insertRow"
                    width: root.cellH
                    height: root.cellH
                    icon.source: "../../../../images/plus.png"
                    icon.color: "transparent"
                    onClicked: root.insertRow(rowItem.row)
                }

                // Disabled where it stands with a single load, so that the next button never slides under the
                // pointer; the note under the table says why.
                ToolButton {
                    objectName: "removeRow"
                    width: root.cellH
                    height: root.cellH
                    enabled: root.nbCharges > 1
                    // The icon keeps its own colours: it is faded when the button cannot act.
                    opacity: enabled ? 1 : 0.35
                    icon.source: "../../../../images/moins.png"
                    icon.color: "transparent"
                    onClicked: root.removeRow(rowItem.row)
                }

                ToolButton {
                    objectName: "duplicateRow"
                    width: root.cellH
                    height: root.cellH
                    icon.source: "../../../../images/duplicate.png"
                    icon.color: "transparent"
                    onClicked: root.repeatRequested(rowItem.row)
                }

            }

        }

    }

    Label {
        objectName: "loadRemovalNote"
        visible: root.nbCharges < 2
        text: qsTr("Un véhicule porte une charge au moins : elle ne peut pas être supprimée.") + traducteur.emptyString
        font.pixelSize: styleGraphique.intBodyTxtSize
        font.italic: true
    }

}
