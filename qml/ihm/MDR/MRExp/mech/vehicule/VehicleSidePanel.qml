import ExpLoadsDrawing 1.0
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// Beside the vehicle page: the count of loads and the heaviest, the footprints drawn to scale (with the loads to come
// of an open panel), and the load selected. Its left edge is dragged to widen it.
Rectangle {
    id: root

    property real dragged: 0
    property var veh: null
    property int nbCharges: 0
    property real chargeMax: 0
    property int selectedRow: 0
    // The page's width, which the panel never takes more than 70 % of.
    property real pageWidth: 0
    // The loads to come, drawn apart from the vehicle's.
    property alias preview: drawing.preview

    signal rowSelected(int row)

    function refresh() {
        drawing.refresh();
    }

    // One standard width to start with, so that the table keeps its columns; dragged up to three.
    width: Math.max(styleGraphique.intObjLrg, Math.min(styleGraphique.intObjLrg + dragged, 3 * styleGraphique.intObjLrg, pageWidth * 0.7))
    color: myColor.colBackground
    border.color: myColor.colGray2

    // Dragging the left edge widens or narrows the panel.
    MouseArea {
        property real startX: 0

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: styleGraphique.k
        z: 2
        cursorShape: Qt.SizeHorCursor
        onPressed: startX = mouse.x
        onPositionChanged: root.dragged = Math.max(0, Math.min(2 * styleGraphique.intObjLrg, root.dragged - (mouse.x - startX)))
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: styleGraphique.k
        spacing: styleGraphique.k

        Label {
            objectName: "nbCharges"
            text: qsTr("Nb charges : ") + root.nbCharges + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        Label {
            objectName: "chargeMax"
            text: qsTr("Charge max : ") + said.cellText(root.chargeMax, 3) + " " + qsTr("kN") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

        ExpLoadsDrawing {
            id: drawing

            objectName: "loadsDrawing"
            Layout.fillWidth: true
            Layout.fillHeight: true
            vehicule: root.veh
            selected: root.selectedRow
            accentColor: myColor.colAccent
            infoColor: myColor.colInfoF
            foregroundColor: myColor.colForeground
        }

        Row {
            spacing: styleGraphique.k

            Label {
                height: styleGraphique.intObjHtr * 0.8
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Charge : ") + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
            }

            SpinBox {
                objectName: "selectedLoad"
                width: 0.5 * root.width
                height: styleGraphique.intObjHtr * 0.8
                up.indicator.width: 0.25 * width
                down.indicator.width: 0.25 * width
                from: 0
                to: Math.max(0, root.nbCharges - 1)
                value: root.selectedRow
                font.pixelSize: styleGraphique.textSize
                onValueModified: root.rowSelected(value)
            }

        }

        Label {
            objectName: "selectedLoadValue"
            text: qsTr("Charge (kN) = ") + (root.veh && root.veh.getCharge(root.selectedRow) ? said.cellText(root.veh.getCharge(root.selectedRow).getF() / 1000, 3) : 0) + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
        }

    }

    MessageNumber {
        id: said
    }

}
