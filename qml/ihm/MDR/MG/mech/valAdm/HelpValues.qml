import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15

// The Kd help ("kd") or the Sh help ("sh"): a table of usual values; clicking a value highlights it and hands it to
// the form, clicking the highlighted value again clears it and hands 0. Created on demand, destroyed when closed.
Popup {
    id: root

    property string kind: "kd"
    property int highlighted: -1
    // The stand-alone calculator's copy, worded for concrete structures.
    property bool calculator: false
    readonly property var kdRows: [[QT_TR_NOOP("Dalles BC sur couche de forme ou\n BC/BM ou BC/GH"), 1.7], [QT_TR_NOOP("BCg/BM ou BCg/Gh"), 1.47], [QT_TR_NOOP("BAC/BM (guide 1994)"), 1.47], [QT_TR_NOOP("BAC/BM (NFP 98-086)"), 1.37], [QT_TR_NOOP("Couche de fondation"), 1], [QT_TR_NOOP("BCg/GB3"), 1.37], [QT_TR_NOOP("BAC/GB3"), 1.07]]
    readonly property var shRows: calculator ? [[QT_TR_NOOP("Couche unique de béton sur couche de forme"), 0.03, 0.03, 0.03], [QT_TR_NOOP("Couche base/fondation en GH, BM ou enrobé"), 0.03, 0.02, 0.01]] : [[QT_TR_NOOP("Couche de fondation et dalles épaisses"), 0.03, 0.03, 0.03], [QT_TR_NOOP("Couche de base/roulement"), 0.03, 0.02, 0.01]]
    readonly property var rows: kind === "kd" ? kdRows : shRows

    signal chosen(real value)

    function press(cell, value) {
        if (highlighted === cell) {
            highlighted = -1;
            chosen(0);
        } else {
            highlighted = cell;
            chosen(value);
        }
    }

    objectName: kind === "kd" ? "kdHelp" : "shHelp"
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    padding: 3 * styleGraphique.k
    onClosed: destroy()

    MessageNumber {
        id: said
    }

    Column {
        spacing: styleGraphique.k

        Label {
            objectName: "helpHeading"
            text: (root.kind === "kd" ? (root.calculator ? qsTr("Valeur de 1/Kd pour les structures rigides") : qsTr("Valeur de 1/Kd pour les structures rigide")) : (root.calculator ? qsTr("Valeur de Sh") : qsTr("Valeur de Sh (m)"))) + traducteur.emptyString
            font.bold: true
            font.pixelSize: styleGraphique.textSize
        }

        Row {
            visible: root.kind === "sh"
            spacing: styleGraphique.k

            Item {
                width: 60 * styleGraphique.k
                height: 1
            }

            Column {
                Label {
                    text: qsTr("Type de matériel") + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                Row {
                    spacing: styleGraphique.k

                    Repeater {
                        model: ["A", "B", "C"]

                        Label {
                            width: 15 * styleGraphique.k
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            font.pixelSize: styleGraphique.textSize
                        }

                    }

                }

            }

        }

        Repeater {
            model: root.rows

            Row {
                property int rowIndex: index
                property var rowData: modelData

                spacing: styleGraphique.k

                Label {
                    objectName: "helpRow" + rowIndex
                    anchors.verticalCenter: parent.verticalCenter
                    width: 60 * styleGraphique.k
                    wrapMode: Text.WordWrap
                    text: qsTr(modelData[0]) + traducteur.emptyString
                    font.pixelSize: styleGraphique.textSize
                }

                Repeater {
                    model: rowData.length - 1

                    Button {
                        readonly property int cell: rowIndex * 3 + index

                        objectName: "help_" + rowIndex + "_" + index
                        width: 15 * styleGraphique.k
                        highlighted: root.highlighted === cell
                        text: said.cellHeld(rowData[index + 1]) + traducteur.emptyString
                        font.pixelSize: styleGraphique.textSize
                        onClicked: root.press(cell, rowData[index + 1])
                    }

                }

            }

        }

        Button {
            objectName: "helpClose"
            anchors.right: parent.right
            text: qsTr("Fermer") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: root.close()
        }

    }

    background: Rectangle {
        color: myColor.colBackground
        border.color: myColor.colForeground
        radius: 2
    }

}
