import ".."
import "../../../common"
import MessageNumber 1.0
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15

// The temperature-profile page: imports a file of profiles in one of its two layouts and sums it up.
Item {
    id: root

    readonly property var theta: project.getThetaData()
    property int revision: 0
    readonly property bool loaded: revision >= 0 && theta.getState() > 0

    function refresh() {
        revision++;
    }

    function importFile(layout) {
        var d = chooser.createObject(root, {
            "objectName": "thetaFileChooser",
            "title": qsTr("Températures") + traducteur.emptyString,
            "selectExisting": true,
            "nameFilters": [qsTr("Fichiers (*.txt)"), qsTr("Tous les fichiers (*)")]
        });
        d.folder = d.shortcuts.home;
        d.chosen.connect(function(address) {
            var loaded = layout === 1 ? root.theta.loadThetaDataFF(address) : root.theta.loadThetaDataFSF(address);
            root.refresh();
            // A refused file leaves the profiles loaded before: the user is told which file and why.
            if (loaded === 0) {
                refusal.text = qsTr("Fichier :") + " " + decodeURIComponent(address.toString().replace(/^file:\/\//, "")) + "\n" + root.theta.getLoadError() + traducteur.emptyString;
                refusal.open();
            }
        });
        d.open();
    }

    objectName: "teqThetaPage"
    Component.onCompleted: refresh()

    MessageNumber {
        id: said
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
                text: qsTr("θ(t,z)") + traducteur.emptyString
                color: myColor.colTitre1F
                font.bold: true
                font.pixelSize: styleGraphique.intSubTtleTxtSize
            }

            SideButton {
                objectName: "import1"
                width: side.width - 2 * styleGraphique.k
                text: qsTr("Importer 1") + traducteur.emptyString
                onClicked: root.importFile(1)
            }

            SideButton {
                objectName: "import2"
                width: side.width - 2 * styleGraphique.k
                text: qsTr("Importer 2") + traducteur.emptyString
                onClicked: root.importFile(2)
            }

            SideButton {
                width: side.width - 2 * styleGraphique.k
                enabled: false
                text: qsTr("Visualiser") + traducteur.emptyString
            }

        }

    }

    GridLayout {
        anchors.top: parent.top
        anchors.left: side.right
        anchors.right: parent.right
        anchors.margins: 2 * styleGraphique.k
        columns: 2
        columnSpacing: 2 * styleGraphique.k
        rowSpacing: styleGraphique.k

        Repeater {
            model: [qsTr("Fichier :") + traducteur.emptyString, qsTr("Etat :") + traducteur.emptyString, qsTr("Nombre de profils :") + traducteur.emptyString, qsTr("Nombre de niveaux :") + traducteur.emptyString, qsTr("Prof. min. :") + traducteur.emptyString, qsTr("Prof. max. :") + traducteur.emptyString, qsTr("Date de début :") + traducteur.emptyString, qsTr("Date de fin :") + traducteur.emptyString]

            Label {
                Layout.row: index
                Layout.column: 0
                text: modelData + traducteur.emptyString
                font.pixelSize: styleGraphique.intBodyTxtSize
            }

        }

        Repeater {
            model: 8

            TextField {
                objectName: "thetaField" + index
                Layout.row: index
                Layout.column: 1
                Layout.fillWidth: true
                readOnly: true
                font.pixelSize: styleGraphique.intBodyTxtSize
                text: {
                    if (root.revision < 0)
                        return "";

                    if (index === 1)
                        return root.loaded ? qsTr("Chargé") + traducteur.emptyString : qsTr("Non chargé") + traducteur.emptyString;

                    // Nothing loaded: no file is the current one. A refused file is named in its refusal, never here,
                    // where it would read as the file of the profiles.
                    if (!root.loaded)
                        return "";

                    switch (index) {
                    case 0:
                        return root.theta.getFileURL().toString();
                    case 2:
                        return root.theta.getNbProfiles().toString();
                    case 3:
                        return root.theta.getNbDepths().toString();
                    case 4:
                        return root.theta.getNbDepths() > 0 ? said.cellHeld(root.theta.getDepthMin()) + traducteur.emptyString : "";
                    case 5:
                        return root.theta.getNbDepths() > 0 ? said.cellHeld(root.theta.getDepthMax()) + traducteur.emptyString : "";
                    case 6:
                        return root.theta.getDateBegin();
                    }
                    return root.theta.getDateEnd();
                }
            }

        }

        // Lines of the loaded file that were passed over, since a value in them is not a number.
        Label {
            objectName: "thetaSkipNote"
            Layout.row: 8
            Layout.column: 0
            Layout.columnSpan: 2
            Layout.fillWidth: true
            visible: text !== ""
            wrapMode: Text.WordWrap
            // The revision, so that the note follows each load, also from one loaded file to the next.
            text: root.revision >= 0 && root.loaded ? root.theta.getSkipNote() + traducteur.emptyString : ""
            color: myColor.colAttB
            font.pixelSize: styleGraphique.intBodyTxtSize
        }

    }

    TEqMessage {
        id: refusal

        objectName: "refusalDialog"
        textObjectName: "refusalText"
        title: qsTr("Fichier de températures refusé") + traducteur.emptyString
        width: Math.min(root.width * 0.9, 120 * styleGraphique.k)
    }

    Component {
        id: chooser

        FileChooser {
        }

    }

}
