import QtQuick 2.15
import QtQuick.Controls 2.15

// The project drawer of the road design window: the project entries the window offers at its present stage (open,
// save, the settings or a note) and the design guides. The window acts on what is chosen.
Drawer {
    id: root

    // The keys of the project entries, in order: "load", "save", "saveAs", "settings", "report", "frostReport".
    property alias entryModel: entries.model

    signal chosen(string key)
    // "interfaces" or "hsc".
    signal guideChosen(string which)

    function entryText(key) {
        switch (key) {
        case "load":
            return qsTr("Charger");
        case "save":
            return qsTr("Enregistrer");
        case "saveAs":
            return qsTr("Enregistrer sous");
        case "settings":
            return qsTr("Paramétrer");
        case "report":
            return qsTr("Rapport mécanique");
        case "frostReport":
            return qsTr("Rapport gel");
        }
        return "";
    }

    Column {
        anchors.fill: parent
        spacing: styleGraphique.k

        Label {
            padding: 2 * styleGraphique.k
            text: qsTr("Projet") + traducteur.emptyString
            font.bold: true
            font.pixelSize: styleGraphique.title3Size
        }

        Repeater {
            id: entries

            ItemDelegate {
                objectName: "drawer_" + model.key
                width: root.width
                text: root.entryText(model.key) + traducteur.emptyString
                font.pixelSize: styleGraphique.textSize
                onClicked: {
                    root.close();
                    root.chosen(model.key);
                }
            }

        }

        Label {
            padding: 2 * styleGraphique.k
            text: qsTr("Guides 2019") + traducteur.emptyString
            font.bold: true
            font.pixelSize: styleGraphique.title3Size
        }

        ItemDelegate {
            objectName: "drawer_guideInterfaces"
            width: root.width
            text: qsTr("Interfaces") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: {
                root.close();
                root.guideChosen("interfaces");
            }
        }

        ItemDelegate {
            objectName: "drawer_guideHSC"
            width: root.width
            text: qsTr("Hors section courante") + traducteur.emptyString
            font.pixelSize: styleGraphique.textSize
            onClicked: {
                root.close();
                root.guideChosen("hsc");
            }
        }

    }

    background: Rectangle {
        color: myColor.colBackground
    }

}
